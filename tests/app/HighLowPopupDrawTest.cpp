// The high-low popup drawn mid-round over the lobby: the dice in the bowl,
// the countdown, both sides' totals and the player's bet, the bet panel's
// chips, the row of recent results and the live bet list.

#include <gtest/gtest.h>

#include "core/cGlobalInfos.h"
#include "dispatch/handlers/LoginHandlers.h"
#include "minigames/DiceRig.h"
#include "minigames/ForwardCanvasManager.h"
#include "minigames/MiniGameHandler.h"
#include "minigames/MiniGameWiring.h"
#include "minigames/highlow/HighLowFrontWidgets.h"
#include "minigames/highlow/HighLowGame.h"
#include "minigames/highlow/HighLowPacketHandler.h"
#include "minigames/highlow/HighLowPad.h"
#include "platform/render/Renderer.h"
#include "shell/popup/PopupManager.h"
#include "tests/lobby/main/MainSceneFixture.h"

namespace {

// Feeds the high-low popup its server messages and checks what its widgets then hold, first
// mid-round and then while a reward is shown over it. The game info goes first because it opens
// the popup that the later messages fill. The game's state is static and shared between tests, so
// the fixture resets it both before and after each one.
st00_INT64 Money(std::int64_t v) { return st00_INT64::FromInt64(v); }

class HighLowPopupDrawTest : public lobbytest::MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    MiniGameHandler::ResetForTests();
    HighLowPacketHandler::ResetForTests();
    HighLowGame::ResetForTests();
    MiniGameWiring::Install();
    LogInToMain();
  }
  void TearDown() override {
    // The wiring comes off before the state is reset, and the base scene goes last because the
    // popup was built over it.
    MiniGameWiring::Uninstall();
    HighLowPacketHandler::ResetForTests();
    HighLowGame::ResetForTests();
    MiniGameHandler::ResetForTests();
    MainSceneTest::TearDown();
  }
};

TEST_F(HighLowPopupDrawTest, ThePopupMidRound) {
  R_00_DS_GAMEINFO info;
  info.nSTEP = 3;
  info.nSEC = 15;
  for (int i = 0; i < 3; ++i) {
    st00_BUTTONSET b;
    b.nINDEX = i;
    // The three chips by index: 0 is 1,000, 1 is 10,000 and 2 is 100,000.
    b.stMONEY = Money(i == 0 ? 1'000 : i == 1 ? 10'000 : 100'000);
    info.lBTNS.push_back(b);
  }
  info.stHI.stTOTAL = Money(611'000);
  info.stHI.nBETCOUNT = 3;
  info.stHI.stUSERBET.stTOTAL = Money(11'000);
  info.stLOW.stTOTAL = Money(47'000'000);
  info.stLOW.nBETCOUNT = 3;
  info.stGAME_IDX = Money(42);
  info.stHAVEMONEY = Money(4'989'000);
  Push(info);
  Frames(40);
  auto* pad = platform::FindObjectOfType<HighLow::HighLowMainPad>(true);
  ASSERT_TRUE(pad) << "the game info opens the popup";

  R_00_DS_HISTORY history;
  // The closing 10 gets the highest game index, 31 + 9 = 40, just under the running game's 42, and
  // is what the last result label must read.
  const int scores[] = {6, 15, 5, 17, 10, 11, 4, 11, 13, 10};
  for (int i = 0; i < 10; ++i) {
    st00_DS_HISTORY h;
    h.stGAME_IDX = Money(31 + i);
    h.nSCORE = scores[i];
    history.lHISTORYS.push_back(h);
  }
  Push(history);
  R_00_DS_OTHERBET others;
  // Both tuples must deduce to the same type for the list to compile; an amount too big for int,
  // such as 3'000'000'000, would break that.
  for (auto [pos, gold, nick] : {std::tuple{1, 2'000'000, "Budi"}, std::tuple{2, 600'000, "Sari"}}) {
    st00_DS_BET b;
    b.nBETPOS = pos;
    b.szNICK = nick;
    b.stBETMONEY = Money(gold);
    others.lBET.push_back(b);
  }
  Push(others);
  Frames(60);

  auto* counter = platform::FindObjectOfType<HighLowMainCounter>(true);
  ASSERT_TRUE(counter);
  // The count starts from the 15 seconds in the game info, so 15 and 14 both pass after the
  // hundred frames run so far.
  EXPECT_GE(counter->_number, 14) << "the countdown runs";
  // This is the player's own stake on the high side, not the side's total of 611,000.
  EXPECT_EQ(pad->highBet->lbBet->text, "11,000");
  EXPECT_EQ(pad->miniHistory->lbResult.back()->text, "10");
  EXPECT_EQ(pad->betList->cellData.size(), 2u);
  DiceRollerScript* rig = DiceRollerScript::Instance();
  ASSERT_TRUE(rig);
  for (auto& die : rig->DiceArray) EXPECT_GE(die->TopFace(), 1) << "each die shows a face in the bowl";

  platform::render::SceneRenderer renderer;
  const auto picture = renderer.Render();
  EXPECT_GT(renderer.stats().quads, 100) << "the pad, its views and the bowl are drawn";
  EXPECT_TRUE(platform::render::WritePng(picture, ::testing::TempDir() + "/highlow-popup-midround.png"));
}

TEST_F(HighLowPopupDrawTest, ARewardOverTheOpenPopupShowsOnTheFrontCanvas) {
  R_00_DS_GAMEINFO info;
  info.nSTEP = 3;
  // Starting from 1,000 lets the 1,500 checked at the end come only from the reward.
  info.stHAVEMONEY = Money(1'000);
  Push(info);
  Frames(40);
  auto* pad = platform::FindObjectOfType<HighLow::HighLowMainPad>(true);
  ASSERT_TRUE(pad);
  auto* front = ForwardCanvasManager::Instance();
  ASSERT_TRUE(front && front->rewardPanel);
  // The panel must start hidden, or finding it active later would not prove that the link opened
  // it.
  EXPECT_FALSE(front->rewardPanel->gameObject()->activeSelf());

  ASSERT_TRUE(LoginHandlerLinks::ShowFrontReward) << "the app fills the link";
  // The first figure is the gain and the second the resulting total: 1,000 + 500 = 1,500.
  LoginHandlerLinks::ShowFrontReward(RewardInfo{500, 1'500, std::string("Bonus"), std::string("500 gold")});
  Frames(2);
  PanelReward* panel = front->rewardPanel.get();
  EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
  EXPECT_EQ(panel->l_Title->text, "Bonus");
  // Calls the confirm handler directly instead of tapping the button; the panel must then close,
  // with the static gold and the pad's label agreeing on the total.
  panel->OnOkForward();
  Frames(2);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_EQ(HighLowGame::myGold, 1'500);
  EXPECT_EQ(pad->mygold->text, "1,500") << "the pad shows the new total";
}

}  // namespace
