#pragma once
// The limit the wire benchmarks are measured against: raw OpenSSL EVP at its
// best on the same bytes, the cipher fetched and the context keyed once, and
// only the IV reset per message (given no IV, a keyed CBC context goes back to
// the one it was keyed with, the cheapest reset EVP has).

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

namespace benchwire {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

// Benchmark values only: the real key and initialisation vector are configuration.
inline constexpr std::array<std::uint8_t, 32> kKey = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                                      17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
inline constexpr std::array<std::uint8_t, 16> kIv = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};

inline double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

inline Bytes Body(std::size_t n, std::size_t salt) {
  Bytes b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 31 + salt);
  return b;
}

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
  void Message(std::span<const std::uint8_t> in, std::uint8_t* out) { Run(in, out, nullptr); }
  // The same with the IV given at the reset, as a caller that does not know
  // the cheaper form would (OpenSSL then looks the IV's length up by name).
  void MessageGivenIv(std::span<const std::uint8_t> in, std::uint8_t* out) { Run(in, out, kIv.data()); }

 private:
  void Run(std::span<const std::uint8_t> in, std::uint8_t* out, const std::uint8_t* iv) {
    int n1 = 0, n2 = 0;
    EVP_CipherInit_ex(ctx_, nullptr, nullptr, nullptr, iv, -1);
    EVP_CipherUpdate(ctx_, out, &n1, in.data(), static_cast<int>(in.size()));
    EVP_CipherFinal_ex(ctx_, out + n1, &n2);
    benchmark::DoNotOptimize(out);
    benchmark::ClobberMemory();
  }

  int encrypt_;
  EVP_CIPHER* cipher_ = nullptr;
  EVP_CIPHER_CTX* ctx_ = nullptr;
};

// Times the path (one call of `path` per iteration), then the raw cipher on
// the same bytes both ways (`raw(cipher, givenIv)`), each iteration in turn so
// that all three see the same state of the machine, and prints the path's and
// the raw cipher's time per message and ratio_to_raw, the raw time over the
// path's (1: the path costs nothing beyond the cipher); ratio_to_raw_iv is the
// same against the raw cipher given the IV at each reset.
template <class Path, class Raw>
void Measure(benchmark::State& state, std::size_t messagesPerIteration, Path&& path, Raw&& raw) {
  Clock::duration pathTime{}, rawTime{}, rawIvTime{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    path();
    const auto t1 = Clock::now();
    raw(false);
    const auto t2 = Clock::now();
    raw(true);
    const auto t3 = Clock::now();
    pathTime += t1 - t0;
    rawTime += t2 - t1;
    rawIvTime += t3 - t2;
  }
  const double messages = static_cast<double>(state.iterations()) * static_cast<double>(messagesPerIteration);
  state.counters["ratio_to_raw"] = Seconds(rawTime) / Seconds(pathTime);
  state.counters["ratio_to_raw_iv"] = Seconds(rawIvTime) / Seconds(pathTime);
  state.counters["ns_per_msg"] = 1e9 * Seconds(pathTime) / messages;
  state.counters["raw_ns_per_msg"] = 1e9 * Seconds(rawTime) / messages;
}

}  // namespace benchwire
