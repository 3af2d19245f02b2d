// The Gin board on the table scene: the deck and the badge that counts it with
// its warnings, the deal, the gather and the first discard; take offers from a
// button list; takes by tap and by drag; the drop and the finishing drop; the
// drop hint; clearing.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/media/KeyframeAnimation.h"
#include "shell/tween/CC.h"
#include "tests/games/gin/GinBoardFixture.h"

namespace {

using Gin::E_BTN;
using Gin::E_GAMESTEP;
using Gin::E_REC_TYPE;
using gintest::GinBoardTest;
using platform::Vector3;

// Brings the board into a known state, either at once or by running its routines with very short
// timings, and then reads cards, piles, badge and effects directly. The deck and discard lists are
// the state nearly everything hangs on: the last entry is the top card, and depth, drawing order
// and the badge follow from position or size. Requests are read from the loopback peer, with a
// marker sent last where a test has to show that nothing more was sent. Cards come from a shared
// pool, so tests that loop give theirs back between passes.
stBUTTONSET Btn(E_BTN b, int state) {
  stBUTTONSET s;
  s.nINDEX = static_cast<int>(b);
  s.nSTATE = state;
  return s;
}

TEST_F(GinBoardTest, TheBadgeCountsTheDeckWarnsAtTenAndPulsesFromFive) {
  board->SetDeckInstant(12);
  EXPECT_EQ(BadgeText(), "12");
  EXPECT_EQ(board->deckCardCountText->color, platform::Color::white());
  const platform::Color warn = board->deckCardCountTextWarnColor;
  platform::Text* text = board->deckCardCountText.get();
  struct Step {
    int left;
    bool warnColour;
    bool pulse;
  };
  // The steps go down to 1 on both sides of each limit: 11 and 10 for the colour, 6 and 5 for the
  // pulse. The last card is taken after the loop, because the badge then disappears.
  const Step steps[] = {{11, false, false}, {10, true, false}, {9, true, false}, {6, true, false},
                        {5, true, true},    {3, true, true},   {1, true, true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.left);
    while (static_cast<int>(board->deckCardList.size()) > s.left) board->GetTopDeckCard()->Back();
    EXPECT_TRUE(BadgeShown());
    EXPECT_EQ(BadgeText(), std::to_string(s.left));
    // The badge rides on the top card, so it has to move down with each card taken.
    EXPECT_EQ(board->deckCardCountBG->transform()->localPosition(),
              board->deckCardList.back()->transform()->localPosition() + board->deckCardCountPosDif);
    // Only red and green are compared.
    EXPECT_EQ(text->color.r == warn.r && text->color.g == warn.g, s.warnColour);
    // Read before a frame has passed, while a new pulse is still at its starting size. The 60
    // frames that end each step let it shrink, so the next step cannot mistake an old pulse for a
    // new one.
    EXPECT_EQ(text->transform()->localScale().x > 1.3f, s.pulse);  // a pulse starts at its large size
    if (s.left == 10) {
      Frames(2);  // the warning swings the count
      EXPECT_GT(std::fabs(text->transform()->localEulerAngles().z), 0.5f);
      Frames(120);
      EXPECT_NEAR(text->transform()->localEulerAngles().z, 0.0f, 1e-3f);
    }
    // The swing belongs to the step onto 10, not to each count below it, so the text must hang
    // straight at 9.
    if (s.left == 9) {
      Frames(2);  // no second warning
      EXPECT_NEAR(text->transform()->localEulerAngles().z, 0.0f, 1e-3f);
    }
    Frames(60);
  }
  board->GetTopDeckCard()->Back();
  EXPECT_FALSE(BadgeShown());

  board->Clear();
  // No card is taken here, so the colour has to follow from the count itself and not from passing
  // 10.
  board->SetDeckInstant(8);  // re-entry with a short deck: warning colour at once
  EXPECT_EQ(BadgeText(), "8");
  EXPECT_EQ(text->color.r, warn.r);
  board->Clear();
  board->SetDeckInstant(0);
  EXPECT_FALSE(BadgeShown());
}

TEST_F(GinBoardTest, DeckDealGatherAndFirstDiscard) {
  Run(board->SetDeckRoutine(Quick(52)));
  ASSERT_EQ(board->deckCardList.size(), 52u);
  // Samples cards 0, 17, 34 and 51, which takes in the bottom and the top of the deck.
  for (std::size_t i = 0; i < 52; i += 17) {
    const GinCard* c = board->deckCardList[i];
    EXPECT_EQ(c->board, board);
    EXPECT_EQ(c->recType, E_REC_TYPE::_REC_DECK);
    EXPECT_NEAR(c->transform()->localEulerAngles().y, 180.0f, 1e-3f);
    // Each card lies one card height nearer to the viewer than the one below, and its drawing
    // order rises by 5: card 0 has 6, card 17 has 91, card 51 has 261.
    EXPECT_NEAR(c->transform()->localPosition().z, -board->cardHeight * static_cast<float>(i), 1e-4f);
    EXPECT_EQ(c->spr->sortingOrder, static_cast<int>(i + 1) * 5 + 1);
  }
  EXPECT_FALSE(BadgeShown());

  st43_DIVIDEDATA mine;
  const char* dealt[] = {"AS", "2S", "3S", "4S", "5S", "6S", "7S", "8S", "9S", "10S"};
  for (int i = 0; i < 10; ++i) mine.lCARDS.push_back(gintest::Card(dealt[i], i + 1));
  Run(board->DivideRoutine(mine, Quick(60, "DIVIDE"), Quick(10, "DELAY")));
  // Ten cards for each of two seats leave 32 of the 52.
  EXPECT_EQ(board->deckCardList.size(), 32u);
  ASSERT_EQ(seats[0]->cards.size(), 10u);
  ASSERT_EQ(seats[2]->cards.size(), 10u);
  ASSERT_EQ(hand->cardList.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    GinCard* own = hand->cardList[static_cast<std::size_t>(i)];
    EXPECT_TRUE(Gin::GinUtil::IsSameCard(own->info, mine.lCARDS[static_cast<std::size_t>(i)]));
    // A dealt card changes owner: it belongs to the hand and no longer points at the board.
    EXPECT_EQ(own->hand, hand);
    EXPECT_EQ(own->board, nullptr);
    EXPECT_NEAR(own->transform()->localPosition().x, 2.0f * static_cast<float>(i), 1e-3f);
    EXPECT_NEAR(own->transform()->localEulerAngles().y, 180.0f, 1e-3f);  // still face down
    // The own cards run from 300 to 390, above the deck's highest order of 261, so they are drawn
    // over it.
    EXPECT_EQ(own->spr->sortingOrder, 300 + 10 * i);
    // The other fan fills from its last slot.
    EXPECT_NEAR(seats[2]->cards[static_cast<std::size_t>(i)]->transform()->localPosition().x,
                2.0f * static_cast<float>(9 - i), 1e-3f);
    EXPECT_EQ(seats[2]->cards[static_cast<std::size_t>(i)]->spr->sortingOrder, 505 + 10 * i);
  }
  EXPECT_FALSE(BadgeShown());  // the deal's takes leave a transparent badge alone

  // This call hands back a coroutine that is already running, so the test waits for it here and
  // not through the Run helper.
  platform::Coroutine gather = board->MoveDeck(Quick(32, "GATHER"), Quick(2, "COUNT"));
  FramesUntil([&] { return !gather.running(); }, 300);
  EXPECT_TRUE(BadgeShown());
  EXPECT_EQ(BadgeText(), "32");
  EXPECT_NEAR(board->deckCardCountText->color.a, 1.0f, 1e-4f);
  EXPECT_NEAR(board->deckCardCountBG->color.a, 1.0f, 1e-4f);
  EXPECT_EQ(board->deckCardList[5]->transform()->parent(), board->deckTrans.get());
  // One clip accompanies the whole gather, not one for each of the 32 cards.
  EXPECT_EQ(TableTest::Plays("E_CARDMOVE"), 1);

  // The 31 is the deck size once the opened card has left the 32.
  Run(board->OpenFirstDropCard(gintest::Card("QH", 7), 31, TimeContainer(0.05f), TimeContainer(0.05f),
                               TimeContainer(0.05f), TimeContainer(0.05f)));
  EXPECT_EQ(board->deckCardList.size(), 31u);
  EXPECT_EQ(BadgeText(), "31");
  ASSERT_EQ(board->dropCardList.size(), 1u);
  GinCard* first = board->dropCardList[0];
  EXPECT_TRUE(Gin::GinUtil::IsSameCard(first->info, gintest::Card("QH", 7)));
  EXPECT_FALSE(first->CheckBackImage());
  EXPECT_EQ(first->recType, E_REC_TYPE::_REC_TABLE);
  const Vector3 e = first->transform()->localEulerAngles();
  // The cosine accepts 0 and 360 degrees alike, either of which can come out of a finished turn.
  EXPECT_NEAR(std::cos(e.y * 3.14159265f / 180.0f), 1.0f, 1e-3f);  // face up
  // Discards count from one: the first lies a full card height up with order 5, whereas the lowest
  // deck card lies at height 0.
  EXPECT_NEAR(first->transform()->localPosition().z, -board->cardHeight, 1e-4f);
  EXPECT_EQ(first->spr->sortingOrder, 5);
  EXPECT_EQ(first->spr->sortingLayerName, "Default");
}

TEST_F(GinBoardTest, TakeOffersFollowTheButtonList) {
  board->SetDeckInstant(20);
  board->SetDropInstant({gintest::Card("4C", 1), gintest::Card("9D", 2)});
  GinBtnSet* buttons = GinBtnSet::Instance();
  ASSERT_NE(buttons, nullptr);
  std::vector<std::pair<int, bool>> shownButtons;
  // Stands in for the button display and records which entries the board passes on.
  buttons->enableBtn = [&](E_BTN b, bool shown) { shownButtons.emplace_back(static_cast<int>(b), shown); };
  struct Case {
    std::vector<stBUTTONSET> list;
    bool deck, drop;
  };
  // The cases run on the same board one after another, and each starts from the offers the last
  // one left. That is what gives the second case its meaning: a list with no take entry must not
  // withdraw them.
  const Case cases[] = {
      {{Btn(E_BTN::REC_DECK, 1), Btn(E_BTN::REC_TABLE, 1), Btn(E_BTN::PASS, 0)}, true, true},
      {{Btn(E_BTN::KNOCK, 1)}, true, true},  // no take index: the offers stay
      {{Btn(E_BTN::REC_DECK, 1), Btn(E_BTN::REC_TABLE, 0)}, true, false},
      {{Btn(E_BTN::REC_DECK, 0), Btn(E_BTN::REC_TABLE, 0)}, false, false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    buttons->ButtonSet(cases[i].list);
    GinCard* deckTop = board->deckCardList.back();
    GinCard* dropTop = board->dropCardList.back();
    EXPECT_EQ(Highlighted(deckTop), cases[i].deck);
    EXPECT_EQ(Touchable(deckTop), cases[i].deck);
    EXPECT_EQ(board->deckCol->enabled(), cases[i].deck);
    EXPECT_EQ(board->myTurnRecBG->gameObject()->activeSelf(), cases[i].deck);
    EXPECT_EQ(Highlighted(dropTop), cases[i].drop);
    EXPECT_EQ(Touchable(dropTop), cases[i].drop);
    EXPECT_EQ(board->dropCol->enabled(), cases[i].drop);
    EXPECT_EQ(board->deckCardSelectMoveRoutine.running(), cases[i].deck);
    EXPECT_EQ(board->dropCardSelectRotateRoutine.running(), cases[i].drop);
    // Lets the offered cards move away from their rest places, so that the check after the loop
    // shows they were brought back.
    Frames(10);
  }
  // Withdrawn offers leave the top cards at rest.
  EXPECT_NEAR(board->deckCardList.back()->transform()->localPosition().y, board->deckCardPosDif.y * 19, 1e-3f);
  // Only the pass and knock entries reach the button display. The take entries are turned into
  // offers on the piles and are not passed on.
  EXPECT_EQ(shownButtons, (std::vector<std::pair<int, bool>>{{24, false}, {28, true}}));

  // Auto play offers the cards without touch.
  platform::GameObject* autoMark = platform::GameObject::Create("AutoRelease");
  // The registered object alone switches to auto play: the offer is still highlighted, but neither
  // the card nor the pile accepts a touch.
  ResourceContainer::Register("AutoRelease", autoMark);
  buttons->ButtonSet({Btn(E_BTN::REC_DECK, 1), Btn(E_BTN::REC_TABLE, 1)});
  EXPECT_TRUE(Highlighted(board->deckCardList.back()));
  EXPECT_FALSE(Touchable(board->deckCardList.back()));
  EXPECT_FALSE(board->dropCol->enabled());
}

TEST_F(GinBoardTest, ATapTakesOnlyInTheTakeTurnAndThePilesAlwaysAsk) {
  board->SetDeckInstant(20);
  board->SetDropInstant({gintest::Card("4C", 1)});
  // The first tap comes in the discard turn and must send nothing. The same tap is repeated in the
  // take turn and counts.
  hand->myCurStep = E_GAMESTEP::IS_TURN_DROP_CARD;
  board->OnRecCardClick(board->deckCardList.back());
  hand->myCurStep = E_GAMESTEP::IS_TURN_REC_CARD;
  board->OnRecCardClick(board->deckCardList.back());
  board->OnRecCardClick(board->dropCardList.back());
  platform::PointerEventData click;
  board->deckTrans->GetComponent<GinPileTouch>()->OnPointerClick(click);
  board->dropTrans->GetComponent<GinPileTouch>()->OnPointerClick(click);
  // Sent after all the taps, so once it arrives a take from the first tap would have arrived as
  // well.
  Marker();
  ASSERT_TRUE(MarkerArrived());
  // 25 asks for the deck and 26 for the discard. A tap names no place in the hand by position, and
  // the request then carries 11.
  EXPECT_EQ(Takes(), (std::vector<std::pair<int, int>>{{25, 11}, {26, 11}, {25, 11}, {26, 11}}));
  EXPECT_EQ(TableTest::Plays("E_CLICK"), 1);
}

TEST_F(GinBoardTest, ADragBelowTheLineTakesAndAboveItPutsTheCardBack) {
  board->SetDeckInstant(12);
  ShowBadge();
  hand->myCurStep = E_GAMESTEP::IS_TURN_REC_CARD;
  board->SetDeckCardSelect();
  GinCard* top = board->deckCardList.back();
  // Taken before any frame runs, so the offer's movement has not yet shifted the card.
  const Vector3 rest = top->transform()->position();
  const int order = top->spr->sortingOrder;

  // Set by hand because the test calls the board directly instead of sending a touch through the
  // card. A card that is put back returns to this point.
  top->dragStartPos = rest;
  board->OnRecCardDragStart(top);
  EXPECT_FALSE(board->deckCardSelectMoveRoutine.running());
  EXPECT_EQ(BadgeText(), "11");  // the badge shows what stays once this card is gone
  // Imitates what a drag does to the card, so that the check below shows the old order being
  // restored.
  top->SetSortingOrder(900, "GameUI");
  // One unit above the line is no take: place, drawing order and count must all go back, and no
  // request may leave.
  top->transform()->SetLocalPosition({3, board->cardDragRecYPos + 1, -2});
  board->OnRecCardDragEnd(top);
  EXPECT_EQ(top->transform()->position(), rest);
  EXPECT_EQ(top->spr->sortingOrder, order);
  EXPECT_EQ(BadgeText(), "12");

  board->OnRecCardDragStart(top);
  top->transform()->SetLocalPosition({3, board->cardDragRecYPos - 1, -2});
  board->OnRecCardDragEnd(top);
  // Below the line the card waits where it was let go and is remembered as the pending drag; only
  // the request goes out.
  EXPECT_EQ(top->transform()->localPosition(), (Vector3{3, board->cardDragRecYPos - 1, -2}));  // stays
  EXPECT_EQ(board->dragRecCard, top);
  Marker();
  ASSERT_TRUE(MarkerArrived());
  // The place comes from where the card was dropped over the hand and counts from 1. A single
  // entry also shows that the first drag sent nothing.
  EXPECT_EQ(Takes(), (std::vector<std::pair<int, int>>{{25, hand->GetCardIndexByPosition(top) + 1}}));

  // Taking the card off the pile ends the pending drag.
  board->GetTopDeckCard();
  EXPECT_EQ(board->dragRecCard, nullptr);
}

TEST_F(GinBoardTest, ADropLandsInThePilesScatterAndAPreDropStraightensTheCard) {
  board->SetDropInstant({gintest::Card("4C", 1)});
  for (bool pre : {false, true}) {
    SCOPED_TRACE(pre);
    GinCard* card = Gin::GinUtil::GetCard(gintest::Card("8H", 3));
    card->transform()->SetParent(board->dropTrans.get(), false);
    // Starts well outside the scatter range and tilted, so a routine that moved or straightened
    // nothing would fail.
    card->transform()->SetLocalPosition({-20, -30, -4});
    card->transform()->SetLocalEulerAngles({30, 0, 0});
    // The card must be in the list before the routine runs, because height and order come from the
    // list's size: 2 cards give order 10 in the first pass, 3 give 15 in the second.
    board->dropCardList.push_back(card);
    if (pre) {
      Run(board->PreDropCard(true, card, Quick(2, "PRE"), TimeContainer(0.05f), Quick(3, "DROP"), Quick(2, "SLIDE")));
    } else {
      Run(board->DropCard(true, card, TimeContainer(0.05f), Quick(3, "DROP"), Quick(2, "SLIDE")));
    }
    const Vector3 p = card->transform()->localPosition();
    EXPECT_LE(std::fabs(p.x), board->dropCardRandomPosDif.x + 1e-4f);
    EXPECT_LE(std::fabs(p.y), board->dropCardRandomPosDif.y + 1e-4f);
    EXPECT_NEAR(p.z, -board->cardHeight * static_cast<float>(board->dropCardList.size()), 1e-4f);
    const Vector3 e = card->transform()->localEulerAngles();
    EXPECT_NEAR(std::sin(e.x * 3.14159265f / 180.0f), 0.0f, 1e-3f);
    // Folds both directions onto one range: 350 degrees is a lean of 10 the other way. The least
    // angle is included and the greatest is not.
    float z = e.z > 180 ? 360 - e.z : e.z;
    EXPECT_GE(z, static_cast<float>(board->dropCardMinAngle) - 1e-3f);
    EXPECT_LT(z, static_cast<float>(board->dropCardMaxAngle));
    EXPECT_EQ(card->recType, E_REC_TYPE::_REC_TABLE);
    EXPECT_EQ(card->spr->sortingOrder, static_cast<int>(board->dropCardList.size()) * 5);
    EXPECT_EQ(card->spr->sortingLayerName, "Default");
  }
}

TEST_F(GinBoardTest, BothFinishesShakeTheTableAndOnlyGinThunders) {
  for (bool knock : {true, false}) {
    SCOPED_TRACE(knock);
    // Sounds and effects of the knock pass would otherwise still count in the gin pass.
    platform::AudioRecorder::Clear();
    board->Clear();
    GinCard* card = Gin::GinUtil::GetCard(gintest::Card("KS", 9));
    // Puts the back image on the card, so the routine has to turn it over itself.
    card->SetCard(card->info, false);  // still face down
    card->transform()->SetParent(board->dropTrans.get(), false);
    board->dropCardList.push_back(card);
    Run(board->FinishDropCard(card, knock, Quick(3, "UP"), Quick(2, "DOWN")));
    EXPECT_TRUE(board->earthquakeAnim->IsPlaying(GinBoard::kEarthquakeClip));
    EXPECT_EQ(TableTest::Plays("E_LASTGINKNOCKDROPCARDMOVE"), 1);
    EXPECT_EQ(TableTest::Plays("E_LASTGINDROPCARD"), knock ? 0 : 1);
    // The two finishes exclude each other's effects: a knock shows its own, while gin shows the
    // thunder and the ground effect.
    EXPECT_EQ(board->knockCardEffSpine->gameObject()->activeSelf(), knock);
    EXPECT_EQ(board->ginCardThunderEffSpine->gameObject()->activeSelf(), !knock);
    EXPECT_EQ(board->ginCardGroundEffSpine->gameObject()->activeSelf(), !knock);
    // The flip must be over when the routine ends, and not still running on a card that already
    // lies on the pile.
    EXPECT_FALSE(card->flipping);
    EXPECT_FALSE(card->CheckBackImage());
    EXPECT_NEAR(card->transform()->localPosition().z, -board->cardHeight, 1e-4f);
    EXPECT_EQ(card->spr->sortingOrder, 5);
    card->Back();
    Frames(40);
  }
  board->Clear();
  EXPECT_FALSE(board->knockCardEffSpine->gameObject()->activeSelf());
  EXPECT_FALSE(board->ginCardThunderEffSpine->gameObject()->activeSelf());
}

TEST_F(GinBoardTest, TheDropHintKeepsItsWarningThroughAnUnselect) {
  struct Step {
    int state;
    bool shown;
    int stored;
  };
  // Traced through the list: 1 and 0 switch the hint on and off until 2 is set. After that, 1 and
  // 0 leave both the display and the stored 2 alone, and only -1 clears them.
  const Step steps[] = {{1, true, 1}, {0, false, 0}, {1, true, 1}, {2, true, 2},
                        {1, true, 2}, {0, true, 2},  {-1, false, -1}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.state);
    board->SetMyTurnDropSpine(s.state);
    EXPECT_EQ(board->myTurnDropSpine->gameObject()->activeSelf(), s.shown);
    EXPECT_EQ(board->turnDropSpineState, s.stored);
  }
}

TEST_F(GinBoardTest, TheCardOpenFadesThePilesBackToThePoolAndTheStopEmptiesThem) {
  board->SetDeckInstant(5);
  ShowBadge();
  board->SetDropInstant({gintest::Card("4C", 1), gintest::Card("5C", 2), gintest::Card("6C", 3)});
  const std::size_t before = ResourcePool::PooledCount("GinCard");
  // The first discard lies straight, the later ones scattered.
  EXPECT_EQ(board->dropCardList[0]->transform()->localPosition().x, 0.0f);
  EXPECT_NEAR(board->dropCardList[0]->transform()->localEulerAngles().z, 0.0f, 1e-3f);
  // The absolute sine treats a lean to the left and one to the right alike, so only the size of
  // the angle counts.
  EXPECT_GE(std::fabs(std::sin(board->dropCardList[2]->transform()->localEulerAngles().z * 3.14159265f / 180)),
            std::sin(board->dropCardMinAngle * 3.14159265f / 180) - 1e-3f);

  Run(board->ClearWithAlpha(Quick(12, "CLEAR")));
  // Five deck cards and three discards return to the pool.
  EXPECT_EQ(ResourcePool::PooledCount("GinCard"), before + 8);
  // The list keeps its five entries although their cards are already back in the pool. Until Clear
  // runs, its size does not tell how many cards lie on the table.
  EXPECT_EQ(board->deckCardList.size(), 5u);  // kept until the stop
  EXPECT_FALSE(BadgeShown());
  EXPECT_NEAR(board->deckCardCountText->color.a, 0.0f, 1e-4f);

  board->Clear();
  EXPECT_TRUE(board->deckCardList.empty());
  EXPECT_TRUE(board->dropCardList.empty());
  EXPECT_EQ(board->deckCardCountText->color.a, 0.0f);
  EXPECT_EQ(board->deckCardCountBG->color.a, 0.0f);
}

}  // namespace

