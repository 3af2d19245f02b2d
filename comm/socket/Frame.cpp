#include "comm/socket/Frame.h"

#include <algorithm>
#include <cstring>

namespace {

std::int32_t ReadInt32(const std::uint8_t* p) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                   (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
}

void WriteInt32(std::uint8_t* out, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  out[0] = static_cast<std::uint8_t>(u);
  out[1] = static_cast<std::uint8_t>(u >> 8);
  out[2] = static_cast<std::uint8_t>(u >> 16);
  out[3] = static_cast<std::uint8_t>(u >> 24);
}

}  // namespace

FrameBuilder::FrameBuilder(const platform::Aes256Cbc& cipher) : FrameBuilder(cipher, std::random_device{}()) {}

FrameBuilder::FrameBuilder(const platform::Aes256Cbc& cipher, std::uint32_t seed) : cipher_(cipher), random_(seed) {}

void FrameBuilder::Build(std::int32_t nId, std::span<const std::uint8_t> body, std::vector<std::uint8_t>& out) {
  const std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(frame::FrameSize(static_cast<std::int32_t>(body.size()))));
  Write(nId, body, out.data() + start);
}

std::size_t FrameBuilder::Write(std::int32_t nId, std::span<const std::uint8_t> body, std::uint8_t* out) {
  std::uint8_t id[4];
  WriteInt32(id, nId);
  WriteInt32(out, firstWord_(random_));
  const std::size_t n = cipher_.EncryptTo(id, body, out + frame::kHeaderSize, staging_);
  WriteInt32(out + 4, static_cast<std::int32_t>(n));
  return frame::kHeaderSize + n;
}

FrameCutter::FrameCutter(const platform::Aes256Cbc& cipher, std::int32_t maxCipherLength)
    : decryptor_(cipher), maxCipherLength_(maxCipherLength) {}

void FrameCutter::Reset() {
  headerHave_ = 0;
  fed_ = 0;
  pendingBytes_ = 0;
  state_ = Result::Ok;
}

FrameCutter::Result FrameCutter::CheckLength(std::int32_t n) const {
  // A length that is not a positive multiple of the block size can never decrypt.
  if (n <= 0 || n % 16 != 0) return Result::DecryptFailed;
  if (n > maxCipherLength_) return Result::TooLong;
  return Result::Ok;
}

FrameCutter::Result FrameCutter::Stop(Result r) {
  state_ = r;
  headerHave_ = 0;
  fed_ = 0;
  pendingBytes_ = 0;
  return r;
}

FrameCutter::Result FrameCutter::Begin(ReceiveQueue& queue) {
  const std::int32_t n = ReadInt32(header_ + 4);
  if (const Result r = CheckLength(n); r != Result::Ok) return Stop(r);
  cipherLength_ = static_cast<std::size_t>(n);
  whole_ = cipherLength_ <= kWholeFrame;
  // Room for the whole plain text, or for the body alone when streamed.
  const std::size_t room = whole_ ? cipherLength_ : cipherLength_ - 4;
  record_.firstWord = ReadInt32(header_);
  if (!record_.storage.empty()) {
    // Storage kept from a stopped frame is used again.
    Flush(queue);
    if (record_.storage.size() < room) record_.storage.resize(room);
  } else if (holding_) {
    record_.storage = queue.PushAndAcquire(std::move(done_), room);
    done_ = ReceivedFrame{};
    holding_ = false;
  } else {
    record_.storage = queue.Acquire(room);
  }
  decryptor_.Begin();
  fed_ = 0;
  decrypted_ = 0;
  bodyPlaced_ = false;
  return Result::Ok;
}

void FrameCutter::DecryptPending() {
  if (pendingBytes_ == 0) return;
  whole_ ? TakeWhole(pending_, pendingBytes_) : TakeStreamed(pending_, pendingBytes_);
  pendingBytes_ = 0;
}

void FrameCutter::TakeWhole(const std::uint8_t* p, std::size_t take) {
  // The plain text goes to the storage's first byte; a block cut by the piece
  // waits in the decryptor, which joins it to the next piece's first blocks
  // in one call. A frame decrypted in pieces has its body moved to the
  // storage's first byte as its second piece comes (the id taken out first):
  // that piece and every later one is decrypted straight to its place, and
  // only the first piece moves.
  std::uint8_t* storage = record_.storage.data();
  if (decrypted_ > 0 && !bodyPlaced_) {
    record_.nId = ReadInt32(storage);
    std::memmove(storage, storage + 4, decrypted_ - 4);
    bodyPlaced_ = true;
  }
  decrypted_ += decryptor_.Update({p, take}, storage + decrypted_ - (bodyPlaced_ ? 4 : 0));
}

