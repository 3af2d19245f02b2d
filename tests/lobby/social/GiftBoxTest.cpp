// The gift box against a loopback main peer: its tabs and counts, the badge,
// receiving one gift or all with the amounts, sound and effect, and the cells.

#include <gtest/gtest.h>

#include "core/DBManager.h"
#include "core/cGlobalInfos.h"
#include "dispatch/cSocketProcess.h"
#include "lobby/main/HomeFrame.h"
#include "lobby/social/PanelGiftGuild.h"
#include "platform/media/Skeleton.h"
#include "shell/badges/NewManager.h"
#include "shell/skeletal/SpineUI.h"
#include "tests/lobby/social/SocialFixture.h"
#include "tests/shell/widgets/WidgetSound.h"
#include "wire/lobby/LoginMessages.h"

namespace {

using namespace lobbytest;
using LobbyRenewal::ItemGiftGuild;

// State 0 marks the tab whose list is shown, and its switch button is hidden; state 1 marks the
// other one, whose button is offered. The text carries the count for the caption.
st00_BUTTON TabButton(int type, int state, const std::string& text) {
  st00_BUTTON b;
  b.nTYPE = type;
  b.nSTATE = state;
  b.szTEXT = text;
  return b;
}

// Builds a gift. Index and reward travel as split 64-bit values, hence the conversions.
st00_GIFTDATA02 Gift(std::int64_t idx, const std::string& type, const std::string& nick, std::int64_t amount) {
  st00_GIFTDATA02 g;
  g.stIDX = st00_INT64::FromInt64(idx);
  g.szTYPE = type;
  g.szNICK = nick;
  g.stREWARD = st00_INT64::FromInt64(amount);
  g.szMESSAGE = "thanks";
  g.szDATE = "20231231";
  return g;
}

// Builds the server's answer to a receive request. The last argument is the player's total after
// receiving, not the gift's amount: a gift of 500 on top of 100,000,250 is answered with
// 100,000,750.
R_00_SUCC_RECEIVEGIFT02 Received(const std::string& type, int all, std::int64_t idx, std::int64_t after) {
  R_00_SUCC_RECEIVEGIFT02 r;
  r.szTYPE = type;
  r.nDELETEALL = all;
  r.stGIFTIDX = st00_INT64::FromInt64(idx);
  r.stAFTER = st00_INT64::FromInt64(after);
  return r;
}

// Gives the player a known amount of gold and opens the box by pushed messages. The checks compare
// the panel, the shared player info and the badge after each answer.
class GiftBoxTest : public SocialPanelTest {
 protected:
  void SetUp() override {
    SocialPanelTest::SetUp();
    auto me = std::make_shared<R_00_REF_MAINMYINFO01>();
    // The high part counts units of 100,000,000, so 1 and 250 together show as 100,000,250.
    me->nMYMONEY_H = 1;
    me->nMYMONEY_L = 250;
    cGlobalInfos::SetMainMyInfo(me);
    DBManager::Instance()->adminNickName = "Operator";
  }
  // The player info and the two counts are static and outlive a test, so they are cleared here;
  // otherwise the next test would start with this one's gold and badge numbers.
  void TearDown() override {
    cGlobalInfos::SetMainMyInfo(nullptr);
    cSocketProcess::_goldCount = cSocketProcess::_pointCount = 0;
    SocialPanelTest::TearDown();
  }
  // The gold list as the lobby's gift button gets it: gold shown, point switch offered.
  static R_00_SHOW_GIFTBOX02 GoldBox(std::vector<st00_GIFTDATA02> gifts) {
    R_00_SHOW_GIFTBOX02 box;
    // The size has to be read before the list is moved into the box on the next line; afterwards
    // the caption count could no longer be taken from it.
    box.lTABBTN = {TabButton(51, 0, std::to_string(gifts.size())), TabButton(52, 1, "0")};
    box.lGIFTLIST = std::move(gifts);
    // The point total comes along even with the gold list, but is shown only once the point list
    // is.
    box.stPOINT = st00_INT64::FromInt64(4321);
    return box;
  }
  // Returns null if the popup does not open. The two frames let the cells appear, which the cell
  // lookups below rely on.
  PanelGiftGuild* OpenBox(const R_00_SHOW_GIFTBOX02& box) {
    Push(box);
    if (!Until([this] { return pm->IsOpen("Gift"); })) return nullptr;
    Frames(2);
    return pm->FindPopup("Gift")->GetComponent<PanelGiftGuild>();
  }
  static std::vector<ItemGiftGuild*> Cells() {
    std::vector<ItemGiftGuild*> out;
    for (auto* c : platform::FindObjectsOfType<ItemGiftGuild>(false)) out.push_back(c);
    return out;
  }
  // Finds a cell by the index of the gift it holds, as scene order is not a given; null if no cell
  // shows that gift.
  static ItemGiftGuild* CellOf(std::int64_t idx) {
    for (ItemGiftGuild* c : Cells())
      if (c->_info.stIDX.ToInt64() == idx) return c;
    return nullptr;
  }
  // Gives -1 for a badge that was never set, so that case cannot pass for a badge of 0.
  static int Badge() {
    auto it = NewManager::st_dic.find("Gift");
    return it == NewManager::st_dic.end() ? -1 : it->second;
  }
};

TEST_F(GiftBoxTest, TabButtonsPickTheListCaptionsCountsAndBadge) {
  R_00_REF_GIFTBOXCOUNT02 counts;
  counts.nGOLDCOUNT = 2;
  counts.nPOINTCOUNT = 5;
  Push(counts);
  // The badge is the sum of both kinds, 2 + 5.
  EXPECT_EQ(Badge(), 7);

  R_00_SHOW_GIFTBOX02 box = GoldBox({Gift(1, "GOLD", "a", 10), Gift(2, "GOLD", "b", 20), Gift(3, "GOLD", "c", 30)});
  // This count feeds the new mark and the badge, while the captions use the tab texts. That is why
  // the point caption reads 0 with the mark showing and the badge at 5.
  box.nPOINTCOUNT = 5;
  PanelGiftGuild* gift = OpenBox(box);
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->type, "GOLD");
  EXPECT_EQ(gift->lbGoldTab->text, "Gold(3)");
  EXPECT_EQ(gift->lbPointTab->text, "Point(0)");
  EXPECT_FALSE(gift->bGoldTab->gameObject()->activeSelf());
  EXPECT_TRUE(gift->bPointTab->gameObject()->activeSelf());
  EXPECT_EQ(gift->lbHave->text, "100,000,250") << "the player's gold";
  EXPECT_EQ(gift->valueImage->sprite, gift->goldSprite);
  EXPECT_EQ(gift->guide->text, "Hadiah Gold disimpan selama 7 hari.");
  EXPECT_TRUE(gift->pointNew->activeSelf());
  EXPECT_FALSE(gift->goldNew->activeSelf());
  EXPECT_EQ(cSocketProcess::_goldCount, 0);
  EXPECT_EQ(Badge(), 5) << "the shown kind no longer counts as new";
  EXPECT_TRUE(gift->acceptAll->interactable());
  EXPECT_FALSE(gift->noListImage->activeSelf());
  // The label of the shown tab grows over several frames, so its final scale of 1.2 is checked
  // only after these.
  Frames(20);
  EXPECT_FLOAT_EQ(gift->lbGold->transform()->localScale().x, 1.2f);
  EXPECT_EQ(gift->lbPoint->color, gift->inactiveTabFontColor);

