/*
 * Runs the loading blocker, the connection-error popup and the input blocker on the popup
 * fixture's canvas. Time passes in frames of 1/60 s, so a delay is checked by stopping just short
 * of it and again just past it. SetUp places one blocker in the scene for the static Loading calls
 * to act on.
 */
#include <gtest/gtest.h>

#include "core/ResourceContainer.h"
#include "core/cGlobalInfos.h"
#include "tests/shell/popup/PopupFixture.h"

using namespace platform;
using namespace popuptest;

namespace {
class LoadingTest : public PopupTest {
 protected:
  // The base call comes first because the blocker hangs under the canvas made there. The blocker
  // starts inactive, so a test that sees it shown knows a call did it.
  void SetUp() override {
    PopupTest::SetUp();
    auto* go = GameObject::Create("Loading", canvas->gameObject());
    go->AddComponent<RectTransform>();
    go->AddComponent<Loading>();
    spinner = GameObject::Create("Spinner", go);
    go->SetActive(false);
  }
  GameObject* spinner = nullptr;
};
}  // namespace

TEST_F(LoadingTest, SecondOnReplacesTheFirstCallbackAndTimeout) {
  int a = 0, b = 0;
  Loading::On(10, [&] { ++a; });
  EXPECT_TRUE(Loading::IsShown());
  EXPECT_TRUE(Loading::IsSpinnerShown());
  Frames(180);  // 3 s
  Loading::On(10, [&] { ++b; });
  // The first callback was due 10 s after the start, so a zero sum at 12.92 s shows that the
  // second call dropped it.
  Frames(595);  // 12.92 s
  EXPECT_EQ(a + b, 0);
  EXPECT_TRUE(Loading::IsShown());
  Frames(10);  // past 13 s
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  EXPECT_FALSE(Loading::IsShown());
}

TEST_F(LoadingTest, OffCancelsEvenWhenShownAgainWithoutCallback) {
  int a = 0;
  Loading::On(5, [&] { ++a; });
  Frames(120);
  Loading::Off();
  EXPECT_FALSE(Loading::IsShown());
  Loading::On(5, nullptr);
  // Runs to about 8.67 s, past the 5 s of the cancelled call and the 7 s at which the second one
  // ends.
  Frames(400);
  EXPECT_EQ(a, 0);
  EXPECT_FALSE(Loading::IsShown());
}

TEST_F(LoadingTest, DelayOnShowsTheSpinnerAfterOneSecond) {
  Loading::On(10, nullptr);
  EXPECT_TRUE(Loading::IsSpinnerShown());
  int a = 0;
  Loading::DelayOn(10, [&] { ++a; });
  EXPECT_TRUE(Loading::IsShown());
  EXPECT_FALSE(Loading::IsSpinnerShown());  // gone at once
  Frames(59);
  EXPECT_FALSE(Loading::IsSpinnerShown());
  Frames(2);
  EXPECT_TRUE(Loading::IsSpinnerShown());
  // 601 frames after DelayOn, about 10.02 s: the timeout counts from the call, not from the moment
  // the spinner appears.
  Frames(540);
  EXPECT_EQ(a, 1);
  EXPECT_FALSE(Loading::IsShown());
}

TEST_F(LoadingTest, DelayOnThenOffNeverShowsTheSpinner) {
  Loading::DelayOn(10, nullptr);
  Frames(30);
  Loading::Off();
  Frames(120);
  // Reads the spinner's own flag, which does not depend on whether its parent is active.
  EXPECT_FALSE(spinner->activeSelf());
}

TEST_F(LoadingTest, NoBlockerInTheScenesDoesNothing) {
  DestroyImmediate(Loading::Instance()->gameObject());
  Loading::ResetForTests();
  int a = 0;
  Loading::On(0.1f, [&] { ++a; });
  Loading::Off();
  Frames(20);
  EXPECT_EQ(a, 0);
}

TEST_F(LoadingTest, ConnectErrorRetryAsksForConnectionInfoOutsideLogin) {
  std::string asked;
  ShellLinks::GetConnectInfo = [&](const std::string& id) { asked = id; };
  int restarts = 0;
  ShellLinks::RestartLogin = [&] { ++restarts; };
  cGlobalInfos::_g_strLoginID = "player7";
  PopupRegistry::Register("NetworkConnectError", [](Transform* parent) {
    auto* o = GameObject::Create("NetworkConnectError", parent);
    o->AddComponent<RectTransform>();
    o->AddComponent<NetworkConnectError>();
    return o;
  });
  pm->Open("NetworkConnectError", 1, true);
  FramesUntil([&] { return !pm->busy(); });
  pm->SendToPopup("NetworkConnectError", "ReTry");
  EXPECT_EQ(asked, "player7");
  EXPECT_EQ(restarts, 0);
  EXPECT_FALSE(pm->IsOpen("NetworkConnectError"));
  // The fixture's reset does not cover this id, so it is cleared here to keep it out of later
  // tests.
  cGlobalInfos::_g_strLoginID.clear();
}

TEST_F(LoadingTest, InputBlockerSwitchesInputAndTheWorldLayer) {
  auto* es = MakeEventSystem();
  auto* go = GameObject::Create("InputBlocker");
  go->AddComponent<InputBlocker>()->eventSystem = es;
  InputBlocker::BlockInput(0.5f);
  EXPECT_FALSE(es->enabled());
  // 29 frames are 0.48 s and 31 are 0.52 s, on either side of the 0.5 s block.
  Frames(29);
  EXPECT_FALSE(es->enabled());
  Frames(2);
  EXPECT_TRUE(es->enabled());

  InputBlocker::SetUIInput(false);  // no registry in the scene: nothing happens
  GameObject::Create("Registry")->AddComponent<ResourceContainer>();
  auto* layer = GameObject::Create("WorldBlock")->AddComponent<Image>();
  layer->raycastTarget = false;
  ResourceContainer::Register("WorldUIInputBlock", layer);
  InputBlocker::SetUIInput(false);
  EXPECT_TRUE(layer->raycastTarget);
  InputBlocker::SetUIInput(true);
  EXPECT_FALSE(layer->raycastTarget);
  InputBlocker::ResetForTests();
  ResourceContainer::ResetForTests();
}
