#pragma once
// Money and number texts. Money is a signed 64-bit count of gold; on the wire
// it travels as two halves, hi = A / 100,000,000 and lo = A % 100,000,000
// (both truncated toward zero, both with the sign of A). Thousands are
// grouped with ",", whatever the machine's locale.

#include <cstdint>
#include <string>
#include <utility>

// A money record of the wire: two int32 halves `nHI` and `nLO`.
template <class R>
concept MoneyRecord = requires(const R& r) {
  r.nHI;
  r.nLO;
};

class NumberUtil {
 public:
  static std::int64_t MakeInt64(int big, int small);
  // (hi, lo).
  static std::pair<int, int> MakeHL(std::int64_t number);
  template <MoneyRecord R> static std::int64_t ToLong(const R& number) { return MakeInt64(number.nHI, number.nLO); }

  // The value with thousands separators and no decimals ("N0").
  static std::string ToNumberString(std::int64_t number);
  template <MoneyRecord R> static std::string ToNumberString(const R& number) {
    return ToNumberString(ToLong(number));
  }
  // A price in cents as "$" dollars "." two-digit cents.
  static std::string ToStringDoller(std::int64_t number);
  // The short amount with K, M, B or T: one cut (never rounded) decimal digit
  // while the integer part is shorter than length, unless bRoundDown.
  // bRemoveZero changes nothing for the lengths in use (1 and 3).
  static std::string ToStringWithKMB(std::int64_t number, bool bRoundDown = false, int length = 3,
                                     bool bRemoveZero = false, bool bPlusSign = false);
  // The short amount keeping every digit after the point, trailing zeros removed.
  static std::string ToStringWithKMBT(std::int64_t number);
  // Trailing "0"s removed, then a trailing ".".
  static std::string ToRemoveZero(std::string number);
  static int Abs(int value);
  static bool CheckMinus(std::int64_t number) { return number < 0; }
};

class LongUtil {
 public:
  // The amount at progress t of a count from start to end: end when t > 1,
  // start when t is 0; otherwise the two single-precision terms (1 - t) *
  // start and end * t, each cut to an integer, summed and held between start
  // and end.
  static std::int64_t Lerp(std::int64_t start, std::int64_t end, float t);
};

class IntUtil {
 public:
  // o minus (o mod 10^count), in single precision.
  static std::int64_t Floor(std::int64_t o, int count);
};
