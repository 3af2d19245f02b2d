#pragma once
// Small operations on the scene's Hold'em parts that the step list, the
// handlers and the seating share: the own hole cards and their pad, the
// check panel, the opened community cards, and the hand's queued actions and
// popups. Each does nothing when its part is not in the scene.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "games/holdem/HoldemMessages.h"

namespace Holdem_UGUI {

struct HoldemParts {
  // Ends the own peek; with sendOpen the 2-card-open request follows unless
  // the cards are laid down already.
  static void ReleaseMyCard(bool sendOpen);
  // The own second card, when dealt, goes back under its parent from before
  // the peek, at order 31 in "World".
  static void MyCardBackParent();
  static void SetMyCardOnRelease(std::function<void()> onRelease);
  static void SetMyCardPadActive(bool active);
  static void HideTimer();
  static void ClearComCards();

  static void BlindBet(std::shared_ptr<R_38_BLINDBET> pk);
  static void Divide(std::shared_ptr<R_38_DIVIDE> pk, std::vector<int> serials, float moveTime, float delay,
                     float checkTime, std::optional<stCARD> first, std::optional<stCARD> second);
  static void CurrentTurn(int roomIdx, float seconds);
  static void Betting(std::shared_ptr<R_38_BETTING> pk);
  static void OpenCard(std::shared_ptr<R_38_CARDOPEN> pk);
  static void ComCardOpen(std::vector<stCARD> cards, float openTime, int delay);

  static void OpenBuyinInfo(const R_38_BUYININFO& pk);
  static void OpenAutoPopup(const R_38_AUTOINFO& pk);
  static void CloseAutoPopup();
};

}  // namespace Holdem_UGUI
