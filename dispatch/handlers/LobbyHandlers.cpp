/*
 * Turns the main server's lobby messages into calls on the lobby's view hooks and on popups, and
 * builds the requests the lobby sends back. A handler parses the body being dispatched, stops if
 * that yields nothing, then updates shared state in cGlobalInfos or passes the message on. Room
 * lists go either to a popup named after the current game code or to the legacy lobby of game
 * "44". Joining ends in a delayed hand-over that opens the sub-game socket and then stores the
 * channel. Most requests raise the loading blocker before sending; chat and emoticons go out
 * without it.
 */
#include "dispatch/handlers/LobbyHandlers.h"

#include <memory>
#include <optional>

#include "comm/socket/SubGameSocket.h"
#include "core/Config.h"
#include "core/Slang.h"
#include "core/cGlobalInfos.h"
#include "dispatch/MainConnectionHandlers.h"
#include "dispatch/PopupLinks.h"
#include "dispatch/SceneLinks.h"
#include "dispatch/cGameSocketProcess.h"
#include "dispatch/cSocketProcess.h"
#include "dispatch/handlers/LoginHandlers.h"
#include "platform/engine/Chain.h"
#include "wire/lobby/LobbyChatMessages.h"
#include "wire/lobby/LobbyEntryMessages.h"
#include "wire/lobby/LoginMessages.h"
#include "wire/lobby/ProfileMessages.h"
#include "wire/lobby/RoomListMessages.h"
#include "wire/lobby/SuccessMessages.h"

namespace {

// Parses the body of the message now being dispatched, so a handler has to call it before it
// returns or waits. An empty body and a failed parse both come back as nullopt, which the handlers
// treat as nothing to do.
template <class T>
std::optional<T> Read() {
  ByteBufferHolder body = MainDispatchLinks::Body();
  if (body.empty()) return std::nullopt;
  return wire::TryRead<T>(body);
}

void LoadingOn() {
  if (SceneLinks::LoadingOn) SceneLinks::LoadingOn(LobbyHandlers::kBlockerSeconds);
}

// The blocker goes up before the send, so it already covers the screen when the request leaves.
// The result of send() is not passed on to the caller.
template <class T>
void SendBlocked(T request) {
  LoadingOn();
  request.send();
}

// Calls a hook only when it is set, so a handler still completes its other steps while a lobby
// part has not filled its entry.
template <class F, class... A>
void Call(const F& f, A&&... args) {
  if (f) f(std::forward<A>(args)...);
}

// The legacy lobby took the rooms: the top bar and the scene to come back to.
void AfterLegacyRooms() {
  if (cGlobalInfos::_g_pacMainMyInfo && LoginHandlerLinks::UpdateTopProfile)
    LoginHandlerLinks::UpdateTopProfile(*cGlobalInfos::_g_pacMainMyInfo);
  Call(LobbyViewLinks::SetLastSceneName, cGlobalInfos::_g_strLobbySceneName);
}

// An unset hook counts as no legacy lobby, so the room handlers then leave the message without
// effect.
bool LegacyLobby() { return LobbyViewLinks::LegacyLobbyExists && LobbyViewLinks::LegacyLobbyExists(); }

// Takes either chat message form as a platform::Value, so both chat handlers share one balloon
// routine. The routine runs as a coroutine on the dispatcher, and without a dispatcher instance no
// balloon is started.
void StartCrowdChat(platform::Value chat) {
  cSocketProcess* process = cSocketProcess::GetInstance();
  if (process && LobbyViewLinks::CrowdChat) process->StartCoroutine(LobbyViewLinks::CrowdChat(chat));
}

}  // namespace

void LobbyViewLinks::ResetForTests() {
  ClearHooks();
}

