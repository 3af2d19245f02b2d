// The legacy table's panels drawn on a test table: each adds its pictures and
// texts to the picture when it shows and takes them away when it hides.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/cGlobalInfos.h"
#include "legacy_darez/lobby_panels/LegacyMsgBox.h"
#include "legacy_darez/lobby_panels/Panel_Chat.h"
#include "legacy_darez/lobby_panels/Panel_Invite.h"
#include "legacy_darez/lobby_panels/Panel_Menu.h"
#include "legacy_darez/lobby_panels/Panel_UserProfile.h"
#include "legacy_darez/scene/LegacyText.h"
#include "legacy_darez/scene/RoomInfo.h"
#include "legacy_darez/scene/gPTBuffer.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "tests/legacy_darez/RecordingSceneLoop.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestState.h"
#include "wire/room/CommonIdReplies.h"

namespace {

using platform::GameObject;
using platform::Vector3;

class LegacyTablePanelsDrawTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The sound window stores its switches: a settings store of the test's own.
    settings = testsupport::MakeTempFolder("legacy-panels-draw");
    Config::ResetForTests();
    testsupport::ConfigureSettingsIn(settings);
    gPTBuffer::ResetForTests();
    GTEXT::ResetForTests();
    LTEXTMSG::ResetForTests();
    LTEXTUI::ResetForTests();
    platform::Screen::SetNativeResolution(1280, 720);
    cGlobalInfos::_g_pacIntoRoomOK_ID = std::make_shared<R_ID_INTOROOMOK>();
    platform::BuildScope scope;
    auto* cam = GameObject::Create("Camera")->AddComponent<platform::Camera>();
    cam->orthographicSize = 360;
    cam->gameObject()->AddComponent<platform::WidgetCamera>();
    GameObject* table = GameObject::Create("Table");
    table->AddComponent<platform::WidgetPanel>();
    box = PANMsgBox::Build(table->transform());
    ticker = PANEL_ScrollMessage::Build(table->transform());
    invite = Panel_Invite::Build(table->transform());
    chat = Panel_Chat::Build(table->transform(),
                             {Vector3(0, -200, 0), Vector3(-400, 0, 0), Vector3(0, 200, 0), Vector3(400, 0, 0)});
    menu = Panel_Menu::Build(table->transform(), Vector3(580, 300, 0));
    option = Panel_SoundOption::Build(table->transform());
    help = Panel_Help::Build(table->transform());
    profile = PANEL_UserProfile::Build(table->transform());
    reply = PANEL_MessageReply::Build(table->transform());
    ILegacySceneLoop::current = &loop;
  }
  void TearDown() override {
    ILegacySceneLoop::current = nullptr;
    cGlobalInfos::_g_pacIntoRoomOK_ID.reset();
    EngineTest::TearDown();
    Config::ResetForTests();
    std::filesystem::remove_all(settings);
  }
  int Drawn() {
    renderer.Render();
    return renderer.stats().quads + renderer.stats().glyphs;
  }
  std::filesystem::path settings;
  platform::render::SceneRenderer renderer;
  RecordingSceneLoop loop;
  PANMsgBox* box = nullptr;
  PANEL_ScrollMessage* ticker = nullptr;
  Panel_Invite* invite = nullptr;
  Panel_Chat* chat = nullptr;
  Panel_Menu* menu = nullptr;
  Panel_SoundOption* option = nullptr;
  Panel_Help* help = nullptr;
  PANEL_UserProfile* profile = nullptr;
  PANEL_MessageReply* reply = nullptr;
  // The picture of the table as it is now, also kept under the test folder.
  platform::render::Surface DrawnPicture(const std::string& name) {
    auto picture = renderer.Render();
    EXPECT_TRUE(platform::render::WritePng(picture, ::testing::TempDir() + "/legacy-table-" + name + ".png"));
    return picture;
  }
  // The picture of the table as it is now, kept under the test folder.
  int DrawnAs(const std::string& name) {
    auto picture = renderer.Render();
    EXPECT_TRUE(platform::render::WritePng(picture, ::testing::TempDir() + "/legacy-table-" + name + ".png"));
    return renderer.stats().quads + renderer.stats().glyphs;
  }
};

