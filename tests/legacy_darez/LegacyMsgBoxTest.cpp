/*
 * Checks a modal box, a scrolling ticker and an older box with its own timer, all built under one
 * UI root in a bare "Game44" scene. Fades, timers and clips are moved on by running simulated
 * frames, so the tests alternate calls with Frames or FramesUntil. What OK or a timer leads to is
 * read from the active scene, the engine's quit flag, a registered callback or the counter in the
 * recording scene loop.
 */
#include "legacy_darez/lobby_panels/LegacyMsgBox.h"

#include <gtest/gtest.h>

#include "legacy_darez/scene/LegacyText.h"
#include "legacy_darez/scene/gPTBuffer.h"
#include "legacy_darez/view/AniTickMgr.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "shell/scene/cSceneManager.h"
#include "tests/legacy_darez/RecordingSceneLoop.h"
#include "tests/support/EngineFixture.h"

using platform::GameObject;

namespace {

class LegacyMsgBoxTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gPTBuffer::ResetForTests();
    LTEXTMSG::ResetForTests();
    LTEXTUI::ResetForTests();
    GTEXT::ResetForTests();
    cSceneManager::ResetForTests();
    // The scenes are registered with builders that make nothing, which is enough for a box to move
    // to one and for the test to read its name.
    for (const char* name : {"Game44", "Main", "Login"})
      platform::SceneRegistry::Register(name, [](platform::Scene&) {});
    platform::SceneManager::LoadScene("Game44");
    Frames(1);
    {
      platform::BuildScope scope;
      GameObject* manager = GameObject::Create("cSceneManager");
      manager->AddComponent<cSceneManager>();
      // The scene manager has to survive the very move it carries out, so it must not belong to
      // "Game44".
      platform::DontDestroyOnLoad(manager);
      GameObject* root = GameObject::Create("UI");
      root->AddComponent<AniTickMgrMain>();
      box = PANMsgBox::Build(root->transform());
      ticker = PANEL_ScrollMessage::Build(root->transform());
      older = Panel_MsgBox::Build(root->transform());
    }
    // The older box reports the end of its timer through this pointer; the recording loop counts
    // the reports.
    ILegacySceneLoop::current = &loop;
    Frames(1);
  }
  void TearDown() override {
    // The loop is a member of the fixture, so the shared pointer must not outlive the test.
    ILegacySceneLoop::current = nullptr;
    platform::SceneRegistry::Clear();
    cSceneManager::ResetForTests();
    EngineTest::TearDown();
  }
  static std::string ActiveScene() {
    platform::Scene* s = platform::SceneManager::GetActiveScene();
    return s ? s->name() : "";
  }
  RecordingSceneLoop loop;
  PANMsgBox* box = nullptr;
  PANEL_ScrollMessage* ticker = nullptr;
  Panel_MsgBox* older = nullptr;
};

TEST_F(LegacyMsgBoxTest, BoxShowsItsTextsAndFadesTheBackdropOnlyWhenItWasHidden) {
  ASSERT_EQ(PANMsgBox::Instance.get(), box);
  box->MessageBox("", "first");
  EXPECT_TRUE(box->isEnable());
  // An empty title falls back to the general notice text, while a given one is shown as it is.
  EXPECT_EQ(box->_scTitle->text, LTEXTMSG::get(LTEXTMSGIDX::ALL_WORD_NOTICE).value());
  EXPECT_EQ(box->uOkLabel->text, LTEXTUI::get(LTEXTUIIDX::COMMON_B_OK).value());
  EXPECT_EQ(box->GetComponent<platform::WidgetPanel>()->depth, PANMsgBox::kShownDepth);
  EXPECT_EQ(box->sprWScreen->alpha(), 0.0f);
  Frames(30);
  const float midway = box->sprWScreen->alpha();
  EXPECT_GT(midway, 0.0f);
  EXPECT_LT(midway, PANMsgBox::kBackdropAlpha);

  // A second box while shown changes only the texts: the fade goes on.
  box->MessageBox("Title", "second");
  EXPECT_EQ(box->_scTitle->text, "Title");
  EXPECT_EQ(box->_scMsg->text, "second");
  // A restarted fade would begin again at 0 and fall below the value noted halfway.
  EXPECT_GE(box->sprWScreen->alpha(), midway);
  Frames(40);
  EXPECT_NEAR(box->sprWScreen->alpha(), PANMsgBox::kBackdropAlpha, 1e-4);

  box->EnableWindow(false);
  EXPECT_FALSE(box->isEnable());
  EXPECT_EQ(box->GetComponent<platform::WidgetPanel>()->depth, PANMsgBox::kHiddenDepth);
}

