// The lobby's gift popups are drawn: opening the gift box and the gift history
// over the scene "Main" adds their pictures and texts to the screen; the
// friend popup's tabs say what each shows.

#include <gtest/gtest.h>

#include "lobby/social/PanelGiftGuild.h"
#include "lobby/social/PanelGiftHistory.h"
#include "lobby/social/PopupFriend.h"
#include "platform/render/Art.h"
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

// What a button shows on its face: the text of a label on it, else the
// caption the table of looks gives its picture; empty when it has neither,
// and the drawing falls back to the button's object name.
std::string Face(const platform::Button& button) {
  for (const platform::Text* label : button.gameObject()->GetComponentsInChildren<platform::Text>())
    if (label->enabled() && !label->text.empty()) return label->text;
  const auto* picture = button.gameObject()->GetComponent<platform::Image>();
  return picture ? platform::render::Art::TextOf(picture->activeSprite()) : std::string();
}

// Each tab of the friend popup says what it shows, in the player's language
// where the text tables have its text, and none shows its object name.
TEST_F(SocialPopupsDrawTest, FriendTabsShowTheirTextsNotTheirNames) {
  struct Case {
    ELANGUAGE language;
    std::vector<std::string> faces;  // friends, messages, blocked users
  };
  for (const Case& c : {Case{ELANGUAGE::ENGLISH, {"Friends", "Message", "Blocked"}},
                        Case{ELANGUAGE::INDIA, {"Teman", "Pesan", "Blocked"}}}) {
    tablesRef->ChangeLanguage(c.language);
    Push(R_00_SHOW_FRIENDFRAME01{});
    ASSERT_TRUE(Until([this] { return pm->IsOpen("Friend") && !pm->busy(); }));
    Frames(30);
    auto* popup = pm->FindPopup("Friend")->GetComponent<PopupFriend>();
    ASSERT_EQ(popup->tapList.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_EQ(Face(*popup->tapList[i]), c.faces[i]) << popup->tapList[i]->gameObject()->name();
    platform::render::SceneRenderer renderer;
    EXPECT_TRUE(platform::render::WritePng(renderer.Render(), ::testing::TempDir() + "/friend-tabs-" +
                                                                  ELanguageName(c.language) + ".png"));
    pm->AllClose();
    ASSERT_TRUE(Until([this] { return !pm->IsOpen("Friend") && !pm->busy(); }));
  }
}

}  // namespace
