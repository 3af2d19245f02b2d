#pragma once
// The money record's conversions: an amount travels as two int32 halves,
// value = hi × 100,000,000 + lo, both halves signed.

#include <cstdint>

namespace wire {

inline constexpr std::int64_t kMoneyUnit = 100000000;
// The amounts a record can hold: hi spans the int32 range, lo lies strictly
// between -kMoneyUnit and kMoneyUnit with the sign of the amount.
inline constexpr std::int64_t kMoneyMax = std::int64_t{2147483647} * kMoneyUnit + (kMoneyUnit - 1);
inline constexpr std::int64_t kMoneyMin = std::int64_t{-2147483648} * kMoneyUnit - (kMoneyUnit - 1);

constexpr std::int64_t MoneyValue(std::int32_t hi, std::int32_t lo) {
  return static_cast<std::int64_t>(hi) * kMoneyUnit + lo;
}

struct MoneyHalves {
  std::int32_t hi;
  std::int32_t lo;
};

// Truncating division; an amount outside the record's range is held at the
// nearest end of it.
constexpr MoneyHalves MoneySplit(std::int64_t value) {
  if (value > kMoneyMax) value = kMoneyMax;
  if (value < kMoneyMin) value = kMoneyMin;
  const std::int64_t hi = value / kMoneyUnit;
  return {static_cast<std::int32_t>(hi), static_cast<std::int32_t>(value - hi * kMoneyUnit)};
}

}  // namespace wire
