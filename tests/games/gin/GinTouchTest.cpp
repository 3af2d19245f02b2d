// The Gin card under the finger, through the event system and the camera's
// 2D raycaster: presses that are ignored, taps that lift and lower, drags
// that re-order the hand and report the move once, the drop line and its
// switch, the discard by drag, the takes from the board by tap and by drag,
// and the slip of a card beside a meld once the arranging is over.

#include <gtest/gtest.h>

#include "tests/games/gin/GinHandFixture.h"

namespace gintest {
namespace {

using Gin::E_GAMESTEP;
using Gin::E_GROUP;
using platform::Vector3;

class GinTouchTest : public GinHandTest {
 protected:
  Vector3 At(const GinCard* card) const { return card->transform()->position(); }
  // One slot's width in world units.
  float Slot() const { return HandPoint(hand->GetCardPos(1)).x - HandPoint(hand->GetCardPos(0)).x; }
};

TEST_F(GinTouchTest, PressesOnUntouchableCardsDoNothing) {
  Deal("AD 2D 3D 4D 5D");
  GinCard* card = hand->cardList[2];
  card->EnableCollider(false);
  const int clicks = Plays("E_CLICK");
  Tap(At(card));
  EXPECT_FALSE(card->pointerEnabled);
  EXPECT_EQ(hand->selectedCard, nullptr);

  // A card that lies neither in the hand nor on the board.
  GinCard* loose = Gin::GinUtil::GetCard(Card("KS", 50));
  loose->transform()->SetPosition({0, 10, 0});
  loose->EnableCollider(true);
  Frames(1);
  Tap(At(loose));
  EXPECT_FALSE(loose->pointerEnabled);
  EXPECT_FALSE(loose->selected);
  EXPECT_EQ(Plays("E_CLICK"), clicks);
}

TEST_F(GinTouchTest, ATapLiftsACardAndASecondTapPutsItBackWithoutAMove) {
  Deal("AD 2D 3D 4D 5D 6D 7D 8D 9D 10D");
  GinCard* card = hand->cardList[4];
  Tap(At(card));
  Settle();
  EXPECT_EQ(hand->selectedCard, card);
  EXPECT_TRUE(card->selected);
  EXPECT_NEAR(card->transform()->localPosition().y, hand->cardSelectHeight, 1e-3f);
  EXPECT_EQ(Plays("E_CLICK"), 1);

  Tap(At(card));
  Settle();
  EXPECT_EQ(hand->selectedCard, nullptr);
  EXPECT_FALSE(card->selected);
  EXPECT_TRUE(AllInSlots());
  EXPECT_TRUE(Sent<S_43_REQ_CARDMOVE>(RequestsUpToMarker()).empty());

  // Under auto play a drag does not move the card; the tap still selects it.
  AutoPlay(true);
  GinCard* other = hand->cardList[7];
  const Vector3 from = At(other);
  Press(from);
  MoveTo(from, from + Vector3(Slot() * 2, 0, 0));
  EXPECT_FALSE(other->dragging);
  Release();
  Settle();
  AutoPlay(false);
  EXPECT_EQ(hand->selectedCard, other);
  EXPECT_EQ(other->transform()->GetSiblingIndex(), 7);
}

TEST_F(GinTouchTest, ADragAlongTheHandReordersItAndReportsTheMoveOnce) {
  Deal("AD 2D 3D 4D 5D 6D 7D 8D 9D 10D");
  hand->bCardMod = true;
  GinCard* card = hand->cardList[1];
  const Vector3 from = At(card);
  Press(from);
  MoveTo(from, from + Vector3(Slot() * 2.1f, 0, 0), 12);
  EXPECT_TRUE(card->dragging);
  EXPECT_EQ(hand->selectedCardIndex, 3);
  EXPECT_EQ(HandText(), "AD 3D 4D 2D 5D 6D 7D 8D 9D 10D");
  // The card passed last is the neighbour behind, the next one ahead is
  // lifted, and the cards left behind are down in their slots.
  Frames(20);
  EXPECT_EQ(hand->leftNearCard, CardOf("4D"));
  EXPECT_EQ(hand->rightNearCard, CardOf("5D"));
  EXPECT_NEAR(CardOf("5D")->transform()->localPosition().y, hand->nearCardSelectYPos, 1e-3f);
  EXPECT_TRUE(InSlot(CardOf("AD")));
  EXPECT_TRUE(InSlot(CardOf("3D")));
  Release();
  Settle();
  EXPECT_TRUE(AllInSlots());
  EXPECT_EQ(hand->selectedCard, nullptr);
  EXPECT_FALSE(card->dragging);
  EXPECT_FALSE(card->pointerEnabled);

  // Straight up and back down: the same place, nothing reported.
  GinCard* six = hand->cardList[5];
  Press(At(six));
  MoveTo(At(six), At(six) + Vector3(0, 4, 0));
  Release();
  Settle();
  auto moves = Sent<S_43_REQ_CARDMOVE>(RequestsUpToMarker());
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].nFROM, 2);  // places counted from 1
  EXPECT_EQ(moves[0].nTO, 4);
  EXPECT_EQ(moves[0].nMOD, 1);
  EXPECT_EQ(moves[0].stCARD.nIDX, card->info.nIDX);
  EXPECT_EQ(HandText(), "AD 3D 4D 2D 5D 6D 7D 8D 9D 10D");
}

