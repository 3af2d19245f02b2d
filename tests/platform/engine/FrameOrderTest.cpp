// The order of lifecycle callbacks within and across frames.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "tests/support/EngineFixture.h"

using namespace platform;
using testsupport::EngineTest;

namespace {

// Shared log that the recorders, hooks and helper behaviours append to in call order. Tests
// compare it whole, so a missing, extra or swapped callback fails the comparison. Being global, it
// can also be reached from scene builders and hooks that capture nothing.
std::vector<std::string> g_calls;

// Logs each callback as the tag plus the callback's name, such as "a.Awake". The tag is read when
// the callback runs, so a tag assigned after AddComponent shows up just in the callbacks that come
// later.
class Recorder : public Behaviour {
 public:
  explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
  std::string tag;
  void Awake() override { g_calls.push_back(tag + ".Awake"); }
  void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
  void Start() override { g_calls.push_back(tag + ".Start"); }
  void Update() override { g_calls.push_back(tag + ".Update"); }
  void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
  void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

// Gives the object and its recorder the same tag. Outside a scene build, and with no inactive
// parent, Awake and OnEnable are already logged when this returns, which is why several tests call
// Take() straight afterwards to drop them.
Recorder* MakeRecorder(const std::string& tag, Transform* parent = nullptr) {
  return GameObject::Create(tag, parent)->AddComponent<Recorder>(tag);
}

class FrameOrder : public EngineTest {
 protected:
  // Clearing after the base set-up drops whatever an earlier test or the set-up itself logged,
  // which would otherwise lead the first comparison.
  void SetUp() override {
    EngineTest::SetUp();
    g_calls.clear();
  }
  // Hands over the log and leaves it empty, so each expectation covers just the calls since the
  // previous Take(). A bare Take() discards them.
  static std::vector<std::string> Take() { return std::exchange(g_calls, {}); }
};

}  // namespace

TEST_F(FrameOrder, AwakeAtCreationStartBeforeFirstUpdateThenEveryFrame) {
  MakeRecorder("a");
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
  // Start does not come back: the second frame logs the two update phases alone.
  Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.Update", "a.LateUpdate"}));
}

TEST_F(FrameOrder, SceneLoadAwakensEverythingBeforeAnyStartAndCompletesALaterFrame) {
  SceneRegistry::Register("S", [](Scene&) {
    // A builder sets fields after AddComponent: Awake runs once the scene is built.
    auto* x = GameObject::Create("x")->AddComponent<Recorder>();
    // Had Awake run inside AddComponent, the log would read "r.Awake", from the default tag,
    // instead of "x.Awake".
    x->tag = "x";
    auto* y = GameObject::Create("y")->AddComponent<Recorder>();
    y->tag = "y";
  });
  struct Loader : Behaviour {
    bool asked = false;
    void Update() override {
      // The loader outlives the load, so without the flag it would ask for the scene again in its
      // next Update.
      if (!asked) SceneManager::LoadSceneAsync("S");
      asked = true;
    }
  };
  auto* loader = GameObject::Create("loader")->AddComponent<Loader>();
  DontDestroyOnLoad(loader->gameObject());
  Frames(1);  // the frame that asks never completes the load
  EXPECT_TRUE(Take().empty());
  EXPECT_NE(SceneManager::GetActiveScene()->name(), "S");
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "S");
  // The frame that completes the load wakes the objects one by one, each with its Awake and
  // OnEnable together, and starts none of them.
  EXPECT_EQ(Take(), (std::vector<std::string>{"x.Awake", "x.OnEnable", "y.Awake", "y.OnEnable"}));
  // Phases run across objects: both Starts, then both Updates, then both LateUpdates, rather than
  // all of x before y.
  Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"x.Start", "y.Start", "x.Update", "y.Update", "x.LateUpdate",
                                              "y.LateUpdate"}));
}