  // The point tab asks for its list; the answer refills the open box in place.
  gift->bPointTab->Press();
  // The request carries the tab button's own type, 52 for points, and not a position.
  EXPECT_EQ(ReadRequest<S_00_REQ_GIFTBOXINFO02>(WaitSent(S_00_REQ_GIFTBOXINFO02::kId)).nTABIDX, 52);
  EXPECT_FALSE(gift->pointNew->activeSelf());
  EXPECT_EQ(Badge(), 0) << "asking clears the badge";
  LobbyServices::SetButtonLock(false);
  R_00_SHOW_GIFTBOX02 points;
  points.lTABBTN = {TabButton(51, 1, "3"), TabButton(52, 0, "two")};
  points.lGIFTLIST = {Gift(9, "POINT", "d", 40)};
  points.stPOINT = st00_INT64::FromInt64(4321);
  Push(points);
  ASSERT_EQ(pm->StackIds(), std::vector<std::string>{"Gift"});
  EXPECT_EQ(pm->FindPopup("Gift")->GetComponent<PanelGiftGuild>(), gift);
  EXPECT_EQ(gift->type, "POINT");
  EXPECT_EQ(gift->lbPointTab->text, "Point(0)") << "a tab text that is not a number counts 0";
  EXPECT_EQ(gift->lbHave->text, "4,321");
  EXPECT_EQ(gift->lbHave->color, gift->pointColor);
  EXPECT_TRUE(gift->bGoldTab->gameObject()->activeSelf());
  EXPECT_FALSE(gift->bPointTab->gameObject()->activeSelf());
  EXPECT_EQ(gift->noListGuide->text, "No Point gifts. Point gifts come here.");
  // Also proves that the three gold cells are gone, and guards the indexing below against an empty
  // list.
  ASSERT_EQ(Cells().size(), 1u);
  EXPECT_EQ(Cells()[0]->lbValue->color, Cells()[0]->pointColor);
  EXPECT_TRUE(Cells()[0]->pointButtonObj->activeSelf());
  EXPECT_FALSE(Cells()[0]->goldButtonObj->activeSelf());
}

