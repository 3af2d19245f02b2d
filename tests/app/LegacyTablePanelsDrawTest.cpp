// The legacy table's panels drawn on a test table: each adds its pictures and
// texts to the picture when it shows and takes them away when it hides.

#include <gtest/gtest.h>

#include "core/cGlobalInfos.h"
#include "legacy_darez/lobby_panels/LegacyMsgBox.h"
#include "legacy_darez/lobby_panels/Panel_Chat.h"
#include "legacy_darez/lobby_panels/Panel_Invite.h"
#include "legacy_darez/scene/LegacyText.h"
#include "legacy_darez/scene/gPTBuffer.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "tests/legacy_darez/RecordingSceneLoop.h"
#include "tests/support/EngineFixture.h"
#include "wire/room/CommonIdReplies.h"

namespace {

using platform::GameObject;
using platform::Vector3;

class LegacyTablePanelsDrawTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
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
    ILegacySceneLoop::current = &loop;
  }
  void TearDown() override {
    ILegacySceneLoop::current = nullptr;
    cGlobalInfos::_g_pacIntoRoomOK_ID.reset();
    EngineTest::TearDown();
  }
  int Drawn() {
    renderer.Render();
    return renderer.stats().quads + renderer.stats().glyphs;
  }
  platform::render::SceneRenderer renderer;
  RecordingSceneLoop loop;
  PANMsgBox* box = nullptr;
  PANEL_ScrollMessage* ticker = nullptr;
  Panel_Invite* invite = nullptr;
  Panel_Chat* chat = nullptr;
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

}  // namespace
