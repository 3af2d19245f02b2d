/*
 * Advances the engine one frame at a time over a single shared state. Step moves the clocks, then
 * runs hooks, starts, fixed updates, updates, delayed calls, routines and late updates, and leaves
 * destruction, loading and slot compaction to the end. Callbacks may add or remove behaviours,
 * hooks and delayed calls while a list is being walked, so the loops fix their length up front and
 * mark removed entries instead of erasing them. The rest of the code reads or sets the same state:
 * application events, reset, time and random numbers.
 */
#include "platform/engine/Engine.h"

#include <algorithm>

#include "platform/engine/EngineState.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace platform {

EngineState& State() {
  static EngineState* state = new EngineState();  // outlives every static that may use it
  return *state;
}

namespace {

// The engine's own host for routines that belong to no scene object.
class EngineHost final : public Behaviour {};

// Runs the hooks present when the phase began that are still present: a hook
// added by a hook waits for the next frame, one removed by a hook is skipped.
void RunHooks(FramePhase phase) {
  auto& s = State();
  auto& list = s.hooks[static_cast<int>(phase)];
  const std::size_t n = list.size();
  ++s.hookPassDepth;
  for (std::size_t i = 0; i < n; ++i) {
    if (list[i].token == 0) continue;
    // The function lives in its own allocation, so this pointer holds even if the hook adds
    // another and the list reallocates.
    std::function<void()>* hook = list[i].call.get();
    detail::GuardCall("a frame hook", nullptr, *hook);
  }
  // Only the outermost pass erases, and it sweeps every phase, since a hook may have removed
  // entries from a list other than its own.
  if (--s.hookPassDepth == 0)
    for (auto& l : s.hooks) std::erase_if(l, [](const EngineState::HookEntry& h) { return h.token == 0; });
}

void RunPendingStarts() {
  auto& s = State();
  // A Start that queues further behaviours gets them started in the next round of the same frame.
  // After 64 rounds the remainder waits for the next frame, so a chain of Starts that keeps
  // spawning cannot hang it.
  for (int round = 0; round < 64 && !s.pendingStart.empty(); ++round) {
    auto batch = std::move(s.pendingStart);
    s.pendingStart.clear();
    for (auto& ref : batch) {
      Behaviour* b = ref.get();
      if (!b) continue;
      // Cleared before the checks, so a behaviour skipped as inactive is not left marked as queued
      // after leaving the list.
      EngineAccess::startQueued(*b) = false;
      if (EngineAccess::started(*b) || !b->isActiveAndEnabled()) continue;
      EngineAccess::SetStarted(*b);
      detail::GuardCall("Start", b, [&] { b->Start(); });
    }
  }
}

template <class Call>
void ForEachRunningBehaviour(const char* what, FramePhase phase, Call call) {
  auto& s = State();
  const auto bit = static_cast<std::uint8_t>(1u << static_cast<unsigned>(phase));
  // The count is taken once: behaviours added during the pass are not visited until the next one.
  std::size_t n = s.behaviours.size();
  for (std::size_t i = 0; i < n; ++i) {
    const EngineState::BehaviourSlot& slot = s.behaviours[i];
    Behaviour* b = slot.behaviour;
    if (!b || !slot.running || (slot.emptyPhases & bit)) continue;
    if (!b->enabled() || !b->gameObject()->activeInHierarchy()) continue;
    try {
      // Reset before each call. If the call leaves this naming the same behaviour, the phase's bit
      // is set in its slot and later passes skip it for that phase.
      s.emptyPhaseOf = nullptr;
      call(b);
      // The call may have added behaviours (the slots moved) or ended this one.
      if (s.emptyPhaseOf == b && s.behaviours[i].behaviour == b) s.behaviours[i].emptyPhases |= bit;
    } catch (const std::exception& e) {
      detail::LogStepException(what, b, e.what());
    } catch (...) {
      detail::LogStepException(what, b, "unknown exception");
    }
  }
}

void CompactBehaviours() {
  auto& s = State();
  // Compacts only once a quarter of the slots are holes: with 100 slots, 24 holes give 96 and are
  // left alone, 25 give 100 and are removed. Behaviours store their slot index, so the indices are
  // rewritten after the erase.
  if (s.behaviourHoles == 0 || s.behaviourHoles * 4 < s.behaviours.size()) return;
  std::erase_if(s.behaviours, [](const EngineState::BehaviourSlot& slot) { return !slot.behaviour; });
  for (std::size_t i = 0; i < s.behaviours.size(); ++i) EngineAccess::registryIndex(*s.behaviours[i].behaviour) = i;
  s.behaviourHoles = 0;
}

template <class Call>
void ForEachAwakeBehaviour(const char* what, Call call) {
  auto& s = State();
  // Targets are collected as references first, because a callback may change the registry; one
  // destroyed by an earlier callback then reads as null and is skipped.
  std::vector<Ref<Behaviour>> targets;
  for (const auto& slot : s.behaviours)
    if (Behaviour* b = slot.behaviour; b && EngineAccess::awoken(*b) && b->isActiveAndEnabled()) targets.emplace_back(b);
  for (auto& r : targets)
    if (Behaviour* b = r.get()) detail::GuardCall(what, b, [&] { call(b); });
}

void DestroyAll() {
  auto& s = State();
  std::vector<GameObject*> roots;
  for (auto& sc : s.scenes)
    for (GameObject* r : sc->GetRootGameObjects()) roots.push_back(r);
  if (s.persistent)
    for (GameObject* r : s.persistent->GetRootGameObjects()) roots.push_back(r);
  // Tearing down one root may destroy another, so the raw pointers become references before the
  // first teardown.
  std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
  for (auto& r : refs)
    if (GameObject* g = r.get()) detail::TearDown(g);
  s.tasks.clear();
  s.scenes.clear();
  s.persistent.reset();
  s.active = nullptr;
}

}  // namespace

