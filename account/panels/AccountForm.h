#pragma once
// The checks of an account form (new ID, password twice, e-mail), shared by
// the sign-up, the Facebook account link and the account conversion.

#include <string>

struct AccountForm {
  // 0 valid; 1 ID (under 6 characters or not only ASCII letters and digits),
  // 2 password under 6 characters, 3 e-mail, 4 confirmation differs,
  // 5 password all digits or without a digit. The first failure decides.
  static int Check(const std::string& id, const std::string& pw, const std::string& confirm, const std::string& email);
  // As Check, then 6 when the password equals the ID.
  static int CheckWithId(const std::string& id, const std::string& pw, const std::string& confirm,
                         const std::string& email);
  // True when a text is all digits or holds no digit.
  static bool TextCheck(const std::string& str);
  // The ticker's text key of a code; empty for 0.
  static const char* MessageKey(int code);
};
