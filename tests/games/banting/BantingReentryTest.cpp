// Re-entry into a running Capsa Banting hand against a loopback room server:
// a table of snapshots, each rebuilding the board, the seats' cards and pass
// marks, the own hand, the timer, the mission and its hearts marker at once.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "games/banting/BantingReentry.h"
#include "games/banting/BantingTimer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Selectable.h"
#include "tests/games/banting/BantingResultFixture.h"

namespace {

using namespace bantingresult;
using Banting::E_GAMESTEP;
using Banting::E_PATTERN;

// Sends one game-state message per test to a freshly built table, then compares the scene with
// what the message said. The small builders turn counts, suits and serials into wire structures,
// and the case table combines them into whole snapshots with their expected outcome. The
// parameterised test seeds the marker, sends, lets two frames pass and only then reads the scene.
// A separate test mixes impossible cards with valid ones. The base fixture clears recorded sounds
// and logs before each test, so both cover the snapshot alone.
std::vector<stCARD> Cards(int n, int suit) {
  std::vector<stCARD> out;
  for (int i = 0; i < n; ++i) out.push_back(Card(3 + i, suit));
  return out;
}
std::vector<stCARD> Backs(int n) { return std::vector<stCARD>(n, FaceDown()); }

st41_STATE_PLAYER Player(int serial, std::vector<stCARD> cards, bool passed = false) {
  st41_STATE_PLAYER p;
  p.stUSER = User(serial);
  p.nISPLAYER = 1;
  p.nPASS = passed ? 1 : 0;
  p.lCARDS = std::move(cards);
  return p;
}

// The pattern is sent as given and not checked against the cards, so a stack can be labelled a
// pair whatever cards it lists.
st41_STATE_PATTERN Pattern(E_PATTERN pattern, std::vector<stCARD> cards) {
  st41_STATE_PATTERN p;
  p.nPATTERN = static_cast<int>(pattern);
  p.lCARDS = std::move(cards);
  return p;
}

struct ReentryCase {
  const char* name;
  E_GAMESTEP step;
  bool ownPlays;        // the own seat is in the snapshot (3 cards)
  bool othersOpen;      // the other seats hold real cards
  bool passed;          // seat 2 has passed
  int sunSerial;        // whose timer runs
  int heartSerial;      // who holds the hearts marker
  int patterns;         // stacks on the board
  int strangerSerial;   // an extra entry naming no seat; -1: none
  // Expected:
  bool timerRuns;
  int heartAfter;       // the marker's screen position (it stood at 1 before)
  bool finished;
  bool ownTouchable;
  bool waiting;
};
// Lets gtest print a failing case by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const ReentryCase& c) { return os << c.name; }

// Serials go through SerialAt, so screen position 3 is serial 0. The serials 99, 255 and 7 match
// none of the four chairs; in the last row 7 is both the turn's serial and the extra entry's.
const ReentryCase kCases[] = {
    {"turns with three patterns", E_GAMESTEP::IS_REG, true, false, false, SerialAt(3), SerialAt(2), 3, -1,
     true, 2, false, true, false},
    {"open step: faces shown, nothing touchable", E_GAMESTEP::IS_OPEN, true, true, false, SerialAt(0), SerialAt(0), 1,
     -1, true, 0, true, false, false},
    {"watcher", E_GAMESTEP::IS_REG, false, false, false, SerialAt(2), SerialAt(3), 2, -1, true, 3, false, false, true},
    {"nobody's turn, nobody holds the marker (99, 255)", E_GAMESTEP::IS_REG, true, false, false, 99, 255, 0, -1,
     false, 1, false, true, false},
    {"a passed seat", E_GAMESTEP::IS_NEXT, true, false, true, SerialAt(1), SerialAt(1), 1, -1, true, 1, false, true,
     false},
    {"an entry of no seat is skipped", E_GAMESTEP::IS_REG, true, false, false, 7, SerialAt(2), 1, 7, false, 2, false,
     true, false},
};

class BantingReentry : public BantingResultTest, public ::testing::WithParamInterface<ReentryCase> {};

TEST_P(BantingReentry, RebuildsTheTableAtOnce) {
  const ReentryCase& c = GetParam();
  // Only the index is seeded, the marker itself is not moved. A snapshot whose holder maps to no
  // seat must leave this 1 in place.
  Heart()->index = 1;
  R_41_GAMESTATE s;
  s.nSTEP = static_cast<int>(c.step);
  s.nTIME = 8000;
  s.stSUN = User(c.sunSerial);
  s.stMISSIONPOS = User(c.heartSerial);
  s.nMISSION_TYPE = static_cast<int>(Banting::E_MISSION_TYPE::M_T_PAIR);
  s.nNO2DOWN = 1;
  const std::vector<st41_STATE_PATTERN> patterns = {Pattern(E_PATTERN::PT_SINGLE, {Card(5, 1)}),
                                                    Pattern(E_PATTERN::PT_PAIR, {Card(8, 1), Card(8, 3)}),
                                                    Pattern(E_PATTERN::PT_TRIPLE, {Card(11, 1), Card(11, 2), Card(11, 4)})};
  // Takes the first stacks of the list, so a case may ask for 0 to 3; more would run past the end.
  s.lREG.assign(patterns.begin(), patterns.begin() + c.patterns);
  // A watcher's snapshot differs only in lacking this entry, from which the own hand is built.
  if (c.ownPlays) s.lUSERSTATE.push_back(Player(SerialAt(0), Cards(3, 4)));
  // Indexed by screen position; the counts 10, 8 and 6 differ so that cards given to the wrong
  // seat show up.
  const int counts[4] = {3, 10, 8, 6};
  for (int p = 1; p < 4; ++p)
    s.lUSERSTATE.push_back(Player(SerialAt(p), c.othersOpen ? Cards(counts[p], p) : Backs(counts[p]), c.passed && p == 2));
  if (c.strangerSerial >= 0) s.lUSERSTATE.push_back(Player(c.strangerSerial, Backs(4)));
  Send(s);
  Frames(2);

  // Board: the stacks oldest first, all laid.
  ASSERT_EQ(Board()->cardStackList.size(), static_cast<std::size_t>(c.patterns));
  for (int i = 0; i < c.patterns; ++i) {
    EXPECT_EQ(Board()->cardStackList[i]->cardList.size(), patterns[i].lCARDS.size());
    EXPECT_EQ(Board()->cardStackList[i]->playerIdx, -1);
    EXPECT_EQ(Board()->cardStackList[i]->pattern, static_cast<E_PATTERN>(patterns[i].nPATTERN));
  }
  EXPECT_EQ(Board()->bFinished, c.finished);

  // Seats: their cards, backs or faces; the own hand.
  for (int p = 1; p < 4; ++p) {
    // Stops the test on a wrong count, since the loop below would pass unnoticed over an empty
    // seat.
    ASSERT_EQ(Seat(p)->cardList.size(), static_cast<std::size_t>(counts[p])) << p;
    for (const auto& held : Seat(p)->cardList) {
      const float y = held->transform()->eulerAngles().y;
      // Angles wrap at 360, so a face-up card may read 0.3 or 359.7; both lie within one degree of
      // upright, while a back at 180 matches neither test.
      const bool faceUp = std::abs(y) < 1.0f || std::abs(y - 360.0f) < 1.0f;
      EXPECT_EQ(faceUp, c.othersOpen) << "seat " << p << " y " << y;
      // Other seats' cards stay untouchable even when their faces are shown.
      EXPECT_FALSE(held->ColliderEnabled());
    }
  }
  BantingMyHand* hand = ResourceContainer::Get<BantingMyHand>();
  ASSERT_NE(hand, nullptr);
  ASSERT_EQ(hand->cardList.size(), c.ownPlays ? 3u : 0u);
  for (BantingCard* card : hand->cardList) {
    EXPECT_EQ(card->ColliderEnabled(), c.ownTouchable);
    EXPECT_EQ(card->hand.get(), hand);
  }
  if (c.ownPlays) {
    BantingGameButtons* buttons = ResourceContainer::Get<BantingGameButtons>();
    EXPECT_TRUE(buttons->cardShowBtn->interactable()) << "three cards left offer the card count";
  }

  // The waiting text, the pass voice, the timer, the mission and its marker.
  BantingMyWaitingText* waiting = ResourceContainer::Get<BantingMyWaitingText>();
  EXPECT_EQ(waiting->sprite->gameObject()->activeInHierarchy(), c.waiting);
  int passVoices = 0;
  for (const auto& r : platform::AudioRecorder::Played())
    if (r.clip.find("_PASS_") != std::string::npos) ++passVoices;
  EXPECT_EQ(passVoices, c.passed ? 1 : 0);
  EXPECT_EQ(TimeContainer::GetActiveContainerCount("TIMER") > 0, c.timerRuns);
  EXPECT_EQ(Mission()->type, Banting::E_MISSION_TYPE::M_T_PAIR);
  EXPECT_EQ(Mission()->no2, 1);
  EXPECT_EQ(Heart()->index, c.heartAfter);
  // With the index still at 1 there is no move to compare, because the seed above changed no
  // position.
  if (c.heartAfter != 1) {
    const platform::Vector3 at = Seat(c.heartAfter)->heartTrans->position();
    EXPECT_NEAR(Heart()->transform()->position().x, at.x, 0.01f);
    EXPECT_NEAR(Heart()->transform()->position().y, at.y, 0.01f);
  }
  if (c.strangerSerial >= 0) {
    EXPECT_TRUE(platform::Log::Contains("serial " + std::to_string(c.strangerSerial)));
  }
}

INSTANTIATE_TEST_SUITE_P(Banting, BantingReentry, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string n = info.param.name;
  // gtest accepts only letters, digits and underscores in test names, so "a passed seat" becomes
  // "a_passed_seat". Two names differing only in punctuation would collide.
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

// Card values no card has are skipped with a log; the rest of the seat is built.
TEST_F(BantingResultTest, SnapshotSkipsUnknownCards) {
  R_41_GAMESTATE s;
  s.nSTEP = static_cast<int>(E_GAMESTEP::IS_REG);
  s.stSUN = User(99);
  s.stMISSIONPOS = User(99);
  // Number 14 and suit 9 are out of range, so 3/1 and 6/2 remain and the hand must hold two cards.
  s.lUSERSTATE.push_back(Player(SerialAt(0), {Card(3, 1), Card(14, 2), Card(5, 9), Card(6, 2)}));
  s.lREG.push_back(Pattern(E_PATTERN::PT_PAIR, {Card(0, 0), Card(7, 1)}));
  Send(s);
  Frames(2);
  ASSERT_NE(ResourceContainer::Get<BantingMyHand>(), nullptr);
  EXPECT_EQ(ResourceContainer::Get<BantingMyHand>()->cardList.size(), 2u);
  // The stack must survive losing 0/0 and keep its one valid card, 7/1.
  ASSERT_EQ(Board()->cardStackList.size(), 1u);
  EXPECT_EQ(Board()->cardStackList[0]->cardList.size(), 1u);
  EXPECT_TRUE(platform::Log::Contains("unknown card 14/2"));
  EXPECT_TRUE(platform::Log::Contains("unknown card 0/0"));
}

}  // namespace
