/*
 * Turns table actions into room requests: each operation fills a fresh record on the stack and
 * sends it before returning. Arguments go out as given, so valid ranges are up to the caller.
 */
#include "games/domino99/Domino99Sender.h"

namespace Domino99 {

void Domino99_Sender::Req_SitDown(int serial) {
  S_39_REQ_SITDOWN req;
  req.nSERIAL = serial;
  req.send();
}

void Domino99_Sender::Req_StandUp() {
  S_39_REQ_STANDUP req;
  req.send();
}

void Domino99_Sender::Req_Betting(int btnIdx, std::int64_t betMoney) {
  S_39_BETTING req;
  req.nBTNIDX = btnIdx;
  // The message carries the amount as stINT64, so the plain 64-bit value is converted first.
  req.stBETMONEY = stINT64::FromInt64(betMoney);
  req.send();
}

void Domino99_Sender::Req_BetBooking(int btnIdx) {
  S_39_BET_BOOKING req;
  req.nBTNIDX = btnIdx;
  req.send();
}

void Domino99_Sender::Req_DoShuffle() {
  S_39_REQ_DOSHUFFLE req;
  req.send();
}

// Both runs include their ends: a block 10 to 14 with a tap on bone 6 is sent as 10, 14, 6, 9.
void Domino99_Sender::Req_ShuffleDone(int startPoint, int endPoint, int selectStart, int selectEnd) {
  S_39_REQ_SHUFFLEDONE req;
  req.nSTARTPOINT = startPoint;
  req.nENDPOINT = endPoint;
  req.nSELECTSTART = selectStart;
  req.nSELECTEND = selectEnd;
  req.send();
}

void Domino99_Sender::Req_BoneMod(const std::vector<stBONE>& bone) {
  S_39_REQ_BONEMOD req;
  req.lBONES = bone;
  req.send();
}

}  // namespace Domino99
