#pragma once
// The vector-maths library's 32-bit xorshift generator (shifts 13, 17, 5).
// Seeding stores the seed and takes one step; every draw returns the current
// state and then advances it. A state of 0 never changes, so 0 is not a seed.

#include <cstdint>
#include <cstring>

namespace platform {

class XorshiftRandom {
 public:
  XorshiftRandom() = default;
  explicit XorshiftRandom(std::uint32_t seed) { InitState(seed); }

  // Seed 0 is a developer error and leaves the generator at 0.
  void InitState(std::uint32_t seed);
  std::uint32_t state() const { return state_; }

  // The current state, then one step.
  std::uint32_t NextState() {
    std::uint32_t t = state_;
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return t;
  }
  std::uint32_t NextUInt() { return NextState() - 1u; }
  // In [0, 1): the draw's top 23 bits as the mantissa of a float in [1, 2), minus 1.
  float NextFloat() {
    std::uint32_t bits = 0x3f800000u | (NextState() >> 9);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f - 1.0f;
  }
  // In [min, max).
  float NextFloat(float min, float max) { return NextFloat() * (max - min) + min; }
  // In [min, max).
  int NextInt(int min, int max) {
    auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>((static_cast<std::uint64_t>(NextState()) * range) >> 32) + min;
  }

 private:
  std::uint32_t state_ = 0;
};

}  // namespace platform
