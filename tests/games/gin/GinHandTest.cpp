// The own hand controller in the table scene: slot layout for every hand
// size, the lift of a selected card and its neighbours, the discard rule
// against the room step and the hand step, taking a card into the hand, the
// server's groups matched onto the hand, the sort and done buttons, the meld
// hint and its pulse, and Clear.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/media/Skeleton.h"
#include "platform/ui/Selectable.h"
#include "tests/games/gin/GinHandFixture.h"

namespace gintest {
namespace {

using Gin::E_GAMESTEP;
using Gin::E_GROUP;
using platform::Vector3;

// Pins the rule that up to ten cards share one spacing and fill the line from its left end, while
// an eleventh card squeezes the slots. Three cards thus stand on the first three of the ten slots
// and are not centred or stretched.
TEST_F(GinHandTest, SlotsSpanTheLineForTenAndElevenAndKeepTheTenSpacingBelow) {
  const float l = hand->leftCardXPos;
  const float r = hand->rightCardXPos;
  for (int count = 1; count <= 11; ++count) {
    SCOPED_TRACE(count);
    const float step = count == 11 ? (r - l) / 10 : (r - l) / 9;
    for (int i = 0; i < count; ++i) {
      const Vector3 p = hand->GetCardPos(i, count);
      EXPECT_NEAR(p.x, l + step * static_cast<float>(i), 1e-4f);
      EXPECT_EQ(p.y, 0);
      EXPECT_EQ(p.z, 0);
    }
  }
  // With a full layout the last slot meets the right end exactly, in both spacings.
  EXPECT_NEAR(hand->GetCardPos(9, 10).x, r, 1e-4f);
  EXPECT_NEAR(hand->GetCardPos(10, 11).x, r, 1e-4f);
}

// Separates the layout a move aims at from the layout in which it ends. Ten cards aligned with
// for10 false head for the eleven-slot spacing, yet finish on the slots of their real count.
TEST_F(GinHandTest, AligningLaysTenOrElevenSlotsAndLeavesTheExceptedCard) {
  struct Case {
    const char* name;
    const char* cards;
    bool for10;
    int except;
    int slots;  // the layout count the moves aim at
  };
  const Case cases[] = {
      {"ten cards for ten", "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D", true, -1, 10},
      {"ten cards leaving the eleventh slot free", "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D", false, -1, 11},
      {"eleven cards asked for ten", "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD", true, -1, 11},
      {"a card left out", "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD", false, 4, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Back runs while cardList still names the cards. Clear empties that list, and after it the
    // loop would have nothing to hand back.
    for (GinCard* card : hand->cardList) card->Back();
    hand->Clear();
    Deal(c.cards);
    // Slots lie at y 0, so starting at y 9 gives each card a real distance to travel and none
    // passes by already being in place.
    for (GinCard* card : hand->cardList) card->transform()->SetLocalPosition({0, 9, 0});
    hand->cardAlignTime = 0.5f;
    hand->AlignCards(c.for10, c.except);
    // One frame starts the moves but leaves them in flight, so their targets can be read before
    // the final placement.
    Frames(1);
    for (std::size_t i = 0; i < hand->cardList.size(); ++i) {
      GinCard* card = hand->cardList[i];
      // The excepted card gets no move of its own. AllInSlots below still covers it, so it too
      // must be on its slot once the alignment is over.
      if (static_cast<int>(i) == c.except) {
        EXPECT_FALSE(card->moveRoutine.running());
      } else {
        // prevToPos is compared as the goal of the running move, because the card's own position
        // is still somewhere on the way.
        EXPECT_NEAR(card->prevToPos.x, hand->GetCardPos(static_cast<int>(i), c.slots).x, 1e-4f);
      }
    }
    Frames(60);
    // At the end every card sits exactly on its slot of the current count.
    EXPECT_TRUE(AllInSlots());
  }
}

// Follows one selection from lift to replacement. The selected card and the cards beside it rise
// to different heights and scales, so both are measured for each role.
TEST_F(GinHandTest, SelectingLiftsTheCardAndItsNeighboursAndANewSelectionLowersTheOld) {
  Deal("AD 2D 3D 4D 5D 6D 7D 8D 9D 10D");
  hand->SelectCard(3);
  Settle();
  GinCard* third = hand->cardList[3];
  EXPECT_EQ(hand->selectedCard, third);
  EXPECT_EQ(hand->selectedCardIndex, 3);
  EXPECT_EQ(hand->dragStartedCardIndex, 3);
  EXPECT_NEAR(third->transform()->localPosition().y, hand->cardSelectHeight, 1e-4f);
  EXPECT_NEAR(third->transform()->localScale().x, hand->cardSelectScale.x, 1e-4f);
  // Positions 2 and 4 are the neighbours of 3. They get the smaller lift values meant for near
  // cards, not those of the selected card.
  for (int n : {2, 4}) {
    GinCard* near = hand->cardList[static_cast<std::size_t>(n)];
    EXPECT_NEAR(near->transform()->localPosition().y, hand->nearCardSelectYPos, 1e-4f);
    EXPECT_NEAR(near->transform()->localScale().x, hand->nearCardSelectScale.x, 1e-4f);
  }
  EXPECT_EQ(hand->leftNearCard, hand->cardList[2]);
  EXPECT_EQ(hand->rightNearCard, hand->cardList[4]);

  // The first card has a right neighbour only; the old lift comes down.
  hand->SelectCard(0);
  Settle();
  EXPECT_EQ(hand->leftNearCard, nullptr);
  EXPECT_EQ(hand->rightNearCard, hand->cardList[1]);
  for (int n : {2, 3, 4}) {
    GinCard* card = hand->cardList[static_cast<std::size_t>(n)];
    EXPECT_TRUE(InSlot(card)) << n;
    EXPECT_NEAR(card->transform()->localScale().x, card->handCardScale.x, 1e-4f) << n;
  }

  // A card whose touch is off, or that is moving, is not selected.
  hand->UnselectCard(false, nullptr);
  Settle();
  hand->cardList[5]->EnableCollider(false);
  hand->SelectCard(5);
  Settle();
  EXPECT_EQ(hand->selectedCard, nullptr);
  EXPECT_TRUE(InSlot(hand->cardList[5]));
}

// A release becomes a discard when three things hold together: the room step is at most 24, the
// hand step is the drop turn, and the card is at or above the line that applies. The cases break
// one condition at a time, with 24 and 25 marking the edge of the room step.
TEST_F(GinHandTest, TheDiscardRuleFollowsTheRoomStepTheHandStepAndTheDropLine) {
  struct Case {
    const char* name;
    int roomStep;
    E_GAMESTEP handStep;
    bool aboveLine;
    bool moved;  // the card changed place before the release (the higher line)
    bool drop;
  };
  const Case cases[] = {
      {"own drop turn, above the line", 19, E_GAMESTEP::IS_TURN_DROP_CARD, true, false, true},
      {"arranging still open at step 24", 24, E_GAMESTEP::IS_TURN_DROP_CARD, true, false, true},
      {"below the line", 19, E_GAMESTEP::IS_TURN_DROP_CARD, false, false, false},
      {"take turn", 16, E_GAMESTEP::IS_TURN_REC_CARD, true, false, false},
      {"room past step 24", 25, E_GAMESTEP::IS_TURN_DROP_CARD, true, false, false},
      {"moved card above the first line only", 19, E_GAMESTEP::IS_TURN_DROP_CARD, false, true, false},
      {"moved card above the second line", 19, E_GAMESTEP::IS_TURN_DROP_CARD, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (GinCard* card : hand->cardList) card->Back();
    hand->Clear();
    Deal("AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD");
    // RoomStep goes through the step handler, which may touch the hand, so the hand step is set
    // after it and before the card is selected.
    RoomStep(c.roomStep);
    hand->myCurStep = c.handStep;
    hand->SelectCard(4);
    Settle();
    GinCard* card = hand->selectedCard;
    ASSERT_NE(card, nullptr);
    // Moving the card to slot 5 while its drag began at 4 is what brings the higher line into
    // play. The list order and selectedCardIndex are changed together so that they agree.
    if (c.moved) {
      hand->SetCardIndexAndOrder(card, 5, true);
      hand->selectedCardIndex = 5;
    }
    // Between the two lines, or just above the one that holds.
    const float y = c.moved ? (c.aboveLine ? hand->cardMoveDragDropYPos : hand->cardDragDropYPos + 0.5f)
                            : (c.aboveLine ? hand->cardDragDropYPos : hand->cardDragDropYPos - 0.5f);
    Vector3 p = card->transform()->localPosition();
    p.y = y;
    card->transform()->SetLocalPosition(p);
    // This call stands for letting go of the card. The height must be set before it, since the
    // decision is taken here.
    hand->UnselectCard(false, nullptr);
    // The list holds what was sent between the last two markers, so a drop from an earlier case is
    // not counted again.
    auto drops = Sent<S_43_ACTION_DROP>(RequestsUpToMarker());
    ASSERT_EQ(drops.size(), c.drop ? 1u : 0u);
    EXPECT_EQ(hand->selectedCard, nullptr);
    EXPECT_EQ(hand->selectedCardIndex, -1);
    EXPECT_FALSE(card->selected);
    // After a sent drop the card stays where it was released and tempDropCard remembers it.
    // Without a drop it must return to its slot, and in both cases the selection is gone.
    if (c.drop) {
      EXPECT_EQ(drops[0].stCARD.nIDX, card->info.nIDX);
      EXPECT_EQ(hand->tempDropCard, card);
      EXPECT_NEAR(card->transform()->localPosition().y, y, 1e-4f);  // waits for the server
    } else {
      EXPECT_EQ(hand->tempDropCard, nullptr);
      EXPECT_TRUE(InSlot(card));
    }
  }
}

// AddCard picks the slot from the way the card arrived: a tap sends it to the end, a drag puts it
// where its x falls among the cards. The flight, the turn, the score label and the touch state are
// then checked together at the end.
TEST_F(GinHandTest, ATakenCardFliesToTheEleventhSlotOrWhereItWasDroppedAndOpens) {
  struct Case {
    const char* name;
    bool dragged;
    float x;          // local x where the card was let go
    bool faceDown;
    int slot;
  };
  const float l = 0;
  Deal("AD");  // for the spacing below
  // The gap between two neighbouring slots is the unit for the drop points further down.
  const float step = hand->GetCardPos(1, 10).x - hand->GetCardPos(0, 10).x;
  const Case cases[] = {
      {"taken by a tap", false, l, false, 10},
      {"dropped between the third and fourth card", true, 0, true, 3},
      {"dropped left of the hand", true, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (GinCard* card : hand->cardList) card->Back();
    hand->Clear();
    Deal("AD 2D 3D 4D 5D 6D 7D 8D 9D 10D");
    // Index 40 keeps the new card apart from the dealt ones, which Deal numbers from 1 to 10.
    GinCard* taken = Gin::GinUtil::GetCard(Card("KS", 40));
    hand->AppendCard(taken);
    // Halfway between slots 2 and 3 the card must take index 3 and push the old fourth card right.
    // One spacing left of the line it must take index 0. A tapped card ignores x and goes to index
    // 10.
    const float x = c.slot == 3 ? hand->GetCardPos(2, 10).x + step / 2 : hand->leftCardXPos - step;
    taken->transform()->SetLocalPosition({c.dragged ? x : 0, 20, 0});
    taken->transform()->SetLocalEulerAngles({0, c.faceDown ? 180.0f : 0.0f, 0});
    // Face down needs both the half turn and the back picture, because the two are checked
    // separately at the end.
    if (c.faceDown) taken->numSpr->sprite = GameCardManager::Instance()->back;
    st43_SCORE score;
    score.nSCORE = 17;
    platform::Coroutine add = hand->StartCoroutine(hand->AddCard(taken, score, c.dragged,
                                                                 TimeContainer::Stack(22, 0.1f, "TEST_REC"),
                                                                 TimeContainer::Stack(2, 0.1f, "TEST_OPEN")));
    // No frame has run yet, so bAddingCard must already be set when the coroutine starts. Other
    // code could otherwise see a hand that looks idle.
    EXPECT_TRUE(hand->bAddingCard);
    FramesUntil([&] { return !add.running(); }, 200);
    // FramesUntil gives up after 200 frames, so a coroutine that hangs stops the test here and not
    // in the checks below.
    ASSERT_FALSE(add.running());
    // The place in the scene and the place in cardList must match, since InSlot works out a card's
    // slot from its sibling index.
    EXPECT_EQ(taken->transform()->GetSiblingIndex(), c.slot);
    EXPECT_EQ(hand->cardList[static_cast<std::size_t>(c.slot)], taken);
    EXPECT_FALSE(hand->bAddingCard);
    EXPECT_EQ(taken->hand, hand);
    EXPECT_FALSE(taken->CheckBackImage());
    EXPECT_NEAR(taken->transform()->localEulerAngles().y, 0, 1e-3f);
    EXPECT_TRUE(AllInSlots());
    EXPECT_EQ(hand->deadWoodPointText->text, "17/10");
    EXPECT_TRUE(taken->ColliderEnabled());
  }
  (void)l;
}

// Checks the order of the turns as well as their result, by looking at the hand once in the middle
// of the sequence.
TEST_F(GinHandTest, DealtCardsTurnOpenFromTheLastToTheFirst) {
  Deal("AD 2D 3D 4D");
  for (GinCard* card : hand->cardList) {
    card->transform()->SetLocalEulerAngles({0, 180, 0});
    card->numSpr->sprite = GameCardManager::Instance()->back;
  }
  platform::Coroutine open =
      hand->DivideOpenCards(TimeContainer::Stack(16, 0.1f, "TEST_OPEN"), TimeContainer::Stack(4, 0.1f, "TEST_DELAY"));
  Frames(9);  // past the first card's edge-on turn (0.1 s), before the second's
  EXPECT_FALSE(hand->cardList[3]->CheckBackImage());
  EXPECT_TRUE(hand->cardList[2]->CheckBackImage());  // the last card has turned first
  EXPECT_TRUE(hand->cardList[0]->CheckBackImage());
  FramesUntil([&] { return !open.running(); }, 200);
  ASSERT_FALSE(open.running());
  for (GinCard* card : hand->cardList) EXPECT_FALSE(card->CheckBackImage());
  // The coroutine may not finish when the first card merely starts its turn. Callers can take its
  // end to mean that the hand is open and still.
  EXPECT_FALSE(hand->cardList[0]->moveRoutine.running());  // it ends with the first card's turn
}

// A group with unchanged cards keeps its marker object and takes the new number, while a group
// whose cards changed is built again. Pointers to markers held across ApplyServerGroups are
// therefore only good for unchanged groups.
TEST_F(GinHandTest, TheServersGroupsKeepMatchingMarkersAndRebuildTheRest) {
  Deal("3H 3C 3D 7S 8S 9S 10S JS 4H 2C");
  GinCardGroup* sets = MakeMeld({0, 1, 2}, E_GROUP::SETS, 1);
  GinCardGroup* runs = MakeMeld({3, 4, 5}, E_GROUP::RUNS, 2);
  ASSERT_NE(sets, nullptr);
  EXPECT_EQ(MakeMeld({8, 9}, E_GROUP::NONE, 0), nullptr);  // loose cards make no marker
  EXPECT_TRUE(hand->cardList[0]->grouped);
  EXPECT_EQ(sets->gameObject()->name(), "CardGroup_SETS_1");

  // Builds a server record from the cards now at these positions, so it must be called while the
  // hand order is the one meant.
  auto record = [&](std::initializer_list<int> positions, E_GROUP type, int number) {
    st43_GROUP g;
    g.nGROUP_NO = number;
    g.nTYPE = static_cast<int>(type);
    for (int p : positions) g.lCARDS.push_back(hand->cardList[static_cast<std::size_t>(p)]->info);
    return g;
  };
  st43_SCORE score;
  score.nSCORE = 6;
  // The set keeps its marker under a new number; the run grows to five; the
  // loose cards stay loose.
  hand->ApplyServerGroups({record({0, 1, 2}, E_GROUP::SETS, 4), record({3, 4, 5, 6, 7}, E_GROUP::RUNS, 5),
                           record({8, 9}, E_GROUP::NONE, 0)},
                          score);
  // Three records give two markers, because the NONE record makes none.
  ASSERT_EQ(hand->groupList.size(), 2u);
  EXPECT_EQ(hand->groupList[0], sets);
  EXPECT_EQ(sets->info.groupNum, 4);
  EXPECT_EQ(runs->info.cards.size(), 5u);  // the pool hands the old marker out again for the new run
  EXPECT_EQ(hand->groupList[1]->info.cards.size(), 5u);
  EXPECT_EQ(hand->GetGroupInfoOfCard(hand->cardList[7]).groupNum, 5);
  EXPECT_EQ(hand->deadWoodPointText->text, "6/10");

  // Cards listed as loose leave their group; a listed card the hand lacks is skipped.
  st43_GROUP loose = record({0, 1, 2}, E_GROUP::NONE, 0);
  st43_GROUP stranger = record({8, 9}, E_GROUP::SETS, 7);
  stranger.lCARDS.push_back(Card("KD", 99));
  // The run of five is in neither record and stays as groupList[0]. The old set is dissolved, and
  // the new group follows with the two cards that the hand holds.
  hand->ApplyServerGroups({loose, stranger}, score);
  ASSERT_EQ(hand->groupList.size(), 2u);
  EXPECT_FALSE(hand->cardList[0]->grouped);
  EXPECT_EQ(hand->groupList[1]->info.cards.size(), 2u);
}

// The lookup works on positions, so it answers for an index outside the hand too: -1 gives a NONE
// group and no failure.
TEST_F(GinHandTest, ASpanLookupFindsTheGroupUnderAHandPosition) {
  Deal("3H 3C 3D 7S 8S 9S 4H");
  MakeMeld({0, 1, 2}, E_GROUP::SETS, 1);
  MakeMeld({3, 4, 5}, E_GROUP::RUNS, 2);
  EXPECT_EQ(hand->GetGroupInfoOfCardByIndex(-1).type, E_GROUP::NONE);
  EXPECT_EQ(hand->GetGroupInfoOfCardByIndex(1).groupNum, 1);
  EXPECT_EQ(hand->GetGroupInfoOfCardByIndex(5).groupNum, 2);
  EXPECT_EQ(hand->GetGroupInfoOfCardByIndex(6).type, E_GROUP::NONE);
  // The run's last card dragged away: its span still reaches one past its first card + count.
  hand->cardList[5]->dragging = true;
  // The run starts at 3 and has 3 cards, so its span runs to 3 + 3 = 6. That is the place of 4H,
  // which belonged to no group two checks earlier.
  EXPECT_EQ(hand->GetGroupInfoOfCardByIndex(6).groupNum, 2);
  hand->cardList[5]->dragging = false;
}

// The number goes up with a sent request and not with a click, so the ignored second click leaves
// no gap in 1, 2, 3. It makes no sound either, which the three plays show.
TEST_F(GinHandTest, TheSortButtonAsksAtMostOncePerDelayWithARisingNumber) {
  hand->sortRequestDelay = 0.5f;
  hand->OnSortBtnClick();
  hand->OnSortBtnClick();  // within the delay: nothing
  Frames(40);              // past the delay
  hand->OnSortBtnClick();
  Frames(40);
  hand->OnSortBtnClick();
  auto sorts = Sent<S_43_REQ_AUTOGROUP>(RequestsUpToMarker());
  ASSERT_EQ(sorts.size(), 3u);
  EXPECT_EQ(sorts[0].nREQ_NO, 1);
  EXPECT_EQ(sorts[1].nREQ_NO, 2);
  EXPECT_EQ(sorts[2].nREQ_NO, 3);
  EXPECT_EQ(Plays("E_CLICK"), 3);
  // Clear starts the numbering over, so the next hand begins at 1 again.
  hand->Clear();
  EXPECT_EQ(hand->groupReqNum, 1);

  struct Case {
    int state;
    bool autoPlay;
    bool shown;
    bool interactable;
    bool enabled;
  };
  // State 1 turns the button on, and 0 and 2 leave it visible but dead. Under auto play state 1
  // still sets bSortBtnEnabled although the button cannot be pressed, so the flag and the button
  // can differ.
  const Case cases[] = {{0, false, true, false, false},
                        {1, false, true, true, true},
                        {2, false, true, false, false},
                        {1, true, true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    // Auto play is switched before SetSortBtn, which takes it into account when it sets the
    // button.
    AutoPlay(c.autoPlay);
    hand->SetSortBtn(c.state);
    EXPECT_EQ(hand->sortBtn->gameObject()->activeSelf(), c.shown);
    EXPECT_EQ(hand->sortBtn->interactable(), c.interactable);
    EXPECT_EQ(hand->bSortBtnEnabled, c.enabled);
  }
  AutoPlay(false);
}

// Groups are sent in the order of groupList, here number 3 before number 1, and not sorted by
// number. The loose cards follow as a record with number 0 and type 0, in hand order.
TEST_F(GinHandTest, TheDoneButtonSendsTheGroupsThenTheLooseCardsAsOneMore) {
  Deal("3H 3C 3D 7S 8S 9S 4H 2C KD");
  MakeMeld({0, 1, 2}, E_GROUP::SETS, 3);
  MakeMeld({3, 4, 5}, E_GROUP::RUNS, 1);
  hand->OnDoneBtnClicked();
  // Every card grouped: no extra record.
  for (std::size_t i = 6; i < hand->cardList.size(); ++i) hand->cardList[i]->grouped = true;
  hand->OnDoneBtnClicked();
  auto ends = Sent<S_43_ACTION_MOD_END>(RequestsUpToMarker());
  ASSERT_EQ(ends.size(), 2u);
  const auto& groups = ends[0].lGROUPS;
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].nGROUP_NO, 3);
  EXPECT_EQ(groups[0].nTYPE, static_cast<int>(E_GROUP::SETS));
  EXPECT_EQ(groups[1].nGROUP_NO, 1);
  EXPECT_EQ(groups[2].nGROUP_NO, 0);
  EXPECT_EQ(groups[2].nTYPE, 0);
  ASSERT_EQ(groups[2].lCARDS.size(), 3u);
  EXPECT_EQ(Text(groups[2].lCARDS[0]), "4H");
  EXPECT_EQ(Text(groups[2].lCARDS[2]), "KD");
  EXPECT_EQ(ends[1].lGROUPS.size(), 2u);
}

// The hint depends on the card having left the place where it was picked up, so the same call is
// made before and after a move.
TEST_F(GinHandTest, TheMeldHintTintsTheJoinableCardsUntilCardEffIsCleared) {
  Deal("7H 8H KD 9H 2C");
  GinCard* nine = CardOf("9H");
  hand->SelectCard(nine);
  Settle();
  hand->PlayJokboGroupableEffectOnHighestGroupContainsSelectedCard();  // still at its start: no hint
  Frames(1);
  EXPECT_EQ(CardOf("7H")->spr->color, platform::Color::white());
  // Moved next to the run: 7H 8H 9H is offered in the run colour with the pulse's alpha.
  hand->SetCardIndexAndOrder(nine, 2, true);
  hand->selectedCardIndex = 2;
  hand->PlayJokboGroupableEffectOnHighestGroupContainsSelectedCard();
  Frames(2);
  for (const char* t : {"7H", "8H", "9H"}) {
    const platform::Color c = CardOf(t)->spr->color;
    EXPECT_NEAR(c.r, hand->runsGroupableColor.r, 1e-4f) << t;
    // The alpha follows a value that changes from frame to frame, which is why it gets a wider
    // tolerance than the colour.
    EXPECT_NEAR(c.a, hand->cardEffectFactor, 0.02f) << t;
  }
  EXPECT_EQ(CardOf("KD")->spr->color, platform::Color::white());
  // The tint lasts as long as the CardEff entry does. Clearing the entry must bring the cards back
  // to white without another call on the hand.
  TimeContainer::Clear("CardEff", false);
  Frames(2);
  EXPECT_EQ(CardOf("7H")->spr->color, platform::Color::white());
}

TEST_F(GinHandTest, TheHintAlphaDipsTwiceThenPauses) {
  // Sampled each frame over one cycle: 1 -> 0.75 -> 1 -> 0.75 -> 1, a pause at 1, repeat.
  std::vector<float> samples;
  // Sampling begins at full alpha, so the first dip is not caught halfway down.
  FramesUntil([&] { return hand->cardEffectFactor == 1.0f; }, 600);
  for (int i = 0; i < 260; ++i) {
    Frames(1);
    samples.push_back(hand->cardEffectFactor);
  }
  int dips = 0;
  float low = 1;
  for (std::size_t i = 1; i + 1 < samples.size(); ++i) {
    low = std::min(low, samples[i]);
    // A dip is counted at the last sample of a low stretch: 0.80, 0.75, 0.75, 0.80 counts once, at
    // the second 0.75. The pause at 1 adds none, as what follows it is lower.
    if (samples[i] <= samples[i - 1] && samples[i] < samples[i + 1]) ++dips;
  }
  EXPECT_GE(dips, 2);
  EXPECT_NEAR(low, hand->cardEffectAlpha, 1e-4f);
  for (float f : samples) {
    EXPECT_GE(f, hand->cardEffectAlpha - 1e-4f);
    // The upper bound leaves a little room above 1 for a step that overshoots.
    EXPECT_LE(f, 1.0f + 0.01f);
  }
}

TEST_F(GinHandTest, TurnEffectPointsAndClear) {
  hand->SetMyTurnEff(true);
  EXPECT_EQ(hand->myTurnEffSpine->AnimationState().GetCurrent(0)->animationName(), "on");
  hand->SetMyTurnEff(false);
  EXPECT_EQ(hand->myTurnEffSpine->AnimationState().GetCurrent(0)->animationName(), "off");

  Deal("AD 2D 3D");
  MakeMeld({0, 1, 2}, E_GROUP::RUNS, 1);
  // These fields are moved away from their resting values first, so that Clear has something to
  // reset.
  hand->myCurStep = E_GAMESTEP::IS_TURN_DROP_CARD;
  hand->bCardMod = hand->bFinished = true;
  hand->groupReqNum = 5;
  hand->SetDeadWoodPoint(12);
  hand->Clear();
  EXPECT_EQ(hand->myCurStep, E_GAMESTEP::IS_STOP);
  EXPECT_FALSE(hand->bCardMod);
  EXPECT_FALSE(hand->bFinished);
  EXPECT_EQ(hand->groupReqNum, 1);
  EXPECT_TRUE(hand->cardList.empty());
  EXPECT_TRUE(hand->groupList.empty());
  EXPECT_EQ(hand->deadWoodPointText->text, "0/10");

  // Touch stays off under auto play and on a finished hand.
  Deal("5C 6C");
  // Deal leaves touch on, so it is switched off here. Otherwise the checks below would find it on
  // whatever EnableColliders(true) did.
  hand->EnableColliders(false);
  hand->bFinished = true;
  hand->EnableColliders(true);
  EXPECT_FALSE(hand->cardList[0]->ColliderEnabled());
  hand->bFinished = false;
  AutoPlay(true);
  hand->EnableColliders(true);
  EXPECT_FALSE(hand->cardList[0]->ColliderEnabled());
  AutoPlay(false);
  // With both blocks lifted the same call works, which shows that the finished flag and auto play
  // were what held it back.
  hand->EnableColliders(true);
  EXPECT_TRUE(hand->cardList[0]->ColliderEnabled());
}

}  // namespace
}  // namespace gintest
