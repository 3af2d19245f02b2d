#include "comm/socket/Frame.h"

#include <algorithm>

namespace {

std::int32_t ReadInt32(const std::uint8_t* p) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                   (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
}

void AppendInt32(std::vector<std::uint8_t>& out, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  out.push_back(static_cast<std::uint8_t>(u));
  out.push_back(static_cast<std::uint8_t>(u >> 8));
  out.push_back(static_cast<std::uint8_t>(u >> 16));
  out.push_back(static_cast<std::uint8_t>(u >> 24));
}

}  // namespace

FrameBuilder::FrameBuilder(const platform::Aes256Cbc& cipher) : FrameBuilder(cipher, std::random_device{}()) {}

FrameBuilder::FrameBuilder(const platform::Aes256Cbc& cipher, std::uint32_t seed) : cipher_(cipher), random_(seed) {}

void FrameBuilder::Build(std::int32_t nId, std::span<const std::uint8_t> body, std::vector<std::uint8_t>& out) {
  plain_.clear();
  AppendInt32(plain_, nId);
  plain_.insert(plain_.end(), body.begin(), body.end());

  const std::size_t start = out.size();
  AppendInt32(out, firstWord_(random_));
  AppendInt32(out, 0);  // N, once known
  cipher_.Encrypt(plain_, out);
  const auto n = static_cast<std::uint32_t>(out.size() - start - frame::kHeaderSize);
  for (int i = 0; i < 4; ++i) out[start + 4 + i] = static_cast<std::uint8_t>(n >> (8 * i));
}

FrameCutter::FrameCutter(const platform::Aes256Cbc& cipher, std::int32_t maxCipherLength)
    : cipher_(cipher), maxCipherLength_(maxCipherLength) {
  carry_.reserve(ReceiveQueue::kBufferCapacity);
}

void FrameCutter::Reset() {
  carry_.clear();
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
  carry_.clear();
  return r;
}

FrameCutter::Result FrameCutter::Deliver(const std::uint8_t* frameStart, std::int32_t n, ReceiveQueue& queue) {
  ReceivedFrame f;
  f.firstWord = ReadInt32(frameStart);
  f.plain = queue.Acquire();
  if (!cipher_.Decrypt({frameStart + frame::kHeaderSize, static_cast<std::size_t>(n)}, f.plain)) {
    queue.Release(std::move(f.plain));
    return Result::DecryptFailed;
  }
  queue.Push(std::move(f));
  return Result::Ok;
}

FrameCutter::Result FrameCutter::Feed(std::span<const std::uint8_t> chunk, ReceiveQueue& queue) {
  if (state_ != Result::Ok) return state_;
  std::size_t pos = 0;

  // First finish the frame carried from earlier chunks.
  if (!carry_.empty()) {
    if (carry_.size() < frame::kHeaderSize) {
      const std::size_t take = std::min(frame::kHeaderSize - carry_.size(), chunk.size());
      carry_.insert(carry_.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(take));
      pos = take;
      if (carry_.size() < frame::kHeaderSize) return Result::Ok;
    }
    const std::int32_t n = ReadInt32(carry_.data() + 4);
    if (const Result r = CheckLength(n); r != Result::Ok) return Stop(r);
    const std::size_t size = frame::kHeaderSize + static_cast<std::size_t>(n);
    const std::size_t take = std::min(size - carry_.size(), chunk.size() - pos);
    carry_.insert(carry_.end(), chunk.begin() + static_cast<std::ptrdiff_t>(pos),
                  chunk.begin() + static_cast<std::ptrdiff_t>(pos + take));
    pos += take;
    if (carry_.size() < size) return Result::Ok;
    const Result r = Deliver(carry_.data(), n, queue);
    carry_.clear();
    if (r != Result::Ok) return Stop(r);
  }

  // Then every whole frame of the chunk, straight from it.
  while (chunk.size() - pos >= frame::kHeaderSize) {
    const std::uint8_t* p = chunk.data() + pos;
    const std::int32_t n = ReadInt32(p + 4);
    if (const Result r = CheckLength(n); r != Result::Ok) return Stop(r);
    const std::size_t size = frame::kHeaderSize + static_cast<std::size_t>(n);
    if (chunk.size() - pos < size) break;
    if (const Result r = Deliver(p, n, queue); r != Result::Ok) return Stop(r);
    pos += size;
  }

  carry_.insert(carry_.end(), chunk.begin() + static_cast<std::ptrdiff_t>(pos), chunk.end());
  return Result::Ok;
}
