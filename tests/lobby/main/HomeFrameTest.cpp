// The frame of the scene "Main": top bar, VIP frames, background, guide
// balloons, host character, level-up banner; and the server's button states.

#include <gtest/gtest.h>

#include "lobby/main/ButtonManager.h"
#include "lobby/main/HomeFrame.h"
#include "lobby/main/ProfilePicture.h"
#include "lobby/main/VipInfo.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Screen.h"
#include "shell/screen/cScreenMgr.h"
#include "shell/widgets/ButtonChildren.h"
#include "tests/lobby/main/MainSceneFixture.h"
#include "wire/lobby/EventMessages.h"
#include "wire/lobby/ProfileMessages.h"
#include "wire/lobby/RankingMessages.h"
#include "wire/lobby/FriendMessages.h"
#include "wire/lobby/GiftMessages.h"
#include "wire/lobby/LobbyChatMessages.h"
#include "wire/lobby/LobbyEntryMessages.h"

namespace {

using namespace lobbytest;
using platform::Button;

// Each test begins in the loaded scene "Main", reached through a real login, and drives the views
// in two ways: by pushing server messages through the dispatcher, or by calling a view's method
// directly. Expectations then read the public fields of the views.
class HomeFrameTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    // The login must come before the top bar is fetched: the fixture starts in an empty "Login"
    // scene, and the server's scene message is what loads "Main".
    LogInToMain();
    bar = MainTopProfile::Instance();
  }
  // Sends my info as the server does, so the stored info and the top bar change together. The
  // amount comes in two halves, h counting units of 100,000,000. The level is fixed at 3, which
  // gives the level-up test a different value to start from.
  void MyInfo(int h, int l, const std::string& nick = "neo") {
    R_00_REF_MAINMYINFO01 my;
    my.szNICK = nick;
    my.nMYMONEY_H = h;
    my.nMYMONEY_L = l;
    my.stMYLEVEL.nCURLEVEL = 3;
    Push(my);
  }
  MainTopProfile* bar = nullptr;
};

// The amount is h * 100,000,000 + l: 12 and 34567890 give 1,234,567,890. For a debt both halves
// are negative, so -1 and -5 give -100,000,005.
TEST_F(HomeFrameTest, TopBarGoldIsTheFullAmountWithSeparators) {
  struct Case {
    int h, l;
    const char* text;
  } cases[] = {{12, 34567890, "1,234,567,890"}, {0, 999, "999"}, {-1, -5, "-100,000,005"}, {0, 0, "0"}};
  // The same amount goes in twice, first as a message and then by a direct UpdateGold, and both
  // ways must print the same text. The zero case has to stay last, because AddGold below counts on
  // from it.
  for (const Case& c : cases) {
    MyInfo(c.h, c.l);
    EXPECT_EQ(bar->l_Gold->text, c.text);
    bar->UpdateGold(c.h, c.l);
    EXPECT_EQ(bar->l_Gold->text, c.text);
  }
  bar->AddGold(10);
  EXPECT_EQ(bar->l_Gold->text, "10");
  EXPECT_EQ(cGlobalInfos::_g_pacMainMyInfo->nMYMONEY_L, 10) << "the halves go back into my info";

  // My assets (13) and a refresh of the assets (101) reach the bar through the dispatcher.
  R_00_REF_MAINMYASSET01 assets;
  assets.szNICK = "neo2";
  assets.nMYMONEY_L = 777;
  Push(assets);
  EXPECT_EQ(bar->l_Gold->text, "777");
  EXPECT_EQ(bar->l_Nick->text, "neo2");
  // The nick is itself valid rich-text markup. Parsing the label's text with the label's own
  // supportRichText setting must give the tag back as plain characters, so a player can't restyle
  // the bar with a nick.
  assets.szNICK = "<size=200>neo</size>";
  Push(assets);
  EXPECT_EQ(platform::ParseRichText(bar->l_Nick->text, 20, platform::Color::white(), bar->l_Nick->supportRichText)
                .plainText,
            assets.szNICK)
      << "the nick shows as written";
  R_00_REF_REFRESHASSET01 refresh;
  // 700 is below the 777 shown before, so this covers a falling amount.
  refresh.nGAMEMONEY_L = 700;
  Push(refresh);
  EXPECT_EQ(bar->l_Gold->text, "700") << "a fall shows at once";
}

