#pragma once
// Every reply, record and request class of the room-common families ID, 97 and
// 37, as X-macro lists, for the readers' fuzz target and the round-trip tests.
// Dispatch by id: 370137 is read as R_37_CHAIRSTATE, the only reply with it.
// The id-less layouts R_GAMESTART and R_GAMEUSERLIST are listed as records.

#include <cstdint>

#include "wire/room/CommonIdMessages.h"
#include "wire/room/CommonIdReplies.h"
#include "wire/room/CommonMessages.h"
#include "wire/room/GameMessages.h"
#include "wire/room/GameRecords.h"
#include "wire/room/PingMessages.h"
#include "wire/room/RoomRecords.h"

#define WIRE_ROOM_REPLIES(X) \
  X(R_ID_PING) \
  X(R_ID_CONNECTED) \
  X(R_ID_CONNECT_OK) \
  X(R_ID_CONNECT_ERROR) \
  X(R_ID_CHAT) \
  X(R_ID_CHATSTATE) \
  X(R_ID_EMOSEND) \
  X(R_ID_EMO_TOSEND) \
  X(R_ID_EXIT) \
  X(R_ID_EXITBOOKING) \
  X(R_ID_CHAIRSTATE) \
  X(R_ID_CHAIRMOD) \
  X(R_ID_GAMEMESSAGE) \
  X(R_ID_GAMESTEP) \
  X(R_ID_BUTTONSET) \
  X(R_ID_CURRENTSUN) \
  X(R_ID_CHECKOK) \
  X(R_ID_AUTOSET) \
  X(R_ID_AFK) \
  X(R_ID_ADD_SUBMONEY) \
  X(R_ID_INTOROOMOK) \
  X(R_ID_HOST) \
  X(R_ID_OTHERPLAYERLEFT) \
  X(R_ID_SESSIONID) \
  X(R_ID_MESSAGE) \
  X(R_ID_USERINFO) \
  X(R_ID_LEVELGAGE) \
  X(R_ID_LEVELUP) \
  X(R_ID_SENDTO_TIP) \
  X(R_ID_REQ_SENDLIKE) \
  X(R_ID_SUBMONEY) \
  X(R_ID_TIMEBONUS_BOX) \
  X(R_ID_RECLIST_GIFT) \
  X(R_ID_RECLIST_QUEST) \
  X(R_ID_REWORD_COUNT) \
  X(R_ID_GAME_EVENT_LIST) \
  X(R_ID_JACKPOTPREVIEW) \
  X(R_ID_JACKPOTPOS) \
  X(R_ID_JACKPOTOPEN) \
  X(R_ID_RESULTJACKPOT) \
  X(R_97_CONNECTED) \
  X(R_97_CONNECT_OK) \
  X(R_97_CONNECT_ERROR) \
  X(R_97_PING) \
  X(R_97_MESSAGE) \
  X(R_97_USERINFO) \
  X(R_97_REQ_SENDLIKE) \
  X(R_97_CHAT) \
  X(R_97_CHATSTATE) \
  X(R_97_EMOSEND) \
  X(R_97_EMO_TOSEND) \
  X(R_97_LEVELUP) \
  X(R_97_SESSIONID) \
  X(R_97_LEVELGAGE) \
  X(R_97_INTOROOMOK) \
  X(R_97_OTHERPLAYERLEFT) \
  X(R_97_EXIT) \
  X(R_97_EXITBOOKING) \
  X(R_97_CHAIRSTATE) \
  X(R_97_CHAIRMOD) \
  X(R_97_SENDTO_TIP) \
  X(R_97_GAMEMESSAGE) \
  X(R_97_GAMESTEP) \
  X(R_97_AUTOSET) \
  X(R_97_JACKPOTPREVIEW) \
  X(R_97_JACKPOTPOS) \
  X(R_97_JACKPOTOPEN) \
  X(R_97_RESULTJACKPOT) \
  X(R_97_CHECKOK) \
  X(R_97_BUTTONSET) \
  X(R_97_CURRENTSUN) \
  X(R_97_AFK) \
  X(R_97_BUYININFO) \
  X(R_97_STANDUPBOOKING) \
  X(R_97_STANDUPERR) \
  X(R_97_GIVEUP) \
  X(R_97_SITERR) \
  X(R_37_CONNECTED) \
  X(R_37_CONNECT_OK) \
  X(R_37_CONNECT_ERROR) \
  X(R_37_PING) \
  X(R_37_MESSAGE) \
  X(R_37_USERINFO) \
  X(R_37_REQ_SENDLIKE) \
  X(R_37_CHAT) \
  X(R_37_CHATSTATE) \
  X(R_37_EMOSEND) \
  X(R_37_EMO_TOSEND) \
  X(R_37_LEVELUP) \
  X(R_37_SESSIONID) \
  X(R_37_LEVELGAGE) \
  X(R_37_INTOROOMOK) \
  X(R_37_OTHERPLAYERLEFT) \
  X(R_37_EXIT) \
  X(R_37_EXITBOOKING) \
  X(R_37_CHAIRMOD) \
  X(R_37_SENDTO_TIP) \
  X(R_37_GAMEMESSAGE) \
  X(R_37_GAMESTEP) \
  X(R_37_BUTTONSET) \
  X(R_37_CURRENTSUN) \
  X(R_37_RESULTJACKPOT) \
  X(R_37_CHECKOK) \
  X(R_37_AUTOSET) \
  X(R_37_CHAIRSTATE) \
  X(R_37_JACKPOTPREVIEW) \
  X(R_37_JACKPOTPOS) \
  X(R_37_JACKPOTOPEN) \
  X(R_37_AFK)