TEST_F(GiftBoxTest, ReceivingOneThenAllUpdatesListGoldSoundAndEffect) {
  widgettest::MakeSound();
  EffectManager* effects = EffectManager::Instance();  // the scene's own
  ASSERT_NE(effects, nullptr);
  PanelGiftGuild* gift = OpenBox(GoldBox({Gift(11, "GOLD", "a", 500), Gift(12, "GOLD", "b", 700)}));
  ASSERT_NE(gift, nullptr);
  ItemGiftGuild* first = CellOf(11);
  ASSERT_NE(first, nullptr);
  // The position is copied before the press because the cell may be gone or reused once the answer
  // arrives; the effect is compared with it later.
  const platform::Vector3 at = first->receiveButton->transform()->position();
  first->goldButtonObj->GetComponent<platform::Button>()->Press();
  const auto ask = ReadRequest<S_00_REQ_RECEIVEGIFT02>(WaitSent(S_00_REQ_RECEIVEGIFT02::kId));
  EXPECT_EQ(ask.nREC_ALL, 0);
  EXPECT_EQ(ask.stGIFTIDX.ToInt64(), 11);
  EXPECT_EQ(ask.szTYPE, "GOLD");

  // Clears the clips so that those heard from here on belong to the answers. Four follow, three
  // for gold and one for points, which is the count checked at the end.
  platform::AudioRecorder::Clear();
  Push(Received("GOLD", 0, 11, 100'000'750));
  ASSERT_EQ(gift->giftListController->CellData().size(), 1u);
  EXPECT_EQ(gift->giftListController->CellData()[0].stIDX.ToInt64(), 12);
  EXPECT_EQ(gift->lbGoldTab->text, "Gold(1)");
  EXPECT_EQ(MainTopProfile::Instance()->l_Gold->text, "100,000,750");
  // Only the low part is compared: 100,000,750 is one high unit and 750.
  EXPECT_EQ(cGlobalInfos::GetMainMyInfo()->nMYMONEY_L, 750);
  EXPECT_EQ(gift->lbHave->text, "100,000,750");
  EXPECT_EQ(widgettest::PlayedClips(), std::vector<std::string>{"GetGold"});
  platform::Transform* effect = effects->transform()->Find("GET_GOLD effect");
  ASSERT_TRUE(effect) << "played where the received gift was shown";
  EXPECT_FLOAT_EQ(effect->localScale().x, 0.2f);
  EXPECT_NEAR(effect->position().x, at.x, 1e-3);
  EXPECT_NEAR(effect->position().y, at.y, 1e-3);

  // A gift the box does not hold changes only the counts and amounts.
  Push(Received("GOLD", 0, 99, 100'000'800));
  EXPECT_EQ(gift->giftListController->CellData().size(), 1u);
  EXPECT_EQ(gift->lbGoldTab->text, "Gold(0)");

  // Receiving all sends index 0 with the flag set; the type alone says which kind is meant.
  gift->acceptAll->Press();
  const auto all = ReadRequest<S_00_REQ_RECEIVEGIFT02>(WaitSent(S_00_REQ_RECEIVEGIFT02::kId, 2));
  EXPECT_EQ(all.nREC_ALL, 1);
  EXPECT_EQ(all.stGIFTIDX.ToInt64(), 0);
  EXPECT_EQ(all.szTYPE, "GOLD");
  // The total is 100,000,800 plus the remaining 700. The caption, already at 0, must not go below
  // it.
  Push(Received("GOLD", 1, 0, 100'001'500));
  EXPECT_TRUE(gift->giftListController->CellData().empty());
  EXPECT_FALSE(gift->acceptAll->interactable());
  EXPECT_TRUE(gift->noListImage->activeSelf());
  EXPECT_EQ(gift->noListGuide->text, "No Gold gifts. Gold gifts come here.");
  EXPECT_EQ(gift->lbGoldTab->text, "Gold(0)");
  EXPECT_EQ(MainTopProfile::Instance()->l_Gold->text, "100,001,500");

  // A point gift shows the new point total; the gold stays.
  Push(Received("POINT", 1, 0, 9000));
  EXPECT_EQ(gift->type, "POINT");
  EXPECT_EQ(gift->lbHave->text, "9,000");
  EXPECT_EQ(gift->_info.stPOINT.ToInt64(), 9000);
  EXPECT_EQ(MainTopProfile::Instance()->l_Gold->text, "100,001,500");
  EXPECT_EQ(widgettest::PlayedClips().size(), 4u) << "GetGold for every answer";
}

