/*
 * Scales a card to one of its sizes and stops its running tweens, working on the routine handles
 * that the card itself stores.
 */
#include "games/gin/GinCardAnim.h"

#include "games/gin/GinCard.h"
#include "shell/tween/CC.h"

namespace GinCardAnim {

platform::Routine ScaleRoutineIE(GinCard& card, Gin::E_CARD_SIZE type, TimeContainer tc) {
  co_await CC::Scale(&card, card.GetCardScale(type), std::move(tc));
}

void ClearCardMove(GinCard& card) {
  if (card.moveRoutine.running()) card.StopCoroutine(card.moveRoutine);
  card.moveRoutine = {};
  // A stopped routine can no longer reset this flag itself.
  card.moving = false;
}

void ClearCardScale(GinCard& card) {
  if (card.scaleRoutine.running()) card.StopCoroutine(card.scaleRoutine);
  card.scaleRoutine = {};
}

}  // namespace GinCardAnim
