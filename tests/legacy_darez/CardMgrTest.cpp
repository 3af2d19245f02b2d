// The legacy card arranger on a test table: the own player's gestures through
// the pointer, the line grading with its O/X marks, tints and foul mark, the
// special-hand blink, the opponents' fake shuffle, the deal and the enlarged
// layout.

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "tests/legacy_darez/TableViewFixture.h"

using platform::Vector2;
using platform::Vector3;

namespace legacy_test {
namespace {

// Lines 0 (places 0-4), 1 (5-9) and 2 (10-12), in order: a flush, a pair, a
// top card.
constexpr const char* kOrdered = "2h 5h 8h Jh Kh 9c 9d 4s 6d Tc Ad 3c 7s";

// Turns the table's state into short strings and flags, and places on the table into pointer
// positions. The helpers are public because the gesture lambdas call them through a CardMgrTest
// reference, which protected access would not allow from the test classes derived from this one.
class CardMgrTest : public TableViewTest {
 public:
  // One letter per line, in the order back, middle, top. Any sprite name other than OX0 reads as
  // X, so the marks mean something only after a rule check has set them.
  std::string Marks() const {
    std::string out;
    for (auto* s : {main->m_RuleSet1.get(), main->m_RuleSet2.get(), main->m_RuleSet3.get()})
      out += s->spriteName == "OX0" ? "O" : "X";
    return out;
  }
  bool Foul() const { return PlayerInfo0::Instance->mRuleOut->enabled(); }
  bool Tinted(int slot) const {
    const auto c = cards->cCards[slot]->mSprite->color;
    // Full blue with reduced red is the combination tint. The grey dimming of a lost line lowers
    // blue as well and does not count.
    return c.r < 0.75f && c.b == 1;
  }
  // The screen point of own place p's upper-left corner.
  Vector2 Corner(int p) const {
    // Uses the card's home place, not its current transform, so the result stays the same while
    // the card is raised, dragged or moving. 69 and 96 lead from its centre to the corner; 480 and
    // 320 turn table coordinates into screen points.
    const cCard* c = cards->cCards[p].get();
    const Vector3 panel = cards->upCardMainTable->transform()->position();
    return {panel.x + c->orgPosX - 69 + 480, panel.y + c->orgPosY + 96 + 320};
  }
  // A point of own place p that only p covers: its right part, above the
  // line below (place 4, 9 or 12).
  Vector2 Clear(int p) const {
    const cCard* c = cards->cCards[p].get();
    const Vector3 panel = cards->upCardMainTable->transform()->position();
    // Places from 5 up have a line of cards below them that overlaps their lower part, so the
    // point is moved up by 60. The first line has none below it and needs no shift.
    return {panel.x + c->orgPosX + 40 + 480, panel.y + c->orgPosY + (p >= 5 ? 60.0f : 0.0f) + 320};
  }
  // Drags place `from` so that its upper-left corner comes to `to`.
  void DragCorner(int from, Vector2 to) {
    const Vector2 start = At(from);
    Press(start);
    // The drop is decided by the card's corner, not by the pointer. The pointer therefore travels
    // the distance the corner has to cover, starting from wherever the card was gripped.
    const Vector2 target = start + (to - Corner(from));
    MoveTo(start + Vector2(25, 0));  // past the 20-pixel threshold: a drag
    MoveTo(target, 3);
    Release(target);
  }
};

// Each case plays one gesture on a newly dealt table, then compares the hand with the dealt string
// after at most one exchange of two places.
TEST_F(CardMgrTest, GesturesOnTheOwnCards) {
  struct Case {
    const char* name;
    std::function<void(CardMgrTest&)> gesture;
    int swappedA, swappedB;  // -1: nothing swapped
    // A waiting card is stored as 101 plus its place, with 0 for none: place 6 gives 107, place 3
    // gives 104.
    int pendingSelection;    // rayPickedSel_1 afterwards
  };
  const Vector2 emptyTable(700, 600);
  const std::vector<Case> cases = {
      {"tap a card, tap another: they swap", [](CardMgrTest& t) { t.Tap(t.At(3)), t.Tap(t.At(11)); }, 3, 11, 0},
      {"tap a card, tap the empty table: cancelled",
       [&](CardMgrTest& t) { t.Tap(t.At(3)), t.Tap(emptyTable); }, -1, -1, 0},
      {"tap a card, tap it again: cancelled", [](CardMgrTest& t) { t.Tap(t.Clear(12)), t.Tap(t.Clear(12)); }, -1, -1,
       0},
      {"a raised card takes no touch: a second tap there reaches the card behind",
       [](CardMgrTest& t) { t.Tap(t.At(11)), t.Tap(t.At(11)); }, 10, 11, 0},
      {"one tap only: the card waits raised", [](CardMgrTest& t) { t.Tap(t.At(6)); }, -1, -1, 107},
      {"moved 20 pixels within 1 s is a tap",
       [](CardMgrTest& t) {
         // The two cases at 20 and 21 pixels pin the threshold: exactly 20 still counts as a tap
         // and leaves the card selected.
         t.Press(t.At(3));
         t.MoveTo(t.At(3) + Vector2(20, 0));
         t.Release(t.At(3) + Vector2(20, 0));
       },
       -1, -1, 104},
      // The drop target is the card under the dragged card's upper-left
      // corner: here still the left neighbour.
      {"moved 21 pixels is a drag, dropped where its corner is",
       [](CardMgrTest& t) {
         t.Press(t.At(3));
         t.MoveTo(t.At(3) + Vector2(21, 0), 2);
         EXPECT_TRUE(t.cards->GetDragMod());
         t.Release(t.At(3) + Vector2(21, 0));
       },
       2, 3, 0},
      {"held 1.1 s without moving is a drag, dropped on another card",
       [](CardMgrTest& t) {
         t.Press(t.At(3));
         // 58 frames are about 0.97 s; the 8 further frames bring the hold to 1.1 s, past the
         // one-second limit at which it becomes a drag.
         Frames(58);  // just under 1 s held
         EXPECT_FALSE(t.cards->GetDragMod());
         Frames(8);
         EXPECT_TRUE(t.cards->GetDragMod());
         // The hold has already started the drag, so no extra move past the pixel threshold is
         // needed here.
         const Vector2 target = t.At(3) + (t.At(11) - t.Corner(3));
         t.MoveTo(target, 3);
         t.Release(target);
       },
       3, 11, 0},
      {"dragged onto another card: they swap", [](CardMgrTest& t) { t.DragCorner(1, t.At(7)); }, 1, 7, 0},
      {"dragged onto the empty table: nothing", [&](CardMgrTest& t) { t.DragCorner(1, emptyTable); }, -1, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rebuilds the table between cases so that no selection or swap carries over. Calling TearDown
    // first keeps the pairs balanced, since gtest itself runs the first SetUp and the last
    // TearDown.
    TearDown();
    SetUp();
    Deal(kOrdered);
    cards->EnableCardsCollider(true);
    const std::string before = OwnHand();
    const int presses = loop.userInputs;
    c.gesture(*this);
    // Without this wait the cards would still be on their way, and the comparison of each card's
    // position with its home place below would fail.
    Frames(20);  // the swap moves end
    std::vector<std::string> expected;
    for (int p = 0; p < 13; ++p) expected.push_back(Name(Hand(kOrdered)[p]));
    if (c.swappedA >= 0) std::swap(expected[c.swappedA], expected[c.swappedB]);
    std::string want;
    for (int p = 0; p < 13; ++p) want += (p ? " " : "") + expected[p];
    EXPECT_EQ(OwnHand(), want);
    EXPECT_EQ(cards->rayPickedSel_1, c.pendingSelection);
    EXPECT_FALSE(cards->GetDragMod());
    EXPECT_GT(loop.userInputs, presses) << "every press counts as the player's input";
    // The faces shown follow the places held, and every card is back at its place.
    for (int p = 0; p < 13; ++p) {
      const cCard* card = cards->cCards[p].get();
      EXPECT_EQ(card->cFrame, cards->GetMyCardIndex(p)) << p;
      // A card still waiting for its second tap is raised, so its position and colour are exempt
      // from the check.
      if (c.pendingSelection != 101 + p) {
        EXPECT_EQ(card->transform()->localPosition().x, card->orgPosX) << p;
        EXPECT_EQ(card->mSprite->color.a, 1) << p;
      }
    }
  }
}

TEST_F(CardMgrTest, ASwapRechecksTheLines) {
  Deal(kOrdered);
  cards->EnableCardsCollider(true);
  cards->UpdateRuleCheck();
  EXPECT_EQ(Marks(), "OOO");
  // The flush's king goes to the top line: the back line loses its flush.
  Tap(At(4));
  Tap(At(12));
  EXPECT_TRUE(main->mRuleCheck->activeSelf());
  // No explicit recheck is made: the swap triggers it. The back line is now 2h 5h 8h Jh 7s, a mere
  // top card below the pair of nines, so both of those lines are marked wrong while the top line
  // stays in order.
  EXPECT_EQ(Marks(), "XXO");
  EXPECT_TRUE(Foul());
}

TEST_F(CardMgrTest, TheRuleCheckGradesMarksAndTintsTheLines) {
  struct Case {
    const char* name;
    const char* hand;
    const char* marks;
    // Expected whenever at least one of the three lines is marked X.
    bool foul;
    // Thirteen different numbers are not enough: the last case has them too, but its lines are out
    // of order and it must not blink.
    bool blink;
  };
  const Case cases[] = {
      {"in order", kOrdered, "OOO", false, false},
      {"back line weaker than the middle", "2h 5c 8h Jh Kd 9c 9d 4s 6d Tc Ad 3c 7s", "XXO", true, false},
      {"back and middle tie at a pair, the back's higher", "Qh Qd 3c 8s Tc 4h 4d 2c 7s 9h Ad 5c 6s", "OOO", false,
       false},
      {"back and middle tie at a pair, the middle's higher", "4h 4d 2c 7s 9h Qh Qd 3c 8s Tc Ad 5c 6s", "XXO", true,
       false},
      // Kings beat both, nines beat fives: grades 3, 1, 2, so the middle and the
      // top line are out of order.
      {"all three lines one pair: the pairs decide", "Kh Kd 2c 4s 6h 5h 5d 8c Ts Qh 9c 9s 3d", "OXX", true, false},
      {"13 numbers with a straight at the back", "9c Td Jh Qs Kc Ad 2c 3h 4s 5d 6c 7h 8s", "OOO", false, true},
      {"13 numbers with a top card at the back", "Ad 3c 5h 7s 9d 2c 4h 6s 8d Tc Jh Qs Kd", "XXX", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Deal(c.hand);
    cards->UpdateRuleCheck();
    EXPECT_TRUE(main->mRuleCheck->activeSelf());
    EXPECT_EQ(Marks(), c.marks);
    EXPECT_EQ(Foul(), c.foul);
    // activeMode is a set of bits for the running activities, so the one bit is tested and not the
    // whole value.
    EXPECT_EQ((cards->activeMode & CardMgr::activeSPAni) != 0, c.blink);
    for (int line = 0; line < 3; ++line) EXPECT_EQ(cards->GetLastOXRule(line), c.marks[line] == 'O');
    // The two queries are not opposites. With mixed marks such as XXO both are false.
    EXPECT_EQ(cards->isAllRuleTrue(), std::string(c.marks) == "OOO");
    EXPECT_EQ(cards->isAllRuleFalse(), std::string(c.marks) == "XXX");
  }
}

TEST_F(CardMgrTest, TheCardsOfEachCombinationAreTinted) {
  Deal(kOrdered);
  cards->UpdateRuleCheck();
  for (int p = 0; p < 5; ++p) EXPECT_TRUE(Tinted(p)) << "the flush " << p;
  EXPECT_TRUE(Tinted(5));
  EXPECT_TRUE(Tinted(6));
  EXPECT_FALSE(Tinted(7));  // not part of the pair
  // hitCardFlag is indexed by slot: slot 5 holds a nine of the pair, slot 7 the unpaired four.
  EXPECT_EQ(cards->hitCardFlag[5], 1);
  EXPECT_EQ(cards->hitCardFlag[7], 0);
  EXPECT_GE(cards->GetLastJokboScore(0), 0x20000u);
  // Switching the checker off clears the tints.
  main->EnableRuleChecker(false, true, true, true);
  EXPECT_FALSE(main->mRuleCheck->activeSelf());
  for (int p = 0; p < 13; ++p) EXPECT_FALSE(Tinted(p)) << p;
}

TEST_F(CardMgrTest, WithoutACardAtTheFirstPlaceNothingIsChecked) {
  Frames(30);
  // Nothing has been dealt, so the own first place is empty and the check must leave the marks and
  // the foul mark hidden.
  cards->UpdateRuleCheck();
  EXPECT_FALSE(main->mRuleCheck->activeSelf());
  EXPECT_FALSE(Foul());
}

TEST_F(CardMgrTest, TheSpecialHandBlinksForTwoSecondsOnce) {
  gPTBuffer::curLanguage = LANGUAGE::INDONESIA;
  Deal("9c Td Jh Qs Kc Ad 2c 3h 4s 5d 6c 7h 8s");
  cards->UpdateRuleCheck();
  auto* label = PlayerInfo0::Instance->uSPJokbo.get();
  EXPECT_EQ(cards->SPJScore, 1u);
  EXPECT_TRUE(label->enabled());
  EXPECT_EQ(label->spriteName, "F_JSP0");
  EXPECT_TRUE(Tinted(12));  // all 13 cards make the special hand
  std::vector<bool> shown;
  for (int step = 1; step <= 100; ++step) {
    // 100 steps of 0.021 s make 2.1 s, just over the length of the blink. The label and the tint
    // switch together every 20 steps: off at step 21, on at 41, off at 61, on at 81. Entry i of
    // the list belongs to step i + 1.
    Frames(1, 0.021);
    shown.push_back(label->enabled());
    if (step == 21 || step == 61) {
      EXPECT_FALSE(Tinted(12)) << step;
    }
    if (step == 41 || step == 81) {
      EXPECT_TRUE(Tinted(12)) << step;
    }
  }
  EXPECT_TRUE(shown[19]);
  EXPECT_FALSE(shown[20]);
  EXPECT_TRUE(shown[40]);
  EXPECT_FALSE(shown[60]);
  EXPECT_TRUE(shown[80]);
  EXPECT_FALSE(shown[99]);
  EXPECT_EQ(cards->activeMode & CardMgr::activeSPAni, 0u);
  // The activity bit clears at the end of the blink while this flag stays set.
  EXPECT_TRUE(cards->bActiveSpAni);
  // The blink comes back only when the hand is checked again.
  Frames(50);
  EXPECT_FALSE(label->enabled());
}

TEST_F(CardMgrTest, AResultSpecialHandBlinksThenPlaysTheOwnAnimation) {
  Deal("9c Td Jh Qs Kc Ad 2c 3h 4s 5d 6c 7h 8s");
  main->SetAniEJokbo(0, true);
  auto* frames = PlayerInfo0::Instance->mTEJokboAni.get();
  EXPECT_TRUE(frames->enabled());
  EXPECT_EQ(PlayerInfo0::Instance->activeMode & PlayerInfo::aniTEJokbo, 0u) << "ready, not running";
  // The flag marks the own animation as waiting for the blink: the frames are already visible, but
  // their activity bit is set when the blink has run out.
  EXPECT_TRUE(cards->spResultAniFlag);
  // 110 steps of 0.021 s are about 2.3 s, enough to outlast the two-second blink.
  Frames(110, 0.021);
  EXPECT_FALSE(cards->spResultAniFlag);
  EXPECT_NE(PlayerInfo0::Instance->activeMode & PlayerInfo::aniTEJokbo, 0u);
  // Switching it off for the own seat starts nothing.
  cards->ResetCards();
  main->SetAniEJokbo(0, false);
  EXPECT_FALSE(cards->spResultAniFlag);
  EXPECT_EQ(cards->activeMode & CardMgr::activeSPAni, 0u);
}

// Runs valid and invalid writes through SetPlayerCards and reads the result back through
// GetCardIndex.
TEST_F(CardMgrTest, StoredCardsAreCheckedAndFaceDownCardsKept) {
  struct Case {
    int player, pos, value;
    int stored;  // -1: not stored
  };
  // Both 729 and 53 are stored as 53, the face-down card. The writes with value 54 or -1, place
  // 13, and seats 4 and -1 must be refused.
  const Case cases[] = {{0, 0, 14, 14},  {1, 12, 729, 53}, {2, 5, 53, 53}, {3, 0, 54, -1},
                        {0, 13, 5, -1},  {4, 0, 5, -1},    {-1, 0, 5, -1}, {0, 3, -1, -1}};
  for (const Case& c : cases) {
    // Empties all seats first, because a refused write is proved by finding nothing but zeros.
    cards->ResetCards();
    cards->SetPlayerCards(c.player, c.pos, c.value);
    uint32_t line[13] = {};
    if (c.stored >= 0) {
      cards->GetCardIndex(c.player, line, 0, 13);
      EXPECT_EQ(line[c.pos], static_cast<uint32_t>(c.stored)) << c.value;
    } else {
      // All four seats are searched, since a bad place could spill into a neighbour: slots are
      // numbered seat * 13 + place, so seat 0 place 13 would be seat 1 place 0.
      for (int s = 0; s < 4; ++s) {
        cards->GetCardIndex(s, line, 0, 13);
        for (uint32_t v : line) EXPECT_EQ(v, 0u) << c.player << " " << c.pos << " " << c.value;
      }
    }
  }
  uint32_t buf[13] = {7, 7};
  cards->GetCardIndex(0, buf, 10, 4);  // past place 12: nothing copied
  EXPECT_EQ(buf[0], 7u);
  EXPECT_EQ(cards->GetMyCardIndex(13), 0);
}

TEST_F(CardMgrTest, TheDealAnimatesOneCardAStepAndEndsOnce) {
  Frames(30);
  const auto hand = Hand(kOrdered);
  for (int p = 0; p < 13; ++p) {
    cards->SetPlayerCards(0, p, static_cast<int>(hand[p]));
    // Seats 1 and 3 get face-down cards and seat 2 none, so the deal also has to cope with an
    // empty seat in the middle.
    cards->SetPlayerCards(1, p, 729);
    cards->SetPlayerCards(3, p, 729);
  }
  loop.gameStart = true;
  cards->EnableCardsDealay();
  Frames(10);
  EXPECT_NE(cards->activeMode & CardMgr::activeDeal, 0u);
  EXPECT_TRUE(cards->cCards[0]->mSprite->enabled());
  EXPECT_EQ(cards->cCards[0]->mSprite->spriteName, "53") << "dealt face down, turned at the end of its move";
  FramesUntil([&] { return loop.dealEnds > 0; }, 200);
  EXPECT_EQ(loop.dealEnds, 1);
  // The extra frames would expose an end of the deal that is reported a second time.
  Frames(30);
  EXPECT_EQ(loop.dealEnds, 1);
  EXPECT_EQ(cards->cCards[0]->cFrame, static_cast<int>(hand[0]));
  EXPECT_FALSE(cards->cCards[2 * 13 + 4]->mSprite->enabled()) << "seat 2 holds no cards";
  EXPECT_TRUE(cards->cCards[3 * 13 + 12]->mSprite->enabled());
  // The first and last own card, the first card of seat 1 and the last of seat 3 have all reached
  // their home places.
  for (int slot : {0, 12, 13, 51})
    EXPECT_EQ(cards->cCards[slot]->transform()->localPosition().x, cards->cCards[slot]->orgPosX) << slot;
}

TEST_F(CardMgrTest, TheFakeShuffleMovesOnlyArrangingOpponentsAndNeverTheirLastPlace) {
  Deal(kOrdered);
  // State 1 means still arranging and 2 already set. Seat 3 is arranging too but is leaving, so
  // seat 1 is the one seat whose cards may move.
  cards->SetPlayerState(1, 1);
  cards->SetPlayerState(2, 2);  // already set
  cards->SetPlayerState(3, 1);
  loop.removing[3] = true;  // leaving
  cards->EnableFake(true);
  std::set<int> moved;
  // Positions are sampled after every frame because a shuffled card comes back to its home place;
  // a single look at the end could miss the movement.
  for (int f = 0; f < 600; ++f) {
    Frames(1);
    for (int slot = 13; slot < 52; ++slot) {
      const cCard* c = cards->cCards[slot].get();
      if (c->transform()->localPosition().x != c->orgPosX || c->transform()->localPosition().y != c->orgPosY)
        moved.insert(slot);
    }
  }
  EXPECT_FALSE(moved.empty());
  for (int slot : moved) {
    // Dividing a slot by 13 gives the seat and the remainder gives the place, so 12 is the last
    // place of a hand.
    EXPECT_EQ(slot / 13, 1) << slot;
    EXPECT_NE(slot % 13, 12) << slot;
  }
  // A fake swap moves faces only: the stored cards stay.
  uint32_t line[13];
  cards->GetCardIndex(1, line, 0, 13);
  for (uint32_t v : line) EXPECT_EQ(v, 53u);
  // With no opponent arranging, the shuffle stops.
  cards->SetPlayerState(1, 2);
  // Nobody switches the shuffle off here; it has to notice by itself that no seat is in state 1
  // any more.
  Frames(300);
  EXPECT_EQ(cards->activeMode & CardMgr::activeFake, 0u);
}

TEST_F(CardMgrTest, TheEnlargedLayoutSpreadsTheOwnCardsAndComesBack) {
  Deal(kOrdered);
  cards->UpdateRuleCheck();
  std::vector<Vector3> normal;
  for (int i = 0; i < 13; ++i) normal.push_back(cards->cCards[i]->GetOrgPosition());
  main->MainPlayerExtendMode(true);
  EXPECT_TRUE(main->isExtendMode());
  EXPECT_EQ(cards->upCardMainTable->transform()->localPosition().z, -30);
  EXPECT_EQ(cards->upCardMainTable->GetComponent<platform::WidgetPanel>()->depth, 24);
  for (int i = 0; i < 13; ++i) {
    // r is the line. Card 7, for example, has r = 1 and lands at x = 700 - 500 - 150 = 50 and y =
    // 150 - 165 = -15, so the lines stack upwards from the back line.
    const int r = i / 5;
    EXPECT_EQ(cards->cCards[i]->orgPosX, 100.0f * i - 500.0f * r - 150) << i;
    EXPECT_EQ(cards->cCards[i]->orgPosY, 150.0f * r - 165) << i;
  }
  EXPECT_EQ(main->m_RuleSet2->transform()->localPosition(), Vector3(-160, -50, -21));
  EXPECT_EQ(main->panSetOKBtn->transform()->localPosition().z, -42);
  EXPECT_EQ(view.wall->activeMode, 4);
  EXPECT_FALSE(TimerMgr0::Instance->typeNormal);
  // A second call changes nothing.
  view.wall->activeMode = 0;
  main->MainPlayerExtendMode(true);
  EXPECT_EQ(view.wall->activeMode, 0);
  // The home places change at once while the cards themselves travel there over several frames.
  // The same holds on the way back.
  Frames(25);
  EXPECT_EQ(cards->cCards[12]->transform()->localPosition().x, cards->cCards[12]->orgPosX);

  main->MainPlayerExtendMode(false);
  EXPECT_EQ(cards->upCardMainTable->transform()->localPosition().z, 0);
  for (int i = 0; i < 13; ++i) EXPECT_EQ(cards->cCards[i]->GetOrgPosition(), normal[i]) << i;
  EXPECT_EQ(main->m_RuleSet2->transform()->localPosition(), Vector3(0, -100, 0));
  EXPECT_TRUE(TimerMgr0::Instance->typeNormal);
  Frames(20);
  EXPECT_EQ(cards->cCards[0]->transform()->localPosition().x, normal[0].x);
}

TEST_F(CardMgrTest, AfterALayoutSwitchTheFoulMarkShowsOnlyWhenNoLineIsInOrder) {
  Deal("2h 5c 8h Jh Kd 9c 9d 4s 6d Tc Ad 3c 7s");  // X X O
  cards->UpdateRuleCheck();
  EXPECT_TRUE(Foul());
  main->MainPlayerExtendMode(true);
  // The layout switch uses a stricter rule than the check. With the marks XXO, UpdateRuleCheck
  // shows the foul mark because two lines are wrong; the switch hides it because the top line is
  // right, and the next check shows it again.
  EXPECT_FALSE(Foul()) << "one line is still in order";
  cards->UpdateRuleCheck();
  EXPECT_TRUE(Foul());
  EXPECT_EQ(PlayerInfo0::Instance->mRuleOut->transform()->localPosition(), Vector3(-60, 260, 0));
}

TEST_F(CardMgrTest, LostLinesAreDimmedAtTheResult) {
  Deal(kOrdered);
  // Saving and showing are separate steps: SaveMarkWinLosePart records per seat and line whether
  // it lost, and the colours change when MarkWinLosePart is called for that line.
  cards->SaveMarkWinLosePart(0, 0, false);
  cards->SaveMarkWinLosePart(0, 1, true);
  cards->SaveMarkWinLosePart(0, 2, false);
  for (int line = 0; line < 3; ++line) cards->MarkWinLosePart(0, line);
  EXPECT_EQ(cards->cCards[0]->mSprite->color.r, 1);
  EXPECT_FLOAT_EQ(cards->cCards[7]->mSprite->color.r, 0.6f);
  EXPECT_EQ(cards->cCards[11]->mSprite->color.r, 1);
  // No result was saved for seat 2, and its line is dimmed like a lost one. Slot 26 is 2 * 13, the
  // first card of that seat.
  cards->MarkWinLosePart(2, 0);  // a seat that won nothing
  EXPECT_FLOAT_EQ(cards->cCards[26]->mSprite->color.r, 0.6f);
}

}  // namespace
}  // namespace legacy_test
