#include "minigames/highlow/HighLowFrontWidgets.h"

#include "platform/engine/Time.h"

namespace {
void SetAlpha(platform::Graphic* g, float a) {
  if (g) g->color.a = a;
}
}  // namespace

void HighLowMainCounter::SetNumber(std::int32_t n) {
  if (Blocked()) return;
  Clear();
  if (n < 0) n = 0;
  _number = n;
  _count = 1;
  SetAlpha(unit.get(), 1);
  SetAlpha(tens.get(), 1);
  auto digit = [this](std::int32_t d, bool red) -> std::string {
    const auto& set = red && !redNumber.empty() ? redNumber : normalNumber;
    return d >= 0 && static_cast<std::size_t>(d) < set.size() ? set[static_cast<std::size_t>(d)] : std::string();
  };
  if (n > 9) {
    // Two digits centred on the gap between them.
    const float w = digitWidth * defaultScale;
    if (tens) {
      tens->gameObject()->SetActive(true);
      tens->transform()->SetLocalPosition({-(w + advence) / 2, 0, 0});
      tens->sprite = digit((n / 10) % 10, false);
    }
    if (unit) {
      unit->transform()->SetLocalPosition({(w + advence) / 2, 0, 0});
      unit->sprite = digit(n % 10, false);
    }
  } else {
    if (tens) tens->gameObject()->SetActive(false);
    if (unit) {
      unit->transform()->SetLocalPosition({0, 0, 0});
      unit->sprite = digit(n, isUseRed && n <= 5);
    }
  }
  // The last seconds come from the server only.
  if (n < rotationCount) _count = 99;
}

void HighLowMainCounter::Clear() {
  for (platform::Image* img : {unit.get(), tens.get()}) {
    if (!img) continue;
    SetAlpha(img, 0);
    img->transform()->SetLocalScale({defaultScale, defaultScale, defaultScale});
  }
  _count = 10000;
}

void HighLowMainCounter::Update() {
  if (_number < 1 || Blocked()) return;
  _count -= platform::Time::deltaTime();
  if (_count < 0) SetNumber(_number - 1);
}

void HighLowMainResult::SetResult(std::int32_t result) {
  StopCoroutine(running_);
  if (result == 0) return;
  running_ = StartCoroutine(Show(result));
}

platform::Routine HighLowMainResult::Show(std::int32_t result) {
  co_await platform::WaitForSeconds{delay};
  const bool high = result > 10;
  platform::Text* win = high ? m_high.get() : m_low.get();
  platform::Text* lose = high ? m_low.get() : m_high.get();
  if (lose) lose->gameObject()->SetActive(false);
  if (win) {
    win->gameObject()->SetActive(true);
    win->color.a = 1;
    win->text = std::to_string(result);
  }
}

void HighLowMainResult::Clear() {
  StopCoroutine(running_);
  for (platform::Text* t : {m_high.get(), m_low.get()}) {
    if (!t) continue;
    t->gameObject()->SetActive(false);
    t->color.a = 0;
  }
}
