// Routine semantics: first step inline, resumption after Update, waits, nesting,
// death with the host, exceptions, and the chaining helper.

#include <string>
#include <vector>

#include "platform/engine/Chain.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

using namespace platform;
using testsupport::EngineTest;

namespace {

// One log shared by the host, the routines and the tests, because what most tests here check is
// the order of entries from different sources.
std::vector<std::string> g_log;

// Its two entries mark the phases of a frame, so a routine's entry between or after them shows
// when it ran.
class Host : public Behaviour {
 public:
  void Update() override { g_log.push_back("Update"); }
  void LateUpdate() override { g_log.push_back("LateUpdate"); }
};

// Logs before each wait, so n steps take n frames: Steps(2) logs step0 at the start, step1 in
// frame 1 and "end" in frame 2.
Routine Steps(int n) {
  for (int i = 0; i < n; ++i) {
    g_log.push_back("step" + std::to_string(i));
    co_await NextFrame{};
  }
  g_log.push_back("end");
}

// Gives each test a host that has already been through one frame. The log is global and outlives a
// test, so it is cleared first, and again to drop what the starting frame wrote.
class Routines : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_log.clear();
    host = GameObject::Create("host")->AddComponent<Host>();
    Frames(1);  // host started
    g_log.clear();
  }
  Host* host = nullptr;
};

}  // namespace

TEST_F(Routines, FirstStepInlineThenOncePerFrameAfterUpdate) {
  host->StartCoroutine(Steps(2));
  // No frame has run yet, so step0 must come from StartCoroutine itself.
  EXPECT_EQ(g_log, (std::vector<std::string>{"step0"}));
  g_log.clear();
  Frames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"Update", "step1", "LateUpdate"}));
  g_log.clear();
  Frames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"Update", "end", "LateUpdate"}));
  EXPECT_EQ(Engine::routineCount(), 0u);
}

TEST_F(Routines, WaitForSecondsResumesOnFirstFrameAtOrAfterTheTime) {
  struct Case {
    float timeScale;
    float wait;
    int frames;  // at 60 frames a second
  };
  // The frame count is wait times 60 divided by the time scale: 1.5 s at scale 2 gives 45, and 0.1
  // s at scale 0.5 gives 12. A wait of zero still costs one frame.
  for (Case c : {Case{1, 1.5f, 90}, Case{2, 1.5f, 45}, Case{1, 0.0f, 1}, Case{0.5f, 0.1f, 12}}) {
    Time::SetTimeScale(c.timeScale);
    bool done = false;
    // State comes in as parameters and not captures. The lambda object dies at the end of this
    // statement, while parameters are kept in the coroutine's own frame; the references point to
    // locals that outlive the wait.
    host->StartCoroutine([](bool& d, float s) -> Routine {
      co_await WaitForSeconds{s};
      d = true;
    }(done, c.wait));
    int n = FramesUntil([&] { return done; });
    EXPECT_EQ(n, c.frames) << "scale " << c.timeScale << " wait " << c.wait;
  }
}

TEST_F(Routines, RealtimeWaitIgnoresTimeScaleAndFollowsTheRealClock) {
  // Scaled time stands still at zero, so only the real clock can end this wait.
  Time::SetTimeScale(0);
  bool done = false;
  host->StartCoroutine([](bool& d) -> Routine {
    co_await WaitForSecondsRealtime{5};
    d = true;
  }(done));
  Frames(1);
  Time::AdvanceRealtime(5);  // time spent in the background
  // Moving the clock resumes nothing by itself; the wait is looked at again when the next frame
  // runs.
  EXPECT_FALSE(done);
  Frames(1);
  EXPECT_TRUE(done);
}

TEST_F(Routines, NestedRoutinesRunInlineAndResumeTheirParent) {
  host->StartCoroutine([]() -> Routine {
    g_log.push_back("outer-begin");
    // The child finishes in frame 1 and its parent carries on in that same frame, so everything
    // from "end" to "outer-end" falls between Update and LateUpdate.
    co_await Steps(1);   // runs its first step now
    g_log.push_back("outer-after");
    co_await []() -> Routine {
      g_log.push_back("instant");  // finishes in its first step: no frame passes
      co_return;
    }();
    g_log.push_back("outer-end");
  }());
  EXPECT_EQ(g_log, (std::vector<std::string>{"outer-begin", "step0"}));
  g_log.clear();
  Frames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"Update", "end", "outer-after", "instant", "outer-end", "LateUpdate"}));
}