namespace detail {

Behaviour* GlobalHost() {
  auto& s = State();
  // Created on first use and again whenever the previous host has died, for example after a reset.
  if (Behaviour* b = s.globalHost.get()) return b;
  GameObject* go = GameObject::Create("[Engine]");
  DontDestroyOnLoad(go);
  s.globalHost = go->AddComponent<EngineHost>();
  return s.globalHost.get();
}

void RunInvokes() {
  auto& s = State();
  // Calls scheduled by a running call lie beyond this count and wait for the next frame.
  std::size_t n = s.invokes.size();
  for (std::size_t i = 0; i < n; ++i) {
    InvokeEntry& e = s.invokes[i];
    if (e.cancelled || !e.target) {
      e.cancelled = true;
      continue;
    }
    if (s.time + 1e-6 < e.due) continue;
    Behaviour* b = e.target.get();
    // The name is copied and the entry updated before the call, which may grow the list and leave
    // the reference dangling. A repeat is due from its schedule, not from now: due at 1.0 with
    // rate 0.5 and run at 1.1, it is next due at 1.5. An entry runs at most once a frame.
    std::string name = e.name;
    if (e.repeatRate > 0) e.due += e.repeatRate;
    else e.cancelled = true;
    GuardCall("Invoke", b, [&] {
      if (!b->CallMessage(name)) Log::DeveloperError("Invoke: " + b->TypeName() + " has no method \"" + name + "\"");
    });
  }
  std::erase_if(s.invokes, [](const InvokeEntry& e) { return e.cancelled; });
}

void ProcessDestroys() {
  auto& s = State();
  // Destroying an object may queue more destroys; those already due go in the next round, up to 64
  // rounds, and the others stay queued.
  for (int round = 0; round < 64 && !s.destroys.empty(); ++round) {
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& d : s.destroys) (s.time + 1e-6 >= d.due ? due : later).push_back(std::move(d));
    s.destroys = std::move(later);
    if (due.empty()) break;
    for (auto& d : due) {
      Object* o = d.target.get();
      if (!o) continue;
      if (d.isComponent) DestroyImmediate(static_cast<Component*>(o));
      else DestroyImmediate(static_cast<GameObject*>(o));
    }
  }
}

}  // namespace detail

// ------------------------------------------------------------------- Engine

FrameHook& FrameHook::operator=(FrameHook&& o) noexcept {
  if (this != &o) {
    Reset();
    phase_ = o.phase_;
    // The source's token becomes zero, so only one handle can remove the hook.
    token_ = std::exchange(o.token_, 0);
  }
  return *this;
}

void FrameHook::Reset() {
  if (!token_) return;
  auto& s = State();
  auto& list = s.hooks[static_cast<int>(phase_)];
  for (auto& h : list)
    if (h.token == token_) h.token = 0;
  // Outside a pass the entry goes now; inside one, when the pass ends (the
  // hook may be the one running).
  if (s.hookPassDepth == 0) std::erase_if(list, [](const EngineState::HookEntry& h) { return h.token == 0; });
  token_ = 0;
}

FrameHook Engine::AddHook(FramePhase phase, std::function<void()> hook) {
  auto& s = State();
  int token = ++s.hookToken;
  s.hooks[static_cast<int>(phase)].push_back({token, std::make_unique<std::function<void()>>(std::move(hook))});
  return FrameHook(phase, token);
}

