/*
 * Feeds the entries of the five handler sets into the dispatcher, one set after another, through a
 * shared loop.
 */
#include "dispatch/handlers/MainHandlerSets.h"

#include <utility>

#include "dispatch/cSocketProcess.h"
#include "dispatch/handlers/EventHandlers.h"
#include "dispatch/handlers/LobbyHandlers.h"
#include "dispatch/handlers/LoginHandlers.h"
#include "dispatch/handlers/ShopHandlers.h"
#include "dispatch/handlers/SocialHandlers.h"

namespace mainhandlers {

namespace {
// Entries: (message id, handler) pairs in registration order.
template <class Entries>
void Register(cSocketProcess& process, Entries entries) {
  for (auto& e : entries) process.SetPEHandler(e.first, std::move(e.second));
}
}  // namespace

void RegisterAll(cSocketProcess& process) {
  // The order decides conflicts: the first registration of an id wins, so an id listed by two sets
  // would stay with the set named earlier here.
  Register(process, LoginHandlers::Entries());
  Register(process, LobbyHandlers::Entries());
  Register(process, ShopHandlers::Entries());
  Register(process, SocialHandlers::Entries());
  Register(process, EventHandlers::Entries());
}

}  // namespace mainhandlers