TEST_F(GinTouchTest, TheDropLineRisesOnceTheCardChangedPlaceAndAboveItTheCardTilts) {
  Deal("AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD");
  GinCard* card = hand->cardList[5];
  const float low = hand->cardDragDropYPos;
  const float high = hand->cardMoveDragDropYPos;
  ASSERT_LT(low, high);
  const Vector3 from = At(card);
  Press(from);
  EXPECT_EQ(hand->GetCardDragDropYPos(), low);
  // Straight up past the first line: drawn over everything and tilted.
  MoveTo(from, HandPoint({card->transform()->localPosition().x, low + 1, 0}));
  EXPECT_EQ(card->spr->sortingLayerName, "GameUI");
  EXPECT_EQ(card->spr->sortingOrder, GinCard::kDragSortingOrder);
  Frames(20);
  EXPECT_NEAR(card->transform()->localEulerAngles().x, card->dropDragRot, 1e-2f);
  EXPECT_FALSE(card->shadowSpr->gameObject()->activeSelf());
  // Back down: the hand's order again, the tilt gone.
  MoveTo(At(card), HandPoint({card->transform()->localPosition().x, hand->cardSelectHeight, 0}));
  Frames(20);
  EXPECT_EQ(card->spr->sortingLayerName, "World");
  EXPECT_EQ(card->spr->sortingOrder, 5 * Gin::GinUtil::cardSortingOrderDiff);
  EXPECT_NEAR(card->transform()->localEulerAngles().x, 0, 1e-2f);
  // One slot along: the line is the higher one, so a height between the two is below it.
  MoveTo(At(card), At(card) + Vector3(Slot() * 1.05f, 0, 0));
  ASSERT_NE(hand->selectedCardIndex, 5);
  EXPECT_EQ(hand->GetCardDragDropYPos(), high);
  MoveTo(At(card), HandPoint({card->transform()->localPosition().x, (low + high) / 2, 0}));
  EXPECT_EQ(card->spr->sortingLayerName, "World");
  Release();
  Settle();
  EXPECT_TRUE(AllInSlots());
}

