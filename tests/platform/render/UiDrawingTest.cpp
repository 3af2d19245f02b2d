#include <gtest/gtest.h>

#include "platform/engine/Random.h"
#include "platform/render/Fonts.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "tests/platform/render/RenderFixture.h"

using namespace platform;
using platform::render::PixelRect;
using platform::render::Surface;

namespace {

constexpr Color32 kBlack{0, 0, 0, 255};

class UiDrawingTest : public rendertest::RenderTest {};

TEST_F(UiDrawingTest, FilledImageCoversExactlyItsRectInItsColour) {
  Box(canvas->gameObject(), "Box", 10, 20, 30, 12, Color{0.2f, 0.4f, 0.8f});
  Surface s = Draw();
  ASSERT_EQ(s.width(), kWidth);
  ASSERT_EQ(s.height(), kHeight);
  Color32 blue = Color{0.2f, 0.4f, 0.8f};
  EXPECT_EQ(Count(s, {10, 20, 30, 12}, [&](Color32 c) { return c == blue; }), 30 * 12);
  // Everything else stays the cleared background.
  EXPECT_EQ(Count(s, {0, 0, kWidth, kHeight}, [&](Color32 c) { return c == kBlack; }), kWidth * kHeight - 30 * 12);
}

TEST_F(UiDrawingTest, ImageWithoutPictureDrawsItsColour) {
  // A dimming layer: an image with no sprite, half-transparent black over a white panel.
  Box(canvas->gameObject(), "Panel", 0, 0, kWidth, kHeight, Color::white());
  Image* dim = Box(canvas->gameObject(), "Dim", 10, 10, 20, 20, Color(0, 0, 0, 0.6f), "");
  Surface s = Draw();
  auto dimmed = [](Color32 c) { return c.r > 95 && c.r < 110 && c.g == c.r; };
  EXPECT_EQ(Count(s, {10, 10, 20, 20}, dimmed), 20 * 20);
  EXPECT_EQ(Count(s, {0, 0, kWidth, 10}, [](Color32 c) { return c.r == 255; }), kWidth * 10);
  // A filled one shows the part its fill gives; a clear one nothing.
  dim->type = ImageType::Filled;
  dim->fillMethod = FillMethod::Horizontal;
  dim->SetFillAmount(0.5f);
  s = Draw();
  EXPECT_EQ(Count(s, {10, 10, 10, 20}, dimmed), 10 * 20);
  EXPECT_EQ(Count(s, {20, 10, 10, 20}, [](Color32 c) { return c.r == 255; }), 10 * 20);
  dim->color = Color(0, 0, 0, 0);
  s = Draw();
  EXPECT_EQ(Count(s, {0, 0, kWidth, kHeight}, [](Color32 c) { return c.r == 255; }), kWidth * kHeight);
}

TEST_F(UiDrawingTest, AButtonWithStandInArtAndNoLabelShowsItsName) {
  if (!render::Fonts::Instance().available()) GTEST_SKIP() << "no font on this machine";
  Image* plain = Box(canvas->gameObject(), "Place", 10, 20, 60, 24, Color::white(), "btn_action");
  const Surface bare = Draw();
  auto* button = plain->gameObject()->AddComponent<Button>();
  button->targetGraphic = plain;
  const Surface named = Draw();
  auto differing = [&](const Surface& a, const Surface& b) {
    int n = 0;
    for (int y = 20; y < 44; ++y)
      for (int x = 10; x < 70; ++x) n += a.GetPixel(x, y) != b.GetPixel(x, y);
    return n;
  };
  EXPECT_GT(differing(bare, named), 15) << "the name is written on the button";
  // A label of its own (even one drawn clear) stands in for the name.
  auto* label = MakeRect(plain->gameObject(), "Text", {}, {60, 24})->gameObject()->AddComponent<Text>();
  label->text = "Pasang";
  label->color = Color(1, 1, 1, 0);
  EXPECT_EQ(differing(bare, Draw()), 0);
}

TEST_F(UiDrawingTest, LaterSiblingsDrawOverEarlierOnes) {
  Image* red = Box(canvas->gameObject(), "Red", 10, 10, 30, 30, Color::red());
  Box(canvas->gameObject(), "Green", 20, 20, 30, 30, Color::green());
  Surface s = Draw();
  EXPECT_EQ(s.GetPixel(25, 25), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(s.GetPixel(15, 15), (Color32{255, 0, 0, 255}));

  red->transform()->SetAsLastSibling();
  s = Draw();
  EXPECT_EQ(s.GetPixel(25, 25), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(s.GetPixel(45, 45), (Color32{0, 255, 0, 255}));
}

TEST_F(UiDrawingTest, CanvasGroupsMultiplyTheirAlphaDownTheTree) {
  auto* outer = MakeRect(canvas->gameObject(), "Outer", {}, {80, 60})->gameObject();
  auto* inner = MakeRect(outer, "Inner", {}, {80, 60})->gameObject();
  outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
  auto* innerGroup = inner->AddComponent<CanvasGroup>();
  innerGroup->alpha = 0.5f;
  Box(inner, "White", 0, 0, 40, 60, Color::white());
  Box(outer, "Half", 40, 0, 40, 60, Color::white());
  Surface s = Draw();
  EXPECT_TRUE(Near(s.GetPixel(10, 10), {64, 64, 64, 255}));    // 0.5 × 0.5
  EXPECT_TRUE(Near(s.GetPixel(60, 10), {128, 128, 128, 255}));  // 0.5

  innerGroup->ignoreParentGroups = true;
  s = Draw();
  EXPECT_TRUE(Near(s.GetPixel(10, 10), {128, 128, 128, 255}));
}

struct FillCase {
  FillMethod method;
  int origin;
  PixelRect lit;   // fully drawn part of the 40 × 40 box at (20, 10)
  PixelRect dark;  // untouched part
};

TEST_F(UiDrawingTest, FillAmountOfHalfDrawsHalfTheImage) {
  const FillCase cases[] = {
      {FillMethod::Horizontal, 0, {20, 10, 20, 40}, {40, 10, 20, 40}},
      {FillMethod::Horizontal, 1, {40, 10, 20, 40}, {20, 10, 20, 40}},
      {FillMethod::Vertical, 0, {20, 30, 40, 20}, {20, 10, 40, 20}},
      {FillMethod::Vertical, 1, {20, 10, 40, 20}, {20, 30, 40, 20}},
      // Clockwise from the bottom: the left half.
      {FillMethod::Radial360, 0, {20, 10, 19, 40}, {41, 10, 19, 40}},
  };
  Image* image = Box(canvas->gameObject(), "Gauge", 20, 10, 40, 40, Color::white());
  image->type = ImageType::Filled;
  image->SetFillAmount(0.5f);
  for (const FillCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.origin);
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    Surface s = Draw();
    auto white = [](Color32 p) { return p.r == 255 && p.g == 255 && p.b == 255; };
    EXPECT_EQ(Count(s, c.lit, white), c.lit.width * c.lit.height);
    EXPECT_EQ(Count(s, c.dark, IsBlack), c.dark.width * c.dark.height);
  }
}

struct ArcCase {
  float angle, arc1, arc2;
  PixelRect lit;   // fully drawn part of the 40 × 40 box at (20, 10)
  PixelRect dark;  // untouched part
};

// A ring's material ("_Angle", "_Arc1", "_Arc2") cuts its arcs out of the
// image, counter-clockwise from the image's right: a turn timer's ring shows
// the time left, shrinking as the arcs grow.
TEST_F(UiDrawingTest, ARingMaterialCutsItsArcsOutOfTheImage) {
  const ArcCase cases[] = {
      {0, 0, 0, {20, 10, 40, 40}, {}},                           // nothing cut yet
      {0, 90, 90, {20, 10, 19, 40}, {41, 10, 19, 40}},           // the right half cut
      {180, 90, 90, {41, 10, 19, 40}, {20, 10, 19, 40}},         // the left half cut
      {0, 90, 0, {20, 10, 40, 19}, {41, 31, 19, 19}},            // below the right: the bottom-right quarter
      {90, 0, 90, {20, 31, 40, 19}, {20, 10, 19, 19}},           // above, towards the left: the top-left quarter
      {0, 180, 180, {}, {20, 10, 40, 40}},                       // all cut: the time is up
  };
  Image* image = Box(canvas->gameObject(), "TimerFill", 20, 10, 40, 40, Color::white());
  image->material = std::make_shared<Material>("Ring");
  auto white = [](Color32 p) { return p.r == 255 && p.g == 255 && p.b == 255; };
  for (const ArcCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.angle) + " " + std::to_string(c.arc1) + " " + std::to_string(c.arc2));
    image->material->SetFloat("_Angle", c.angle);
    image->material->SetFloat("_Arc1", c.arc1);
    image->material->SetFloat("_Arc2", c.arc2);
    Surface s = Draw();
    EXPECT_EQ(Count(s, c.lit, white), c.lit.width * c.lit.height);
    EXPECT_EQ(Count(s, c.dark, IsBlack), c.dark.width * c.dark.height);
  }