void Engine::Step(double seconds) {
  auto& s = State();
  if (seconds < 0) seconds = 0;
  ++s.frame;
  s.unscaledDeltaTime = static_cast<float>(seconds);
  s.deltaTime = static_cast<float>(seconds * s.timeScale);
  s.time += seconds * s.timeScale;
  s.unscaledTime += seconds;
  s.realtime += seconds;

  // 1. Input.
  RunHooks(FramePhase::Input);

  // 2. Start, then fixed steps for the scaled time that passed.
  RunPendingStarts();
  s.fixedAccumulator += seconds * s.timeScale;
  float frameDelta = s.deltaTime;
  // Runs as many fixed steps as the scaled time covers: with a step of 0.02, a frame of 0.05 runs
  // two and carries 0.01 over. Past 1000 steps the backlog stays for later frames.
  for (int steps = 0; s.fixedAccumulator + 1e-6 >= s.fixedDeltaTime && steps < 1000; ++steps) {
    s.fixedAccumulator -= s.fixedDeltaTime;
    // Code in a fixed step sees the fixed length as its delta; the frame's own value is restored
    // after the loop.
    s.deltaTime = s.fixedDeltaTime;
    ForEachRunningBehaviour("FixedUpdate", FramePhase::FixedUpdate, [](Behaviour* b) { b->FixedUpdate(); });
    RunHooks(FramePhase::FixedUpdate);
  }
  s.deltaTime = frameDelta;

  // 3. Update.
  ForEachRunningBehaviour("Update", FramePhase::Update, [](Behaviour* b) { b->Update(); });
  RunHooks(FramePhase::Update);

  // 4. Delayed calls and routines.
  detail::RunInvokes();
  detail::ResumeRoutines(false);
  RunHooks(FramePhase::Routines);

  // 5. LateUpdate.
  ForEachRunningBehaviour("LateUpdate", FramePhase::LateUpdate, [](Behaviour* b) { b->LateUpdate(); });
  RunHooks(FramePhase::LateUpdate);

  // 6. End of frame.
  detail::ResumeRoutines(true);
  RunHooks(FramePhase::EndOfFrame);
  detail::ProcessDestroys();
  detail::ProcessLoads();
  // Last, because it moves slots and changes indices, which no pass over the behaviours may be
  // relying on at that point.
  CompactBehaviours();
}

void Engine::Run(double seconds, double frameSeconds) {
  if (frameSeconds <= 0) return;
  double elapsed = 0;
  while (elapsed + 1e-9 < seconds) {
    // The last step is cut to fit: 1 second in frames of 0.3 gives 0.3, 0.3, 0.3 and 0.1.
    double step = std::min(frameSeconds, seconds - elapsed);
    Step(step);
    elapsed += step;
  }
}

Coroutine Engine::StartRoutine(Routine routine) { return detail::GlobalHost()->StartCoroutine(std::move(routine)); }

void Engine::SetApplicationPause(bool paused) {
  State().paused = paused;
  ForEachAwakeBehaviour("OnApplicationPause", [paused](Behaviour* b) { b->OnApplicationPause(paused); });
}

void Engine::SetApplicationFocus(bool focused) {
  ForEachAwakeBehaviour("OnApplicationFocus", [focused](Behaviour* b) { b->OnApplicationFocus(focused); });
}

bool Engine::isPaused() { return State().paused; }

void Engine::Quit() {
  auto& s = State();
  if (s.quit) return;
  // Set before anyone is told, so a quit handler that calls Quit again returns at once.
  s.quit = true;
  ForEachAwakeBehaviour("OnApplicationQuit", [](Behaviour* b) { b->OnApplicationQuit(); });
  s.quitting.Invoke();
}

bool Engine::quitRequested() { return State().quit; }
Event<>& Engine::quitting() { return State().quitting; }

void Engine::Reset() {
  auto& s = State();
  // Objects go first, while the state their teardown may use still exists; the queues and clocks
  // are cleared after that.
  DestroyAll();
  s.behaviours.clear();
  s.behaviourHoles = 0;
  s.pendingStart.clear();
  s.pendingAwake.clear();
  s.buildDepth = 0;
  s.invokes.clear();
  s.destroys.clear();
  s.loads.clear();
  s.registry.clear();
  s.globalHost.reset();
  s.frame = 0;
  s.time = s.unscaledTime = s.realtime = s.fixedAccumulator = 0;
  s.deltaTime = s.unscaledDeltaTime = 0;
  s.timeScale = 1;
  s.fixedDeltaTime = 0.02f;
  s.now = nullptr;
  // A fixed seed makes the random sequence repeat after each reset.
  s.random.seed(0u);
  s.quit = false;
  s.paused = false;
  s.taskOrder = 0;
  Log::Clear();
}

