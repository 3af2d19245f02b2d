/*
 * Evaluates keyframed curves and colour gradients at a given time. Both keep their keys sorted by
 * time, which the lookups depend on, and hold the end values outside the key range. Curves
 * interpolate with key tangents; gradients sample colour and alpha as two separate key lists and
 * join the results.
 */
#include "platform/ui/Curves.h"

#include <algorithm>

namespace platform {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // The stable sort keeps keys of equal time in the order given, which decides the value on each
  // side of a jump.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero in the slope, so the curve becomes the constant v0 and v1 is
  // dropped.
  if (t0 == t1) return AnimationCurve({Keyframe(t0, v0)});
  float slope = (v1 - v0) / (t1 - t0);
  return AnimationCurve({Keyframe(t0, v0, slope, slope), Keyframe(t1, v1, slope, slope)});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({Keyframe(t0, v0)});
  return AnimationCurve({Keyframe(t0, v0, 0, 0), Keyframe(t1, v1, 0, 0)});
}

// Inserts after existing keys of the same time and returns the new key's index; the indices of
// later keys shift by one.
int AnimationCurve::AddKey(Keyframe key) {
  auto it = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  it = keys_.insert(it, key);
  return static_cast<int>(it - keys_.begin());
}

float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0.0f;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // The range checks above leave t strictly between the first and last times, so hi has a key
  // before it and is not the end.
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
  const Keyframe& k1 = *hi;
  const Keyframe& k0 = *(hi - 1);
  float dt = k1.time - k0.time;
  if (dt <= 0.0f) return k1.value;
  float s = (t - k0.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  // Tangents are slopes per unit of time, while s runs from 0 to 1, hence the factor dt. For
  // Linear(0, 0, 2, 4) at t = 0.5, the terms 0.5625 + 0.625 - 0.1875 give 1.
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
}

namespace {
template <class Key, class Get, class V>
V Sample(const std::vector<Key>& keys, float t, GradientMode mode, Get get, V fallback) {
  if (keys.empty()) return fallback;
  if (t <= keys.front().time) return get(keys.front());
  if (t >= keys.back().time) return get(keys.back());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      // Fixed takes the key at the end of the interval: with keys at 0 and 0.5, t = 0.3 already
      // gives the one at 0.5.
      if (mode == GradientMode::Fixed) return get(keys[i]);
      float span = keys[i].time - keys[i - 1].time;
      float s = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
      V a = get(keys[i - 1]), b = get(keys[i]);
      return a + (b - a) * s;
    }
  }
  return get(keys.back());
}
}  // namespace

Color Gradient::Evaluate(float t) const {
  // The alpha stored inside a colour key is ignored; only the alpha keys decide opacity. The mode
  // applies to both lists.
  Color c = Sample(colorKeys_, t, mode, [](const GradientColorKey& k) { return k.color; }, Color::white());
  float a = Sample(alphaKeys_, t, mode, [](const GradientAlphaKey& k) { return k.alpha; }, 1.0f);
  return {c.r, c.g, c.b, a};
}

}  // namespace platform
