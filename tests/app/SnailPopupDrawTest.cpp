// The snail popup drawn over the lobby: the track mid-race with the three
// runners apart and the overview zoomed out, and the chip pad open over the
// colour panels.

#include <gtest/gtest.h>

#include "minigames/MiniGameHandler.h"
#include "minigames/MiniGameWiring.h"
#include "minigames/snail/SnailBetPad.h"
#include "minigames/snail/SnailGame.h"
#include "minigames/snail/SnailMainPad.h"
#include "minigames/snail/SnailPacketHandler.h"
#include "platform/render/Renderer.h"
#include "shell/popup/PopupManager.h"
#include "tests/lobby/main/MainSceneFixture.h"

#include "tests/minigames/SnailTestData.h"

namespace {

st00_INT64 Gold(std::int64_t v) { return st00_INT64::FromInt64(v); }

// The reset classes hold state that outlives a test, so it is reset both before and after each
// one. SetUp goes from the base fixture to the resets, the wiring and then the login, so the game
// is wired before the main scene comes up; TearDown removes the wiring first and leaves the base
// fixture for last.
class SnailPopupDrawTest : public lobbytest::MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    MiniGameHandler::ResetForTests();
    SnailPacketHandler::ResetForTests();
    SnailMainPad::ResetForTests();
    SnailGame::ResetForTests();
    MiniGameWiring::Install();
    LogInToMain();
  }
  void TearDown() override {
    MiniGameWiring::Uninstall();
    SnailMainPad::ResetForTests();
    SnailPacketHandler::ResetForTests();
    MiniGameHandler::ResetForTests();
    SnailGame::ResetForTests();
    MainSceneTest::TearDown();
  }
  // Opens the popup as the server would: pushes a game info packet with six bet buttons at the
  // given step, then runs 40 frames.
  SnailMainPad* OpenGame(std::int32_t step) {
    R_00_SR_GAMEINFO info;
    info.szNICK = "Bo";
    info.nSTEP = step;
    info.nRAST_SEC = 15;
    info.nRACERANGESEC = 20;
    info.nWIN_MULT = 2'850;
    for (std::int64_t v : {1'000, 5'000, 10'000, 50'000, 100'000, 500'000}) {
      st00_BUTTONSET b;
      b.stMONEY = Gold(v);
      info.lBTNS.push_back(b);
    }
    info.stGAME_IDX = Gold(4'321);
    info.stHAVEMONEY = Gold(1'250'000);
    info.stMIN_BET = Gold(1'000);
    info.stMAX_BET = Gold(300'000);
    Push(info);
    Frames(40);
    auto* pm = PopupManager::Instance();
    // An EXPECT, because gtest's ASSERT macros cannot return from a function with a value; callers
    // therefore assert on the returned pad themselves.
    EXPECT_TRUE(pm && pm->IsOpen("Snail"));
    return SnailMainPad::Instance();
  }
};

using snailtest::Seg;

TEST_F(SnailPopupDrawTest, TheTrackMidRace) {
  SnailMainPad* pad = OpenGame(5);
  ASSERT_TRUE(pad);
  platform::render::SceneRenderer renderer;
  const auto before = renderer.Render();
  R_00_MINI_STEP step;
  step.szGAMECODE = "52";
  step.nSTEP = 6;
  Push(step);
  R_00_SR_RACE_INFO race;
  // The same game index OpenGame sent, so the race belongs to the open game.
  race.stGAME_IDX = Gold(4'321);
  race.lSNAIL_RED = {Seg(1, 12'000, 6'000, 2), Seg(2, 6'000, 6'000, 1)};
  race.lSNAIL_BLUE = {Seg(1, 10'000, 5'000, 1), Seg(2, 5'000, 5'000, 2)};
  race.lSNAIL_YELLOW = {Seg(1, 11'000, 4'000, 1), Seg(2, 7'000, 7'000, 1)};
  race.nWINNER = 4;
  Push(race);
  // The checks below need red still between the start and end of its move, so changing the frame
  // count or red's segments can break them.
  Frames(60 * 3);
  const float r = pad->trackLineList[0]->snail->X(), b = pad->trackLineList[1]->snail->X(),
              y = pad->trackLineList[2]->snail->X();
  EXPECT_GT(r, b) << "red ahead after its fast first segment";
  EXPECT_GT(r, pad->trackLineList[0]->snail->moveStartXPos);
  EXPECT_LT(r, pad->trackLineList[0]->snail->moveEndXPos);
  EXPECT_NE(b, y);
  EXPECT_FLOAT_EQ(pad->track->transform()->localScale().x, pad->trackSmallScale.x) << "the race overview";
  const auto mid = renderer.Render();
  int differing = 0;
  // Bounded by both pictures, so a size difference cannot read past the shorter one.
  for (std::size_t i = 0; i < mid.pixels().size() && i < before.pixels().size(); ++i)
    differing += mid.pixels()[i] != before.pixels()[i];
  EXPECT_GT(differing, 1000) << "the track zoomed out and the runners moved";
  EXPECT_TRUE(platform::render::WritePng(mid, ::testing::TempDir() + "/snail-track-mid-race.png"));
}

TEST_F(SnailPopupDrawTest, TheOpenChipPad) {
  SnailMainPad* pad = OpenGame(3);
  ASSERT_TRUE(pad);
  platform::render::SceneRenderer renderer;
  const auto closed = renderer.Render();
  // Copied out now, since the next Render puts its own count in stats().
  const int closedQuads = renderer.stats().quads;
  pad->betPad->OnColor(1);
  // Bet buttons count from 0 in the order OpenGame pushed them: index 2 is 10,000 and index 1 is
  // 5,000, giving the 15,000 expected below.
  pad->betPad->OnBetBtn(2);
  pad->betPad->OnBetBtn(1);
  Frames(40);
  EXPECT_EQ(pad->betPad->nowBetGoldText->text, "15,000");
  const auto open = renderer.Render();
  EXPECT_GE(renderer.stats().quads, closedQuads + 6) << "the pad and its six chips";
  EXPECT_TRUE(platform::render::WritePng(open, ::testing::TempDir() + "/snail-chip-pad.png"));
  (void)closed;
}

}  // namespace
