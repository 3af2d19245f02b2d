/*
 * Holds one process-wide key, initialisation vector and cipher behind static functions. Configure
 * stores the key pair, initialize builds the cipher from it, and encrypt and decrypt reach that
 * cipher through rm, so the calls must come in that order.
 */
#include "comm/socket/CryptAES.h"

#include <stdexcept>

#include "platform/engine/Log.h"

namespace {

struct State {
  std::optional<CryptAES::Key> key;
  std::optional<CryptAES::IV> iv;
  std::optional<platform::Aes256Cbc> rm;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

void CryptAES::Configure(const Key& key, const IV& iv) {
  S().key = key;
  S().iv = iv;
  // The old cipher is destroyed, so references from rm end here and initialize must run again
  // before further use.
  S().rm.reset();
}

bool CryptAES::ConfigureHex(std::string_view keyHex, std::string_view ivHex) {
  std::vector<std::uint8_t> k, v;
  // Both texts are decoded and measured before Configure runs, so a bad second one cannot leave a
  // new key beside an old vector.
  if (!platform::FromHex(keyHex, k) || !platform::FromHex(ivHex, v) || k.size() != 32 || v.size() != 16) return false;
  Key key;
  IV iv;
  std::copy(k.begin(), k.end(), key.begin());
  std::copy(v.begin(), v.end(), iv.begin());
  Configure(key, iv);
  return true;
}

bool CryptAES::IsConfigured() { return S().key.has_value(); }

bool CryptAES::initialize() {
  State& s = S();
  if (s.rm) return true;
  if (!s.key || !s.iv) {
    platform::Log::DeveloperError("CryptAES: no wire cipher key is configured");
    return false;
  }
  s.rm.emplace(*s.key, *s.iv);
  return true;
}

bool CryptAES::bInitialized() { return S().rm.has_value(); }

const platform::Aes256Cbc& CryptAES::rm() {
  // Throws instead of building the cipher here, so rm never changes the shared state.
  if (!S().rm) throw std::logic_error("CryptAES used before initialize");
  return *S().rm;
}

std::vector<std::uint8_t> CryptAES::encrypt(std::span<const std::uint8_t> plainTextBytes) {
  return rm().Encrypt(plainTextBytes);
}

bool CryptAES::decrypt(std::span<const std::uint8_t> sourceBytes, std::vector<std::uint8_t>& out) {
  return rm().Decrypt(sourceBytes, out);
}

void CryptAES::ResetForTests() {
  State& s = S();
  s.rm.reset();
  s.key.reset();
  s.iv.reset();
}
