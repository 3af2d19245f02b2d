// The wire's hot paths. Codec: writing and reading a 40-field message, in ns.
// Receive: cutting, decrypting and queueing a stream of frames and taking them
// back with GetPacket, beside raw OpenSSL AES-256-CBC decryption of the same
// cipher texts. Send: `send` of a message down to frame bytes, beside raw
// encryption of the same plain texts. Each path reports ratio_to_raw, its
// throughput as a fraction of the raw cipher's in the same run.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "comm/socket/Frame.h"
#include "comm/socket/PacketSender.h"
#include "wire/Message.h"
#include "wire/SharedRecords.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

// Benchmark values only: the real key and initialisation vector are configuration.
constexpr std::array<std::uint8_t, 32> kBenchKey = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                                                    17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
constexpr std::array<std::uint8_t, 16> kBenchIv = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};

#define BENCH_IDS(X) X(S_BENCH_FORTY, 910001) X(S_BENCH_TEXT, 910002)
WIRE_IDS(BENCH_PK, wire::Room, BENCH_IDS)

}  // namespace

// Forty fields: 20 int32, 10 byte, 4 int16, 4 strings, 2 money records.
struct S_BENCH_FORTY : wire::Request<S_BENCH_FORTY, BENCH_PK::S_BENCH_FORTY> {
  std::int32_t n[20] = {};
  std::int32_t b[10] = {};
  std::int32_t s[4] = {};
  std::string sz[4];
  stINT64 m[2];
  template <class V>
  void fields(V& v) {
    static constexpr const char* kN[20] = {"n0", "n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9",
                                           "n10", "n11", "n12", "n13", "n14", "n15", "n16", "n17", "n18", "n19"};
    for (int i = 0; i < 10; ++i) {
      v.Int32(kN[2 * i], n[2 * i]);
      v.Byte("nB", b[i]);
      v.Int32(kN[2 * i + 1], n[2 * i + 1]);
    }
    for (int i = 0; i < 4; ++i) {
      v.Int16("nS", s[i]);
      v.String("szT", sz[i]);
    }
    v.Money("stM0", m[0]);
    v.Money("stM1", m[1]);
  }
};

struct S_BENCH_TEXT : wire::Request<S_BENCH_TEXT, BENCH_PK::S_BENCH_TEXT> {
  std::string szTEXT;
  template <class V>
  void fields(V& v) {
    v.String("szTEXT", szTEXT);
  }
};

