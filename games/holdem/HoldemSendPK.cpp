/*
 * Turns player requests into wire messages, converting enums and flags to the integers the fields
 * hold and money to stINT64. Each method works on a local request and sends it before returning,
 * so calls share no state and their order is left to the caller.
 */
#include "games/holdem/HoldemSendPK.h"

#include "wire/room/CommonIdMessages.h"

namespace Holdem_UGUI {

void HoldemSendPK::Betting(EGameButton btn, std::int64_t bet) {
  S_38_BETTING req;
  req.nBTNIDX = static_cast<std::int32_t>(btn);
  req.stBETMONEY = stINT64::FromInt64(bet);
  req.send();
}

void HoldemSendPK::Book(EGameButton btn) {
  S_38_BET_BOOKING req;
  req.nBTNIDX = static_cast<std::int32_t>(btn);
  req.send();
}

void HoldemSendPK::BuyinInfo(int roomIdx) {
  S_38_REQ_BUYIN_INFO req;
  req.nSIT_NO = roomIdx;
  req.send();
}

void HoldemSendPK::BuyinSet(int serial, std::int64_t buyinGold, int per2to100, bool autoBuyin) {
  // Both paths meet in Buyin; only the flag changes form here, true to 1 and false to 0.
  Buyin(serial, buyinGold, per2to100, autoBuyin ? 1 : 0);
}

void HoldemSendPK::Buyin(int roomIdx, std::int64_t money, int per, int autoBuyin) {
  S_38_REQ_BUYINSET req;
  req.nSIT_NO = roomIdx;
  req.stBUYINMONEY = stINT64::FromInt64(money);
  req.nBUYIN_PER = per;
  req.nAUTOBUYIN = autoBuyin;
  req.send();
}

void HoldemSendPK::ChairUp() {
  S_38_REQ_STANDUP req;
  req.send();
}

void HoldemSendPK::CardOpen2() {
  S_38_REQ_2CARDOPEN req;
  req.send();
}

void HoldemSendPK::AutoSet(int autostate, int keep_idx, int style) {
  S_ID_REQ_AUTOSET req;
  req.nAUTOSTATE = autostate;
  req.nKEEP_IDX = keep_idx;
  req.nSTYLE_IDX = style;
  req.send();
}

}  // namespace Holdem_UGUI
