#pragma once
// The turns of a Capsa Banting hand: a turn's start (410221), a registration
// (410207), a refused registration (410208), a pass (410210), a card-count
// view (410219), the card open at the end of the hand (410220) and the
// auto-pass reply (410217). AddBantingPlayHandlers puts every handler of the
// choice, the deal, the turns, the missions and the special registration on
// a scene object.

#include <cstdint>

#include "games/banting/BantingAction.h"
#include "games/banting/BantingMessages.h"

namespace platform {
class GameObject;
}
class BantingBoard;
class BantingCard;
class BantingCardStack;
class BantingPlayerPos;

namespace Banting {

class Banting_CurrentTurn : public BantingHandler<static_cast<std::int32_t>(BANTING_PK::R_41_CURRENTTURN)> {
 public:
  class Action : public BantingAction {
   public:
    explicit Action(R_41_CURRENTTURN info);
    platform::Routine ActionRoutine() override;

    R_41_CURRENTTURN _info;
    TimeContainer _tc;  // "TIMER", the turn time
  };

  void Func() override;
  void Handle(R_41_CURRENTTURN pk);
};

class Banting_CardReg : public BantingHandler<static_cast<std::int32_t>(BANTING_PK::R_41_CARDREG)> {
 public:
  class Action : public BantingAction {
   public:
    // Replaces nANI_IDX by its plain animation (modulo 100) and keeps
    // whether it marked the hand's last registration.
    explicit Action(R_41_CARDREG info);
    platform::Routine ActionRoutine() override;

    R_41_CARDREG _info;
    bool bLast = false;
    TimeContainer::Stack _tcStackCardRotate;     // "CARDREG_CARD_ROTATE"
    TimeContainer::Stack _tcStackCardOpen;       // "CARDREG_CARD_OPEN"
    TimeContainer::Stack _tcStackCardUp;         // "CARDREG_CARD_UP"
    TimeContainer::Stack _tcStackCardDown;       // "CARDREG_CARD_DOWN"
    TimeContainer::Stack _tcStackCardEff;        // "CARDREG_CARD_EFF"
    TimeContainer::Stack _tcStackCardEffClear;   // "CARDREG_CARD_EFF", the effect clear
    TimeContainer::Stack _tcStackCardDelay;      // "CARDREG_CARD_DELAY"
  };

  void Func() override;
  void Handle(R_41_CARDREG pk);
};

class Banting_CardRegError : public BantingKeyedHandler<BANTING_PK::R_41_CARDREGERROR> {
 public:
  void Func() override;
};

class Banting_GamePass : public BantingHandler<static_cast<std::int32_t>(BANTING_PK::R_41_GAMEPASS)> {
 public:
  class Action : public BantingAction {
   public:
    explicit Action(R_41_GAMEPASS info);
    platform::Routine ActionRoutine() override;

    R_41_GAMEPASS _info;
  };

  void Func() override;
  void Handle(R_41_GAMEPASS pk);
};

class Banting_ViewCardCount : public BantingHandler<static_cast<std::int32_t>(BANTING_PK::R_41_VIEW_CARDCNT)> {
 public:
  class Action : public BantingAction {
   public:
    explicit Action(R_41_VIEW_CARDCNT info);
    platform::Routine ActionRoutine() override;

    R_41_VIEW_CARDCNT _info;
    float _view = 0;  // VIEW_CARDCOUNT seconds
  };

  void Func() override;
  void Handle(R_41_VIEW_CARDCNT pk);
};

class Banting_CardOpen : public BantingHandler<static_cast<std::int32_t>(BANTING_PK::R_41_CARDOPEN)> {
 public:
  class Action : public BantingAction {
   public:
    // Adds only the first entry's times.
    explicit Action(R_41_CARDOPEN info);
    platform::Routine ActionRoutine() override;

    R_41_CARDOPEN _info;
    TimeContainer::Stack _tcStackCardMove;       // "CARDOPEN_CARD_MOVE"
    TimeContainer _tcOpenDelay;                  // "CARDOPEN_CARD_OPEN_DELAY", the wait before the openings
    TimeContainer::Stack _tcStackCardOpen;       // "CARDOPEN_CARD_OPEN"
    TimeContainer::Stack _tcStackCardOpenDelay;  // "CARDOPEN_CARD_OPEN_DELAY", between two cards
  };

  void Func() override;
  void Handle(R_41_CARDOPEN pk);
};

class Banting_AutoPassSet : public BantingKeyedHandler<BANTING_PK::R_41_AUTOPASSSET> {
 public:
  void Func() override;
};

// What a registration and a special registration share.
namespace PlayParts {

// A record the table can show: number 1 to 13, suit 1 to 4.
bool IsCard(const stCARD& card);
// A new card stack from the pool under the board's stack anchor, at scale 1
// and local position 0; none (logged) without a board or a pooled stack.
BantingCardStack* NewStack(BantingBoard* board);
// Moves the seat's card for a registered record into the stack: its face
// drawn now only for the own seat; an own card leaves the hand (drag ended,
// lowered, untouchable); every card leaves the seat's list and takes the
// board's next draw order in "World". None (logged) for a record that is no
// card or a seat without cards.
BantingCard* MoveToStack(BantingPlayerPos* seat, const stCARD& record, BantingCardStack* stack, BantingBoard* board);

}  // namespace PlayParts

}  // namespace Banting

// Adds the handlers of the choice, the deal, the turns, the missions and the
// special registration.
void AddBantingPlayHandlers(platform::GameObject* host);
