// The client's own scenes as it runs them: the demo session (login, the home
// view of "Main", the Capsa Darez lobby, the table "Game36" with the deal, the
// arranging screen and the line results) played in this process against the
// operator peer on loopback, the client started as app/main.cpp starts it, at
// 60 frames a second of wall time. Every frame step is timed and filed under
// the view it ran in; once a view has settled, each of its frames is drawn at
// 1280 × 720 after its step, as the client draws (drawing changes no state),
// and every 30th frame again with a drawing that also draws every part a
// later opaque picture covers ("all drawn"), which must give the same
// picture; each frame is also drawn without leaving out the rows a later
// opaque picture covers ("uncovered", the drawing before it did so), which
// must give the same picture, the two drawn first in turn. In the home view
// the frame is timed with a block of empty behaviours added, for the cost of
// one empty Update in a scene with its event system and canvases. A second run seats all four
// chairs (two more players dealt 13 cards each), the busiest table. Three
// more play the high-low and the snail popups open over the home view and a
// hand of Capsa Banting to its system jackpot, whose show covers the table.
// Three more play full tables (animal dice, Capsa Banting, Domino QiuQiu),
// each table one view.
//
// Drawing fills its bands of rows on the band workers beside the main
// thread, as the client does (one fewer than the processors the process may
// run on, at most three more): pin the process to the cores a device has.
//
// Limits printed beside them: an empty scene's step (for the frame step) and
// a bare clear of the 1280 × 720 surface (for drawing).
// Targets: empty Update ≤ 20 ns; busiest table frame ≤ 0.25 ms median and
// ≤ 0.5 ms at the 90th percentile; every view drawn in ≤ 4 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sched.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "app/lib/Client.h"
#include "app/lib/ScriptedPlayer.h"
#include "games/darez/DarezMyCardMod.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/render/BandWorkers.h"
#include "platform/render/Renderer.h"
#include "platform/render/Surface.h"
#include "platform/services/Json.h"
#include "table/widgets/JackpotResult.h"
#include "tools/operator-peer/lib/OperatorPeer.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60;
const std::string kSource = CASINO_SOURCE_DIR;

double Micros(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::micro>(b - a).count(); }

// The calling thread's processor time, in microseconds.
double ThreadCpuMicros() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

class EmptyBehaviour final : public platform::Behaviour {
 public:
  void Update() override {}
};

// The step of a scene with nothing but a camera-less empty object: the frame's
// own floor.
double EmptySceneStepMicros() {
  platform::Engine::Reset();
  platform::GameObject::Create("Empty");
  std::vector<double> steps;
  for (int i = 0; i < 3000; ++i) {
    auto t0 = Clock::now();
    platform::Engine::Step(kFrame);
    steps.push_back(Micros(t0, Clock::now()));
  }
  platform::Engine::Reset();
  return Quantile(steps, 0.5);
}

double ClearMicros() {
  platform::render::Surface surface(1280, 720);
  std::vector<double> clears;
  for (int i = 0; i < 200; ++i) {
    auto t0 = Clock::now();
    surface.Clear({20, 30, 40, 255});
    benchmark::DoNotOptimize(surface.data());
    clears.push_back(Micros(t0, Clock::now()));
  }
  return Quantile(clears, 0.5);
}

