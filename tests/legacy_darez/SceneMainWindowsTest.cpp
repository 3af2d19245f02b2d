// The older table scene and its windows: the profile opened by a player's
// information, the info windows closed when a hand starts, the menu bar's
// place and the balloons' depths, and the seat-view calls of the submit and
// the results.

#include "legacy_darez/lobby_panels/LegacyMsgBox.h"
#include "legacy_darez/lobby_panels/Panel_Chat.h"
#include "legacy_darez/lobby_panels/Panel_Menu.h"
#include "legacy_darez/lobby_panels/Panel_UserProfile.h"
#include "legacy_darez/media/AvtDownloader.h"
#include "legacy_darez/media/ScreenSet.h"
#include "legacy_darez/view/AniTickMgr.h"
#include "legacy_darez/view/PlayerInfo.h"
#include "legacy_darez/view/VaruGameMain.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Input.h"
#include "platform/ui/Screen.h"
#include "tests/legacy_darez/LegacyTableFixture.h"

namespace {

using legacytest::LegacyTableTest;

class LegacyWindowsTest : public LegacyTableTest {
 protected:
  // A tap on an object of the table, through the platform's input at the
  // object's screen place.
  static void Tap(platform::GameObject* go) {
    ASSERT_NE(go, nullptr);
    TapAt(go->transform()->position());
  }
  // A tap at a place of the table's world.
  static void TapAt(platform::Vector3 world) {
    const platform::Vector3 at = platform::Camera::main()->WorldToScreenPoint(world);
    platform::Input::QueueMousePosition({at.x, at.y});
    platform::Input::QueueMouseDown(0);
    Frames(1);
    platform::Input::QueueMouseUp(0);
    Frames(1);
  }
  // The profile of "ann" opened by the room's answer, the help closed.
  PANEL_UserProfile* OpenProfile() {
    if (Panel_Help* help = Panel_Help::Instance.get(); help->isEnable()) help->EnableWindow(false);
    Frames(25);
    R_ID_USERINFO info;
    info.stUSER.szID = "ann";
    Deliver(10, info);
    Frames(2);
    PANEL_UserProfile* profile = PANEL_UserProfile::Instance.get();
    EXPECT_TRUE(profile->isEnable());
    return profile;
  }
  std::vector<std::int32_t> RequestIds() {
    std::vector<std::int32_t> ids;
    for (const auto& m : Requests()) ids.push_back(m.id);
    return ids;
  }
};

TEST_F(LegacyWindowsTest, PlayerInfoOpensTheProfileAndAHandClosesEveryInfoWindow) {
  Seat({{0, "me"}, {1, "ann"}});
  PANEL_UserProfile* profile = PANEL_UserProfile::Instance.get();
  Panel_Help* help = Panel_Help::Instance.get();
  Panel_SoundOption* sound = Panel_SoundOption::Instance.get();
  ASSERT_TRUE(profile && help && sound) << "the windows are on the scene";
  if (help->isEnable()) help->EnableWindow(false);
  Frames(25);

  R_ID_USERINFO info;
  info.stUSER.szID = "ann";
  info.szSTATUSMSG = "[ff0000]hi";
  Deliver(10, info);
  Frames(2);
  EXPECT_TRUE(profile->isEnable());
  EXPECT_EQ(profile->ulID->text, "ann");

  scene->OnBtnHelp();
  EXPECT_TRUE(help->isEnable()) << "the menu's help opens the help";
  if (RoomInfo* bar = RoomInfo::Instance.get()) bar->OnBtnSound();
  EXPECT_TRUE(sound->isEnable());

  Deliver(360201, Deal({"me", "ann"}));
  Frames(2);
  EXPECT_FALSE(profile->isEnable());
  EXPECT_FALSE(help->isEnable());
  EXPECT_FALSE(sound->isEnable());

  scene->OnBtnHelp();
  scene->OnBtnHelp();
  EXPECT_FALSE(help->isEnable()) << "a second press closes it";
}

TEST_F(LegacyWindowsTest, MenuBarAndBalloonDepthsFollowTheDesktopPlatform) {
  Panel_Menu* menu = Panel_Menu::_Instance.get();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->transform()->localPosition(), (platform::Vector3{428, Panel_Menu::kCornerY, -50}));
  // The menu button lies below the room notice's row: no notice passes under it.
  const platform::WidgetSprite* button = menu->_sprMainBtn.get();
  const platform::WidgetLabel* notice = PANEL_ScrollMessage::Instance->ulMessage.get();
  EXPECT_LT(button->transform()->position().y + static_cast<float>(button->height) / 2,
            PANEL_ScrollMessage::kScrollY - static_cast<float>(notice->fontSize) / 2);
  Panel_Chat* chat = Panel_Chat::Instance.get();
  ASSERT_NE(chat, nullptr);
  for (int seat = 0; seat < Panel_Chat::kSeats; ++seat) {
    EXPECT_EQ(chat->CBoxMsg[seat]->GetComponent<platform::WidgetPanel>()->depth, 25);
    EXPECT_EQ(chat->CEmoMsg[seat]->GetComponent<platform::WidgetPanel>()->depth, 26);
  }
}

