// The Big Two table's buttons drawn through the real scene with stand-in
// art: the Pass button lit by its blink is still the button, and the Pass
// and pattern buttons show the text of their pictures rather than their
// objects' names.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/render/Fonts.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "table/GameUtils.h"
#include "tests/games/banting/BantingHandFixture.h"

namespace {

using Banting::E_PATTERN;
using platform::render::PixelRect;
using platform::render::Surface;

class BantingButtonsDrawTest : public bantingtest::BantingHandTest {
 protected:
  void SetUp() override {
    BantingHandTest::SetUp();
    BuildBanting();
    GameUtils::SetMySerial(2);
  }
  static Surface Draw(const std::string& file) {
    platform::render::SceneRenderer renderer;
    Surface picture = renderer.Render();
    EXPECT_TRUE(platform::render::WritePng(picture, ::testing::TempDir() + "/" + file));
    return picture;
  }
  // A control's rectangle on the picture (rows from the top).
  static PixelRect PixelsOf(const platform::Component* control) {
    auto* rect = control->GetComponent<platform::RectTransform>();
    platform::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const platform::Canvas* root = control->GetComponentInParent<platform::Canvas>(true)->rootCanvas();
    const platform::Camera* camera =
        root->renderMode != platform::RenderMode::ScreenSpaceOverlay ? root->worldCamera.get() : nullptr;
    const platform::Vector2 a = platform::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    const platform::Vector2 b = platform::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    const int h = platform::Screen::height();
    const int x0 = static_cast<int>(std::ceil(std::min(a.x, b.x))), x1 = static_cast<int>(std::max(a.x, b.x));
    const int y0 = static_cast<int>(std::ceil(h - std::max(a.y, b.y))), y1 = static_cast<int>(h - std::min(a.y, b.y));
    return {x0, y0, x1 - x0, y1 - y0};
  }
  // Pixels of the rectangle where two pictures differ by more than `by` in a channel.
  static int Differing(const Surface& a, const Surface& b, PixelRect r, int by = 0) {
    int n = 0;
    for (int y = r.y; y < r.bottom(); ++y)
      for (int x = r.x; x < r.right(); ++x) {
        const platform::Color32 p = a.GetPixel(x, y), q = b.GetPixel(x, y);
        n += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > by;
      }
    return n;
  }
};

TEST_F(BantingButtonsDrawTest, TheLitPassButtonIsStillTheButtonAndButtonsShowTheTextOfTheirPictures) {
  Deal("3C 5D 8H");
  mission->no2 = 0;  // twos rank highest: nothing beats the board's two
  LayStack("2S", E_PATTERN::PT_SINGLE);
  buttons->SetSideBtnEnable(true);
  ASSERT_TRUE(buttons->PassBtnBlinking());
  platform::Button* pass = buttons->passBtn.get();
  platform::Image* image = pass->image();
  const std::string lit = pass->spriteState.highlightedSprite;
  ASSERT_LT(FramesUntil([&] { return image->sprite == lit; }, 60), 60);
  const PixelRect at = PixelsOf(pass);
  ASSERT_GT(at.width * at.height, 0);
  const Surface shown = Draw("banting-pass-lit.png");
  // (Deactivating the button would end its blink.)
  image->SetEnabled(false);
  const Surface gone = Draw("banting-pass-gone.png");
  image->SetEnabled(true);
  // Over what lies beneath, a faint glow changes no channel by more than a
  // quarter; the button covers it.
  EXPECT_GE(Differing(shown, gone, at, 64), at.width * at.height * 3 / 4) << "the lit button nearly vanishes";

  // The other half of the blink is the same button unlit: the blink shows.
  ASSERT_LT(FramesUntil([&] { return image->sprite != lit; }, 60), 60);
  const Surface unlit = Draw("banting-pass-unlit.png");
  EXPECT_GE(Differing(shown, unlit, at), at.width * at.height / 3);

  if (!platform::render::Fonts::Instance().available()) return;
  // The text comes from the picture: renamed, the button draws the same.
  pass->gameObject()->SetName("Renamed");
  EXPECT_EQ(Differing(unlit, Draw("banting-pass-renamed.png"), at), 0) << "the object's name is written on Pass";
  pass->gameObject()->SetName("PassBtn");

  // So do the pattern buttons the hand offers.
  buttons->SetSideBtnEnable(false);
  board->cardStackList.clear();
  for (BantingCard* c : hand->cardList) c->gameObject()->SetActive(false);
  hand->cardList.clear();
  Deal("3H 4H 5H 6H 8H 9D 9C 9S KD KC 7S");  // straight, flush and full house
  hand->SetBtns();
  ASSERT_EQ(buttons->enabledJokboBtnCount, 3);
  const Surface offered = Draw("banting-pattern-buttons.png");
  for (const auto& ref : buttons->jokboBtnList) {
    if (!ref->gameObject()->activeSelf()) continue;
    const std::string name = ref->gameObject()->name();
    ref->gameObject()->SetName("Renamed");
    EXPECT_EQ(Differing(offered, Draw("banting-pattern-renamed.png"), PixelsOf(ref.get())), 0)
        << "the object's name is written on " << name;
    ref->gameObject()->SetName(name);
  }
}

}  // namespace
