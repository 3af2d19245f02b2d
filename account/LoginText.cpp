/*
 * Turns server texts into what the login screens show: real line breaks, one of two languages, and
 * JSON values as a list that is empty when parsing fails.
 */
#include "account/LoginText.h"

#include <exception>

#include "core/Config.h"
#include "core/Util.h"

std::string LoginText::LineBreaks(std::string text) {
  // Two characters shrink to one, so the search resumes just after the new break.
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
    text[at] = '\n', text.erase(at + 1, 1);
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
