// The shared Gin vocabulary: card identity, the comparers' order and tie
// rule, the sorts, card points, the auto-play test, the pooled views and the
// debug texts.

#include <gtest/gtest.h>

#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/gin/GinUtil.h"
#include "tests/games/gin/GinHand.h"
#include "tests/support/EngineFixture.h"

namespace {

using Gin::GinUtil;
using gintest::Card;
using gintest::Hand;

// Adds nothing to the engine fixture, but needs it: the hands, the pool and the card views used
// below are game objects.
class GinUtilTest : public testsupport::EngineTest {};

TEST_F(GinUtilTest, ComparersOrderByNumberOrSuitAndNeverTie) {
  struct Case {
    const char* a;
    const char* b;
    int byNum;
    int byType;
  };
  // In 4S against 5D the two orders disagree: 4 is below 5, but spades rank above diamonds. The
  // number order gives -1 and the suit order 1.
  for (const Case& c : {
           Case{"5S", "5H", 1, 1},    // spades 4 above hearts 3
           Case{"5H", "5S", -1, -1},  // the same pair swapped
           Case{"5H", "5H", -1, -1},  // equal cards compare as -1 both ways
           Case{"4S", "5D", -1, 1},   // number first, or suit first
           Case{"KD", "AS", 1, -1},   // the ace is low
       }) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    EXPECT_EQ(GinUtil::CompareCardByNum(Card(c.a), Card(c.b)), c.byNum);
    EXPECT_EQ(GinUtil::CompareCardByType(Card(c.a), Card(c.b)), c.byType);
    // The bool forms are true only for a result of 1, so equal cards give false both ways, as a
    // strict ordering for a sort requires.
    EXPECT_EQ(GinUtil::CompareCardByNum_B(Card(c.a), Card(c.b)), c.byNum == 1);
    EXPECT_EQ(GinUtil::CompareCardByType_B(Card(c.a), Card(c.b)), c.byType == 1);
  }
}

TEST_F(GinUtilTest, SortsAndHandOrderFollowTheComparers) {
  Hand h("KD 5S AS 5H 10C");
  // A copy is sorted, so the hand keeps its own order for the index checks below.
  std::vector<GinCard*> cards = h.hand->cardList;
  GinUtil::SortByNum(cards);
  // The two fives tie on number, and the suit puts hearts before spades.
  EXPECT_EQ(gintest::Text(cards), "AS 5H 5S 10C KD");
  GinUtil::SortByType(cards);
  // Suits run diamonds, clubs, hearts, spades, and within the spades the low ace comes before the
  // five.
  EXPECT_EQ(gintest::Text(cards), "KD 10C 5H AS 5S");
  // The hand order is the cards' place under the container, not their value.
  EXPECT_EQ(GinUtil::GetSiblingIndex(h[3]), 3);
  // By value the 5H at place 3 is below the 5S at place 1, but by place it comes later, so the
  // result is 1.
  EXPECT_EQ(GinUtil::CompareCardByIndex(h[3], h[1]), 1);
  EXPECT_EQ(GinUtil::CompareCardByIndex(h[1], h[3]), -1);
  EXPECT_EQ(GinUtil::CompareCardByNum(h[0], h[2]), 1);  // the card overloads compare their records
  // The lists are equal only with the same cards in the same order; swapping two cards makes them
  // differ.
  EXPECT_TRUE(GinUtil::EqualsCList(h.At({0, 1}), h.At({0, 1})));
  EXPECT_FALSE(GinUtil::EqualsCList(h.At({0, 1}), h.At({1, 0})));
}

TEST_F(GinUtilTest, ACardIsTheSameOnlyWithItsIndex) {
  const stCARD seven = Card("7H", 3);
  const stCARD otherSeven = Card("7H", 4);
  stCARD pointless = seven;
  pointless.nHIGHLIGHT = 0;  // the point takes no part
  EXPECT_TRUE(GinUtil::IsSameCard(seven, pointless));
  EXPECT_FALSE(GinUtil::IsSameCard(seven, otherSeven));
  // One entry shares only the suit and number with the card looked for, the other only the suit
  // and index 3. Neither is a match.
  EXPECT_FALSE(GinUtil::ContainsCard({otherSeven, Card("8H", 3)}, seven));
  EXPECT_TRUE(GinUtil::ContainsCard({otherSeven, pointless}, seven));
}

TEST_F(GinUtilTest, APointIsTheNumberUpToTen) {
  struct Case {
    const char* card;
    int point;
  };
  for (const Case& c : {Case{"AD", 1}, Case{"7C", 7}, Case{"10H", 10}, Case{"JS", 10}, Case{"QD", 10}, Case{"KC", 10}})
    EXPECT_EQ(GinUtil::GetPoint(Card(c.card)), c.point) << c.card;
  // An empty record has the number 0 and so counts no points.
  EXPECT_EQ(GinUtil::GetPoint(stCARD{}), 0);
  const stCARD queen = GinUtil::GetCardInfo(3, 12, 7);  // as the server sends it
  EXPECT_EQ(queen.nIDX, 7);
  EXPECT_EQ(queen.nHIGHLIGHT, 10);
  // Without an index the record's point field stays 0, while the call with index 7 fills in the
  // queen's 10.
  EXPECT_EQ(GinUtil::GetCardInfo(3, 12).nHIGHLIGHT, 0);
}

