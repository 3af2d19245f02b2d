// The frame cutter under arbitrary input and arbitrary splits.
//
// First byte even: the rest is a raw stream, fed in chunks whose sizes come
// from a generator seeded by the input; the cutter must neither crash nor carry
// more than one frame's worth. First byte odd: the rest describes message
// bodies (a length byte, then that many bytes, repeated); their frames are
// built, concatenated and fed in such chunks, and every message must come out
// whole and in order.

#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "comm/socket/Frame.h"
#include "fuzz/FuzzKey.h"

namespace {

constexpr std::int32_t kMax = 4096;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

template <class Fn>
void FeedInChunks(std::span<const std::uint8_t> stream, std::uint32_t seed, Fn&& feed) {
  std::minstd_rand r(seed);
  std::size_t at = 0;
  while (at < stream.size()) {
    const std::size_t n = std::min<std::size_t>(stream.size() - at, r() % 4 == 0 ? 1 + r() % 8 : 1 + r() % 600);
    if (!feed(stream.subspan(at, n))) return;
    at += n;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const platform::Aes256Cbc cipher(fuzzkey::kKey, fuzzkey::kIv);
  const std::span<const std::uint8_t> input(data + 1, size - 1);
  const std::uint32_t seed = static_cast<std::uint32_t>(size) * 2654435761u ^ data[0];
  ReceiveQueue queue(8);
  FrameCutter cutter(cipher, kMax);

  if ((data[0] & 1) == 0) {
    FeedInChunks(input, seed, [&](std::span<const std::uint8_t> chunk) {
      cutter.Feed(chunk, queue);
      Check(cutter.CarriedBytes() < 8 + kMax);
      return true;
    });
    std::int32_t id;
    ByteBuffer body;
    while (queue.GetPacket(id, body)) Check(body.GetDataSize() <= kMax);
    return 0;
  }

  std::vector<std::vector<std::uint8_t>> bodies;
  for (std::size_t at = 0; at < input.size();) {
    const std::size_t n = std::min<std::size_t>(input[at] * 4u, input.size() - at - 1);
    bodies.emplace_back(input.begin() + static_cast<std::ptrdiff_t>(at + 1),
                        input.begin() + static_cast<std::ptrdiff_t>(at + 1 + n));
    at += 1 + n;
  }
  FrameBuilder builder(cipher, seed);
  std::vector<std::uint8_t> stream;
  for (std::size_t i = 0; i < bodies.size(); ++i) builder.Build(static_cast<std::int32_t>(i), bodies[i], stream);

  FeedInChunks(stream, seed, [&](std::span<const std::uint8_t> chunk) {
    Check(cutter.Feed(chunk, queue) == FrameCutter::Result::Ok);
    return true;
  });
  Check(cutter.CarriedBytes() == 0);
  std::int32_t id;
  ByteBuffer body;
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    Check(queue.GetPacket(id, body));
    Check(id == static_cast<std::int32_t>(i));
    Check(body.array() == bodies[i]);
  }
  Check(!queue.GetPacket(id, body));
  return 0;
}
