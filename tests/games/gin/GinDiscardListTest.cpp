// The views beside the own hand: the meld marker that follows its cards and
// knows when they are split, the discard list (label marks, its stored open
// state and the request on opening, the last-discard marker and its fade),
// and the arrange banner.

#include <gtest/gtest.h>

#include "platform/services/Prefs.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "shell/text/StringTableFiles.h"
#include "shell/text/StringTables.h"
#include "tests/games/gin/GinHandFixture.h"

namespace gintest {
namespace {

using Gin::E_GROUP;
using platform::Vector3;

class GinDiscardListTest : public GinHandTest {
 protected:
  float MarkerX(const GinCardGroup* g) const { return g->transform()->localPosition().x; }
  float CardX(int pos) const { return hand->cardList[static_cast<std::size_t>(pos)]->transform()->localPosition().x; }
  int Offs() const {
    int n = 0;
    for (const auto& row : list->cardTextLists)
      for (const auto& label : row) n += label->font == list->offFont;
    return n;
  }
  static int DropListRequests(const std::vector<testsupport::PeerMessage>& all) {
    int n = 0;
    for (const auto& m : all) n += m.id == static_cast<std::int32_t>(GINRUMMY_PK::S_43_REQ_DROPLIST);
    return n;
  }
};

TEST_F(GinDiscardListTest, AMeldMarkerFollowsItsCardsAndLeavesOutALiftedEdgeCard) {
  Deal("7S 8S 9S 3H 3C 3D 4H");
  GinCardGroup* run = MakeMeld({0, 1, 2}, E_GROUP::RUNS, 1);
  Frames(1);
  EXPECT_FALSE(run->divided);
  EXPECT_NEAR(MarkerX(run), (CardX(0) + CardX(2)) / 2, 1e-4f);
  EXPECT_NEAR(run->transform()->localPosition().y, hand->groupYPos, 1e-4f);

  // The cards move along: the marker follows them each frame.
  for (GinCard* c : run->info.cards)
    c->transform()->SetLocalPosition(c->transform()->localPosition() + Vector3(5, 0, 0));
  Frames(1);
  EXPECT_NEAR(MarkerX(run), (CardX(0) + CardX(2)) / 2, 1e-4f);

  // The run's last card pulled out past the set: the run is split, and the
  // marker stands between the two cards still together.
  GinCard* nine = hand->cardList[2];
  hand->SetCardIndexAndOrder(nine, 5, true);
  hand->AlignCards(true, -1);
  Settle();
  ASSERT_EQ(HandText(), "7S 8S 3H 3C 3D 9S 4H");
  EXPECT_TRUE(run->divided);
  EXPECT_NEAR(MarkerX(run), (CardX(0) + CardX(1)) / 2, 1e-4f);
  // Its first card lifted as well: only 8S is left to stand over.
  hand->SelectCard(hand->cardList[0]);
  Settle();
  EXPECT_NEAR(MarkerX(run), CardX(1), 1e-4f);

  // A group of type NONE keeps its cards' colours; Clear without a hand leaves the cards be.
  hand->UnselectCard(false, nullptr);
  GinCard* loose = hand->cardList.back();
  loose->spr->color = platform::Color(0.2f, 0.3f, 0.4f, 1);
  Gin::GroupInfo none;
  none.cards = {loose};
  GinCardGroup* plain = Gin::GinUtil::GetCardGroup(&none);
  EXPECT_FALSE(loose->grouped);
  EXPECT_EQ(loose->spr->color, platform::Color(0.2f, 0.3f, 0.4f, 1));
  plain->Clear();
  GinCardGroup* bare = Gin::GinUtil::GetCardGroup(&run->info);
  bare->hand = nullptr;
  bare->Clear();
  EXPECT_TRUE(hand->cardList[0]->grouped);
  EXPECT_TRUE(bare->info.cards.empty());
}

TEST_F(GinDiscardListTest, LabelsMarkTheDiscardedCardsUntilTheRoundIsCleared) {
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->cardTextLists.size(), 4u);
  // Spades in row 0, diamonds in row 3; kings in column 0, aces in column 12.
  EXPECT_EQ(list->LabelOf(Card("KS")), list->cardTextLists[0][0].get());
  EXPECT_EQ(list->LabelOf(Card("AD")), list->cardTextLists[3][12].get());
  EXPECT_EQ(list->LabelOf(Card("7H")), list->cardTextLists[1][6].get());
  stCARD odd;
  odd.nNO = 14;
  odd.nTYPE = 5;
  EXPECT_EQ(list->LabelOf(odd), nullptr);

