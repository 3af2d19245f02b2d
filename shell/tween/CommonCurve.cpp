/*
 * Gives tweens a curve they can keep: the two common curves are built once, on first use, and
 * shared, while any other curve is copied, so the caller's object may go away afterwards.
 */
#include "shell/tween/CommonCurve.h"

namespace {

std::shared_ptr<const platform::AnimationCurve> Share(const platform::AnimationCurve& curve) {
  // The common curves are never destroyed: refer to them without owning.
  if (&curve == &CommonCurve::Linear() || &curve == &CommonCurve::EaseIO())
    return std::shared_ptr<const platform::AnimationCurve>(std::shared_ptr<void>(), &curve);
  // The test above compares addresses, so a copy of a common curve is copied again here.
  return std::make_shared<const platform::AnimationCurve>(curve);
}

}  // namespace

TweenCurve::TweenCurve(const platform::AnimationCurve& curve) : curve_(Share(curve)) {}

// A null pointer leaves the handle empty.
TweenCurve::TweenCurve(const platform::AnimationCurve* curve) {
  if (curve) curve_ = Share(*curve);
}

const platform::AnimationCurve& CommonCurve::Linear() {
  static const auto* curve = new platform::AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
  return *curve;
}

const platform::AnimationCurve& CommonCurve::EaseIO() {
  static const auto* curve = new platform::AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}});
  return *curve;
}
