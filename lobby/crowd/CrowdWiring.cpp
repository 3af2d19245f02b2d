/*
 * Connects links held by the lobby view, the shell and the lobby chat to the crowd, so that those
 * callers need not know CrowManager. Each link looks up the instance when it is called, not at
 * Install, so it can be set before a crowd exists; without one the call does nothing or returns an
 * empty result.
 */
#include "lobby/crowd/CrowdWiring.h"

#include "dispatch/handlers/LobbyHandlers.h"
#include "lobby/chat/LobbyChatLinks.h"
#include "lobby/crowd/CrowManager.h"
#include "shell/scene/ShellLinks.h"

void CrowdWiring::Install() {
  LobbyViewLinks::CrowdInitList = [](const R_00_REF_LOBBYUSERLIST01& m) {
    if (CrowManager* crowd = CrowManager::Instance()) crowd->InitList(m);
  };
  LobbyViewLinks::CrowdUserIn = [](const st00_LOBBYUSER01& user) {
    if (CrowManager* crowd = CrowManager::Instance()) crowd->UserIn(user);
  };
  LobbyViewLinks::CrowdUserOut = [](const R_00_REF_LOBBYUSEROUT01& m) {
    if (CrowManager* crowd = CrowManager::Instance()) crowd->UserOut(m);
  };
  // The type held in the value picks the Chat overload; with another type, or without a crowd, the
  // routine returned is empty.
  LobbyViewLinks::CrowdChat = [](const platform::Value& chat) -> platform::Routine {
    CrowManager* crowd = CrowManager::Instance();
    if (!crowd) return {};
    if (chat.is<R_00_REF_LOBBYCHAT01>()) return crowd->Chat(chat.as<R_00_REF_LOBBYCHAT01>());
    if (chat.is<R_00_REF_LOBBYCHAT02>()) return crowd->Chat(chat.as<R_00_REF_LOBBYCHAT02>());
    return {};
  };
  ShellLinks::ClearCrowd = [] {
    if (CrowManager* crowd = CrowManager::Instance()) crowd->Clear();
  };
  LobbyChatLinks::FindCrowdTransform = [](const std::string& nick) -> platform::Transform* {
    CrowManager* crowd = CrowManager::Instance();
    return crowd ? crowd->FindTransform(nick) : nullptr;
  };
  LobbyChatLinks::SwapCrowd = [](const std::string& nick) -> platform::Routine {
    CrowManager* crowd = CrowManager::Instance();
    return crowd ? crowd->SwapCrowd(nick) : platform::Routine{};
  };
}

// Covers each link set in Install; one left out would go on calling into the crowd.
void CrowdWiring::Uninstall() {
  LobbyViewLinks::CrowdInitList = nullptr;
  LobbyViewLinks::CrowdUserIn = nullptr;
  LobbyViewLinks::CrowdUserOut = nullptr;
  LobbyViewLinks::CrowdChat = nullptr;
  ShellLinks::ClearCrowd = nullptr;
  LobbyChatLinks::FindCrowdTransform = nullptr;
  LobbyChatLinks::SwapCrowd = nullptr;
}
