// The wire's receive and send paths beside the best use of raw OpenSSL EVP on
// the same bytes in the same run: one context keyed once, only the IV reset
// per message. Every iteration times the path, then the raw cipher, so that
// both see the same state of the machine; ratio_to_raw is the raw cipher's
// time over the path's (1 means the path costs nothing beyond the cipher).
//
// Cipher: the platform cipher alone on 1 KiB messages (its vector forms).
// Receive: a stream of frames fed to the frame cutter in whole frames or in
// random chunks of 1 to 32768 bytes, every queued message handed out to a body
// holder after each chunk; raw: decryption of each frame's cipher text.
// Send: GameSocket::WritePacket of each message through a real connection to a
// loopback sink, timed until the sink has counted every byte; raw: encryption
// of each message's plain text (id and body).

#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <random>
#include <span>
#include <thread>
#include <vector>

#include "comm/socket/CryptAES.h"
#include "comm/socket/Frame.h"
#include "comm/socket/GameSocket.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

// Benchmark values only: the real key and initialisation vector are configuration.
constexpr std::array<std::uint8_t, 32> kKey = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                                               17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
constexpr std::array<std::uint8_t, 16> kIv = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Raw EVP at its best: the cipher fetched and the context keyed once.
class RawCbc {
 public:
  explicit RawCbc(bool encrypt) : encrypt_(encrypt ? 1 : 0) {
    cipher_ = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    ctx_ = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(ctx_, cipher_, nullptr, kKey.data(), kIv.data(), encrypt_);
  }
  ~RawCbc() {
    EVP_CIPHER_CTX_free(ctx_);
    EVP_CIPHER_free(cipher_);
  }
  RawCbc(const RawCbc&) = delete;
  RawCbc& operator=(const RawCbc&) = delete;

  // One message: the IV reset, then update and final into `out`.
  void Message(std::span<const std::uint8_t> in, std::uint8_t* out) {
    int n1 = 0, n2 = 0;
    EVP_CipherInit_ex(ctx_, nullptr, nullptr, nullptr, kIv.data(), encrypt_);
    EVP_CipherUpdate(ctx_, out, &n1, in.data(), static_cast<int>(in.size()));
    EVP_CipherFinal_ex(ctx_, out + n1, &n2);
    benchmark::DoNotOptimize(out);
    benchmark::ClobberMemory();
  }

 private:
  int encrypt_;
  EVP_CIPHER* cipher_ = nullptr;
  EVP_CIPHER_CTX* ctx_ = nullptr;
};

// Frames of this body size in about `bytes` of stream, never fewer than 64.
std::size_t FramesFor(std::size_t bodySize, std::size_t bytes) {
  return std::max<std::size_t>(64, bytes / static_cast<std::size_t>(frame::FrameSize(static_cast<std::int32_t>(bodySize))));
}

Bytes Body(std::size_t n, std::size_t salt) {
  Bytes b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 31 + salt);
  return b;
}

void BM_Aes256Cbc(benchmark::State& state) {
  const bool encrypt = state.range(0) != 0;
  const platform::Aes256Cbc aes(kKey, kIv);
  const Bytes plain = Body(1023, 1);  // 1 KiB of cipher text
  const Bytes cipher = aes.Encrypt(plain);
  RawCbc raw(encrypt);
  Bytes ours, out(cipher.size() + 16);
  Clock::duration pathTime{}, rawTime{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int i = 0; i < 64; ++i) {
      ours.clear();
      if (encrypt) {
        aes.Encrypt(plain, ours);
      } else {
        aes.Decrypt(cipher, ours);
      }
      benchmark::DoNotOptimize(ours.data());
    }
    const auto t1 = Clock::now();
    for (int i = 0; i < 64; ++i) raw.Message(encrypt ? plain : cipher, out.data());
    const auto t2 = Clock::now();
    pathTime += t1 - t0;
    rawTime += t2 - t1;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 64 * static_cast<std::int64_t>(cipher.size()));
  state.counters["ratio_to_raw"] = Seconds(rawTime) / Seconds(pathTime);
}
BENCHMARK(BM_Aes256Cbc)->ArgName("encrypt")->Arg(1)->Arg(0);

