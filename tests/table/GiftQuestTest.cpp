/*
 * Checks the side panel that lists gifts and quests, from the request sent on opening to the
 * reward being collected. The side menu opens and closes the panel, and opening asks the server
 * for the shown tab, limited by a cool-down. Tests feed replies directly into the panel's setup
 * methods, then read the scroll data, the cells and the marks. Cells exist only after a frame has
 * passed with the content shown, so tests that press a cell switch the content on first.
 */
#include <gtest/gtest.h>

#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SideMenu.h"
#include "table/Common_SendPk.h"
#include "table/widgets/GamePanelGiftQuest.h"
#include "table/widgets/TableWidgetsWiring.h"
#include "tests/table/TableFixture.h"
#include "wire/room/CommonIdMessages.h"
#include "wire/room/CommonIdReplies.h"

namespace {

using namespace tabletest;

// Without explicit values a quest stands at 1 of 2 and pays 1500; the state decides its place in
// the list.
stID_QUEST Quest(const std::string& code, int state, int cur = 1, int max = 2) {
  stID_QUEST q;
  q.szQUESTCODE = code;
  q.szTITLE = "title " + code;
  q.nCURVALUE = cur;
  q.nMAXVALUE = max;
  q.nQUESTSTATE = state;
  q.stREWARDMONEY = stINT64::FromInt64(1500);
  return q;
}

stID_GIFTDATA Gift(std::int64_t idx, const std::string& nick) {
  stID_GIFTDATA g;
  g.stGIFTIDX = stINT64::FromInt64(idx);
  g.szNICK = nick;
  g.stREWARDMONEY = stINT64::FromInt64(1234567);
  return g;
}

// Reads the scroll's data rather than its cells, so the order is visible without waiting for a
// frame.
std::vector<std::string> Codes(const GamePanelGiftQuest* panel) {
  std::vector<std::string> out;
  for (const auto& q : panel->questScroll->CellData()) out.push_back(q.szQUESTCODE);
  return out;
}

class GiftQuestTest : public RoomPeerTest {
 protected:
  GamePanelGiftQuest* Build() {
    BuildTable(Parts(4));
    auto* panel = GamePanelGiftQuest::Find();
    // EXPECT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_NE(panel, nullptr);
    return panel;
  }
  std::vector<std::int32_t> Ids() {
    std::vector<std::int32_t> ids;
    for (const auto& m : Requests()) ids.push_back(m.id);
    return ids;
  }
  static constexpr auto kListTab = static_cast<std::int32_t>(COMMON_ID_PK::S_ID_REQ_RECLIST_TAB);
  // Sent last by a test to prove that nothing else was sent before it.
  static constexpr auto kMarker = static_cast<std::int32_t>(COMMON_ID_PK::S_ID_REQ_SENDTO_TIP);
};

// At 60 frames a second the menu opens at 0 s, closes at 0.5 s and reopens near 1.2 s, inside the
// cool-down. It closes again at 4.5 s and opens at about 7.8 s, 3.3 s later. Just the first and
// the last opening ask for the list.
TEST_F(GiftQuestTest, OpeningRequestsTheShownTabAtMostOnceInThreeSeconds) {
  GamePanelGiftQuest* panel = Build();
  platform::SideMenu* menu = panel->sideMenu.get();
  menu->OnHandle();  // opens: gift list requested
  EXPECT_TRUE(panel->main->activeSelf());
  EXPECT_TRUE(panel->loading->activeSelf());
  Frames(30);
  menu->OnHandle();  // closes within 3 s
  Frames(40);
  EXPECT_FALSE(panel->main->activeSelf()) << "the content hides 0.5 s after closing";
  menu->OnHandle();  // reopens within 3 s: the previous list, no request
  Frames(200);       // past the cool-down
  menu->OnHandle();  // closes: starts the cool-down again but requests nothing
  Frames(200);
  menu->OnHandle();  // opens after the cool-down: requests
  Common_SendPk::Req_ID_REQ_SENDTO_TIP();
  ASSERT_TRUE(WaitRequests(3));
  EXPECT_EQ(Ids(), (std::vector<std::int32_t>{kListTab, kListTab, kMarker}));
  EXPECT_EQ(Read<S_ID_REQ_RECLIST_TAB>(Requests()[0]).nTABIDX, 16);
}

TEST_F(GiftQuestTest, AGiftListFillsTheTabsTheBalanceAndTheEmptyNotice) {
  GamePanelGiftQuest* panel = Build();
  panel->main->SetActive(true);
  R_ID_RECLIST_GIFT gifts;
  gifts.stSUBMONEY = stINT64::FromInt64(1234567);
  stBUTTONSET quest, gift;
  quest.nINDEX = 25;
  // State 1 leaves a tab free to press; state 2 marks it as the open one, so its button is
  // disabled.
  quest.nSTATE = 1;
  gift.nINDEX = 26;
  gift.nSTATE = 2;
  gifts.lTAB = {quest, gift};
  panel->SetupGift(gifts);
  EXPECT_TRUE(panel->noGift->activeSelf());
  EXPECT_EQ(panel->subGold->text, "1,234,567");
  EXPECT_EQ(panel->questTabIdx, 25);
  EXPECT_EQ(panel->giftTabIdx, 26);
  EXPECT_TRUE(panel->tabQuest->interactable());
  EXPECT_FALSE(panel->tabGift->interactable());

  // Two gifts share the id 7, to show that collecting removes one entry and not every match.
  gifts.lGITFLIST = {Gift(7, "ann"), Gift(8, "bob"), Gift(7, "ann again")};
  panel->SetupGift(gifts);
  EXPECT_FALSE(panel->noGift->activeSelf());
  Frames(1);
  auto cells = panel->giftScroll->gameObject()->GetComponentsInChildren<GameGiftItem>();
  ASSERT_FALSE(cells.empty());
  EXPECT_EQ(cells[0]->text->text, "ann");
  EXPECT_EQ(cells[0]->gold->text, "1,234,567");
  cells[0]->OnReceive();
  ASSERT_EQ(panel->giftScroll->CellData().size(), 2u);
  EXPECT_EQ(panel->giftScroll->CellData()[0].szNICK, "bob");
  EXPECT_EQ(panel->giftScroll->CellData()[1].szNICK, "ann again") << "only the first entry of that id leaves";
  ASSERT_TRUE(WaitRequests(1));
  EXPECT_EQ(Read<S_ID_REQ_RECEIVEGIFT>(Requests()[0]).stGIFTIDX.ToInt64(), 7);
}

TEST_F(GiftQuestTest, QuestsAreSortedByStateKeepingTheServerOrderAndCollectingMovesOneAtOnce) {
  GamePanelGiftQuest* panel = Build();
  // Quest "a" is listed as timed, so its progress of 3600 / 7200 seconds shows in minutes, as 60 /
  // 120.
  panel->timeQuestData.timeKeyList = {"a"};
  panel->main->SetActive(true);
  R_ID_RECLIST_QUEST quests;
  // State 0 can be collected, 1 is in progress and 2 is done, and they sort in that order. Within
  // a state the incoming order holds: b before d, a before e.
  quests.lQUESTLIST = {Quest("a", 1, 3600, 7200), Quest("b", 0), Quest("c", 2), Quest("d", 0), Quest("e", 1)};
  panel->SetupQuest(quests);
  EXPECT_EQ(Codes(panel), (std::vector<std::string>{"b", "d", "a", "e", "c"}));
  EXPECT_TRUE(panel->questScroll->gameObject()->activeSelf());
  EXPECT_FALSE(panel->giftScroll->gameObject()->activeSelf());
  Frames(1);
  auto cells = panel->questScroll->gameObject()->GetComponentsInChildren<GameQuestItem>();
  ASSERT_GE(cells.size(), 3u);
  GameQuestItem* ready = cells[0];
  EXPECT_TRUE(ready->receive->activeSelf());
  EXPECT_FALSE(ready->idle->activeSelf());
  EXPECT_EQ(ready->receive->GetComponentInChildren<platform::Text>()->text, "1 / 2");
  EXPECT_EQ(cells[2]->progress->text, "60 / 120");
  EXPECT_TRUE(cells[2]->idle->activeSelf());

  ready->OnReceive();
  EXPECT_TRUE(ready->complete->activeSelf());
  EXPECT_FALSE(ready->receive->activeSelf());
  // Collecting turns b from state 0 to 2 and sorts the current list again. As b stood ahead of c,
  // it also comes first among the done ones.
  EXPECT_EQ(Codes(panel), (std::vector<std::string>{"d", "a", "e", "b", "c"}));
  ASSERT_TRUE(WaitRequests(1));
  EXPECT_EQ(Read<S_ID_REQ_QUESTREWARD>(Requests()[0]).szQUESTCODE, "b");
}

TEST_F(GiftQuestTest, NewMarksLightOnlyForRisingCountsTheOpenTabDoesNotShow) {
  GamePanelGiftQuest* panel = Build();
  R_ID_REWORD_COUNT counts;
  counts.nGIFT_COUNT = 3;
  panel->UpdateCount(counts);
  EXPECT_TRUE(panel->giftNew->activeSelf());
  EXPECT_TRUE(panel->allNew->activeSelf());
  // The same count of 3 again is no rise, so both marks go out.
  panel->UpdateCount(counts);
  EXPECT_FALSE(panel->giftNew->activeSelf());
  EXPECT_FALSE(panel->allNew->activeSelf());
  panel->sideMenu->Open();  // the gift tab is the one shown
  counts.nGIFT_COUNT = 4;
  counts.nQUEST_COUNT = 1;
  // Gifts rise from 3 to 4, but their tab is open, so only the quests' rise from 0 to 1 lights a
  // mark, and with it the one on the handle.
  panel->UpdateCount(counts);
  EXPECT_FALSE(panel->giftNew->activeSelf());
  EXPECT_TRUE(panel->questNew->activeSelf());
  EXPECT_TRUE(panel->allNew->activeSelf());
  // The quest list clears its own mark and the handle's.
  panel->SetupQuest(R_ID_RECLIST_QUEST{});
  EXPECT_FALSE(panel->questNew->activeSelf());
  EXPECT_FALSE(panel->allNew->activeSelf());
}

TEST_F(GiftQuestTest, TheBalanceTweensOnlyWhileTheContentIsShown) {
  GamePanelGiftQuest* panel = Build();
  panel->subGold->text = "old";
  // The content is hidden, so the label must keep its old text even after the tween's time.
  panel->UpdateSubMoney(5000);
  Frames(20);
  EXPECT_EQ(panel->subGold->text, "old");
  // Opening shows the content, and the same amount now reaches the label in its short form.
  panel->sideMenu->OnHandle();
  panel->UpdateSubMoney(5000);
  Frames(20);
  EXPECT_EQ(panel->subGold->text, "5.0K");
  // The handlers reach the panel through the table's links once the widgets are installed.
  TableWidgetsWiring::Install();
  ASSERT_TRUE(TableLinks::HasGiftQuestPanel());
  TableLinks::UpdateSubMoney(stINT64::FromInt64(7000));
  Frames(20);
  EXPECT_EQ(panel->subGold->text, "7.0K");
}

}  // namespace
