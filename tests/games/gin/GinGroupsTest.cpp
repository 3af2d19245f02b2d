// The server's groupings of the own hand, from the room peer: the full list
// relabels the cards in place and keeps the frames it matches, the sort reply
// moves the cards into the server's order; peer records the hand lacks are
// skipped with a warning; a refused request puts back a pending discard and a
// card dragged off a pile.

#include <gtest/gtest.h>

#include <map>

#include "games/gin/GinGroups.h"
#include "tests/games/gin/GinBoardFixture.h"

namespace {

using Gin::E_GAMESTEP;
using Gin::E_GROUP;
using platform::Vector3;

class GinGroupsTest : public gintest::GinBoardTest {
 protected:
  // Lays the cards into the own hand at their slots, nIDX 1 upwards.
  void Deal(const std::string& cards) {
    int i = 0;
    const auto texts = gintest::Split(cards);
    for (const std::string& text : texts) {
      const stCARD rec = gintest::Card(text, ++i);
      idx[text] = rec.nIDX;
      GinCard* card = Gin::GinUtil::GetCard(rec);
      card->hand = hand;
      card->transform()->SetParent(hand->cardTrans.get(), false);
      hand->cardList.push_back(card);
      card->transform()->SetLocalEulerAngles(Vector3::zero());
    }
    for (std::size_t s = 0; s < hand->cardList.size(); ++s)
      hand->cardList[s]->transform()->SetLocalPosition(hand->GetCardPos(static_cast<int>(s)));
  }
  // A server group of hand cards by their texts; a text not dealt gets nIDX 99.
  st43_GROUP Group(int no, E_GROUP type, const std::string& cards) {
    st43_GROUP g;
    g.nGROUP_NO = no;
    g.nTYPE = static_cast<int>(type);
    for (const std::string& text : gintest::Split(cards))
      g.lCARDS.push_back(gintest::Card(text, idx.count(text) ? idx[text] : 99));
    return g;
  }
  GinCardGroup* Frame(int no, E_GROUP type, const std::string& cards) { return hand->MakeGroup(Group(no, type, cards)); }
  std::string HandText() const { return gintest::Text(hand->cardList); }
  std::vector<Vector3> Positions() const {
    std::vector<Vector3> out;
    for (const GinCard* c : hand->cardList) out.push_back(c->transform()->localPosition());
    return out;
  }
  template <class M>
  void Send(GINRUMMY_PK id, M m) {
    Deliver(static_cast<std::int32_t>(id), std::move(m));
    Drain();
  }

