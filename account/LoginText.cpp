#include "account/LoginText.h"

#include <exception>

#include "core/Config.h"
#include "core/Util.h"

std::vector<std::string> LoginText::Split(const std::string& text, char separator) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return out;
    start = at + 1;
  }
}

std::string LoginText::LineBreaks(std::string text) {
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
    text.replace(at, 2, "\n");
  return text;
}

std::string LoginText::Pick(const std::string& english, const std::string& indonesian) {
  return Config::getInt(CONFIGIDX::LANGUAGE) != 0 ? indonesian : english;
}

std::vector<std::string> LoginText::Values(const std::string& json) {
  try {
    return TavriJson::ParseJson(json);
  } catch (const std::exception&) {
    return {};
  }
}
