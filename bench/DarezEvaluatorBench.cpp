// The Capsa Darez evaluator on whole arrangements: the three line scores, the
// order check and the special codes of 13 cards, as the arranging screen asks
// for them after a move. Reported per arrangement beside a bare loop that
// reads the same 13 cards and derives their numbers and patterns.
// Target: under 2 us per arrangement.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include "games/darez/TraceJokbo_Darez.h"

namespace {

using uint = TraceJokbo_Darez::uint;
using Hand = std::array<uint, 13>;

std::vector<Hand> Deals(int count) {
  std::mt19937 rng(36);
  std::vector<Hand> hands(static_cast<std::size_t>(count));
  std::array<uint, 52> deck{};
  for (uint i = 0; i < 52; ++i) deck[i] = i + 1;
  for (Hand& h : hands) {
    std::shuffle(deck.begin(), deck.end(), rng);
    std::copy(deck.begin(), deck.begin() + 13, h.begin());
  }
  return hands;
}

uint Evaluate(TraceJokbo_Darez& t, const Hand& h) {
  std::array<uint, 3> score{t.GetJokboScore(std::span(h).subspan(0, 5), 5),
                            t.GetJokboScore(std::span(h).subspan(5, 5), 5),
                            t.GetJokboScore(std::span(h).subspan(10, 3), 3)};
  const bool valid = t.CheckCompletable(score, h);
  return score[0] + score[1] + score[2] + (valid ? 1u : 0u) + t.GetSPJokboScore(h);
}

uint Bare(const Hand& h) {
  uint sum = 0;
  for (uint c : h) sum += TraceJokbo_Darez::GetCardNum(c) * 4 + TraceJokbo_Darez::GetPattern(c);
  return sum;
}

void BM_DarezArrangement(benchmark::State& state) {
  const std::vector<Hand> hands = Deals(1024);
  TraceJokbo_Darez t;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Evaluate(t, hands[i++ & 1023]));
  }

  // The bare loop over the same cards, timed in the same run.
  constexpr int kRounds = 1 << 20;
  const auto t0 = std::chrono::steady_clock::now();
  uint sink = 0;
  for (int k = 0; k < kRounds; ++k) {
    sink += Bare(hands[static_cast<std::size_t>(k) & 1023]);
    benchmark::DoNotOptimize(sink);
  }
  const double bareNs = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() / kRounds;
  const auto e0 = std::chrono::steady_clock::now();
  for (int k = 0; k < kRounds / 16; ++k) benchmark::DoNotOptimize(Evaluate(t, hands[static_cast<std::size_t>(k) & 1023]));
  const double evalNs =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - e0).count() / (kRounds / 16);
  state.counters["ns_per_arrangement"] = evalNs;
  state.counters["bare_loop_ns"] = bareNs;
  state.counters["ratio_to_bare_loop"] = evalNs / bareNs;
}
BENCHMARK(BM_DarezArrangement);

}  // namespace
