/*
 * Tests the panel that lists players to invite to a room. Opening it clears the old rows,
 * CreateListUser adds a row for a player who has at least the room's minimum gold, and Reposition
 * lays the rows out and settles the hint for an empty list. Taps, focus and the two buttons go to
 * the current scene loop, here a recording one whose fields the tests read. The room reply and the
 * scene loop are global pointers, set before a test and cleared after it.
 */
#include "legacy_darez/lobby_panels/Panel_Invite.h"

#include <gtest/gtest.h>

#include "core/cGlobalInfos.h"
#include "legacy_darez/scene/LegacyText.h"
#include "legacy_darez/scene/gPTBuffer.h"
#include "shell/text/StringTableFiles.h"
#include "shell/text/StringTables.h"
#include "tests/legacy_darez/RecordingSceneLoop.h"
#include "tests/support/EngineFixture.h"
#include "wire/room/CommonIdReplies.h"

using platform::GameObject;

namespace {

class PanelInviteTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gPTBuffer::ResetForTests();
    GTEXT::ResetForTests();
    LTEXTUI::ResetForTests();
    StringTableManager::ResetForTests();
    // The panel takes its minimum from this global room reply: 5000 is the limit the cases below
    // lie on or under.
    auto room = std::make_shared<R_ID_INTOROOMOK>();
    room->stMIN_LIMIT.nLO = 5000;
    cGlobalInfos::_g_pacIntoRoomOK_ID = room;
    {
      platform::BuildScope scope;
      auto* tables = GameObject::Create("StringTableManager")->AddComponent<StringTableManager>();
      tables->m_strDatas = StringTableFiles::LoadDefaultTables();
      invite = Panel_Invite::Build(GameObject::Create("UI")->transform());
    }
    StringTableManager::Instance()->ChangeLanguage(ELANGUAGE::ENGLISH);
    ILegacySceneLoop::current = &loop;
    Frames(1);
  }
  void TearDown() override {
    // The loop is a member of the fixture, so the global pointer must be cleared before the
    // fixture goes away.
    ILegacySceneLoop::current = nullptr;
    cGlobalInfos::_g_pacIntoRoomOK_ID.reset();
    EngineTest::TearDown();
    StringTableManager::ResetForTests();
  }
  // The answer as the scene loop hands it over: open, offer each, lay out.
  void Offer(const std::vector<std::pair<std::string, int64_t>>& players) {
    invite->EnablePanel(true);
    for (const auto& [nick, gold] : players) invite->CreateListUser(nick, gold);
    invite->Reposition();
    Frames(1);
  }
  std::vector<std::string> Nicks() const {
    std::vector<std::string> out;
    for (const auto& row : invite->IvUsers) out.push_back(row->GetID());
    return out;
  }
  // The hint is a picture and a label; this is true only when both are active.
  bool HintShown() const { return invite->noListSprite->gameObject()->activeSelf() && invite->noListLabel->gameObject()->activeSelf(); }
  RecordingSceneLoop loop;
  Panel_Invite* invite = nullptr;
};

TEST_F(PanelInviteTest, StartsHiddenWithItsTextsAtItsPlace) {
  EXPECT_EQ(Panel_Invite::Instance.get(), invite);
  EXPECT_FALSE(invite->isShown());
  EXPECT_EQ(invite->mPanel->transform()->localPosition(), platform::Vector3(-236, 0, -90));
  EXPECT_EQ(invite->ulTitle->text, GTEXT::get(GTEXTIDX::T_INVITE_TITLE).value());
  EXPECT_EQ(invite->ulGOLD->text, GTEXT::get(GTEXTIDX::T_INVITE_GOLD).value());
  // The hint comes from the string tables, unlike the title and the gold heading, which come from
  // GTEXT. That is why the fixture sets up both.
  EXPECT_EQ(invite->noListLabel->text, STM::Get("M_NO_LIST_ROOM"));
  EXPECT_FALSE(invite->noListLabel->text.empty());
}

