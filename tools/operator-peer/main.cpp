// operator-peer: the operator's web, main and room servers on loopback, played
// from a scenario file, for running the client against them.
//
//   operator-peer SCENARIO [--config BASE] [--write-config FILE] [--seconds N] [--mutate SEED [--rate R]]
//
// Reads the wire key and IV from the client's configuration BASE (default the
// development configuration), writes FILE: BASE with the configuration page
// pointing at this peer, prints "ready" once it serves, then prints its side
// of the timeline until stdin closes, a signal arrives or N seconds pass.
// With --mutate the room's bodies are mutated by the seed (a share R of them,
// 0.3 by default), to see what the client makes of a faulty room.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "tools/operator-peer/lib/OperatorPeer.h"

namespace {
volatile std::sig_atomic_t stopRequested = 0;
void OnSignal(int) { stopRequested = 1; }

int Usage() {
  std::fputs("usage: operator-peer SCENARIO [--config BASE] [--write-config FILE] [--seconds N] [--mutate SEED [--rate R]]\n",
             stderr);
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  std::string scenarioPath, basePath = std::string(CASINO_DATA_DIR) + "/config.dev.json", outPath;
  double seconds = 600;
  std::optional<std::uint64_t> mutateSeed;
  double mutateRate = 0.3;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    if (a == "--config" && (v = next())) basePath = v;
    else if (a == "--write-config" && (v = next())) outPath = v;
    else if (a == "--seconds" && (v = next())) seconds = std::atof(v);
    else if (a == "--mutate" && (v = next())) mutateSeed = std::strtoull(v, nullptr, 10);
    else if (a == "--rate" && (v = next())) mutateRate = std::atof(v);
    else if (!a.empty() && a[0] != '-' && scenarioPath.empty()) scenarioPath = a;
    else return Usage();
  }
  if (scenarioPath.empty()) return Usage();

  std::string error;
  auto scenario = operatorpeer::LoadScenario(scenarioPath, error);
  std::array<std::uint8_t, 32> key{};
  std::array<std::uint8_t, 16> iv{};
  if (!scenario || !operatorpeer::ReadWireKey(basePath, key, iv, error)) {
    std::fprintf(stderr, "operator-peer: %s\n", error.c_str());
    return 1;
  }
  operatorpeer::OperatorPeer peer(*scenario, key, iv, [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  });
  if (mutateSeed) peer.MutateRoomBodies(*mutateSeed, mutateRate);
  peer.Start();

  if (!outPath.empty()) {
    std::ifstream in(basePath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto config = platform::ParseJson(text.str());
    if (!config || !config.value->is_object()) {
      std::fprintf(stderr, "operator-peer: %s is not a JSON object\n", basePath.c_str());
      return 1;
    }
    (*config.value)["build"]["configUrl"] = peer.ConfigUrl();
    std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
    out << config.value->dump(2) << "\n";
    if (!out) {
      std::fprintf(stderr, "operator-peer: cannot write %s\n", outPath.c_str());
      return 1;
    }
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::printf("peer ready: scenario %s, web %s, main %u, room %u\n", scenario->name.c_str(), peer.WebUrl().c_str(),
              peer.mainPort(), peer.roomPort());
  std::fflush(stdout);
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!stopRequested && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  peer.Stop();
  return peer.Failures().empty() ? 0 : 1;
}
