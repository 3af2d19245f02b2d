// Designer tools of the seats, the own money display and the history list.

#include <gtest/gtest.h>

#include "platform/ui/RichText.h"
#include "games/animaldice/AnimalDiceMoney.h"
#include "core/cGlobalFunctions.h"
#include "table/widgets/GameBonusBox.h"
#include "table/GamePlayer.h"
#include "tests/games/animaldice/AnimalDiceFixture.h"

namespace {

using dicetest::AnimalDiceTest;

// Calls the designer tools and the money display's interpolation directly and checks what they
// leave behind. The interpolation needs no table. The other tests build one, run a tool, let
// frames pass where the display needs time, and read back the history list, the seat or the bonus
// box.
TEST(AnimalDiceMyInfoLerp, CountsStayBetweenStartAndEnd) {
  struct Case {
    std::int64_t start, end;
    float t;
    std::int64_t value;
  };
  // A t above 1 is held at the end, so 1.5 gives 200 and not 250. Counting down works too: 200 to
  // 100 at 0.25 gives 175. 999 x 0.999 is 998.001 and shows as 998.
  const Case cases[] = {{100, 200, 0, 100},  {100, 200, 0.5f, 150}, {100, 200, 1.5f, 200},
                        {200, 100, 0.25f, 175}, {0, 999, 0.999f, 998}, {-100, 100, 0.5f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " " << c.end << " " << c.t);
    EXPECT_EQ(ADMyInfoTag::localFunctionLerp(c.start, c.end, c.t), c.value);
  }
}

TEST_F(AnimalDiceTest, TheHistoryToolsAddRandomRoundsKeepingThreeAndRemoveEntries) {
  BuildDice(0);
  ADHistoryPopup* history = History();
  // Numbering starts at 10, so five added rounds get 10 to 14 and the list keeps 14, 13 and 12.
  history->testCount = 10;
  history->TestAddHistoryList(0, 0, 0, 5);
  ASSERT_EQ(history->List().size(), 3u);
  EXPECT_EQ(history->List().front().stGAME_IDX.ToInt64(), 14);  // newest first
  EXPECT_EQ(history->List().back().stGAME_IDX.ToInt64(), 12);
  for (const st42_HISTORY& h : history->List()) {
    EXPECT_GE(h.nDICE1, 1);
    EXPECT_LE(h.nDICE1, 6);
  }
  history->TestRemoveHistory(0);
  ASSERT_EQ(history->List().size(), 2u);
  EXPECT_EQ(history->List().front().stGAME_IDX.ToInt64(), 13);
  // Without an index the oldest entry goes: 12 is removed and 13 stays in front.
  history->TestRemoveHistory();
  ASSERT_EQ(history->List().size(), 1u);
  EXPECT_EQ(history->List().front().stGAME_IDX.ToInt64(), 13);
}

TEST_F(AnimalDiceTest, TheSeatToolsSeatAndUnseatAPlayer) {
  BuildDice(0);
  Seat(Chairs(4, 0, {2}));
  AD_ChairMod* mod = platform::FindObjectOfType<AD_ChairMod>(true);
  ASSERT_NE(mod, nullptr);
  mod->TestUserIn(2, "guest", 500, 30);
  Frames(40);
  ASSERT_NE(mod->FindUser(2), nullptr);
  EXPECT_EQ(mod->FindUser(2)->Nick(), "guest");
  EXPECT_EQ(mod->FindUser(2)->roomSerial, 1);
  mod->UserOut(2);
  Frames(40);
  // The seat still returns a user after the player has left, so an empty seat is told by the room
  // serial -1 and not by null.
  EXPECT_EQ(mod->FindUser(2)->roomSerial, -1);
}

}  // namespace

namespace {

TEST_F(AnimalDiceTest, TheBonusToolsShowTheirAmountOnTheTimeBonusBox) {
  BuildDice(0);
  Seat(Chairs(4, 0));
  GameTimeBonusBox* box = GameTimeBonusBox::Find();
  ASSERT_NE(box, nullptr);
  platform::FindObjectOfType<AD_SubMoney>(true)->TestSubmoney();
  Frames(20);
  EXPECT_TRUE(box->gameObject()->activeInHierarchy());
  EXPECT_EQ(box->gold->text, cGlobalFunctions::GetMoneyStringForUGUI(1000, false));

  platform::FindObjectOfType<AD_AddSubMoney>(true)->TestAddSubmoney_2(1, 0, 2500);
  Frames(20);
  EXPECT_EQ(box->current, 2);
  // The new amount replaces the 1000 and is not added to it.
  EXPECT_EQ(box->gold->text, cGlobalFunctions::GetMoneyStringForUGUI(2500, false));
  if (platform::GameObject* button = box->receiveButton.get()) {
    EXPECT_FALSE(button->activeSelf());
  }
  // The box closes by itself, with no press on a button.
  Frames(300);
  EXPECT_FALSE(box->isOpen);
}

}  // namespace