TEST_F(LegacyTablePanelsDrawTest, EachPanelDrawsWhileShown) {
  Frames(1);
  const int bare = Drawn();

  box->MessageBox("", "The room connection was lost.");
  Frames(61);
  const int withBox = Drawn();
  EXPECT_GT(withBox, bare);
  box->OnOk();
  Frames(1);
  EXPECT_EQ(Drawn(), bare);

  invite->EnablePanel(true);
  invite->CreateListUser("ann", 12000);
  invite->CreateListUser("bob", 3400);
  invite->Reposition();
  Frames(1);
  const int withRows = Drawn();
  EXPECT_GT(withRows, bare);
  invite->EnablePanel(true);
  invite->Reposition();
  Frames(1);
  const int emptyList = Drawn();
  EXPECT_GT(emptyList, bare);
  EXPECT_NE(emptyList, withRows);
  invite->EnablePanel(false);
  Frames(1);
  EXPECT_EQ(Drawn(), bare);

  chat->PT_ChatMessage(1, "ann", "good luck");
  chat->EnableMsgEmoticon(2, true, 5);
  chat->OnClickMode();
  Frames(2);
  EXPECT_GT(Drawn(), bare);
  chat->OnClickMode();
  chat->EnableMsgBox(1, false);
  chat->EnableMsgEmoticon(2, false, 0);
  chat->OnClickEmo(nullptr);
  Frames(30, 0.02);
  EXPECT_GT(Drawn(), bare);

  ticker->ShowMessage("A notice for the table", false);
  Frames(300);
  EXPECT_FALSE(ticker->playingClip().empty());
}

TEST_F(LegacyTablePanelsDrawTest, MenuSoundHelpProfileAndReplyDrawWhileShown) {
  Frames(1);  // the help opens by itself at a table start
  Frames(10);
  const int withHelp = DrawnAs("help");
  help->OnA(5, help->entryButtons[5].get());
  Frames(1);
  EXPECT_GT(DrawnAs("help-entry"), withHelp);
  help->EnableWindow(false);
  Frames(11);
  const int bare = Drawn();
  EXPECT_LT(bare, withHelp);

  menu->OnMainMenuClick();
  Frames(20, 0.02);
  DrawnAs("menu");  // the bar slides into view from the right edge
  EXPECT_EQ(menu->BarX(), Panel_Menu::kOpenX);
  menu->OnNull();
  Frames(20, 0.02);

  option->EnableWindow(true);
  Frames(20, 0.02);
  EXPECT_GT(DrawnAs("sound"), bare);
  option->EnableWindow(false);
  Frames(1);
  EXPECT_EQ(Drawn(), bare);

  R_ID_USERINFO m;
  m.stUSER.szID = "ann";
  m.szSTATUSMSG = "[ff0000]lucky";
  m.stLV.nLEVEL = 12;
  m.nWIN = 30;
  m.nLOSE = 11;
  m.stMONEY.nLO = 1234567;
  m.nLIKECNT = 5;
  const auto info = R_LOBBYUSERINFOREQUEST::FromRoomUserInfo(m);
  profile->EnableWindow(true);
  profile->UpdateUserInfoInGame(&info, m);
  Frames(40);
  const int withProfile = DrawnAs("profile");
  EXPECT_GT(withProfile, bare);
  profile->OnMessage();
  reply->SetMessageText("good game");
  Frames(40);
  EXPECT_GT(DrawnAs("reply"), withProfile);
  reply->EnableWindow(false);
  profile->OnClose();
  Frames(1);
  EXPECT_EQ(Drawn(), bare);
}

// Every button of the profile and the room bar says what it does.
TEST_F(LegacyTablePanelsDrawTest, TheProfileAndRoomBarButtonsAreNamed) {
  RoomInfo* bar = nullptr;
  {
    platform::BuildScope scope;
    bar = RoomInfo::Build(GameObject::Find("Table")->transform());
  }
  Frames(1);
  auto named = [](GameObject* button) {
    auto* label = button->GetComponentInChildren<platform::WidgetLabel>(true);
    return label && !label->text.empty();
  };
  const std::pair<const char*, GameObject*> buttons[] = {
      {"like", profile->ubLike.object.get()},       {"add friend", profile->ubAddFriend.object.get()},
      {"message", profile->ubMessage.object.get()}, {"gift", profile->ubGift.object.get()},
      {"ask for gold", profile->ubReqGift.object.get()}, {"sound", bar->btnSound.get()},
      {"help", bar->btnHelp.get()},
  };
  for (const auto& [what, button] : buttons) {
    ASSERT_NE(button, nullptr) << what;
    EXPECT_TRUE(named(button)) << what;
  }
}

// The sound window opened over the open help, in front of it for touches, is
// drawn over it too: its ground shows where the help lay before.
TEST_F(LegacyTablePanelsDrawTest, TheSoundWindowOpenedOverTheHelpIsDrawnOverIt) {
  Frames(11);  // the help opens by itself at a table start
  ASSERT_TRUE(help->isEnable());
  const auto helpAlone = renderer.Render();
  option->EnableWindow(true);
  Frames(25, 0.02);  // faded in
  const auto both = DrawnPicture("sound-over-help");
  // The sound window's ground, 360 x 200 about the screen's centre, less its
  // labels and switches: all of it changed.
  int same = 0, looked = 0;
  for (int y = 270; y <= 290; ++y)
    for (int x = 500; x <= 780; x += 4, ++looked) {
      const auto a = helpAlone.GetPixel(x, y), b = both.GetPixel(x, y);
      same += a.r == b.r && a.g == b.g && a.b == b.b;
    }
  EXPECT_EQ(same, 0) << "of " << looked << " pixels of the sound window's ground";
}

}  // namespace
