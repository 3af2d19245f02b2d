/*
 * Formats signed 64-bit amounts as text, splits and joins their wire halves, and does some
 * single-precision arithmetic on them. The text functions format the unsigned magnitude and put
 * the sign back in front. Both short forms take divisor and suffix from UnitOf and fall back to
 * grouped digits below 1,000. The float results return to integers through CutToInt64.
 */
#include "core/NumberUtil.h"

#include <cmath>
#include <limits>

namespace {

constexpr std::int64_t kHalf = 100000000;

// Negating in unsigned arithmetic keeps the lowest 64-bit value defined: it gives 2^63, which a
// signed result cannot hold.
std::uint64_t Magnitude(std::int64_t v) {
  return v < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

std::string Grouped(std::uint64_t v) {
  std::string digits = std::to_string(v);
  std::string out;
  out.reserve(digits.size() + digits.size() / 3);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the count of digits left is a multiple of three: 1234567 gets one with
    // 6 left and one with 3 left, giving 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

struct Unit {
  std::uint64_t divisor;
  const char* suffix;
};

// The unit for a magnitude; divisor 0 below 1,000.
Unit UnitOf(std::uint64_t a) {
  if (a >= 1000000000000ULL) return {1000000000000ULL, "T"};
  if (a >= 1000000000ULL) return {1000000000ULL, "B"};
  if (a >= 1000000ULL) return {1000000ULL, "M"};
  if (a <= 999) return {0, ""};
  return {1000ULL, "K"};
}

// Single-precision value cut toward zero, held inside the 64-bit range.
std::int64_t CutToInt64(float f) {
  if (std::isnan(f)) return 0;
  // In single precision this bound is 2^63 itself. Casting a float that large would be undefined,
  // so the result is pinned to the limit.
  if (f >= 9.2233720e18f) return std::numeric_limits<std::int64_t>::max();
  if (f <= -9.2233720e18f) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(f);
}

}  // namespace

std::int64_t NumberUtil::MakeInt64(int big, int small) {
  return static_cast<std::int64_t>(big) * kHalf + small;
}

// Both halves keep the sign: -250000001 gives (-2, -50000001), which MakeInt64 adds back to the
// same number.
std::pair<int, int> NumberUtil::MakeHL(std::int64_t number) {
  return {static_cast<int>(number / kHalf), static_cast<int>(number % kHalf)};
}

std::string NumberUtil::ToNumberString(std::int64_t number) {
  std::string out(number < 0 ? "-" : "");
  out += Grouped(Magnitude(number));
  return out;
}

std::string NumberUtil::ToStringDoller(std::int64_t number) {
  std::uint64_t a = Magnitude(number);
  std::string cents = std::to_string(a % 100);
  if (cents.size() < 2) cents = "0" + cents;
  return std::string(number < 0 ? "-" : "") + "$" + std::to_string(a / 100) + "." + cents;
}

std::string NumberUtil::ToStringWithKMB(std::int64_t number, bool bRoundDown, int length, bool /*bRemoveZero*/,
                                        bool bPlusSign) {
  const std::uint64_t a = Magnitude(number);
  const std::string sign = number < 0 ? "-" : (bPlusSign ? "+" : "");
  const Unit unit = UnitOf(a);
  if (unit.divisor == 0) return sign + Grouped(a);
  std::string text = std::to_string(a / unit.divisor);
  if (!bRoundDown && static_cast<int>(text.size()) < length) {
    const std::string digits = std::to_string(a);
    text += '.';
    // The point is already appended, so size minus one is the count of whole digits and picks the
    // first digit after them: 12345678 gives 12.3M.
    text += digits[text.size() - 1];
  }
  return sign + text + unit.suffix;
}

std::string NumberUtil::ToStringWithKMBT(std::int64_t number) {
  const std::uint64_t a = Magnitude(number);
  const Unit unit = UnitOf(a);
  if (unit.divisor == 0) return ToNumberString(number);
  const std::string digits = std::to_string(a);
  const std::string whole = std::to_string(a / unit.divisor);
  // The point shields the zeros of the whole part: 1500000 goes from 1.500000 to 1.5M, and
  // 10000000 from 10.000000 to 10M.
  std::string text = ToRemoveZero(whole + "." + digits.substr(whole.size()));
  return (number < 0 ? "-" : "") + text + unit.suffix;
}

std::string NumberUtil::ToRemoveZero(std::string number) {
  while (!number.empty() && number.back() == '0') number.pop_back();
  if (!number.empty() && number.back() == '.') number.pop_back();
  return number;
}

int NumberUtil::Abs(int value) { return value < 0 ? -value : value; }

std::int64_t LongUtil::Lerp(std::int64_t start, std::int64_t end, float t) {
  if (t > 1) return end;
  if (t == 0) return start;
  const float x = (1 - t) * static_cast<float>(start);
  const float y = static_cast<float>(end) * t;
  // Each term lies within the 64-bit range, so their sum wraps at most once;
  // the clamp below brings any such edge back into [lo, hi].
  const std::int64_t xi = CutToInt64(x), yi = CutToInt64(y);
  std::int64_t sum;
  // Only two terms of the same sign can overflow, so the sign of xi tells which limit was passed.
  if (__builtin_add_overflow(xi, yi, &sum)) sum = xi > 0 ? std::numeric_limits<std::int64_t>::max()
                                                         : std::numeric_limits<std::int64_t>::min();
  const std::int64_t lo = start < end ? start : end, hi = start < end ? end : start;
  return sum < lo ? lo : (sum > hi ? hi : sum);
}

std::int64_t IntUtil::Floor(std::int64_t o, int count) {
  const float p = std::pow(10.0f, static_cast<float>(count));
  const float f = static_cast<float>(o);
  // fmod keeps the sign of f, so the cut goes toward zero: with count 2, 12345 gives 12300 and
  // -12345 gives -12300.
  return CutToInt64(f - std::fmod(f, p));
}
