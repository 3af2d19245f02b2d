// A game's lobby: the play-set selectors and their layout, the ante entries,
// the user-count bars, the recent-room button and the menus' places.

#include <gtest/gtest.h>

#include "lobby/main/ChannelManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "tests/lobby/main/MainSceneFixture.h"
#include "wire/lobby/LobbyEntryMessages.h"
#include "wire/lobby/RoomListMessages.h"

namespace {

using namespace lobbytest;

// Builds a play set with predictable numbers: option i has index 10 + i and player entry i stands
// for 2 + i players. The second entry of each list is the current one, so the defaults are option
// 11 and 3 players. A list shorter than two has no current entry.
R_00_REF_GAMEPLAYSET01 Set(int options, int players, std::vector<int> antes) {
  R_00_REF_GAMEPLAYSET01 m;
  for (int i = 0; i < options; ++i) {
    st00_GPSOPTION01 o;
    // The name carries the server's bracket colour markup, which the view has to turn into
    // rich-text colour tags before showing it.
    o.szFILTERNAME = "[FF0000]O" + std::to_string(i) + "[-]";
    o.nOPTIONIDX = 10 + i;
    o.nCURRENTSET = i == 1 ? 1 : 0;
    m.lOPTIONLIST.push_back(o);
  }
  for (int i = 0; i < players; ++i) {
    st00_GPSPLAYER01 p;
    p.szFILTERNAME = "P" + std::to_string(i);
    p.nCOUNT = 2 + i;
    p.nCURRENTSET = i == 1 ? 1 : 0;
    m.lPLAYERLIST.push_back(p);
  }
  for (int lo : antes) {
    st00_GPSANTE01 a;
    a.nANTEMONEY_L = lo;
    // An ante of 5000 is the one that arrives closed; other amounts are open.
    a.nBTNSTATE = lo == 5000 ? 0 : 1;
    m.lANTELIST.push_back(a);
  }
  return m;
}

// The tests begin in the lobby of game "36", entered from "Main" after a login. No play set has
// been given yet, so each test supplies its own through SetGamePlaySetInfo.
class LobbyViewTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    LogInToMain();
    channel = ChannelManager_New::Instance();
    TavriSceneManager::lastGameLobbySceneCode = "36";
    TavriSceneManager::Instance()->SetScene("Lobby");
  }
  // Decodes the user-count requests the peer has received so far, in order of arrival. Wait for
  // the expected number first, or the list may still be short.
  std::vector<S_00_REQ_ANTECCUINFO01> CcuRequests() {
    std::vector<S_00_REQ_ANTECCUINFO01> out;
    for (auto& m : Sent(S_00_REQ_ANTECCUINFO01::kId)) out.push_back(ReadRequest<S_00_REQ_ANTECCUINFO01>(m));
    return out;
  }
  ChannelManager_New* channel = nullptr;
};

// An object's rectangle on the canvas: left, bottom, right, top.
struct Box {
  float l, b, r, t;
  // The comparisons are strict, so boxes that merely share an edge don't meet: one from 0 to 10
  // and one from 10 to 20 are clear of each other.
  bool Meets(const Box& o) const { return l < o.r && o.l < r && b < o.t && o.b < t; }
};
Box BoxOf(const platform::GameObject& o) {
  platform::Vector3 c[4];
  o.GetComponent<platform::RectTransform>()->GetWorldCorners(c);
  // Corners 0 and 2 are opposite ones, bottom left and top right, which is enough for a rectangle
  // that isn't rotated.
  return {c[0].x, c[0].y, c[2].x, c[2].y};
}