TEST_F(HomeFrameTest, LobbyMenuExitLeavesTheLobbyBehindAShortBlock) {
  int scrolled = 0;
  // The hook counts its calls, which lets the test tell when the list is reset as well as whether
  // it is.
  LegacyLobbyLinks::ResetRoomListScroll = [&] { ++scrolled; };
  LobbyMenu* menu = Find<LobbyMenu>();
  // The game code is set before SetScene, so the lobby is entered with a game already chosen.
  TavriSceneManager::lastGameLobbySceneCode = "36";
  TavriSceneManager::Instance()->SetScene("Lobby");
  menu->Exit();
  WaitSent(S_00_REQ_EXITLOBBY01::kId);
  EXPECT_TRUE(Loading::IsShown());
  Frames(10);  // 0.17 s
  EXPECT_FALSE(Loading::IsShown());
  EXPECT_EQ(scrolled, 0);
  // At 60 frames a second this makes 20 frames, about 0.33 s, since the first check. The blocker
  // is gone by 0.17 s, while the scroll reset comes after that and by now.
  Frames(10);
  EXPECT_EQ(scrolled, 1) << "the legacy lobby's list back to its top";
  menu->Gift();
  const auto gift = ReadRequest<S_00_REQ_GIFTBOXINFO02>(WaitSent(S_00_REQ_GIFTBOXINFO02::kId));
  EXPECT_EQ(gift.nTABIDX, 0);
}

TEST_F(HomeFrameTest, TopBarMovesForTheLegacyLobbyAndBack) {
  MyInfo(0, 1);
  auto* rt = bar->currentRect.get();
  // The resting place is read while the bar is still in the home view, so the way back is compared
  // with the scene's own layout and not with a fixed number.
  const platform::Vector2 origin = rt->anchoredPosition();
  // Code "44" selects the legacy lobby. Changing the code moves nothing by itself here; the test
  // calls UpdateInfo to have the bar placed again, and the later switch to "Main" puts it back.
  cGlobalInfos::_g_strGameCode = "44";
  bar->UpdateInfo(*cGlobalInfos::_g_pacMainMyInfo);
  EXPECT_EQ(rt->anchoredPosition(), platform::Vector2(0, -18));
  TavriSceneManager::Instance()->SetScene("Main");
  EXPECT_EQ(rt->anchoredPosition(), origin);
}

// Levels 3 and 5 show a frame, with a scale that differs by level (1.05 and 1.15), while 7 and 0
// hide the object. Level 7 follows a shown frame, so the hiding is a real change.
TEST_F(HomeFrameTest, VipFrameShowsKnownLevelsAndHidesOthers) {
  UGUIButtonChildImageSwap* frame = bar->vipFrame.get();
  VipInfo::SetVipImage(frame, 3);
  EXPECT_TRUE(frame->gameObject()->activeSelf());
  EXPECT_EQ(frame->pressed, "vip_frame_3_press");
  EXPECT_EQ(frame->normal, "vip_frame_3");
  EXPECT_EQ(frame->selected, "vip_frame_3");
  EXPECT_EQ(frame->transform()->localScale(), platform::Vector3(1.05f, 1.05f, 1));
  EXPECT_EQ(frame->image->rectTransform()->sizeDelta(), platform::Vector2(96, 96)) << "native size";
  VipInfo::SetVipImage(frame, 5);
  EXPECT_EQ(frame->transform()->localScale(), platform::Vector3(1.15f, 1.15f, 1));
  VipInfo::SetVipImage(frame, 7);
  EXPECT_FALSE(frame->gameObject()->activeSelf());
  VipInfo::SetVipImage(frame, 0);
  EXPECT_FALSE(frame->gameObject()->activeSelf());
  // There is no expectation here: the call passes by returning without touching the null frame.
  VipInfo::SetVipImage(nullptr, 3);  // nothing
}

TEST_F(HomeFrameTest, PhotoFailureShowsTheNicksDefaultAvatarAndARealPhotoKeepsIt) {
  MyInfo(0, 1, "trinity");
  // The expected avatar is asked from DBManager with the same nick, so the test doesn't depend on
  // which of the fixture's sprites the nick maps to.
  const std::string avatar = DBManager::Instance()->GetDefaultSprite(0, "trinity");
  EXPECT_EQ(bar->profileImage->sprite(), avatar);
  EXPECT_EQ(bar->defaultTex, avatar);
  EXPECT_EQ(bar->loadingTex, "profile_loading");
  MyInfo(0, 1, "trinity");
  EXPECT_EQ(bar->defaultTex, avatar) << "the same nick, the same avatar";
  // Setting the flag by hand plays the part of a finished photo download. The nick is then changed
  // in the stored info directly, so UpdateProfile is the one step that could replace the avatar.
  bar->isLoadComplete = true;
  cGlobalInfos::_g_pacMainMyInfo->szNICK = "morpheus";
  bar->UpdateProfile();
  EXPECT_EQ(bar->profileImage->sprite(), avatar) << "after a real photo the old default stays";
}

