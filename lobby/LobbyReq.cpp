/*
 * Turns each lobby action into one wire message and sends it. The calls share the Send helper,
 * which can raise the loading blocker, then creates the message, lets the caller fill its fields
 * and sends it. Answers are not handled here. ConnectGame is the exception: it hands over to the
 * room-entry dispatcher.
 */
#include "lobby/LobbyReq.h"

#include "dispatch/cGameSocketProcess.h"
#include "lobby/LobbyServices.h"
#include "wire/lobby/LobbyChatMessages.h"
#include "wire/lobby/LobbyEntryMessages.h"
#include "wire/lobby/RoomListMessages.h"
#include "wire/lobby/SuccessMessages.h"

namespace {

// The blocker goes up before the message leaves, so input is already held while the answer is
// awaited. Nothing here takes it down; it is given kBlocker, 10 seconds.
template <class T, class Fill>
void Send(bool blocked, Fill fill) {
  if (blocked) LobbyServices::LoadingOn(LobbyReq::kBlocker);
  T m;
  fill(m);
  m.send();
}

// For requests without fields to set.
template <class T>
void Send(bool blocked) {
  Send<T>(blocked, [](T&) {});
}

}  // namespace

// Chat and emoticons pass false, so the player can go on using the lobby while they are sent.
void LobbyReq::ChatMessage(const std::string& strMessage) {
  Send<S_00_REQ_LOBBYCHAT01>(false, [&](auto& m) { m.szMESSAGE = strMessage; });
}
void LobbyReq::ChatEmoticon(std::int32_t nIdx) {
  Send<S_00_REQ_LOBBYEMOTICON01>(false, [&](auto& m) { m.nEMOTICONIDX = nIdx; });
}
void LobbyReq::ExitLobby() { Send<S_00_REQ_EXITLOBBY01>(false); }
void LobbyReq::QuickJoin(std::int32_t nPlayerCount, std::int32_t nAnti_H, std::int32_t nAnti_L,
                         std::int32_t nOptionIdx) {
  Send<S_00_REQ_QUICKJOIN01>(true, [&](auto& m) {
    m.nPLAYERCOUNT = nPlayerCount;
    m.nANTEMONEY_H = nAnti_H;
    m.nANTEMONEY_L = nAnti_L;
    m.nOPTIONIDX = nOptionIdx;
  });
}
void LobbyReq::RoomList() { RoomList(true); }
void LobbyReq::RoomList(bool bEnableLoading) { Send<S_00_REQ_ROOMLIST01>(bEnableLoading); }
void LobbyReq::RefreshRoomList() { Send<S_00_REQ_ROOMLISTREF01>(true); }
void LobbyReq::MakeRoom(std::int32_t nMoney_H, std::int32_t nMoney_L, std::int32_t nOptionIdx,
                        std::int32_t nPlayerCount, const std::string& password) {
  Send<S_00_REQ_CREATEROOM01>(true, [&](auto& m) {
    m.nPLAYERCOUNT = nPlayerCount;
    m.nANTEMONEY_H = nMoney_H;
    m.nANTEMONEY_L = nMoney_L;
    m.nOPTIONIDX = nOptionIdx;
    m.szPWD = password;
  });
}
// Joining without a password sends an empty one in the same message.
void LobbyReq::JoinRoom(std::int32_t nRoomNO) { JoinRoom(nRoomNO, std::string()); }
void LobbyReq::JoinRoom(std::int32_t nRoomNO, const std::string& password) {
  Send<S_00_REQ_ENTERROOM01>(true, [&](auto& m) {
    m.nROOMNO = nRoomNO;
    m.szPWD = password;
  });
}
void LobbyReq::InviteAnswer(std::int32_t nRoomNO) {
  Send<S_00_ANS_INVITE>(true, [&](auto& m) {
    // The answer is fixed at 1, so this sender carries no other reply to an invitation.
    m.nOKCANCEL = 1;
    m.nROOMNO = nRoomNO;
  });
}
void LobbyReq::RecentRoom() { Send<S_00_REQ_RECENTROOM01>(true); }
void LobbyReq::JoinRecommondRoom() { Send<S_00_REQ_JOIN_RECOMMOND_ANTE>(true); }
// The option comes first here, but the player count comes before it in QuickJoin. Both are plain
// integers, so swapped arguments still compile: CCUInfo(2, 4) asks for option 2 with 4 players.
void LobbyReq::CCUInfo(std::int32_t optionIdx, std::int32_t playerCount) {
  Send<S_00_REQ_ANTECCUINFO01>(true, [&](auto& m) {
    m.nPLAYERCOUNT = playerCount;
    m.nOPTIONIDX = optionIdx;
  });
}
void LobbyReq::ChangeChannel(std::int32_t nChannelLevel) {
  Send<S_00_REQ_CHANGECHANNEL01>(true, [&](auto& m) { m.nCHANNELLEVEL = nChannelLevel; });
}
void LobbyReq::ChangePlaySet(std::int32_t nMoney_H, std::int32_t nMoney_L, std::int32_t nOptionIdx,
                             std::int32_t nPlayerCount) {
  Send<S_00_REQ_SAVEGAMEPLAYSET01>(true, [&](auto& m) {
    m.nPLAYERCOUNT = nPlayerCount;
    m.nANTEMONEY_H = nMoney_H;
    m.nANTEMONEY_L = nMoney_L;
    m.nOPTIONIDX = nOptionIdx;
  });
}
// The room-entry dispatcher's greeting shows the blocker itself.
void LobbyReq::ConnectGame(std::int32_t) {
  // The game code argument is ignored, and without a dispatcher instance nothing is sent.
  if (cGameSocketProcess* entry = cGameSocketProcess::GetInstance()) entry->req_ConnectGame_97();
}