namespace {

TEST_F(GinBoardTest, TheAnteLabelShowsTheRoomsAnteShort) {
  platform::Text* label = nullptr;
  {
    platform::BuildScope scope;
    platform::GameObject* go = platform::GameObject::Create("Ante");
    label = go->AddComponent<platform::Text>();
    // The label is attached before the first frame, in which the component fills it from the
    // room's ante.
    go->AddComponent<GinAnteText>()->text = label;
  }
  Frames(1);
  EXPECT_EQ(label->text, "1K");  // 1500, rounded down, no sign
}

// The table itself carries the label: the room's ante shows once the scene starts.
TEST_F(GinBoardTest, TheTableShowsTheRoomsAnte) {
  Frames(1);
  const std::vector<GinAnteText*> labels = platform::FindObjectsOfType<GinAnteText>(false);
  // Exactly one label is expected, so a second copy in the scene fails as much as a missing one.
  ASSERT_EQ(labels.size(), 1u) << "the scene has no ante label";
  ASSERT_NE(labels[0]->text.get(), nullptr);
  // Checks the parents too: a label that is active itself but sits under a hidden object would not
  // be seen.
  EXPECT_TRUE(labels[0]->text->gameObject()->activeInHierarchy());
  EXPECT_EQ(labels[0]->text->text, "1K");
}

}  // namespace

