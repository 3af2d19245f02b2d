#pragma once
// The remembered login kind: which kind of login succeeded last (read by the
// automatic login), written by every kind and cleared by logout; and the
// remembered by-pass code, a reusable credential kept in the protected
// credential storage.

#include <optional>
#include <string>

enum class ELoginKind { ID, Facebook, Google, Bypass };

struct LoginMemory {
  static constexpr const char* kBypassBefore = "FACEBOOK_BYPASS_LOGIN_BEFORE";
  static constexpr const char* kBypassCode = "FACEBOOK_BYPASS_LOGIN_CODE";

  // The settings row of a successful login of `kind`; a by-pass login also
  // remembers its code.
  static void Write(ELoginKind kind, const std::string& bypassCode = {});
  // Logout: no kind is remembered and the by-pass code is forgotten.
  static void Forget();

  // A remembered secret from the protected credential storage; one left in
  // the plain settings under the same key by an earlier version is moved
  // there on first read (the plain entry goes once the move succeeded).
  static std::optional<std::string> Secret(const std::string& key);

  static bool BypassBefore();
  // The remembered code; one left in the plain settings by an earlier version
  // is moved to the credential storage on first read.
  static std::string BypassCode();
  static void SetBypassCode(const std::string& code);
};