TEST_F(PanelInviteTest, ListsPlayersFromTheRoomMinimumAndShowsTheHintWhenNoneQualifies) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, int64_t>> players;
    std::vector<std::string> listed;
  } cases[] = {
      {"empty answer", {}, {}},
      {"all below", {{"a", 4999}, {"b", 0}}, {}},
      {"at and below", {{"at", 5000}, {"below", 4999}, {"rich", 123456789}}, {"at", "rich"}},
  };
  // The cases share one panel, so each one also checks that the rows and the hint of the case
  // before are gone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Offer(c.players);
    EXPECT_TRUE(invite->isShown());
    EXPECT_EQ(Nicks(), c.listed);
    EXPECT_EQ(HintShown(), c.listed.empty());
    // Opening puts the list back to its starting place, whatever the scroll position was.
    EXPECT_EQ(invite->scrollViewPanel->transform()->localPosition(), platform::Vector3(10, 0, 0));
  }
  // Rows stack in arrival order; gold has its commas, silver is hidden.
  ASSERT_EQ(invite->IvUsers.size(), 2u);
  // The player "below" got no row, so "rich" is at index 1 although it was offered third.
  IvIserItem* rich = invite->IvUsers[1].get();
  EXPECT_LT(rich->transform()->localPosition().y, invite->IvUsers[0]->transform()->localPosition().y);
  EXPECT_EQ(rich->ulGold->text, "123,456,789");
  EXPECT_TRUE(rich->ulGold->enabled());
  EXPECT_FALSE(rich->ulSilver->enabled());
  EXPECT_FALSE(rich->usSMark->enabled());
}

TEST_F(PanelInviteTest, FocusMovesBetweenRowsAndReopeningDropsItAndTheRows) {
  Offer({{"a", 6000}, {"b", 7000}});
  IvIserItem* a = invite->IvUsers[0].get();
  IvIserItem* b = invite->IvUsers[1].get();
  EXPECT_NEAR(a->ussLineBar->alpha(), IvIserItem::kUnfocusAlpha, 1e-6);
  EXPECT_EQ(a->ussLineBar->color.g, 0.5f);

  // A tap goes to the scene loop with the row's object.
  a->gameObject()->SendMessage("OnClick");
  // A tap is only reported; the test sets the focus itself afterwards, by SetFocusBlend.
  ASSERT_EQ(loop.inviteTaps.size(), 1u);
  EXPECT_EQ(loop.inviteTaps[0], a->gameObject());

  a->SetFocusBlend(true);
  EXPECT_EQ(loop.focus, a);
  b->SetFocusBlend(true);
  EXPECT_EQ(loop.focus, b);
  // Giving b the focus dims a as well, so two bars are never bright together here.
  EXPECT_NEAR(a->ussLineBar->alpha(), IvIserItem::kUnfocusAlpha, 1e-6);
  EXPECT_NEAR(b->ussLineBar->alpha(), IvIserItem::kFocusAlpha, 1e-6);
  // Focusing the focused row again must keep it bright: the call sets a state and does not toggle.
  b->SetFocusBlend(true);
  EXPECT_EQ(loop.focus, b);
  EXPECT_NEAR(b->ussLineBar->alpha(), IvIserItem::kFocusAlpha, 1e-6);

  // Removing the focused row drops the focus with it.
  invite->DeleteListUser("b");
  // The loop holds a plain pointer to the row, which would dangle if the focus outlived it.
  EXPECT_EQ(loop.focus, nullptr);
  EXPECT_EQ(Nicks(), std::vector<std::string>{"a"});

  // This time the focus is dropped by closing the panel, while the row "a" still exists; the next
  // opening removes the row.
  a->SetFocusBlend(true);
  invite->EnablePanel(false);
  EXPECT_EQ(loop.focus, nullptr);
  EXPECT_FALSE(invite->isShown());
  Offer({{"c", 9000}});
  EXPECT_EQ(Nicks(), std::vector<std::string>{"c"});
  EXPECT_EQ(loop.focus, nullptr);
}

TEST_F(PanelInviteTest, NicksShowTheirColourCodesAsTypedAndButtonsReachTheSceneLoop) {
  Offer({{"[ff0000]red", 9000}});
  platform::WidgetLabel* nick = invite->IvUsers[0]->ulID.get();
  // The printed text still has the code in it, so a nick cannot colour itself in the list.
  EXPECT_EQ(nick->printedText(), "[ff0000]red");
  // The buttons are found by object name, so renaming them in the panel breaks this lookup.
  invite->mPanel->transform()->Find("BtnInvite")->gameObject()->SendMessage("OnClick");
  invite->mPanel->transform()->Find("BtnCancel")->gameObject()->SendMessage("OnClick");
  EXPECT_EQ(loop.inviteOks, 1);
  EXPECT_EQ(loop.inviteCancels, 1);
}

}  // namespace
