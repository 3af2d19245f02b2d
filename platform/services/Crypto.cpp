#include "platform/services/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <cstdlib>
#include <memory>

namespace platform {
namespace {

struct CtxDeleter {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

// One context per thread and direction, created on first use and reset by
// each init call instead of being re-allocated.
EVP_CIPHER_CTX* ThreadCtx(int slot) {
  thread_local CtxPtr ctx[3];
  if (!ctx[slot]) {
    ctx[slot].reset(EVP_CIPHER_CTX_new());
    if (!ctx[slot]) std::abort();
  }
  return ctx[slot].get();
}

constexpr int kCbcEnc = 0, kCbcDec = 1, kGcm = 2;

}  // namespace

Aes256Cbc::Aes256Cbc(const std::array<std::uint8_t, 32>& key, const std::array<std::uint8_t, 16>& iv)
    : key_(key), iv_(iv) {}

void Aes256Cbc::Encrypt(std::span<const std::uint8_t> plain, std::vector<std::uint8_t>& out) const {
  EVP_CIPHER_CTX* ctx = ThreadCtx(kCbcEnc);
  if (EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key_.data(), iv_.data()) != 1) std::abort();
  const std::size_t start = out.size();
  out.resize(start + plain.size() + 16);
  int n1 = 0, n2 = 0;
  if (EVP_EncryptUpdate(ctx, out.data() + start, &n1, plain.data(), static_cast<int>(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx, out.data() + start + n1, &n2) != 1)
    std::abort();
  out.resize(start + static_cast<std::size_t>(n1 + n2));
}

std::vector<std::uint8_t> Aes256Cbc::Encrypt(std::span<const std::uint8_t> plain) const {
  std::vector<std::uint8_t> out;
  Encrypt(plain, out);
  return out;
}

bool Aes256Cbc::Decrypt(std::span<const std::uint8_t> cipher, std::vector<std::uint8_t>& out) const {
  if (cipher.empty() || cipher.size() % 16 != 0) return false;
  EVP_CIPHER_CTX* ctx = ThreadCtx(kCbcDec);
  if (EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key_.data(), iv_.data()) != 1) return false;
  // Decrypts straight into the tail of `out`; on failure the tail is wiped and
  // cut off again, so the caller's bytes are untouched.
  const std::size_t start = out.size();
  out.resize(start + cipher.size() + 16);
  int n1 = 0, n2 = 0;
  if (EVP_DecryptUpdate(ctx, out.data() + start, &n1, cipher.data(), static_cast<int>(cipher.size())) != 1 ||
      EVP_DecryptFinal_ex(ctx, out.data() + start + n1, &n2) != 1) {
    OPENSSL_cleanse(out.data() + start, out.size() - start);
    out.resize(start);
    return false;
  }
  out.resize(start + static_cast<std::size_t>(n1 + n2));
  return true;
}

std::vector<std::uint8_t> Aes256GcmSeal(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> plain) {
  if (key32.size() != 32) std::abort();
  std::vector<std::uint8_t> box = RandomBytes(12);
  EVP_CIPHER_CTX* ctx = ThreadCtx(kGcm);
  if (EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, 12, nullptr) != 1 ||
      EVP_EncryptInit_ex(ctx, nullptr, nullptr, key32.data(), box.data()) != 1)
    std::abort();
  box.resize(12 + plain.size() + 16);
  int n1 = 0, n2 = 0;
  if (EVP_EncryptUpdate(ctx, box.data() + 12, &n1, plain.data(), static_cast<int>(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx, box.data() + 12 + n1, &n2) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, 16, box.data() + 12 + plain.size()) != 1)
    std::abort();
  return box;
}

bool Aes256GcmOpen(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> box,
                   std::vector<std::uint8_t>& out) {
  if (key32.size() != 32 || box.size() < 28) return false;
  const std::size_t len = box.size() - 28;
  EVP_CIPHER_CTX* ctx = ThreadCtx(kGcm);
  if (EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, 12, nullptr) != 1 ||
      EVP_DecryptInit_ex(ctx, nullptr, nullptr, key32.data(), box.data()) != 1)
    return false;
  std::vector<std::uint8_t> buf(len + 16);
  int n1 = 0, n2 = 0;
  std::array<std::uint8_t, 16> tag{};
  std::copy(box.end() - 16, box.end(), tag.begin());
  if (EVP_DecryptUpdate(ctx, buf.data(), &n1, box.data() + 12, static_cast<int>(len)) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, 16, tag.data()) != 1 ||
      EVP_DecryptFinal_ex(ctx, buf.data() + n1, &n2) != 1) {
    OPENSSL_cleanse(buf.data(), buf.size());
    return false;
  }
  out.insert(out.end(), buf.begin(), buf.begin() + n1 + n2);
  OPENSSL_cleanse(buf.data(), buf.size());
  return true;
}

std::array<std::uint8_t, 32> HmacSha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data) {
  std::array<std::uint8_t, 32> mac{};
  unsigned int len = 0;
  static const std::uint8_t kEmpty = 0;
  if (!HMAC(EVP_sha256(), key.empty() ? &kEmpty : key.data(), static_cast<int>(key.size()),
            data.empty() ? &kEmpty : data.data(), data.size(), mac.data(), &len))
    std::abort();
  return mac;
}

std::array<std::uint8_t, 32> HmacSha256(std::string_view key, std::string_view data) {
  return HmacSha256(AsBytes(key), AsBytes(data));
}

std::array<std::uint8_t, 32> Sha256(std::span<const std::uint8_t> data) {
  std::array<std::uint8_t, 32> md{};
  unsigned int len = 0;
  if (EVP_Digest(data.data(), data.size(), md.data(), &len, EVP_sha256(), nullptr) != 1) std::abort();
  return md;
}

std::array<std::uint8_t, 32> Sha256(std::string_view data) { return Sha256(AsBytes(data)); }

std::vector<std::uint8_t> RandomBytes(std::size_t n) {
  std::vector<std::uint8_t> out(n);
  if (n > 0 && RAND_bytes(out.data(), static_cast<int>(n)) != 1) std::abort();
  return out;
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
  static const char* kDigits = "0123456789abcdef";
  std::string s;
  s.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    s.push_back(kDigits[b >> 4]);
    s.push_back(kDigits[b & 15]);
  }
  return s;
}

bool FromHex(std::string_view text, std::vector<std::uint8_t>& out) {
  if (text.size() % 2 != 0) return false;
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 2);
  for (std::size_t i = 0; i < text.size(); i += 2) {
    int hi = digit(text[i]), lo = digit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
  }
  out.insert(out.end(), bytes.begin(), bytes.end());
  return true;
}

bool ConstantTimeEquals(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
  if (a.size() != b.size()) return false;
  return a.empty() || CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

void ReleaseThreadCryptoState() { OPENSSL_thread_stop(); }

}  // namespace platform