TEST_F(LegacyWindowsTest, SubmitChecksTheFoulVibrationAndResultsStopTheOthersAutoMarks) {
  Seat({{0, "me"}, {1, "ann"}});
  Deliver(360201, Deal({"me", "ann"}));
  Deliver(112, GameStepOf(5, 30000));
  Frames(2);
  view.Clear();
  scene->OnClickCardSet();
  EXPECT_EQ(view.Count("CheckVibrationOfRuleOut"), 1);

  view.Clear();
  R_36_RESULTPART m;
  m.nSTEP = 16;
  m.nSTEPTIME = 4000;
  Deliver(360208, m);
  Frames(1);
  EXPECT_EQ(view.With("EnableAuto "), (std::vector<std::string>{"EnableAuto 1 0", "EnableAuto 2 0", "EnableAuto 3 0"}));
}

// With the real table view: the loop's calls reach the view and the cover,
// and the room bar labels the view's submit button.
TEST_F(LegacyWindowsTest, TheTableViewJoinsTheSceneLoop) {
  Game44Scene::Register(Game44Scene::AddTableView);
  platform::SceneManager::LoadScene(Game44Scene::kName);
  Frames(2);
  VaruGameMain* main = VaruGameMain::Instance.get();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(ILegacyTableView::current, main);
  EXPECT_EQ(ILegacyTableCover::current, WallScreen::Instance.get());
  EXPECT_EQ(ILegacySceneLoop::current, SceneMain::Instance.get());
  EXPECT_EQ(TimerMgr0::scene, SceneMain::Instance.get());
  EXPECT_EQ(platform::FindObjectsOfType<TimerMgr0>(true).size(), 1u) << "one timer bar, the view's";
  EXPECT_EQ(platform::FindObjectsOfType<AniTickMgr>(true).size(), 1u);
  platform::WidgetLabel* label = RoomInfo::Instance->ulBtnSetOK.get();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->transform()->parent(), main->mBtnSetOK->transform());
  EXPECT_EQ(label->text, GTEXT::get(GTEXTIDX::T_SET_OK).value_or("?"));
  EXPECT_EQ(main->panChat.get(), Panel_Chat::Instance->gameObject());
  ILegacyTableView::current = nullptr;  // not the recording view's to clear
  ILegacyCardArranger::current = nullptr;
}

// The scene's button handlers answer by name, as a scene's button names them.
TEST_F(LegacyWindowsTest, HandlersAnswerByName) {
  Seat({{0, "me"}, {3, "ann"}});
  platform::GameObject* go = scene->gameObject();
  PANMsgBox* box = PANMsgBox::Instance.get();
  ASSERT_TRUE(go->SendMessage("ONVirtualMessage"));
  EXPECT_TRUE(box->isEnable());
  EXPECT_EQ(box->_scMsg->text, GTEXT::get(GTEXTIDX::T_ZERO_ROOM).value_or("?"));
  ASSERT_TRUE(go->SendMessage("OnMsgBoxCLOSE"));
  EXPECT_FALSE(box->isEnable());
  ASSERT_TRUE(go->SendMessage("OnClickPlayer1"));
  std::vector<std::string> asked;
  for (const auto& m : Requests())
    if (m.id == 9) asked.push_back(Read<S_ID_REQ_USERINFO>(m).szID);
  EXPECT_EQ(asked, std::vector<std::string>{"ann"});
  PANEL_UserProfile::Instance->EnableWindow(true);
  ASSERT_TRUE(go->SendMessage("OnUserInfoCLOSE"));
  EXPECT_FALSE(PANEL_UserProfile::Instance->isEnable());
  EXPECT_TRUE(go->SendMessage("CallAwakeResolution"));
}