TEST_F(LegacyMsgBoxTest, EachTypeActsOnOkAndATimedBoxActsExactlyAsOk) {
  struct Case {
    MSG_TYPE type;
    bool timed;
    const char* scene;  // the scene after OK
    bool quits;
  } cases[] = {
      {MSG_TYPE::NULL_, false, "Game44", false}, {MSG_TYPE::SETBOX, true, "Game44", false},
      {MSG_TYPE::MAIN_HOME, false, "Main", false}, {MSG_TYPE::MAIN_HOME, true, "Main", false},
      {MSG_TYPE::LOGIN, true, "Login", false},   {MSG_TYPE::QUIT, true, "Game44", true},
  };
  for (const Case& c : cases) {
    // The failure trace packs both inputs into one number: the type times ten, plus 1 for a timed
    // box.
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.timed);
    // Each case on a fresh table scene.
    if (&c != &cases[0]) {
      // An OK may have changed the scene or asked to quit, so later rounds rebuild the whole
      // fixture by hand. The first round skips this because the test framework has already run
      // SetUp for it.
      TearDown();
      SetUp();
    }
    ASSERT_EQ(ActiveScene(), "Game44");
    // The type is set before the texts and must survive them: neither MessageBox nor
    // SetMsgBoxTimer may put it back to NULL_.
    box->Set_NetMsg(c.type);
    if (c.timed) {
      // A lost-connection box whose texts a timed notice replaces still leaves.
      box->SetMsgBoxTimer("TIME END", "over", 0.5f);
      Frames(20);
      EXPECT_TRUE(box->isEnable());
      FramesUntil([&] { return !box->isEnable(); }, 60);
    } else {
      box->MessageBox("", "lost");
      box->OnOk();
    }
    EXPECT_FALSE(box->isEnable());
    // The type is used up by the OK, so a later plain box does not leave the scene again.
    EXPECT_EQ(box->_eMsgType, MSG_TYPE::NULL_);
    EXPECT_EQ(platform::Engine::quitRequested(), c.quits);
    // Waits for the manager to come to rest as well as for the name, so that the next round does
    // not tear down in the middle of a move.
    FramesUntil([&] { return ActiveScene() == c.scene && !cSceneManager::Instance()->moving(); }, 600);
    EXPECT_EQ(ActiveScene(), c.scene);
  }
}

TEST_F(LegacyMsgBoxTest, AfterEventIsCalledByNameOnceAndCleared) {
  GameObject* target = nullptr;
  int calls = 0;
  {
    platform::BuildScope scope;
    target = GameObject::Create("Target");
    // The box is given a target object and a name, and the callback is registered under that name
    // on a component of the target.
    target->AddComponent<platform::WidgetPanel>()->RegisterMessage("AfterOk", [&] { ++calls; });
  }
  box->MessageBox("", "x", target, "AfterOk");
  box->OnOk();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(box->szAfterEvent.empty());
  // A plain box clears an after-event left by nobody.
  box->MessageBox("", "x", target, "AfterOk");
  box->MessageBox("", "y");
  box->OnOk();
  // Still the one call from the first half; 2 would mean that the plain box had kept the earlier
  // target and name.
  EXPECT_EQ(calls, 1);
}

TEST_F(LegacyMsgBoxTest, TickerScrollsOneNoticeAndANewOneRestartsTheClip) {
  EXPECT_EQ(ticker->transform()->localPosition().y, PANEL_ScrollMessage::kStartY);
  ticker->ShowMessage("first notice", false);
  EXPECT_EQ(ticker->playingClip(), "ScrollMessageMain");
  // The position at the start of the clip, taken after ShowMessage. The second notice must return
  // to exactly this x, which shows that its clip starts over and does not go on from where the
  // first had got to.
  const float start = ticker->transform()->localPosition().x;
  Frames(120);
  const float later = ticker->transform()->localPosition().x;
  EXPECT_LT(later, start);

  ticker->ShowMessage("second", true);
  EXPECT_EQ(ticker->ulMessage->text, "second");
  EXPECT_EQ(ticker->playingClip(), "ScrollMessageHeight");
  EXPECT_EQ(ticker->transform()->localPosition().x, start);
  FramesUntil([&] { return ticker->playingClip().empty(); }, 2000);
  EXPECT_TRUE(ticker->playingClip().empty());
  EXPECT_FALSE(ticker->isVisiable);
}

TEST_F(LegacyMsgBoxTest, OlderBoxShowsHidesAfterItsTimeAndTellsTheSceneLoop) {
  EXPECT_FALSE(older->isShown());
  // Hiding is done by moving the panel along z, so its position is checked along with isShown.
  EXPECT_EQ(older->mPanel->transform()->localPosition().z, Panel_MsgBox::kHiddenZ);
  EXPECT_EQ(older->ulOk->text, GTEXT::get(GTEXTIDX::T_B_OK).value());
  older->SetMsgBox("", "plain");
  EXPECT_TRUE(older->isShown());
  EXPECT_EQ(older->mTitle->text, GTEXT::get(GTEXTIDX::T_NOTICE).value());
  older->OnOk();
  EXPECT_FALSE(older->isShown());
  // Closing by hand is not reported to the scene loop; the count rises when a timed box runs out.
  EXPECT_EQ(loop.timerEnds, 0);

  older->SetMsgBoxTimer("T", "timed", 0.5f);
  Frames(20);
  EXPECT_TRUE(older->isShown());
  FramesUntil([&] { return !older->isShown(); }, 60);
  EXPECT_FALSE(older->isShown());
  EXPECT_EQ(loop.timerEnds, 1);
  // Further frames after the box has closed show that the expired timer reports once and does not
  // fire again.
  Frames(60);
  EXPECT_EQ(loop.timerEnds, 1);

  older->SetTagID(7);
  EXPECT_EQ(older->GetTagID(), 7);
}

}  // namespace
