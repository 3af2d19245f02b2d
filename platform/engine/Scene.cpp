/*
 * Builds scenes from builder functions registered by name, and owns them in the shared engine
 * state. Asynchronous requests are queued with their frame number, and ProcessLoads carries them
 * out in a later frame through BuildScene or UnloadScene. LoadSceneImmediate skips the queue.
 * Listeners hear of a load after the builder has run, and of an unload before the scene's memory
 * is freed.
 */
#include "platform/engine/Scene.h"

#include <algorithm>

#include "platform/engine/EngineState.h"
#include "platform/engine/Log.h"

namespace platform {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

// ------------------------------------------------------------ SceneRegistry

void SceneRegistry::Register(std::string name, SceneBuilder builder) {
  auto& reg = State().registry;
  // Registering a known name replaces its builder in place, so names stay unique and keep their
  // order.
  for (auto& [n, b] : reg)
    if (n == name) {
      b = std::move(builder);
      return;
    }
  reg.emplace_back(std::move(name), std::move(builder));
}

bool SceneRegistry::Contains(std::string_view name) {
  for (auto& [n, b] : State().registry)
    if (n == name) return true;
  return false;
}

std::vector<std::string> SceneRegistry::Names() {
  std::vector<std::string> out;
  for (auto& [n, b] : State().registry) out.push_back(n);
  return out;
}

void SceneRegistry::Clear() { State().registry.clear(); }

// ------------------------------------------------------------- SceneManager

namespace {

// The pointer leads into the registry and holds only until that changes, which is why BuildScene
// copies the builder before calling it.
const SceneBuilder* FindBuilder(std::string_view name) {
  for (auto& [n, b] : State().registry)
    if (n == name) return &b;
  return nullptr;
}

void UnloadScene(Scene* scene) {
  auto& s = State();
  // Handles: an OnDisable or OnDestroy may destroy another root at once.
  std::vector<Ref<GameObject>> roots;
  for (GameObject* root : scene->GetRootGameObjects()) roots.emplace_back(root);
  for (auto& root : roots)
    if (GameObject* g = root.get()) detail::TearDown(g);
  EngineAccess::loaded(*scene) = false;
  // Looked up after the teardown, since a callback that adds a scene could invalidate an iterator
  // taken earlier.
  auto it = std::find_if(s.scenes.begin(), s.scenes.end(), [scene](auto& p) { return p.get() == scene; });
  if (it == s.scenes.end()) return;
  // Ownership moves to a local, so sceneUnloaded listeners get a pointer that is still valid
  // although the scene has left the list.
  std::unique_ptr<Scene> holder = std::move(*it);
  detail::SceneChanged();
  s.scenes.erase(it);
  // The oldest remaining scene takes over as active, or none does; activeSceneChanged is not
  // raised here.
  if (s.active == scene) s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
  s.sceneUnloaded.Invoke(scene);
  holder.reset();  // frees the scene's objects
}

Scene* BuildScene(const std::string& name, LoadSceneMode mode) {
  auto& s = State();
  // Resolved before anything is unloaded: an unknown name leaves the current scenes as they were.
  const SceneBuilder* builder = FindBuilder(name);
  if (!builder) {
    Log::DeveloperError("Scene \"" + name + "\" is not registered");
    return nullptr;
  }
  SceneBuilder build = *builder;  // a builder may register scenes
  Scene* previous = s.active;
  if (mode == LoadSceneMode::Single) {
    // UnloadScene erases from the scene list, so the loop runs over a copy of the pointers.
    std::vector<Scene*> old;
    for (auto& sc : s.scenes) old.push_back(sc.get());
    for (Scene* sc : old) UnloadScene(sc);
  }
  Scene* scene = detail::CreateScene(name);
  if (mode == LoadSceneMode::Single) s.active = scene;
  {
    // Objects made without a parent go to the active scene: the new one.
    Scene* keep = s.active;
    s.active = scene;
    BuildScope scope;
    detail::GuardCall("the scene builder", nullptr, [&] { build(*scene); });
    // After an additive load the earlier scene is active again. This also overrides a
    // SetActiveScene call made inside the builder.
    s.active = keep;
  }
  if (mode == LoadSceneMode::Single) s.activeSceneChanged.Invoke(previous, scene);
  s.sceneLoaded.Invoke(scene, mode);
  return scene;
}

}  // namespace

namespace detail {

Scene* CreateScene(const std::string& name) {
  auto& s = State();
  detail::SceneChanged();
  s.scenes.push_back(std::make_unique<Scene>(name));
  return s.scenes.back().get();
}

void ProcessLoads() {
  auto& s = State();
  std::vector<PendingLoad> due;
  std::vector<PendingLoad> later;
  // A request made in frame 7 is due from frame 8 on, so the caller can first set
  // allowSceneActivation on the operation it got back.
  for (auto& l : s.loads) (l.requestFrame < s.frame ? due : later).push_back(std::move(l));
  // The queue is replaced before the work starts, because builders and listeners may add requests,
  // which then wait for a later call.
  s.loads = std::move(later);
  for (auto& load : due) {
    if (!load.unload && !load.operation->allowSceneActivation) {
      EngineAccess::SetOperationState(*load.operation, true, false);
      // It keeps its old request frame and so is due again at the next call, but requests behind
      // it go ahead in the meantime.
      s.loads.push_back(std::move(load));  // held until activation is allowed
      continue;
    }
    if (load.unload) {
      // Searched again by name, as the scene may have gone since the request. The operation is
      // completed either way.
      if (Scene* scene = SceneManager::GetSceneByName(load.name)) UnloadScene(scene);
    } else {
      BuildScene(load.name, load.mode);
    }
    EngineAccess::SetOperationState(*load.operation, true, true);
  }
}

}  // namespace detail

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  if (!SceneRegistry::Contains(name)) {
    Log::DeveloperError("Scene \"" + std::string(name) + "\" is not registered");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  // The false marks a load rather than an unload.
  State().loads.push_back({std::string(name), mode, false, State().frame, op});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  if (!GetSceneByName(name)) return nullptr;
  auto op = std::make_shared<AsyncOperation>();
  // The mode is a filler here; ProcessLoads doesn't read it for an unload.
  State().loads.push_back({std::string(name), LoadSceneMode::Additive, true, State().frame, op});
  return op;
}

Scene* SceneManager::LoadSceneImmediate(std::string_view name) {
  return BuildScene(std::string(name), LoadSceneMode::Single);
}

Scene* SceneManager::GetActiveScene() {
  auto& s = State();
  // Callers get a scene even before the first load or after the last unload. Creating this empty
  // one raises no event.
  if (!s.active) s.active = detail::CreateScene("Untitled");
  return s.active;
}

bool SceneManager::SetActiveScene(Scene* scene) {
  auto& s = State();
  // Compares addresses without reading through the pointer, so a scene missing from the list is
  // refused. The persistent scene is not in that list and can't become active this way.
  if (!scene || std::none_of(s.scenes.begin(), s.scenes.end(), [scene](auto& p) { return p.get() == scene; }))
    return false;
  Scene* previous = s.active;
  s.active = scene;
  // Setting the scene that is already active succeeds without an event.
  if (previous != scene) s.activeSceneChanged.Invoke(previous, scene);
  return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
  for (auto& sc : State().scenes)
    if (sc->name() == name) return sc.get();
  return nullptr;
}

std::vector<Scene*> SceneManager::loadedScenes() {
  std::vector<Scene*> out;
  for (auto& sc : State().scenes) out.push_back(sc.get());
  return out;
}

Scene* SceneManager::persistentScene() {
  auto& s = State();
  // Made on first use and held apart from the scene list, so a Single load, which unloads what is
  // in that list, leaves it standing.
  if (!s.persistent) s.persistent = std::make_unique<Scene>("DontDestroyOnLoad");
  return s.persistent.get();
}

bool SceneManager::isLoading() { return !State().loads.empty(); }

Event<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() { return State().sceneLoaded; }
Event<Scene*>& SceneManager::sceneUnloaded() { return State().sceneUnloaded; }
Event<Scene*, Scene*>& SceneManager::activeSceneChanged() { return State().activeSceneChanged; }

}  // namespace platform
