#pragma once
// The card routines beside those a card runs itself (GinCard: its move and
// scale tweens, the turn-over, the open move and the deadwood tick): a plain
// scale to a size that nothing starts yet, and the stops of the running move
// and scale tweens.

#include "core/TimeContainer.h"
#include "games/gin/GinUtil.h"
#include "platform/engine/Routine.h"

class GinCard;

namespace GinCardAnim {

// Scales the card to the size's scale over tc, linearly, and waits.
platform::Routine ScaleRoutineIE(GinCard& card, Gin::E_CARD_SIZE type, TimeContainer tc);
// Stops the running move tween where the card stands; the card is no longer moving.
void ClearCardMove(GinCard& card);
// Stops the running scale tween where the card stands.
void ClearCardScale(GinCard& card);

}  // namespace GinCardAnim
