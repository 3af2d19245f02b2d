// The lobby buttons' countdown: two digits, one digit, the red digits, the
// spin-in, the fading zero and the local count from 25 down to 4.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "minigames/MinigameCounter.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;

class MinigameCounterTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* root = GameObject::Create("Counter");
    root->AddComponent<platform::RectTransform>();
    counter = root->AddComponent<MinigameCounter>();
    // The sprite names tell the colour set and the digit apart, so a test can read from the sprite
    // alone what is shown: "n7" is a normal seven, "r5" a red five.
    for (int i = 0; i < 10; ++i) {
      counter->normalNumber[i] = "n" + std::to_string(i);
      counter->redNumber[i] = "r" + std::to_string(i);
    }
    auto digit = [root](const char* name) {
      GameObject* o = GameObject::Create(name, root);
      o->AddComponent<platform::RectTransform>()->SetSizeDelta({30, 40});
      return platform::Ref<platform::Image>(o->AddComponent<platform::Image>());
    };
    counter->unit = digit("Unit");
    counter->tens = digit("Tens");
    // With digits 30 wide, (30 + 4) / 2 is the 17 expected as the unit's x when two digits are
    // shown.
    counter->advence = 4;
    Frames(1);
  }
  platform::Image& Unit() { return *counter->unit; }
  platform::Image& Tens() { return *counter->tens; }
  float UnitX() { return Unit().gameObject()->GetComponent<platform::RectTransform>()->anchoredPosition().x; }
  MinigameCounter* counter = nullptr;
};

// Red needs both the switch and a number of five or less: with red on, 6 and 10 keep the normal
// digits while 5 and 0 turn red.
TEST_F(MinigameCounterTest, DigitsBySizeAndColour) {
  struct Case {
    int number;
    bool red;
    const char* unit;
    const char* tens;  // "" when hidden
    float unitX;
  } cases[] = {
      {25, false, "n5", "n2", 17}, {10, true, "n0", "n1", 17}, {7, false, "n7", "", 0},
      {6, true, "n6", "", 0},      {5, true, "r5", "", 0},      {0, true, "r0", "", 0},
      {5, false, "n5", "", 0},     {250, false, "n9", "n9", 17},  // beyond the sprites: the largest number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    counter->isUseRed = c.red;
    counter->SetNumber(c.number);
    EXPECT_EQ(Unit().sprite, c.unit);
    EXPECT_FLOAT_EQ(Unit().color.a, 1);
    EXPECT_EQ(Tens().gameObject()->activeSelf(), std::string(c.tens) != "");
    if (std::string(c.tens) != "") {
      EXPECT_EQ(Tens().sprite, c.tens);
    }
    EXPECT_FLOAT_EQ(UnitX(), c.unitX);
  }
}

// Sixty frames are one second, and the extra frame carries the count safely past the boundary.
// From 24, nineteen such steps reach 5, one more reaches 4, and five further seconds change
// nothing.
TEST_F(MinigameCounterTest, TheLocalCountStepsEachSecondAndWaitsBelowFive) {
  counter->SetNumber(25);
  Frames(61);  // one second and a frame
  EXPECT_EQ(counter->_number, 24);
  Frames(61 * 19);
  EXPECT_EQ(counter->_number, 5);
  Frames(61);
  EXPECT_EQ(counter->_number, 4) << "5 still counts down once";
  Frames(61 * 5);
  EXPECT_EQ(counter->_number, 4) << "below five the server's seconds take over";
  EXPECT_EQ(Unit().sprite, "n4");
  // A gated button does not count, and ignores the server's number.
  bool open = false;
  // The gate is read at each call, so the test switches it through the captured variable. While
  // closed it refuses the 3; opened for one call it takes the 20, which then stands still for over
  // three seconds.
  counter->counts = [&] { return open; };
  counter->SetNumber(3);
  EXPECT_EQ(counter->_number, 4);
  open = true;
  counter->SetNumber(20);
  open = false;
  Frames(200);
  EXPECT_EQ(counter->_number, 20);
}

TEST_F(MinigameCounterTest, TheLastNumbersSpinInAndZeroFadesOut) {
  // The spin-in takes one second: it begins at double size and fully transparent and ends at
  // normal size, opaque and upright. Halfway the digit is still clearly enlarged.
  counter->isRotate = true;
  counter->SetNumber(3);
  EXPECT_NEAR(Unit().transform()->localScale().x, 2, 1e-3f);
  EXPECT_NEAR(Unit().color.a, 0, 1e-3f);
  Frames(30);
  EXPECT_GT(Unit().transform()->localScale().x, 1.2f);
  Frames(30);
  EXPECT_NEAR(Unit().transform()->localScale().x, 1, 1e-3f);
  EXPECT_NEAR(Unit().color.a, 1, 1e-3f);
  EXPECT_NEAR(Unit().transform()->localEulerAngles().z, 0, 1e-2f);

  counter->isRotate = false;
  counter->SetNumber(0);
  // Zero stays fully visible at 1.5 seconds and is gone at 2.
  Frames(90);  // 1.5 s: still shown
  EXPECT_FLOAT_EQ(Unit().color.a, 1);
  Frames(30);
  EXPECT_FLOAT_EQ(Unit().color.a, 0);
  counter->Clear();
  EXPECT_FLOAT_EQ(counter->_count, 10000);
}

}  // namespace
