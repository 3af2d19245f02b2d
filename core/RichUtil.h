#pragma once
// Rich-text colour tags from the servers' bracket codes.

#include <string>

class RichUtil {
 public:
  // "[FFCE00]" opens a colour, "[-]" and "[\]" close one, the two characters
  // backslash and n become "<br>"; a colour left open is closed at the end.
  static std::string ConvertBBCodeToHTML(std::string str);
  static std::string AddColor(const std::string& str, const std::string& code) {
    return "<color=#" + code + ">" + str + "</color>";
  }
  static std::string AddColorEnd(const std::string& str) { return str + "</color>"; }
};
