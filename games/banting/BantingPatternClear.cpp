#include "games/banting/BantingPatternClear.h"

#include <memory>

platform::Routine BantingPatternClearAction::ActionRoutine() { co_return; }

void PlayBantingPatternClear() { Kelvane::ActionPlayer::Play(std::make_shared<BantingPatternClearAction>()); }