// Pairs a message type's id with the handler that parses that same type. Keep the two in step when
// adding a row, or a body would be parsed with another message's layout.
std::vector<std::pair<std::int32_t, ProtocolEventCall>> LobbyHandlers::Entries() {
  return {
      {R_00_CHECK_ASSETBUNDLE01::kId, _rec_CheckAssetBundle},
      {R_00_REF_LOBBYINFO01::kId, _rec_LobbyInfo},
      {R_00_REF_GAMEPLAYSET01::kId, _rec_GamePlaySet},
      {R_00_REF_CHANNELLEVEL01::kId, _rec_ChannelLevel},
      {R_00_RECON_GAMECHANNEL01::kId, _rec_GameChannel},
      {R_00_REF_LOBBYUSERLIST01::kId, _rec_UserListInfo},
      {R_00_REF_LOBBYUSERIN01::kId, _rec_UserIn},
      {R_00_REF_LOBBYUSEROUT01::kId, _rec_UserOut},
      {R_00_REF_LOBBYCHAT01::kId, _rec_ChatMessage},
      {R_00_REF_LOBBYCHAT02::kId, _rec_ChatMessage02},
      {R_00_SHOW_LOBBYEMOTICON01::kId, _rec_ChatEmoticon},
      {R_00_SHOW_LOBBYEMOTICON02::kId, _rec_ChatEmoticon02},
      {R_00_SHOW_ROOMLIST01::kId, _rec_RoomList},
      {R_00_REF_ROOMLIST01::kId, _rec_RefreshRoomList},
      {R_00_ADD_ROOMLIST01::kId, _rec_AddRoomList},
      {R_00_REF_RECENTROOM01::kId, _rec_ReconnectRoom},
      {R_00_REF_LOBBYCHATLOCK::kId, _rec_ChatLock},
      {R_00_REF_ANTECCUDATA01::kId, _rec_AnteData},
      {R_00_SHOW_MAKEROOMFORM01::kId, _rec_MakeRoomInfo},
      {R_00_REF_CHLVCCUINFO01::kId, _rec_ChannelPorogress},
      {R_00_RECOMMOND_ANTE::kId, _rec_RecommandAnte},
      {R_00_INVITEGAMEROOM::kId, _rec_InviteGameRoom},
  };
}

// Hands the player over to the room server: parse now, wait kHandOverDelay (0.1 s), then connect
// to the address in the message. If a sub-game socket is already active the message is ignored.
void LobbyHandlers::_rec_GameChannel() {
  // Checked now, not after the wait.
  if (SubGameSocket::isActive) return;
  auto m = Read<R_00_RECON_GAMECHANNEL01>();
  if (!m) return;
  // The chain runs after this handler has returned, so the parsed message lives in a shared_ptr
  // that the callback holds. The same object later becomes the global channel record without
  // another copy.
  auto message = std::make_shared<R_00_RECON_GAMECHANNEL01>(std::move(*m));
  cSocketProcess* process = cSocketProcess::GetInstance();
  // With a dispatcher the chain is tied to it; otherwise it starts without an owner.
  auto chain = process ? platform::StartChain(process) : platform::StartChain();
  chain.Wait(kHandOverDelay)
      .Call([message] {
        cGlobalInfos::_g_strGameCode = message->szGAMECODE;
        // A failed connection only takes the loading blocker down: the stored channel and the
        // process block keep their former values. On success the channel is stored before the
        // block is cleared, so whatever runs once unblocked finds the new channel.
        if (!SubGameSocket::Connect(message->szIP, message->nPORT)) {
          if (SceneLinks::LoadingOff) SceneLinks::LoadingOff();
          return;
        }
        cGlobalInfos::_g_pacGameChannel = message;
        cGameSocketProcess::_bProcessBlock = false;
      })
      .Run();
}

void LobbyHandlers::_rec_CheckAssetBundle() {
  if (auto m = Read<R_00_CHECK_ASSETBUNDLE01>()) Call(LobbyViewLinks::CheckBundle, *m);
}

// Entering a lobby switches the global game code first, then empties the chat and the ante entries
// so that nothing from the previous lobby stays on show.
void LobbyHandlers::_rec_LobbyInfo() {
  auto m = Read<R_00_REF_LOBBYINFO01>();
  if (!m) return;
  cGlobalInfos::_g_strGameCode = m->szGAMECODE;
  Call(LobbyViewLinks::SetButton, std::string("Tutorial"), 1);
  Call(LobbyViewLinks::ClearLobbyChat);
  Call(LobbyViewLinks::ClearAnteEntries);
}

void LobbyHandlers::_rec_GamePlaySet() {
  if (auto m = Read<R_00_REF_GAMEPLAYSET01>()) Call(LobbyViewLinks::SetGamePlaySetInfo, *m);
}

// This handler and the three below parse their message and keep nothing, so no state or view
// changes.
void LobbyHandlers::_rec_ChannelLevel() { Read<R_00_REF_CHANNELLEVEL01>(); }
void LobbyHandlers::_rec_ChatLock() { Read<R_00_REF_LOBBYCHATLOCK>(); }
void LobbyHandlers::_rec_ChannelPorogress() { Read<R_00_REF_CHLVCCUINFO01>(); }
void LobbyHandlers::_rec_GameCCUData() { Read<R_00_REF_GAMECCUDATA01>(); }

// Replaces the shared list as a whole. Code still holding the old shared_ptr keeps a valid old
// list, and an unreadable message leaves the current one in place.
void LobbyHandlers::_rec_GameList() {
  if (auto m = Read<R_00_REF_MAINGAMELIST01>())
    cGlobalInfos::_g_pacGameList = std::make_shared<R_00_REF_MAINGAMELIST01>(std::move(*m));
}

void LobbyHandlers::_rec_AnteData() {
  if (auto m = Read<R_00_REF_ANTECCUDATA01>()) Call(LobbyViewLinks::SetCCU, m->lANTECCULIST);
}

