// The field codec: writing and reading a 40-field message, in ns. (The frame
// and cipher paths are measured in WireBench.)

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "wire/Message.h"
#include "wire/SharedRecords.h"

namespace {

// One field walk in the message serves both directions: get writes it into a buffer and set reads
// it back through a receive holder. Both benchmarks start from the same filled message, so their
// times cover the same fields.
#define BENCH_IDS(X) X(S_BENCH_FORTY, 910001)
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
    // Each round visits two ints with a byte between them: i = 3 takes n[6], b[3], n[7].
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

namespace {

S_BENCH_FORTY FortyFields() {
  S_BENCH_FORTY m;
  for (int i = 0; i < 20; ++i) m.n[i] = i * 1000003;
  // Runs from 0 to 180: it fits one byte, yet passes 127 from i = 7 on.
  for (int i = 0; i < 10; ++i) m.b[i] = i * 20;
  for (int i = 0; i < 4; ++i) {
    m.s[i] = -i * 300;
    m.sz[i] = "player-" + std::to_string(i);
  }
  // Too large for 32 bits, while the next amount is negative.
  m.m[0] = stINT64::FromInt64(123456789012);
  m.m[1] = stINT64::FromInt64(-5);
  return m;
}

void BM_CodecWrite40Fields(benchmark::State& state) {
  S_BENCH_FORTY m = FortyFields();
  ByteBuffer out;
  for (auto _ : state) {
    // Without this the messages would pile up, and the bytes counter would no longer give the size
    // of one.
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
  // Written once, outside the loop, so only reading is timed.
  m.get(holder[0]);
  S_BENCH_FORTY back;
  for (auto _ : state) {
    // Goes back to the start so that every round reads the same bytes.
    holder[0].rewind();
    back.set(holder);
    benchmark::DoNotOptimize(back.n[19]);
  }
}
BENCHMARK(BM_CodecRead40Fields);

}  // namespace