  std::map<std::string, int> idx;
};

// A run or a set shows its marker, a bar over its cards as wide as they lie,
// following them; a deadwood row shows none, nor does a meld the result took.
TEST_F(GinGroupsTest, AMeldShowsItsMarkerOverItsCards) {
  Deal("3D 4D 5D 9C 9H 9S KH");
  GinCardGroup* run = Frame(2, E_GROUP::RUNS, "3D 4D 5D");
  GinCardGroup* set = Frame(4, E_GROUP::SETS, "9C 9H 9S");
  GinCardGroup* loose = Frame(0, E_GROUP::NONE, "KH");
  Frames(2);
  for (GinCardGroup* g : {run, set}) {
    SCOPED_TRACE(g->gameObject()->name());
    ASSERT_NE(g->marker.get(), nullptr);
    EXPECT_TRUE(g->marker->gameObject()->activeInHierarchy());
    EXPECT_FALSE(g->marker->sprite.empty());
    const float first = g->info.cards.front()->transform()->position().x;
    const float last = g->info.cards.back()->transform()->position().x;
    EXPECT_NEAR(g->marker->transform()->position().x, (first + last) / 2, 1e-3f);
    EXPECT_GT(g->marker->size.x * g->marker->transform()->lossyScale().x, last - first);
  }
  if (loose) {
    ASSERT_NE(loose->marker.get(), nullptr);
    EXPECT_FALSE(loose->marker->gameObject()->activeSelf());
  }
  run->bOnResult = true;
  Frames(1);
  EXPECT_FALSE(run->marker->gameObject()->activeSelf());
}

TEST_F(GinGroupsTest, TheFullListRelabelsInPlaceAndKeepsTheFramesItMatches) {
  Deal("3D 4D 5D 9C 9H 9S KH");
  GinCardGroup* run = Frame(2, E_GROUP::RUNS, "3D 4D 5D");
  Frame(4, E_GROUP::SETS, "9C 9H");
  const std::vector<Vector3> before = Positions();
  GinCard* last = hand->cardList[6];

  R_43_GROUP pk;
  pk.lGROUPS = {Group(5, E_GROUP::RUNS, "3D 4D 5D"), Group(6, E_GROUP::SETS, "9C 9H 9S"), Group(0, E_GROUP::NONE, "KH")};
  pk.lGROUPS[2].lCARDS[0] = gintest::Card("KS", 7);  // the server names slot 6 anew
  pk.stSCR.nSCORE = 10;
  Send(GINRUMMY_PK::R_43_GROUP, pk);
  Frames(3);

  EXPECT_EQ(Positions(), before);  // no card moved
  EXPECT_EQ(hand->cardList[6], last);
  EXPECT_EQ(gintest::Text(last->info), "KS");
  EXPECT_FALSE(last->CheckBackImage());
  ASSERT_EQ(hand->groupList.size(), 2u);
  // The matching frame keeps its object (still named as made) and takes the
  // server's number; the pair is dissolved and a frame made for the set.
  EXPECT_EQ(hand->groupList[0], run);
  EXPECT_EQ(run->gameObject()->name(), "CardGroup_RUNS_2");
  EXPECT_EQ(run->info.groupNum, 5);
  EXPECT_EQ(hand->groupList[1]->gameObject()->name(), "CardGroup_SETS_6");
  EXPECT_EQ(gintest::Text(hand->groupList[1]->info.cards), "9C 9H 9S");
  EXPECT_EQ(hand->groupList[1]->info.groupNum, 6);
  EXPECT_EQ(hand->groupList[1]->info.type, E_GROUP::SETS);
  EXPECT_EQ(hand->deadWoodPoint, 10);
}

TEST_F(GinGroupsTest, TheSortReplyMovesTheCardsIntoTheServersOrder) {
  Deal("5H 3D 9C 4D");
  R_43_GROUP_AUTO pk;
  pk.lGROUPS = {Group(1, E_GROUP::RUNS, "3D 4D"), Group(0, E_GROUP::NONE, "5H 9C")};
  pk.stSCR.nSCORE = 14;
  Send(GINRUMMY_PK::R_43_GROUP_AUTO, pk);
  FramesUntil([&] { return !Kelvane::ActionPlayer::IsPlaying("Card"); }, 300);
  Frames(2);

  EXPECT_EQ(HandText(), "3D 4D 5H 9C");
  for (std::size_t s = 0; s < hand->cardList.size(); ++s) {
    EXPECT_EQ(hand->cardList[s]->transform()->GetSiblingIndex(), static_cast<int>(s));
    EXPECT_NEAR(hand->cardList[s]->transform()->localPosition().x, hand->GetCardPos(static_cast<int>(s)).x, 1e-3f);
  }
  EXPECT_EQ(TableTest::Plays("E_CARDSORT"), 1);
  ASSERT_EQ(hand->groupList.size(), 1u);
  EXPECT_EQ(gintest::Text(hand->groupList[0]->info.cards), "3D 4D");
  EXPECT_TRUE(hand->cardList[0]->grouped);
  EXPECT_EQ(hand->deadWoodPoint, 14);

  // The same order again: nothing moves, no sound, the grouping and points still apply.
  pk.stSCR.nSCORE = 12;
  Send(GINRUMMY_PK::R_43_GROUP_AUTO, pk);
  FramesUntil([&] { return !Kelvane::ActionPlayer::IsPlaying("Card"); }, 300);
  Frames(2);
  EXPECT_EQ(HandText(), "3D 4D 5H 9C");
  EXPECT_EQ(TableTest::Plays("E_CARDSORT"), 1);
  EXPECT_EQ(hand->groupList.size(), 1u);
  EXPECT_EQ(hand->deadWoodPoint, 12);

  // An empty list dissolves nothing and shows the points.
  Send(GINRUMMY_PK::R_43_GROUP_AUTO, [] {
    R_43_GROUP_AUTO e;
    e.stSCR.nSCORE = 9;
    return e;
  }());
  Frames(3);
  EXPECT_EQ(hand->groupList.size(), 1u);
  EXPECT_EQ(hand->deadWoodPoint, 9);
}

TEST_F(GinGroupsTest, PeerCardsTheHandLacksAreSkippedWithAWarning) {
  Deal("5H 3D 9C 4D");
  R_43_GROUP_AUTO sort;
  sort.lGROUPS = {Group(1, E_GROUP::RUNS, "3D 7S 4D"), Group(0, E_GROUP::NONE, "9C 5H")};
  Send(GINRUMMY_PK::R_43_GROUP_AUTO, sort);
  FramesUntil([&] { return !Kelvane::ActionPlayer::IsPlaying("Card"); }, 300);
  Frames(2);
  // 7S is not held: the rest of its group is skipped, the next group goes on from slot 1.
  EXPECT_EQ(gintest::Text(hand->cardList[0]->info), "3D");
  EXPECT_EQ(gintest::Text(hand->cardList[1]->info), "9C");
  EXPECT_EQ(gintest::Text(hand->cardList[2]->info), "5H");
  EXPECT_TRUE(platform::Log::Contains("which the hand does not hold"));

  platform::Log::Clear();
  const std::string before = HandText();
  R_43_GROUP list;
  list.lGROUPS = {Group(0, E_GROUP::NONE, "3D 9C 5H 4D 8D")};
  list.lGROUPS[0].lCARDS[1].nTYPE = 9;  // no such suit
  Send(GINRUMMY_PK::R_43_GROUP, list);
  Frames(3);
  EXPECT_EQ(HandText(), before);  // the slot keeps its card; the extra record finds no slot
  EXPECT_TRUE(platform::Log::Contains("unknown card"));
  EXPECT_TRUE(platform::Log::Contains("more cards than the hand"));
}

TEST_F(GinGroupsTest, ARefusalPutsBackThePendingDiscard) {
  Deal("3D 4D 5D 9C");
  GinCard* sent = hand->cardList[3];
  sent->transform()->SetLocalPosition({sent->transform()->localPosition().x, 6, 0});
  hand->tempDropCard = sent;
  hand->EnableColliders(false);

  R_43_ACTION_ERROR err;
  err.nERROR_TYPE = 3;
  err.szMSG = "not your turn";
  Send(GINRUMMY_PK::R_43_ACTION_ERROR, err);
  Frames(60);

  EXPECT_EQ(hand->tempDropCard, nullptr);
  EXPECT_NEAR(sent->transform()->localPosition().y, 0.0f, 1e-3f);
  EXPECT_NEAR(sent->transform()->localPosition().x, hand->GetCardPos(3).x, 1e-3f);
  for (const GinCard* c : hand->cardList) EXPECT_TRUE(Touchable(c));
  EXPECT_TRUE(platform::Log::Contains("refused a request (error 3"));
}

TEST_F(GinGroupsTest, ARefusalPutsBackACardDraggedOffThePile) {
  board->SetDeckInstant(12);
  ShowBadge();
  hand->myCurStep = E_GAMESTEP::IS_TURN_REC_CARD;
  board->SetDeckCardSelect();
  GinCard* top = board->deckCardList.back();
  const Vector3 rest = top->transform()->position();
  const int order = top->spr->sortingOrder;
  top->dragStartPos = rest;
  board->OnRecCardDragStart(top);
  top->SetSortingOrder(900, "GameUI");
  top->transform()->SetLocalPosition({3, board->cardDragRecYPos - 2, -2});
  board->OnRecCardDragEnd(top);
  ASSERT_TRUE(WaitRequests(1));

  Send(GINRUMMY_PK::R_43_ACTION_ERROR, R_43_ACTION_ERROR{});
  EXPECT_EQ(top->transform()->position(), rest);
  EXPECT_EQ(top->spr->sortingOrder, order);
  EXPECT_EQ(top->spr->sortingLayerName, "Default");
  EXPECT_EQ(BadgeText(), "12");
  EXPECT_EQ(board->deckCardList.back(), top);
  EXPECT_EQ(board->dragRecCard, nullptr);
}

}  // namespace