// Two choices are too few for a selector, and the logo fills the place when both are hidden. The
// option selector stands at x -200 whether or not the player selector is beside it.
TEST_F(LobbyViewTest, SelectorsShowOnlyForListsOfThreeOrMore) {
  struct Case {
    int options, players;
    bool option, player, logo;
    platform::Vector2 optionAt;
  } cases[] = {
      {2, 2, false, false, true, {}},
      {3, 2, true, false, false, {-200, 0}},
      {2, 3, false, true, false, {}},
      {4, 3, true, true, false, {-200, 0}},
  };
  for (const Case& c : cases) {
    channel->SetGamePlaySetInfo(Set(c.options, c.players, {0, 1000}));
    EXPECT_EQ(channel->optionSelector->gameObject()->activeSelf(), c.option) << c.options << "/" << c.players;
    EXPECT_EQ(channel->playerSelector->gameObject()->activeSelf(), c.player) << c.options << "/" << c.players;
    EXPECT_EQ(channel->objLogo->activeSelf(), c.logo);
    if (c.option) {
      auto* rt = dynamic_cast<platform::RectTransform*>(channel->optionSelector->transform());
      EXPECT_EQ(rt->anchoredPosition().x, c.optionAt.x);
      // Alone, it stands halfway between the two positions (both at y 0 here).
      EXPECT_EQ(rt->anchoredPosition().y, c.optionAt.y);
    }
  }
}

TEST_F(LobbyViewTest, PlaySetFillsNonZeroAntesAndSelectionsStayByPosition) {
  // The zero ante takes no entry, so 1000 lands in entry 0 and 5000 in entry 1, and entry 2 stays
  // empty.
  channel->SetGamePlaySetInfo(Set(4, 3, {0, 1000, 5000}));
  EXPECT_EQ(channel->entyList[0]->lbEnte->text, "1,000");
  EXPECT_EQ(channel->entyList[1]->lbEnte->text, "5,000");
  EXPECT_TRUE(channel->entyList[0]->button->interactable());
  EXPECT_FALSE(channel->entyList[1]->button->interactable()) << "a closed ante";
  EXPECT_EQ(channel->entyList[1]->lbEnte->color, channel->enteDisableColor);
  EXPECT_FALSE(channel->entyList[2]->button->interactable()) << "an empty entry";
  EXPECT_TRUE(channel->entyList[2]->objBack->activeSelf());
  EXPECT_EQ(channel->optionSelectorTMP->text, "<color=#FF0000>O1</color>");
  EXPECT_FALSE(channel->recentRoom->interactable()) << "every play set disables the recent room";

  // Four taps on the option selector come back to the first choice, each asking 174.
  for (int i = 0; i < 4; ++i) channel->NextOptionInfo();
  EXPECT_EQ(channel->currentOptionSettingIdx, 1);
  // Five requests are expected because one precedes the taps; that is why the checks below start
  // at requests[1].
  ASSERT_TRUE(peer->WaitUntil([&] { return Seen(S_00_REQ_ANTECCUINFO01::kId).size() == 5; }));
  auto requests = CcuRequests();
  EXPECT_EQ(requests[1].nOPTIONIDX, 12);
  EXPECT_EQ(requests[2].nOPTIONIDX, 13);
  EXPECT_EQ(requests[3].nOPTIONIDX, 10);
  EXPECT_EQ(requests[4].nOPTIONIDX, 11);
  EXPECT_EQ(requests[4].nPLAYERCOUNT, 3);

  channel->NextPlayerCountInfo();
  // The player choice has just moved from position 1 to 2. The new set names position 0 as
  // current, so staying at 2 shows that the player's choice wins over the server's, while the
  // antes are still replaced.
  auto second = Set(4, 3, {0, 2000});
  for (auto& p : second.lPLAYERLIST) p.nCURRENTSET = 0;
  second.lPLAYERLIST[0].nCURRENTSET = 1;
  channel->SetGamePlaySetInfo(second);
  EXPECT_EQ(channel->currentPlayerSettingIdx, 2) << "an earlier choice is kept by position";
  EXPECT_EQ(channel->entyList[0]->lbEnte->text, "2,000");
}