// The view a frame runs in, from the player's timeline and the table's state.
class Views {
 public:
  // `tables`: every table scene is one view of its own ("table Game40"), the
  // rest none.
  explicit Views(bool tables = false) : tables_(tables) {}
  void Hear(std::string line) {
    // Lines come stamped with the session clock: "[   1.23s] scene loaded: Main".
    if (auto stamp = line.find("] "); !line.empty() && line[0] == '[' && stamp != std::string::npos)
      line.erase(0, stamp + 2);
    if (tables_) {
      if (line.rfind("scene loaded: ", 0) == 0) {
        const std::string scene = line.substr(14);
        tableView_ = scene.rfind("Game", 0) == 0 ? "table " + scene : "";
      }
      return;
    }
    if (line == "scene loaded: Main") main_ = true, lobby_.clear(), banting_ = false;
    if (auto at = line.find("GameBtn"); at != std::string::npos) lobby_ = "lobby " + line.substr(at + 7, 2);
    if (line == "scene loaded: Game36") table_ = true, main_ = false, arranged_ = false;
    if (line == "scene loaded: Game41") banting_ = true, main_ = false;
    if (line.find("MenuManager(Clone)/Menu") != std::string::npos) table_ = false, banting_ = false;
    if (line == "popup opened: HighLow") highLow_ = true;
    if (line == "popup closed: HighLow") highLow_ = false;
    if (line == "popup opened: Snail") snail_ = true;
    if (line == "popup closed: Snail") snail_ = false;
  }
  // A scene that goes takes its objects with it.
  void SceneGone() { arranging_ = nullptr, jackpot_ = nullptr; }
  std::string Now() {
    if (tables_) return tableView_;
    if (table_) {
      // The arranging screen is found once per table, not by a walk of the
      // scene before every step, which the client never makes.
      if (!arranging_) arranging_ = platform::FindObjectOfType<DarezMyCardMod>(true);
      if (arranging_ && arranging_->gameObject()->activeInHierarchy() && arranging_->isOpen) {
        arranged_ = true;
        return "table arranging";
      }
      return arranged_ ? "table results" : "table deal";
    }
    if (banting_) {
      // Capsa Banting's jackpot show, over the whole table while it runs.
      if (!jackpot_) jackpot_ = JackpotResult::Find();
      return jackpot_ && jackpot_->gameObject()->activeInHierarchy() ? "banting jackpot" : "";
    }
    if (main_ && lobby_.empty()) {
      if (highLow_) return "home highlow";
      if (snail_) return "home snail";
    }
    if (main_) return lobby_.empty() ? "home" : lobby_;
    return "";
  }

 private:
  bool tables_ = false;
  std::string tableView_;  // with `tables`
  bool main_ = false, table_ = false, arranged_ = false, banting_ = false;
  std::string lobby_;  // the game list's lobby open over the home view, by its game's code
  bool highLow_ = false, snail_ = false;
  DarezMyCardMod* arranging_ = nullptr;
  JackpotResult* jackpot_ = nullptr;
};

struct ViewTimes {
  std::vector<double> steps;
  std::vector<double> frameCpu;  // the main thread's processor time for a frame: its step and its drawing
  std::vector<double> drawWall;  // the client's drawing of each frame, wall time
  double firstCpu = 0;           // the view's first frame
  std::vector<double> draws;
  std::vector<double> plainDraws;  // drawing without leaving out covered rows
  std::vector<double> wholeDraws;  // drawing every covered part too
  int frames = 0;
};

