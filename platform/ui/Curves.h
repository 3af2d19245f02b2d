#pragma once
// Keyframed curves (cubic Hermite between keys, held constant outside them)
// and colour gradients.

#include <vector>

#include "platform/ui/Color.h"

namespace platform {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  constexpr Keyframe() = default;
  constexpr Keyframe(float t, float v, float in = 0, float out = 0) : time(t), value(v), inTangent(in), outTangent(out) {}
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are kept sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Flat at both ends: 3s² − 2s³ on (0, 0)..(1, 1).
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  // The curve's value at t; the first or last key's value outside them, 0
  // without keys.
  float Evaluate(float t) const;

  int AddKey(Keyframe key);
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }

 private:
  std::vector<Keyframe> keys_;
};

struct GradientColorKey {
  Color color;
  float time = 0;
};
struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
};
enum class GradientMode { Blend, Fixed };

class Gradient {
 public:
  GradientMode mode = GradientMode::Blend;
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
  // White, opaque without keys.
  Color Evaluate(float t) const;

 private:
  std::vector<GradientColorKey> colorKeys_{{Color::white(), 0}, {Color::white(), 1}};
  std::vector<GradientAlphaKey> alphaKeys_{{1, 0}, {1, 1}};
};

}  // namespace platform
