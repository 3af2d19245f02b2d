// The Domino99 room set-up: the background by channel, the ante guide with
// only the ante coloured, and the tuned timings' defaults.

#include <gtest/gtest.h>

#include "core/ResourceContainer.h"
#include "games/domino99/Domino99Room.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RichText.h"
#include "shell/text/StringTables.h"
#include "tests/games/domino99/Domino99Fixture.h"

namespace {

using Domino99::Domino99_ControlVariable;
using Domino99::Domino99_RoomInitializer;

// Checks what the room set-up puts into the scene and which timings it starts with. BuildDomino99
// has to run first, since the initializer and the timings are looked up in the built table. The
// background and guide tests then change the global channel or room info and call the matching
// setter again, because the setters read those globals when called.
class Domino99RoomTest : public d99test::Domino99TableTest {
 protected:
  static Domino99_RoomInitializer* Initializer() { return platform::FindObjectOfType<Domino99_RoomInitializer>(true); }
};

TEST_F(Domino99RoomTest, TheBackgroundFollowsTheChannel) {
  BuildDomino99(0, 0, 1500, 199);
  Domino99_RoomInitializer* init = Initializer();
  ASSERT_NE(init, nullptr);
  // Channel 199 was given to the build, so the low background is already in place before any
  // setter is called here.
  EXPECT_EQ(init->gameBg->sprite, init->lowBg);  // the scene's own channel
  // The cases sit on the edges: 100 to 199 gives the low background, 200 to 299 the high one, and
  // numbers outside both the default.
  const struct {
    int channel;
    std::string want;
  } cases[] = {{99, init->defaultBg}, {100, init->lowBg},  {199, init->lowBg}, {200, init->highBg},
               {299, init->highBg},   {300, init->defaultBg}, {-1, init->defaultBg}};
  for (const auto& c : cases) {
    // Changes the kept channel object in place, so the case without a channel has to come after
    // this loop.
    cGlobalInfos::GetGameChannel()->nCHNO = c.channel;
    init->SetBackgroundSprite();
    EXPECT_EQ(init->gameBg->sprite, c.want) << c.channel;
  }
  cGlobalInfos::SetGameChannel(nullptr);  // no channel kept: the default
  init->SetBackgroundSprite();
  EXPECT_EQ(init->gameBg->sprite, init->defaultBg);
}

TEST_F(Domino99RoomTest, TheAnteGuideColoursOnlyTheAnte) {
  BuildDomino99(0, 0, 25000);
  Domino99_RoomInitializer* init = Initializer();
  ASSERT_NE(init, nullptr);
  platform::RichTextLabel* guide = init->anteGuide.get();
  for (int rule : {0, 1}) {
    SCOPED_TRACE(rule);
    cGlobalInfos::GetIntoRoomInfo_ID()->nRULE1 = rule;
    init->SetAnteGuide();
    const std::string type = rule == 1 ? STM::Get("INDO_DOMINO99_GAMETYPE") : "NORMAL";
    // Pins the looked-up word, so that a missing or changed table entry fails here instead of
    // matching itself below.
    ASSERT_EQ(type, rule == 1 ? "SPECIAL" : "NORMAL");  // the shipped English text
    EXPECT_EQ(guide->plainText(), type + " / 25K");
    // The 3 skips the " / " between type and ante. For NORMAL the colour starts at glyph 9 of 12,
    // for SPECIAL at 10 of 13; the last three are "25K".
    const std::size_t colouredFrom = type.size() + 3;
    const auto glyphs = guide->parsed().glyphs;
    ASSERT_EQ(glyphs.size(), colouredFrom + 3);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      const platform::Color want = i >= colouredFrom ? init->goldColor : guide->color;
      // The tolerance leaves room for a colour stored in 8-bit steps of about 0.004.
      EXPECT_NEAR(glyphs[i].color.r, want.r, 0.01f) << i;
      EXPECT_NEAR(glyphs[i].color.g, want.g, 0.01f) << i;
      EXPECT_NEAR(glyphs[i].color.b, want.b, 0.01f) << i;
    }
  }
}

TEST_F(Domino99RoomTest, TheTunedTimingsHaveTheirDefaultsAndAreRegistered) {
  BuildDomino99();
  // Found by its registered name, so a null here means that the timings were never registered.
  Domino99_ControlVariable* v = ResourceContainer::Get<Domino99_ControlVariable>("Variable");
  ASSERT_NE(v, nullptr);
  const struct {
    const char* name;
    float value, want;
  } cases[] = {
      {"winCoinCombineMoveTime", v->winCoinCombineMoveTime, 0.5f},
      {"winCoinBetPosMoveTime", v->winCoinBetPosMoveTime, 2.0f},
      {"betCoinMoveTimeMin", v->betCoinMoveTimeMin, 0.5f},
      {"betCoinMoveTimeMax", v->betCoinMoveTimeMax, 1.0f},
      {"foldMoveTime", v->foldMoveTime, 0.3f},
      {"startFadeTime", v->startFadeTime, 6.0f},
      {"s_winAniMoveTime", v->s_winAniMoveTime, 0.3f},
      {"resultCardMovePos0", v->resultCardMovePos0, 0.1f},
      {"resultCardMoveBonePos", v->resultCardMoveBonePos, 0.1f},
      {"cardWithCoinFadeOutWin", v->cardWithCoinFadeOutWin, 0.5f},
      {"move4PhaseCardsTime", v->move4PhaseCardsTime, 0.2f},
      {"moveGameUIbtnBelowDefaultTime", v->moveGameUIbtnBelowDefaultTime, 0.08f},
      {"moveGameUIbtnBelowPlusTime", v->moveGameUIbtnBelowPlusTime, 0.05f},
      {"moveGameUIRaisePadBelowTime", v->moveGameUIRaisePadBelowTime, 0.3f},
      {"CoinRotationMin", v->CoinRotationMin, -120},
      {"CoinRotationMax", v->CoinRotationMax, 120},
      {"convertSideMoneyFadeTime", v->convertSideMoneyFadeTime, 0.3f},
      {"convertSideMoneyAlphaTime", v->convertSideMoneyAlphaTime, 0.5f},
      {"m_sideChipMovePosTime", v->m_sideChipMovePosTime, 0.5f},
      {"w_sideMovePosTime", v->w_sideMovePosTime, 1.3f},
      {"w_sideFadeTime", v->w_sideFadeTime, 0.5f},
      {"w_popSideMoney", v->w_popSideMoney, 1.5f},
  };
  // The name is printed on failure, since the values alone would not tell which timing is off.
  for (const auto& c : cases) EXPECT_FLOAT_EQ(c.value, c.want) << c.name;
}

}  // namespace
