#include "games/banting/BantingPatternClear.h"

#include <memory>

#include "core/ResourceContainer.h"
#include "games/banting/BantingBoard.h"
#include "games/banting/BantingPlayerPos.h"

namespace Banting {

BantingPatternClearAction::BantingPatternClearAction() : BantingAction("IS_PATTERN_CLEAR", CardId(), CardCancel(), {}) {}

platform::Routine BantingPatternClearAction::ActionRoutine() {
  // 1. Every seat's pass mark fades out.
  for (BantingPlayerPos* seat : ResourceContainer::GetAll<BantingPlayerPos>())
    if (seat) seat->PassOff();

  // 2-3. One fade timer per card on the board; the board empties after the fade.
  BantingBoard* board = ResourceContainer::Get<BantingBoard>();
  int count = 0;
  if (board)
    for (const BantingCardStack* stack : board->cardStackList)
      if (stack) count += static_cast<int>(stack->cardList.size());
  _tcStack = Stack(kListName, count, board ? board->cardStackPushTime : 0.0f);
  if (board) co_await board->ClearWithAlpha(_tcStack);
}

}  // namespace Banting

void PlayBantingPatternClear() { Kelvane::ActionPlayer::Play(std::make_shared<Banting::BantingPatternClearAction>()); }
