/*
 * Rewrites bracket codes by plain text replacement in a fixed order: [FFCE00]Hi[-] becomes
 * <color=#FFCE00>Hi</color>.
 */
#include "core/RichUtil.h"

namespace {
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}
}  // namespace

std::string RichUtil::ConvertBBCodeToHTML(std::string str) {
  // This must run before the next step, which rewrites every remaining opening bracket.
  str = ReplaceAll(std::move(str), "[\\]", "</color>");
  str = ReplaceAll(std::move(str), "[", "<color=#");
  // Repairs the [-] codes that the previous step turned into opening tags.
  str = ReplaceAll(std::move(str), "<color=#-", "</color");
  str = ReplaceAll(std::move(str), "]", ">");
  str = ReplaceAll(std::move(str), "\\n", "<br>");
  if (str.find("<color=#") != std::string::npos && str.find("</color>") == std::string::npos) str += "</color>";
  return str;
}
