// Every table's scenario played by the client with its room bodies mutated by
// a seeded generator (cut, bit flips, huge and negative numbers, long lists,
// unknown ids), under a watchdog: the client must not crash, raise a
// sanitizer report, go 5 s without a frame or hold more than 300 MB. The
// memory is the heap the client reports it holds (its own allocations, which
// the sanitizer build counts apart from its shadow and quarantine); the
// resident size of a sanitizer build starts near 650 MB, so the watchdog
// reads it only to stop a runaway client early.
// MUTATION_ROUNDS=N plays N seeds per variant (scripts/fuzz runs more).

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/operator-peer/lib/OperatorPeer.h"
#include "tools/operator-peer/lib/Scenario.h"

namespace {

using operatorpeer::OperatorPeer;
using platform::Json;
using clock_type = std::chrono::steady_clock;

const std::string kSource = CASINO_SOURCE_DIR;
constexpr long kHeapLimitMb = 300;
constexpr long kRunawayResidentMb = 2048;
constexpr double kLongestFrameMs = 5000;
// The client measures each frame itself (kLongestFrameMs) and reports once a
// second. A silence this long means a frame that never ended: a wall-clock
// bound, with a wide margin over the 5 s the client measures, so that a
// loaded machine does not trip it.
constexpr double kSilentSeconds = 90;
constexpr double kRunSeconds = 250;

struct Keys {
  std::array<std::uint8_t, 32> key{};
  std::array<std::uint8_t, 16> iv{};
};
Keys WireKeys() {
  Keys k;
  std::string error;
  EXPECT_TRUE(operatorpeer::ReadWireKey(kSource + "/data/config.dev.json", k.key, k.iv, error)) << error;
  return k;
}

long ResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

struct Outcome {
  std::vector<std::string> lines;
  std::string stopped;  // why the watchdog stopped the client; empty when it ended by itself
  int exitCode = -1;
  int signal = 0;
  long peakHeapMb = 0;
  long peakResidentMb = 0;
  long frames = 0;
  double longestMs = 0;
  int mutated = 0;
};

Outcome PlayMutated(const std::string& name, std::uint64_t seed) {
  Outcome out;
  const std::string path = kSource + "/data/scenarios/" + name + ".json";
  std::string error;
  auto scenario = operatorpeer::LoadScenario(path, error);
  if (!scenario) {
    out.stopped = error;
    return out;
  }
  const Keys keys = WireKeys();
  std::mutex lock;
  std::vector<std::string> peerLines;
  OperatorPeer peer(*scenario, keys.key, keys.iv, [&](const std::string& line) {
    std::lock_guard g(lock);
    peerLines.push_back(line);
  });
  peer.MutateRoomBodies(seed, 0.3);
  peer.Start();

  auto dir = std::filesystem::temp_directory_path() /
             ("casino-mutated-" + std::to_string(::getpid()) + "-" + name + "-" + std::to_string(seed));
  std::filesystem::create_directories(dir);
  Json config = Json::parse(std::ifstream(kSource + "/data/config.dev.json"));
  config["build"]["configUrl"] = peer.ConfigUrl();
  std::ofstream(dir / "config.json") << config.dump(2);

  int pipeFds[2];
  if (::pipe(pipeFds) != 0) {
    out.stopped = "no pipe";
    return out;
  }
  // Everything the child needs is made before the fork: between fork and exec
  // a child of this threaded process may only make async-signal-safe calls.
  const std::string configPath = (dir / "config.json").string();
  std::vector<std::string> args{CASINO_CLIENT_EXE, "--headless", "--watch", "--frames", "12000",
                                "--config",        configPath,   "--play",  path};
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string_view v(*e);
    if (!v.starts_with("HOME=") && !v.starts_with("XDG_CONFIG_HOME=") && !v.starts_with("XDG_DATA_HOME=")) env.emplace_back(v);
  }
  for (const char* key : {"HOME=", "XDG_CONFIG_HOME=", "XDG_DATA_HOME="}) env.push_back(key + dir.string());
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  for (auto& e : env) envp.push_back(e.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(pipeFds[1], 1);
    ::dup2(pipeFds[1], 2);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(pipeFds[1]);

  const auto start = clock_type::now();
  auto lastWatch = start;
  std::string partial;
  bool open = true;
  while (open) {
    pollfd p{pipeFds[0], POLLIN, 0};
    if (::poll(&p, 1, 100) > 0) {
      char buffer[4096];
      const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
      if (n <= 0) {
        open = false;
      } else {
        partial.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t at; (at = partial.find('\n')) != std::string::npos; partial.erase(0, at + 1)) {
          std::string line = partial.substr(0, at);
          if (line.rfind("watch: ", 0) == 0) {
            lastWatch = clock_type::now();
            long frames = 0, heap = 0;
            double ms = 0;
            const char* at = line.c_str() + (line.rfind("watch: end: ", 0) == 0 ? 12 : 7);
            if (std::sscanf(at, "%ld frames, longest frame %lf ms, heap %ld MB", &frames, &ms, &heap) == 3) {
              out.frames = frames;
              out.longestMs = ms;
              out.peakHeapMb = std::max(out.peakHeapMb, heap);
            }
          }
          if (line.rfind("[info]", 0) != 0) out.lines.push_back(std::move(line));
        }
      }
    }
    const long mb = ResidentKb(pid) / 1024;
    out.peakResidentMb = std::max(out.peakResidentMb, mb);
    const auto now = clock_type::now();
    if (out.stopped.empty()) {
      if (out.peakHeapMb > kHeapLimitMb)
        out.stopped = "a heap of " + std::to_string(out.peakHeapMb) + " MB";
      else if (mb > kRunawayResidentMb)
        out.stopped = "resident memory " + std::to_string(mb) + " MB";
      else if (std::chrono::duration<double>(now - lastWatch).count() > kSilentSeconds)
        out.stopped = "no frame reported for " + std::to_string(static_cast<int>(kSilentSeconds)) + " s";
      else if (std::chrono::duration<double>(now - start).count() > kRunSeconds)
        out.stopped = "still running after " + std::to_string(static_cast<int>(kRunSeconds)) + " s";
      if (!out.stopped.empty()) ::kill(pid, SIGKILL);
    }
  }
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFEXITED(status)) out.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) out.signal = WTERMSIG(status);
  peer.Stop();
  for (const auto& l : peerLines)
    if (l.find("(mutated: ") != std::string::npos) ++out.mutated;
  out.lines.insert(out.lines.end(), peerLines.begin(), peerLines.end());
  std::filesystem::remove_all(dir);
  return out;
}

