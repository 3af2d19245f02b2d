#pragma once
// The byte stream of both connections: frames of
//   int32 random value 0..249 (skipped by the receiver)
//   int32 N, the cipher length
//   N bytes of AES-256-CBC/PKCS7 over the int32 message id and the body
// all little-endian, with no other header and nothing between frames.

#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "comm/socket/ReceiveQueue.h"
#include "platform/services/Crypto.h"

namespace frame {

inline constexpr std::int32_t kHeaderSize = 8;
// The bound of the first word: the length of the connection's 250-byte table.
inline constexpr std::int32_t kFirstWordBound = 250;
inline constexpr std::int32_t kDefaultMaxCipherLength = 1 << 20;

// N for a plain text of L bytes: PKCS7 always adds 1 to 16 bytes.
constexpr std::int32_t CipherLength(std::int32_t plainLength) { return 16 * (plainLength / 16 + 1); }
// The whole frame for a message body of the given length.
constexpr std::int32_t FrameSize(std::int32_t bodyLength) { return kHeaderSize + CipherLength(4 + bodyLength); }

}  // namespace frame

// Makes frames for sending; used on one thread (the main thread) at a time.
class FrameBuilder {
 public:
  explicit FrameBuilder(const platform::Aes256Cbc& cipher);
  FrameBuilder(const platform::Aes256Cbc& cipher, std::uint32_t seed);

  // Appends the frame of one message to out.
  void Build(std::int32_t nId, std::span<const std::uint8_t> body, std::vector<std::uint8_t>& out);
  // Writes the frame of one message at `out`, which has room for
  // frame::FrameSize(body.size()) bytes; returns its size.
  std::size_t Write(std::int32_t nId, std::span<const std::uint8_t> body, std::uint8_t* out);

 private:
  const platform::Aes256Cbc& cipher_;
  // Where each message's plain text is laid out before it is encrypted into
  // the frame: kept, so it stays in cache.
  std::vector<std::uint8_t> staging_;
  std::minstd_rand random_;
  std::uniform_int_distribution<std::int32_t> firstWord_{0, frame::kFirstWordBound - 1};
};

// Cuts the received stream back into frames, whatever the split of the chunks:
// a frame across any number of chunks, several frames in one, a chunk ending
// inside a header. Frames are queued whole, in stream order, into storage
// from the receive queue. Used by one read at a time (the connection's read
// thread).
//
// Every frame is decrypted by a decryptor of the cutter's own that continues
// the frame's chain from one piece to the next, straight from the chunks into
// storage: in one cipher call when its cipher text lies in one run of memory,
// which is a chunk, or several chunks kept one after another (see Feed). A
// frame cut where the memory does not go on is decrypted piece by piece, one
// more call for each piece after the first. A frame of at most kWholeFrame
// cipher bytes is decrypted with its plain text at the storage's first byte,
// and its body is then moved there (the id comes first in the plain text): at
// its end, or, for a frame decrypted in pieces, when its second piece comes,
// every later piece then decrypted straight to its place. A larger frame
// keeps its first block apart, so that the body starts at the storage's first
// byte without a move. Each frame decrypts from the IV. A frame that ends
// where the next one begins in the same chunk is queued and the next one's
// storage taken in one step of the queue.
//
// A frame that cannot decrypt (N not a positive multiple of 16, bad padding)
// or whose N passes the configured maximum stops the cutter: frames queued
// before it stay queued, nothing after it is read, and every later chunk is
// refused with the same result until Reset. The connection ends on it.
class FrameCutter {
 public:
  enum class Result { Ok, DecryptFailed, TooLong };
  // The largest cipher length whose body is moved after decryption (see
  // above): below it, the move costs less than the first block's own call.
  static constexpr std::size_t kWholeFrame = 2048;

  explicit FrameCutter(const platform::Aes256Cbc& cipher, std::int32_t maxCipherLength = frame::kDefaultMaxCipherLength);

  // `kept`: the chunk's bytes, and those of the kept chunks right before it,
  // stay where they are, unchanged, until the next Feed returns (a socket
  // whose next read lands right after this one). The cutter may then leave
  // the cipher text of a frame the chunk leaves cut where it lies: when the
  // next chunk starts right where this one ended, the frame goes on in the
  // same run of memory and is decrypted in one call once it is whole, or once
  // a chunk not kept ends the run.
  Result Feed(std::span<const std::uint8_t> chunk, ReceiveQueue& queue, bool kept = false);
  // Forgets carried bytes and a stop, for a new connection.
  void Reset();

  // Bytes of the incomplete frame received so far.
  std::int32_t CarriedBytes() const { return static_cast<std::int32_t>(headerHave_ + fed_); }
  Result state() const { return state_; }

 private:
  Result CheckLength(std::int32_t n) const;
  Result Cut(std::span<const std::uint8_t> chunk, ReceiveQueue& queue);
  // Starts the frame whose header is whole.
  Result Begin(ReceiveQueue& queue);
  // Decrypts the frame's cipher bytes received and not yet decrypted.
  void DecryptPending();
  // The next piece of the frame's cipher text, one way or the other.
  void TakeWhole(const std::uint8_t* p, std::size_t take);
  void TakeStreamed(const std::uint8_t* p, std::size_t take);
  // Checks the decrypted frame and holds it for the queue.
  Result Finish();
  // Queues the frame held by Finish, if any.
  void Flush(ReceiveQueue& queue);
  Result Stop(Result r);

  platform::Aes256Cbc::Decryptor decryptor_;
  std::int32_t maxCipherLength_;
  Result state_ = Result::Ok;

  // The frame being received.
  std::uint8_t header_[frame::kHeaderSize] = {};
  std::size_t headerHave_ = 0;
  std::size_t cipherLength_ = 0;  // N, once the header is whole
  std::size_t fed_ = 0;           // cipher bytes of the frame received
  // The last of them, not yet decrypted, where they lie: in the chunk being
  // cut, or in kept chunks before it.
  const std::uint8_t* pending_ = nullptr;
  std::size_t pendingBytes_ = 0;
  bool whole_ = false;            // at most kWholeFrame: the body moved after decryption
  std::size_t decrypted_ = 0;     // plain bytes the decryptor gave back
  bool bodyPlaced_ = false;       // whole: in pieces, the id taken and the body at storage[0]
  platform::Aes256Cbc::Block head_{};  // streamed: the first plain block, the id and 12 body bytes
  // Whole: the plain text as decrypted. Streamed: the body from its 13th byte
  // on, as decrypted.
  ReceivedFrame record_;
  ReceivedFrame done_;            // the last frame finished, not yet queued
  bool holding_ = false;          // done_ holds it
};
