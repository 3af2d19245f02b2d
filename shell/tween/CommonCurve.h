#pragma once
// Easing curves of the tween library. A tween takes a TweenCurve: none (a
// straight line through (0, 0) and (1, 1) that holds 1 past its end), or a
// keyframed curve that the tween keeps alive for as long as it runs.

#include <cstddef>
#include <memory>

#include "platform/engine/Math.h"
#include "platform/ui/Curves.h"

class TweenCurve {
 public:
  TweenCurve() = default;
  TweenCurve(std::nullptr_t) {}
  // Copies the curve, except the shared curves of CommonCurve, which live for
  // the whole process and are referred to.
  TweenCurve(const platform::AnimationCurve& curve);
  // None for a null pointer, else a copy as above.
  TweenCurve(const platform::AnimationCurve* curve);
  TweenCurve(std::shared_ptr<const platform::AnimationCurve> curve) : curve_(std::move(curve)) {}

  explicit operator bool() const { return curve_ != nullptr; }
  const platform::AnimationCurve* get() const { return curve_.get(); }

  // The weight at progress t.
  float Evaluate(float t) const { return curve_ ? curve_->Evaluate(t) : platform::Mathf::Clamp01(t); }

 private:
  std::shared_ptr<const platform::AnimationCurve> curve_;
};

// The shared easing curves, built once when first used.
struct CommonCurve {
  // Keys (0, 0) and (1, 1) with slope 1: t.
  static const platform::AnimationCurve& Linear();
  // Keys (0, 0) and (1, 1) with slope 0: 3t² − 2t³.
  static const platform::AnimationCurve& EaseIO();
};
