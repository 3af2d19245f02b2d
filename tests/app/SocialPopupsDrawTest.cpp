// The lobby's gift popups are drawn: opening the gift box and the gift history
// over the scene "Main" adds their pictures and texts to the screen.

#include <gtest/gtest.h>

#include "lobby/social/PanelGiftGuild.h"
#include "lobby/social/PanelGiftHistory.h"
#include "platform/render/Renderer.h"
#include "tests/lobby/social/SocialFixture.h"

namespace {

using namespace lobbytest;

class SocialPopupsDrawTest : public SocialPanelTest {};

TEST_F(SocialPopupsDrawTest, GiftBoxAndHistoryDrawOverTheLobby) {
  platform::render::SceneRenderer renderer;
  renderer.Render();
  const auto before = renderer.stats();

  R_00_SHOW_GIFTBOX02 box;
  st00_BUTTON gold, point;
  gold.nTYPE = 51;
  gold.szTEXT = "2";
  point.nTYPE = 52;
  point.nSTATE = 1;
  point.szTEXT = "0";
  box.lTABBTN = {gold, point};
  for (int i = 1; i <= 2; ++i) {
    st00_GIFTDATA02 g;
    g.stIDX = st00_INT64::FromInt64(i);
    g.szTYPE = "GOLD";
    g.szNICK = "sender" + std::to_string(i);
    g.stREWARD = st00_INT64::FromInt64(1000 * i);
    g.szMESSAGE = "for you";
    g.szDATE = "20240131";
    box.lGIFTLIST.push_back(g);
  }
  Push(box);
  ASSERT_TRUE(Until([this] { return pm->IsOpen("Gift") && !pm->busy(); }));
  Frames(30);
  auto picture = renderer.Render();
  const auto withBox = renderer.stats();
  EXPECT_GT(withBox.quads, before.quads);
  EXPECT_GT(withBox.glyphs, before.glyphs + 40);
  EXPECT_TRUE(platform::render::WritePng(picture, ::testing::TempDir() + "/gift-box.png"));

  pm->Close();
  Frames(30);
  R_00_GIFTHISTORY01 page;
  page.nCURPAGE = 1;
  page.nMAXPAGE = 3;
  for (int i = 0; i < 6; ++i) {
    st00_GIFTHISTORY01 h;
    h.szNICK = "friend" + std::to_string(i);
    h.szDATE = "0" + std::to_string(i + 1) + "-02-2024 10:00:00";
    h.stGIFTMONEY = st00_INT64::FromInt64(12345);
    page.lHISTORYLIST.push_back(h);
  }
  Push(page);
  ASSERT_TRUE(Until([this] { return pm->IsOpen("GiftHistory") && !pm->busy(); }));
  Frames(30);
  picture = renderer.Render();
  EXPECT_GT(renderer.stats().glyphs, before.glyphs + 60);
  EXPECT_TRUE(platform::render::WritePng(picture, ::testing::TempDir() + "/gift-history.png"));
}

}  // namespace