TEST_F(GinUtilTest, AutoPlayIsOnWhileAutoReleaseIsShown) {
  platform::GameObject::Create("ResourceContainer")->AddComponent<ResourceContainer>();
  EXPECT_FALSE(GinUtil::IsAuto());  // nothing registered
  platform::GameObject* badge = platform::GameObject::Create("AutoRelease");
  ResourceContainer::Register("AutoRelease", badge);
  EXPECT_TRUE(GinUtil::IsAuto());
  // The badge stays registered and is only hidden, so the answer follows what is shown and not
  // what is registered.
  badge->SetActive(false);
  EXPECT_FALSE(GinUtil::IsAuto());
}

TEST_F(GinUtilTest, PooledViewsTakeTheirRecord) {
  {
    platform::GameObject* poolGo = platform::GameObject::Create("ResourcePool");
    // The scope stays open until prefabList is set at the end of the block, and the pool is first
    // asked for a view after that.
    platform::BuildScope scope;
    auto* pool = poolGo->AddComponent<ResourcePool>();
    PrefabInfo cards;
    cards.initialCount = 2;
    cards.prefab = platform::Template("GinCard", [](platform::Transform* parent) {
      platform::GameObject* go = platform::GameObject::Create("GinCard", parent);
      go->AddComponent<GinCard>();
      return go;
    });
    PrefabInfo groups;
    groups.initialCount = 1;
    groups.prefab = platform::Template("GinCardGroup", [](platform::Transform* parent) {
      platform::GameObject* go = platform::GameObject::Create("GinCardGroup", parent);
      go->AddComponent<GinCardGroup>();
      return go;
    });
    pool->prefabList = {cards, groups};
  }
  GinCard* queen = GinUtil::GetCard(Card("QH", 7));
  EXPECT_EQ(gintest::Text(queen->info), "QH");
  EXPECT_EQ(queen->info.nIDX, 7);
  // Without a record the pooled card comes out blank, with the number 0.
  EXPECT_EQ(GinUtil::GetCard()->info.nNO, 0);

  st43_GROUP record;
  record.nGROUP_NO = 2;
  // Type 1 in the server's record becomes RUNS, and the object's name is built from that type and
  // the group number.
  record.nTYPE = 1;
  record.lCARDS = {Card("4D"), Card("5D"), Card("6D")};
  GinCardGroup* group = GinUtil::GetCardGroup(record);
  EXPECT_EQ(group->gameObject()->name(), "CardGroup_RUNS_2");
  EXPECT_EQ(group->info.groupNum, 2);
  EXPECT_EQ(group->info.type, Gin::E_GROUP::RUNS);
  EXPECT_TRUE(group->info.cards.empty());  // the caller adds the hand's cards
}

TEST_F(GinUtilTest, DebugTextsNameCardsGroupsAndScores) {
  Hand h("4D 5D 6D");
  // The debug text puts the suit first, so the card written "4D" in the test prints as D4.
  EXPECT_EQ(GinUtil::ToCardListString(h.hand->cardList), "{[D4] [D5] [D6]}");
  EXPECT_EQ(GinUtil::ToCardListString({}), "{}");
  Gin::GroupInfo run;
  run.groupNum = 2;
  run.cards = h.At({0, 1, 2});
  run.type = Gin::E_GROUP::RUNS;
  run.state = Gin::E_GROUP_STATE::_GR_ST_NORMAL;
  EXPECT_EQ(GinUtil::ToGroupString(run), "[Group 2 cards : [D4] [D5] [D6] type : RUNS state : _GR_ST_NORMAL]");
  // A default group has no cards, so its text goes straight from "cards :" to the type.
  EXPECT_EQ(GinUtil::ToGroupListString({run, Gin::GroupInfo{}}),
            "{[Group 2 cards : [D4] [D5] [D6] type : RUNS state : _GR_ST_NORMAL] "
            "[Group 0 cards : type : NONE state : _GR_ST_NONE]}");
  st43_SCORE score;
  score.nRUNS_CNT = 1;
  score.nSET_CNT = 2;
  score.nSCORE = 7;
  EXPECT_EQ(GinUtil::ToScoreString(score), "[Score - nRUNS_CNT : 1 nSET_CNT : 2 nSCORE : 7]");
  EXPECT_EQ(GinUtil::ToVector3String({1.5f, 0, -2}), "(1.5, 0, -2)");
  // The argument is a side: -1 gives the first card and 1 the last. 0 names no side and gives
  // null.
  EXPECT_EQ(run.GetSideCard(-1), h[0]);
  EXPECT_EQ(run.GetSideCard(1), h[2]);
  EXPECT_EQ(run.GetSideCard(0), nullptr);
}

// The server sends plain numbers, so a value added in the middle of one of these enums could shift
// the ones after it and give messages another meaning. The values checked here would show that.
TEST_F(GinUtilTest, EnumsCarryTheServersNumbers) {
  EXPECT_EQ(static_cast<int>(Gin::E_GAMESTEP::IS_TURN_REC_CARD), 16);
  EXPECT_EQ(static_cast<int>(Gin::E_GAMESTEP::IS_TURN_DROP_CARD), 19);
  EXPECT_EQ(static_cast<int>(Gin::E_GAMESTEP::IS_MOD_CARD_WAIT), 24);
  EXPECT_EQ(static_cast<int>(Gin::E_GAMESTEP::IS_GAME_END), 33);
  EXPECT_EQ(static_cast<int>(Gin::E_GAMESTEP::_STEP_MAX), 37);
  EXPECT_EQ(static_cast<int>(Gin::E_BTN::PASS), 24);
  EXPECT_EQ(static_cast<int>(Gin::E_BTN::DONE), 29);
  EXPECT_EQ(static_cast<int>(Gin::E_CARD_NUM::NO_K), 13);
  // NO_MAX is one past the king, so valid card numbers stay below it.
  EXPECT_EQ(static_cast<int>(Gin::E_CARD_NUM::NO_MAX), 14);
}

}  // namespace
