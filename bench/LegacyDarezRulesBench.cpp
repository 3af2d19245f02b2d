// The legacy Capsa Darez rule check of the own hand after a move on the
// arranging screen: the three lines scored by the tracer and graded by the
// grader, the whole hand graded, the card-by-card comparisons of neighbouring
// lines of one grade, and the special-hand check. Reported per hand beside a
// bare copy of the same 13 cards.
// Target: under 10 us per hand.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "legacy_darez/rules/CHECK_JOKBO.h"
#include "legacy_darez/rules/TraceJokbo.h"

namespace {

using Hand = std::array<uint32_t, 13>;

std::vector<Hand> Deals(int count) {
  std::mt19937 rng(44);
  std::vector<Hand> hands(static_cast<std::size_t>(count));
  std::array<uint32_t, 52> deck{};
  for (uint32_t i = 0; i < 52; ++i) deck[i] = i + 1;
  for (Hand& h : hands) {
    std::shuffle(deck.begin(), deck.end(), rng);
    std::copy(deck.begin(), deck.begin() + 13, h.begin());
  }
  return hands;
}

struct RuleCheck {
  TraceJokbo lines;
  TraceJokbo special;
  CHECK_JOKBO grader;

  uint32_t Run(const Hand& h) {
    const std::span<const uint32_t> back(h.data(), 5), middle(h.data() + 5, 5), front(h.data() + 10, 3);
    uint32_t sum = lines.GetJokboScore(back, 5) + lines.GetJokboScore(middle, 5) + lines.GetJokboScore(front, 3);
    const uint32_t gBack = grader.Get_DarezJokboGrade(back);
    const uint32_t gMiddle = grader.Get_DarezJokboGrade(middle);
    const uint32_t gFront = grader.Get_DarezJokboGrade(front);
    sum += gBack + gMiddle + gFront + grader.Get_DarezJokboGrade(h);
    if (gBack == gMiddle) sum += grader.isBigAforNumAndType(back, middle);
    if (gMiddle == gFront) sum += grader.isBigAforNumAndType(middle, front);
    return sum + special.GetSPJokboScore(h, 13);
  }
};

void BM_LegacyDarezRuleCheck(benchmark::State& state) {
  const std::vector<Hand> hands = Deals(1024);
  RuleCheck check;
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(check.Run(hands[i++ & 1023]));

  // The bare copy of the same cards, timed in the same run.
  constexpr int kRounds = 1 << 20;
  Hand copy{};
  const auto t0 = std::chrono::steady_clock::now();
  for (int k = 0; k < kRounds; ++k) {
    copy = hands[static_cast<std::size_t>(k) & 1023];
    benchmark::DoNotOptimize(copy);
  }
  const double bareNs = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() / kRounds;
  const auto e0 = std::chrono::steady_clock::now();
  for (int k = 0; k < kRounds / 64; ++k) benchmark::DoNotOptimize(check.Run(hands[static_cast<std::size_t>(k) & 1023]));
  const double checkNs =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - e0).count() / (kRounds / 64);
  state.counters["ns_per_hand"] = checkNs;
  state.counters["bare_copy_ns"] = bareNs;
  state.counters["ratio_to_bare_copy"] = checkNs / bareNs;
}
BENCHMARK(BM_LegacyDarezRuleCheck);

}  // namespace
