/*
 * Stores which login kind succeeded last, together with the by-pass code. Kinds other than by-pass
 * are settings rows in Config, while the by-pass flag sits in Prefs and its code in the credential
 * store. Write replaces the remembered kind after a success, and Forget clears it on logout.
 */
#include "account/LoginMemory.h"

#include "core/Config.h"
#include "platform/services/CredentialStore.h"
#include "platform/services/Prefs.h"

namespace {
// A negative argument leaves that row as it stands. Write(Google) passes (-1, 1, 0): the Facebook
// row is kept, Google becomes 1, basic 0 and guest 0.
void SetKinds(int facebook, int google, int basic) {
  if (facebook >= 0) Config::setInt(CONFIGIDX::FACEBOOKLOGIN_BEFORE, facebook);
  if (google >= 0) Config::setInt(CONFIGIDX::GOOGLELOGIN_BEFORE, google);
  if (basic >= 0) Config::setInt(CONFIGIDX::BASIC_LOGIN_BEFORE, basic);
  Config::setInt(CONFIGIDX::GUESTLOGIN_BEFORE, 0);
}
}  // namespace

void LoginMemory::Write(ELoginKind kind, const std::string& bypassCode) {
  switch (kind) {
    case ELoginKind::ID:
      SetKinds(0, 0, 1);
      Config::setInt(CONFIGIDX::BASICLOGINED, 1);
      break;
    case ELoginKind::Facebook:
      SetKinds(1, 0, 0);
      Config::setInt(CONFIGIDX::FACEBOOKLOGINED, 1);
      break;
    case ELoginKind::Google:
      SetKinds(-1, 1, 0);
      Config::setInt(CONFIGIDX::GOOGLELOGINED, 1);
      break;
    case ELoginKind::Bypass:
      SetKinds(0, 0, 0);
      Config::setInt(CONFIGIDX::FACEBOOKLOGINED, 0);
      platform::Prefs::SetInt(kBypassBefore, 1);
      // An empty code deletes the stored one, so a by-pass login has to pass its code.
      SetBypassCode(bypassCode);
      break;
  }
}

// Clears only what is remembered for the next login; the BASICLOGINED, FACEBOOKLOGINED and
// GOOGLELOGINED rows stay as Write left them.
void LoginMemory::Forget() {
  Config::setInt(CONFIGIDX::FACEBOOKLOGIN_BEFORE, 0);
  Config::setInt(CONFIGIDX::GOOGLELOGIN_BEFORE, 0);
  Config::setInt(CONFIGIDX::BASIC_LOGIN_BEFORE, 0);
  platform::Prefs::SetInt(kBypassBefore, 0);
  SetBypassCode("");
}

bool LoginMemory::BypassBefore() { return platform::Prefs::GetInt(kBypassBefore, 0) == 1; }

// The protected store wins over a plain entry. An empty result means that neither place has the
// key; an empty plain entry is deleted and returned as "". If the move fails, the plain value is
// still returned and the next read tries the move again.
std::optional<std::string> LoginMemory::Secret(const std::string& key) {
  if (auto stored = platform::CredentialStore::Get(key)) return stored;
  if (!platform::Prefs::HasKey(key)) return std::nullopt;
  const std::string legacy = platform::Prefs::GetString(key);
  // Keep the plain entry until the move succeeded, so nothing is lost.
  if (!legacy.empty() && !platform::CredentialStore::Set(key, legacy)) return legacy;
  platform::Prefs::DeleteKey(key);
  return legacy;
}

std::string LoginMemory::BypassCode() { return Secret(kBypassCode).value_or(""); }

void LoginMemory::SetBypassCode(const std::string& code) {
  if (code.empty()) platform::CredentialStore::Delete(kBypassCode);
  else platform::CredentialStore::Set(kBypassCode, code);
  // A stale plain entry must not come back once the code was replaced.
  platform::Prefs::DeleteKey(kBypassCode);
}
