#pragma once
// Scenes built in code. SceneRegistry maps a scene name to a builder; loads are
// asynchronous and complete at the end of a later frame than the one that asked.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"

namespace platform {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  int rootCount() const { return static_cast<int>(roots_.size()); }

 private:
  friend struct EngineAccess;
  friend class GameObject;
  friend class Transform;
  std::string name_;
  bool loaded_ = true;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

enum class LoadSceneMode { Single, Additive };

// Builds a scene's objects; called with the new scene active, inside a build
// scope (Awake and OnEnable run when it returns).
using SceneBuilder = std::function<void(Scene& scene)>;

class SceneRegistry {
 public:
  static void Register(std::string name, SceneBuilder builder);
  static bool Contains(std::string_view name);
  static std::vector<std::string> Names();
  static void Clear();
};

class AsyncOperation {
 public:
  bool isDone() const { return done_; }
  // 0 while waiting, 0.9 when ready but held by allowSceneActivation, 1 when done.
  float progress() const { return done_ ? 1.0f : (ready_ ? 0.9f : 0.0f); }
  bool allowSceneActivation = true;
  int priority = 0;

 private:
  friend struct EngineAccess;
  bool done_ = false;
  bool ready_ = false;
};

class SceneManager {
 public:
  // Requests a load; it completes at the end of a later frame. A name with no
  // registered builder is a developer error and yields null.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single) {
    LoadSceneAsync(name, mode);
  }
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
  // Builds and activates a scene now, replacing the active one. For the
  // first scene at start-up, before any frame runs.
  static Scene* LoadSceneImmediate(std::string_view name);

  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  static Scene* GetSceneByName(std::string_view name);
  // Loaded scenes in load order; the scene of persistent objects is not one.
  static std::vector<Scene*> loadedScenes();
  static Scene* persistentScene();
  static bool isLoading();

  static Event<Scene*, LoadSceneMode>& sceneLoaded();
  static Event<Scene*>& sceneUnloaded();
  static Event<Scene*, Scene*>& activeSceneChanged();
};

}  // namespace platform