  // The timer's stand-in ring shows fewer pixels as the arcs grow, and none
  // on the side they open from.
  image->sprite = "gin_timer_fill";
  auto ringPixels = [&](float arc, PixelRect r) {
    image->material->SetFloat("_Arc1", arc);
    image->material->SetFloat("_Arc2", arc);
    return Count(Draw(), r, [](Color32 p) { return !IsBlack(p); });
  };
  const PixelRect all{20, 10, 40, 40}, right{50, 25, 10, 10};
  image->material->SetFloat("_Angle", 0);
  const int full = ringPixels(0, all), most = ringPixels(45, all), half = ringPixels(90, all);
  EXPECT_GT(full, most);
  EXPECT_GT(most, half);
  EXPECT_GT(half, full / 3);
  EXPECT_GT(ringPixels(0, right), 0);
  EXPECT_EQ(ringPixels(45, right), 0);
}

TEST_F(UiDrawingTest, LabelTextStaysInsideItsRectAndItsMask) {
  if (!render::Fonts::Instance().available()) GTEST_SKIP() << "no font on this machine";
  // A mask over the left half of the screen; the label reaches past it.
  auto* mask = MakeRect(canvas->gameObject(), "Mask", {-20, 0}, {40, 60});
  mask->gameObject()->AddComponent<RectMask2D>();
  Label(mask->gameObject(), {20, 0}, {70, 20}, "HHHHHHHHHHHHHHHHHHHH", 16);
  Surface s = Draw();
  auto lit = [](Color32 c) { return c.r > 60; };
  // The label spans x 5 … 75, y 20 … 40; the mask x 0 … 40.
  EXPECT_GT(Count(s, {5, 20, 35, 20}, lit), 40);
  EXPECT_EQ(Count(s, {40, 0, 40, 60}, lit), 0);
  EXPECT_EQ(Count(s, {0, 0, 40, 20}, lit), 0);
  EXPECT_EQ(Count(s, {0, 40, 40, 20}, lit), 0);
}

