// The packet log's paths. Record: what the recorder adds per received message
// (the body copy and one list append), beside a plain memcpy of the same body.
// Write: encoding and compressing a session's records, beside raw DEFLATE of
// the same inflated bytes. Read: inflating and reading a log, beside raw
// inflation of the same file. Each reports ratio_to_raw, the raw operation's
// time as a fraction of ours in the same run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "comm/tracker/PacketLog.h"
#include "platform/services/Deflate.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

std::vector<TrackedGamePacketInfo> Session() {
  std::vector<TrackedGamePacketInfo> records;
  for (int i = 0; i < 2000; ++i) {
    TrackedGamePacketInfo r;
    r.packetTime = 17000000000000000LL + i * 2500000LL;
    r.packetNumber = 360200 + i % 9;
    r.body.resize(static_cast<std::size_t>(40 + (i * 37) % 400));
    for (std::size_t b = 0; b < r.body.size(); ++b) r.body[b] = static_cast<std::uint8_t>((b * 7 + i) % 23);
    records.push_back(std::move(r));
  }
  return records;
}

template <class Ours, class Raw>
void Compare(benchmark::State& state, Ours ours, Raw raw, std::int64_t bytes) {
  double oursSeconds = 0, rawSeconds = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    ours();
    auto t1 = Clock::now();
    raw();
    auto t2 = Clock::now();
    oursSeconds += std::chrono::duration<double>(t1 - t0).count();
    rawSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["ratio_to_raw"] = oursSeconds > 0 ? rawSeconds / oursSeconds : 0;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes);
}

void BM_PacketLogRecord(benchmark::State& state) {
  const Bytes body(300, 0x5a);
  std::vector<TrackedGamePacketInfo> list;
  list.reserve(1 << 16);
  Bytes copy(body.size());
  Compare(
      state,
      [&] {
        if (list.size() == list.capacity()) list.clear();
        TrackedGamePacketInfo r;
        r.packetTime = packetlog::NowTicks();
        r.packetNumber = 360201;
        r.body.assign(body.begin(), body.end());
        list.push_back(std::move(r));
        benchmark::DoNotOptimize(list.back().body.data());
      },
      [&] {
        std::memcpy(copy.data(), body.data(), body.size());
        benchmark::DoNotOptimize(copy.data());
      },
      static_cast<std::int64_t>(body.size()));
}
BENCHMARK(BM_PacketLogRecord);

void BM_PacketLogWrite(benchmark::State& state) {
  const auto records = Session();
  Bytes plain;
  packetlog::AppendHeader(plain);
  for (const auto& r : records) packetlog::AppendRecord(r, plain);
  Compare(
      state, [&] { benchmark::DoNotOptimize(packetlog::WriteLog(records).data()); },
      [&] { benchmark::DoNotOptimize(platform::DeflateRaw(plain, 9).data()); },
      static_cast<std::int64_t>(plain.size()));
}
BENCHMARK(BM_PacketLogWrite)->Unit(benchmark::kMillisecond);

void BM_PacketLogRead(benchmark::State& state) {
  const Bytes file = packetlog::WriteLog(Session());
  std::vector<TrackedGamePacketInfo> out;
  Bytes inflated;
  std::string error;
  Compare(
      state,
      [&] {
        packetlog::ReadLog(file, out, error);
        benchmark::DoNotOptimize(out.data());
      },
      [&] {
        inflated.clear();
        platform::InflateRaw(file, inflated, packetlog::kMaxInflated);
        benchmark::DoNotOptimize(inflated.data());
      },
      static_cast<std::int64_t>(file.size()));
}
BENCHMARK(BM_PacketLogRead)->Unit(benchmark::kMillisecond);

}  // namespace
