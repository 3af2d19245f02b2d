#pragma once
// The one seedable random source.

#include <cstdint>

#include "platform/engine/Math.h"

namespace platform {

class Random {
 public:
  static void InitState(std::uint32_t seed);
  // Whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Real number in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // Real number in [0, 1].
  static float value();
  static bool CoinFlip();
  static std::uint32_t NextUInt();
  // A uniformly distributed orientation.
  static Quaternion rotationUniform();
};

}  // namespace platform
