#pragma once
// Numbers with a fixed count of decimals, as the "F2" and "0.00" formats
// write them: midpoints round half away from zero, after the value is read to
// the precision of its type (15 significant digits for a double, 7 for a
// float). No thousands separators.

#include <string>

class DecimalText {
 public:
  static std::string ToStringF2(double value) { return FixedTwo(value, 15); }
  static std::string ToStringF2(float value) { return FixedTwo(static_cast<double>(value), 7); }

 private:
  static std::string FixedTwo(double value, int significantDigits);
};