std::size_t Engine::behaviourCount() { return State().behaviours.size() - State().behaviourHoles; }

std::size_t Engine::routineCount() {
  auto& t = State().tasks;
  return static_cast<std::size_t>(std::count_if(t.begin(), t.end(), [](auto& p) { return !p->finished; }));
}

// --------------------------------------------------------------------- Time

float Time::deltaTime() { return State().deltaTime; }
double Time::time() { return State().time; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
double Time::unscaledTime() { return State().unscaledTime; }
double Time::realtimeSinceStartup() { return State().realtime; }
std::uint64_t Time::frameCount() { return State().frame; }
float Time::timeScale() { return State().timeScale; }
// Negative scales become 0, which stops scaled time while the unscaled clocks run on.
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0 ? 0 : scale; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
  if (seconds > 0) State().fixedDeltaTime = seconds;
}
void Time::AdvanceRealtime(double seconds) {
  // Moves only the realtime clock; scaled and unscaled time and the frame count stay put.
  if (seconds > 0) State().realtime += seconds;
}
Time::Clock::time_point Time::Now() {
  auto& now = State().now;
  return now ? now() : Clock::now();
}
void Time::SetNowProvider(std::function<Clock::time_point()> provider) { State().now = std::move(provider); }
std::tm Time::LocalNow() {
  const std::time_t t = Clock::to_time_t(Now());
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}
std::chrono::sys_days Time::LocalDay(Clock::time_point when) {
  const std::time_t t = Clock::to_time_t(when);
  std::tm local{};
  localtime_r(&t, &local);
  // The C calendar counts years from 1900 and months from 0: 124 and 2 mean March 2024.
  return std::chrono::sys_days{std::chrono::year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
}
std::chrono::sys_days Time::Today() { return LocalDay(Now()); }
std::optional<std::chrono::sys_days> Time::ParseDay(std::string_view text) {
  // Accepts exactly ten characters in the form 2024-03-05. A non-digit makes its number -1 and the
  // text is refused, as is a date that does not exist, such as 2024-02-30.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto number = [&](std::size_t from, std::size_t count) {
    int v = 0;
    for (std::size_t i = from; i < from + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return -1;
      v = v * 10 + (text[i] - '0');
    }
    return v;
  };
  const int y = number(0, 4), m = number(5, 2), d = number(8, 2);
  if (y < 0 || m < 0 || d < 0) return std::nullopt;
  const std::chrono::year_month_day ymd{std::chrono::year{y} / static_cast<unsigned>(m) / static_cast<unsigned>(d)};
  if (!ymd.ok()) return std::nullopt;
  return std::chrono::sys_days{ymd};
}
void Time::PinToday(std::chrono::sys_days day) {
  // Measured from the real clock, not from Now, so pinning twice does not add up. The shift is in
  // whole days and the clock keeps running, so the pinned day still rolls over.
  const auto offset = day - LocalDay(Clock::now());
  State().now = [offset] { return Clock::now() + offset; };
}

// ------------------------------------------------------------------- Random

void Random::InitState(std::uint32_t seed) { State().random.seed(seed); }

std::uint32_t Random::NextUInt() { return static_cast<std::uint32_t>(State().random()); }

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty or reversed range returns the minimum without drawing a number. The distribution
  // includes both ends, hence the minus one below.
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(State().random);
}

// Dividing by the largest 32-bit value makes both 0 and 1 possible results, which is why the float
// Range includes its maximum.
float Random::value() { return static_cast<float>(static_cast<double>(NextUInt()) / 4294967295.0); }

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

bool Random::CoinFlip() { return (NextUInt() & 1u) != 0; }

Quaternion Random::rotationUniform() {
  // Shoemake's method: uniform over the unit sphere of quaternions.
  double u1 = value(), u2 = value() * 2.0 * Mathf::PI, u3 = value() * 2.0 * Mathf::PI;
  // The squares of these two radii add up to 1, so the quaternion has unit length whatever the
  // angles are.
  double a = std::sqrt(1.0 - u1), b = std::sqrt(u1);
  return Quaternion{static_cast<float>(a * std::sin(u2)), static_cast<float>(a * std::cos(u2)),
                    static_cast<float>(b * std::sin(u3)), static_cast<float>(b * std::cos(u3))};
}

}  // namespace platform