TEST_F(UiDrawingTest, ScrollViewClipsItsContentToTheViewport) {
  auto* view = MakeRect(canvas->gameObject(), "Scroll", {}, {40, 20});
  auto* viewport = MakeRect(view->gameObject(), "Viewport", {}, {40, 20});
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->viewport = viewport;
  // Content far taller than the viewport.
  Box(viewport->gameObject(), "Content", 20, 0, 40, 60, Color::white());
  Surface s = Draw();
  auto lit = [](Color32 c) { return c.r > 0; };
  EXPECT_EQ(Count(s, {20, 20, 40, 20}, lit), 40 * 20);
  EXPECT_EQ(Count(s, {0, 0, kWidth, 20}, lit), 0);
  EXPECT_EQ(Count(s, {0, 40, kWidth, 20}, lit), 0);
}

TEST_F(UiDrawingTest, RichTextColourTagColoursItsRun) {
  if (!render::Fonts::Instance().available()) GTEST_SKIP() << "no font on this machine";
  Label(canvas->gameObject(), {}, {80, 24}, "<color=#FF0000>HHHHH</color>HHHHH", 16);
  Surface s = Draw();
  auto red = [](Color32 c) { return c.r > 120 && c.g < 40 && c.b < 40; };
  auto white = [](Color32 c) { return c.r > 120 && c.g > 120 && c.b > 120; };
  // The run's characters are on the left half, the rest on the right.
  EXPECT_GT(Count(s, {0, 18, 38, 24}, red), 30);
  EXPECT_EQ(Count(s, {0, 18, 38, 24}, white), 0);
  EXPECT_GT(Count(s, {42, 18, 38, 24}, white), 30);
  EXPECT_EQ(Count(s, {42, 18, 38, 24}, red), 0);
}

