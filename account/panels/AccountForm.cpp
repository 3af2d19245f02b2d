#include "account/panels/AccountForm.h"

#include <algorithm>

#include "core/Utf.h"
#include "core/cGlobalFunctions.h"

namespace {
bool AsciiLetterOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
std::size_t Units(const std::string& s) { return utf::ToUtf16(s).size(); }
}  // namespace

bool AccountForm::TextCheck(const std::string& str) {
  const std::u16string units = utf::ToUtf16(str);
  const auto digits = static_cast<std::size_t>(
      std::count_if(units.begin(), units.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }));
  return digits == units.size() || digits == 0;
}

int AccountForm::Check(const std::string& i, const std::string& p, const std::string& c, const std::string& e) {
  if (Units(i) < 6 || !std::all_of(i.begin(), i.end(), AsciiLetterOrDigit)) return 1;
  if (Units(p) < 6) return 2;
  if (e.empty() || !cGlobalFunctions::IsValidEmail(e)) return 3;
  auto emailChar = [](char ch) { return AsciiLetterOrDigit(ch) || ch == '-' || ch == '_' || ch == '.' || ch == '@'; };
  if (!std::all_of(e.begin(), e.end(), emailChar)) return 3;
  if (e.find('.') == std::string::npos || std::count(e.begin(), e.end(), '@') != 1) return 3;
  if (p != c) return 4;
  if (TextCheck(p)) return 5;
  return 0;
}

int AccountForm::CheckWithId(const std::string& i, const std::string& p, const std::string& c, const std::string& e) {
  if (int code = Check(i, p, c, e)) return code;
  return p == i ? 6 : 0;
}

const char* AccountForm::MessageKey(int code) {
  switch (code) {
    case 1: return "M_REGIST_ERROR_ID";
    case 2: return "M_REGIST_ERROR_PW";
    case 3: return "M_REGIST_ERROR_EMAIL";
    case 4: return "M_REGIST_ERROR_CONFIRM";
    case 5: return "M_REGIST_ERROR_PW_LIMIT";
    case 6: return "T_PASSWARD_NOT_MATCH";
    default: return "";
  }
}
