// The round snapshot from the loopback room server: what the table rebuilds
// in each step window (board, hands and groups, touch, the knock mark, the
// result rows and the dimming), the opponent's turn timer restored or not, a
// watcher's table, and snapshot entries the table does not know.

#include <gtest/gtest.h>

#include "games/gin/GinBoard.h"
#include "tests/games/gin/GinResultFixture.h"

namespace gintest {
namespace {

using Gin::E_FINISH;
using Gin::E_GROUP;

// Groups with the cards numbered 1 upwards across them, as the server numbers a hand.
std::vector<st43_GROUP> Numbered(std::vector<st43_GROUP> groups) {
  int idx = 1;
  for (st43_GROUP& g : groups)
    for (stCARD& c : g.lCARDS) c.nIDX = idx++;
  return groups;
}

std::vector<st43_GROUP> OwnGroups() {
  return Numbered({Group(1, E_GROUP::RUNS, "3H 4H 5H"), Group(2, E_GROUP::SETS, "7C 7D 7S"),
                   Group(3, E_GROUP::NONE, "9S 10S JS KD")});
}

// The opponent's hand as the play steps send it: ten face-down cards.
std::vector<st43_GROUP> HiddenGroups() {
  st43_GROUP g;
  for (int i = 0; i < 10; ++i) {
    stCARD c;
    c.nNO = 53;
    c.nTYPE = 53;
    c.nIDX = i + 1;
    g.lCARDS.push_back(c);
  }
  return {g};
}

std::vector<st43_GROUP> OpenGroups() {
  return Numbered({Group(1, E_GROUP::RUNS, "2D 3D 4D 5D"), Group(2, E_GROUP::SETS, "8C 8H 8S"),
                   Group(3, E_GROUP::NONE, "QC 2C 6H", {10, 2, 6})});
}

st43_STATE_PLAYER Player(int serial, std::vector<st43_GROUP> groups, int finish, int score, std::int64_t have,
                         std::int64_t gap) {
  st43_STATE_PLAYER p;
  p.stUSER.nSERIAL = serial;
  p.lGROUPS = std::move(groups);
  p.nFINISH = finish;
  p.stSCR.nSCORE = score;
  p.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(have);
  p.stHAVEMONEY.stGAPMONEY = stINT64::FromInt64(gap);
  return p;
}

R_43_GAMESTATE State(int step, std::vector<st43_STATE_PLAYER> players, int time = 0, int rest = 0, int turn = 1) {
  R_43_GAMESTATE s;
  s.nSTEP = step;
  s.nTIME = time;
  s.nRESTTIME = rest;
  s.nDECK_COUNT = 21;
  s.lCENTERDROP = {Card("6S", 30), Card("KH", 31)};
  s.stTURN.nSERIAL = turn;
  s.lUSERSTATE = std::move(players);
  return s;
}

class GinReentryTest : public GinResultTest {
 protected:
  void SetUp() override {
    GinResultTest::SetUp();
    hand->SetSortBtn(1);
    platform::Log::Clear();
  }
  static bool Touchable(const std::vector<GinCard*>& cards) {
    for (GinCard* c : cards)
      if (!c->ColliderEnabled()) return false;
    return !cards.empty();
  }
  static bool NoneTouchable(const std::vector<GinCard*>& cards) {
    for (GinCard* c : cards)
      if (c->ColliderEnabled()) return false;
    return true;
  }
};

TEST_F(GinReentryTest, EachStepWindowRebuildsWhatTheTableShowsThen) {
  struct Case {
    const char* name;
    int step;
    int ownFinish, otherFinish;
    bool cards;    // both hands and the board are rebuilt
    bool touch;    // the own cards take touches
    bool knock;    // the opponent's knock mark plays
    bool rows;     // the result rows are laid
  };
  const int knock = static_cast<int>(E_FINISH::KNOCK);
  const int gin = static_cast<int>(E_FINISH::GIN);
  const Case cases[] = {
      {"sort wait: money and points only", 10, 0, 0, false, false, false, false},
      {"drop turn", 19, 0, 0, true, true, false, false},
      {"arranging after the opponent's knock", 24, 0, knock, true, false, true, false},
      {"arranging after the own knock", 24, knock, 0, true, false, false, false},
      {"finish", 26, 0, knock, true, false, false, false},
      {"card open", 28, gin, 0, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SeatBoth();
    const bool open = c.step >= 27;
    Send(kGameState, State(c.step, {Player(0, OwnGroups(), c.ownFinish, 17, 1500, 300),
                                    Player(1, open ? OpenGroups() : HiddenGroups(), c.otherFinish, 0, 800, -300)}));
    Frames(7);

    EXPECT_EQ(GamePlayer::Shown(0)->Have(), 1500);
    EXPECT_EQ(GamePlayer::Shown(2)->Have(), 800);
    EXPECT_EQ(hand->deadWoodPoint, 17);
    EXPECT_FALSE(hand->bSortBtnEnabled);
    EXPECT_EQ(board->deckCardList.size(), c.cards ? 21u : 0u);
    EXPECT_EQ(board->dropCardList.size(), c.cards ? 2u : 0u);
    // The own hand at its slots with its melds; the opponent's cards hidden face down.
    ASSERT_EQ(hand->cardList.size(), c.cards ? 10u : 0u);
    EXPECT_EQ(own->cardList.size(), hand->cardList.size());
    for (std::size_t i = 0; i < hand->cardList.size(); ++i) {
      GinCard* card = hand->cardList[i];
      EXPECT_EQ(card->transform()->GetSiblingIndex(), static_cast<int>(i));
      EXPECT_TRUE(InSlot(card)) << i;
      EXPECT_EQ(card->spr->sortingOrder, static_cast<int>(i) * 5) << i;
    }
    if (c.cards) {
      EXPECT_EQ(HandText(), "3H 4H 5H 7C 7D 7S 9S 10S JS KD");
      ASSERT_EQ(hand->groupList.size(), 2u);
      EXPECT_EQ(Text(hand->groupList[0]->info.cards), "3H 4H 5H");
      EXPECT_EQ(hand->groupList[1]->info.type, E_GROUP::SETS);
    }
    ASSERT_EQ(other->cardList.size(), c.cards ? 10u : 0u);
    for (std::size_t i = 0; i < other->cardList.size(); ++i) {
      GinCard* card = other->cardList[i];
      EXPECT_NEAR(Alpha(card), 0.0f, 1e-3f);
      EXPECT_TRUE(card->CheckBackImage());
      EXPECT_EQ(card->spr->sortingLayerName, "Default");
      EXPECT_EQ(card->spr->sortingOrder, static_cast<int>(i) + 1);
    }
    EXPECT_EQ(Touchable(hand->cardList), c.touch);
    EXPECT_EQ(Shown(other->knockSpine.get()), c.knock);
    EXPECT_FALSE(Shown(own->knockSpine.get()));
    // The result rows at once, the own deadwood counted or the gin mark shown.
    EXPECT_EQ(Row(result->myCardTrans.get()).size(), c.rows ? 10u : 0u);
    EXPECT_EQ(Row(result->otherCardTrans.get()).size(), c.rows ? 10u : 0u);
    if (c.rows) {
      EXPECT_TRUE(Shown(result->myGinPointSpine.get()));
      EXPECT_EQ(result->myDeadWoodPointSumText->text, "");
      EXPECT_EQ(result->otherDeadWoodPointSumText->text, "18");
      EXPECT_EQ(result->otherDeadWoodPoint, 18);
    }
    EXPECT_NEAR(ResourceContainer::Get<GinFade>()->fade->color.a, c.rows ? 0.6f : 0.0f, 1e-3f)
        << "the result window dims within 0.1 s";
    EXPECT_FALSE(platform::Log::Contains("unknown card"));

    Send(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_GAMESTEP), Step(0, 1000));
    Frames(3);
    ASSERT_TRUE(ResourcePool::GetAll<GinCard>().empty());
    hand->SetSortBtn(1);
  }
}

TEST_F(GinReentryTest, OnlyTheOpponentsRunningTurnRestoresTheTimer) {
  struct Case {
    const char* name;
    int time, rest, turn;
    bool on;
  };
  const Case cases[] = {
      {"the opponent's turn", 20000, 5000, 1, true},
      {"the own turn", 20000, 5000, 0, false},
      {"no time left", 20000, 0, 1, false},
      {"no turn time", 0, 5000, 1, false},
      {"nobody's turn", 20000, 5000, 99, true},
  };
  SeatBoth();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TimeContainer::Clear(GinTimer::kTimerList, false);
    Frames(2);
    ASSERT_FALSE(timer->bOn);
    Send(kGameState, State(19, {}, c.time, c.rest, c.turn));
    EXPECT_EQ(timer->bOn, c.on);
    EXPECT_FALSE(timer->bMyTurn);
  }
  // A 20 s turn with 5 s left ends in about 5 s; a snapshot repeated
  // without a stop between takes only the cards the pool still has.
  EXPECT_TRUE(platform::Log::Contains("the card pool cannot hold"));
  TimeContainer::Clear(GinTimer::kTimerList, false);
  Frames(2);
  Send(kGameState, State(19, {}, 20000, 5000, 1));
  Frames(4 * 60);
  EXPECT_TRUE(timer->bOn);
  Frames(2 * 60);
  EXPECT_FALSE(timer->bOn);
}

TEST_F(GinReentryTest, AWatcherSeesTheBoardAndTheSeatItWatchesWithoutAHand) {
  // Two other players; the watcher's own serial is past the chairs, so the
  // top seat shows the chair laid out last.
  GameUtils::SetMySerial(10);
  R_ID_CHAIRSTATE pk;
  pk.lCHAIRS = {Chair(0, "p0"), Chair(1, "p1")};
  Send(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRSTATE), pk);
  ASSERT_EQ(GamePlayer::Shown(2)->roomSerial, 1);
  platform::Log::Clear();

