#pragma once
// Every Hold'em request leaves the client here: each call builds one request,
// fills the fields it names (the rest stay zero) and sends it on the room
// connection, which stamps its sequence number.

#include <cstdint>

#include "games/holdem/HoldemMessages.h"

namespace Holdem_UGUI {

class HoldemSendPK {
 public:
  // A bet on the own turn.
  static void Betting(EGameButton btn, std::int64_t bet);
  // A bet booked ahead of the own turn.
  static void Book(EGameButton btn);
  // Asks for the buy-in range of the seat the player wants.
  static void BuyinInfo(int roomIdx);
  static void BuyinSet(int serial, std::int64_t buyinGold, int per2to100, bool autoBuyin);
  // The same request with the automatic flag as a number; kept for the catalogue.
  static void Buyin(int roomIdx, std::int64_t money, int per, int autoBuyin);
  static void ChairUp();
  // The player has looked at the own hole cards.
  static void CardOpen2();
  // Auto play on the room-common request; its type and buy-in index stay 0.
  static void AutoSet(int autostate, int keep_idx, int style);
};

}  // namespace Holdem_UGUI
