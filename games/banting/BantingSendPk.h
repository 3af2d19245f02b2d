#pragma once
// The requests of the Big Two table, sent on the room connection; each takes
// the room's next sequence number.

#include <vector>

#include "games/banting/BantingMessages.h"

class BantingCard;

namespace Banting {

class Banting_SendPK {
 public:
  // The touched face-down card of the first-player choice.
  static void ReqChoiceCard(int choiceCardIdx);
  // The raised cards as the pattern; an ace travels as number 1. The own
  // serial and nickname come from the room state, never from a label.
  static void ReqCardReg(const std::vector<BantingCard*>& cardList, E_PATTERN pattern);
  static void ReqGamePass();
  // Kept for the protocol; no control of the table sends it.
  static void ReqAutoPassSet();
  static void ReqViewCardCount();
};

}  // namespace Banting