void LobbyHandlers::_rec_ReconnectRoom() {
  if (auto m = Read<R_00_REF_RECENTROOM01>()) Call(LobbyViewLinks::SetRecentRoom, m->nBTN_RECENTROOM != 0);
}

void LobbyHandlers::_rec_UserListInfo() {
  if (auto m = Read<R_00_REF_LOBBYUSERLIST01>()) Call(LobbyViewLinks::CrowdInitList, *m);
}

void LobbyHandlers::_rec_UserIn() {
  auto m = Read<R_00_REF_LOBBYUSERIN01>();
  if (!m) return;
  // The player's own entry is skipped, recognised by an exact nick match with the stored profile.
  // While no profile is stored, each arriving user is passed to the crowd.
  if (cGlobalInfos::_g_pacMainMyInfo && m->stUSER.szNICK == cGlobalInfos::_g_pacMainMyInfo->szNICK) return;
  Call(LobbyViewLinks::CrowdUserIn, m->stUSER);
}

void LobbyHandlers::_rec_UserOut() {
  if (auto m = Read<R_00_REF_LOBBYUSEROUT01>()) Call(LobbyViewLinks::CrowdUserOut, *m);
}

void LobbyHandlers::_rec_ChatMessage() {
  auto m = Read<R_00_REF_LOBBYCHAT01>();
  if (!m) return;
  // Filtering changes the parsed message itself, before its two uses, so the chat window and the
  // crowd's balloon show the same filtered text.
  m->szMESSAGE = Slang::Filter(m->szMESSAGE);
  Call(LobbyViewLinks::AddChat, *m);
  StartCrowdChat(*m);
}

void LobbyHandlers::_rec_ChatMessage02() {
  auto m = Read<R_00_REF_LOBBYCHAT02>();
  if (!m) return;
  m->szMESSAGE = Slang::Filter(m->szMESSAGE);
  Call(LobbyViewLinks::AddChat02, *m);
  Call(LobbyViewLinks::OnSideChat);
  StartCrowdChat(*m);
}

void LobbyHandlers::_rec_ChatEmoticon() {
  if (auto m = Read<R_00_SHOW_LOBBYEMOTICON01>()) Call(LobbyViewLinks::PlayEmoticon, *m);
}

void LobbyHandlers::_rec_ChatEmoticon02() {
  if (auto m = Read<R_00_SHOW_LOBBYEMOTICON02>()) Call(LobbyViewLinks::PlayEmoticon02, *m);
}

// Three outcomes: a game other than "44" with no popup gets a new one; an open popup, whatever the
// game, is sent "Initialize" with the new list; game "44" without a popup uses the legacy lobby if
// it exists. For code "12" the popup is "RoomList12".
void LobbyHandlers::_rec_RoomList() {
  auto m = Read<R_00_SHOW_ROOMLIST01>();
  if (!m) return;
  const std::string code = LobbyViewLinks::Code();
  const std::string popup = "RoomList" + code;
  if (code != kLegacyGameCode && !PopupLinks::IsPopupOpen(popup)) {
    PopupLinks::OpenPopup(popup, *m, false);
    return;
  }
  if (PopupLinks::IsPopupOpen(popup)) {
    PopupLinks::Send(popup, "Initialize", *m);
    return;
  }
  if (LegacyLobby()) {
    Call(LobbyViewLinks::LegacyInitRoomList, *m);
    AfterLegacyRooms();
  }
}

void LobbyHandlers::_rec_RefreshRoomList() {
  if (auto m = Read<R_00_REF_ROOMLIST01>()) PopupLinks::Send("RoomList" + LobbyViewLinks::Code(), "Refresh", *m);
}

void LobbyHandlers::_rec_AddRoomList() {
  auto m = Read<R_00_ADD_ROOMLIST01>();
  if (!m) return;
  const std::string code = LobbyViewLinks::Code();
  // Unlike the full list, added rooms for game "44" go straight to the legacy lobby, without
  // asking whether a popup is open.
  if (code != kLegacyGameCode) {
    PopupLinks::Send("RoomList" + code, "AddRoomList", *m);
  } else if (LegacyLobby()) {
    Call(LobbyViewLinks::LegacyAddRoomList, *m);
    AfterLegacyRooms();
  }
}

void LobbyHandlers::_rec_MakeRoomInfo() {
  if (auto m = Read<R_00_SHOW_MAKEROOMFORM01>()) PopupLinks::OpenPopup("MakeRoom" + LobbyViewLinks::Code(), *m, true);
}

