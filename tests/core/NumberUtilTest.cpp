// Money halves, short amounts, grouped numbers and gold-and-silver texts.

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "core/DecimalText.h"
#include "core/MoneyMath.h"
#include "core/NumberUtil.h"
#include "core/cGlobalFunctions.h"

namespace {
// The two halves are reached by member name. The type is private to this test, so the helpers that
// accept it can only do so as templates reading nHI and nLO.
struct Record {
  int nHI;
  int nLO;
};
}  // namespace

// The split point is 100,000,000: the high half is the quotient and the low half the remainder,
// both cut toward zero, so they never have opposite signs. -150000000 gives -1 and -50000000,
// where flooring would give -2 and 50000000.
TEST(MoneyHalves, SplitAndJoinTruncateTowardZero) {
  struct Case {
    std::int64_t value;
    int hi, lo;
  };
  // 99999999 and 100000000 sit on either side of the split point. For -7 the high half is 0, so
  // the sign survives in the low half alone.
  for (const Case& c : {Case{-150000000, -1, -50000000}, Case{0, 0, 0}, Case{99999999, 0, 99999999},
                        Case{100000000, 1, 0}, Case{1234567890123, 12345, 67890123}, Case{-7, 0, -7}}) {
    EXPECT_EQ(cGlobalFunctions::Get_HighMoney(c.value), c.hi) << c.value;
    EXPECT_EQ(cGlobalFunctions::Get_LowMoney(c.value), c.lo) << c.value;
    EXPECT_EQ(cGlobalFunctions::Get_INT64(c.hi, c.lo), c.value);
    EXPECT_EQ(NumberUtil::MakeInt64(c.hi, c.lo), c.value);
    // This overload takes the low half first, the reverse of Get_INT64 and MakeInt64. Both are
    // plain ints, so a swap compiles and gives a wrong amount.
    EXPECT_EQ(cGlobalFunctions::HiLoMoneyConverter(c.lo, c.hi), c.value);
    EXPECT_EQ(NumberUtil::MakeHL(c.value), std::make_pair(c.hi, c.lo));
    EXPECT_EQ(NumberUtil::ToLong(Record{c.hi, c.lo}), c.value);
  }
  // Both halves carry the sign, but it is printed once: -12 * 100,000,000 - 34,567,890 is
  // -1,234,567,890.
  EXPECT_EQ(NumberUtil::ToNumberString(Record{-12, -34567890}), "-1,234,567,890");
  EXPECT_EQ(cGlobalFunctions::HiLoMoneyConverter(Record{2, 5}), 200000005);
}

TEST(ShortAmount, FollowsTheTableAndTheEdgeCases) {
  struct Case {
    std::int64_t n;
    // Limits the digits shown, with one decimal at most: at length 3, 12345 gives 12.3K while
    // 123456 has used up its digits and gives 123K. At length 1 the decimal goes, so 1299999 reads
    // 1M.
    int length;
    // roundDown drops the decimal by cutting toward zero, so -1500000 reads -1M and not -2M. plus
    // marks zero as well as positive amounts, and leaves negative ones with their own sign.
    bool roundDown, removeZero, plus;
    const char* text;
  };
  // Digits are cut, never rounded up: 1999999999 is 1.9B and 999999999999999 is 999T. T is the
  // largest unit here, so the lowest 64-bit value keeps a long whole part; that value has no
  // positive counterpart, so a plain negation before dividing would overflow.
  const Case cases[] = {
      {999, 3, false, false, false, "999"},
      {1234, 3, false, false, false, "1.2K"},
      {12345, 3, false, false, false, "12.3K"},
      {123456, 3, false, false, false, "123K"},
      {1000000, 3, false, false, false, "1.0M"},
      {1299999, 3, false, false, false, "1.2M"},
      {1299999, 1, false, false, false, "1M"},
      {1299999, 3, true, false, false, "1M"},
      {-45600, 3, false, false, false, "-45.6K"},
      {1000000000000, 3, false, false, false, "1.0T"},
      {999, 3, false, false, true, "+999"},
      {0, 3, false, false, true, "+0"},
      {-5, 3, false, false, true, "-5"},
      {1000, 3, false, true, false, "1.0K"},
      {-1500000, 3, true, false, false, "-1M"},
      {1999999999, 3, false, false, true, "+1.9B"},
      {999999999999999, 3, false, false, false, "999T"},
      {std::numeric_limits<std::int64_t>::min(), 3, false, false, false, "-9223372T"},
  };
  // The call takes roundDown before length, while the rows list length first. bool and int convert
  // to each other silently, so mixing them up still compiles.
  for (const Case& c : cases)
    EXPECT_EQ(NumberUtil::ToStringWithKMB(c.n, c.roundDown, c.length, c.removeZero, c.plus), c.text) << c.n;
}

