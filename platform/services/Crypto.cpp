#include "platform/services/Crypto.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/params.h>
#include <openssl/rand.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

namespace platform {
namespace {

struct CtxDeleter {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

// The GCM context of each thread, re-keyed by every call (sealed boxes are rare).
EVP_CIPHER_CTX* GcmCtx() {
  thread_local CtxPtr ctx;
  if (!ctx) {
    ctx.reset(EVP_CIPHER_CTX_new());
    if (!ctx) std::abort();
  }
  return ctx.get();
}

// The CBC implementation, fetched from the provider once instead of at every init.
const EVP_CIPHER* CbcCipher() {
  static EVP_CIPHER* cipher = [] {
    EVP_CIPHER* c = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    if (!c) std::abort();
    return c;
  }();
  return cipher;
}

std::atomic<std::uint64_t> g_nextKeyId{1};

// Each thread remembers the contexts it used last, by key id, so that a
// message finds its keyed context without a lock.
struct CachedCtx {
  std::uint64_t key = 0;
  void* ctx = nullptr;  // the key's Contexts::Keyed for this thread
};
constexpr std::size_t kCacheWays = 4;
struct ThreadCache {
  CachedCtx ways[2][kCacheWays];
  std::size_t next[2] = {0, 0};
};
thread_local ThreadCache t_cache;

void Update(EVP_CIPHER_CTX* ctx, std::uint8_t* out, const std::uint8_t* in, std::size_t n) {
  int written = 0;
  if (n > 0 && (EVP_CipherUpdate(ctx, out, &written, in, static_cast<int>(n)) != 1 ||
                static_cast<std::size_t>(written) != n))
    std::abort();
}

}  // namespace

// The contexts keyed with one key: one per thread and direction.
struct Aes256Cbc::Contexts {
  // A keyed context and the last cipher block of its chain (the IV at first).
  // Encryption never resets the context: its chain goes on from the last
  // message, and the first plain block of each message is XOR-ed with that
  // block and the IV before it is encrypted, so that the cipher block comes
  // out as from the IV (CBC: it is the first plain block XOR the chain,
  // encrypted), at less cost than a reset.
  struct Keyed {
    CtxPtr ctx;
    Block chain;
  };
  struct PerThread {
    std::thread::id thread;
    std::unique_ptr<Keyed> keyed[2];  // decrypt, encrypt
  };
  std::mutex lock;
  std::vector<PerThread> threads;
};

Aes256Cbc::Aes256Cbc(const Key& key, const Block& iv)
    : key_(key), iv_(iv), id_(g_nextKeyId.fetch_add(1)), contexts_(std::make_unique<Contexts>()) {}

Aes256Cbc::~Aes256Cbc() {
  // Freeing a context cleanses its key schedule; the thread caches only ever
  // match live ids, so theirs are never used again.
  contexts_.reset();
  OPENSSL_cleanse(key_.data(), key_.size());
}

namespace {

// A context keyed with the key and IV for one direction. Padding is done here:
// encryption is given whole padded blocks (which it never holds back), and
// decryption must not hold back the last block. The provider keeps the
// setting across IV resets; set through EVP's flag instead, it would be sent
// again at every reset.
CtxPtr NewKeyed(const std::uint8_t* key, const std::uint8_t* iv, bool encrypt) {
  CtxPtr ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex(ctx.get(), CbcCipher(), nullptr, key, iv, encrypt ? 1 : 0) != 1) std::abort();
  if (!encrypt) {
    unsigned int none = 0;
    OSSL_PARAM params[] = {OSSL_PARAM_construct_uint(OSSL_CIPHER_PARAM_PADDING, &none), OSSL_PARAM_construct_end()};
    if (EVP_CIPHER_CTX_set_params(ctx.get(), params) != 1) std::abort();
  }
  return ctx;
}

// The keyed context back at the start of a message. Given no IV, a CBC
// context returns to the one it was keyed with; given one, OpenSSL would look
// its length up by name at every call.
EVP_CIPHER_CTX* Reset(void* keyed) {
  auto* ctx = static_cast<EVP_CIPHER_CTX*>(keyed);
  if (EVP_CipherInit_ex(ctx, nullptr, nullptr, nullptr, nullptr, -1) != 1) std::abort();
  return ctx;
}

}  // namespace

void* Aes256Cbc::Context(bool encrypt) const {
  const int dir = encrypt ? 1 : 0;
  ThreadCache& cache = t_cache;
  for (CachedCtx& c : cache.ways[dir])
    if (c.key == id_) return c.ctx;

  Contexts::Keyed* ctx = nullptr;
  {
    std::lock_guard lock(contexts_->lock);
    const std::thread::id self = std::this_thread::get_id();
    Contexts::PerThread* mine = nullptr;
    for (auto& t : contexts_->threads)
      if (t.thread == self) mine = &t;
    if (!mine) mine = &contexts_->threads.emplace_back(Contexts::PerThread{self, {}});
    if (!mine->keyed[dir])
      mine->keyed[dir].reset(new Contexts::Keyed{NewKeyed(key_.data(), iv_.data(), encrypt), iv_});
    ctx = mine->keyed[dir].get();
  }
  CachedCtx& slot = cache.ways[dir][cache.next[dir]++ % kCacheWays];
  slot = {id_, ctx};
  return ctx;
}

void Aes256Cbc::EncryptChained(void* keyed, std::uint8_t* out, std::uint8_t* padded, std::size_t n) const {
  auto& k = *static_cast<Contexts::Keyed*>(keyed);
  for (std::size_t i = 0; i < kBlockSize; ++i) padded[i] ^= static_cast<std::uint8_t>(k.chain[i] ^ iv_[i]);
  Update(k.ctx.get(), out, padded, n);
  std::memcpy(k.chain.data(), out + n - kBlockSize, kBlockSize);
}

std::size_t Aes256Cbc::PaddingOf(const std::uint8_t* lastBlock) {
  const std::uint8_t pad = lastBlock[kBlockSize - 1];
  if (pad == 0 || pad > kBlockSize) return 0;
  // The block as two little-endian words, each byte compared with the pad
  // and those before the padding masked out: a few word operations, without
  // a branch per byte.
  std::uint64_t lo = 0, hi = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    lo |= static_cast<std::uint64_t>(lastBlock[i]) << (8 * i);
    hi |= static_cast<std::uint64_t>(lastBlock[8 + i]) << (8 * i);
  }
  const std::uint64_t pads = 0x0101010101010101ull * pad;
  // The padding covers the top `pad` bytes: all of hi from 8 on, and of lo
  // the top pad - 8 (none for a pad of 8 or less).
  const std::uint64_t hiMask = ~0ull << (pad < 8 ? 8 * (8 - pad) : 0);
  const std::uint64_t loMask = (~0ull << (8 * ((kBlockSize - pad) & 7))) & (0 - static_cast<std::uint64_t>(pad > 8));
  return (((lo ^ pads) & loMask) | ((hi ^ pads) & hiMask)) == 0 ? pad : 0;
}