TEST_F(HomeFrameTest, LevelUpShowsAtOnceAndTheBannerFadesAndHides) {
  MyInfo(0, 1);
  HighlowLevelup* banner = HighlowLevelup::Instance();
  R_00_LEVELUP up;
  up.szNICK = "neo";
  up.stMYLEVEL.nCURLEVEL = 18;
  Push(up);
  EXPECT_EQ(bar->l_LV->text, "18") << "the level changes on arrival";
  EXPECT_EQ(cGlobalInfos::_g_pacMainMyInfo->stMYLEVEL.nCURLEVEL, 18);
  EXPECT_TRUE(banner->child->activeSelf());
  EXPECT_EQ(banner->nickname->text, "neo");
  EXPECT_EQ(banner->levelUpSpineBG->AnimationState().GetCurrent(0)->animationName(), "bg");
  EXPECT_EQ(banner->levelUpSpineText->AnimationState().GetCurrent(0)->animationName(), "text");
  // The frame counts add up from the level-up: 120 frames are 2.0 s, 150 are 2.5 s and 222 are 3.7
  // s. The text is still opaque at the first mark, transparent at the second, and the banner is
  // hidden at the third.
  Frames(120);  // 2.0 s
  EXPECT_FLOAT_EQ(banner->nickname->color.a, 1.0f);
  Frames(30);  // 2.5 s: faded
  EXPECT_FLOAT_EQ(banner->nickname->color.a, 0.0f);
  EXPECT_FLOAT_EQ(banner->nicknameSpace->color.a, 0.0f);
  EXPECT_TRUE(banner->child->activeSelf());
  Frames(72);  // 3.7 s
  EXPECT_FALSE(banner->child->activeSelf());
  EXPECT_FLOAT_EQ(banner->nickname->color.a, 1.0f) << "colours back to opaque white";
}

// The second tap comes 30 frames (0.5 s) after the first and plays the animation without a new
// request. The third comes after 30 + 2 + 40 = 72 frames (1.2 s) and asks again, so the cool-down
// must end between those times.
TEST_F(HomeFrameTest, HostCharacterReplaysEveryTapButAsksOncePerCoolDown) {
  MainGirl* girl = Find<MainGirl>();
  girl->OnClick();
  Frames(30);
  girl->OnClick();
  EXPECT_EQ(girl->girl->AnimationState().GetCurrent(0)->animationName(), "click");
  Frames(2);
  EXPECT_EQ(Sent(S_00_REQ_NPCMSG01::kId).size(), 1u);
  Frames(40);
  girl->OnClick();
  WaitSent(S_00_REQ_NPCMSG01::kId, 2);
}

TEST_F(HomeFrameTest, GuideBalloonsOnlyForAFirstLoginInTheHomeView) {
  GuideBalloon* balloons = GuideBalloon::Instance();
  R_00_DATA_MAINGUIDEINFO01 guide;
  Push(guide);
  // 40 frames are about 0.67 s, long enough for the balloons to reach full opacity when they do
  // start, as the second push shows. An alpha of 0 here therefore means they never started.
  Frames(40);
  EXPECT_FLOAT_EQ(balloons->balloonList[0]->color.a, 0.0f) << "no first login";
  guide.nISDAYFIRSTLOGIN = 1;
  Push(guide);
  Frames(40);
  EXPECT_FLOAT_EQ(balloons->balloonList[0]->color.a, 1.0f);
  EXPECT_FLOAT_EQ(balloons->balloonList[2]->color.a, 1.0f) << "side by side";
  Frames(60 * 4);
  EXPECT_FLOAT_EQ(balloons->balloonList[0]->color.a, 0.0f);

  // The balloons have faded to 0 by now, so a value of 0 after the next push proves that no new
  // run began. Both login flags are set at that point, which leaves the scene as the reason.
  TavriSceneManager::lastGameLobbySceneCode = "36";
  TavriSceneManager::Instance()->SetScene("Lobby");
  guide.nISFIRSTLOGIN = 1;
  Push(guide);
  Frames(40);
  EXPECT_FLOAT_EQ(balloons->balloonList[0]->color.a, 0.0f) << "in a game's lobby nothing happens";
}