// A room notice of a type other than 0 scrolls across the top of the screen,
// wholly on it, from the right edge to the left.
TEST_F(LegacyWindowsTest, ANoticeScrollsAcrossTheTopOfTheScreen) {
  platform::Screen::SetNativeResolution(960, 640);
  PANEL_ScrollMessage* ticker = PANEL_ScrollMessage::Instance.get();
  ASSERT_NE(ticker, nullptr);
  R_ID_MESSAGE notice;
  notice.szMSG = "The room closes at midnight.";
  notice.nTYPE = 1;
  Deliver(8, notice);
  Frames(2);
  ASSERT_EQ(ticker->playingClip(), "ScrollMessageMain");
  platform::WidgetLabel* label = ticker->ulMessage.get();
  EXPECT_EQ(label->text, notice.szMSG);
  auto screenOf = [label](float dx, float dy) {
    const platform::Vector3 at = label->transform()->position();
    return platform::Camera::main()->WorldToScreenPoint(at + platform::Vector3(dx, dy, 0));
  };
  const float h = label->naturalHeight() / 2, w = label->naturalWidth() / 2;
  EXPECT_GT(screenOf(-w, 0).x, 960) << "it enters from beyond the right edge";
  Frames(300);  // half the clip
  const float top = screenOf(0, h).y, bottom = screenOf(0, -h).y;
  EXPECT_LE(top, 640);
  EXPECT_GE(bottom, 640 * 0.85f) << "in the top strip of the screen";
  EXPECT_GT(screenOf(-w, 0).x, 0);
  EXPECT_LT(screenOf(w, 0).x, 960);
}

// The reply window opened from the profile lies in front of it: its buttons
// take the taps, not the profile's buttons beneath.
TEST_F(LegacyWindowsTest, TheReplyWindowsButtonsTakeTapsOverTheProfile) {
  platform::Screen::SetNativeResolution(960, 640);
  Seat({{0, "me"}, {1, "ann"}});
  PANEL_UserProfile* profile = PANEL_UserProfile::Instance.get();
  PANEL_MessageReply* reply = PANEL_MessageReply::Instance.get();
  Panel_Help* help = Panel_Help::Instance.get();
  if (help->isEnable()) help->EnableWindow(false);
  Frames(25);
  R_ID_USERINFO info;
  info.stUSER.szID = "ann";
  info.stPHOTO.szPHOTO = "ann.png";
  Deliver(10, info);
  Frames(2);
  ASSERT_TRUE(profile->isEnable());
  Tap(profile->ubMessage.object.get());
  ASSERT_TRUE(reply->isEnable());
  EXPECT_EQ(reply->ulIDNick->text, "ann");
  // The scene's avatar downloader takes the photo's request: the default
  // picture at once, the photo asked for at 64 x 64.
  AvtDownloader* avatars = AvtDownloader::Instance.get();
  ASSERT_NE(avatars, nullptr);
  EXPECT_TRUE(avatars->isProcessingUITexture(reply->utPhoto.get()));
  ASSERT_TRUE(reply->utPhoto->mainTexture);
  EXPECT_EQ(reply->utPhoto->mainTexture->name, AvtDownloader::kManPicture);
  EXPECT_EQ(reply->utPhoto->width, 64);
  Tap(reply->ubCancel.object.get());
  EXPECT_FALSE(reply->isEnable());
  EXPECT_TRUE(profile->isEnable());
}

