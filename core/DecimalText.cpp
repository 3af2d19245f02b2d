#include "core/DecimalText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string DecimalText::FixedTwo(double value, int significantDigits) {
  if (!std::isfinite(value)) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", value);
    return buf;
  }
  // The magnitude to the type's precision, as "d.ddde±x": its digits and the
  // power of ten of the first one.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", significantDigits - 1, std::fabs(value));
  std::string digits;
  const char* c = buf;
  for (; *c && *c != 'e'; ++c)
    if (*c >= '0' && *c <= '9') digits += *c;
  const int exponent = *c == 'e' ? std::atoi(c + 1) : 0;
  // Keep the digits down to the hundredths; the next one rounds half up in
  // magnitude, away from zero.
  const long keep = static_cast<long>(exponent) + 3;
  std::string kept;
  bool up = false;
  if (keep >= 0) {
    const auto k = static_cast<std::size_t>(keep);
    kept = k <= digits.size() ? digits.substr(0, k) : digits + std::string(k - digits.size(), '0');
    up = k < digits.size() && digits[k] >= '5';
  }
  if (up) {
    std::size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i == 0) kept.insert(kept.begin(), '1');
    else ++kept[i - 1];
  }
  if (kept.size() < 3) kept.insert(0, 3 - kept.size(), '0');
  const std::size_t first = std::min(kept.find_first_not_of('0'), kept.size() - 3);
  std::string text = kept.substr(first, kept.size() - 2 - first) + "." + kept.substr(kept.size() - 2);
  const bool zero = kept.find_first_not_of('0') == std::string::npos;
  return value < 0 && !zero ? "-" + text : text;
}
