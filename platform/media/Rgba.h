#pragma once
// A colour with alpha, each channel 0..1: skeleton tints and entity sprites.

namespace platform {

struct Rgba {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Rgba() = default;
  constexpr Rgba(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Rgba white() { return {1, 1, 1, 1}; }
  static constexpr Rgba clear() { return {0, 0, 0, 0}; }
  bool operator==(const Rgba&) const = default;
};

}  // namespace platform
