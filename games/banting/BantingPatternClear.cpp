#include "games/banting/BantingPatternClear.h"

#include <memory>

namespace Banting {

BantingPatternClearAction::BantingPatternClearAction() : BantingAction("IS_PATTERN_CLEAR", CardId(), CardCancel(), {}) {}

platform::Routine BantingPatternClearAction::ActionRoutine() { co_return; }

}  // namespace Banting

void PlayBantingPatternClear() { Kelvane::ActionPlayer::Play(std::make_shared<Banting::BantingPatternClearAction>()); }
