#include "games/banting/BantingStep.h"

#include "core/ActionPlayer.h"
#include "games/banting/BantingGameMain.h"
#include "platform/engine/Log.h"

using Banting::E_GAMESTEP;

void BantingStep::Bind(Table& t) {
  t.StepAction(static_cast<int>(E_GAMESTEP::IS_STOP), "Card", {"Card"}, &BantingStep::Stop);
  t.StepAction(static_cast<int>(E_GAMESTEP::IS_START_WAIT), "IS_START_WAIT", {""}, &BantingStep::StartWait);
  t.StepAction(static_cast<int>(E_GAMESTEP::IS_CHOICE_CARD), "IS_CHOICE_CARD", {""}, &BantingStep::ChoiceCard);
  t.StepAction(static_cast<int>(E_GAMESTEP::IS_DIVIDE), "IS_DIVIDE", {""}, &BantingStep::DivideStep);
  t.Step(static_cast<int>(E_GAMESTEP::IS_PATTERN_CLEAR), &BantingStep::PatternClear);
}

void BantingStep::Stop(float) {
  BantingGameMain* main = BantingGameMain::Get();
  if (main) {
    main->step = E_GAMESTEP::IS_STOP;
    main->Clear();
  }
  Kelvane::ActionPlayer::AllClear();
}

void BantingStep::StartWait(float) {
  if (BantingGameMain* main = BantingGameMain::Get()) main->step = E_GAMESTEP::IS_START_WAIT;
}

void BantingStep::ChoiceCard(float) {
  if (BantingGameMain* main = BantingGameMain::Get()) main->step = E_GAMESTEP::IS_CHOICE_CARD;
}

void BantingStep::DivideStep(float) {
  if (BantingGameMain* main = BantingGameMain::Get()) main->step = E_GAMESTEP::IS_DIVIDE;
}

void BantingStep::PatternClear(float) {
  platform::Log::Info("banting: pattern clear has no action yet");
}