std::size_t Aes256Cbc::EncryptTo(std::span<const std::uint8_t> prefix, std::span<const std::uint8_t> rest,
                                 std::uint8_t* out) const {
  if (prefix.size() > kBlockSize) std::abort();
  // Copying costs a few percent of CBC encryption, whose blocks are serial;
  // one cipher call instead of one per part saves more on small messages.
  const std::size_t plain = prefix.size() + rest.size();
  const std::size_t n = CipherLength(plain);
  if (!prefix.empty()) std::memcpy(out, prefix.data(), prefix.size());
  if (!rest.empty()) std::memcpy(out + prefix.size(), rest.data(), rest.size());
  const auto pad = static_cast<std::uint8_t>(n - plain);
  std::memset(out + plain, pad, pad);
  EncryptChained(Context(true), out, out, n);
  return n;
}

std::size_t Aes256Cbc::EncryptTo(std::span<const std::uint8_t> prefix, std::span<const std::uint8_t> rest,
                                 std::uint8_t* out, std::vector<std::uint8_t>& staging) const {
  if (prefix.size() > kBlockSize) std::abort();
  const std::size_t plain = prefix.size() + rest.size();
  const std::size_t n = CipherLength(plain);
  if (staging.size() < n) staging.resize(n);
  std::uint8_t* s = staging.data();
  if (!prefix.empty()) std::memcpy(s, prefix.data(), prefix.size());
  if (!rest.empty()) std::memcpy(s + prefix.size(), rest.data(), rest.size());
  const auto pad = static_cast<std::uint8_t>(n - plain);
  std::memset(s + plain, pad, pad);
  EncryptChained(Context(true), out, s, n);
  return n;
}

void Aes256Cbc::Encrypt(std::span<const std::uint8_t> plain, std::vector<std::uint8_t>& out) const {
  const std::size_t start = out.size();
  out.resize(start + CipherLength(plain.size()));
  EncryptTo({}, plain, out.data() + start);
}

std::vector<std::uint8_t> Aes256Cbc::Encrypt(std::span<const std::uint8_t> plain) const {
  std::vector<std::uint8_t> out;
  Encrypt(plain, out);
  return out;
}

Aes256Cbc::Decryptor::Decryptor(const Aes256Cbc& key)
    : ctx_(NewKeyed(key.key_.data(), key.iv_.data(), false).release()), iv_(key.iv_), chain_(key.iv_) {}