TEST_F(Routines, WaitOnAnotherRoutineByHandle) {
  Coroutine inner = host->StartCoroutine(Steps(3));
  bool after = false;
  host->StartCoroutine([](Coroutine c, bool& a) -> Routine {
    co_await c;
    a = true;
  }(inner, after));
  int n = FramesUntil([&] { return after; });
  EXPECT_FALSE(inner.running());
  EXPECT_EQ(n, 3);  // inner ends in frame 3; the waiter, started after it, sees that in the same frame
}

TEST_F(Routines, KeepWaitingObjectsAndPredicates) {
  // Any object with a keepWaiting method can be awaited. The flag is lowered from outside later,
  // so the wait has to read this object and not a copy.
  struct Flag {
    bool waiting = true;
    bool keepWaiting() const { return waiting; }
  } flag;
  int counter = 0;
  bool done = false;
  host->StartCoroutine([](Flag& f, int& c, bool& d) -> Routine {
    co_await f;
    co_await WaitUntil{[&c] { return c >= 3; }};
    d = true;
  }(flag, counter, done));
  Frames(5);
  EXPECT_FALSE(done);
  flag.waiting = false;
  // This frame ends the first wait only; the routine moves on to the second, whose counter is
  // still 0.
  Frames(1);
  EXPECT_FALSE(done);
  counter = 3;
  Frames(1);
  EXPECT_TRUE(done);
}

TEST_F(Routines, EndOfFrameRunsAfterLateUpdate) {
  // Other waits resume between Update and LateUpdate; this one comes after both, within the same
  // frame.
  host->StartCoroutine([]() -> Routine {
    co_await WaitForEndOfFrame{};
    g_log.push_back("eof");
  }());
  Frames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"Update", "LateUpdate", "eof"}));
}

TEST_F(Routines, EndWithTheirHostSilently) {
  // Its destructor reports when the routine's locals are destroyed, which is how the test sees
  // that a suspended routine was really freed.
  struct Guard {
    bool* destroyed;
    ~Guard() { *destroyed = true; }
  };
  bool localsFreed = false;
  bool reached = false;
  host->StartCoroutine([](bool& freed, bool& r) -> Routine {
    Guard g{&freed};
    co_await WaitForSeconds{1};
    r = true;
  }(localsFreed, reached));
  host->gameObject()->SetActive(false);
  // Checked before any frame runs: deactivating the host frees the routine at once.
  EXPECT_TRUE(localsFreed);
  host->gameObject()->SetActive(true);
  // At 60 frames a second this is two seconds, well past the one second wait, so a routine revived
  // by the reactivation would have set the flag.
  Frames(120);
  EXPECT_FALSE(reached);

  // Destroyed host.
  localsFreed = false;
  host->StartCoroutine([](bool& freed, bool& r) -> Routine {
    Guard g{&freed};
    co_await NextFrame{};
    co_await NextFrame{};
    r = true;
  }(localsFreed, reached));
  Destroy(host->gameObject());
  Frames(3);
  EXPECT_TRUE(localsFreed);
  EXPECT_FALSE(reached);
  EXPECT_TRUE(Log::DeveloperErrors().empty());
}

TEST_F(Routines, StartingOnAnInactiveHostDoesNothing) {
  host->gameObject()->SetActive(false);
  Coroutine c = host->StartCoroutine(Steps(1));
  // The handle is empty and even the first step, normally run inline, is skipped.
  EXPECT_FALSE(c);
  EXPECT_TRUE(g_log.empty());
}

TEST_F(Routines, StopByHandleAndStopAll) {
  Coroutine a = host->StartCoroutine(Steps(5));
  host->StartCoroutine(Steps(5));
  host->StopCoroutine(a);
  EXPECT_FALSE(a.running());
  // Two routines were started and one stopped by its handle, so the other must be unaffected.
  EXPECT_EQ(Engine::routineCount(), 1u);
  host->StopAllCoroutines();
  EXPECT_EQ(Engine::routineCount(), 0u);
  g_log.clear();
  Frames(2);
  EXPECT_EQ(g_log, (std::vector<std::string>{"Update", "LateUpdate", "Update", "LateUpdate"}));
}

TEST_F(Routines, ARoutineCanStopItselfAndDeactivateItsHost) {
  bool after = false;
  host->StartCoroutine([](Host* h, bool& a) -> Routine {
    co_await NextFrame{};
    h->gameObject()->SetActive(false);  // ends this routine at its next wait
    co_await NextFrame{};
    a = true;
  }(host, after));
  Frames(3);
  EXPECT_FALSE(after);
}