namespace {

TEST_F(GinBoardTest, ATakenDiscardStraightensAndFliesToItsSeatsSpot) {
  struct Case {
    bool mine;
    float z;
  };
  // The two tilts lie on either side of upright: 350 has to turn on to 360 and 8 back to 0. The
  // sine check below accepts both ends.
  for (const Case& c : {Case{true, 350}, Case{false, 8}}) {
    SCOPED_TRACE(c.mine);
    board->SetDropInstant({gintest::Card("4C", 1)});
    GinCard* card = board->GetTopDropCard();
    card->transform()->SetLocalEulerAngles({0, 0, c.z});
    Run(board->TableRecCardShakeRoutine(card, c.mine, Quick(2, "SHAKE"), TimeContainer(0.05f)));
    const platform::Transform* spot = (c.mine ? board->myRecTableTrans : board->otherRecTableTrans).get();
    EXPECT_EQ(card->transform()->position(), spot->position());
    EXPECT_NEAR(std::sin(card->transform()->localEulerAngles().z * 3.14159265f / 180.0f), 0.0f, 1e-3f);
    // A taken card no longer belongs to the board or to either pile, so it must not react as an
    // offered one.
    EXPECT_EQ(card->board, nullptr);
    EXPECT_EQ(card->recType, E_REC_TYPE::_REC_NONE);
    card->Back();
  }
}

}  // namespace