struct Variant {
  const char* scenario;
  std::uint64_t seed;
};

void PrintTo(const Variant& v, std::ostream* os) { *os << v.scenario << " seed " << v.seed; }

class MutatedScenarioTest : public testing::TestWithParam<Variant> {};

TEST_P(MutatedScenarioTest, TableSurvivesAMutatedRoom) {
  const char* env = std::getenv("MUTATION_ROUNDS");
  const int rounds = env ? std::max(1, std::atoi(env)) : 1;
  for (int round = 0; round < rounds; ++round) {
    const std::uint64_t seed = GetParam().seed + 1000003ull * static_cast<std::uint64_t>(round);
    Outcome o = PlayMutated(GetParam().scenario, seed);
    std::string all;
    for (const auto& l : o.lines) all += l + "\n";
    std::printf("mutated %s seed %llu: %d bodies mutated, %ld frames, longest frame %.0f ms, peak heap %ld MB, "
                "peak resident %ld MB\n",
                GetParam().scenario, static_cast<unsigned long long>(seed), o.mutated, o.frames, o.longestMs,
                o.peakHeapMb, o.peakResidentMb);
    const std::string tail = all.size() > 20000 ? all.substr(all.size() - 20000) : all;
    EXPECT_TRUE(o.stopped.empty()) << "seed " << seed << ": " << o.stopped << "\n" << tail;
    EXPECT_EQ(o.signal, 0) << "seed " << seed << ": the client died of signal " << o.signal << "\n" << tail;
    for (const char* report : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: "})
      EXPECT_EQ(all.find(report), std::string::npos) << "seed " << seed << ": " << report << "\n" << tail;
    EXPECT_LT(o.longestMs, kLongestFrameMs) << "seed " << seed << "\n" << tail;
    EXPECT_LE(o.peakHeapMb, kHeapLimitMb) << "seed " << seed << "\n" << tail;
    EXPECT_GT(o.frames, 0) << "seed " << seed << "\n" << tail;
    EXPECT_GT(o.mutated, 0) << "seed " << seed << ": nothing was mutated\n" << tail;
  }
}

// Two variants per table; their seeds are fixed, so a failure plays again.
INSTANTIATE_TEST_SUITE_P(Tables, MutatedScenarioTest,
                         testing::Values(Variant{"demo", 1}, Variant{"demo", 2}, Variant{"banting", 1},
                                         Variant{"banting", 2}, Variant{"domino", 1}, Variant{"domino", 2},
                                         Variant{"holdem", 1}, Variant{"holdem", 2}, Variant{"domino99", 1},
                                         Variant{"domino99", 2}, Variant{"animaldice", 1}, Variant{"animaldice", 2},
                                         Variant{"gin", 1}, Variant{"gin", 2}, Variant{"darez1-hand", 1},
                                         Variant{"darez1-hand", 2}, Variant{"banting-full", 1}),
                         [](const auto& info) {
                           std::string n = info.param.scenario;
                           for (char& c : n)
                             if (c == '-') c = '_';
                           return n + "_" + std::to_string(info.param.seed);
                         });

}  // namespace