TEST_F(GiftBoxTest, CellsShowSenderDateAndOperatorMark) {
  // Eight digits are read as year, month and day and shown in reverse order. The last input also
  // has eight characters, so length alone does not make a date.
  const std::pair<std::string, std::string> lines[] = {
      {"20231231", "(31 . 12 . 2023)"},
      {"20240101", "(01 . 01 . 2024)"},
      {"20240230", "20240230"},  // no such day: shown as received
      {"2024-1-1", "2024-1-1"},
  };
  // The expected nick goes through the literal helper, so the tag-like part of "a<b>" is shown as
  // text and only the date is coloured.
  for (const auto& [date, shown] : lines)
    EXPECT_EQ(ItemGiftGuild::NickLine("a<b>", date),
              platform::RichLiteral("a<b>") + "   <color=#9039DE>" + shown + "</color>")
        << date;

  // The mark depends on the operator's nick, "Operator", being contained in the sender's, whatever
  // the case.
  st00_GIFTDATA02 fromOperator = Gift(1, "GOLD", "the OPERATOR team", 5);
  fromOperator.stPHOTO.szPHOTO = "p/1.jpg";
  st00_GIFTDATA02 fromPlayer = Gift(2, "GOLD", "Sam", 1'234'567);
  // This sender has no photo, so the picture falls back to the default chosen by sex and nick.
  fromPlayer.nSEX = 1;
  PanelGiftGuild* gift = OpenBox(GoldBox({fromOperator, fromPlayer}));
  ASSERT_NE(gift, nullptr);
  ItemGiftGuild* op = CellOf(1);
  ItemGiftGuild* player = CellOf(2);
  ASSERT_TRUE(op && player);
  EXPECT_TRUE(op->adminObject->activeSelf());
  EXPECT_FALSE(player->adminObject->activeSelf());
  EXPECT_EQ(player->pic->sprite(), LobbyPhotos::DefaultSprite(1, "Sam"));
  EXPECT_EQ(player->lbValue->text, "1,234,567");
  EXPECT_EQ(player->message->text, "thanks");
  // Pressing the picture asks for the profile of the gift's sender.
  player->pic->GetComponentInChildren<platform::Button>()->Press();
  EXPECT_EQ(ReadRequest<S_00_REQ_USERINFO01>(WaitSent(S_00_REQ_USERINFO01::kId)).szNICK, "Sam");
}

}  // namespace