TEST_F(HomeFrameTest, BackgroundPerGameAndTheNarrowTitleOfCode09) {
  LobbyBackGround* bg = Find<LobbyBackGround>();
  // The entry is added by the test so that Set("09") finds a match; a code without an entry leaves
  // the sprites as they were, as "77" shows.
  bg->lobbySpriteList.push_back({"09", "bg_09", "title_darez"});
  TavriSceneManager::lastGameLobbySceneCode = "38";
  TavriSceneManager::Instance()->SetScene("Lobby");
  EXPECT_EQ(bg->sBackground->sprite, "bg_lobby_holdem");
  EXPECT_EQ(bg->sTitle->sprite, "title_holdem");
  EXPECT_EQ(bg->sTitle->transform()->localScale().x, 1.0f);
  bg->Set("77");
  EXPECT_EQ(bg->sBackground->sprite, "bg_lobby_holdem") << "an unknown code changes nothing";
  auto* screen = platform::GameObject::Create("Screen")->AddComponent<cScreenMgr>();
  cScreenMgr::self = screen;
  // The title's width depends on the screen's shape: at 1600 x 1000 (ratio 1.6) it is narrowed to
  // 0.8, and at 2400 x 1000 (ratio 2.4) it keeps its full width.
  platform::Screen::SetResolution(1600, 1000, false);
  bg->Set("09");
  EXPECT_FLOAT_EQ(bg->sTitle->transform()->localScale().x, 0.8f);
  platform::Screen::SetResolution(2400, 1000, false);
  bg->Set("09");
  EXPECT_FLOAT_EQ(bg->sTitle->transform()->localScale().x, 1.0f);
  // The screen manager pointer and the resolution are static and would outlive this test, so both
  // are put back here.
  cScreenMgr::self.reset();
  platform::Screen::ResetForTests();
}

// State 0 hides a button, 1 shows it enabled, 2 shows it disabled, and another number is ignored.
// An unknown name throws in Set, yet gives null from GetButton.
TEST_F(HomeFrameTest, ServerButtonStatesAndTheGuildButtonList) {
  ButtonManager* buttons = ButtonManager::Instance();
  R_00_REF_MESSAGECOUNT01 count;
  count.nBTNSTATE = 2;
  count.nMESSAGECOUNT = 4;
  Push(count);
  Button* friendButton = buttons->GetButton("Friend");
  EXPECT_TRUE(friendButton->gameObject()->activeSelf());
  EXPECT_FALSE(friendButton->interactable()) << "state 2: greyed out";
  EXPECT_EQ(NewManager::st_dic.at("Message"), 4);
  buttons->Set("Friend", 0);
  EXPECT_FALSE(friendButton->gameObject()->activeSelf());
  buttons->Set("Friend", 1);
  EXPECT_TRUE(friendButton->interactable());
  buttons->Set("Friend", 9);
  EXPECT_TRUE(friendButton->gameObject()->activeSelf()) << "an unknown state changes nothing";
  EXPECT_THROW(buttons->Set("Nope", 1), std::invalid_argument);
  EXPECT_EQ(buttons->GetButton("Nope"), nullptr);

  R_00_REF_LOBBYINFO01 lobby;
  // The button is disabled first, so that the lobby info has something to change.
  buttons->Set("Tutorial", 2);
  Push(lobby);
  EXPECT_TRUE(buttons->GetButton("Tutorial")->interactable()) << "every lobby info shows the tutorial button";

  // The guild's buttons, as the guild part will hand them over.
  std::map<std::string, Button*> guild;
  for (const char* name : {"guild", "guildRank", "pointshop", "pointshop2"}) {
    auto* o = platform::GameObject::Create(name);
    o->AddComponent<platform::RectTransform>();
    guild[name] = o->AddComponent<Button>();
  }
  // The lambda refers to the local map, so it must not be called once the test body has ended; the
  // fixture's TearDown resets the link.
  GuildButtonLinks::GetButton = [&](const std::string& name) { return guild.at(name); };
  auto record = [](int type, int state, const char* text) {
    st00_BUTTON b;
    b.nTYPE = type;
    b.nSTATE = state;
    b.szTEXT = text;
    return b;
  };
  R_00_BUTTONLIST list;
  // Type 53 is the guild button, whose text also feeds the "Guild" badge, 54 the guild ranking,
  // and 55 both point shops at once. Type 99 matches none of the four and must not disturb the
  // rest of the list.
  list.lBTN = {record(53, 0, "3"), record(55, 2, ""), record(54, 1, ""), record(54, 2, ""), record(99, 0, "")};
  Push(list);
  EXPECT_FALSE(guild["guild"]->gameObject()->activeSelf());
  EXPECT_EQ(NewManager::st_dic.at("Guild"), 3);
  EXPECT_FALSE(guild["pointshop"]->interactable());
  EXPECT_FALSE(guild["pointshop2"]->interactable());
  EXPECT_TRUE(guild["pointshop2"]->gameObject()->activeSelf());
  EXPECT_FALSE(guild["guildRank"]->interactable()) << "a later record of a type overrides an earlier one";
  list.lBTN = {record(53, 1, "x1")};
  Push(list);
  EXPECT_TRUE(guild["guild"]->gameObject()->activeSelf());
  EXPECT_EQ(NewManager::st_dic.at("Guild"), 0) << "a text that is no number counts 0";
}

}  // namespace