// With the real table view, by taps through the platform's input: a seat's
// picture asks for that player's profile (an empty seat asks nothing), the
// room bar's sound button opens the sound window and its help button toggles
// the help, opened over the sound window and drawn over it.
TEST_F(LegacyWindowsTest, SeatPicturesAndTheRoomBarsButtonsTakeTaps) {
  platform::Screen::SetNativeResolution(960, 640);
  Game44Scene::Register(Game44Scene::AddTableView);
  platform::SceneManager::LoadScene(Game44Scene::kName);
  Frames(40);  // the cover has faded away
  scene = SceneMain::Instance.get();
  ASSERT_NE(scene, nullptr);
  Seat({{0, "me"}, {3, "ann"}});
  auto tap = [](platform::GameObject* go) { Tap(go); };
  auto userInfoRequests = [this] {
    std::vector<std::string> nicks;
    for (const auto& m : Requests())
      if (m.id == 9) nicks.push_back(Read<S_ID_REQ_USERINFO>(m).szID);
    return nicks;
  };
  Panel_Help* help = Panel_Help::Instance.get();
  if (help->isEnable()) help->EnableWindow(false);
  Frames(25);

  tap(PlayerInfo2::Instance->mAvata->gameObject());  // nobody sits there
  tap(PlayerInfo1::Instance->mAvata->gameObject());  // ann, chair 3
  EXPECT_TRUE(scene->UserActionInputOnTurn);
  EXPECT_EQ(userInfoRequests(), std::vector<std::string>{"ann"});

  RoomInfo* bar = RoomInfo::Instance.get();
  tap(bar->btnSound.get());
  EXPECT_TRUE(Panel_SoundOption::Instance->isEnable());
  tap(bar->btnHelp.get());
  EXPECT_TRUE(help->isEnable());
  Frames(12);
  // The help, opened over the sound window, is drawn over it and takes a
  // tap on the sound window's ground; with the help closed the ground takes
  // it: the sound window fades out.
  Panel_SoundOption* sound = Panel_SoundOption::Instance.get();
  tap(sound->ussGround->gameObject());
  EXPECT_NE(sound->activeMode, 2);
  EXPECT_TRUE(help->isEnable());
  tap(bar->btnHelp.get());
  EXPECT_FALSE(help->isEnable());
  Frames(12);
  tap(sound->ussGround->gameObject());
  EXPECT_EQ(sound->activeMode, 2);
  ILegacyTableView::current = nullptr;
  ILegacyCardArranger::current = nullptr;
}

// Typed as a player types, through the platform's keyboard: a tap on the chat
// input focuses it, the typed line shows (one line, cut at the input's
// limit), Return sends it (message 13) and leaves the input blank; text typed
// into the reply enables its Send, whose tap hands the text over and closes
// the window.
TEST_F(LegacyWindowsTest, AChatLineAndAReplyAreTypedAndSent) {
  platform::Screen::SetNativeResolution(960, 640);
  Seat({{0, "me"}, {1, "ann"}});
  if (Panel_Help* help = Panel_Help::Instance.get(); help->isEnable()) help->EnableWindow(false);
  Frames(25);
  platform::WidgetInput* input = Panel_Chat::Instance->mInput.get();
  ASSERT_NE(input, nullptr);
  Tap(input->gameObject());
  ASSERT_TRUE(input->isSelected());
  EXPECT_EQ(input->value, "") << "the idle blank is no typed text";
  platform::Input::QueueText("good [game]\t!x\b");
  Frames(1);
  EXPECT_EQ(input->value, "good [game]!");
  EXPECT_EQ(input->label->text, "good [game]!");
  platform::Input::QueueText(std::string(100, 'z'));
  Frames(1);
  const std::string line = "good [game]!" + std::string(Panel_Chat::kInputLimit - 12, 'z');
  EXPECT_EQ(input->value, line);
  EXPECT_LE(input->label->naturalWidth(), static_cast<float>(input->label->width)) << "its end shows on the ground";
  platform::Input::QueueKeyPress(platform::KeyCode::Return);
  Frames(1);
  EXPECT_FALSE(input->isSelected());
  EXPECT_EQ(input->value, " ");
  ASSERT_TRUE(WaitRequests(1));
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].id, 13);
  EXPECT_EQ(Read<S_ID_REQ_CHAT>(sent[0]).szMSG, "good {game}!" + std::string(Panel_Chat::kInputLimit - 12, 'z'));

  PANEL_UserProfile* profile = OpenProfile();
  PANEL_MessageReply* reply = PANEL_MessageReply::Instance.get();
  Tap(profile->ubMessage.object.get());
  ASSERT_TRUE(reply->isEnable());
  EXPECT_FALSE(reply->ubSend.enabled());
  Tap(reply->uiMessage->gameObject());
  ASSERT_TRUE(reply->uiMessage->isSelected());
  platform::Input::QueueText("see you");
  Frames(1);
  EXPECT_EQ(reply->uiMessage->label->text, "see you");
  EXPECT_TRUE(reply->ubSend.enabled()) << "the input's change enables Send";
  platform::Input::QueueText(std::string(7, '\b'));
  Frames(1);
  EXPECT_FALSE(reply->ubSend.enabled());
  platform::Input::QueueText("see you");
  Frames(1);
  Tap(reply->ubSend.object.get());
  EXPECT_FALSE(reply->isEnable());
  EXPECT_FALSE(reply->uiMessage->isSelected());
  EXPECT_TRUE(profile->isEnable());
}

