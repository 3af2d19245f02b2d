/*
 * Parses a gift count from the first tab button whose type matches.
 */
#include "wire/lobby/GiftMessages.h"

#include <charconv>

std::int32_t R_00_SHOW_GIFTBOX02::TabGiftCount(std::int32_t tabType) const {
  for (const st00_BUTTON& tab : lTABBTN) {
    if (tab.nTYPE != tabType) continue;
    const char* begin = tab.szTEXT.data();
    const char* end = begin + tab.szTEXT.size();
    std::int32_t count = 0;
    const auto [at, error] = std::from_chars(begin, end, count);
    // Requires the whole text to parse: "12" gives 12, but "12+" stops early and gives 0.
    return error == std::errc{} && at == end ? count : 0;
  }
  return 0;
}
