// The high-low popup in the scene "Main" as the client wires it, against a
// loopback main peer: the game info opens the popup built in code, a game
// start reaches its pad, and closing it tells the server.

#include <gtest/gtest.h>

#include "minigames/ForwardCanvasManager.h"
#include "minigames/MiniGameHandler.h"
#include "minigames/MiniGameWiring.h"
#include "minigames/highlow/HighLowFrontWidgets.h"
#include "minigames/highlow/HighLowGame.h"
#include "minigames/highlow/HighLowPacketHandler.h"
#include "minigames/highlow/HighLowPad.h"
#include "tests/lobby/main/MainSceneFixture.h"

namespace {

class HighLowLobbyTest : public lobbytest::MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    MiniGameHandler::ResetForTests();
    HighLowPacketHandler::ResetForTests();
    ForwardCanvasManager::ResetForTests();
    HighLowGame::ResetForTests();
    MiniGameWiring::Install();
    LogInToMain();
  }
  void TearDown() override {
    MiniGameWiring::Uninstall();
    HighLowPacketHandler::ResetForTests();
    MiniGameHandler::ResetForTests();
    ForwardCanvasManager::ResetForTests();
    HighLowGame::ResetForTests();
    MainSceneTest::TearDown();
  }
};

TEST_F(HighLowLobbyTest, TheGameInfoOpensThePopupAndItsPadFollowsTheRound) {
  ASSERT_TRUE(Find<HighLowPacketHandler>()) << "the scene places the handler";
  R_00_DS_GAMEINFO info;
  info.nSTEP = 3;
  info.nSEC = 12;
  info.stGAME_IDX = st00_INT64::FromInt64(77);
  info.stHAVEMONEY = st00_INT64::FromInt64(1'234'567);
  Push(info);
  ASSERT_TRUE(RunUntil([] { return PopupManager::Instance()->IsOpen("HighLow"); }));
  auto* pad = Find<HighLow::HighLowMainPad>();
  ASSERT_TRUE(pad);
  EXPECT_EQ(pad->lbGameNumber->text, "#77");
  EXPECT_EQ(pad->mygold->text, "1,234,567");
  WaitSent(619);  // the opening's bet list request
  auto* counter = Find<HighLowMainCounter>();
  ASSERT_TRUE(counter) << "the front canvas carries the countdown";
  EXPECT_EQ(counter->_number, 12);

  R_00_DS_GAMESTART start;
  start.stGAME_IDX = st00_INT64::FromInt64(78);
  start.nSEC = 20;
  Push(start);
  EXPECT_EQ(pad->lbGameNumber->text, "#78");
  EXPECT_EQ(counter->_number, 20);

  pad->OnClose();
  EXPECT_TRUE(RunUntil([] { return !PopupManager::Instance()->IsOpen("HighLow"); }));
  testsupport::PeerMessage close = WaitSent(603);
  EXPECT_EQ(std::vector<std::uint8_t>(close.body.begin() + 4, close.body.end()),
            (std::vector<std::uint8_t>{0x02, 0x00, 0x35, 0x31}));
}

}  // namespace
