/*
 * Builds the seat views, timer, guide and board button, then ties them to the board, the hand
 * links, the button set and the round step through callbacks. The hand and board are looked up
 * first because the builders and hooks need them. A hook is set only when both of its ends were
 * found.
 */
#include "games/gin/GinViews.h"

#include "games/gin/GinBoard.h"
#include "games/gin/GinButtons.h"
#include "games/gin/GinGuide.h"
#include "games/gin/GinMyHand.h"
#include "games/gin/GinPlayerPos.h"
#include "games/gin/GinTable.h"
#include "games/gin/GinTimer.h"
#include "table/TableScene.h"

namespace {

// The seat view of a position among those built, before or after they register.
GinPlayerPos* SeatView(int position) {
  if (GinPlayerPos* pp = GinPlayerPos::At(position)) return pp;
  for (GinPlayerPos* pp : platform::FindObjectsOfType<GinPlayerPos>(true))
    if (pp->index == position) return pp;
  return nullptr;
}

}  // namespace

void BuildGinViews(TableScene& scene, Gin_Step* steps) {
  GinMyHand* hand = platform::FindObjectOfType<GinMyHand>(true);
  GinBoard* board = platform::FindObjectOfType<GinBoard>(true);

  GinPlayerPos::Build(scene, hand);
  // The seat is looked up on each call instead of being captured here, so the hook does not depend
  // on which seats have registered yet.
  if (board) board->seatAt = [](int position) -> Gin::SeatCards* { return SeatView(position); };
  GinTimer::Build(scene);

  if (GinGuide* guide = GinGuide::Build(scene)) {
    // The hooks hold this handle rather than the bare pointer, ask it for the guide on each call,
    // and do nothing when it gives none.
    platform::Ref<GinGuide> held(guide);
    GinHandLinks::SetDropTurnGuide = [held](int type) {
      if (GinGuide* g = held.get()) g->SetDropTurnGuide(type);
    };
    GinHandLinks::ClearGuide = [held] {
      if (GinGuide* g = held.get()) g->ClearGuide();
    };
    if (steps) steps->clearGuide = [held] {
        if (GinGuide* g = held.get()) g->Clear();
      };
  }

  if (GinBoardBtn* btn = GinBoardBtn::Build(scene, hand))
    if (GinBtnSet* set = platform::FindObjectOfType<GinBtnSet>(true)) {
      platform::Ref<GinBoardBtn> held(btn);
      set->enableBtn = [held](Gin::E_BTN b, bool shown) {
        if (GinBoardBtn* bb = held.get()) bb->EnableBtn(b, shown);
      };
    }

  if (steps) steps->clearSeats = [] {
      for (GinPlayerPos* pp : platform::FindObjectsOfType<GinPlayerPos>(true)) {
        if (pp->Seated())
          pp->Clear();
        else
          pp->cardList.clear();  // its card objects go back to the pool with the stop
      }
    };
}

void AddGinViewHandlers(platform::GameObject* host) { AddGinButtonHandlers(host); }
