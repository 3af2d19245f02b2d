// A frame drawn in bands of rows: whatever the band height, the picture is
// the one drawing each part at once gives, with draws that cross band edges,
// turned and radially cut quads, text, particles, and a frame that shows more
// pictures than the art cache holds (the cache frees pictures mid-frame). A
// full screen's bands are filled on the band workers too: the same picture,
// also where the helpers never start or rest after keeping a frame waiting.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "platform/media/Particles.h"
#include "platform/render/BandWorkers.h"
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

// A screen of the client's size, with what a table under a popup draws: the
// table, a dim over all of it, translucent panels and placeholder shapes
// over most of it, a turned card, a radial gauge and text across band edges.
// Its frames fill their bands on the band workers.
class FullScreenBandTest : public BandTest {
 protected:
  static constexpr int kW = 1280, kH = 720;
  void SetUp() override {
    BandTest::SetUp();
    Screen::SetNativeResolution(kW, kH);
    canvas->Refresh();
    GameObject* root = canvas->gameObject();
    auto at = [&](const std::string& name, float x, float y, float w, float h, Color color, std::string sprite) {
      auto* rt = MakeRect(root, name, {x + w / 2 - kW / 2.0f, kH / 2.0f - (y + h / 2)}, {w, h});
      auto* image = rt->gameObject()->AddComponent<Image>();
      image->sprite = std::move(sprite);
      image->color = color;
      return image;
    };
    at("Table", 1, 0, 1278, 720, Color::white(), "table_felt");
    at("Card", 600, 330, 60, 84, Color::white(), "card_sk")->rectTransform()->SetLocalEulerAngles({0, 0, 17});
    at("Dim", -1360, -1600, 4000, 4000, Color{0, 0, 0, 0.2f}, "white");
    at("PanelBack", 260, 110, 760, 420, Color{1, 1, 1, 0.8f}, "popup_panel");
    at("PanelOver", 260.4f, 121.2f, 760, 420, Color{0.36f, 0.19f, 0.31f, 0.55f}, "white");
    Image* gauge = at("Gauge", 1100, 500, 120, 120, Color::white(), "btn_round");
    gauge->type = ImageType::Filled;
    gauge->fillMethod = FillMethod::Radial360;
    gauge->SetFillAmount(0.4f);
    auto* label = MakeRect(root, "Title", {0, 100}, {700, 90})->gameObject()->AddComponent<RichTextLabel>();
    label->text = "JACKPOT 1,234,567";
    label->fontSize = 64;
    label->color = Color{1, 0.9f, 0.4f, 1};
    Frames(2);
    renderer.bandRows = 0;
    once = renderer.Render();
    renderer.bandRows = 48;
  }
  void TearDown() override {
    render::BandWorkers::Get().HoldHelpersForTests(false);
    BandTest::TearDown();
  }
  // Calls until helpers an earlier wait for them rested share bands again.
  static void UntilSharing() {
    render::BandWorkers& workers = render::BandWorkers::Get();
    for (int i = 0; i <= render::BandWorkers::kMaxRestCalls && !workers.sharing(); ++i) workers.Run(2, [](int, int) {});
  }
  Surface once;  // the frame drawn at once
};

TEST_F(FullScreenBandTest, AFullScreenFilledOnTheBandWorkersGivesThePictureDrawnAtOnce) {
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    // Helpers a busy machine made the frame before wait for rest.
    const int threads = render::BandWorkers::Get().sharing() ? render::BandWorkers::Get().helpers() + 1 : 1;
    const Surface shared = renderer.Render();
    EXPECT_EQ(renderer.stats().fillThreads, threads);
    ASSERT_EQ(shared.pixels(), once.pixels());
  }
}

// Helpers woken for a frame that never start (the scheduler leaves them
// waiting) leave every band to the drawing thread: the frame still ends,
// with the same picture, and the helpers let go later touch nothing of it.
TEST_F(FullScreenBandTest, AFrameWhoseHelpersNeverStartIsDrawnWholeByTheDrawingThread) {
  render::BandWorkers& workers = render::BandWorkers::Get();
  if (workers.helpers() == 0) GTEST_SKIP() << "no helpers on one processor";
  UntilSharing();
  ASSERT_TRUE(workers.sharing());
  workers.HoldHelpersForTests(true);
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    // A frame left waiting for them is let go after 60 s, to fail rather
    // than hang.
    std::mutex m;
    std::condition_variable ended;
    bool done = false, letGo = false;
    std::thread watch([&] {
      std::unique_lock lock(m);
      if (!ended.wait_for(lock, std::chrono::seconds(60), [&] { return done; })) {
        letGo = true;
        workers.HoldHelpersForTests(false);
      }
    });
    const Surface shared = renderer.Render();
    {
      std::lock_guard lock(m);
      done = true;
    }
    ended.notify_one();
    watch.join();
    ASSERT_FALSE(letGo) << "the frame waited for helpers that never started";
    EXPECT_EQ(renderer.stats().fillThreads, workers.helpers() + 1);
    ASSERT_EQ(shared.pixels(), once.pixels());
  }
  workers.HoldHelpersForTests(false);
  const Surface shared = renderer.Render();
  ASSERT_EQ(shared.pixels(), once.pixels());
}

// A helper put off mid-band keeps a call waiting and rests the helpers: the
// frames after it fill their bands on the drawing thread alone, and once the
// rest is over the frames share their bands with the helpers again.
TEST_F(FullScreenBandTest, FramesShareTheirBandsAgainOnceTheHelpersRest) {
  render::BandWorkers& workers = render::BandWorkers::Get();
  if (workers.helpers() == 0) GTEST_SKIP() << "no helpers on one processor";
  UntilSharing();
  ASSERT_TRUE(workers.sharing());
  std::atomic<bool> started{false};
  const auto callStart = std::chrono::steady_clock::now();
  workers.Run(2, [&](int, int slot) {
    if (slot != 0) {
      started = true;
      std::this_thread::sleep_for(3 * (std::chrono::steady_clock::now() - callStart) + std::chrono::milliseconds(200));
      return;
    }
    for (int i = 0; i < 10000 && !started; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  ASSERT_TRUE(started.load()) << "no helper took a band in 10 s";
  const int rest = workers.resting();
  ASSERT_GE(rest, render::BandWorkers::kRestCalls);
  for (int frame = 0; workers.resting() > 0; ++frame) {
    SCOPED_TRACE(frame);
    ASSERT_LT(frame, rest) << "the rest never ends";
    const Surface alone = renderer.Render();
    EXPECT_EQ(renderer.stats().fillThreads, 1);
    ASSERT_EQ(alone.pixels(), once.pixels());
  }
  EXPECT_TRUE(workers.sharing());
  const Surface shared = renderer.Render();
  EXPECT_EQ(renderer.stats().fillThreads, workers.helpers() + 1);
  ASSERT_EQ(shared.pixels(), once.pixels());
}

}  // namespace
