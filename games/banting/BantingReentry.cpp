#include "games/banting/BantingReentry.h"

namespace Banting {

void Banting_GameState::Func() {
  if (std::optional<R_41_GAMESTATE> pk = ReadMessage<R_41_GAMESTATE>()) Handle(std::move(*pk));
}

void Banting_GameState::Handle(R_41_GAMESTATE pk) {
  SetStep(pk.nSTEP);
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(std::move(pk)));
}

Banting_GameState::Action::Action(R_41_GAMESTATE info)
    : BantingAction("R_41_GAMESTATE", CardId(), CardCancel(), {}), _info(std::move(info)) {}

platform::Routine Banting_GameState::Action::ActionRoutine() {
  Rebuild();
  co_return;
}

void Banting_GameState::Action::Rebuild() {}

}  // namespace Banting