void FrameCutter::TakeStreamed(const std::uint8_t* p, std::size_t take) {
  // Plain block 0 goes to head_; block k > 0 to storage[12 + 16 (k - 1)],
  // right after the body's first 12 bytes.
  const std::size_t given = fed_ - pendingBytes_;  // cipher bytes given to the decryptor before
  std::size_t first = 0;
  if (given < 16) {
    first = std::min(take, 16 - given);
    decrypted_ += decryptor_.Update({p, first}, head_.data());
  }
  if (take > first) decrypted_ += decryptor_.Update({p + first, take - first}, record_.storage.data() + decrypted_ - 4);
}

FrameCutter::Result FrameCutter::Finish() {
  std::uint8_t* storage = record_.storage.data();
  const std::size_t n = cipherLength_;
  std::size_t plain = 0;
  if (whole_) {
    // The plain text from storage[0], or, its body placed, from storage[-4].
    const std::size_t shift = bodyPlaced_ ? 4 : 0;
    const std::size_t pad = platform::Aes256Cbc::PaddingOf(storage + n - 16 - shift);
    if (pad == 0) {
      platform::Cleanse(storage, n);
      return Stop(Result::DecryptFailed);
    }
    plain = n - pad;
    // A placed body had its id taken then.
    if (!bodyPlaced_) {
      record_.nId = plain >= 4 ? ReadInt32(storage) : 0;
      if (plain > 4) std::memmove(storage, storage + 4, plain - 4);
    }
  } else {
    const std::uint8_t* last = storage + n - 4 - 16;
    const std::size_t pad = platform::Aes256Cbc::PaddingOf(last);
    if (pad == 0) {
      platform::Cleanse(head_.data(), head_.size());
      platform::Cleanse(storage, n - 4);
      return Stop(Result::DecryptFailed);
    }
    plain = n - pad;
    record_.nId = plain >= 4 ? ReadInt32(head_.data()) : 0;
    if (plain > 4) std::memcpy(storage, head_.data() + 4, std::min<std::size_t>(12, plain - 4));
  }
  record_.plainLength = static_cast<std::int32_t>(plain);
  done_ = std::move(record_);
  holding_ = true;
  record_ = ReceivedFrame{};
  headerHave_ = 0;
  fed_ = 0;
  return Result::Ok;
}

void FrameCutter::Flush(ReceiveQueue& queue) {
  if (!holding_) return;
  queue.Push(std::move(done_));
  done_ = ReceivedFrame{};
  holding_ = false;
}

FrameCutter::Result FrameCutter::Feed(std::span<const std::uint8_t> chunk, ReceiveQueue& queue, bool kept) {
  if (state_ != Result::Ok) return state_;
  // Cipher text left in the last chunk, which was kept until now, goes on in
  // this one only if this one starts where it ended.
  if (pendingBytes_ > 0 && chunk.data() != pending_ + pendingBytes_) DecryptPending();
  const Result r = Cut(chunk, queue);
  // Bytes not kept are decrypted before they go.
  if (r == Result::Ok && !kept) DecryptPending();
  Flush(queue);
  return r;
}

FrameCutter::Result FrameCutter::Cut(std::span<const std::uint8_t> chunk, ReceiveQueue& queue) {
  const std::uint8_t* p = chunk.data();
  std::size_t left = chunk.size();

  while (left > 0) {
    if (headerHave_ < frame::kHeaderSize) {
      const std::size_t take = std::min(frame::kHeaderSize - headerHave_, left);
      std::memcpy(header_ + headerHave_, p, take);
      headerHave_ += take;
      p += take;
      left -= take;
      if (headerHave_ < frame::kHeaderSize) break;
      if (const Result r = Begin(queue); r != Result::Ok) return r;
    }

    // The frame's cipher bytes in this chunk join those pending, which end
    // where the chunk starts, and are decrypted with them when the frame is
    // whole or the run of memory ends.
    const std::size_t take = std::min(left, cipherLength_ - fed_);
    if (pendingBytes_ == 0) pending_ = p;
    pendingBytes_ += take;
    fed_ += take;
    p += take;
    left -= take;
    if (fed_ == cipherLength_) {
      DecryptPending();
      if (const Result r = Finish(); r != Result::Ok) return r;
    }
  }
  return Result::Ok;
}
