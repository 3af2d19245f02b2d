// The own hand's cards under the finger: taps, drags along the hand, the
// neighbours making room, and how a touch-down meets the hand's slides.
// Pointer events go through the event system and the camera's 2D raycaster
// at world points.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "table/TableSupport.h"
#include "tests/games/banting/BantingHandFixture.h"

namespace bantingtest {
namespace {

using platform::Vector3;

class BantingHandTouchTest : public BantingHandTest {
 protected:
  void SetUp() override {
    BantingHandTest::SetUp();
    BuildBanting();
  }
};

TEST_F(BantingHandTouchTest, GesturesRaiseLowerAndMoveCards) {
  struct Case {
    const char* name;
    bool startSelected;
    Vector3 move;  // finger travel after the press (world units); zero for a tap
    bool autoPlay;
    bool selectedAfter;
    float heightAfter;  // of the touched card, once settled
  };
  const float h = 3.0f;  // cardSelectHeight of the built hand
  const Case cases[] = {
      {"tap a lowered card", false, {0, 0, 0}, false, true, h},
      {"tap a raised card", true, {0, 0, 0}, false, false, 0},
      {"drag sideways", false, {4, 0, 0}, false, false, 0},
      {"drag a raised card sideways", true, {4, 0, 0}, false, false, 0},
      {"drag without x change", false, {0, 2, 0}, false, true, h},
      {"tap under auto play", false, {0, 0, 0}, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hand->TestClear();
    Deal("3D 5C 7H 9S JD");
    hand->cardSelectHeight = h;
    BantingCard* card = CardOf("7H");
    if (c.startSelected) {
      hand->Select(card);
      Settle();
    }
    platform::GameObject* release = table::RegisteredObject("AutoRelease");
    ASSERT_NE(release, nullptr);
    release->SetActive(c.autoPlay);
    const int moves = static_cast<int>(platform::AudioRecorder::Played().size());
    const Vector3 at = card->transform()->position();
    Press(at);
    MoveTo(at, at + c.move);
    Release();
    Settle();
    EXPECT_EQ(card->selected, c.selectedAfter);
    EXPECT_NEAR(card->transform()->localPosition().y, c.heightAfter, 1e-3f);
    EXPECT_FALSE(card->dragging);
    EXPECT_EQ(hand->dragCard, nullptr);
    if (c.autoPlay) {
      EXPECT_EQ(static_cast<int>(platform::AudioRecorder::Played().size()), moves);
    }
    release->SetActive(false);
  }
}

// At the own turn the pattern buttons the hand offers stand beside a full
// hand, never over it: a tap on each card, the right-most included, raises it
// and a second tap lowers it, whatever the number of pattern kinds.
TEST_F(BantingHandTouchTest, EveryCardOfAFullHandTakesTapsBesideThePatternButtons) {
  struct Case {
    const char* hand;
    int kinds;
  };
  const Case cases[] = {
      {"5D 5C 5H 5S 6C 7H 8S 9C JD QD 2D 3D KS", 3},  // straight, flush, four of a kind
      {"5D 5C 5H 5S 6D 7H 8S 9C JD JC QD 2D KH", 4},  // and a full house
      {"3H 4H 5H 6H 7H 10S JS QS KS AS 10D 10C 10H", 5},  // royal and plain straight flushes too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    hand->TestClear();
    Deal(c.hand);
    buttons->SetSideBtnEnable(true);
    Settle();
    ASSERT_EQ(buttons->enabledJokboBtnCount, c.kinds);
    for (BantingCard* card : std::vector<BantingCard*>(hand->cardList)) {
      const std::string name = CardText(card->info);
      Tap(card->transform()->position());
      Settle();
      EXPECT_TRUE(card->selected) << name << " took no tap";
      Tap(card->transform()->position());
      Settle();
      EXPECT_FALSE(card->selected) << name << " stayed raised";
    }
    buttons->SetSideBtnEnable(false);
  }
}

TEST_F(BantingHandTouchTest, ADragCarriesTheCardPastItsNeighboursWhoSlideIntoTheFreedSlots) {
  Deal("3D 5C 7H 9S JD");
  BantingCard* card = CardOf("3D");
  const Vector3 from = card->transform()->position();
  // Two slots (6 units each) to the right.
  Press(from);
  MoveTo(from, from + Vector3(12.5f, 0, 0), 10);
  EXPECT_TRUE(card->dragging);
  EXPECT_EQ(card->spr->sortingLayerName, "GameUI");
  EXPECT_EQ(card->spr->sortingOrder, BantingCard::kDragSortingOrder);
  EXPECT_NEAR(card->transform()->localPosition().y, hand->cardSelectHeight, 1e-3f);
  Release();
  Settle();
  EXPECT_EQ(HandText(), "5C 7H 3D 9S JD");
  EXPECT_TRUE(AllInSlots());
  for (std::size_t i = 0; i < hand->cardList.size(); ++i) {
    EXPECT_EQ(hand->cardList[i]->transform()->GetSiblingIndex(), static_cast<int>(i));
    EXPECT_EQ(hand->cardList[i]->spr->sortingOrder, static_cast<int>(i));
    EXPECT_EQ(hand->cardList[i]->spr->sortingLayerName, "World");
  }
  EXPECT_FALSE(card->selected);
  EXPECT_EQ(card->spr->color, platform::Color::white());
}

TEST_F(BantingHandTouchTest, ANeighbourSlidingLeftKeepsItsOrderAndOneSlidingRightGoesBeneath) {
  Deal("3D 5C 7H 9S JD");
  hand->cardAlignTime = 1.0f;  // long slides, to look at them midway
  // Dragging 7H right: 9S slides left and takes its order at once.
  BantingCard* seven = CardOf("7H");
  BantingCard* nine = CardOf("9S");
  Press(seven->transform()->position());
  MoveTo(seven->transform()->position(), seven->transform()->position() + Vector3(5.5f, 0, 0), 8);
  ASSERT_TRUE(nine->moving);
  EXPECT_EQ(nine->spr->sortingOrder, 2);
  Release();
  Frames(80);
  // Dragging JD left: 9S (now at slot 3) slides right, drawn beneath the others.
  BantingCard* jack = CardOf("JD");
  Press(jack->transform()->position());
  MoveTo(jack->transform()->position(), jack->transform()->position() - Vector3(5.5f, 0, 0), 8);
  BantingCard* passed = hand->cardList[4];
  ASSERT_TRUE(passed->moving);
  EXPECT_EQ(passed->spr->sortingOrder, -2);
  Release();
  Frames(80);
  EXPECT_EQ(passed->spr->sortingOrder, 4);
}

TEST_F(BantingHandTouchTest, ADragStopsAtTheEndsOfAFullHand) {
  Deal("3D 5C 7H");
  BantingCard* card = CardOf("7H");
  const Vector3 from = card->transform()->position();
  Press(from);
  MoveTo(from, from + Vector3(60, 0, 0), 12);
  // The x of slot 12 of thirteen cards, not of the hand's own last slot.
  EXPECT_FLOAT_EQ(card->transform()->localPosition().x, hand->GetCardPos(12, true).x);
  EXPECT_FLOAT_EQ(hand->rightCardXPos, hand->GetCardPos(12, true).x);
  MoveTo(from + Vector3(60, 0, 0), from - Vector3(90, 0, 0), 12);
  EXPECT_FLOAT_EQ(card->transform()->localPosition().x, hand->GetCardPos(0, true).x);
  Release();
  Settle();
  EXPECT_EQ(HandText(), "7H 3D 5C");
}

TEST_F(BantingHandTouchTest, AMovingNeighbourIsNeverSwapped) {
  Deal("3D 5C 7H 9S JD");
  BantingCard* card = CardOf("3D");
  BantingCard* next = CardOf("5C");
  next->moving = true;  // still travelling from an earlier swap
  hand->dragCard = card;
  card->selected = true;
  card->transform()->SetLocalPosition(next->transform()->localPosition() + Vector3(1, 0, 0));
  Frames(2);
  EXPECT_EQ(HandText(), "3D 5C 7H 9S JD");
  next->moving = false;
  Frames(1);
  EXPECT_EQ(HandText(), "5C 3D 7H 9S JD");
  // Less than cardPosChangeDis short of the next neighbour: no swap.
  card->transform()->SetLocalPosition(CardOf("7H")->transform()->localPosition() -
                                      Vector3(hand->cardPosChangeDis + 0.5f, 0, 0));
  Frames(2);
  EXPECT_EQ(HandText(), "5C 3D 7H 9S JD");
}

TEST_F(BantingHandTouchTest, ASortThatChangesNothingStartsNothing) {
  Deal("3D 5D 7C 9H JS");  // already by number and by suit
  const int sorts = Plays("E_CARDSORT");
  hand->SortBySortType(0);
  Frames(2);
  EXPECT_EQ(Plays("E_CARDSORT"), sorts);
  EXPECT_EQ(TimeContainer::GetRegisteredCount("CARD"), 0u);
  hand->SortBySortType(1);
  Frames(2);
  EXPECT_EQ(Plays("E_CARDSORT"), sorts);
  EXPECT_EQ(HandText(), "3D 5D 7C 9H JS");
  hand->TestClear();
  Deal("JD 3D 5C");
  hand->SortBySortType(0);
  Frames(1);
  EXPECT_EQ(Plays("E_CARDSORT"), sorts + 1);
  Settle();
  EXPECT_EQ(HandText(), "3D 5C JD");
}

TEST_F(BantingHandTouchTest, ATouchDownSnapsALineUpButNotASort) {
  Deal("JD 3D 9S 5C 7H");
  hand->cardAlignTime = 2.0f;
  // A line-up from raised, displaced cards: the press completes it at once.
  for (BantingCard* c : hand->cardList) c->transform()->SetLocalPosition(hand->GetCardPos(c, false) + Vector3(0, 3, 0));
  hand->AlignCards();
  Frames(2);
  ASSERT_FALSE(AllInSlots());
  Press(hand->transform()->TransformPoint(hand->GetCardPos(2, false)) + Vector3(0, 1.5f, 0));
  Release();
  Frames(2);
  for (BantingCard* c : hand->cardList) {
    EXPECT_NEAR(c->transform()->localPosition().x, hand->GetCardPos(c, false).x, 1e-3f);
  }

  // A sort keeps sliding through a press.
  hand->Unselect();
  hand->SortBySortType(0);
  Frames(2);
  ASSERT_FALSE(AllInSlots());
  BantingCard* anyCard = hand->cardList[0];
  Press(anyCard->transform()->position());
  Frames(1);
  EXPECT_FALSE(AllInSlots());
  Release();
  Frames(200);
  EXPECT_EQ(HandText(), "3D 5C 7H 9S JD");
}

TEST_F(BantingHandTouchTest, ReleasingAfterTheColliderWentOffLowersButNeverRaises) {
  Deal("3D 5C 7H");
  BantingCard* low = CardOf("3D");
  Press(low->transform()->position());
  low->EnableCollider(false);
  Release();
  EXPECT_FALSE(low->selected);

  BantingCard* raised = CardOf("7H");
  hand->Select(raised);
  Settle();
  Press(raised->transform()->position());
  raised->EnableCollider(false);
  Release();
  EXPECT_FALSE(raised->selected);
  EXPECT_NEAR(raised->transform()->localPosition().y, 0, 1e-3f);
}

TEST_F(BantingHandTouchTest, ACardBackFromThePoolIsNoLongerRaised) {
  Deal("3D 5C 7H");
  hand->Select(CardOf("5C"));
  Settle();
  hand->TestClear();  // the round ends with the card raised
  Deal("3D 5C 7H");
  for (BantingCard* c : hand->cardList) {
    EXPECT_FALSE(c->selected);
    EXPECT_FALSE(c->pointerEnabled);
  }
  EXPECT_TRUE(hand->SelectedCards().empty());
}

TEST_F(BantingHandTouchTest, CardsTurnInTwoHalvesAndShowTheirFaceOrBack) {
  Deal("9S");
  BantingCard* card = CardOf("9S");
  card->transform()->SetLocalEulerAngles({0, 180, 0});
  card->SetCard(card->info, false);
  card->spr->sprite = "53";
  card->StartCoroutine(card->Open(TimeContainer::Stack(2, 0.2f, "OPEN"), false));
  Frames(40);
  const Vector3 open = card->transform()->localEulerAngles();
  EXPECT_NEAR(std::fmod(open.y + 360.0f, 360.0f), 0, 0.01f);
  EXPECT_EQ(card->spr->sprite, "48");  // (4 - 1) x 13 + 9
  card->StartCoroutine(card->Close(TimeContainer::Stack(2, 0.2f, "CLOSE"), true));
  Frames(40);
  EXPECT_NEAR(card->transform()->localEulerAngles().y, 180, 0.01f);
  EXPECT_EQ(card->spr->sprite, "53");
  EXPECT_EQ(card->info.nNO, 9);
  // The empty and the face-down records show the back.
  for (const stCARD& back : {GameCardUtils::Make(0, 0), GameCardUtils::BackCard()}) {
    card->SetCard(back, true);
    EXPECT_EQ(card->spr->sprite, "53");
  }
}

}  // namespace
}  // namespace bantingtest