TEST(ShortAmount, LongDecimalKeepsEveryDigitWithoutTrailingZeros) {
  struct Case {
    std::int64_t n;
    const char* text;
  };
  // The whole remainder is written after the point and then its trailing zeros go, along with a
  // bare point: 1500000 is 1.5M and 12000 is 12K. 999999 stays in the lower unit as 999.999K
  // instead of rounding up to 1M.
  for (const Case& c : {Case{1234567, "1.234567M"}, Case{1500000, "1.5M"}, Case{12000, "12K"},
                        Case{999999, "999.999K"}, Case{1000000, "1M"}, Case{-2500, "-2.5K"}, Case{999, "999"},
                        Case{-999, "-999"}, Case{3000000000000, "3T"}})
    EXPECT_EQ(NumberUtil::ToStringWithKMBT(c.n), c.text) << c.n;
}

TEST(NumberTexts, GroupingDollarsAndZeroRemoval) {
  struct Sept {
    std::int64_t n;
    const char* text;
  };
  for (const Sept& c : {Sept{0, "0"}, Sept{999, "999"}, Sept{1000, "1,000"}, Sept{1234567, "1,234,567"},
                        Sept{-5, ""}})
    EXPECT_EQ(cGlobalFunctions::GetSeptString(c.n), c.text) << c.n;
  EXPECT_EQ(NumberUtil::ToNumberString(-1234567), "-1,234,567");
  EXPECT_EQ(NumberUtil::ToNumberString(100), "100");

  // The amount is in cents and the cents part is padded to two digits: 1205 is 12 dollars and 5
  // cents, written $12.05.
  for (const Sept& c : {Sept{499, "$4.99"}, Sept{1205, "$12.05"}, Sept{100, "$1.00"}, Sept{5, "$0.05"},
                        Sept{0, "$0.00"}})
    EXPECT_EQ(NumberUtil::ToStringDoller(c.n), c.text) << c.n;

  struct Zero {
    const char* in;
    const char* out;
  };
  // Zeros are removed from the end only, and the point goes too when no decimals are left: 2.000
  // becomes 2, while 1.25 is unchanged.
  for (const Zero& z : {Zero{"1.500", "1.5"}, Zero{"2.000", "2"}, Zero{"12.0", "12"}, Zero{"000", ""},
                        Zero{"1.25", "1.25"}})
    EXPECT_EQ(NumberUtil::ToRemoveZero(z.in), z.out) << z.in;
}

TEST(GoldAndSilver, EveryRangeOfTheTable) {
  struct Case {
    std::int64_t n;
    const char* text;
  };
  // One gold is 100 silver, so 123456 is 1,234 gold and 56 silver. A zero silver part is left out,
  // as in 123400, and large amounts drop it even when it isn't zero: 1000050 shows 10,000 gold
  // without the 50. The sign is written once, on the first part shown, and zero has neither sign
  // nor unit.
  const Case cases[] = {
      {123456789, "[FF7000]+1,234,567[FFCE00]G"},
      {1000050, "[FF7000]+10,000[FFCE00]G"},
      {123400, "[FF7000]+1,234[FFCE00]G"},
      {123456, "[FF7000]+1,234[FFCE00]G [FF7000]56[E7E7E7]S"},
      {105, "[FF7000]+1[FFCE00]G [FF7000]5[E7E7E7]S"},
      {42, "[FF7000]+42[E7E7E7]S"},
      {0, "[FF7000]0"},
      {-5, "[FF7000]-5[E7E7E7]S"},
      {-123456, "[FF7000]-1,234[FFCE00]G [FF7000]56[E7E7E7]S"},
      {-100, "[FF7000]-1[FFCE00]G"},
      {-1000050, "[FF7000]-10,000[FFCE00]G"},
  };
  for (const Case& c : cases) EXPECT_EQ(cGlobalFunctions::GetMoneyStringWithNegativeValue(c.n), c.text) << c.n;
  // With true the same gold and silver split is written without the bracketed tags.
  EXPECT_EQ(cGlobalFunctions::GetMoneyStringForUGUI(123456, true), "+1,234G 56S");
  EXPECT_EQ(cGlobalFunctions::GetMoneyStringForUGUI(123456, false), "123456</color>");
  EXPECT_EQ(cGlobalFunctions::GetMoneyStringForUGUI(-5, true), "-5S");
}

TEST(AmountLerp, SinglePrecisionTermsHeldBetweenTheEnds) {
  struct Case {
    std::int64_t start, end;
    float t;
    std::int64_t value;
  };
  // The value is start + (end - start) * t, so 100 to 0 at 0.25 is 75, and a t outside 0 to 1
  // gives the nearer end. In the last row the product is too large even for a float, and
  // converting it to a 64-bit integer without limiting it first would be undefined.
  const Case cases[] = {
      {0, 100, 0.5f, 50},     {100, 0, 0.25f, 75},   {0, 100, -1, 0},  {0, 100, 1.5f, 100},
      {0, 100, 0, 0},         {0, 100, 1, 100},      {-100, 100, 0.5f, 0},
      {std::numeric_limits<std::int64_t>::max(), 0, -1e30f, std::numeric_limits<std::int64_t>::max()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LongUtil::Lerp(c.start, c.end, c.t), c.value) << c.start << " " << c.end << " " << c.t;
    EXPECT_EQ(cGlobalFunctions::FunctionLerp(c.start, c.end, c.t), c.value);
  }
  // Above about 16.7 million the count moves in single-precision steps.
  EXPECT_NEAR(static_cast<double>(LongUtil::Lerp(0, 100000001, 0.5f)), 50000000.0, 8.0);
}