TEST_F(LobbyViewTest, UserCountBarsAndTheQuickJoinOfAnEntry) {
  // The three non-zero antes fill entries 0 to 2, but two counts are sent, so the third bar has to
  // stay at 0.
  channel->SetGamePlaySetInfo(Set(2, 2, {0, 1000, 3000, 4000}));
  std::vector<st00_ANTECCU01> counts(2);
  counts[0].nPERCENT = 50;
  counts[1].nPERCENT = 20;
  channel->SetCCU(counts);
  Frames(10);
  const float midway = channel->entyList[0]->ccu->fillAmount();
  EXPECT_GT(midway, 0.0f);
  EXPECT_LT(midway, 0.5f) << "the bar moves over 0.5 s";
  // Together with the 10 frames before, this is 40 frames or about 0.67 s, past the end of the 0.5
  // s movement.
  Frames(30);
  EXPECT_FLOAT_EQ(channel->entyList[0]->ccu->fillAmount(), 0.5f);
  EXPECT_FLOAT_EQ(channel->entyList[1]->ccu->fillAmount(), 0.2f);
  EXPECT_FLOAT_EQ(channel->entyList[2]->ccu->fillAmount(), 0.0f) << "a shorter list leaves the others";

  cGlobalInfos::_g_strGameCode = "44";
  counts[0].nPERCENT = 90;
  channel->SetCCU(counts);
  // The wait is as long as the whole earlier movement, so a bar on its way to 0.9 would have left
  // 0.5 by now.
  Frames(40);
  EXPECT_FLOAT_EQ(channel->entyList[0]->ccu->fillAmount(), 0.5f) << "the legacy lobby fills no bar";

  // Entry 2 holds the third non-zero ante, 4000. The request also carries the current choices, 3
  // players and option 11, although lists of two show no selectors.
  channel->entyList[2]->button->Press();
  const auto quick = ReadRequest<S_00_REQ_QUICKJOIN01>(WaitSent(S_00_REQ_QUICKJOIN01::kId));
  EXPECT_EQ(quick.nANTEMONEY_L, 4000);
  EXPECT_EQ(quick.nPLAYERCOUNT, 3);
  EXPECT_EQ(quick.nOPTIONIDX, 11);

  channel->SetRecentRoom(true);
  EXPECT_TRUE(channel->recentRoom->interactable());
  EXPECT_EQ(channel->recentRoomLabel->color, channel->recentRoomEnableColor);
  EXPECT_EQ(channel->GetOptionName(11), "<color=#FF0000>O1</color>");
  // An index without an option in the play set still gets a readable name, made from the number
  // itself.
  EXPECT_EQ(channel->GetOptionName(99), "99 Op");
}

// The side menu at the right and the lobby menu at the top left take taps
// and draw beside the ante entries and under the top bar, not over them.
TEST_F(LobbyViewTest, TheMenusLieClearOfTheEntriesAndTheTopBar) {
  // Collects what the menus must stay clear of: the top bar and the ante entries.
  std::vector<platform::GameObject*> covered{Object("Canvas/Profile")};
  for (auto& entry : channel->entyList) covered.push_back(entry->gameObject());
  int buttons = 0;
  for (const char* menu : {"Canvas/Lobby/SideMenu", "Canvas/Lobby/LobbyMenu"}) {
    platform::GameObject* holder = Object(menu);
    ASSERT_NE(holder, nullptr) << menu;
    for (auto& child : holder->children()) {
      // Children without a button take no taps and are left out of both the check and the count.
      if (!child->GetComponent<platform::Button>()) continue;
      ++buttons;
      for (platform::GameObject* other : covered)
        EXPECT_FALSE(BoxOf(*child).Meets(BoxOf(*other))) << child->name() << " lies over " << other->name();
    }
  }
  // The count keeps the test from passing on empty menus, where the loop would compare nothing.
  // Adding a button to either menu means changing this number.
  EXPECT_EQ(buttons, 6) << "recent room, room list, refresh, tutorial; exit, gift";
}

}  // namespace
