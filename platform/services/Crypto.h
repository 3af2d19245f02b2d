#pragma once
// Symmetric cipher, message authentication, digests and secure random bytes
// over OpenSSL EVP.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// AES-256-CBC with PKCS7 padding. Key and IV come from configuration.
//
// Each key is expanded once per thread that uses it: the first call on a thread
// keys an EVP context of its own for that thread and direction, and every later
// message only resets the IV. The contexts belong to the key; they are freed,
// and their key schedules cleansed, when the key goes. A key may be used from
// any number of threads at once, but must not be destroyed while in use.
class Aes256Cbc {
 public:
  using Key = std::array<std::uint8_t, 32>;
  using Block = std::array<std::uint8_t, 16>;
  static constexpr std::size_t kBlockSize = 16;

  Aes256Cbc(const Key& key, const Block& iv);
  ~Aes256Cbc();
  Aes256Cbc(const Aes256Cbc&) = delete;
  Aes256Cbc& operator=(const Aes256Cbc&) = delete;

  // The cipher length of a plain text of n bytes: PKCS7 adds 1 to 16 bytes.
  static constexpr std::size_t CipherLength(std::size_t n) { return kBlockSize * (n / kBlockSize + 1); }

  // Appends the PKCS7-padded cipher text of `plain` to `out`.
  void Encrypt(std::span<const std::uint8_t> plain, std::vector<std::uint8_t>& out) const;
  // Appends the plain text of `cipher` to `out`. Returns false, leaving
  // `out` unchanged, when the length is not a positive multiple of 16 or
  // the padding is bad.
  bool Decrypt(std::span<const std::uint8_t> cipher, std::vector<std::uint8_t>& out) const;

  std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> plain) const;

  // Encrypts the plain text prefix ‖ rest (the prefix at most 16 bytes, say a
  // message id before its body) with its padding into `out`, which has room
  // for CipherLength(prefix.size() + rest.size()) bytes and must not overlap
  // `rest`: the plain text is laid out there and encrypted in place, in one
  // cipher call. Returns the cipher length.
  std::size_t EncryptTo(std::span<const std::uint8_t> prefix, std::span<const std::uint8_t> rest,
                        std::uint8_t* out) const;
  // The same with the plain text laid out in `staging` (grown as needed) and
  // encrypted from there into `out`: a caller that keeps its staging buffer
  // reads and writes it in cache, and `out` (say a write queue's memory, last
  // read on another processor) is written once, block by block as the cipher
  // goes. `out` may be anywhere but inside `staging` or `rest`.
  std::size_t EncryptTo(std::span<const std::uint8_t> prefix, std::span<const std::uint8_t> rest, std::uint8_t* out,
                        std::vector<std::uint8_t>& staging) const;

  // Decrypts messages of this key one after another as their cipher text
  // arrives in pieces of any length, with an EVP context of its own, keyed
  // once. Begin starts a message from the configured IV; Update decrypts every
  // block its piece completes (a block cut by the last piece's end, then the
  // whole blocks after it) and holds back a block the piece leaves cut. The
  // held part is kept here and whole blocks go straight to the cipher, which
  // costs less per piece than EVP's own buffering. The context is never reset
  // between messages: its chain goes on from the last cipher block it was
  // given, and the first plain block of each message is corrected for it
  // (CBC: that block is the block decrypted XOR the previous cipher block, so
  // XOR-ing in that block and the IV gives the block as decrypted from the IV),
  // which costs less than a reset. Padding is left in place (PaddingOf reads
  // it). One thread at a time; the key must outlive it.
  class Decryptor {
   public:
    explicit Decryptor(const Aes256Cbc& key);
    ~Decryptor();
    Decryptor(const Decryptor&) = delete;
    Decryptor& operator=(const Decryptor&) = delete;

    // Starts a message: the chain goes back to the IV, a held part block is dropped.
    void Begin();
    // Writes the plain text of the blocks completed so far and not yet
    // written to `out` (room for the held bytes plus in.size(), rounded down
    // to whole blocks) and returns its length. `out` may be `in` itself.
    std::size_t Update(std::span<const std::uint8_t> in, std::uint8_t* out);

   private:
    void Blocks(std::uint8_t* to, const std::uint8_t* from, std::size_t n);

    void* ctx_;
    Block iv_;
    Block chain_;            // the last cipher block the context was given (the IV at first)
    bool first_ = false;     // the message's first block is still to come
    std::uint8_t held_[kBlockSize] = {};
    std::size_t heldBytes_ = 0;
  };

  // The PKCS7 padding length of a decrypted last block, or 0 when it is bad.
  static std::size_t PaddingOf(const std::uint8_t* lastBlock);

  const Block& iv() const { return iv_; }

 private:
  struct Contexts;
  // This thread's keyed context for the direction (a Contexts::Keyed).
  void* Context(bool encrypt) const;
  // Encrypts n padded bytes (their first block altered on the way) into
  // `out`, which may be `padded` itself, going on from the context's chain.
  void EncryptChained(void* keyed, std::uint8_t* out, std::uint8_t* padded, std::size_t n) const;

  Key key_;
  Block iv_;
  std::uint64_t id_;  // unique for the process, never reused
  std::unique_ptr<Contexts> contexts_;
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

// Wipes memory in a way the compiler cannot leave out.
void Cleanse(void* data, std::size_t size);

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
