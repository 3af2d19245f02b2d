// The frame cipher of the platform services: Aes256Cbc encryption and
// decryption of 1 KiB messages (its per-thread keyed contexts), beside raw
// OpenSSL EVP on the same bytes at its best: the cipher fetched and one context
// keyed once, only the IV reset per message. Each reports ratio_to_raw, its
// throughput as a fraction of the raw cipher's in the same run.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/services/Crypto.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

// Benchmark values only: the real key and initialisation vector are configuration.
constexpr std::array<std::uint8_t, 32> kKey = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                                               17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
constexpr std::array<std::uint8_t, 16> kIv = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};
constexpr std::size_t kMessage = 1024;

void RawCipher(EVP_CIPHER_CTX* ctx, bool encrypt, const Bytes& in, Bytes& out) {
  out.resize(in.size() + 16);
  int n1 = 0, n2 = 0;
  EVP_CipherInit_ex(ctx, nullptr, nullptr, nullptr, kIv.data(), encrypt ? 1 : 0);
  EVP_CipherUpdate(ctx, out.data(), &n1, in.data(), static_cast<int>(in.size()));
  EVP_CipherFinal_ex(ctx, out.data() + n1, &n2);
  out.resize(static_cast<std::size_t>(n1 + n2));
}

template <class Ours>
void Compare(benchmark::State& state, bool encrypt, const Bytes& input, Ours ours) {
  EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  EVP_CipherInit_ex(ctx, cipher, nullptr, kKey.data(), kIv.data(), encrypt ? 1 : 0);
  Bytes out;
  double oursSeconds = 0, rawSeconds = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int i = 0; i < 64; ++i) ours(out);
    auto t1 = Clock::now();
    for (int i = 0; i < 64; ++i) RawCipher(ctx, encrypt, input, out);
    auto t2 = Clock::now();
    benchmark::DoNotOptimize(out.data());
    oursSeconds += std::chrono::duration<double>(t1 - t0).count();
    rawSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  EVP_CIPHER_CTX_free(ctx);
  EVP_CIPHER_free(cipher);
  state.counters["ratio_to_raw"] = oursSeconds > 0 ? rawSeconds / oursSeconds : 0;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 64 * static_cast<std::int64_t>(kMessage));
}

void BM_Aes256CbcEncrypt(benchmark::State& state) {
  platform::Aes256Cbc aes(kKey, kIv);
  Bytes plain(kMessage, 0x5a);
  Compare(state, true, plain, [&](Bytes& out) {
    out.clear();
    aes.Encrypt(plain, out);
  });
}
BENCHMARK(BM_Aes256CbcEncrypt);

void BM_Aes256CbcDecrypt(benchmark::State& state) {
  platform::Aes256Cbc aes(kKey, kIv);
  Bytes cipher = aes.Encrypt(Bytes(kMessage - 1, 0x5a));
  Compare(state, false, cipher, [&](Bytes& out) {
    out.clear();
    aes.Decrypt(cipher, out);
  });
}
BENCHMARK(BM_Aes256CbcDecrypt);

}  // namespace