TEST_F(FrameOrder, InactiveObjectGetsAwakeAndStartOnlyWhenFirstActivated) {
  auto* go = GameObject::Create("holder");
  // Must come before AddComponent, since on an active object the recorder would wake at once.
  go->SetActive(false);
  go->AddComponent<Recorder>("i");
  Frames(2);
  EXPECT_TRUE(Take().empty());
  go->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"i.Awake", "i.OnEnable"}));
  Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"i.Start", "i.Update", "i.LateUpdate"}));
  // Switching off and on logs both callbacks without a frame in between, and a second activation
  // does not repeat Awake.
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"i.OnDisable", "i.OnEnable"}));
}

TEST_F(FrameOrder, ActivationFollowsTheHierarchy) {
  auto* parent = MakeRecorder("p");
  auto* child = MakeRecorder("c", parent->transform());
  Take();
  parent->gameObject()->SetActive(false);
  EXPECT_FALSE(child->gameObject()->activeInHierarchy());
  EXPECT_TRUE(child->gameObject()->activeSelf());
  EXPECT_EQ(Take(), (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
  // The child is already inactive through its parent, so clearing its own flag logs nothing. The
  // flag then keeps it off when the parent returns, leaving p.OnEnable alone in the log.
  child->gameObject()->SetActive(false);
  parent->gameObject()->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"p.OnEnable"}));

  // Re-parenting under an inactive parent deactivates.
  auto* off = GameObject::Create("off");
  off->SetActive(false);
  // The child has to be active before the move, or re-parenting would have nothing to disable. The
  // Take() below drops the OnEnable this causes.
  child->gameObject()->SetActive(true);
  Take();
  child->transform()->SetParent(off->transform());
  EXPECT_EQ(Take(), (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(FrameOrder, DisabledBehaviourIsAwakenedButNotStartedOrUpdated) {
  auto* go = GameObject::Create("g");
  go->SetActive(false);
  auto* r = go->AddComponent<Recorder>("d");
  // Disabled while the object is still inactive, so the activation below meets a component that is
  // off: Awake depends on the object, OnEnable also on the component.
  r->SetEnabled(false);
  go->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"d.Awake"}));
  Frames(1);
  EXPECT_TRUE(Take().empty());
  r->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"d.OnEnable", "d.Start", "d.Update", "d.LateUpdate"}));
}

TEST_F(FrameOrder, DestroyIsDeferredToTheEndOfTheFrame) {
  auto* a = MakeRecorder("a");
  auto* child = MakeRecorder("k", a->transform());
  // A Ref turns false once its target is destroyed, so the test can ask about the recorders
  // afterwards without touching the raw pointers, which dangle by then.
  Ref<Recorder> ra(a), rc(child);
  Frames(1);
  Take();
  Destroy(a->gameObject());
  EXPECT_TRUE(ra);  // still there until the frame ends
  // The doomed objects still get a full Update and LateUpdate in this frame. Teardown follows,
  // with OnDisable for the whole hierarchy, parent first, before any OnDestroy.
  Frames(1);
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rc);
  auto calls = Take();
  std::vector<std::string> expected{"a.Update", "k.Update", "a.LateUpdate", "k.LateUpdate",
                                    "a.OnDisable", "k.OnDisable", "a.OnDestroy", "k.OnDestroy"};
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(Engine::behaviourCount(), 0u);
}

TEST_F(FrameOrder, DelayedDestroyAndComponentDestroy) {
  auto* a = MakeRecorder("a");
  auto* extra = a->gameObject()->AddComponent<Recorder>("e");
  Ref<Recorder> re(extra);
  // Destroying a component leaves its object and sibling alone, so the lookup below still finds a
  // recorder.
  Destroy(extra);
  Frames(1);
  EXPECT_FALSE(re);
  EXPECT_NE(a->GetComponent<Recorder>(), nullptr);

  Ref<GameObject> go(a->gameObject());
  Destroy(a->gameObject(), 0.5f);
  // The bounds fit a step of 1/60 s: 29 frames make about 0.483 s, short of the 0.5 s delay, and
  // 31 make about 0.517 s. Frame 30 lands on the limit itself, where rounding could decide, so it
  // is not checked.
  Frames(29);
  EXPECT_TRUE(go);
  Frames(2);
  EXPECT_FALSE(go);
}