// The demo with all four chairs taken: the chair state seats two more players
// (the second player's record with their own chair and nick), the deal gives
// each of them 13 hidden cards and the room reports their submissions. The
// line results stay those of the first two seats. With no empty seat there is
// no invitation: the player's invitation steps go, and what the room sends in
// answer to the invitation request (the first hand) follows the chair state.
platform::Json FourSeats(platform::Json demo) {
  constexpr int kChair = 17, kDealt = 69;  // fields of a chair record, of a dealt hand
  constexpr int kInviteRequest = 360212, kInviteList = 360214, kEntry = 2;
  auto& answers = demo["room"]["answers"];
  for (auto it = answers.begin(); it != answers.end(); ++it) {
    if (it->value("on", 0) != kInviteRequest) continue;
    for (auto& entry : answers) {
      if (entry.value("on", 0) != kEntry) continue;
      for (const auto& action : (*it)["send"]) {
        if (action.value("id", 0) == kInviteList) continue;
        platform::Json moved = action;
        moved["after"] = action.value("after", 0.0) + 1.0;
        entry["send"].push_back(moved);
      }
    }
    answers.erase(it);
    break;
  }
  auto& steps = demo["player"];
  for (std::size_t i = 0; i < steps.size();) {
    const std::string text = steps[i].dump();
    const bool invitation = text.find("InviteButton") != std::string::npos ||
                            text.find("InviteList") != std::string::npos || text.find("\"invitations\"") != std::string::npos;
    if (invitation)
      steps.erase(i);
    else
      ++i;
  }
  for (auto& answer : demo["room"]["answers"]) {
    auto& send = answer["send"];
    for (std::size_t i = 0; i < send.size(); ++i) {
      auto& fields = send[i]["fields"];
      const int id = send[i].value("id", 0);
      if (id == 107) {
        for (int chair = 2; chair < 4; ++chair) {
          for (int k = 0; k < kChair; ++k) fields[1 + chair * kChair + k] = fields[1 + kChair + k];
          fields[1 + chair * kChair][1] = chair;
          fields[1 + chair * kChair + 1][1] = "player" + std::to_string(chair + 1);
        }
      } else if (id == 360201) {
        fields[2][1] = 4;
        for (int user = 2; user < 4; ++user) {
          for (int k = 0; k < kDealt; ++k) fields.push_back(fields[3 + kDealt + k]);
          fields[3 + user * kDealt][1] = user;
          fields[3 + user * kDealt + 1][1] = "player" + std::to_string(user + 1);
        }
      } else if (id == 360204 && fields[1][1] == "player2") {
        platform::Json more = send[i];
        const double after = send[i].value("after", 0.0);
        for (int user = 2; user < 4; ++user) {
          more["fields"][0][1] = user;
          more["fields"][1][1] = "player" + std::to_string(user + 1);
          more["after"] = after + 0.02 * (user - 1);
          send.insert(send.begin() + static_cast<std::ptrdiff_t>(++i), more);
        }
      }
    }
  }
  return demo;
}

struct SessionTimes {
  std::map<std::string, ViewTimes> views;
  // Each scene's first frame (the step its load completed in, and its first
  // picture), the slowest where a scene comes more than once.
  std::map<std::string, double> sceneFirst;
  std::map<std::string, std::pair<double, double>> sceneFirstParts;  // its step, its drawing
  std::vector<double> perBehaviour;
  std::string failure;
};