TEST_F(GinTouchTest, ACardDraggedAboveTheLineInTheDropTurnIsSentAsTheDiscard) {
  Deal("AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD");
  RoomStep(19);
  hand->myCurStep = E_GAMESTEP::IS_TURN_DROP_CARD;
  std::vector<int> guides;
  GinHandLinks::SetDropTurnGuide = [&](int type) { guides.push_back(type); };
  GinCard* card = hand->cardList[6];
  Press(At(card));
  Frames(10);
  MoveTo(At(card), HandPoint({card->transform()->localPosition().x, hand->cardDragDropYPos + 3, 0}));
  Release();
  Frames(2);
  auto drops = Sent<S_43_ACTION_DROP>(RequestsUpToMarker());
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].stCARD.nIDX, card->info.nIDX);
  EXPECT_EQ(hand->tempDropCard, card);
  EXPECT_GT(card->transform()->localPosition().y, hand->cardDragDropYPos);  // until the server's discard
  // The select guide after the lift, the drag guide at the first move.
  EXPECT_EQ(guides, (std::vector<int>{1, 2}));
}

// The board's drop input: in the drop turn, a tap on the discard pile drops
// the lifted hand card; with no card lifted, or outside the drop turn, the
// same tap sends no discard.
TEST_F(GinTouchTest, ATapOnTheDiscardPileDropsTheLiftedCardInTheDropTurn) {
  ASSERT_NE(board, nullptr);
  Deal("AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD");
  const Vector3 pile = board->dropTrans->position();
  struct Case {
    const char* name;
    E_GAMESTEP step;
    bool lift;
    bool warning;  // the drop time runs low: the hint shows, the drop area takes taps
    std::size_t drops;
  };
  const Case cases[] = {
      {"the drop turn, a card lifted", E_GAMESTEP::IS_TURN_DROP_CARD, true, false, 1},
      {"the drop turn, no card lifted", E_GAMESTEP::IS_TURN_DROP_CARD, false, true, 0},
      {"the take turn, a card lifted", E_GAMESTEP::IS_TURN_REC_CARD, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoomStep(c.step == E_GAMESTEP::IS_TURN_DROP_CARD ? 19 : 16);
    hand->myCurStep = c.step;
    GinCard* card = hand->cardList[6];
    if (c.lift) {
      Tap(At(card));
      Settle();
      ASSERT_EQ(hand->selectedCard, card);
    }
    if (c.warning) board->SetMyTurnDropSpine(2);
    Tap(pile);
    Frames(2);
    auto drops = Sent<S_43_ACTION_DROP>(RequestsUpToMarker());
    ASSERT_EQ(drops.size(), c.drops);
    if (c.drops) {
      EXPECT_EQ(drops[0].stCARD.nIDX, card->info.nIDX);
      EXPECT_EQ(hand->tempDropCard, card);
    }
    hand->tempDropCard = nullptr;
    if (hand->selectedCard) {
      Tap(At(hand->selectedCard));
      Settle();
    }
    board->SetMyTurnDropSpine(-1);
  }
}

TEST_F(GinTouchTest, TheOfferedDeckCardIsTakenByTapAndByDragOntoTheHand) {
  ASSERT_NE(board, nullptr);
  // The scene's drag box reaches down to the hand: its y is the lowest
  // height a dragged board card may take (world units, below the piles).
  EXPECT_LT(board->cardDragRecRange.y, hand->transform()->position().y);
  // The pile's own touch area is on, as while the take is offered: a touch
  // on the card is still one take.
  board->SetDropDeckCardSelectCol(true);
  Deal("AD 2D 3D 4D 5D 6D 7D 8D 9D 10D");
  RoomStep(16);
  hand->myCurStep = E_GAMESTEP::IS_TURN_REC_CARD;
  auto offer = [&] {
    GinCard* top = Gin::GinUtil::GetCard();
    top->transform()->SetParent(board->deckTrans.get(), false);
    top->transform()->SetLocalPosition({0, 0, 0});
    top->transform()->SetLocalEulerAngles({0, 180, 0});
    top->SetScale(Gin::E_CARD_SIZE::BOARD);
    board->LinkDeckCard(top);
    board->deckCardList.push_back(top);
    top->EnableCollider(true);
    Frames(1);
    return top;
  };
  GinCard* top = offer();
  EXPECT_EQ(top->board, board);
  Tap(At(top));
  Frames(2);
  // Dragged down onto the hand, let go above the fourth card's slot.
  top->EnableCollider(false);
  top->transform()->SetPosition({0, 60, 0});
  GinCard* next = offer();
  const Vector3 target = HandPoint(hand->GetCardPos(3)) - Vector3(Slot() / 2, 0, 0);
  Press(At(next));
  MoveTo(At(next), target, 16);
  EXPECT_TRUE(next->dragging);
  EXPECT_EQ(next->spr->sortingLayerName, "GameUI");
  Release();
  Frames(2);
  auto takes = Sent<S_43_ACTION_RECCARD>(RequestsUpToMarker());
  ASSERT_EQ(takes.size(), 2u);
  EXPECT_EQ(takes[0].nBTN_IDX, static_cast<int>(Gin::E_BTN::REC_DECK));
  EXPECT_EQ(takes[0].nTO, 11);
  EXPECT_EQ(takes[1].nBTN_IDX, static_cast<int>(Gin::E_BTN::REC_DECK));
  EXPECT_EQ(takes[1].nTO, hand->GetCardIndexByPosition(next) + 1);
  EXPECT_FALSE(next->dragging);
  EXPECT_FALSE(next->pointerEnabled);
  // Refused: the card goes back to where the drag took it from.
  const Vector3 start = board->deckTrans->TransformPoint({0, 0, 0});
  board->RestoreDragRecCard();
  EXPECT_NEAR((At(next) - start).magnitude(), 0, 1e-3f);
}

TEST_F(GinTouchTest, OnceTheArrangingIsOverACardLetGoSlipsBesideItsMeld) {
  struct Case {
    const char* name;
    int from;    // where the drag started
    int to;      // where the card was let go
    int settle;  // where it ends
  };
  // Hand: 3H 3C 3D (set 1) 7S 8S 9S (run 2) 4H 2C.
  const Case cases[] = {
      {"out of its meld among loose cards: back to its start", 0, 6, 0},
      {"into the run from its right: after the run's last card", 7, 4, 6},
      {"a set card into the run from its left: before the run's first card", 2, 4, 2},
      {"a loose card among loose cards stays", 7, 6, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (GinCard* card : hand->cardList) card->Back();
    for (GinCardGroup* g : std::vector<GinCardGroup*>(hand->groupList)) hand->DisbandGroup(g);
    hand->Clear();
    Deal("3H 3C 3D 7S 8S 9S 4H 2C");
    MakeMeld({0, 1, 2}, E_GROUP::SETS, 1);
    MakeMeld({3, 4, 5}, E_GROUP::RUNS, 2);
    GinCard* card = hand->cardList[static_cast<std::size_t>(c.from)];
    hand->SetCardIndexAndOrder(card, c.to, true);
    // The neighbours made room while the card was dragged.
    for (GinCard* other : hand->cardList)
      if (other != card) other->transform()->SetLocalPosition(hand->GetCardPos(other->transform()->GetSiblingIndex()));
    for (GinCardGroup* g : hand->groupList) g->SetPosAndSize();
    hand->dragStartedCardIndex = c.from;
    hand->selectedCardIndex = c.to;
    card->GroupActionOnPointerUp(true);
    Settle();
    EXPECT_EQ(card->transform()->GetSiblingIndex(), c.settle);
    EXPECT_TRUE(AllInSlots());
    for (GinCardGroup* g : hand->groupList) EXPECT_FALSE(g->divided) << g->info.groupNum;
  }
  // No move is reported once the arranging is over.
  EXPECT_TRUE(Sent<S_43_REQ_CARDMOVE>(RequestsUpToMarker()).empty());
}

}  // namespace
}  // namespace gintest
