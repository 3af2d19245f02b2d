#pragma once
// Symmetric cipher, message authentication, digests and secure random bytes
// over OpenSSL EVP.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// AES-256-CBC with PKCS7 padding. Key and IV come from configuration. The
// EVP cipher contexts are kept per thread and reused for every call.
class Aes256Cbc {
 public:
  Aes256Cbc(const std::array<std::uint8_t, 32>& key, const std::array<std::uint8_t, 16>& iv);

  // Appends the PKCS7-padded cipher text of `plain` to `out`.
  void Encrypt(std::span<const std::uint8_t> plain, std::vector<std::uint8_t>& out) const;
  // Appends the plain text of `cipher` to `out`. Returns false, leaving
  // `out` unchanged, when the length is not a positive multiple of 16 or
  // the padding is bad.
  bool Decrypt(std::span<const std::uint8_t> cipher, std::vector<std::uint8_t>& out) const;

  std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> plain) const;

 private:
  std::array<std::uint8_t, 32> key_;
  std::array<std::uint8_t, 16> iv_;
};

// AES-256-GCM sealed box: 12-byte random nonce, cipher text, 16-byte tag.
std::vector<std::uint8_t> Aes256GcmSeal(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> plain);
// False on a short box, wrong key size or failed authentication; `out` is
// then unchanged.
bool Aes256GcmOpen(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> box,
                   std::vector<std::uint8_t>& out);

std::array<std::uint8_t, 32> HmacSha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data);
std::array<std::uint8_t, 32> HmacSha256(std::string_view key, std::string_view data);
std::array<std::uint8_t, 32> Sha256(std::span<const std::uint8_t> data);
std::array<std::uint8_t, 32> Sha256(std::string_view data);

// Cryptographically secure random bytes; aborts if the generator fails.
std::vector<std::uint8_t> RandomBytes(std::size_t n);

// Lower-case hexadecimal text of `bytes`, and its inverse (false on bad text).
std::string ToHex(std::span<const std::uint8_t> bytes);
bool FromHex(std::string_view text, std::vector<std::uint8_t>& out);

// Compares in time independent of where the first difference is.
bool ConstantTimeEquals(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);

inline std::span<const std::uint8_t> AsBytes(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Frees what OpenSSL keeps for the calling thread (the error queue that a
// failed decryption fills); OpenSSL makes it again when needed. Long-lived
// threads call it after such a failure: OpenSSL does not free it at exit.
void ReleaseThreadCryptoState();

}  // namespace platform
