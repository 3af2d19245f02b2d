// The debug round driver of the developer tools on the Gin table built with
// them: the deal test and the local answer to the hand's discard, and the
// whole-round drivers for a knock, an undercut and a gin, each played to its
// result on the sample data of the fabricators.

#include <gtest/gtest.h>

#include "core/Config.h"
#include "games/gin/GinResult.h"
#include "games/gin/devtools/GinTester.h"
#include "table/TableScene.h"
#include "tests/games/gin/GinViewsFixture.h"

namespace gintest {
namespace {

class GinTesterTest : public GinViewsTest {
 protected:
  TableSceneParts SceneParts() const override {
    TableSceneParts parts = GinWiring::Parts();
    BindGinDevTools(parts);
    return parts;
  }
  void SetUp() override {
    GinViewsTest::SetUp();
    tester = platform::FindObjectOfType<GinTester>(true);
    ASSERT_NE(tester, nullptr);
  }
  void TearDown() override {
    GinViewsTest::TearDown();
    Gin::GinUtil::bTest = false;
    Gin::GinUtil::testDrop = nullptr;
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60) + 2); }

  GinTester* tester = nullptr;
};

TEST_F(GinTesterTest, TheDealTestDealsAndTheHandsDiscardIsAnsweredLocally) {
  EXPECT_FALSE(Gin::GinUtil::bTest);
  tester->Test_Divide();
  Seconds(6);
  Frames(120);
  EXPECT_TRUE(Gin::GinUtil::bTest);
  ASSERT_NE(View(0), nullptr);
  ASSERT_NE(View(2), nullptr);
  EXPECT_EQ(View(0)->Nick(), "test") << "the chair change test seats its sample players";
  EXPECT_EQ(hand->cardList.size(), 10u);
  EXPECT_EQ(other->cardList.size(), 10u);
  ASSERT_EQ(board->dropCardList.size(), 1u);
  EXPECT_EQ(Text(board->dropCardList.back()->info), "AD");

  // The take test: the spade three from the deck, then the own drop turn.
  tester->Test_RecCard(true);
  Seconds(GinTester::kTurnWait + 2);
  ASSERT_EQ(hand->cardList.size(), 11u);
  EXPECT_EQ(hand->myCurStep, Gin::E_GAMESTEP::IS_TURN_DROP_CARD);

  // The player discards the three: the request goes out and the driver plays the answer.
  GinCard* three = nullptr;
  for (GinCard* c : hand->cardList)
    if (Text(c->info) == "3S") three = c;
  ASSERT_NE(three, nullptr);
  hand->tempDropCard = three;
  Gin::Gin_SendPK::ReqDropCard(three);
  const auto drops = Sent<S_43_ACTION_DROP>(RequestsUpToMarker());
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(Text(drops[0].stCARD), "3S");
  Seconds(2);
  EXPECT_EQ(board->dropCardList.back(), three);
  EXPECT_EQ(hand->cardList.size(), 10u);
  EXPECT_TRUE(timer->bOn) << "the other player's take turn";
  EXPECT_FALSE(timer->bMyTurn);

  // The stop ends test mode: a later discard is only sent.
  tester->Test_Stop();
  Frames(5);
  EXPECT_FALSE(Gin::GinUtil::bTest);
  EXPECT_TRUE(ResourcePool::GetAll<GinCard>().empty());
}

TEST_F(GinTesterTest, EachWholeRoundDriverPlaysToItsResult) {
  struct Case {
    const char* name;
    GinTester::RoundKind kind;
    bool undercut, gin;
  };
  const Case cases[] = {
      {"knock", GinTester::RoundKind::Knock, false, false},
      {"undercut", GinTester::RoundKind::Undercut, true, false},
      {"gin", GinTester::RoundKind::Gin, false, true},
  };
  GinResult* result = ResourceContainer::Get<GinResult>();
  ASSERT_NE(result, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Config::setInt(CONFIGIDX::GIN_GUIDE, 0);
    tester->Test_Round(c.kind);
    // Deal 6 s, take 1 s, drop 1 s, the open's wait, the result's 5 s, and the show.
    Seconds(6 + 1 + 1 + (c.kind == GinTester::RoundKind::Knock ? GinTester::kPlainOpenWait : GinTester::kOpenWait) +
            GinTester::kOpenWait + GinTester::kResultWait);
    EXPECT_FALSE(tester->co.running());
    // The gin's show outlasts the driver's last wait.
    FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("Card"); }, 60 * 10);
    EXPECT_EQ(Config::getInt(CONFIGIDX::GIN_GUIDE), 1) << "one result counted";
    EXPECT_EQ(result->pointSum, 30);
    // The own seat wins 100 and holds 200; the other loses 100 and holds 100.
    EXPECT_EQ(View(0)->Have(), 200);
    EXPECT_EQ(View(2)->Have(), 100);
    EXPECT_EQ(own->moneyText->text, GinPlayerPos::MoneyText(100));
    EXPECT_EQ(other->moneyText->text, GinPlayerPos::MoneyText(-100));
    EXPECT_EQ(other->scoreText->text, "30");
    EXPECT_EQ(Shown(own->ginSpine.get()), c.gin);
    EXPECT_EQ(Shown(other->undercutSpine.get()), c.undercut);
    tester->Test_Stop();
    Frames(5);
  }
}

}  // namespace
}  // namespace gintest
