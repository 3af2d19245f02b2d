// Re-entry into a running Capsa Darez hand against a loopback room server:
// a table of snapshots, one per step and time left, each rebuilding the
// table and resuming the right timer at the right progress.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "games/darez/DarezDeal.h"
#include "tests/games/darez/DarezFixture.h"

namespace {

using namespace dareztest;

// Each row of a case table becomes one game-state snapshot delivered to a freshly entered table,
// and the test then compares everything the snapshot should rebuild: cards on the seats, the
// arranging screen, marks, timers and time containers. The expected values are worked out from the
// row's step, the own player's state and whether the opponents have submitted. Two more tests
// cover a snapshot that follows an earlier hand, and the bare arithmetic that turns a total and a
// remaining time into a resumed timer. The snapshot tests set the arranging total before they
// deliver the message, since the resumed length depends on it.
enum class Own { Out, Arranging, Submitted };

// What a resumed timer must look like. The start is a fraction of the length, so 35 s gone of 60
// is 35/60.
struct Timer {
  float length;
  float start;  // progress when resumed
};

// One row of the table. An empty optional is an expectation too: that timer must not be running or
// showing.
struct ReentryCase {
  const char* name;
  int step;
  int ms;           // time left in the step
  float total;      // the last step 5's arranging time (A)
  Own own;
  bool othersSet;   // the opponents have submitted
  std::optional<Timer> arranging;
  std::optional<Timer> table;
  int resultCount;  // -1: left as it was (reopening the arranging screen starts it at 0)
};

// Makes gtest print a failing row by its name instead of dumping the bytes of the struct. It has
// to live in the same namespace as ReentryCase to be found.
std::ostream& operator<<(std::ostream& os, const ReentryCase& c) { return os << c.name; }

// With 25500 ms left of A = 60, the arranging timer counts 25 whole seconds left and resumes at
// (60 - 25) / 60, while the table timer keeps 25.5 and resumes at 34.5 / 60. When A is 0 or
// smaller than the time left, the time left itself becomes the length and progress starts at 0.
const ReentryCase kCases[] = {
    {"step 2: nothing is built", 2, 10000, 60, Own::Arranging, false, std::nullopt, std::nullopt, -1},
    {"step 6 arranging: whole seconds left", 6, 25500, 60, Own::Arranging, false, Timer{60, 35.0f / 60}, std::nullopt, -1},
    {"step 6 not in the hand: the table timer keeps the fraction", 6, 25500, 60, Own::Out, false, std::nullopt,
     Timer{60, 34.5f / 60}, -1},
    {"step 6 submitted: no timer", 6, 25500, 60, Own::Submitted, true, std::nullopt, std::nullopt, -1},
    {"step 6 before any step 5 (A = 0)", 6, 25500, 0, Own::Arranging, false, Timer{25, 0}, std::nullopt, -1},
    {"step 6 with more left than A", 6, 25500, 20, Own::Arranging, false, Timer{25, 0}, std::nullopt, -1},
    {"step 6 not in the hand, A = 0", 6, 25500, 0, Own::Out, false, std::nullopt, Timer{25.5f, 0}, -1},
    {"step 16: first result stage", 16, 4000, 60, Own::Submitted, true, std::nullopt, std::nullopt, 0},
    {"step 18: second result stage", 18, 4000, 60, Own::Submitted, true, std::nullopt, std::nullopt, 1},
    {"step 21: third result stage", 21, 4000, 60, Own::Submitted, true, std::nullopt, std::nullopt, 2},
    {"step 30: the table ends empty", 30, 1000, 60, Own::Submitted, true, std::nullopt, std::nullopt, -1},
    {"step 30 unsubmitted: the arranging screen closes", 30, 1000, 60, Own::Arranging, false, std::nullopt,
     std::nullopt, 0},
};

st36_STATE_PLAYER Record(int serial, bool set, const std::vector<stCARD>& cards) {
  st36_STATE_PLAYER r;
  r.stUSER.nSERIAL = serial;
  r.nSET = set ? 1 : 0;
  for (const stCARD& c : cards) {
    st36_BCARD b;
    b.stINFO = c;
    r.lCARDS.push_back(b);
  }
  return r;
}

class DarezReentryTest : public DarezRoomTest, public ::testing::WithParamInterface<ReentryCase> {
 protected:
  static DarezTimer* TimerOf(const char* id) { return ResourceContainer::Get<DarezTimer>(id); }
  // The mark counts as shown only when its object is active and the image itself is enabled;
  // either one alone leaves it invisible.
  static bool DoneShown(int p) {
    auto* done = DarezPlayerPos::At(p)->EndImage.get();
    return done->gameObject()->activeSelf() && done->enabled();
  }
  // The bar shows what remains, so it starts at 1 - start and shrinks. Up to six frames of a
  // sixtieth of a second are allowed for: on a 60 s timer that is 0.1 / 60 of the bar. The length
  // is read through the shared ALLTIME id, whichever of the two timers is under test.
  static void ExpectTimer(DarezTimer* timer, const Timer& expected) {
    EXPECT_FLOAT_EQ(TimeContainer::GetTCIDForStandardTime("ALLTIME"), expected.length);
    // A few frames have run since it resumed.
    const float ran = 6.0f / 60 / expected.length;
    EXPECT_LE(timer->_timerBar->fillAmount(), 1 - expected.start + 1e-4f);
    EXPECT_GE(timer->_timerBar->fillAmount(), 1 - expected.start - ran);
  }
};

TEST_P(DarezReentryTest, TheSnapshotRebuildsTheTableAndResumesItsTimer) {
  const ReentryCase& c = GetParam();
  Enter();
  DarezGameState::currentUserTotalTime = c.total;
  // A marker value no step sets, so that an untouched count can be told from one reset to 0.
  Screen()->ResultCount = 7;
  // Five seconds is far longer than the frames run before the checks, so these two containers
  // reach 1 only if the snapshot completes them.
  TimeContainer special("SpecialJokbo", 5, false);
  TimeContainer result("RESULT", 5, false);

  R_36_GAMESTATE snapshot;
  snapshot.nSTEP = c.step;
  snapshot.nTIME = c.ms;
  const std::vector<stCARD> backs(13, GameCardUtils::BackCard());
  const auto hand = ValidHand();
  // There is no record for serial 2, so position 1 stays empty. Opponents' cards are sent as
  // backs, while the own record carries real cards.
  snapshot.lUSERSTATE.push_back(Record(0, c.othersSet, backs));  // ann, position 3
  // A player who is not in the hand has no record at all, which is how the snapshot tells Out from
  // Arranging.
  if (c.own != Own::Out) snapshot.lUSERSTATE.push_back(Record(1, c.own == Own::Submitted, hand));
  snapshot.lUSERSTATE.push_back(Record(3, c.othersSet, backs));  // cid, position 2
  Deliver(R_36_GAMESTATE::kId, snapshot);
  Drain();

  // Steps 2 and 30 lie outside the range in which cards are on the table, so those rows expect
  // empty seats even though the snapshot lists cards.
  const bool dealt = c.step >= 3 && c.step < 30;
  // The done marks still stand at step 16 and are gone in the rows for steps 18 and 21.
  const bool resultShown = c.step >= 17;
  for (int p : {2, 3}) {
    SCOPED_TRACE(p);
    const auto& cards = DarezPlayerPos::At(p)->GetChildCards();
    ASSERT_EQ(cards.size(), dealt ? 13u : 0u);
    if (!dealt) continue;
    auto* mod = ResourceContainer::Get<DarezOtherUserCardMod>("Mod" + std::to_string(p));
    EXPECT_EQ(mod->_cards.size(), 13u);
    // A group still arranging moves its cards about.
    if (c.othersSet) {
      EXPECT_EQ(cards[3]->transform()->position(), DarezPlayerPos::At(p)->GetCardPosition(3));
    }
    EXPECT_EQ(cards[3]->transform()->localScale(), DarezTableParts::kOtherSeatScale);
    EXPECT_EQ(cards[3]->render->sortingLayerName, "World");
    // The group counts as fake for as long as its player has not submitted.
    EXPECT_EQ(mod->IsFake, !c.othersSet);
    EXPECT_EQ(DoneShown(p), c.othersSet && !resultShown);
  }

  const auto& own = DarezPlayerPos::At(0)->GetChildCards();
  EXPECT_EQ(own.size(), dealt && c.own != Own::Out ? 13u : 0u);
  const bool arranging = dealt && c.own == Own::Arranging;
  EXPECT_EQ(Screen()->isOpen, arranging);
  if (arranging) {
    for (std::size_t i = 0; i < own.size(); ++i) {
      // While arranging, the own cards lie on the screen's slots in hand order, not at the seat's
      // card positions, and each takes the draw order of its slot.
      EXPECT_EQ(own[i]->transform()->position(), Screen()->cardSlotPositionList[i]->position()) << i;
      EXPECT_EQ(own[i]->render->sortingOrder, DarezMyCardMod::depth[i]) << i;
      EXPECT_TRUE(own[i]->card->isEnable) << "touch is on";
    }
    EXPECT_TRUE(Screen()->XOObj->activeSelf());
  } else {
    // No arranging under way: nothing of the screen can submit.
    EXPECT_FALSE(Screen()->gameObject()->activeSelf());
    EXPECT_FALSE(Screen()->completeButton->bPointerEnable);
  }
  if (dealt && c.own == Own::Submitted) {
    EXPECT_EQ(own[8]->transform()->position(), DarezPlayerPos::At(0)->GetCardPosition(8));
    EXPECT_EQ(own[8]->transform()->localScale(), DarezTableParts::kOwnSeatScale);
    EXPECT_EQ(DoneShown(0), !resultShown);
  }
  EXPECT_EQ(DarezPlayerPos::At(0)->WaitImage->enabled(), c.own == Own::Out) << "the waiting mark";

  DarezTimer* arrangingTimer = TimerOf("Player");
  DarezTimer* tableTimer = TimerOf("Timer");
  EXPECT_EQ(arrangingTimer->timerCo.running(), c.arranging.has_value());
  if (c.arranging) ExpectTimer(arrangingTimer, *c.arranging);
  EXPECT_EQ(tableTimer->gameObject()->activeSelf(), c.table.has_value());
  if (c.table) {
    EXPECT_FALSE(arrangingTimer->gameObject()->activeSelf());
    ExpectTimer(tableTimer, *c.table);
  }

  // A row's own number wins. With -1 the count is 0 if the arranging screen was opened, otherwise
  // the 7 set above. The unsubmitted step 30 row names 0 explicitly because no arranging is under
  // way there by the time of the check.
  EXPECT_EQ(Screen()->ResultCount, c.resultCount != -1 ? c.resultCount : arranging ? 0 : 7);
  EXPECT_EQ(special->t >= 1, c.step >= 9) << "the special-hand show ends from step 9";
  EXPECT_EQ(result->t >= 1, c.step >= 30) << "every container completes at step 30";
  if (c.step >= 30) {
    Frames(30);
    // All 52 cards must be back in the pool; a card still held by a seat or a group would leave
    // the count short.
    EXPECT_EQ(ResourcePool::PooledCount("DarezGameCard"), 52u);
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, DarezReentryTest, ::testing::ValuesIn(kCases));

// A snapshot after an earlier hand of this scene: the groups move only the
// snapshot's cards, not the earlier hand's cards the clean-up pooled.
TEST_F(DarezReentryTest, ASnapshotAfterAnEarlierHandMovesOnlyItsOwnCards) {
  // This test has no table row behind it, so GetParam must not be called here.
  Enter();
  DealAroundTheEmptySeat();
  // Step 0 ends the earlier hand, and the frames after it let the clean-up finish before the
  // snapshot arrives.
  Deliver(R_ID_GAMESTEP::kId, Step(0, 0));
  Drain();
  Frames(30);

  DarezGameState::currentUserTotalTime = 30;
  R_36_GAMESTATE snapshot;
  snapshot.nSTEP = 6;
  snapshot.nTIME = 10000;
  const std::vector<stCARD> backs(13, GameCardUtils::BackCard());
  snapshot.lUSERSTATE = {Record(0, false, backs), Record(1, false, ValidHand()), Record(3, false, backs)};
  Deliver(R_36_GAMESTATE::kId, snapshot);
  Drain();
  // The group holds the seat's cards (its motion may have two of them
  // traded for the moment).
  auto sorted = [](const auto& cards) {
    // Sorting the addresses compares the two lists by card identity, regardless of order.
    std::vector<const DarezGameCard*> out;
    for (const auto& c : cards) out.push_back(c.get());
    std::sort(out.begin(), out.end());
    return out;
  };
  for (int p : {2, 3}) {
    auto* mod = ResourceContainer::Get<DarezOtherUserCardMod>("Mod" + std::to_string(p));
    // The size check catches old cards left in the group beside the new ones; the comparison after
    // it catches thirteen cards that are not the seat's.
    ASSERT_EQ(mod->_cards.size(), 13u) << p;
    EXPECT_EQ(sorted(mod->_cards), sorted(DarezPlayerPos::At(p)->GetChildCards())) << p;
  }
}

TEST(DarezReentry, ResumedProgressStaysWithinTheWhole) {
  struct Case {
    float total, left, length, start;
  };
  // The edges: nothing left gives progress 1, and -3 s left also stops at 1 instead of 63 / 60. A
  // total of 0, below 0 or below the time left falls back to the time left, and 0 with 0 must give
  // 0 rather than a division by zero.
  const Case cases[] = {
      {60, 25, 60, 35.0f / 60}, {60, 60, 60, 0}, {60, 0, 60, 1}, {0, 25, 25, 0},
      {-5, 25, 25, 0},          {20, 25, 25, 0}, {0, 0, 0, 0},   {60, -3, 60, 1},
  };
  for (const Case& c : cases) {
    TimeContainer tc = DarezGameState::Resumed(c.total, c.left);
    EXPECT_FLOAT_EQ(tc->time, c.length) << c.total << " " << c.left;
    EXPECT_FLOAT_EQ(tc->t, c.start) << c.total << " " << c.left;
    EXPECT_EQ(tc->_id, "ALLTIME");
  }
  // No fixture stands behind this test, so it resets the shared containers itself.
  TimeContainer::ResetForTests();
}

}  // namespace
