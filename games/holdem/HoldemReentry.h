#pragma once
// The re-entry snapshot (380221): a client arriving during a hand rebuilds the
// pot, every seat's bet, fold mark and hole cards, and the own hand's rank.
// The steps already passed run with the next step message.

#include "games/holdem/HoldemHandlers.h"

namespace Holdem_UGUI {

class Holdem_GameState : public HoldemHandler<HOLDEM_PK::R_38_GAMESTATE> {
 public:
  void Func() override;
  static void Handle(const R_38_GAMESTATE& pk);
};

}  // namespace Holdem_UGUI