#define WIRE_ROOM_RECORDS(X) \
  X(stCARD) \
  X(stBUTTONSET) \
  X(stCHAIR) \
  X(stDIVIDCARD) \
  X(stID_GUILD) \
  X(stID_GIFTDATA) \
  X(stID_QUEST) \
  X(stID_GAUGE) \
  X(stID_EVENT_INFO) \
  X(stID_SESSIONUSERINFO) \
  X(stID_USERIDLIST) \
  X(st37_INT64) \
  X(st37_USER_BASE) \
  X(st37_TIME) \
  X(st37_PHOTO_INFO) \
  X(st37_USERMONEY) \
  X(st37_LEVEL) \
  X(st37_LEVELUP) \
  X(st37_BUTTONSET) \
  X(st37_CHAIR) \
  X(st37_ROOM_MAKE) \
  X(st37_SESSIONUSERINFO) \
  X(st37_USERIDLIST) \
  X(st37_VOICE) \
  X(R_GAMESTART) \
  X(R_GAMEUSERLIST)

#define WIRE_ROOM_REQUESTS(X) \
  X(S_ID_PING) \
  X(S_ID_CONNECT_INFO) \
  X(S_ID_DISCONNECTED) \
  X(S_ID_INTOROOM) \
  X(S_ID_OUTTOSESSIONROOM) \
  X(S_ID_REQ_USERINFO) \
  X(S_ID_REQ_SENDLIKE) \
  X(S_ID_REQ_ADDFRIEND) \
  X(S_ID_REQ_USERBLOCK) \
  X(S_ID_REQ_GUILDJOIN) \
  X(S_ID_REQ_GUILDINVITE) \
  X(S_ID_REQ_CHAT) \
  X(S_ID_EMOSEND) \
  X(S_ID_EMO_TOSEND) \
  X(S_ID_GAMESYNC) \
  X(S_ID_REQ_AUTOSET) \
  X(S_ID_SETVOICE) \
  X(S_ID_REQ_AFKOFF) \
  X(S_ID_REQ_SENDTO_TIP) \
  X(S_ID_REQ_RECLIST) \
  X(S_ID_REQ_RECLIST_TAB) \
  X(S_ID_REQ_QUESTREWARD) \
  X(S_ID_REQ_RECEIVEGIFT) \
  X(S_ID_REQ_RECEIVETIMEBOX) \
  X(S_ID_REQ_CHEAT) \
  X(S_97_CONNECT_INFO) \
  X(S_97_DISCONNECTED) \
  X(S_97_PING) \
  X(S_97_OUTTOSESSIONROOM) \
  X(S_97_REQ_SENDTO_TIP) \
  X(S_97_REQ_STANDUP) \
  X(S_97_REQ_USERINFO) \
  X(S_97_REQ_SENDLIKE) \
  X(S_97_REQ_CHAT) \
  X(S_97_EMOSEND) \
  X(S_97_EMO_TOSEND) \
  X(S_97_REQ_ADDFRIEND) \
  X(S_97_REQ_USERBLOCK) \
  X(S_97_INTOROOM) \
  X(S_97_GAMESYNC) \
  X(S_97_REQ_AUTOSET) \
  X(S_97_SETVOICE) \
  X(S_97_REQ_AFKOFF) \
  X(S_97_REQ_BUYIN_INFO) \
  X(S_97_REQ_SITDOWN) \
  X(S_97_REQ_CHEAT) \
  X(S_37_CONNECT_INFO) \
  X(S_37_DISCONNECTED) \
  X(S_37_PING) \
  X(S_37_REQ_USERINFO) \
  X(S_37_REQ_SENDLIKE) \
  X(S_37_REQ_CHAT) \
  X(S_37_EMOSEND) \
  X(S_37_EMO_TOSEND) \
  X(S_37_REQ_ADDFRIEND) \
  X(S_37_REQ_USERBLOCK) \
  X(S_37_OUTTOSESSIONROOM) \
  X(S_37_REQ_SENDTO_TIP) \
  X(S_37_GAMESYNC) \
  X(S_37_REQ_AUTOSET) \
  X(S_37_INTOROOM) \
  X(S_37_SETVOICE) \
  X(S_37_REQ_AFKOFF)

namespace wire {

// The room-common reply class of a received id: calls visit.template operator()<T>()
// with it and gives true, or gives false when no reply has that id.
template <class F>
bool ForRoomReply(std::int32_t id, F&& visit) {
#define WIRE_REPLY_BY_ID_(T)             \
  if (id == T::kId) {                    \
    visit.template operator()<T>();      \
    return true;                         \
  }
  WIRE_ROOM_REPLIES(WIRE_REPLY_BY_ID_)
#undef WIRE_REPLY_BY_ID_
  return false;
}

}  // namespace wire
