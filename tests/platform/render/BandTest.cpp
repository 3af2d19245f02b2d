// A frame drawn in bands of rows: whatever the band height, the picture is
// the one drawing each part at once gives, with draws that cross band edges,
// turned and radially cut quads, text, particles, and a frame that shows more
// pictures than the art cache holds (the cache frees pictures mid-frame).

#include <gtest/gtest.h>

#include <string>

#include "platform/media/Particles.h"
#include "tests/platform/render/RenderFixture.h"

using namespace platform;
using platform::render::Surface;

namespace {

class BandTest : public rendertest::RenderTest {
 protected:
  // The frame drawn at once, then in bands of each height: the same pixels.
  void ExpectTheSamePictureInBands() {
    Frames(1);
    renderer.bandRows = 0;
    const Surface once = renderer.Render();
    for (int rows : {1, 7, 16, 48, kHeight + 5}) {
      SCOPED_TRACE(rows);
      renderer.bandRows = rows;
      const Surface banded = renderer.Render();
      ASSERT_EQ(banded.pixels(), once.pixels());
    }
  }
};

TEST_F(BandTest, EveryKindOfDrawGivesTheSamePictureInBandsOfAnyHeight) {
  GameObject* root = canvas->gameObject();
  Box(root, "Back", 0, 0, kWidth, kHeight, Color{0.2f, 0.5f, 0.3f, 1}, "table_felt");
  Image* turned = Box(root, "Turned", 11, 9, 37, 23, Color{1, 0.8f, 0.4f, 0.9f}, "card_as");
  turned->rectTransform()->SetLocalEulerAngles({0, 0, 27});
  Image* gauge = Box(root, "Gauge", 40, 13, 30, 30, Color::white(), "btn_round");
  gauge->type = ImageType::Filled;
  gauge->fillMethod = FillMethod::Radial360;
  gauge->SetFillAmount(0.62f);
  Box(root, "Dim", 3, 5, 71, 47, Color{0, 0, 0, 0.45f}, "fade");
  // A mask clips what lies below it.
  GameObject* mask = MakeRect(root, "Mask", {-6, 3}, {52, 41})->gameObject();
  mask->AddComponent<RectMask2D>();
  Box(mask, "Panel", 22, 30, 41, 19, Color::white(), "popup_panel");
  Label(mask, {10, -8}, {70, 16}, "Banded 1234", 13);
  auto* sparks = GameObject::Create("Sparks");
  sparks->transform()->SetPosition({40, 30, 0});
  auto* ps = sparks->AddComponent<ParticleSystem>();
  ps->duration = 1;
  ps->Play();
  Frames(12);
  ExpectTheSamePictureInBands();
}

TEST_F(BandTest, AFrameWithMorePicturesThanTheArtCacheHoldsDrawsTheSame) {
  // Each size is drawn as a picture of its own; past the cache's 2,048 the
  // cache starts over in the middle of the frame, while noted draws still
  // read the pictures it held.
  GameObject* root = canvas->gameObject();
  int n = 0;
  for (int w = 2; w <= 47; ++w)
    for (int h = 2; h <= 48; ++h, ++n)
      Box(root, std::string("P").append(std::to_string(n)), (w * 7 + h * 3) % (kWidth - w),
          (w * 5 + h * 11) % (kHeight - h), w, h, Color::white(), "panel_" + std::to_string(n % 5));
  ASSERT_GT(n, 2100);
  ExpectTheSamePictureInBands();
}

}  // namespace
