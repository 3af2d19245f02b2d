#include "core/Diagnostics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/JavaCallTest.h"
#include "core/NumberUtil.h"
#include "core/TimeContainer.h"
#include "platform/engine/Time.h"
#include "platform/services/Files.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/RichText.h"

using platform::Time;

std::string TRLogger::Path() const { return platform::Files::PersistentDataPath() + path; }
void TRLogger::Awake() { platform::DontDestroyOnLoad(gameObject()); }

void SystemInfoLog::Awake() { platform::DontDestroyOnLoad(gameObject()); }
void SystemInfoLog::CallSystemInfo() {
  if (JavaCallTest* bridge = JavaCallTest::Instance()) bridge->GetSystemInfo();
}

// --- FPSIndicator --------------------------------------------------------------

std::string FPSIndicator::RateText(int rate, int decimals) {
  decimals = std::clamp(decimals, 0, 10);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(rate));
  return buffer;
}

platform::Color FPSIndicator::RateColor(int rate) {
  if (rate >= 30) return platform::Color::green();
  if (rate > 10) return platform::Color::red();
  return platform::Color::yellow();
}

namespace {

// Draws the read-out window of the indicator on the same object.
class FPSWindow : public platform::GUIBehaviour {
 public:
  explicit FPSWindow(FPSIndicator* owner) : owner_(owner) {}
  void OnGUI() override {
    FPSIndicator* fps = owner_.get();
    if (!fps || !fps->isActiveAndEnabled()) return;
    platform::GUI::SetColor(fps->updateColor ? fps->color : platform::Color::white());
    const platform::Rect r = fps->startRect;
    fps->startRect = platform::GUI::Window(
        0, r,
        [fps, r](int) {
          platform::GUI::Label(platform::Rect{0, 5, r.width, r.height}, fps->sFPS1 + " FPS1");
          platform::GUI::Label(platform::Rect{0, 25, r.width, r.height}, fps->sFPS2 + " FPS2");
          if (fps->allowDrag) platform::GUI::DragWindow();
        },
        "");
  }

 private:
  platform::Ref<FPSIndicator> owner_;
};

}  // namespace

void FPSIndicator::Awake() {
  platform::DontDestroyOnLoad(gameObject());
  if (!GetComponent<FPSWindow>()) gameObject()->AddComponent<FPSWindow>(this);
}

void FPSIndicator::Start() {
  StartCoroutine(FPS1());
  StartCoroutine(FPS2());
}

platform::Routine FPSIndicator::FPS1() {
  for (;;) {
    const float dt = Time::unscaledDeltaTime();
    const int rate = dt > 0 ? static_cast<int>(1.0f / dt) : 0;
    sFPS1 = RateText(rate, nbDecimal);
    color = RateColor(rate);
    co_await platform::WaitForSeconds{frequency};
  }
}

platform::Routine FPSIndicator::FPS2() {
  for (;;) {
    const std::uint64_t frames = Time::frameCount();
    const double since = Time::realtimeSinceStartup();
    co_await platform::WaitForSeconds{frequency};
    const double seconds = Time::realtimeSinceStartup() - since;
    if (seconds > 0)
      sFPS2 = std::to_string(static_cast<long long>(std::lround(static_cast<double>(Time::frameCount() - frames) / seconds)));
  }
}

// --- FrameCalc -----------------------------------------------------------------

void FrameCalc::Start() { StartCoroutine(Run()); }

platform::Routine FrameCalc::Run() {
  shown_ = 0;
  shownColor_ = frameColor.Evaluate(0);
  if (l_Text) {
    l_Text->text = std::string(1, '0');
    l_Text->color = shownColor_;
  }
  std::vector<float> samples;
  float sampled = 0;
  for (;;) {
    if (sampled >= 1.0f && !samples.empty()) {
      float sum = 0;
      for (float s : samples) sum += s;
      const float average = sum / static_cast<float>(samples.size());
      StartCoroutine(Animate(shown_, static_cast<int>(average), shownColor_, frameColor.Evaluate(average / 60.0f)));
      samples.clear();
      sampled = 0;
    }
    const float dt = Time::unscaledDeltaTime();
    if (dt > 0) {
      samples.push_back(1.0f / dt);
      sampled += dt;
    }
    co_await platform::NextFrame{};
  }
}

platform::Routine FrameCalc::Animate(int from, int to, platform::Color fromColor, platform::Color toColor) {
  // Played by the container contract, so a clear of "FrameCalc" ends it at its end value.
  TimeContainer tc("FrameCalc", tweenTime, false);
  auto apply = [&](float t) {
    shown_ = static_cast<int>(LongUtil::Lerp(from, to, t));
    shownColor_ = platform::Color::Lerp(fromColor, toColor, t);
    if (l_Text) {
      l_Text->text = std::to_string(shown_);
      l_Text->color = shownColor_;
    }
  };
  if (tc->time > 0) {
    while (tc->t < 1) {
      tc->t += Time::unscaledDeltaTime() / tc->time;
      apply(std::min(tc->t, 1.0f));
      co_await platform::NextFrame{};
    }
  }
  tc->t = 1;
  shown_ = to;
  apply(1.01f);
  tc.Complete();
}
