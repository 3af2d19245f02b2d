#pragma once
// Arithmetic on money from the servers. Amounts are signed 64-bit counts; a
// room can send any of them, so sums and products stop at the ends of the
// range instead of overflowing (the short money text shows either end).

#include <cstdint>
#include <limits>

namespace money {

inline constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
inline constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

inline std::int64_t Add(std::int64_t a, std::int64_t b) {
  std::int64_t sum;
  if (__builtin_add_overflow(a, b, &sum)) return a > 0 ? kMax : kMin;
  return sum;
}

inline std::int64_t Sub(std::int64_t a, std::int64_t b) {
  std::int64_t difference;
  if (__builtin_sub_overflow(a, b, &difference)) return a >= 0 ? kMax : kMin;
  return difference;
}

inline std::int64_t Mul(std::int64_t a, std::int64_t b) {
  std::int64_t product;
  if (__builtin_mul_overflow(a, b, &product)) return (a < 0) != (b < 0) ? kMin : kMax;
  return product;
}

inline std::int64_t Neg(std::int64_t a) { return a == kMin ? kMax : -a; }

// a += b, held at the ends of the range.
inline std::int64_t& AddTo(std::int64_t& a, std::int64_t b) { return a = Add(a, b); }

// A count from a body, held to [0, limit]; a count past the limit is cut.
inline int CappedCount(std::int64_t count, int limit) {
  return count < 0 ? 0 : (count > limit ? limit : static_cast<int>(count));
}

}  // namespace money
