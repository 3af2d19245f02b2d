// The wire's receive path beside raw OpenSSL on the same bytes in the same run
// (RawCipher.h).
//
// A stream of frames of one body size is cut into the reads a socket
// delivers: one TCP segment each (1,448 bytes), or random sizes from 1 to
// 32,768 (the most one read gives). Each read goes through the frame cutter
// and its cipher into the receive queue, and every message queued is handed
// out to a body holder after each read, as the connection and the main
// thread do. As in the socket, a read is kept for the next one, which lands
// right after it, while its buffer of two largest reads has room for a
// largest read after it (22 reads in 23 at 1,448 bytes). Raw: decryption of
// each frame's cipher text as one message. The queue's pool grows as it is
// used, as the connections' do; beside it, in the same run, a queue whose
// pool of 100 buffers of 32 KiB is filled up front (as the pools were).
// (The send path, through the real connection, is in SocketBench.)

#include <algorithm>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "bench/RawCipher.h"
#include "comm/socket/Frame.h"

namespace {

using namespace benchwire;

enum Reads : std::int64_t { kSegment = 0, kRandom = 1 };

void BM_ReceivePath(benchmark::State& state) {
  const auto bodySize = static_cast<std::size_t>(state.range(0));
  const auto reads = static_cast<Reads>(state.range(1));
  const bool upFront = state.range(2) != 0;
  const platform::Aes256Cbc cipher(kKey, kIv);
  FrameBuilder builder(cipher, 1);

  // About 1 MiB of stream, never fewer than 64 frames.
  const std::size_t frames =
      std::max<std::size_t>(64, (1u << 20) / static_cast<std::size_t>(frame::FrameSize(static_cast<std::int32_t>(bodySize))));
  Bytes stream;
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < frames; ++i) {
    starts.push_back(stream.size());
    builder.Build(static_cast<std::int32_t>(i), Body(bodySize, i), stream);
  }
  starts.push_back(stream.size());
  std::vector<std::span<const std::uint8_t>> ciphers;
  for (std::size_t i = 0; i < frames; ++i)
    ciphers.emplace_back(stream.data() + starts[i] + frame::kHeaderSize, starts[i + 1] - starts[i] - frame::kHeaderSize);

  std::vector<std::span<const std::uint8_t>> chunks;
  std::vector<bool> kept;
  std::mt19937 rng(7);
  for (std::size_t at = 0, inBuffer = 0; at < stream.size();) {
    const std::size_t want = reads == kSegment ? 1448 : 1 + rng() % 32768;
    const std::size_t n = std::min(want, stream.size() - at);
    chunks.emplace_back(stream.data() + at, n);
    inBuffer += n;
    kept.push_back(inBuffer + 32768 <= 2 * 32768);
    if (!kept.back()) inBuffer = 0;
    at += n;
  }

  FrameCutter cutter(cipher);
  ReceiveQueue queue;
  if (upFront) {
    std::vector<std::vector<std::uint8_t>> made;
    for (std::size_t i = 0; i < ReceiveQueue::kPoolSize; ++i) made.push_back(queue.Acquire());
    for (auto& v : made) queue.Release(std::move(v));
  }
  ByteBuffer body;
  std::int32_t id = 0;
  RawCbc raw(false);
  Bytes out(bodySize + 64);
  std::size_t handed = 0;
  Measure(
      state, frames,
      [&] {
        for (std::size_t i = 0; i < chunks.size(); ++i) {
          cutter.Feed(chunks[i], queue, kept[i]);
          while (queue.GetPacket(id, body)) {
            benchmark::DoNotOptimize(body._ArrayByte.data());
            ++handed;
          }
        }
      },
      [&](bool givenIv) {
        for (const auto& c : ciphers) givenIv ? raw.MessageGivenIv(c, out.data()) : raw.Message(c, out.data());
      });
  if (handed != frames * static_cast<std::size_t>(state.iterations())) state.SkipWithError("frames were lost");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
  state.counters["reads_per_msg"] = static_cast<double>(chunks.size()) / static_cast<double>(frames);
}
BENCHMARK(BM_ReceivePath)
    ->ArgNames({"body", "random_reads", "pool_up_front"})
    ->ArgsProduct({{64, 1024, 16384}, {kSegment, kRandom}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The framing of the send path alone (no socket): FrameBuilder::Write of one
// message into a buffer; raw: encryption of its plain text (id and body).
void BM_FrameWrite(benchmark::State& state) {
  const auto bodySize = static_cast<std::size_t>(state.range(0));
  const platform::Aes256Cbc cipher(kKey, kIv);
  FrameBuilder builder(cipher, 1);
  constexpr std::int32_t kId = 910003;
  const Bytes body = Body(bodySize, 3);
  Bytes plain(4 + bodySize);
  for (int i = 0; i < 4; ++i)
    plain[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(kId) >> (8 * i));
  std::copy(body.begin(), body.end(), plain.begin() + 4);
  constexpr std::size_t kMessages = 64;
  Bytes frame(static_cast<std::size_t>(frame::FrameSize(static_cast<std::int32_t>(bodySize)))), out(plain.size() + 16);
  RawCbc raw(true);
  Measure(
      state, kMessages,
      [&] {
        for (std::size_t i = 0; i < kMessages; ++i) {
          builder.Write(kId, body, frame.data());
          benchmark::DoNotOptimize(frame.data());
          benchmark::ClobberMemory();
        }
      },
      [&](bool givenIv) {
        for (std::size_t i = 0; i < kMessages; ++i) givenIv ? raw.MessageGivenIv(plain, out.data()) : raw.Message(plain, out.data());
      });
}
BENCHMARK(BM_FrameWrite)->ArgName("body")->Arg(64)->Arg(1024)->Arg(16384);

}  // namespace
