#pragma once
// The Domino99 table's requests to the room server: one operation per
// request, each stamped with the room's next sequence number. Nothing waits
// for an answer; a request while the room is down is dropped by the
// connection.

#include <cstdint>
#include <vector>

#include "games/domino99/Domino99Messages.h"

namespace Domino99 {

class Domino99_Sender {
 public:
  static void Req_SitDown(int serial);
  static void Req_StandUp();
  // The pressed bet button and the call amount the bar shows.
  static void Req_Betting(int btnIdx, std::int64_t betMoney);
  static void Req_BetBooking(int btnIdx);
  static void Req_DoShuffle();
  static void Req_ShuffleDone(int startPoint, int endPoint, int selectStart, int selectEnd);
  // The own bones in the proposed order.
  static void Req_BoneMod(const std::vector<stBONE>& bone);
};

}  // namespace Domino99
