// The arranging phase after a knock or a gin, through the room server: the
// finishing drops, the phase for both players and for the opponent alone, its
// ends, and its countdown by the times the server sends.

#include <gtest/gtest.h>

#include "games/gin/GinDiscardList.h"
#include "games/gin/GinMod.h"
#include "shell/text/StringTables.h"
#include "tests/games/gin/GinRoundFixture.h"

namespace gintest {
namespace {

using Gin::E_BTN;
using Gin::E_FINISH;
using Gin::E_REC_TYPE;

class GinModTest : public GinRoundTest {
 protected:
  void SetUp() override {
    GinRoundTest::SetUp();
    msg = ResourceContainer::Get<GinCardModMsg>();
    ASSERT_NE(msg, nullptr);
  }
  static R_43_MOD_START ModStart(std::vector<int> serials, int stepMs = 30000, int curMs = 30000) {
    R_43_MOD_START pk;
    pk.nSTEPTIME = stepMs;
    pk.nCURTIME = curMs;
    for (int s : serials) pk.lUSER.push_back(User(s));
    return pk;
  }
  void ModEnd(int serial) {
    R_43_MOD_END pk;
    pk.stUSER = User(serial);
    Send(pk);
  }
  float Arc() const { return timer->timerFillMat ? timer->timerFillMat->GetFloat("_Arc1") : -1; }
  bool MsgShown() const { return msg->gameObject()->activeSelf() && msg->image && msg->image->color.a > 0.5f; }

  GinCardModMsg* msg = nullptr;
};

TEST_F(GinModTest, KnockAndGinFinishesLeadIntoTheArrangingPhase) {
  struct Case {
    const char* name;
    int dropper;
    E_FINISH finish;
    std::vector<int> arrangers;
  };
  const Case cases[] = {
      {"own knock, both arrange", 0, E_FINISH::KNOCK, {0, 1}},
      {"own gin, only the opponent arranges", 0, E_FINISH::GIN, {1}},
      {"opponent knock, both arrange", 1, E_FINISH::KNOCK, {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DealRound();
    const bool ownDrop = c.dropper == 0;
    if (ownDrop) {
      OwnDeckTake("7S");
    } else {
      Send(Taken(1, E_REC_TYPE::_REC_DECK, stCARD{}, 600, 0));
      Settle();
    }
    const int moves = Plays("E_CARDMOVE");
    const int rises = Plays("E_LASTGINKNOCKDROPCARDMOVE");
    const stCARD card = ownDrop ? CardOf("KS")->info : Card("8C", 60);
    Send(Dropped(c.dropper, c.finish, card, 1000, 0));
    EXPECT_EQ(Plays("E_LASTGINKNOCKDROPCARDMOVE"), rises + 1);
    // The opponent's knock mark starts with the card's rise.
    EXPECT_EQ(Shown(other->knockSpine.get()), !ownDrop && c.finish == E_FINISH::KNOCK);
    if (ownDrop) {
      EXPECT_TRUE(hand->bFinished);
      EXPECT_FALSE(hand->bSortBtnEnabled);
    }

    // The phase opens while the finishing drop still plays.
    const bool mine = std::find(c.arrangers.begin(), c.arrangers.end(), 0) != c.arrangers.end();
    Send(ModStart(c.arrangers));
    EXPECT_EQ(msg->text->text, STM::Get(mine ? GinCardModMsg::kMineKey : GinCardModMsg::kOtherKey));
    EXPECT_TRUE(timer->bOn);
    EXPECT_EQ(timer->bMyTurn, mine);
    EXPECT_EQ(timer->modCardUserCount, static_cast<int>(c.arrangers.size()));
    EXPECT_NE(Playing(hand->myTurnEffSpine.get()), "on");  // an arranging countdown shows no turn effect
    Settle();
    EXPECT_EQ(Plays("E_CARDMOVE"), moves);  // a finish plays no card-move sound
    EXPECT_TRUE(MsgShown());
    EXPECT_EQ(hand->bCardMod, mine);
    EXPECT_EQ(hand->bFinished, !mine);
    EXPECT_EQ(btn->btnIdx, mine ? E_BTN::DONE : E_BTN::NONE);
    // The arranging player moves the cards, even after his own knock or gin.
    EXPECT_TRUE(AllTouchable(hand->cardList, mine));

    if (mine) {
      ModEnd(0);
      EXPECT_TRUE(timer->bOn);  // the opponent still arranges: the dial turns to his look
      EXPECT_FALSE(timer->bMyTurn);
      EXPECT_EQ(timer->modCardUserCount, 1);
      EXPECT_EQ(btn->btnIdx, E_BTN::NONE);
      EXPECT_FALSE(hand->bCardMod);
      EXPECT_TRUE(hand->bFinished);
      EXPECT_TRUE(AllTouchable(hand->cardList, false));
      Frames(40);
      EXPECT_FALSE(MsgShown());
    }
    ModEnd(1);
    Frames(1);
    EXPECT_FALSE(timer->bOn);
    EXPECT_EQ(timer->modCardUserCount, 0);
    EXPECT_TRUE(hand->bFinished);
    StopRound();
  }
}

TEST_F(GinModTest, TheCountdownStartsFromTheTimesTheServerSends) {
  struct Case {
    const char* name;
    int stepMs, curMs;
    bool running;  // after the first frame
    float arc;
  };
  const Case cases[] = {
      {"all the time left: an empty dial", 10000, 10000, true, 0},
      {"a quarter left", 10000, 2500, true, 135},
      {"more left than the step: clamped to empty", 10000, 20000, true, 0},
      {"nothing left: ends on its first step", 10000, 0, false, 0},
      {"a step of no time", 0, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TimeContainer::Clear("TIMER", false);
    Frames(2);
    Send(ModStart({0}, c.stepMs, c.curMs));
    EXPECT_EQ(timer->bOn, c.running);
    if (c.running) {
      EXPECT_NEAR(Arc(), c.arc, 2);
      EXPECT_TRUE(timer->bMyTurn);
    }
  }
}

TEST_F(GinModTest, PhaseEndsCountTheArrangersAndSkipSeatlessSerials) {
  // A serial with no seat is skipped and not counted.
  Send(ModStart({0, 9}));
  EXPECT_TRUE(platform::Log::Contains("names serial 9, which has no seat"));
  EXPECT_EQ(timer->modCardUserCount, 1);
  ModEnd(9);
  EXPECT_EQ(timer->modCardUserCount, 1);
  TimeContainer::Clear("TIMER", false);
  Frames(2);

  // The message hides at the first end, while the own player still arranges.
  Send(ModStart({0, 1}));
  Frames(40);
  ASSERT_TRUE(MsgShown());
  ModEnd(1);
  Frames(40);
  EXPECT_FALSE(MsgShown());
  EXPECT_TRUE(hand->bCardMod);
  EXPECT_TRUE(timer->bOn);
  EXPECT_TRUE(timer->bMyTurn);
  EXPECT_EQ(timer->modCardUserCount, 1);
  ModEnd(0);
  Frames(1);
  EXPECT_FALSE(timer->bOn);

  // An end with no countdown running only lowers the count.
  ModEnd(1);
  EXPECT_EQ(timer->modCardUserCount, -1);
  EXPECT_FALSE(timer->bOn);
}

}  // namespace
}  // namespace gintest
