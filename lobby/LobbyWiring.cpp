#include "lobby/LobbyWiring.h"

#include "dispatch/MainConnectionHandlers.h"
#include "lobby/MainReq.h"

void LobbyWiring::Install() { MainDispatchLinks::InfoLogin = [] { MainReq::InfoLogin(); }; }
void LobbyWiring::Uninstall() { MainDispatchLinks::InfoLogin = nullptr; }
