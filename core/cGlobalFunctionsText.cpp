// Form checks of cGlobalFunctions.
#include <optional>

#include "core/Utf.h"
#include "core/cGlobalFunctions.h"
#include "platform/services/Idn.h"
#include "platform/services/Regex.h"

namespace {

bool IsWhiteSpace(char32_t c) {
  return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The address pattern; conditionals on a character are written as
// look-ahead conditions.
const char* const kEmailPattern =
    R"re(^(?(?=")(".+?(?<!\\)"@)|(([0-9a-z]((\.(?!\.))|[-!#\$%&'\*\+/=\?\^`\{\}\|~\w])*)(?<=[0-9a-z])@)))re"
    R"re((?(?=\[)(\[(\d{1,3}\.){3}\d{1,3}\])|(([0-9a-z][-0-9a-z]*[0-9a-z]*\.)+[a-z0-9][\-a-z0-9]{0,22}[a-z0-9]))$)re";

// Work limits in place of the original's 250 ms: enough for any address, far
// below what a hostile text would need to stall the caller.
platform::RegexOptions EmailOptions() {
  platform::RegexOptions o;
  o.ignoreCase = true;
  o.matchLimit = 200'000;
  o.depthLimit = 2'000;
  return o;
}

}  // namespace

bool cGlobalFunctions::IsValidEmail(const std::string& email) {
  bool blank = true;
  for (char32_t c : utf::ToUtf32(email))
    if (!IsWhiteSpace(c)) blank = false;
  if (blank) return false;

  // The domain (from the first "@" to the end) in its ASCII form.
  std::string normalised = email;
  if (std::size_t at = email.find('@'); at != std::string::npos && at + 1 < email.size()) {
    std::optional<std::string> ascii = platform::DomainToAscii(std::string_view(email).substr(at + 1));
    if (!ascii) return false;
    normalised = email.substr(0, at + 1) + *ascii;
  }
  static const std::optional<platform::Regex> pattern = platform::Regex::Compile(kEmailPattern, EmailOptions());
  return pattern && pattern->IsMatch(normalised);
}

bool cGlobalFunctions::CheckOnlyNumeric(const std::string& input) {
  if (input.empty()) return false;
  for (char c : input)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string cGlobalFunctions::CheckNumericOrLanguage(const std::string& input) {
  std::string kept;
  for (char c : input)
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ' || c == '_') kept += c;
  std::string out;
  for (char c : kept)
    if (c != ' ' && c != '_') out += c;
  return out;
}

std::string cGlobalFunctions::CheckThaiTyped(const std::string& input) {
  const std::u32string text = utf::ToUtf32(input);
  bool typed = false;
  for (char32_t c : text)
    if (c > 0xFF || IsWhiteSpace(c)) typed = true;
  if (!typed) return input;
  // Only printable ASCII is left, whose one white-space character is the space.
  std::string out;
  for (char32_t c : text)
    if (c >= 0x21 && c <= 0x7E) out += static_cast<char>(c);
  return out;
}