TEST_F(UiDrawingTest, MissingGlyphsAndInlineSpritesDrawWithoutCrashing) {
  if (!render::Fonts::Instance().available()) GTEST_SKIP() << "no font on this machine";
  // A private-use character the font lacks, malformed UTF-8 and sprites.
  Label(canvas->gameObject(), {}, {80, 30},
        "\xEE\x80\x80 \xC3 <sprite name=\"icon_3\"><sprite=2><sprite name=\"../../etc/passwd\">", 20);
  Surface s = Draw();
  EXPECT_LT(Count(s, {0, 0, kWidth, kHeight}, IsBlack), kWidth * kHeight);
}

TEST_F(UiDrawingTest, LegacyTextDrawsAtItsAnchor) {
  if (!render::Fonts::Instance().available()) GTEST_SKIP() << "no font on this machine";
  auto* rt = MakeRect(canvas->gameObject(), "Text", {}, {80, 20});
  auto* text = rt->gameObject()->AddComponent<Text>();
  text->text = "HH";
  text->fontSize = 16;
  text->alignment = TextAnchor::MiddleRight;
  Surface s = Draw();
  auto lit = [](Color32 c) { return c.r > 120; };
  EXPECT_GT(Count(s, {60, 20, 20, 20}, lit), 10);
  EXPECT_EQ(Count(s, {0, 0, 55, kHeight}, lit), 0);
}

TEST_F(UiDrawingTest, FocusedInputFieldShowsACaretAfterItsText) {
  if (!render::Fonts::Instance().available()) GTEST_SKIP() << "no font on this machine";
  auto* box = MakeRect(canvas->gameObject(), "Field", {}, {70, 24});
  RichTextLabel* text = Label(box->gameObject(), {}, {70, 24}, "", 16);
  auto* field = box->gameObject()->AddComponent<InputField>();
  field->textComponent = text;
  field->SetText("HH");
  text->text = field->displayText();
  auto lit = [](Color32 c) { return c.r > 120; };
  Surface plain = Draw();
  field->ActivateInputField();
  Surface editing = Draw();
  ASSERT_TRUE(field->isFocused());
  // The caret stands just past the two characters, at the left of the field,
  // and nowhere else.
  EXPECT_LT(Count(plain, {10, 18, 30, 24}, lit), Count(editing, {10, 18, 30, 24}, lit));
  EXPECT_EQ(Count(plain, {40, 0, 40, kHeight}, lit), Count(editing, {40, 0, 40, kHeight}, lit));
}

TEST_F(UiDrawingTest, DrawingChangesNoState) {
  // Two identical runs, one drawn every frame: the same random draws, the
  // same objects, the same layout.
  auto run = [&](bool draw) {
    Engine::Reset();
    ResetDevice();
    Screen::SetNativeResolution(kWidth, kHeight);
    Random::InitState(7);
    Canvas* c = MakeCanvas();
    Image* image = Box(c->gameObject(), "Box", 10, 10, 20, 20, Color::white(), "btn_ok");
    image->type = ImageType::Filled;
    image->SetFillAmount(0.3f);
    RichTextLabel* label = Label(c->gameObject(), {}, {60, 20}, "<sprite name=x> hello", 14);
    for (int i = 0; i < 5; ++i) {
      Frames(1);
      if (draw) renderer.Render();
    }
    return std::make_tuple(Random::Range(0, 1000000), Engine::behaviourCount(), image->fillAmount(),
                           label->preferredWidth());
  };
  EXPECT_EQ(run(false), run(true));
}

}  // namespace