void BM_ReceivePath(benchmark::State& state) {
  const auto bodySize = static_cast<std::size_t>(state.range(0));
  const bool split = state.range(1) != 0;
  const platform::Aes256Cbc cipher(kKey, kIv);
  FrameBuilder builder(cipher, 1);

  const std::size_t frames = FramesFor(bodySize, 1u << 20);
  Bytes stream;
  std::vector<std::span<const std::uint8_t>> ciphers;
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < frames; ++i) {
    starts.push_back(stream.size());
    builder.Build(static_cast<std::int32_t>(i), Body(bodySize, i), stream);
  }
  starts.push_back(stream.size());
  for (std::size_t i = 0; i < frames; ++i)
    ciphers.emplace_back(stream.data() + starts[i] + frame::kHeaderSize, starts[i + 1] - starts[i] - frame::kHeaderSize);

  // The chunks the reads deliver: each frame whole, or cut at random.
  std::vector<std::span<const std::uint8_t>> chunks;
  if (split) {
    std::mt19937 rng(7);
    for (std::size_t at = 0; at < stream.size();) {
      const std::size_t n = std::min<std::size_t>(1 + rng() % 32768, stream.size() - at);
      chunks.emplace_back(stream.data() + at, n);
      at += n;
    }
  } else {
    for (std::size_t i = 0; i < frames; ++i) chunks.emplace_back(stream.data() + starts[i], starts[i + 1] - starts[i]);
  }

  FrameCutter cutter(cipher);
  ReceiveQueue queue;
  ByteBuffer body;
  std::int32_t id = 0;
  RawCbc raw(false);
  Bytes out(bodySize + 64);
  Clock::duration pathTime{}, rawTime{};
  std::size_t handed = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (const auto& chunk : chunks) {
      cutter.Feed(chunk, queue);
      while (queue.GetPacket(id, body)) {
        benchmark::DoNotOptimize(body._ArrayByte.data());
        ++handed;
      }
    }
    const auto t1 = Clock::now();
    for (const auto& c : ciphers) raw.Message(c, out.data());
    const auto t2 = Clock::now();
    pathTime += t1 - t0;
    rawTime += t2 - t1;
  }
  if (handed != frames * static_cast<std::size_t>(state.iterations())) state.SkipWithError("frames were lost");

  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
  state.counters["ratio_to_raw"] = Seconds(rawTime) / Seconds(pathTime);
  state.counters["ns_per_msg"] = 1e9 * Seconds(pathTime) / (static_cast<double>(state.iterations()) * static_cast<double>(frames));
  state.counters["raw_ns_per_msg"] = 1e9 * Seconds(rawTime) / (static_cast<double>(state.iterations()) * static_cast<double>(frames));
}
BENCHMARK(BM_ReceivePath)
    ->ArgNames({"body", "split"})
    ->ArgsProduct({{64, 1024, 16384}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// A loopback peer that reads everything it is sent and counts the bytes.
class Sink {
 public:
  Sink() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(listener_, 1);
    socklen_t len = sizeof a;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] {
      const int fd = ::accept(listener_, nullptr, nullptr);
      Bytes buffer(1 << 18);
      for (;;) {
        const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), 0);
        if (n <= 0) break;
        count_.fetch_add(static_cast<std::uint64_t>(n), std::memory_order_release);
      }
      ::close(fd);
    });
  }
  ~Sink() {
    ::shutdown(listener_, SHUT_RDWR);  // ends an accept still waiting
    thread_.join();
    ::close(listener_);
  }
  Sink(const Sink&) = delete;
  Sink& operator=(const Sink&) = delete;

  std::uint16_t port() const { return port_; }
  std::uint64_t count() const { return count_.load(std::memory_order_acquire); }

 private:
  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<std::uint64_t> count_{0};
  std::thread thread_;
};

void BM_SendPath(benchmark::State& state) {
  const auto bodySize = static_cast<std::size_t>(state.range(0));
  CryptAES::ResetForTests();
  CryptAES::Configure(kKey, kIv);
  Sink sink;
  if (!GameSocket::Connect("127.0.0.1", sink.port())) {
    state.SkipWithError("no loopback connection");
    return;
  }

  constexpr std::int32_t kId = 910003;
  // Enough per iteration that the wait for the last bytes to cross is small.
  const std::size_t frames = FramesFor(bodySize, 4u << 20);
  const Bytes body = Body(bodySize, 3);
  Bytes plain(4 + bodySize);
  for (int i = 0; i < 4; ++i) plain[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(kId) >> (8 * i));
  std::copy(body.begin(), body.end(), plain.begin() + 4);
  const auto frameBytes = static_cast<std::uint64_t>(frame::FrameSize(static_cast<std::int32_t>(bodySize)));

  RawCbc raw(true);
  Bytes out(plain.size() + 16);
  Clock::duration pathTime{}, rawTime{}, writeTime{};
  for (auto _ : state) {
    const std::uint64_t target = sink.count() + frames * frameBytes;
    const auto t0 = Clock::now();
    for (std::size_t i = 0; i < frames; ++i)
      GameSocket::WritePacket(kId, body, static_cast<std::int32_t>(body.size()));
    writeTime += Clock::now() - t0;
    while (sink.count() < target) std::this_thread::yield();
    const auto t1 = Clock::now();
    for (std::size_t i = 0; i < frames; ++i) raw.Message(plain, out.data());
    const auto t2 = Clock::now();
    pathTime += t1 - t0;
    rawTime += t2 - t1;
  }
  GameSocket::End();

  // The main thread's share: the calls alone, without the wait for the bytes.
  state.counters["call_ns_per_msg"] = 1e9 * Seconds(writeTime) / (static_cast<double>(state.iterations()) * static_cast<double>(frames));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * frames * bodySize));
  state.counters["ratio_to_raw"] = Seconds(rawTime) / Seconds(pathTime);
  state.counters["ns_per_msg"] = 1e9 * Seconds(pathTime) / (static_cast<double>(state.iterations()) * static_cast<double>(frames));
  state.counters["raw_ns_per_msg"] = 1e9 * Seconds(rawTime) / (static_cast<double>(state.iterations()) * static_cast<double>(frames));
}
BENCHMARK(BM_SendPath)->ArgName("body")->Arg(64)->Arg(1024)->Arg(16384)->Unit(benchmark::kMicrosecond);

}  // namespace