TEST_F(FrameOrder, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
  struct Thrower : Behaviour {
    void Update() override { throw std::runtime_error("boom"); }
  };
  GameObject::Create("t")->AddComponent<Thrower>();
  MakeRecorder("after");
  Take();
  // The thrower was created first, so its exception comes before the recorder's Update, which must
  // still run along with LateUpdate.
  Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"after.Start", "after.Update", "after.LateUpdate"}));
  // ASSERT ends the test here if the count is wrong, so the index below cannot read from an empty
  // list.
  ASSERT_EQ(Log::DeveloperErrors().size(), 1u);
  EXPECT_NE(Log::DeveloperErrors()[0].find("boom"), std::string::npos);
}

TEST_F(FrameOrder, ObjectCreatedDuringUpdateStartsNextFrame) {
  struct Spawner : Behaviour {
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      MakeRecorder("n");
    }
  };
  GameObject::Create("s")->AddComponent<Spawner>();
  // The new object wakes inside the spawner's Update but gets neither Start nor LateUpdate in the
  // same frame.
  Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"n.Awake", "n.OnEnable"}));
  Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"n.Start", "n.Update", "n.LateUpdate"}));
}

TEST_F(FrameOrder, PersistentObjectsSurviveASceneLoad) {
  SceneRegistry::Register("A", [](Scene&) { MakeRecorder("inA"); });
  SceneRegistry::Register("B", [](Scene&) {});
  SceneManager::LoadSceneImmediate("A");
  auto* keep = MakeRecorder("keep");
  DontDestroyOnLoad(keep->gameObject());
  // This must pick up the scene's recorder and not "keep", which is one too. With "keep" the check
  // that the reference dies would fail, as that object survives the load.
  Ref<Recorder> inA(FindObjectOfType<Recorder>());
  Ref<Recorder> kept(keep);
  int loaded = 0;
  // Adds 1 for scene B and 0 for any other. The handler captures a local by reference, so it has
  // to be removed before the test returns.
  int token = SceneManager::sceneLoaded().Add([&](Scene* s, LoadSceneMode) { loaded += s->name() == "B"; });
  SceneManager::LoadSceneAsync("B");
  Frames(2);
  SceneManager::sceneLoaded().Remove(token);
  EXPECT_EQ(loaded, 1);
  EXPECT_FALSE(inA);
  EXPECT_TRUE(kept);
  EXPECT_EQ(kept->gameObject()->scene(), SceneManager::persistentScene());
}

TEST_F(FrameOrder, UnregisteredSceneIsADeveloperError) {
  // The failure is reported at the call itself, as a null operation and one logged error, with no
  // frame run.
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_EQ(Log::DeveloperErrors().size(), 1u);
}

TEST_F(FrameOrder, SceneActivationCanBeHeld) {
  SceneRegistry::Register("H", [](Scene&) {});
  auto op = SceneManager::LoadSceneAsync("H");
  // Cleared before the first frame, because an unheld load would complete within the frames below.
  // While held, progress rests at 0.9, and one frame after release finishes it.
  op->allowSceneActivation = false;
  Frames(3);
  EXPECT_FALSE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  op->allowSceneActivation = true;
  Frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "H");
}

TEST_F(FrameOrder, OnDisableThatAddsAComponentDuringDestroy) {
  struct AddsOnDisable : Recorder {
    using Recorder::Recorder;
    // Adds the component while the object's teardown is under way. The newcomer still gets Awake
    // and OnEnable on the spot, between adder.OnDisable and tail.OnDisable.
    void OnDisable() override {
      Recorder::OnDisable();
      gameObject()->AddComponent<Recorder>("added");
    }
  };
  auto* adder = GameObject::Create("adder")->AddComponent<AddsOnDisable>("adder");
  // Walked after the one that adds; four components fill the list, so adding moves it.
  adder->gameObject()->AddComponent<Recorder>("tail");
  adder->gameObject()->AddComponent<Recorder>("end");
  Frames(1);
  Take();
  DestroyImmediate(adder->gameObject());
  // The component added mid-teardown is disabled and destroyed after the rest.
  EXPECT_EQ(Take(), (std::vector<std::string>{"adder.OnDisable", "added.Awake", "added.OnEnable", "tail.OnDisable",
                                              "end.OnDisable", "adder.OnDestroy", "tail.OnDestroy",
                                              "end.OnDestroy", "added.OnDisable", "added.OnDestroy"}));
  // A count of zero shows that the late component was taken out of the engine too, not just sent
  // its callbacks.
  EXPECT_EQ(Engine::behaviourCount(), 0u);
}

