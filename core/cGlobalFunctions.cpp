/*
 * Splits and joins 64-bit amounts as two halves in base 100,000,000, and writes amounts as gold
 * and silver with bracketed colour markers. The variant without markers builds the marked text
 * first and then strips it.
 */
#include "core/cGlobalFunctions.h"

namespace {

constexpr std::int64_t kHalf = 100000000;

const char* const kOrange = "[FF7000]";
const char* const kGold = "[FFCE00]";
const char* const kSilver = "[E7E7E7]";
// A marker that the money text uses must also be listed here, or GetMoneyStringForUGUI leaves it
// in its result.
const char* const kMarkers[] = {"[FFC937]", "[E7E7E7]", "[FF7000]", "[FFCE00]"};

std::string RemoveAll(std::string text, const std::string& what) {
  for (std::size_t at; (at = text.find(what)) != std::string::npos;) text.erase(at, what.size());
  return text;
}

}  // namespace

std::int64_t cGlobalFunctions::Get_INT64(std::int64_t nHiMoney, std::int64_t nLoMoney) {
  return nHiMoney * kHalf + nLoMoney;
}

std::int64_t cGlobalFunctions::HiLoMoneyConverter(int lowMoney, int highMoney) {
  // Widening before the multiplication keeps it from overflowing int; high 30 already gives
  // 3,000,000,000.
  return static_cast<std::int64_t>(highMoney) * kHalf + lowMoney;
}

// Division truncates toward zero and the remainder takes the amount's sign, so -250,000,000 splits
// into -2 and -50,000,000, which join back to the same amount.
int cGlobalFunctions::Get_HighMoney(std::int64_t lMoney) { return static_cast<int>(lMoney / kHalf); }
int cGlobalFunctions::Get_LowMoney(std::int64_t lMoney) { return static_cast<int>(lMoney % kHalf); }

std::string cGlobalFunctions::GetSeptString(std::int64_t lMoney) {
  if (lMoney < 0) return "";
  return NumberUtil::ToNumberString(lMoney);
}

std::string cGlobalFunctions::GetMoneyStringWithNegativeValue(std::int64_t lMoney) {
  if (lMoney == 0) return std::string(kOrange) + "0";
  if (lMoney > -100 && lMoney < 100) {
    // Silver only; a negative amount carries its own "-".
    return std::string(kOrange) + (lMoney > 0 ? "+" : "") + std::to_string(lMoney) + kSilver + "S";
  }
  const bool negative = lMoney < 0;
  // |lMoney| of the most negative amount does not fit; its gold part does.
  const std::int64_t gold = negative ? -(lMoney / 100) : lMoney / 100;
  const std::int64_t silver = negative ? -(lMoney % 100) : lMoney % 100;
  std::string text = std::string(kOrange) + (negative ? "-" : "+") + GetSeptString(gold) + kGold + "G";
  // Silver is dropped from 10,000 gold upward. Without markers, -12345 reads "-123G 45S", while
  // 1000045 reads "+10,000G".
  if (gold < 10000 && silver != 0) text += std::string(" ") + kOrange + std::to_string(silver) + kSilver + "S";
  return text;
}

std::string cGlobalFunctions::GetMoneyStringForUGUI(std::int64_t money, bool bHasNegativeValue) {
  // Only the closing tag is written, so the opening colour tag has to come before this text.
  if (!bHasNegativeValue) return std::to_string(money) + "</color>";
  std::string text = GetMoneyStringWithNegativeValue(money);
  for (const char* marker : kMarkers) text = RemoveAll(std::move(text), marker);
  return text;
}