namespace {

S_BENCH_FORTY FortyFields() {
  S_BENCH_FORTY m;
  for (int i = 0; i < 20; ++i) m.n[i] = i * 1000003;
  for (int i = 0; i < 10; ++i) m.b[i] = i * 20;
  for (int i = 0; i < 4; ++i) {
    m.s[i] = -i * 300;
    m.sz[i] = "player-" + std::to_string(i);
  }
  m.m[0] = stINT64::FromInt64(123456789012);
  m.m[1] = stINT64::FromInt64(-5);
  return m;
}

void BM_CodecWrite40Fields(benchmark::State& state) {
  S_BENCH_FORTY m = FortyFields();
  ByteBuffer out;
  for (auto _ : state) {
    out.clear();
    m.get(out);
    benchmark::DoNotOptimize(out._ArrayByte.data());
  }
  state.counters["bytes"] = out.GetEndPos();
}
BENCHMARK(BM_CodecWrite40Fields);

void BM_CodecRead40Fields(benchmark::State& state) {
  S_BENCH_FORTY m = FortyFields();
  ReceiveHolder holder;
  m.get(holder[0]);
  S_BENCH_FORTY back;
  for (auto _ : state) {
    holder[0].rewind();
    back.set(holder);
    benchmark::DoNotOptimize(back.n[19]);
  }
}
BENCHMARK(BM_CodecRead40Fields);

struct Evp {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  ~Evp() { EVP_CIPHER_CTX_free(ctx); }
};

// Raw OpenSSL over the same bytes: one reused context, the IV reset per message.
void RawDecrypt(Evp& e, const std::vector<Bytes>& ciphers, Bytes& out) {
  for (const Bytes& c : ciphers) {
    out.resize(c.size() + 16);
    int len = 0, fin = 0;
    EVP_DecryptInit_ex(e.ctx, EVP_aes_256_cbc(), nullptr, kBenchKey.data(), kBenchIv.data());
    EVP_DecryptUpdate(e.ctx, out.data(), &len, c.data(), static_cast<int>(c.size()));
    EVP_DecryptFinal_ex(e.ctx, out.data() + len, &fin);
    benchmark::DoNotOptimize(out.data());
  }
}

void RawEncrypt(Evp& e, const std::vector<Bytes>& plains, Bytes& out) {
  for (const Bytes& p : plains) {
    out.resize(p.size() + 16);
    int len = 0, fin = 0;
    EVP_EncryptInit_ex(e.ctx, EVP_aes_256_cbc(), nullptr, kBenchKey.data(), kBenchIv.data());
    EVP_EncryptUpdate(e.ctx, out.data(), &len, p.data(), static_cast<int>(p.size()));
    EVP_EncryptFinal_ex(e.ctx, out.data() + len, &fin);
    benchmark::DoNotOptimize(out.data());
  }
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

constexpr int kStreamFrames = 256;

void BM_ReceivePath(benchmark::State& state) {
  const auto bodySize = static_cast<std::size_t>(state.range(0));
  const platform::Aes256Cbc cipher(kBenchKey, kBenchIv);
  FrameBuilder builder(cipher, 1);
  Bytes stream;
  std::vector<Bytes> ciphers;
  for (int i = 0; i < kStreamFrames; ++i) {
    const std::size_t at = stream.size();
    builder.Build(i, Bytes(bodySize, static_cast<std::uint8_t>(i)), stream);
    ciphers.emplace_back(stream.begin() + static_cast<std::ptrdiff_t>(at + 8), stream.end());
  }

  FrameCutter cutter(cipher);
  ReceiveQueue queue;
  ByteBuffer body;
  std::int32_t id = 0;
  Clock::duration path{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    // Reads of up to 32 KiB, each taken off the queue before the next arrives.
    for (std::size_t at = 0; at < stream.size(); at += 32768) {
      cutter.Feed(std::span(stream).subspan(at, std::min<std::size_t>(32768, stream.size() - at)), queue);
      while (queue.GetPacket(id, body)) benchmark::DoNotOptimize(body._ArrayByte.data());
    }
    path += Clock::now() - t0;
  }

  Evp e;
  Bytes out;
  const auto t0 = Clock::now();
  for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) RawDecrypt(e, ciphers, out);
  const auto raw = Clock::now() - t0;

  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(stream.size()));
  state.counters["ratio_to_raw"] = Seconds(raw) / Seconds(path);
  state.counters["ns_per_msg"] = 1e9 * Seconds(path) / (static_cast<double>(state.iterations()) * kStreamFrames);
}
BENCHMARK(BM_ReceivePath)->Arg(1024)->Arg(64);

// Stands in for a connection: frames each message into its write buffer.
class FramingSender : public PacketSender {
 public:
  explicit FramingSender(const platform::Aes256Cbc& cipher) : builder_(cipher, 1) {}
  std::int32_t TakeSequence() override { return counter_++; }
  void WritePacket(std::int32_t nId, std::span<const std::uint8_t> body) override {
    frame_.clear();
    builder_.Build(nId, body, frame_);
    benchmark::DoNotOptimize(frame_.data());
  }

 private:
  FrameBuilder builder_;
  Bytes frame_;
  std::int32_t counter_ = 154321;
};

void BM_SendPath(benchmark::State& state) {
  // A text of this length makes a body of range(0) bytes: nIDX, count, text.
  const auto bodySize = static_cast<std::size_t>(state.range(0));
  const platform::Aes256Cbc cipher(kBenchKey, kBenchIv);
  FramingSender sender(cipher);
  PacketSenders::Set(Link::Room, &sender);
  S_BENCH_TEXT m;
  m.szTEXT.assign(bodySize - 6, 'x');

  Clock::duration path{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    m.send();
    path += Clock::now() - t0;
  }
  PacketSenders::Set(Link::Room, nullptr);

  // The same plain text: id, nIDX, count, text.
  ByteBuffer plain;
  plain.putInt(S_BENCH_TEXT::kId);
  m.get(plain);
  const std::vector<Bytes> plains = {plain.array()};
  Evp e;
  Bytes out;
  const auto t0 = Clock::now();
  for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) RawEncrypt(e, plains, out);
  const auto raw = Clock::now() - t0;

  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bodySize));
  state.counters["ratio_to_raw"] = Seconds(raw) / Seconds(path);
}
BENCHMARK(BM_SendPath)->Arg(1024)->Arg(64);

}  // namespace
