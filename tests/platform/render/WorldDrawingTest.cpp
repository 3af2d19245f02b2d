#include <gtest/gtest.h>
#include <unistd.h>

#include <tuple>

#include "platform/media/Particles.h"
#include "platform/media/Skeleton.h"
#include "platform/render/Fonts.h"
#include "platform/services/Files.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Widgets.h"
#include "tests/platform/render/RenderFixture.h"

using namespace platform;
using platform::render::Art;
using platform::render::ArtKind;
using platform::render::Surface;

namespace {

class WorldDrawingTest : public rendertest::RenderTest {
 protected:
  // An orthographic camera showing 10 pixels per world unit on the 80 × 60 screen.
  Camera* MakeCamera(Color background, float orthographicSize = 3) {
    auto* go = GameObject::Create("Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0, 0, -10});
    auto* cam = go->AddComponent<Camera>();
    cam->orthographicSize = orthographicSize;
    cam->backgroundColor = background;
    return cam;
  }
  SpriteRenderer* MakeSprite(const std::string& name, Vector3 at, Color color, int order) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = "white";
    sr->color = color;
    sr->sortingOrder = order;
    return sr;
  }
};

TEST_F(WorldDrawingTest, CameraClearsAndSpriteRenderersDrawBySortingOrder) {
  MakeCamera(Color::blue());
  MakeSprite("Top", {1, 0, 0}, Color::red(), 5);
  SpriteRenderer* under = MakeSprite("Under", {1.5f, 0, 0}, Color::green(), 1);
  Surface s = Draw();
  EXPECT_EQ(s.GetPixel(2, 2), (Color32{0, 0, 255, 255}));
  // A 1 × 1 sprite at x 1: pixels 45 … 55, rows 25 … 35.
  EXPECT_EQ(s.GetPixel(46, 30), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(s.GetPixel(54, 30), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(s.GetPixel(57, 30), (Color32{0, 255, 0, 255}));

  under->sortingLayerName = "GameUI";  // a higher layer beats any order
  s = Draw();
  EXPECT_EQ(s.GetPixel(54, 30), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(s.GetPixel(46, 30), (Color32{255, 0, 0, 255}));
}

TEST_F(WorldDrawingTest, WorldRenderersBelowACanvasAreDrawnByTheCamera) {
  if (!render::Fonts::Instance().available()) GTEST_SKIP() << "no font on this machine";
  MakeCamera(Color::black(), 3);
  // A world label and a sprite parked under the overlay canvas: the camera
  // draws them at their world places, 10 pixels per unit.
  auto* go = GameObject::Create("WorldLabel", canvas->gameObject());
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetSizeDelta({3, 1});
  go->transform()->SetPosition({-2, 1, 0});
  go->transform()->SetLocalScale({1, 1, 1});
  auto* label = go->AddComponent<WorldRichTextLabel>();
  label->text = "HHH";
  label->fontSize = 1;
  label->horizontalAlignment = HorizontalAlign::Center;
  label->verticalAlignment = VerticalAlign::Middle;
  SpriteRenderer* sprite = MakeSprite("Sprite", {2, -1, 0}, Color::red(), 0);
  sprite->transform()->SetParent(canvas->transform(), true);
  sprite->transform()->SetLocalScale({1, 1, 1});
  sprite->transform()->SetPosition({2, -1, 0});
  Surface s = Draw();
  auto lit = [](Color32 c) { return c.r > 120 && c.g > 120; };
  EXPECT_GT(Count(s, {5, 15, 30, 10}, lit), 10);  // around (20, 20)
  EXPECT_EQ(Count(s, {40, 0, 40, kHeight}, lit), 0);
  EXPECT_EQ(s.GetPixel(60, 40), (Color32{255, 0, 0, 255}));
}

TEST_F(WorldDrawingTest, PlainLabelsInTheWorldDrawAsTextMeshesOnTheirBadge) {
  if (!render::Fonts::Instance().available()) GTEST_SKIP() << "no font on this machine";
  MakeCamera(Color::black(), 3);  // 10 pixels per unit
  // A count on a badge (a sprite at order 400 on the world layer), as a text
  // mesh: 14 points, 1.4 units high, centred on the badge at (-2, 0).
  SpriteRenderer* badge = MakeSprite("Badge", {-2, 0, 0}, Color::blue(), 400);
  badge->sortingLayerName = "World";
  badge->transform()->SetLocalScale({2, 2, 1});
  auto* count = GameObject::Create("Count", badge->gameObject())->AddComponent<Text>();
  count->text = "31";
  count->alignment = TextAnchor::MiddleCenter;
  count->color = Color::white();
  // Another sprite in the default layer at the same place stays under both.
  MakeSprite("Felt", {-2, 0, 0}, Color::green(), 900);
  auto white = [](Color32 c) { return c.r > 150 && c.g > 150 && c.b > 150; };
  Surface s = Draw();
  const int lit = Count(s, {20, 20, 20, 20}, white);  // the badge, rows and columns 20 … 40
  EXPECT_GT(lit, 15);
  EXPECT_EQ(Count(s, {40, 0, 40, kHeight}, white), 0);
  EXPECT_EQ(Count(s, {0, 0, kWidth, 18}, white), 0);
  // Its own colour's alpha hides it (the badge fades it in).
  count->color = Color(1, 1, 1, 0);
  s = Draw();
  EXPECT_EQ(Count(s, {20, 20, 20, 20}, white), 0);
}

TEST_F(WorldDrawingTest, CameraCanvasesSortWithTheWorldByLayerAndOrder) {
  Camera* cam = MakeCamera(Color::black());
  Canvas* ui = MakeCanvas("CameraCanvas");
  ui->renderMode = RenderMode::ScreenSpaceCamera;
  ui->worldCamera = cam;
  ui->scaleWithScreenSize = false;
  ui->planeDistance = 5;
  ui->sortingOrder = 5;
  ui->Refresh();
  // Centred: pixels 30 … 50 across, 20 … 40 down.
  auto* panel = MakeRect(ui->gameObject(), "Panel", {}, {20, 20})->gameObject()->AddComponent<Image>();
  panel->sprite = "white";
  panel->color = Color::green();
  SpriteRenderer* sprite = MakeSprite("Sprite", {0, 0, 0}, Color::red(), 0);
  Surface s = Draw();
  // The canvas fills the camera's view, one unit per pixel, above order 0.
  EXPECT_EQ(s.GetPixel(40, 30), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(s.GetPixel(31, 21), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(s.GetPixel(29, 30), (Color32{0, 0, 0, 255}));
  sprite->sortingOrder = 9;
  s = Draw();
  EXPECT_EQ(s.GetPixel(40, 30), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(s.GetPixel(31, 21), (Color32{0, 255, 0, 255}));
}

TEST_F(WorldDrawingTest, OverlayCanvasDrawsAboveTheCamera) {
  MakeCamera(Color::blue());
  MakeSprite("Sprite", {0, 0, 0}, Color::red(), 0);
  Box(canvas->gameObject(), "Panel", 35, 25, 10, 10, Color::white());
  Surface s = Draw();
  EXPECT_EQ(s.GetPixel(40, 30), (Color32{255, 255, 255, 255}));
}

TEST_F(WorldDrawingTest, ToolkitWidgetsDrawByDepthWithTheirColourCodes) {
  Camera* cam = MakeCamera(Color::black(), 30);  // one unit per pixel
  cam->gameObject()->AddComponent<WidgetCamera>();
  auto* root = GameObject::Create("Panel");
  root->AddComponent<WidgetPanel>();
  auto* back = GameObject::Create("Back", root)->AddComponent<WidgetSprite>();
  back->spriteName = "white";
  back->color = Color::green();
  back->SetDimensions(20, 20);
  back->depth = 2;
  auto* front = GameObject::Create("Front", root)->AddComponent<WidgetSprite>();
  front->spriteName = "white";
  front->color = Color::red();
  front->SetDimensions(10, 10);
  front->depth = 1;  // lower depth: drawn first, so under the green one
  Surface s = Draw();
  EXPECT_EQ(s.GetPixel(40, 30), (Color32{0, 255, 0, 255}));

  if (!render::Fonts::Instance().available()) return;
  front->gameObject()->SetActive(false);
  back->gameObject()->SetActive(false);
  auto* label = GameObject::Create("Label", root)->AddComponent<WidgetLabel>();
  label->text = "[ff0000]HHH[-]HHH";
  label->fontSize = 16;
  label->SetDimensions(80, 20);
  s = Draw();
  auto red = [](Color32 c) { return c.r > 120 && c.g < 40; };
  auto white = [](Color32 c) { return c.r > 120 && c.g > 120; };
  EXPECT_GT(Count(s, {0, 18, 40, 24}, red), 20);
  EXPECT_GT(Count(s, {40, 18, 40, 24}, white), 20);
  EXPECT_EQ(Count(s, {40, 18, 40, 24}, red), 0);
}

TEST_F(WorldDrawingTest, SkeletonPlaceholderShowsItsAnimationsProgress) {
  auto data = std::make_shared<SkeletonData>();
  data->name = "dealer";
  data->animations = {{"shuffle", 1.0f, {}}};
  auto* rt = MakeRect(canvas->gameObject(), "Dealer", {}, {60, 40});
  auto* spine = rt->gameObject()->AddComponent<SkeletonGraphic>();
  spine->skeletonDataAsset = std::make_shared<SkeletonDataAsset>(data);
  spine->Initialize(true);
  spine->AnimationState().SetAnimation(0, "shuffle", false);
  auto barPixels = [&](const Surface& s) {
    // The bar runs along the box's bottom (rows 47 … 49), bright over the box.
    return Count(s, {10, 46, 60, 4}, [](Color32 c) { return c.r > 150 && c.g > 150 && c.b > 150; });
  };
  Surface start = Draw();
  Frames(30);  // half the animation
  Surface half = renderer.Render();
  EXPECT_GT(barPixels(half), barPixels(start));
  EXPECT_GT(barPixels(half), 0);
  EXPECT_LT(barPixels(half), 60 * 3);
}

TEST_F(WorldDrawingTest, ParticlesAreDrawnOnlyWhilePlaying) {
  MakeCamera(Color::black());
  auto* go = GameObject::Create("Sparks");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->duration = 1;
  ps->Stop();
  Surface idle = Draw();
  EXPECT_EQ(Count(idle, {0, 0, kWidth, kHeight}, IsBlack), kWidth * kHeight);
  ps->Play();
  Frames(20);
  Surface playing = renderer.Render();
  EXPECT_LT(Count(playing, {0, 0, kWidth, kHeight}, IsBlack), kWidth * kHeight);
}

TEST_F(WorldDrawingTest, ArtFilesReplaceTheDrawingAndNamesCannotLeaveTheFolder) {
  std::string dir = ::testing::TempDir() + "/render-art" + "-" + std::to_string(::getpid());
  Files::Delete(dir);
  Surface magenta(4, 4, {255, 0, 255, 255});
  ASSERT_TRUE(render::WritePng(magenta, dir + "/art/custom.png"));
  ASSERT_TRUE(render::WritePng(magenta, dir + "/outside.png"));
  Art::SetFolder(dir + "/art");

  Box(canvas->gameObject(), "Custom", 0, 0, 20, 20, Color::white(), "custom");
  Box(canvas->gameObject(), "Escape", 40, 0, 20, 20, Color::white(), "../outside");
  Surface s = Draw();
  EXPECT_EQ(s.GetPixel(10, 10), (Color32{255, 0, 255, 255}));
  EXPECT_TRUE(Art::HasFile("custom"));
  EXPECT_FALSE(Art::HasFile("../outside"));
  EXPECT_NE(s.GetPixel(50, 10), (Color32{255, 0, 255, 255}));
  Files::Delete(dir);
}

TEST_F(WorldDrawingTest, SlicedAndTiledImagesUseTheFilePictureBorders) {
  std::string dir = ::testing::TempDir() + "/render-slice" + "-" + std::to_string(::getpid());
  Files::Delete(dir);
  // 9 × 9: a red border 3 pixels wide round a green middle; a tile whose left column is blue.
  Surface frame(9, 9, {255, 0, 0, 255});
  frame.FillRect({3, 3, 3, 3}, Color::green());
  Surface tile(4, 4, {255, 255, 255, 255});
  tile.FillRect({0, 0, 1, 4}, Color::blue());
  ASSERT_TRUE(render::WritePng(frame, dir + "/frame.png"));
  ASSERT_TRUE(render::WritePng(tile, dir + "/tile.png"));
  Art::SetFolder(dir);
  SpriteCatalog::Register("tile", {4, 4});

  Box(canvas->gameObject(), "Sliced", 0, 0, 60, 30, Color::white(), "frame")->type = ImageType::Sliced;
  Box(canvas->gameObject(), "Tiled", 0, 40, 10, 4, Color::white(), "tile")->type = ImageType::Tiled;
  Surface s = Draw();
  const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
  EXPECT_EQ(s.GetPixel(1, 1), red);    // corner
  EXPECT_EQ(s.GetPixel(1, 15), red);   // left edge, stretched down
  EXPECT_EQ(s.GetPixel(30, 1), red);   // top edge, stretched across
  EXPECT_EQ(s.GetPixel(58, 28), red);  // far corner
  EXPECT_EQ(s.GetPixel(30, 15), green);
  EXPECT_EQ(s.GetPixel(4, 15), green);  // the border stays 3 pixels wide
  // Tiles of 4: columns 0, 4 and 8 start a tile; the last tile is cut at 10.
  for (int x : {0, 4, 8}) EXPECT_EQ(s.GetPixel(x, 41), blue) << x;
  for (int x : {1, 5, 9}) EXPECT_EQ(s.GetPixel(x, 41), white) << x;
  Files::Delete(dir);
}

TEST_F(WorldDrawingTest, SpriteNamesChooseTheirPlaceholderArt) {
  const std::pair<const char*, ArtKind> cases[] = {
      {"card_1", ArtKind::CardFace},   {"card_qh", ArtKind::CardFace},      {"13", ArtKind::CardFace},
      {"52", ArtKind::CardFace},       {"53", ArtKind::CardBack},           {"0", ArtKind::Other},
      {"card_back", ArtKind::CardBack},    {"domino_3_5", ArtKind::Domino},
      {"domino_28", ArtKind::Domino},  {"domino_b_28", ArtKind::Domino},    {"domino_back", ArtKind::DominoBack},
      {"domino_registerable", ArtKind::Mark}, {"domino_select", ArtKind::Mark},
      {"dice_6", ArtKind::Dice},
      {"chip_1000", ArtKind::Chip},    {"avatar_jane_doe", ArtKind::Avatar}, {"btn_up", ArtKind::Button},
      {"popup_bg", ArtKind::Panel},    {"white", ArtKind::Plain},           {"logo_en", ArtKind::Other},
      {"card_99", ArtKind::Other},     {"table_felt", ArtKind::Table},     {"", ArtKind::None},
  };
  for (auto& [name, kind] : cases) EXPECT_EQ(Art::KindOf(name), kind) << name;
  // Every kind draws something at the size asked.
  for (auto& [name, kind] : cases) {
    const Surface* art = Art::Get(name, 60, 90);
    if (kind == ArtKind::None) {
      EXPECT_EQ(art, nullptr);
      continue;
    }
    ASSERT_NE(art, nullptr) << name;
    int opaque = 0;
    for (int y = 0; y < art->height(); ++y)
      for (int x = 0; x < art->width(); ++x) opaque += art->GetPixel(x, y).a > 0;
    EXPECT_GT(opaque, 0) << name;
  }
}

TEST_F(WorldDrawingTest, StandInArtLeavesWhatLiesBeneathVisible) {
  // The table of looks by name: digit pictures read as their characters,
  // rings, frames, glows and markers as shapes over what lies beneath.
  const std::tuple<const char*, ArtKind, const char*> cases[] = {
      {"hl_num_9", ArtKind::Digit, "9"},          {"hl_num_red_3", ArtKind::Digit, "3"},
      {"NG7", ArtKind::Digit, "7"},               {"NG10", ArtKind::Digit, ","},
      {"NG11", ArtKind::Digit, "+"},              {"NB12", ArtKind::Digit, "-"},
      {"domino99_timer_num_5", ArtKind::Digit, "5"}, {"NG99", ArtKind::Other, ""},
      {"banting_timer_ring", ArtKind::Ring, ""},  {"gin_timer_fill", ArtKind::Ring, ""},
      {"domino99_timer_bar", ArtKind::Panel, ""}, {"CA0", ArtKind::Frame, ""},
      {"domino99_pad_bg_timer", ArtKind::Panel, ""},  // a lit pad, not a ring
      {"banting_seat_frame_on", ArtKind::Frame, ""}, {"banting_logo_over", ArtKind::Glow, ""},
      {"hl_click_effect", ArtKind::Glow, ""},     {"heart_3", ArtKind::Marker, ""},
      {"domino_select", ArtKind::Mark, ""},       {"banting_logo", ArtKind::Other, ""},
  };
  for (auto& [name, kind, digit] : cases) {
    EXPECT_EQ(Art::KindOf(name), kind) << name;
    EXPECT_EQ(Art::DigitOf(name), digit) << name;
  }

  // A photo under a timer ring and a frame: its middle shows as it does alone.
  auto* photo = Box(canvas->gameObject(), "Photo", 20, 10, 40, 40, Color::white(), "photo_jane");
  Surface alone = Draw();
  Box(canvas->gameObject(), "Ring", 20, 10, 40, 40, Color::white(), "banting_timer_ring");
  Box(canvas->gameObject(), "Frame", 20, 10, 40, 40, Color::white(), "CA0");
  Surface covered = Draw();
  int same = 0;
  for (int y = 20; y < 40; ++y)
    for (int x = 30; x < 50; ++x) same += alone.GetPixel(x, y) == covered.GetPixel(x, y);
  EXPECT_EQ(same, 20 * 20);
  EXPECT_NE(alone.GetPixel(20, 30), covered.GetPixel(20, 30)) << "the frame's edge is drawn";
  // So does an effect's skeleton playing over it.
  auto data = std::make_shared<SkeletonData>();
  data->name = "DominoWinEff";
  data->animations = {{"start", 1.0f, {}}};
  auto* effect = MakeRect(canvas->gameObject(), "WinEff", {0, 0}, {40, 40})->gameObject()->AddComponent<SkeletonGraphic>();
  effect->skeletonDataAsset = std::make_shared<SkeletonDataAsset>(data);
  effect->Initialize(true);
  effect->AnimationState().SetAnimation(0, "start", false);
  EXPECT_EQ(Art::KindOf("DominoWinEff"), ArtKind::Glow);
  covered = Draw();
  same = 0;
  for (int y = 24; y < 44; ++y)
    for (int x = 30; x < 50; ++x) same += alone.GetPixel(x, y) == covered.GetPixel(x, y);
  EXPECT_EQ(same, 20 * 20);
  effect->gameObject()->SetActive(false);
  photo->gameObject()->SetActive(false);

  if (!render::Fonts::Instance().available()) return;
  // A digit picture is its character on nothing: "1" is narrower than "8",
  // and the panel under both shows around them.
  Box(canvas->gameObject(), "Panel", 0, 0, kWidth, kHeight, Color::blue());
  Image* one = Box(canvas->gameObject(), "One", 10, 10, 24, 40, Color::white(), "hl_num_1");
  Image* eight = Box(canvas->gameObject(), "Eight", 46, 10, 24, 40, Color::white(), "hl_num_8");
  Surface digits = Draw();
  auto ink = [](Color32 c) { return c.r > 200 && c.g > 200; };
  const int oneInk = Count(digits, {10, 10, 24, 40}, ink), eightInk = Count(digits, {46, 10, 24, 40}, ink);
  EXPECT_GT(oneInk, 20);
  EXPECT_GT(eightInk, oneInk * 6 / 5);
  EXPECT_EQ(digits.GetPixel(11, 11), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(digits.GetPixel(47, 11), (Color32{0, 0, 255, 255}));
  one->gameObject()->SetActive(false);
  eight->gameObject()->SetActive(false);
}

// Buttons keep their shape in every state and show the text the table of
// looks gives them; a chip whose name numbers it shows no number; a bar is a
// translucent bar, not a disc.
TEST_F(WorldDrawingTest, StandInButtonsChipsAndBarsShowWhatTheyAre) {
  const std::tuple<const char*, ArtKind, const char*> cases[] = {
      {"btn_banting_pass", ArtKind::Button, "Pass"},           {"btn_banting_pass_over", ArtKind::Button, "Pass"},
      {"btn_banting_place_off", ArtKind::Button, "Place"},     {"btn_banting_hint", ArtKind::Button, "Hint"},
      {"btn_banting_jokbo_sf", ArtKind::Button, "Straight Flush"},
      {"btn_banting_jokbo_four", ArtKind::Button, "Four of a Kind"},
      {"btn_bone_color_over", ArtKind::Button, ""},            {"btn_up", ArtKind::Button, ""},
      {"snail_chip_3", ArtKind::Chip, ""},                     {"chip_1000", ArtKind::Chip, ""},
      {"gin_meld_marker", ArtKind::Bar, ""},                   {"gin_timer_top", ArtKind::Marker, ""},
      {"gin_timer_fill", ArtKind::Ring, ""},                   {"banting_logo_over", ArtKind::Glow, ""},
  };
  for (auto& [name, kind, text] : cases) {
    EXPECT_EQ(Art::KindOf(name), kind) << name;
    EXPECT_EQ(Art::TextOf(name), text) << name;
  }

  // A button's lit state is the button lit, not a faint glow: over a white
  // panel most of it shows its colour.
  Box(canvas->gameObject(), "Panel", 0, 0, kWidth, kHeight, Color::white());
  Image* lit = Box(canvas->gameObject(), "Lit", 10, 10, 60, 40, Color::white(), "btn_banting_pass_over");
  auto coloured = [](Color32 c) { return std::min({c.r, c.g, c.b}) < 180; };
  EXPECT_GT(Count(Draw(), {10, 10, 60, 40}, coloured), 60 * 40 * 3 / 4);
  lit->gameObject()->SetActive(false);

  if (render::Fonts::Instance().available()) {
    // The button's text comes from its picture, not its object's name.
    Image* image = Box(canvas->gameObject(), "PassBtn", 10, 10, 60, 40, Color::white(), "btn_banting_pass");
    const Surface bare = Draw();
    image->gameObject()->AddComponent<Button>()->targetGraphic = image;
    const Surface labelled = Draw();
    image->gameObject()->SetName("SomethingElse");
    EXPECT_TRUE(Draw().pixels() == labelled.pixels()) << "the object's name is written";
    EXPECT_FALSE(labelled.pixels() == bare.pixels()) << "no text is written";
    image->gameObject()->SetActive(false);
  }

  // A chip whose name only numbers it has nothing written in its middle; a
  // chip whose name carries its value shows it.
  auto written = [](const Surface* chip) {
    int n = 0;
    for (int y = 35; y < 55; ++y)
      for (int x = 30; x < 60; ++x) n += chip->GetPixel(x, y).r > 235 && chip->GetPixel(x, y).g > 235;
    return n;
  };
  EXPECT_EQ(written(Art::Get("snail_chip_3", 90, 90)), 0);
  if (render::Fonts::Instance().available()) {
    EXPECT_GT(written(Art::Get("chip_1000", 90, 90)), 10);
  }

  // A meld bar covers its whole length and lets what lies beneath show through.
  const Surface* bar = Art::Get("gin_meld_marker", 65, 12);
  ASSERT_NE(bar, nullptr);
  for (int x : {1, 10, 32, 55, 63}) EXPECT_GT(bar->GetPixel(x, 6).a, 0) << x;
  EXPECT_GT(bar->GetPixel(32, 6).a, 40);
  EXPECT_LT(bar->GetPixel(32, 6).a, 160);
}

}  // namespace