  Send(kGameState, State(19, {Player(0, HiddenGroups(), 0, 0, 700, 0), Player(1, HiddenGroups(), 0, 9, 900, 0)}));
  Frames(2);
  EXPECT_EQ(board->deckCardList.size(), 21u);
  EXPECT_EQ(board->dropCardList.size(), 2u);
  EXPECT_TRUE(hand->cardList.empty());
  EXPECT_TRUE(own->cardList.empty());
  EXPECT_EQ(other->cardList.size(), 10u) << "one hand at the watched seat, not both";
  EXPECT_EQ(GamePlayer::Shown(2)->Have(), 900);
  EXPECT_TRUE(platform::Log::Contains("which shows serial 1"));
  EXPECT_TRUE(NoneTouchable(hand->cardList));
  EXPECT_FALSE(hand->bSortBtnEnabled);
}

TEST_F(GinReentryTest, SnapshotEntriesTheTableDoesNotKnowAreSkippedWithAWarning) {
  SeatBoth();
  std::vector<st43_GROUP> mine = OwnGroups();
  mine[0].lCARDS[1].nTYPE = 9;  // 4H as an unknown suit
  R_43_GAMESTATE s = State(19, {Player(7, HiddenGroups(), 0, 0, 100, 0), Player(0, mine, 0, 17, 1500, 0),
                                Player(1, HiddenGroups(), 0, 0, 800, 0)});
  s.nDECK_COUNT = 500;
  s.lCENTERDROP.push_back(Card("5C", 40));
  s.lCENTERDROP.back().nNO = 0;
  Send(kGameState, s);
  Frames(2);
  EXPECT_TRUE(platform::Log::Contains("names serial 7, which has no seat"));
  EXPECT_TRUE(platform::Log::Contains("unknown card [9/4"));
  // 52 less the 2 discards and the 19 cards of the hands.
  EXPECT_TRUE(platform::Log::Contains("laid out as 31"));
  EXPECT_EQ(board->deckCardList.size(), 31u);
  EXPECT_EQ(board->dropCardList.size(), 2u);
  EXPECT_EQ(HandText(), "3H 5H 7C 7D 7S 9S 10S JS KD");
  EXPECT_TRUE(AllInSlots());
  EXPECT_EQ(other->cardList.size(), 10u);
  EXPECT_EQ(GamePlayer::Shown(0)->Have(), 1500);
}

}  // namespace
}  // namespace gintest