TEST_F(Routines, AWaitConditionThatDeactivatesItsHostEndsTheRoutineAfterItReturns) {
  bool after = false;
  host->StartCoroutine([](Host* h, bool& a) -> Routine {
    // This string lives in the coroutine's frame and the predicate reads it after deactivating the
    // host. The frame must therefore stay alive until the predicate returns.
    std::string why = "timed out";
    co_await WaitUntil{[h, &why] {
      h->gameObject()->SetActive(false);  // stops this routine while its wait is being read
      g_log.push_back(why);
      // Reporting the wait as over does not resume the routine, because its host stopped it first.
      return true;
    }};
    a = true;
  }(host, after));
  g_log.clear();
  Frames(2);
  EXPECT_FALSE(after);
  // The host goes inactive after Update in the first frame, so neither LateUpdate nor anything
  // from the second frame is logged.
  EXPECT_EQ(g_log, (std::vector<std::string>{"Update", "timed out"}));
  EXPECT_EQ(Engine::routineCount(), 0u);
}

TEST_F(Routines, AnExceptionEndsOnlyThatRoutine) {
  bool otherRan = false;
  host->StartCoroutine([]() -> Routine {
    co_await NextFrame{};
    // The exception leaves the inner routine in frame 2 and ends the outer one too, so "never" is
    // not logged. The failure is reported once, and the other routine goes on to frame 3.
    co_await []() -> Routine {
      co_await NextFrame{};
      throw std::runtime_error("inner failure");
    }();
    g_log.push_back("never");
  }());
  host->StartCoroutine([](bool& o) -> Routine {
    co_await NextFrame{};
    co_await NextFrame{};
    co_await NextFrame{};
    o = true;
  }(otherRan));
  Frames(4);
  EXPECT_TRUE(otherRan);
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "never"), 0);
  ASSERT_EQ(Log::DeveloperErrors().size(), 1u);
  EXPECT_NE(Log::DeveloperErrors()[0].find("inner failure"), std::string::npos);
}

TEST_F(Routines, InvokeCallsAMethodByNameAfterADelay) {
  int calls = 0;
  host->RegisterMessage("Tick", [&] { ++calls; });
  // Half a second is 30 frames, so nothing may happen in the first 29.
  host->Invoke("Tick", 0.5f);
  EXPECT_TRUE(host->IsInvoking("Tick"));
  Frames(29);
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_EQ(calls, 1);
  host->InvokeRepeating("Tick", 0.0f, 1.0f);
  // Three calls fit in these 121 frames, one at the start and one after each full second, which
  // takes the count from 1 to 4.
  Frames(121);
  EXPECT_EQ(calls, 4);
  host->CancelInvoke("Tick");
  Frames(120);
  EXPECT_EQ(calls, 4);
}

TEST_F(Routines, ChainRunsWaitsAndCallsInOrderOnItsHost) {
  std::vector<std::string> order;
  // The first call has run by the end of this statement, without a frame; the second follows 30
  // frames later.
  StartChain(host).Call([&] { order.push_back("now"); }).Wait(0.5f).Call([&] { order.push_back("later"); });
  EXPECT_EQ(order, (std::vector<std::string>{"now"}));
  Frames(29);
  EXPECT_EQ(order.size(), 1u);
  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"now", "later"}));

  // A chain ends with its host.
  bool late = false;
  StartChain(host).Wait(0.1f).Call([&] { late = true; });
  Destroy(host->gameObject());
  // The wait would be over after about 6 frames, so 20 are enough to show that the call was
  // dropped.
  Frames(20);
  EXPECT_FALSE(late);

  // The engine's own host serves chains that belong to no object.
  bool global = false;
  StartChain().Wait(0.1f).Call([&] { global = true; });
  // The wait of 0.1 s is 6 frames, which leaves one to spare. The test's host is already
  // destroyed, so this chain cannot depend on it.
  Frames(7);
  EXPECT_TRUE(global);
}

TEST_F(Routines, ChainWaitUntilKeepsAPredicateThatOwnsItsCaptures) {
  std::string target = "ready";  // captured by value: the predicate owns a copy
  std::string state;
  bool called = false;
  // The predicate is called in later frames, after this statement is over, so it owns target;
  // state is held by reference so that the change below is seen.
  StartChain(host).WaitUntil([target, &state] { return state == target; }).Call([&] { called = true; });
  Frames(2);
  EXPECT_FALSE(called);
  state = "ready";
  Frames(1);
  EXPECT_TRUE(called);

  // Ended with its host while it waits.
  StartChain(host).WaitUntil([target] { return target.empty(); }).Call([&] { called = false; });
  Frames(1);
  // The predicate of the second chain cannot become true, as target holds "ready". The flag
  // staying true shows that its call was not run when the host went inactive.
  host->gameObject()->SetActive(false);
  Frames(1);
  EXPECT_TRUE(called);
  EXPECT_EQ(Engine::routineCount(), 0u);
}
