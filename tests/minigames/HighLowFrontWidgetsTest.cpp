// The front canvas's high-low countdown and result label.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/highlow/HighLowFrontWidgets.h"
#include "platform/ui/RectTransform.h"
#include "shell/ui/UiBuild.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;

// Drives the high-low countdown and result label with numbers and simulated time, then reads back
// sprites, positions, colours and text. The fixture builds both widgets in code under one root and
// gives each digit a sprite name, "n7" for a normal 7 and "r7" for a red one, so Shown can report
// the display as a string. The buttonBlocked hook is static and outlives a test, so it is cleared
// on both setup and teardown.
class HighLowFrontWidgetsTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    HighLowMainCounter::buttonBlocked = nullptr;
    GameObject* root = GameObject::Create("Front");
    root->AddComponent<platform::RectTransform>();
    GameObject* node = ui::Node("Counter", root, ui::Fill());
    counter = node->AddComponent<HighLowMainCounter>();
    for (int d = 0; d < 10; ++d) {
      counter->normalNumber.push_back("n" + std::to_string(d));
      counter->redNumber.push_back("r" + std::to_string(d));
    }
    counter->isUseRed = true;
    counter->advence = 10;
    counter->digitWidth = 40;
    counter->unit = ui::ImageNode("Unit", node, ui::Fill(), "");
    counter->tens = ui::ImageNode("Tens", node, ui::Fill(), "");
    GameObject* r = ui::Node("Result", root, ui::Fill());
    result = r->AddComponent<HighLowMainResult>();
    result->m_low = ui::TextNode("Low", r, ui::Fill(), 20);
    result->m_high = ui::TextNode("High", r, ui::Fill(), 20);
    Frames(1);
  }
  void TearDown() override {
    HighLowMainCounter::buttonBlocked = nullptr;
    EngineTest::TearDown();
  }
  // What the counter shows: "tens unit", or the unit alone.
  std::string Shown() const {
    const std::string u = counter->unit->sprite;
    return counter->tens->gameObject()->activeSelf() ? counter->tens->sprite + " " + u : u;
  }
  HighLowMainCounter* counter = nullptr;
  HighLowMainResult* result = nullptr;
};

TEST_F(HighLowFrontWidgetsTest, TheCountdownFromTwentyStopsAtFourUntilTheServerSpeaks) {
  counter->SetNumber(20);
  EXPECT_EQ(Shown(), "n2 n0");
  // Two digits stand evenly about the centre: with digitWidth 40 and advence 10, (40 + 10) / 2 =
  // 25 to each side.
  EXPECT_FLOAT_EQ(counter->tens->transform()->localPosition().x, -25);
  EXPECT_FLOAT_EQ(counter->unit->transform()->localPosition().x, 25);
  std::vector<std::string> seen{Shown()};
  // 1800 frames make 30 seconds, more than the 16 steps from 20 to 4 need, so a count that ran on
  // past 4 would add entries to the list.
  for (int i = 0; i < 30 * 60; ++i) {
    Frames(1, 1.0 / 60);
    // Records changes only, so a number appears once however many frames it stays.
    if (Shown() != seen.back()) seen.push_back(Shown());
  }
  // Below 10 the tens digit is hidden rather than drawn as 0, and red starts at 5.
  EXPECT_EQ(seen, (std::vector<std::string>{"n2 n0", "n1 n9", "n1 n8", "n1 n7", "n1 n6", "n1 n5", "n1 n4", "n1 n3",
                                            "n1 n2", "n1 n1", "n1 n0", "n9", "n8", "n7", "n6", "r5", "r4"}));
  EXPECT_FLOAT_EQ(counter->unit->transform()->localPosition().x, 0);
  // The stop at 4 binds only the local count; a number given through SetNumber shows at once.
  counter->SetNumber(3);
  EXPECT_EQ(Shown(), "r3");

  // A blocked lobby button: no new numbers, no counting.
  counter->SetNumber(12);
  HighLowMainCounter::buttonBlocked = [] { return true; };
  // Neither this 7 nor the two seconds of frames may replace the 12 set before the block.
  counter->SetNumber(7);
  Frames(120, 1.0 / 60);
  EXPECT_EQ(Shown(), "n1 n2");
}

TEST_F(HighLowFrontWidgetsTest, TheResultShowsOnTheWinningSideAfterItsDelay) {
  struct Case {
    int score;
    bool high;
  } cases[] = {{10, false}, {11, true}, {3, false}, {18, true}};
  // 10 and 11 are the two sides of the boundary: 10 still counts as low, 11 is the first high
  // score.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    // Without this the label of the previous case would still be up and break the check that
    // nothing shows before the delay.
    result->Clear();
    result->SetResult(c.score);
    EXPECT_FALSE(result->m_high->gameObject()->activeSelf() || result->m_low->gameObject()->activeSelf())
        << "nothing before the delay";
    Frames(30, 1.0 / 60);
    platform::Text* win = c.high ? result->m_high.get() : result->m_low.get();
    platform::Text* lose = c.high ? result->m_low.get() : result->m_high.get();
    EXPECT_TRUE(win->gameObject()->activeSelf());
    EXPECT_EQ(win->text, std::to_string(c.score));
    EXPECT_FALSE(lose->gameObject()->activeSelf());
  }
  result->Clear();
  // A score of 0 is no result, so neither side lights up even after the delay.
  result->SetResult(0);
  Frames(30, 1.0 / 60);
  EXPECT_FALSE(result->m_high->gameObject()->activeSelf() || result->m_low->gameObject()->activeSelf());
}

TEST_F(HighLowFrontWidgetsTest, TheLastSecondsTurnInAndZeroFadesOut) {
  counter->isRotate = true;
  counter->SetNumber(3);
  EXPECT_LT(counter->unit->color.a, 0.1f) << "a last second starts unseen";
  EXPECT_GT(counter->unit->transform()->localScale().x, 1.9f);
  // 50 frames are about 0.83 s, just past the 0.8 s turn-in, so colour and scale have reached
  // their end values.
  Frames(50, 1.0 / 60);
  EXPECT_FLOAT_EQ(counter->unit->color.a, 1);
  EXPECT_FLOAT_EQ(counter->unit->transform()->localScale().x, 1);
  EXPECT_EQ(counter->_number, 3) << "no local count below the rotation count";

  counter->SetNumber(0);
  Frames(90, 1.0 / 60);  // turned in by 0.8 s, still shown at 1.5 s
  EXPECT_FLOAT_EQ(counter->unit->color.a, 1);
  // 110 frames since SetNumber(0) make about 1.83 s, just past the fade's end at 1.6 + 0.2 = 1.8
  // s.
  Frames(20, 1.0 / 60);
  EXPECT_FLOAT_EQ(counter->unit->color.a, 0) << "0 fades out over 0.2 s after 1.6 s";
}

}  // namespace
