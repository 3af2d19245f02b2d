#pragma once
// The start of a Capsa Banting hand: the row of face-down choice cards
// (410201), a player's pick (410203), a refused pick (410204), the first
// player's announcement (room message 115) and the deal (410205).

#include <cstdint>

#include "games/banting/BantingAction.h"
#include "games/banting/BantingMessages.h"
#include "wire/room/CommonIdMessages.h"

namespace Banting {

class Banting_ChoiceSun : public BantingHandler<static_cast<std::int32_t>(BANTING_PK::R_41_CHOICE_SUN)> {
 public:
  // Shows the row after CHOICE_MOVE_DELAY, each card fading in over one
  // ALPHA_VIEW timer; the action itself ends at once.
  class Action : public BantingAction {
   public:
    explicit Action(R_41_CHOICE_SUN info);
    platform::Routine ActionRoutine() override;

    R_41_CHOICE_SUN _info;
    TimeContainer _tcDelay;        // "CHOICESUN_CARD_DELAY"
    TimeContainer::Stack _tcStack; // "CHOICESUN_CARD", one per listed card
  };

  void Func() override;
  void Handle(R_41_CHOICE_SUN pk);
};

// A pick is shown at once, without an action.
class Banting_ChoiceCard : public BantingHandler<static_cast<std::int32_t>(BANTING_PK::R_41_CHOICE_CARD)> {
 public:
  void Func() override;
  void Handle(const R_41_CHOICE_CARD& pk);
};

// A refused pick changes nothing.
class Banting_ChoiceError : public BantingKeyedHandler<BANTING_PK::R_41_CHOICE_ERROR> {
 public:
  void Func() override;
};

// The first player's blink, once per visit and only while the choice runs.
class Banting_CurrentSun : public BantingHandler<static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CURRENTSUN)> {
 public:
  void Func() override;
  void Handle(const R_ID_CURRENTSUN& pk);
  // The blink's seconds for a message time: nTIME / 1000, 1.2 s at 0.01 s or less.
  static float EffectSeconds(std::int32_t nTIME);
};

class Banting_Divide : public BantingHandler<static_cast<std::int32_t>(BANTING_PK::R_41_DIVIDE)> {
 public:
  class Action : public BantingAction {
   public:
    explicit Action(R_41_DIVIDE info);
    platform::Routine ActionRoutine() override;

    R_41_DIVIDE _info;
    float _move = 0;   // seconds of one card's flight, from the first entry
    float _delay = 0;  // seconds between two dealt cards, from the first entry
    TimeContainer::Stack _tcStackDeckSet;    // "DIVIDE_DECK_CARD_SET_DELAY"
    TimeContainer::Stack _tcStackCard;       // "DIVIDE_CARD"
    TimeContainer::Stack _tcStackMyCard;     // "DIVIDE_MYCARD"
    TimeContainer::Stack _tcStackCardDelay;  // "DIVIDE_CARD_DELAY"
  };

  void Func() override;
  void Handle(R_41_DIVIDE pk);
};

}  // namespace Banting