TEST_F(FrameOrder, SceneUnloadWhereOnDestroyDestroysAnotherRootAtOnce) {
  struct KillsOnDestroy : Recorder {
    using Recorder::Recorder;
    Ref<GameObject> victim;
    void OnDestroy() override {
      Recorder::OnDestroy();
      // Tears down another root while the unload is still going through the scene. The log must
      // show the second object's callbacks once, after first.OnDestroy, so the unload may not
      // visit it again.
      DestroyImmediate(victim.get());
    }
  };
  SceneRegistry::Register("Pair", [](Scene&) {
    auto* killer = GameObject::Create("first")->AddComponent<KillsOnDestroy>("first");
    killer->victim = MakeRecorder("second")->gameObject();
  });
  SceneRegistry::Register("Empty", [](Scene&) {});
  SceneManager::LoadSceneImmediate("Pair");
  Take();
  SceneManager::LoadSceneImmediate("Empty");
  EXPECT_EQ(Take(), (std::vector<std::string>{"first.OnDisable", "first.OnDestroy", "second.OnDisable",
                                              "second.OnDestroy"}));
  EXPECT_EQ(Engine::behaviourCount(), 0u);
}

TEST_F(FrameOrder, AnAwakeThatInstantiatesAwakensOnlyWhatItBuilt) {
  // A pool-like manager fills itself from a template in its Awake; a later
  // object of the same build must not wake up before the filling is done.
  struct Filler : Recorder {
    using Recorder::Recorder;
    void Awake() override {
      Recorder::Awake();
      Template item("item", [](Transform* parent) { return MakeRecorder("item", parent)->gameObject(); });
      // The item wakes before this call returns, hence its entries before "filler.filled", while
      // "user" from the outer build goes on waiting. The filler's own OnEnable follows once its
      // Awake has returned.
      Instantiate(item, transform());
      g_calls.push_back("filler.filled");
    }
  };
  SceneRegistry::Register("Filled", [](Scene&) {
    GameObject::Create("filler")->AddComponent<Filler>("filler");
    MakeRecorder("user");
  });
  SceneManager::LoadSceneImmediate("Filled");
  EXPECT_EQ(Take(), (std::vector<std::string>{"filler.Awake", "item.Awake", "item.OnEnable", "filler.filled",
                                              "filler.OnEnable", "user.Awake", "user.OnEnable"}));
}

TEST_F(FrameOrder, HooksChangedByAHookTakeEffectWithoutBreakingThePass) {
  // A hook removes itself and a later hook of its phase and adds a new one:
  // the removed ones run no more (the later one not even this frame), the
  // added one from the next frame on.
  FrameHook first, second, late, added;
  // The hook captures the handles by reference, so they are declared ahead of it and outlive the
  // frames that run it.
  first = Engine::AddHook(FramePhase::Update, [&] {
    g_calls.push_back("first");
    // Resets the handle of the hook now running. The lines after it still use the captures, so the
    // callable has to survive until it returns.
    first.Reset();
    late.Reset();
    added = Engine::AddHook(FramePhase::Update, [] { g_calls.push_back("added"); });
  });
  second = Engine::AddHook(FramePhase::Update, [] { g_calls.push_back("second"); });
  late = Engine::AddHook(FramePhase::Update, [] { g_calls.push_back("late"); });
  Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"first", "second"}));
  Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"second", "added"}));
  second.Reset();
  added.Reset();
  Frames(1);
  EXPECT_TRUE(Take().empty());
}