namespace {

TEST_F(GinBoardTest, PileTouchFollowsTheSwitchTheTopCardsOnlyWhileOfferedInTheTakeTurn) {
  board->SetDeckInstant(20);
  board->SetDropInstant({gintest::Card("4C", 1)});
  board->SetDeckCardSelect();  // the discard is not offered
  struct Case {
    bool on;
    E_GAMESTEP step;
    bool deckCard;
  };
  // The last case separates the two kinds of touch: in the discard turn the pile areas still
  // follow the switch, but the top card stays closed. The first case has the right turn but the
  // switch off.
  const Case cases[] = {{false, E_GAMESTEP::IS_TURN_REC_CARD, false},
                        {true, E_GAMESTEP::IS_TURN_REC_CARD, true},
                        {true, E_GAMESTEP::IS_TURN_DROP_CARD, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step) * 2 + c.on);
    hand->myCurStep = c.step;
    board->SetDropDeckCardSelectCol(c.on);
    EXPECT_EQ(board->deckCol->enabled(), c.on);
    EXPECT_EQ(board->dropCol->enabled(), c.on);
    EXPECT_EQ(Touchable(board->deckCardList.back()), c.deckCard);
    // Closed in all three cases, because the discard was never offered and the switch alone does
    // not open it.
    EXPECT_FALSE(Touchable(board->dropCardList.back()));
  }
}

}  // namespace