  list->SetTexts(std::vector<stCARD>{Card("KS"), Card("7H"), odd});  // an unknown card is skipped
  EXPECT_EQ(Offs(), 2);
  EXPECT_EQ(list->LabelOf(Card("7H"))->font, list->offFont);
  list->SetTexts(std::vector<stCARD>{Card("2C")});  // marks add up, none turns back
  EXPECT_EQ(Offs(), 3);
  list->SetTexts(Card("AD"));
  EXPECT_EQ(Offs(), 4);
  list->SetTexts(false);
  EXPECT_EQ(Offs(), 52);
  list->SetTexts(true);
  EXPECT_EQ(Offs(), 0);
  list->SetTexts(Card("QC"));
  list->Clear();
  EXPECT_EQ(Offs(), 0);
}

TEST_F(GinDiscardListTest, TheToggleStoresTheOpenStateAndOpeningAsksForTheList) {
  ASSERT_FALSE(list->IsOpen());
  list->OnToggle();
  EXPECT_TRUE(list->IsOpen());
  EXPECT_EQ(platform::Prefs::GetInt(GinDropCardList::kOpenKey, -1), 1);
  EXPECT_TRUE(list->cardTrans->gameObject()->activeSelf());
  EXPECT_EQ(list->bg->sprite, list->bgSprites[1]);
  EXPECT_NEAR(list->bg->transform()->localPosition().y, list->openBGYPos, 1e-4f);
  list->OnToggle();
  EXPECT_FALSE(list->IsOpen());
  EXPECT_EQ(platform::Prefs::GetInt(GinDropCardList::kOpenKey, -1), 0);
  EXPECT_FALSE(list->cardTrans->gameObject()->activeSelf());
  EXPECT_EQ(list->bg->sprite, list->bgSprites[0]);
  EXPECT_EQ(Plays("E_CLICK"), 2);
  EXPECT_EQ(DropListRequests(RequestsUpToMarker()), 1);  // opening only

  // Stored open: a new table opens the list as it starts and asks at once.
  platform::Prefs::SetInt(GinDropCardList::kOpenKey, 1);
  GinDropCardList* fresh = nullptr;
  {
    platform::BuildScope scope;
    fresh = GinDropCardList::Build(nullptr);
  }
  Frames(2);
  EXPECT_TRUE(fresh->IsOpen());
  EXPECT_EQ(DropListRequests(RequestsUpToMarker()), 1);
}

TEST_F(GinDiscardListTest, TheLastDiscardMarkerMovesAndTheOneItLeavesFadesOut) {
  list->OnToggle();  // open, so the markers are in the scene
  list->DropCard(Card("9H"));
  platform::Text* marker = list->lastDropCardText.get();
  platform::Text* prev = list->prevLastDropCardText.get();
  EXPECT_TRUE(marker->gameObject()->activeSelf());
  EXPECT_EQ(marker->text, list->LabelOf(Card("9H"))->text);
  EXPECT_EQ(marker->transform()->position(), list->LabelOf(Card("9H"))->transform()->position());
  EXPECT_FALSE(prev->gameObject()->activeSelf());

  list->DropCard(Card("QS"));
  EXPECT_EQ(marker->transform()->position(), list->LabelOf(Card("QS"))->transform()->position());
  EXPECT_TRUE(prev->gameObject()->activeSelf());
  EXPECT_EQ(prev->transform()->position(), list->LabelOf(Card("9H"))->transform()->position());
  EXPECT_EQ(prev->text, "9");
  Frames(6);
  EXPECT_LT(prev->color.a, 1.0f);
  EXPECT_GT(prev->transform()->localScale().x, 1.0f);
  const float midAlpha = prev->color.a;
  list->DropCard(Card("QS"));  // the same card again: the fade goes on
  EXPECT_LE(prev->color.a, midAlpha);
  FramesUntil([&] { return !prev->gameObject()->activeSelf(); }, 120);
  EXPECT_FALSE(prev->gameObject()->activeSelf());
  EXPECT_NEAR(prev->transform()->localScale().x, list->lastDropCardTextFadeScale, 1e-3f);

  // With the list closed the marker it leaves hides at once.
  list->OnToggle();
  list->DropCard(Card("2D"));
  EXPECT_FALSE(prev->gameObject()->activeSelf());
  list->Clear();
  EXPECT_FALSE(marker->gameObject()->activeSelf());
}

TEST_F(GinDiscardListTest, TheArrangeBannerShowsWhoArrangesAndFades) {
  GinCardModMsg* msg = ResourceContainer::Get<GinCardModMsg>();
  ASSERT_NE(msg, nullptr);
  auto* strings = platform::GameObject::Create("StringTableManager")->AddComponent<StringTableManager>();
  strings->SetData(StringTableFiles::LoadDefaultTables());
  strings->ChangeLanguage(ELANGUAGE::ENGLISH);
  EXPECT_EQ(msg->text->color.a, 0);
  msg->ShowMsg(true);
  EXPECT_EQ(msg->text->text, STM::Get(GinCardModMsg::kMineKey));
  Frames(40);
  EXPECT_NEAR(msg->text->color.a, 1, 1e-4f);
  EXPECT_NEAR(msg->image->color.a, 1, 1e-4f);
  msg->HideMsg();
  Frames(10);
  EXPECT_GT(msg->text->color.a, 0);
  Frames(40);
  EXPECT_NEAR(msg->text->color.a, 0, 1e-4f);
  EXPECT_NEAR(msg->image->color.a, 0, 1e-4f);
  msg->ShowMsg(false);
  EXPECT_EQ(msg->text->text, STM::Get(GinCardModMsg::kOtherKey));
  EXPECT_NE(STM::Get(GinCardModMsg::kMineKey), STM::Get(GinCardModMsg::kOtherKey));
  EXPECT_FALSE(msg->text->text.empty());
  platform::DestroyImmediate(strings->gameObject());
  StringTableManager::ResetForTests();
}

}  // namespace
}  // namespace gintest