// What is drawn on top takes the tap: the reply window's ground and backdrop
// over the profile, so the profile's Like and Close beneath take none; a
// window opened over another is drawn over it and takes the taps there, the
// profile's dim keeps the room bar's buttons beneath it.
TEST_F(LegacyWindowsTest, AWindowTakesTheTapsWhereItIsDrawn) {
  platform::Screen::SetNativeResolution(960, 640);
  Seat({{0, "me"}, {1, "ann"}});
  PANEL_UserProfile* profile = OpenProfile();
  PANEL_MessageReply* reply = PANEL_MessageReply::Instance.get();
  Tap(profile->ubMessage.object.get());
  ASSERT_TRUE(reply->isEnable());
  TapAt(profile->ubLike.object->transform()->position());
  TapAt(profile->ubLike.object->transform()->position() + platform::Vector3(0, 400, 0));  // on the dim
  TapAt(profile->window->transform()->Find("BtnClose")->position());
  EXPECT_TRUE(reply->isEnable());
  EXPECT_TRUE(profile->isEnable());
  EXPECT_TRUE(RequestIds().empty()) << "no like went out";
  Tap(reply->ubCancel.object.get());
  ASSERT_FALSE(reply->isEnable());

  // The room bar lies under the profile's dim.
  RoomInfo* bar = RoomInfo::Instance.get();
  Panel_SoundOption* sound = Panel_SoundOption::Instance.get();
  Tap(bar->btnSound.get());
  EXPECT_FALSE(sound->isEnable());

  // Opened over the profile, the sound window and the help are drawn over
  // it and take the taps where they lie.
  const int profileDepth = profile->GetComponent<platform::WidgetPanel>()->depth;
  bar->OnBtnSound();
  ASSERT_TRUE(sound->isEnable());
  EXPECT_GT(sound->GetComponent<platform::WidgetPanel>()->depth, profileDepth);
  Frames(30);
  const bool soundOn = sound->bSound;
  Tap(sound->ussSound->gameObject());
  EXPECT_NE(sound->bSound, soundOn);
  Panel_Help* help = Panel_Help::Instance.get();
  scene->OnBtnHelp();
  ASSERT_TRUE(help->isEnable());
  Frames(12);
  EXPECT_GT(help->GetComponent<platform::WidgetPanel>()->depth, sound->GetComponent<platform::WidgetPanel>()->depth);
  TapAt(profile->ubLike.object->transform()->position());
  TapAt(profile->ubAddFriend.object->transform()->position());
  EXPECT_TRUE(RequestIds().empty()) << "the help over the profile took the taps";
  scene->OnBtnHelp();
  Frames(12);
  ASSERT_FALSE(help->isEnable());

  // The profile opened again over the help is drawn over it: its Like takes the tap.
  scene->OnBtnHelp();
  Frames(12);
  R_ID_USERINFO info;
  info.stUSER.szID = "ann";
  Deliver(10, info);
  Frames(2);
  EXPECT_GT(profile->GetComponent<platform::WidgetPanel>()->depth, help->GetComponent<platform::WidgetPanel>()->depth);
  Frames(30);
  TapAt(profile->ubLike.object->transform()->position());
  EXPECT_EQ(RequestIds(), std::vector<std::int32_t>{11});
}

}  // namespace
