#pragma once
// What the table benchmarks share: the frame clock, a percentile, a timed
// frame, and a table scene built as the scene registry builds it.

#include <algorithm>
#include <chrono>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "core/TimeContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "table/GameCard.h"
#include "table/GameUtils.h"
#include "table/TableScene.h"

namespace tablebench {

using Clock = std::chrono::steady_clock;
inline constexpr double kFrame = 1.0 / 60;

inline double Micros(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::micro>(b - a).count();
}

inline double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

// One frame of the engine, timed.
inline double StepMicros() {
  const auto t0 = Clock::now();
  platform::Engine::Step(kFrame);
  return Micros(t0, Clock::now());
}

// A fresh engine and table registries, the room's seat count and own serial
// set, `beforeBuild` run (a game's own resets and room data), the scene
// built from `parts()` and three frames run so that every part has woken.
template <typename PartsOf, typename Before>
void BuildTableScene(int seats, int ownSerial, PartsOf parts, Before beforeBuild) {
  platform::Engine::Reset();
  TimeContainer::ResetForTests();
  Kelvane::ActionPlayer::ResetForTests();
  ResourcePool::ResetForTests();
  ResourceContainer::ResetForTests();
  GameCardManager::ResetForTests();
  GameUtils::ResetForTests();
  beforeBuild();
  GameUtils::st_maxPlayer = seats;
  GameUtils::st_mySerial = ownSerial;
  {
    platform::BuildScope scope;
    TableScene::Build(parts());
  }
  for (int i = 0; i < 3; ++i) platform::Engine::Step(kFrame);
}

template <typename PartsOf>
void BuildTableScene(int seats, int ownSerial, PartsOf parts) {
  BuildTableScene(seats, ownSerial, parts, [] {});
}

}  // namespace tablebench
