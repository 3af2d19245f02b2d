#pragma once
// Global helpers of the client: money halves and gold-and-silver texts.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/NumberUtil.h"

class cGlobalFunctions : public MonoSingleton<cGlobalFunctions> {
 public:
  // Money halves.
  static std::int64_t Get_INT64(std::int64_t nHiMoney, std::int64_t nLoMoney);
  // Note the argument order: the low half first.
  static std::int64_t HiLoMoneyConverter(int lowMoney, int highMoney);
  template <MoneyRecord R> static std::int64_t HiLoMoneyConverter(const R& money) {
    return Get_INT64(money.nHI, money.nLO);
  }
  static int Get_HighMoney(std::int64_t lMoney);
  static int Get_LowMoney(std::int64_t lMoney);

  // The digits of a non-negative amount with "," every third digit from the
  // right; the empty text for a negative amount.
  static std::string GetSeptString(std::int64_t lMoney);
  // The signed gold-and-silver text with colour markers (100 silver make one gold).
  static std::string GetMoneyStringWithNegativeValue(std::int64_t lMoney);
  // With the flag, that text with its colour markers removed; without, the
  // plain digits followed by "</color>".
  static std::string GetMoneyStringForUGUI(std::int64_t money, bool bHasNegativeValue = false);
  // Form checks.
  // An address the mail pattern accepts once its domain is in ASCII form;
  // false for a blank text, an invalid domain or a match over its work limit.
  static bool IsValidEmail(const std::string& email);
  // One or more ASCII digits and nothing else.
  static bool CheckOnlyNumeric(const std::string& input);
  // ASCII letters and digits only.
  static std::string CheckNumericOrLanguage(const std::string& input);
  // A text with a character above U+00FF or white space keeps only printable
  // ASCII, without white space; any other text is unchanged.
  static std::string CheckThaiTyped(const std::string& input);
  template <class T> static void Swap(std::vector<T>& list, int s1, int s2) {
    std::swap(list.at(static_cast<std::size_t>(s1)), list.at(static_cast<std::size_t>(s2)));
  }

  static std::int64_t FunctionLerp(std::int64_t start, std::int64_t end, float t) {
    return LongUtil::Lerp(start, end, t);
  }
};
