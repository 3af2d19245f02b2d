// The quest popup: tabs, rows, time quests, tab changes, collecting and the
// reward's gold, fed by the main server's quest messages; where its tabs lie.

#include <gtest/gtest.h>

#include "core/Config.h"
#include "core/cGlobalInfos.h"
#include "lobby/main/HomeFrame.h"
#include "lobby/quest/PanelQuest.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "shell/skeletal/SpineUI.h"
#include "tests/lobby/chat/ChatSceneFixture.h"
#include "wire/lobby/ProfileMessages.h"
#include "wire/lobby/QuestMessages.h"
#include "wire/lobby/SuccessMessages.h"

namespace {

using namespace lobbytest;

// Builds one tab record as the server would send it. The current flag travels as 0 or 1, and
// rewards is the count that decides whether the tab shows its new marker.
st00_QUESTTAB01 Tab(int idx, int done, int count, int rewards, bool current) {
  st00_QUESTTAB01 t;
  t.nTABIDX = idx;
  t.nCOMPLETECNT = done;
  t.nQUESTCNT = count;
  t.nREWORDCNT = rewards;
  t.nCURTAB = current ? 1 : 0;
  return t;
}

// Builds one quest record. The reward is split into hundred millions and the rest, so 100000000
// becomes H 1 and L 0, while 950 becomes H 0 and L 950. In these tests state 0 is still running, 1
// can be collected and 2 is finished.
st00_QUEST01 Quest(const std::string& code, int cur, int max, std::int64_t reward, int state) {
  st00_QUEST01 q;
  q.szQUESTCODE = code;
  q.szICONCODE = "ICON_WIN_3";
  q.szTITLE = "Title " + code;
  q.nCURVALUE = cur;
  q.nMAXVALUE = max;
  q.nREWARDMONEY_H = static_cast<std::int32_t>(reward / 100000000);
  q.nREWARDMONEY_L = static_cast<std::int32_t>(reward % 100000000);
  q.nQUESTSTATE = state;
  return q;
}

class PanelQuestTest : public ChatSceneTest {
 protected:
  void SetUp() override {
    ChatSceneTest::SetUp();
    // The done stamp is chosen by language, and the row test expects quest_done_id, so the
    // language is fixed before any popup opens.
    Config::setInt(CONFIGIDX::LANGUAGE, 1);
  }
  // Opens the popup the way the server does, by pushing the frame message, with tab 2 current and
  // one quest in each state. The expectation inside does not stop the test, so callers still have
  // to assert the returned pointer.
  PanelQuest* Open() {
    R_00_SHOW_QUESTFRAME01 frame;
    frame.szGUIDEMSG = "Collect <b>today";
    frame.lTABLIST = {Tab(1, 3, 7, 0, false), Tab(2, 1, 4, 2, true), Tab(3, 0, 2, 0, false), Tab(4, 0, 1, 0, false)};
    frame.lQUESTLIST = {Quest("QT_PLAYTIME_DAY", 5400, 7200, 1500000, 0), Quest("Q_WIN", 4, 4, 950, 1),
                        Quest("Q_DONE", 2, 2, 100000000, 2)};
    // Only the finished quest gets an icon code that matches no picture; the other two keep
    // ICON_WIN_3.
    frame.lQUESTLIST[2].szICONCODE = "ICON_OF_NO_KIND";
    Push(frame);
    Frames(30);
    PanelQuest* panel = Find<PanelQuest>();
    EXPECT_TRUE(panel && PopupManager::Instance()->IsOpen("Quest"));
    return panel;
  }
  // Finds the cell that shows a quest by its code, not by its position. Inactive cells are passed
  // over, since what they hold is not on show. Returns null when no active cell matches, so
  // callers assert the result.
  static ItemQuest* Row(PanelQuest* panel, const std::string& code) {
    for (auto& cell : panel->listController->cells)
      if (auto* item = dynamic_cast<ItemQuest*>(cell.get()); item && item->gameObject()->activeSelf() && item->_info.szQUESTCODE == code)
        return item;
    return nullptr;
  }
};

TEST_F(PanelQuestTest, FrameShowsTabsAndRows) {
  PanelQuest* panel = Open();
  ASSERT_TRUE(panel);
  // The lists count from 0 while tab numbers count from 1, so index 0 is tab 1 with 3 of 7 quests
  // complete.
  EXPECT_EQ(panel->l_TabProgressList_TMP[0]->text, "(3 / 7)");
  // The new marker follows the reward count: tab 1 has 0 and hides it, tab 2 has 2 and shows it.
  EXPECT_FALSE(panel->tabNewList[0]->activeSelf());
  EXPECT_TRUE(panel->tabNewList[1]->activeSelf());
  EXPECT_EQ(panel->GetCurrentTabIdx(), 2);
  EXPECT_FALSE(panel->tabList[1]->interactable()) << "the tab on show is chosen";
  // The tag has to survive as plain characters, so the guide text is compared through plainText.
  EXPECT_EQ(panel->l_GuideText->plainText(), "Collect <b>today");

  ItemQuest* time = Row(panel, "QT_PLAYTIME_DAY");
  ItemQuest* ready = Row(panel, "Q_WIN");
  ItemQuest* done = Row(panel, "Q_DONE");
  ASSERT_TRUE(time && ready && done);
  // A play time quest is shown divided by 60, so 5400 of 7200 reads 90 / 120. Q_WIN is a plain
  // count and stays 4 / 4. The slider is 5400 / 7200 = 0.75 either way.
  EXPECT_EQ(time->lbProgress->text, "90 / 120");
  EXPECT_FLOAT_EQ(time->slider->value(), 0.75f);
  EXPECT_EQ(time->lbGold->text, "1.5M");
  EXPECT_EQ(ready->lbGold->text, "950");
  EXPECT_EQ(ready->lbProgress->text, "4 / 4");
  EXPECT_EQ(time->sprQuestMark->sprite, "quest_icon_win");
  EXPECT_TRUE(time->sprQuestMark->enabled());
  EXPECT_FALSE(done->sprQuestMark->enabled()) << "an icon code of no kind leaves the place empty, not a plain box";

  // The three states in turn: a running quest keeps its button but it can't be pressed, a
  // collectable one can be pressed, and a finished one swaps the button for the stamp.
  EXPECT_TRUE(time->button->gameObject()->activeSelf());
  EXPECT_FALSE(time->button->interactable());
  EXPECT_EQ(time->back->sprite, "quest_row_progress");
  EXPECT_TRUE(ready->button->interactable());
  EXPECT_EQ(ready->back->sprite, "quest_row_done");
  EXPECT_FALSE(ready->sprComplete->gameObject()->activeSelf());
  EXPECT_FALSE(done->button->gameObject()->activeSelf());
  EXPECT_TRUE(done->sprComplete->gameObject()->activeSelf());
  EXPECT_EQ(done->sprComplete->sprite, "quest_done_id") << "the stamp in the player's language";
  EXPECT_EQ(done->sprLabel->sprite, "quest_label_week");
}

TEST_F(PanelQuestTest, ChangingTabAsksForItsListAndTheLabelFollowsTheTabNumber) {
  PanelQuest* panel = Open();
  ASSERT_TRUE(panel);
  // Index 2 is the third tab, so the request must carry number 3. The selection moves on the tap,
  // before the test pushes any list.
  panel->tabList[2]->onClick.Invoke();
  Frames(30);
  EXPECT_EQ(ReadRequest<S_00_REQ_QUESTTAB01>(WaitSent(S_00_REQ_QUESTTAB01::kId)).nTABIDX, 3);
  EXPECT_FALSE(panel->tabList[2]->interactable());
  EXPECT_TRUE(panel->tabList[1]->interactable());

  const struct {
    int tab;
    bool shown;
    // Only tabs 2 and 3 carry a period label; 1 and 4 must hide it, and their empty sprite is
    // never compared.
    const char* sprite;
  } cases[] = {{1, false, ""}, {2, true, "quest_label_week"}, {3, true, "quest_label_month"}, {4, false, ""}};
  for (const auto& c : cases) {
    R_00_REF_QUESTLIST01 list;
    list.nQUESTTABIDX = c.tab;
    list.lQUESTLIST = {Quest("Q_T" + std::to_string(c.tab), 1, 2, 10, 0)};
    Push(list);
    // The pushed list alone moves the current tab number; no tab is tapped inside this loop.
    EXPECT_EQ(panel->GetCurrentTabIdx(), c.tab);
    ItemQuest* row = Row(panel, "Q_T" + std::to_string(c.tab));
    ASSERT_TRUE(row) << c.tab;
    EXPECT_EQ(row->sprLabel->gameObject()->activeSelf(), c.shown) << c.tab;
    if (c.shown) {
      EXPECT_EQ(row->sprLabel->sprite, c.sprite);
    }
  }
}

TEST_F(PanelQuestTest, CollectingAsksForTheRewardAndTheListAndTheRewardRaisesMyGold) {
  EffectManager* effects = EffectManager::Instance();  // the scene's own
  ASSERT_NE(effects, nullptr);
  PanelQuest* panel = Open();
  ASSERT_TRUE(panel);
  ItemQuest* ready = Row(panel, "Q_WIN");
  ASSERT_TRUE(ready);
  ready->button->onClick.Invoke();
  EXPECT_EQ(ReadRequest<S_00_REQ_QUESTREWARD01>(WaitSent(S_00_REQ_QUESTREWARD01::kId)).szQUESTCODE, "Q_WIN");
  EXPECT_EQ(ReadRequest<S_00_REQ_QUESTTAB01>(WaitSent(S_00_REQ_QUESTTAB01::kId)).nTABIDX, 2);
  // The marker goes with the tap itself, as no reward answer has been pushed yet.
  EXPECT_FALSE(panel->tabNewList[1]->activeSelf());

  // A reward for a quest not on show only redraws the tabs.
  R_00_SUCC_QUESTREWARD01 other;
  other.lTABLIST = {Tab(1, 4, 7, 0, false), Tab(2, 2, 4, 1, true), Tab(3, 0, 2, 0, false), Tab(4, 0, 1, 0, false)};
  other.stREWARDQUEST = Quest("Q_ELSEWHERE", 1, 1, 5, 2);
  other.nAFTERMONEY_L = 777;
  Push(other);
  EXPECT_EQ(panel->l_TabProgressList_TMP[0]->text, "(4 / 7)");
  // The message carries 777, yet the gold stays 0, because its quest has no row on show.
  EXPECT_EQ(cGlobalInfos::GetMainMyInfo()->nMYMONEY_L, 0);

  // The copy keeps the tabs and changes the quest to one that has a row, so the money fields now
  // count.
  R_00_SUCC_QUESTREWARD01 reward = other;
  reward.stREWARDQUEST = Quest("Q_WIN", 4, 4, 950, 2);
  reward.nAFTERMONEY_H = 1;
  reward.nAFTERMONEY_L = 950;
  Push(reward);
  EXPECT_EQ(cGlobalInfos::GetMainMyInfo()->nMYMONEY_H, 1);
  EXPECT_EQ(cGlobalInfos::GetMainMyInfo()->nMYMONEY_L, 950);
  // H 1 and L 950 join to 100000000 + 950, shown with separators.
  EXPECT_EQ(MainTopProfile::Instance()->l_Gold->text, "100,000,950");
  platform::Transform* effect = effects->transform()->Find("GET_GOLD effect");
  ASSERT_TRUE(effect);
  EXPECT_FLOAT_EQ(effect->localScale().x, 0.2f);
  // The effect has to start at the collected row's button, so its x is compared with that
  // button's.
  EXPECT_NEAR(effect->position().x, ready->button->transform()->position().x, 1e-3);
}

// The tab row lies on the panel, before and after a change of tab resizes
// its tabs, and each collect button carries its label.
TEST_F(PanelQuestTest, TheTabsLieOnThePanelAndTheCollectButtonsSayCollect) {
  // The label is checked against the real text table, which has to be in place before the popup is
  // opened.
  UseShippedTexts(ELANGUAGE::INDIA);
  PanelQuest* panel = Open();
  ASSERT_TRUE(panel);
  // GetWorldCorners starts at the bottom left and goes clockwise, so corners 0 and 2 span the
  // whole rectangle.
  auto corners = [](platform::Component* c, platform::Vector3 (&out)[4]) {
    c->GetComponent<platform::RectTransform>()->GetWorldCorners(out);
  };
  auto tabsOnPanel = [&](const char* when) {
    platform::Vector3 p[4];
    corners(panel, p);
    for (auto& tab : panel->tabList) {
      platform::Vector3 t[4];
      corners(tab.get(), t);
      // Touching the panel's edge still counts as lying on it.
      EXPECT_TRUE(t[0].x >= p[0].x && t[2].x <= p[2].x && t[0].y >= p[0].y && t[2].y <= p[2].y)
          << tab->gameObject()->name() << " " << when << ": [" << t[0].x << ", " << t[2].x << "] outside the panel's ["
          << p[0].x << ", " << p[2].x << "]";
    }
  };
  tabsOnPanel("on opening");
  panel->tabList[3]->onClick.Invoke();
  Frames(30);
  tabsOnPanel("after a change of tab");

  // One running and one collectable quest: the label has to be there whether or not the button can
  // be pressed.
  for (const char* code : {"QT_PLAYTIME_DAY", "Q_WIN"}) {
    ItemQuest* row = Row(panel, code);
    ASSERT_TRUE(row) << code;
    platform::Transform* label = row->button->transform()->Find("Label");
    ASSERT_TRUE(label) << code;
    EXPECT_EQ(label->gameObject()->GetComponent<platform::Text>()->text, "Ambil") << code;
  }
}

}  // namespace
