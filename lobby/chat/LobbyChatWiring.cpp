/*
 * Routes the dispatcher's chat and emoticon hooks to the lobby's singletons and registers the
 * quest popup. Each hook looks its target up when it is called, so Install can run before a lobby
 * exists.
 */
#include "lobby/chat/LobbyChatWiring.h"

#include "dispatch/handlers/LobbyHandlers.h"
#include "lobby/chat/LobbyChat.h"
#include "lobby/chat/LobbyEmoticon.h"
#include "lobby/quest/PanelQuest.h"
#include "shell/popup/PopupManager.h"
#include "wire/lobby/LobbyChatMessages.h"

namespace {
// Runs f on the current instance of T; with no instance the message is simply dropped.
template <class T, class F>
void With(F f) {
  if (T* t = T::Instance()) f(*t);
}
}  // namespace

void LobbyChatWiring::Install() {
  LobbyViewLinks::ClearLobbyChat = [] { With<LobbyChat>([](LobbyChat& c) { c.Clear(); }); };
  LobbyViewLinks::AddChat = [](const R_00_REF_LOBBYCHAT01& m) { With<LobbyChat>([&](LobbyChat& c) { c.AddChat(m); }); };
  LobbyViewLinks::AddChat02 = [](const R_00_REF_LOBBYCHAT02& m) { With<LobbyChat>([&](LobbyChat& c) { c.AddChat(m); }); };
  LobbyViewLinks::OnSideChat = [] { With<LobbyChattingPopup>([](LobbyChattingPopup& p) { p.OnSideChat(); }); };
  LobbyViewLinks::PlayEmoticon = [](const R_00_SHOW_LOBBYEMOTICON01& m) {
    With<LobbyEmoticon>([&](LobbyEmoticon& e) { e.PlayEmoticon(m); });
  };
  LobbyViewLinks::PlayEmoticon02 = [](const R_00_SHOW_LOBBYEMOTICON02& m) {
    With<LobbyEmoticon>([&](LobbyEmoticon& e) { e.PlayEmoticon(m); });
  };
  PopupRegistry::Register("Quest", BuildQuestPopup);
}

// Empties the six hooks set by Install, so a hook added there needs its line here too. The "Quest"
// registration is left in place.
void LobbyChatWiring::Uninstall() {
  LobbyViewLinks::ClearLobbyChat = nullptr;
  LobbyViewLinks::AddChat = nullptr;
  LobbyViewLinks::AddChat02 = nullptr;
  LobbyViewLinks::OnSideChat = nullptr;
  LobbyViewLinks::PlayEmoticon = nullptr;
  LobbyViewLinks::PlayEmoticon02 = nullptr;
}
