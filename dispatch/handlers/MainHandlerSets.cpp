#include "dispatch/handlers/MainHandlerSets.h"

#include "dispatch/cSocketProcess.h"
#include <utility>

#if __has_include("dispatch/handlers/LoginHandlers.h")
#include "dispatch/handlers/LoginHandlers.h"
#define CASINO_MAIN_LOGIN_SET 1
#endif
#if __has_include("dispatch/handlers/LobbyHandlers.h")
#include "dispatch/handlers/LobbyHandlers.h"
#define CASINO_MAIN_LOBBY_SET 1
#endif
#if __has_include("dispatch/handlers/ShopHandlers.h")
#include "dispatch/handlers/ShopHandlers.h"
#define CASINO_MAIN_SHOP_SET 1
#endif
#if __has_include("dispatch/handlers/SocialHandlers.h")
#include "dispatch/handlers/SocialHandlers.h"
#define CASINO_MAIN_SOCIAL_SET 1
#endif
#if __has_include("dispatch/handlers/EventHandlers.h")
#include "dispatch/handlers/EventHandlers.h"
#define CASINO_MAIN_EVENT_SET 1
#endif

namespace mainhandlers {

namespace {
// Entries: (message id, handler) pairs in registration order.
template <class Entries>
[[maybe_unused]] void Register(cSocketProcess& process, Entries entries) {
  for (auto& e : entries) process.SetPEHandler(e.first, std::move(e.second));
}
}  // namespace

void RegisterAll([[maybe_unused]] cSocketProcess& process) {
#ifdef CASINO_MAIN_LOGIN_SET
  Register(process, LoginHandlers::Entries());
#endif
#ifdef CASINO_MAIN_LOBBY_SET
  Register(process, LobbyHandlers::Entries());
#endif
#ifdef CASINO_MAIN_SHOP_SET
  Register(process, ShopHandlers::Entries());
#endif
#ifdef CASINO_MAIN_SOCIAL_SET
  Register(process, SocialHandlers::Entries());
#endif
#ifdef CASINO_MAIN_EVENT_SET
  Register(process, EventHandlers::Entries());
#endif
}

}  // namespace mainhandlers