namespace {

// Leaves Update to Behaviour; the frame learns that and stops calling it.
class Idle : public Behaviour {};

// Updates only late, and calls another behaviour's empty Update itself.
class LateOnly : public Behaviour {
 public:
  Behaviour* other = nullptr;
  void LateUpdate() override {
    g_calls.push_back("late");
    // A direct call from outside the engine's own Update pass. It reaches the empty base Update
    // and must not cost this object its LateUpdate.
    if (other) other->Update();
  }
};

// Calls an idle behaviour's empty Update from its own, then adds behaviours,
// which moves the frame's slots.
class Caller : public Behaviour {
 public:
  Behaviour* idle = nullptr;
  // Counts down across frames, so the two additions happen in the first Update and later ones add
  // nothing.
  int adds = 2;
  void Update() override {
    g_calls.push_back("caller");
    if (idle) idle->Update();
    for (; adds > 0; --adds) GameObject::Create("more")->AddComponent<Idle>();
  }
};

}  // namespace

TEST_F(FrameOrder, PhasesLeftEmptyAreSkippedAndNothingElseIs) {
  auto* idle = GameObject::Create("idle")->AddComponent<Idle>();
  auto* caller = GameObject::Create("caller")->AddComponent<Caller>();
  caller->idle = idle;
  auto* late = GameObject::Create("late")->AddComponent<LateOnly>();
  late->other = idle;
  // Several frames are needed because the first runs before anything is known about empty phases,
  // and the later ones run with that knowledge in use.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    Frames(1);
    // Calling another's empty Update does not mark the caller, nor does a
    // phase the class fills get lost with one it leaves empty.
    EXPECT_EQ(Take(), (std::vector<std::string>{"caller", "late"}));
  }
  // A behaviour made after the others learnt theirs is called as usual.
  MakeRecorder("r");
  EXPECT_EQ(Take(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  Frames(1);
  // r is the newest object, yet its Start comes ahead of the older caller's Update, since pending
  // Starts run before the Update phase.
  EXPECT_EQ(Take(), (std::vector<std::string>{"r.Start", "caller", "r.Update", "late", "r.LateUpdate"}));
}

TEST_F(FrameOrder, UpdatesStopAndResumeWithEveryWayOfTurningABehaviourOff) {
  auto* holder = GameObject::Create("holder");
  auto* off = GameObject::Create("off");
  off->SetActive(false);
  auto* r = MakeRecorder("r", holder->transform());
  // Uses up r's Start, so that none appears in the expectations after each resume.
  Frames(1);
  Take();
  struct Way {
    const char* name;
    // Each resume must undo its stop completely, as the next way begins from r enabled and active
    // under the holder.
    std::function<void()> stop, resume;
  };
  const std::vector<Way> ways = {
      {"the behaviour", [&] { r->SetEnabled(false); }, [&] { r->SetEnabled(true); }},
      {"its object", [&] { r->gameObject()->SetActive(false); }, [&] { r->gameObject()->SetActive(true); }},
      {"its parent", [&] { holder->SetActive(false); }, [&] { holder->SetActive(true); }},
      {"a move under an inactive parent", [&] { r->transform()->SetParent(off->transform()); },
       [&] { r->transform()->SetParent(holder->transform()); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    way.stop();
    // Two idle frames must add nothing to the single OnDisable logged by the stop itself.
    Frames(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.OnDisable"}));
    way.resume();
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.OnEnable", "r.Update", "r.LateUpdate"}));
  }
  // Turned back on by a behaviour that runs before it, it runs in that frame.
  struct Waker : Behaviour {
    Behaviour* target = nullptr;
    void Update() override {
      // Takes the target and clears it in one step, so the wake-up happens once.
      if (target) std::exchange(target, nullptr)->SetEnabled(true);
    }
  };
  auto* waker = GameObject::Create("waker")->AddComponent<Waker>();
  auto* late = MakeRecorder("late");
  // Spends late's Start beforehand. It was created after the waker, so the waker's Update runs
  // first and late.Update can still follow in the same frame.
  Frames(1);
  late->SetEnabled(false);
  Take();
  waker->target = late;
  Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"r.Update", "late.OnEnable", "late.Update", "r.LateUpdate",
                                              "late.LateUpdate"}));
}