Aes256Cbc::Decryptor::~Decryptor() {
  EVP_CIPHER_CTX_free(static_cast<EVP_CIPHER_CTX*>(ctx_));
  OPENSSL_cleanse(held_, sizeof held_);
}

void Aes256Cbc::Decryptor::Begin() {
  first_ = true;
  heldBytes_ = 0;
}

void Aes256Cbc::Decryptor::Blocks(std::uint8_t* to, const std::uint8_t* from, std::size_t n) {
  // Whole blocks only, so the cipher runs without EVP's buffering; the chain
  // (the last cipher block) stays in the context between calls. It is noted
  // here too: after the call, when the cipher has brought it into the cache,
  // unless the call decrypts it in place.
  Block last;
  const bool inPlace = to == from;
  if (inPlace) std::memcpy(last.data(), from + n - kBlockSize, kBlockSize);
  if (EVP_Cipher(static_cast<EVP_CIPHER_CTX*>(ctx_), to, from, static_cast<unsigned int>(n)) != static_cast<int>(n))
    std::abort();
  if (!inPlace) std::memcpy(last.data(), from + n - kBlockSize, kBlockSize);
  if (first_) {
    // The chain went on from the last message instead of starting at the IV.
    for (std::size_t i = 0; i < kBlockSize; ++i) to[i] ^= static_cast<std::uint8_t>(chain_[i] ^ iv_[i]);
    first_ = false;
  }
  chain_ = last;
}

std::size_t Aes256Cbc::Decryptor::Update(std::span<const std::uint8_t> in, std::uint8_t* out) {
  const std::uint8_t* p = in.data();
  std::size_t left = in.size(), written = 0;
  if (heldBytes_ > 0) {
    const std::size_t take = std::min(kBlockSize - heldBytes_, left);
    std::memcpy(held_ + heldBytes_, p, take);
    heldBytes_ += take;
    p += take;
    left -= take;
    if (heldBytes_ < kBlockSize) return 0;
    heldBytes_ = 0;
    // The completed block goes to the cipher with the first whole blocks
    // after it, copied beside it: alone, its decryption would take a call of
    // its own and wait the cipher's whole latency, instead of overlapping
    // theirs. Not in place, where the output would overwrite them.
    constexpr std::size_t kJoined = 8;  // blocks the cipher keeps in flight
    const std::size_t joined = out == in.data() ? 0 : std::min(left / kBlockSize, kJoined - 1) * kBlockSize;
    std::uint8_t blocks[kJoined * kBlockSize];
    std::memcpy(blocks, held_, kBlockSize);
    if (joined > 0) std::memcpy(blocks + kBlockSize, p, joined);
    Blocks(out, blocks, kBlockSize + joined);
    p += joined;
    left -= joined;
    written = kBlockSize + joined;
  }
  const std::size_t whole = left - left % kBlockSize;
  if (whole > 0) Blocks(out + written, p, whole);
  written += whole;
  heldBytes_ = left - whole;
  if (heldBytes_ > 0) std::memcpy(held_, p + whole, heldBytes_);
  return written;
}

bool Aes256Cbc::Decrypt(std::span<const std::uint8_t> cipher, std::vector<std::uint8_t>& out) const {
  if (cipher.empty() || cipher.size() % kBlockSize != 0) return false;
  // Decrypts straight into the tail of `out`; on failure the tail is wiped and
  // cut off again, so the caller's bytes are untouched.
  const std::size_t start = out.size();
  out.resize(start + cipher.size());
  Update(Reset(static_cast<Contexts::Keyed*>(Context(false))->ctx.get()), out.data() + start, cipher.data(), cipher.size());
  const std::size_t pad = PaddingOf(out.data() + out.size() - kBlockSize);
  if (pad == 0) {
    OPENSSL_cleanse(out.data() + start, out.size() - start);
    out.resize(start);
    return false;
  }
  out.resize(out.size() - pad);
  return true;
}

std::vector<std::uint8_t> Aes256GcmSeal(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> plain) {
  if (key32.size() != 32) std::abort();
  std::vector<std::uint8_t> box = RandomBytes(12);
  EVP_CIPHER_CTX* ctx = GcmCtx();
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
  EVP_CIPHER_CTX* ctx = GcmCtx();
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

void Cleanse(void* data, std::size_t size) {
  if (size > 0) OPENSSL_cleanse(data, size);
}

bool ConstantTimeEquals(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
  if (a.size() != b.size()) return false;
  return a.empty() || CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

void ReleaseThreadCryptoState() { OPENSSL_thread_stop(); }

}  // namespace platform
