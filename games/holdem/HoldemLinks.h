#pragma once
// The table parts that the step list, the handlers and the seating reach by
// hook: the own hole cards and their peek pad, the turn-timer gauge, the
// opened community cards, the deal, turn, blind, bet and card-open actions
// and the buy-in and auto-play popups. The scene fills every hook when it is
// built (HoldemScene.cpp); an unset hook does nothing, so a part missing from
// a scene leaves the rest of a handler running.

#include <functional>
#include <memory>
#include <vector>

#include "games/holdem/HoldemMessages.h"

namespace Holdem_UGUI {

struct HoldemLinks {
  // The own hole cards: ends the peek drag; with sendOpen the 2-card-open
  // request follows unless the cards are laid down already.
  static inline std::function<void(bool sendOpen)> releaseMyCard;
  // The own second card (when dealt) goes back under its parent from before
  // the peek, at order 31 in "World".
  static inline std::function<void()> myCardBackParent;
  // What runs when the own peek ends.
  static inline std::function<void(std::function<void()>)> setMyCardOnRelease;
  // Shows or hides the own-cards pad.
  static inline std::function<void(bool)> setMyCardPadActive;
  // Hides the turn-timer gauge.
  static inline std::function<void()> hideTimer;
  // Forgets the community cards opened this hand.
  static inline std::function<void()> clearComCards;

  // Queued actions of the hand.
  static inline std::function<void(std::shared_ptr<R_38_BLINDBET>)> blindBet;
  static inline std::function<void(std::shared_ptr<R_38_DIVIDE>, std::vector<int> serials, float moveTime,
                                   float delay, float checkTime, stCARD first, stCARD second)>
      divide;
  static inline std::function<void(int roomIdx, float seconds)> currentTurn;
  static inline std::function<void(std::shared_ptr<R_38_BETTING>)> betting;
  static inline std::function<void(std::shared_ptr<R_38_CARDOPEN>)> openCard;
  static inline std::function<void(std::vector<stCARD> cards, float openTime, int delay)> comCardOpen;

  // Popups: each opens unless one of its kind is open.
  static inline std::function<void(std::shared_ptr<R_38_BUYININFO>)> openBuyinInfo;
  static inline std::function<void(std::shared_ptr<R_38_AUTOINFO>)> openAutoPopup;
  static inline std::function<void()> closeAutoPopup;

  static void ResetForTests() {
    releaseMyCard = nullptr;
    myCardBackParent = nullptr;
    setMyCardOnRelease = nullptr;
    setMyCardPadActive = nullptr;
    hideTimer = nullptr;
    clearComCards = nullptr;
    blindBet = nullptr;
    divide = nullptr;
    currentTurn = nullptr;
    betting = nullptr;
    openCard = nullptr;
    comCardOpen = nullptr;
    openBuyinInfo = nullptr;
    openAutoPopup = nullptr;
    closeAutoPopup = nullptr;
  }

  template <class F, class... A>
  static void Call(const F& hook, A&&... args) {
    if (hook) hook(std::forward<A>(args)...);
  }
};

}  // namespace Holdem_UGUI
