// The front canvas's floating result gold: where it starts, what it reads,
// its font, and how it leaves, by win, loss side and other values.

#include <gtest/gtest.h>

#include <cmath>

#include "minigames/ForwardCanvasManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;
using platform::Vector3;

// Checks the result gold label of ForwardCanvasManager from the moment a result record arrives
// until the label hides. The fixture builds a bare canvas by hand: one text label, four marker
// points and two camera objects. A test sets m_Betpos, passes a money record to ShowResult and
// steps frames while the returned run moves the label. The manager keeps static state, so
// ResetForTests runs before the canvas is built and again on teardown.
class ForwardCanvasTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ForwardCanvasManager::ResetForTests();
    GameObject* root = GameObject::Create("ForwardCanvas");
    canvas = root->AddComponent<ForwardCanvasManager>();
    canvas->lb_ResultGold = GameObject::Create("ResultGold", root)->AddComponent<platform::Text>();
    auto point = [root](const char* name, Vector3 at) {
      platform::Transform* t = GameObject::Create(name, root)->transform();
      t->SetPosition(at);
      return platform::Ref<platform::Transform>(t);
    };
    // No two markers share a position, and none lies at the (1, 1, 1) expected for a loss without
    // a side, so a label starting at the wrong marker fails the position check.
    canvas->plusPos = point("PlusPos", {0, 2, 0});
    canvas->lowPos = point("LowPos", {-3, 0, 0});
    canvas->highPos = point("HighPos", {3, 0, 0});
    canvas->myGoldPos = point("MyGoldPos", {5, -4, 0});
    canvas->view = {GameObject::Create("DiceCamera", root), GameObject::Create("UiCamera", root)};
    canvas->Clear();
    Frames(1);
  }
  void TearDown() override {
    ForwardCanvasManager::ResetForTests();
    EngineTest::TearDown();
  }
  // Compares axis by axis within 0.001, since a position reached over many frames may carry float
  // rounding.
  static bool Near(Vector3 a, Vector3 b) {
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f && std::fabs(a.z - b.z) < 1e-3f;
  }
  ForwardCanvasManager* canvas = nullptr;
};

TEST_F(ForwardCanvasTest, TheResultGoldStartsByOutcomeAndSideAndLeavesByItsSign) {
  struct Case {
    int winLose;
    int betPos;
    std::int64_t amount;
    const char* text;
    const char* font;
    Vector3 start;
    Vector3 last;  // where it stands when it hides
    float lastScale;
  } cases[] = {
      {1, 2, 1234, "+1,234", "font_plus", {0, 2, 0}, {5, -4, 0}, 0.5f},
      {2, 2, 500, "-500", "font_minus", {3, 0, 0}, {3, 1, 0}, 1},
      {2, 1, 500, "-500", "font_minus", {-3, 0, 0}, {-3, 1, 0}, 1},
      {2, 0, 500, "-500", "font_minus", {1, 1, 1}, {1, 2, 1}, 1},
      {1, 0, 0, "0", "font_plus", {0, 2, 0}, {0, 3, 0}, 1},  // a win of nothing leaves as a loss does
      {2, 0, 250'000'000, "-250,000,000", "font_minus", {1, 1, 1}, {1, 2, 1}, 1},
  };
  // The order of cases matters: the first leaves the label at half scale, and the second expects
  // scale 1, so a new result must restore it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Has to be set before ShowResult, because a loss picks its start from it: 2 gives highPos, 1
    // gives lowPos. The first case bets on 2 yet starts at plusPos, as a win ignores the side.
    canvas->m_Betpos = c.betPos;
    R_00_DS_RESULT_MONEY rec;
    rec.nWINLOSE = c.winLose;
    rec.stRESULTMONEY = st00_INT64::FromInt64(c.amount);
    auto run = canvas->ShowResult(rec);
    ASSERT_TRUE(run.has_value());
    platform::Text* label = canvas->lb_ResultGold.get();
    EXPECT_TRUE(label->gameObject()->activeSelf());
    EXPECT_EQ(label->text, c.text);
    EXPECT_EQ(label->font, c.font);
    EXPECT_TRUE(Near(label->transform()->position(), c.start));
    Frames(60);  // risen, waiting
    EXPECT_TRUE(label->gameObject()->activeSelf());
    EXPECT_TRUE(Near(label->transform()->position(), c.start + Vector3{0, 1, 0}));
    Frames(60);
    EXPECT_FALSE(label->gameObject()->activeSelf());
    EXPECT_FALSE(run->running());
    // Hiding only deactivates the label, so its final position and scale can still be read.
    EXPECT_TRUE(Near(label->transform()->position(), c.last));
    EXPECT_NEAR(label->transform()->localScale().x, c.lastScale, 1e-3f);
  }
}

TEST_F(ForwardCanvasTest, NoOutcomeShowsNothingAndTheCamerasGoTogether) {
  // Only 1 and 2 are outcomes. The amount is 900 so that the empty return can't be put down to a
  // zero amount.
  for (int winLose : {0, 3, -1}) {
    R_00_DS_RESULT_MONEY rec;
    rec.nWINLOSE = winLose;
    rec.stRESULTMONEY = st00_INT64::FromInt64(900);
    EXPECT_FALSE(canvas->ShowResult(rec).has_value()) << winLose;
    EXPECT_FALSE(canvas->lb_ResultGold->gameObject()->activeSelf());
  }
  canvas->Show(false);
  for (auto& v : canvas->view) EXPECT_FALSE(v->activeSelf());
  canvas->Show(true);
  for (auto& v : canvas->view) EXPECT_TRUE(v->activeSelf());
  // A new round hides a result still in the air.
  R_00_DS_RESULT_MONEY win;
  win.nWINLOSE = 1;
  win.stRESULTMONEY = st00_INT64::FromInt64(10);
  canvas->ShowResult(win);
  // Five frames is well inside the run, which still shows its label after 60.
  Frames(5);
  canvas->Clear();
  EXPECT_FALSE(canvas->lb_ResultGold->gameObject()->activeSelf());
}

}  // namespace
