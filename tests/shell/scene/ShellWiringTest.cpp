/*
 * Checks that a single ShellWiring::Install() connects the static links and hooks to the shell's
 * popup manager, loading screen, scene managers and the socket process block. The test calls a
 * link as a dispatcher or the web side would, then reads the effect at the other end. That wiring
 * is static state, so the fixture resets link and hook classes after the popup scene is torn down,
 * or handlers would carry over into the next test.
 */
#include <gtest/gtest.h>

#include "comm/web/WebHooks.h"
#include "core/CoreHooks.h"
#include "dispatch/PopupLinks.h"
#include "dispatch/SceneLinks.h"
#include "dispatch/cGameSocketProcess.h"
#include "dispatch/cSocketProcess.h"
#include "shell/scene/ShellWiring.h"
#include "shell/scene/cSceneManager.h"
#include "tests/shell/popup/PopupFixture.h"

using namespace platform;
using namespace popuptest;

namespace {
class ShellWiringTest : public PopupTest {
 protected:
  void TearDown() override {
    PopupTest::TearDown();
    SceneLinks::ResetForTests();
    PopupLinks::ResetForTests();
    WebHooks::ResetForTests();
    RoomEntryLinks::ResetForTests();
    CoreHooks::ResetForTests();
    cSceneManager::ResetForTests();
    TavriSceneManager::ResetForTests();
  }
};
}  // namespace

TEST_F(ShellWiringTest, DispatchersAndWebSideReachTheShell) {
  ShellWiring::Install();
  auto* blocker = GameObject::Create("Loading", canvas->gameObject());
  blocker->AddComponent<Loading>();
  // Hidden from the start, so IsShown() can turn true only through LoadingOn.
  blocker->SetActive(false);

  PopupLinks::OpenPopup("A", 5, true);
  EXPECT_TRUE(PopupLinks::IsPopupOpen("A"));
  // IsPopupOpen holds before any frame has run; the manager settles before the message and the
  // close.
  FramesUntil([&] { return !pm->busy(); });
  PopupLinks::Send("A", "Refresh", 8);
  EXPECT_EQ(ProbeOf("A")->refreshed, std::vector<int>{8});
  PopupLinks::ClosePopup("A");
  EXPECT_FALSE(PopupLinks::IsPopupOpen("A"));

  SceneLinks::LoadingOn(3);
  EXPECT_TRUE(Loading::IsShown());
  WebHooks::Off();
  EXPECT_FALSE(Loading::IsShown());

  ShellLinks::SetMainProcessBlock(false);
  EXPECT_FALSE(cSocketProcess::GetProcessBlock());
  ShellLinks::SetMainProcessBlock(true);
  EXPECT_TRUE(cSocketProcess::GetProcessBlock());

  cSceneManager::loadDone = false;
  EXPECT_FALSE(SceneLinks::IsLoadDone());
  cSceneManager::loadDone = true;
  EXPECT_TRUE(SceneLinks::IsLoadDone());

  RoomEntryLinks::SetLastGameLobby("41");
  EXPECT_EQ(TavriSceneManager::lastGameLobbySceneCode, "41");

  RegisterMessageBoxPopups();
  WebHooks::ShowQuestion("t", "q", nullptr, nullptr);
  FramesUntil([&] { return !pm->busy(); });
  EXPECT_TRUE(pm->IsOpen("MessagePopup"));
}