// Plays the scenario's session through the client against the operator peer.
SessionTimes PlaySession(const platform::Json& json, bool tables) {
  SessionTimes out;
  std::string error;
  auto scenario = operatorpeer::ParseScenario(json, error);
  std::array<std::uint8_t, 32> key{};
  std::array<std::uint8_t, 16> iv{};
  if (!scenario || !operatorpeer::ReadWireKey(kSource + "/data/config.dev.json", key, iv, error)) {
    out.failure = error;
    return out;
  }
  operatorpeer::OperatorPeer peer(*scenario, key, iv, nullptr);
  peer.Start();
  // The client keeps its data in the user's folders: a fresh one for the run.
  const auto dir = std::filesystem::temp_directory_path() / ("casino-scene-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) ::setenv(var, dir.c_str(), 1);
  std::ifstream base(kSource + "/data/config.dev.json");
  platform::Json config = platform::Json::parse(base);
  config["build"]["configUrl"] = peer.ConfigUrl();
  std::ofstream(dir / "config.json") << config.dump(2);

  platform::Engine::Reset();
  app::AppOptions options;
  options.configPath = (dir / "config.json").string();
  app::Client client(options);
  if (!client.Start()) {
    out.failure = "the client did not start";
    return out;
  }
  Views now(tables);
  app::ScriptedPlayer player;
  player.Load(scenario->name, json.value("player", platform::Json::array()));
  player.Begin([&](const std::string& line) { now.Hear(line); });
  const auto unloaded = platform::SceneManager::sceneUnloaded().Add([&](platform::Scene*) { now.SceneGone(); });
  std::string loadedScene;
  const auto loaded = platform::SceneManager::sceneLoaded().Add([&](platform::Scene* scene, platform::LoadSceneMode) {
    if (scene) loadedScene = scene->name();
  });
  platform::render::SceneRenderer renderer;
  platform::render::Surface target;
  platform::render::SceneRenderer plain;
  plain.leaveOutCovered = false;
  platform::render::Surface plainPicture;
  platform::render::SceneRenderer whole;
  whole.skipCovered = false;
  platform::render::Surface wholePicture;
  constexpr int kSettled = 15;
  auto next = Clock::now();
  std::string mismatch;
  for (long frame = 0; frame < 6000 && !player.finished(); ++frame) {
    std::this_thread::sleep_until(next);
    next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
    const std::string view = now.Now();
    const double c0 = ThreadCpuMicros();
    auto t0 = Clock::now();
    platform::Engine::Step(kFrame);
    const double step = Micros(t0, Clock::now());
    const double stepCpu = ThreadCpuMicros() - c0;
    player.AfterFrame(kFrame);
    // Every frame is drawn, as a window's loop draws it, first by the
    // client's renderer (which pays for the pictures a frame is the first to
    // show); frames outside the views are filed together.
    ViewTimes& v = out.views[view.empty() ? "(other)" : view];
    v.steps.push_back(step);
    ++v.frames;
    // SCENE_BENCH_VIEW=name: only that view's frames drawn (for a profile of it).
    static const char* const only = std::getenv("SCENE_BENCH_VIEW");
    if (only && view != only) continue;
    {
      const double c1 = ThreadCpuMicros();
      auto d0 = Clock::now();
      renderer.Render(target);
      const double wall = Micros(d0, Clock::now());
      const double frameCpu = stepCpu + ThreadCpuMicros() - c1;
      v.frameCpu.push_back(frameCpu);
      v.drawWall.push_back(wall);
      if (v.frames == 1) v.firstCpu = frameCpu;
      if (!loadedScene.empty()) {
        double& first = out.sceneFirst[loadedScene];
        if (frameCpu > first) out.sceneFirstParts[loadedScene] = {stepCpu, frameCpu - stepCpu};
        first = std::max(first, frameCpu);
        loadedScene.clear();
      }
      if (v.frames >= kSettled) v.draws.push_back(wall);
    }
    if (view.empty()) continue;
    // Each frame of a view drawn once it has settled (a quarter second after
    // it came), as the client draws every frame; every 30th frame drawn again
    // with every covered part drawn too, which must give the same picture.
    if (v.frames >= kSettled) {
      // Drawn again without leaving out the rows a later opaque picture
      // covers (as the renderer drew before it did): the same picture, every
      // frame.
      auto drawn = [&](platform::render::SceneRenderer& r, platform::render::Surface& s, std::vector<double>& times) {
        auto d0 = Clock::now();
        r.Render(s);
        times.push_back(Micros(d0, Clock::now()));
      };
      drawn(plain, plainPicture, v.plainDraws);
      if (plainPicture.pixels() != target.pixels() && mismatch.empty())
        mismatch = "the view \"" + view + "\" drew another picture without leaving out covered rows";
      if ((v.frames - kSettled) % 30 == 0) {
        auto d1 = Clock::now();
        whole.Render(wholePicture);
        v.wholeDraws.push_back(Micros(d1, Clock::now()));
        if (wholePicture.pixels() != target.pixels() && mismatch.empty())
          mismatch = "the view \"" + view + "\" drew another picture with its covered parts drawn";
      }
    }
    // An empty Update in the home view: frames with a block of empty
    // behaviours beside the frames right after it goes.
    if (view == "home" && v.frames == 60) {
      constexpr int kBlock = 5000;
      auto* holder = platform::GameObject::Create("EmptyBehaviours");
      for (int i = 0; i < kBlock; ++i) holder->AddComponent<EmptyBehaviour>();
      platform::Engine::Step(kFrame);
      std::vector<double> with, without;
      for (int i = 0; i < 30; ++i) {
        auto w0 = Clock::now();
        platform::Engine::Step(kFrame);
        with.push_back(Micros(w0, Clock::now()));
      }
      platform::DestroyImmediate(holder);
      for (int i = 0; i < 30; ++i) {
        auto w0 = Clock::now();
        platform::Engine::Step(kFrame);
        without.push_back(Micros(w0, Clock::now()));
      }
      out.perBehaviour.push_back((Quantile(with, 0.5) - Quantile(without, 0.5)) * 1000.0 / kBlock);
      next = Clock::now();
    }
  }
  if (!player.succeeded())
    out.failure = player.finished() ? player.failure() : "the session did not reach its end in 6000 frames";
  else if (!mismatch.empty())
    out.failure = mismatch;
  platform::SceneManager::sceneUnloaded().Remove(unloaded);
  platform::SceneManager::sceneLoaded().Remove(loaded);
  platform::Engine::Quit();
  platform::Engine::Reset();
  peer.Stop();
  std::filesystem::remove_all(dir);
  return out;
}

// The table of one session, and its figures as "name value" lines.
std::string Report(const SessionTimes& times, double emptyStep, double clear) {
  std::printf("\n%-18s %8s %10s %10s %10s %9s %11s %10s %11s %11s %10s %10s %10s %8s\n", "view", "frames", "step med",
              "step p90", "step max", "/empty", "draw med", "/clear", "uncovered", "all drawn", "cpu p99", "first",
              "wall p90", ">4ms");
  std::vector<double> allCpu, allWall;
  int over = 0;
  std::string figures;
  auto figure = [&](const std::string& name, double value) { figures += name + " " + std::to_string(value) + "\n"; };
  for (auto& [name, v] : times.views) {
    const double med = Quantile(v.steps, 0.5), p90 = Quantile(v.steps, 0.9), max = Quantile(v.steps, 1.0);
    const double draw = Quantile(v.draws, 0.5), whole = Quantile(v.wholeDraws, 0.5);
    const double uncovered = Quantile(v.plainDraws, 0.5);
    const double cpu99 = Quantile(v.frameCpu, 0.99), wall90 = Quantile(v.drawWall, 0.9);
    const int over4 = static_cast<int>(std::count_if(v.frameCpu.begin(), v.frameCpu.end(), [](double c) { return c > 4000; }));
    over += over4;
    allCpu.insert(allCpu.end(), v.frameCpu.begin(), v.frameCpu.end());
    allWall.insert(allWall.end(), v.drawWall.begin(), v.drawWall.end());
    std::printf("%-18s %8d %8.1fus %8.1fus %8.1fus %9.1f %9.2fms %10.1f %9.2fms %9.2fms %8.2fms %8.2fms %8.2fms %8d\n",
                name.c_str(), v.frames, med, p90, max, med / emptyStep, draw / 1000.0, draw / clear, uncovered / 1000.0,
                whole / 1000.0, cpu99 / 1000.0, v.firstCpu / 1000.0, wall90 / 1000.0, over4);
    std::string key = name;
    std::replace(key.begin(), key.end(), ' ', '_');
    figure(key + "_step_med_us", med);
    figure(key + "_step_p90_us", p90);
    figure(key + "_draw_ms", draw / 1000.0);
    figure(key + "_draw_uncovered_ms", uncovered / 1000.0);
    figure(key + "_draw_all_ms", whole / 1000.0);
    figure(key + "_cpu_p99_ms", cpu99 / 1000.0);
    figure(key + "_first_ms", v.firstCpu / 1000.0);
    figure(key + "_draw_wall_p90_ms", wall90 / 1000.0);
    figure(key + "_over_4ms", over4);
  }
  std::printf("every frame: %zu, main-thread processor time p99 %.2fms, max %.2fms, %d over 4 ms; drawing's wall "
              "time p50 %.2fms, p90 %.2fms\n",
              allCpu.size(), Quantile(allCpu, 0.99) / 1000.0, Quantile(allCpu, 1.0) / 1000.0, over,
              Quantile(allWall, 0.5) / 1000.0, Quantile(allWall, 0.9) / 1000.0);
  figure("draws_wall_p90_ms", Quantile(allWall, 0.9) / 1000.0);
  figure("frames_cpu_p99_ms", Quantile(allCpu, 0.99) / 1000.0);
  for (const auto& [scene, cpu] : times.sceneFirst) {
    const auto [stepPart, drawPart] = times.sceneFirstParts.at(scene);
    std::printf("first frame of %s: %.2fms (step %.2fms, drawing %.2fms)\n", scene.c_str(), cpu / 1000.0,
                stepPart / 1000.0, drawPart / 1000.0);
    figure("first_frame_" + scene + "_ms", cpu / 1000.0);
  }
  figure("frames_over_4ms", over);
  const double update = Quantile(times.perBehaviour, 0.5);
  std::printf("empty scene step %.2fus, bare clear %.3fms, empty Update per behaviour in the home view %.1fns\n",
              emptyStep, clear / 1000.0, update);
  std::fflush(stdout);
  figure("empty_update_ns", update);
  return figures;
}

// Each session runs in a process of its own: the client's static state
// (connections, settings, caches) is that of a fresh start, as on a device.
void RunSession(benchmark::State& state, const std::string& scenario, bool fourSeats, bool tables = false) {
  const double emptyStep = EmptySceneStepMicros();
  const double clear = ClearMicros();
  std::ifstream file(kSource + "/data/scenarios/" + scenario + ".json");
  platform::Json demo = platform::Json::parse(file);
  for (auto _ : state) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
      state.SkipWithError("no pipe");
      return;
    }
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipeEnds[0]);
      // SCENE_BENCH_ALONE=1: drawing on the main thread alone (the band
      // workers are made while the process may run on one processor only,
      // so they have no helpers; the main thread then runs anywhere again).
      if (const char* alone = std::getenv("SCENE_BENCH_ALONE"); alone && std::string(alone) == "1") {
        cpu_set_t all, one;
        ::sched_getaffinity(0, sizeof all, &all);
        CPU_ZERO(&one);
        for (int c = 0; c < CPU_SETSIZE; ++c)
          if (CPU_ISSET(c, &all)) {
            CPU_SET(c, &one);
            break;
          }
        ::sched_setaffinity(0, sizeof one, &one);
        platform::render::BandWorkers::Get();
        ::sched_setaffinity(0, sizeof all, &all);
      }
      SessionTimes times = PlaySession(fourSeats ? FourSeats(demo) : demo, tables);
      std::string out = times.failure.empty() ? Report(times, emptyStep, clear) : "failure " + times.failure + "\n";
      for (std::size_t done = 0; done < out.size();) {
        ssize_t n = ::write(pipeEnds[1], out.data() + done, out.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
      }
      ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string in;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) in.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (in.rfind("failure ", 0) == 0 || in.empty()) {
      const std::string why = in.empty() ? "the session's process ended without figures" : in.substr(8);
      state.SkipWithError(why.c_str());
      return;
    }
    std::istringstream lines(in);
    std::string name;
    double value = 0;
    while (lines >> name >> value) state.counters[name] = value;
  }
  state.counters["empty_scene_step_us"] = emptyStep;
  state.counters["clear_ms"] = clear / 1000.0;
}

void BM_DemoSession(benchmark::State& state) { RunSession(state, "demo", false); }
void BM_DemoSessionFourSeats(benchmark::State& state) { RunSession(state, "demo", true); }
// The mini-game popups over the home view, and Capsa Banting's hand to its
// system jackpot, as their scenarios play them.
void BM_HighLowSession(benchmark::State& state) { RunSession(state, "highlow", false); }
void BM_SnailSession(benchmark::State& state) { RunSession(state, "snail", false); }
void BM_BantingSession(benchmark::State& state) { RunSession(state, "banting", false); }
// The full tables, each timed over all its frames: animal dice's busiest
// frames beside the other games' in the same run.
void BM_FullTable(benchmark::State& state, const char* scenario) { RunSession(state, scenario, false, true); }
BENCHMARK_CAPTURE(BM_FullTable, animaldice, "animaldice-full")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_FullTable, banting, "banting-full")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_FullTable, domino99, "domino99-full")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_DemoSession)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_DemoSessionFourSeats)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_HighLowSession)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_SnailSession)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_BantingSession)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