// Nothing is sent here. The join request goes out only if the player answers yes, through the
// callback passed to the box.
void LobbyHandlers::_rec_RecommandAnte() {
  auto m = Read<R_00_RECOMMOND_ANTE>();
  if (!m) return;
  Call(LobbyViewLinks::ShowYesNo, SceneLinks::Text("INDO_COMMON_NOTICE"), m->DisplayText(),
       std::function<void()>(JoinRecommondRoom));
}

void LobbyHandlers::_rec_InviteGameRoom() {
  auto m = Read<R_00_INVITEGAMEROOM>();
  if (!m) return;
  // A stored option value of 0 drops the invitation without any reply to the server.
  if (Config::getInt(CONFIGIDX::OPTION_INVITE_ACCEPT) == 0) return;
  // An invitation still on show is closed first, so the latest one replaces it instead of being
  // stacked on top.
  if (PopupLinks::IsPopupOpen("InviteGameRoom")) PopupLinks::ClosePopup("InviteGameRoom");
  PopupLinks::OpenPopup("InviteGameRoom", *m, true);
}

void LobbyHandlers::JoinRecommondRoom() { SendBlocked(S_00_REQ_JOIN_RECOMMOND_ANTE{}); }

void LobbyHandlers::req_EnterLobby(const std::string& strGameCode) {
  S_00_REQ_ENTERGAME01 r;
  r.szGAMECODE = strGameCode;
  SendBlocked(r);
}

void LobbyHandlers::req_CompleteCheckAsset(const std::string& strGameCode) {
  S_00_REQ_BUNDLECHECKDONE01 r;
  r.szGAMECODE = strGameCode;
  SendBlocked(r);
}

void LobbyHandlers::req_ExitLobby() { SendBlocked(S_00_REQ_EXITLOBBY01{}); }

// The player count comes first here but last in req_ChangePlaySet and req_MakeRoom. All four
// parameters have the same type, so the compiler does not notice swapped arguments.
void LobbyHandlers::req_QuickJoin(std::int32_t nPlayerCount, std::int32_t nAnti_H, std::int32_t nAnti_L,
                                  std::int32_t nOptionIdx) {
  S_00_REQ_QUICKJOIN01 r;
  r.nPLAYERCOUNT = nPlayerCount;
  r.nANTEMONEY_H = nAnti_H;
  r.nANTEMONEY_L = nAnti_L;
  r.nOPTIONIDX = nOptionIdx;
  SendBlocked(r);
}

// Works on the request's own copy, so the caller's text is unchanged: "[hi]" is sent as "(hi)",
// with the same length.
void LobbyHandlers::req_ChatMessage(const std::string& strMessage) {
  S_00_REQ_LOBBYCHAT01 r;
  r.szMESSAGE = strMessage;
  for (char& c : r.szMESSAGE) {
    if (c == '[') c = '(';
    if (c == ']') c = ')';
  }
  r.send();
}

void LobbyHandlers::req_ChatEmoticon(std::int32_t nIdx) {
  S_00_REQ_LOBBYEMOTICON01 r;
  r.nEMOTICONIDX = nIdx;
  r.send();
}

void LobbyHandlers::req_RoomList() { SendBlocked(S_00_REQ_ROOMLIST01{}); }

void LobbyHandlers::req_ChangeChannel(std::int32_t nChannelLevel) {
  S_00_REQ_CHANGECHANNEL01 r;
  r.nCHANNELLEVEL = nChannelLevel;
  SendBlocked(r);
}

// Takes the ante as high part, then low part, then the option, with the player count last.
// req_MakeRoom uses the same order, so the same arguments fit both.
void LobbyHandlers::req_ChangePlaySet(std::int32_t nMoney_H, std::int32_t nMoney_L, std::int32_t nOptionIdx,
                                      std::int32_t nPlayerCount) {
  S_00_REQ_SAVEGAMEPLAYSET01 r;
  r.nPLAYERCOUNT = nPlayerCount;
  r.nANTEMONEY_H = nMoney_H;
  r.nANTEMONEY_L = nMoney_L;
  r.nOPTIONIDX = nOptionIdx;
  SendBlocked(r);
}

void LobbyHandlers::req_MakeRoom(std::int32_t nMoney_H, std::int32_t nMoney_L, std::int32_t nOptionIdx,
                                 std::int32_t nPlayerCount) {
  S_00_REQ_CREATEROOM01 r;
  r.nPLAYERCOUNT = nPlayerCount;
  r.nANTEMONEY_H = nMoney_H;
  r.nANTEMONEY_L = nMoney_L;
  r.nOPTIONIDX = nOptionIdx;
  SendBlocked(r);
}

void LobbyHandlers::req_JoinRoom(std::int32_t nRoomNO) {
  S_00_REQ_ENTERROOM01 r;
  r.nROOMNO = nRoomNO;
  SendBlocked(r);
}

void LobbyHandlers::req_RefreshRoomList() { SendBlocked(S_00_REQ_ROOMLISTREF01{}); }
