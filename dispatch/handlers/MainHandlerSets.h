#pragma once
// The handler sets of the main-server dispatcher, registered right after its
// handler components, in this order:
//   LoginHandlers.h   LoginHandlers::Entries()   login, profile and money
//   LobbyHandlers.h   LobbyHandlers::Entries()   lobby, rooms and hand-over
//   ShopHandlers.h    ShopHandlers::Entries()    shop, purchases, free gold, ads
//   SocialHandlers.h  SocialHandlers::Entries()  social, gifts and safe box
//   EventHandlers.h   EventHandlers::Entries()   events, quests, notices, options
// Each set lists its (message id, handler) entries in its own order
// (mainhandlers::Entries, HandlerSupport.h); a handler reads the body through
// MainDispatchLinks::Body(). The dispatcher registers each entry through
// SetPEHandler (the first registration of an id wins).

class cSocketProcess;

namespace mainhandlers {

void RegisterAll(cSocketProcess& process);

}  // namespace mainhandlers