TEST(AmountLerp, IntFloorAndSmallHelpers) {
  // The second argument is how many low digits become zero. The cut goes toward zero, so -12345
  // gives -12300 where a mathematical floor would give -12400.
  EXPECT_EQ(IntUtil::Floor(12345, 2), 12300);
  EXPECT_EQ(IntUtil::Floor(-12345, 2), -12300);
  EXPECT_EQ(NumberUtil::Abs(-3), 3);
  EXPECT_TRUE(NumberUtil::CheckMinus(-1));
  EXPECT_FALSE(NumberUtil::CheckMinus(0));
}

// Two decimals as the "F2" format writes them: midpoints away from zero, the
// value read first to the precision of its type.
TEST(NumberTexts, TwoDecimalsRoundMidpointsAwayFromZero) {
  struct Case {
    double value;
    const char* text;
  };
  // 1.005 is stored slightly below its written value, so rounding the exact binary value would
  // give 1.00; reading it to the type's precision first restores the midpoint. -0.004 loses its
  // sign once it rounds to zero, and 99.995 carries into a new digit.
  const Case doubles[] = {
      {2.125, "2.13"},     {-2.125, "-2.13"},      {1.005, "1.01"},     {97.0 / 800 * 100, "12.13"},
      {2.124, "2.12"},     {0, "0.00"},             {0.004, "0.00"},     {0.005, "0.01"},
      {-0.004, "0.00"},    {99.995, "100.00"},      {1234.5, "1234.50"}, {16.666666666666668, "16.67"},
      {100, "100.00"},     {0.1, "0.10"},           {1e-9, "0.00"},      {123456789012.345, "123456789012.35"},
  };
  for (const Case& c : doubles) EXPECT_EQ(DecimalText::ToStringF2(c.value), c.text) << c.value;
  // These must arrive as float. 2.135f is stored as about 2.13499999, which read to double
  // precision would give 2.13 instead of 2.14.
  const struct {
    float value;
    const char* text;
  } floats[] = {{2125 / 1000.0f, "2.13"}, {2.135f, "2.14"}, {97.0f / 800.0f * 100.0f, "12.13"}, {2.85f, "2.85"}};
  for (const auto& c : floats) EXPECT_EQ(DecimalText::ToStringF2(c.value), c.text) << c.value;
}

TEST(MoneyMath, SumsAndProductsStopAtTheEndsOfTheRange) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  struct Case {
    std::int64_t a, b, sum, difference, product;
  };
  // Results that don't fit stop at the end on their own side. kMin * -1 is one more than kMax, so
  // it stops at kMax, while -1 - kMax is exactly kMin and needs no limit. The pot product is about
  // 2.9e19 against a maximum near 9.2e18.
  for (const Case& c : {Case{2, 3, 5, -1, 6}, Case{kMax, 1, kMax, kMax - 1, kMax}, Case{kMin, -1, kMin, kMin + 1, kMax},
                        Case{kMin, 1, kMin + 1, kMin, kMin}, Case{-1, kMax, kMax - 1, kMin, -kMax},
                        Case{0, kMin, kMin, kMax, 0},
                        // The ante and the multiplier of a runaway pot.
                        Case{58982400000000, 500000, 58982400500000, 58982399500000, kMax},
                        Case{-58982400000000, 500000, -58982399500000, -58982400500000, kMin}}) {
    EXPECT_EQ(money::Add(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(money::Sub(c.a, c.b), c.difference) << c.a << " - " << c.b;
    EXPECT_EQ(money::Mul(c.a, c.b), c.product) << c.a << " * " << c.b;
  }
  // The lowest value has no positive counterpart, so its negation comes out one short, at kMax.
  EXPECT_EQ(money::Neg(kMin), kMax);
  EXPECT_EQ(money::Neg(-5), 5);
  // The limit has to be applied while the count is still 64 bits wide: cut to 32 bits first, 2^40
  // would become 0 instead of 52. Negative counts become 0.
  EXPECT_EQ(money::CappedCount(std::int64_t{1} << 40, 52), 52);
  EXPECT_EQ(money::CappedCount(-3, 52), 0);
  // The short text shows either end.
  EXPECT_FALSE(NumberUtil::ToStringWithKMB(kMax).empty());
  EXPECT_FALSE(NumberUtil::ToStringWithKMB(kMin).empty());
}
