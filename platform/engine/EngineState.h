#pragma once
// Internal state of the engine, shared by its translation units.

#include <chrono>
#include <exception>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace platform {

struct InvokeEntry {
  Ref<Behaviour> target;
  std::string name;
  double due = 0;
  float repeatRate = 0;
  bool cancelled = false;
};

struct PendingDestroy {
  Ref<Object> target;
  bool isComponent = false;
  double due = 0;
};

struct PendingLoad {
  std::string name;
  LoadSceneMode mode = LoadSceneMode::Single;
  bool unload = false;
  std::uint64_t requestFrame = 0;
  std::shared_ptr<AsyncOperation> operation;
};

struct EngineState {
  // Time.
  std::uint64_t frame = 0;
  double time = 0, unscaledTime = 0, realtime = 0, fixedAccumulator = 0;
  float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1, fixedDeltaTime = 0.02f;
  std::function<Time::Clock::time_point()> now;

  std::mt19937 random{0u};

  // Behaviours in creation order; destroyed ones leave a null until
  // compaction. Beside each, the frame phases (bits of 1 << FramePhase) its
  // class leaves to Behaviour's empty method, learnt at its first call, and
  // whether it runs (started, and enabled on an active object: OnEnable
  // delivered). The frame skips a behaviour whose slot says it does nothing
  // without touching the behaviour itself.
  struct BehaviourSlot {
    Behaviour* behaviour = nullptr;
    std::uint8_t emptyPhases = 0;
    bool running = false;
  };
  std::vector<BehaviourSlot> behaviours;
  std::size_t behaviourHoles = 0;
  // Set by Behaviour's empty phase methods to the behaviour they ran for.
  const Behaviour* emptyPhaseOf = nullptr;
  std::vector<Ref<Behaviour>> pendingStart;
  std::vector<Ref<Component>> pendingAwake;
  int buildDepth = 0;

  // Routines in start order.
  std::vector<std::shared_ptr<detail::Task>> tasks;
  std::uint64_t taskOrder = 0;
  std::vector<InvokeEntry> invokes;

  std::vector<PendingDestroy> destroys;

  std::vector<std::unique_ptr<Scene>> scenes;  // loaded, in load order
  std::unique_ptr<Scene> persistent;
  Scene* active = nullptr;
  std::vector<PendingLoad> loads;
  std::vector<std::pair<std::string, SceneBuilder>> registry;
  Event<Scene*, LoadSceneMode> sceneLoaded;
  Event<Scene*> sceneUnloaded;
  Event<Scene*, Scene*> activeSceneChanged;

  Event<> quitting;
  bool quit = false;
  bool paused = false;

  // Hooks of each phase in the order added. The callables live on the heap so
  // that a hook adding hooks cannot move the one running; one removed while its
  // phase runs is marked (token 0) and erased when the phase is over.
  struct HookEntry {
    int token = 0;
    std::unique_ptr<std::function<void()>> call;
  };
  std::vector<HookEntry> hooks[6];
  int hookPassDepth = 0;
  int hookToken = 0;

  Ref<Behaviour> globalHost;
};

EngineState& State();

// Privileged operations on engine objects.
struct EngineAccess {
  static bool& destroyRequested(Object& o) { return o.destroyRequested_; }
  static void SetGameObject(Component& c, GameObject* go) { c.gameObject_ = go; }
  static Behaviour* AsBehaviour(Component* c) { return dynamic_cast<Behaviour*>(c); }
  static bool& awoken(Behaviour& b) { return b.awoken_; }
  static bool started(const Behaviour& b) { return b.started_; }
  static bool enableDelivered(const Behaviour& b) { return b.enableDelivered_; }
  static void SetEnableDelivered(Behaviour& b, bool delivered) { b.SetEnableDelivered(delivered); }
  static void SetStarted(Behaviour& b) {
    b.started_ = true;
    b.SyncRunningSlot();
  }
  static bool& startQueued(Behaviour& b) { return b.startQueued_; }
  static std::size_t& registryIndex(Behaviour& b) { return b.registryIndex_; }
  static std::vector<std::shared_ptr<detail::Task>>& tasks(Behaviour& b) { return b.tasks_; }
  static std::vector<std::unique_ptr<GameObject>>& roots(Scene& s) { return s.roots_; }
  static bool& loaded(Scene& s) { return s.loaded_; }
  static std::vector<std::unique_ptr<GameObject>>& children(GameObject& g) { return g.children_; }
  static std::vector<std::unique_ptr<Component>>& components(GameObject& g) { return g.components_; }
  static GameObject*& parent(GameObject& g) { return g.parent_; }
  static Scene*& scene(GameObject& g) { return g.scene_; }
  static bool& activeInHierarchy(GameObject& g) { return g.activeInHierarchy_; }
  static Transform*& transform(GameObject& g) { return g.transform_; }
  static void ParentChanged(Transform& t) { t.OnTransformParentChanged(); }
  static void SetOperationState(AsyncOperation& op, bool ready, bool done) {
    op.ready_ = ready;
    op.done_ = done;
  }
};

namespace detail {
void LogStepException(const char* what, const Behaviour* b, const char* message);
// Runs fn, logging an exception that escapes it as a developer error.
template <class F>
void GuardCall(const char* what, const Behaviour* b, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    LogStepException(what, b, e.what());
  } catch (...) {
    LogStepException(what, b, "unknown exception");
  }
}

// Lifecycle transitions.
void Activate(GameObject* root);    // root and descendants became active in hierarchy
void Deactivate(GameObject* root);  // root and descendants stopped being active
void AwakeBehaviour(Behaviour* b);
void TearDown(GameObject* object);  // OnDisable/OnDestroy/stop routines for the subtree
void TearDownComponent(Component* c);
void KillTask(const std::shared_ptr<Task>& task);
void RunTask(const std::shared_ptr<Task>& task);
void ResumeRoutines(bool endOfFrame);
void RunInvokes();
void ProcessDestroys();
void ProcessLoads();
Scene* CreateScene(const std::string& name);
Behaviour* GlobalHost();
}  // namespace detail

}  // namespace platform
