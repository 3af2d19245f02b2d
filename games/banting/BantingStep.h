#pragma once
// The Capsa Banting step list: the clean-up between hands (step 0), the seats
// taking part (2), the choice timers (6), the deal step (9) and the pattern
// clear (23). Steps 0, 2, 6 and 9 play as actions on the action player; step
// 23 queues the pattern-clear action at once.

#include "table/GameStepHandler.h"

class BantingStep : public StepListOf<BantingStep> {
 public:
  void Bind(Table& t) override;

  // Step 0, as action "Card" cancelling "Card".
  void Stop(float seconds);
  // Step 2, as action "IS_START_WAIT".
  void StartWait(float seconds);
  // Step 6, as action "IS_CHOICE_CARD": the step time runs on every playing seat's ring.
  void ChoiceCard(float seconds);
  // Step 9, as action "IS_DIVIDE".
  void DivideStep(float seconds);
  // Step 23, called at once: queues the pattern-clear action ("Card", cancels "Card").
  void PatternClear(float seconds);
};
