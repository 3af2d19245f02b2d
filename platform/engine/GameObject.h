#pragma once
// Scene objects and their components.
//
// A GameObject has a name, an active flag, a parent and ordered children, and
// components; its first component is always its Transform. Scenes own their
// root objects, objects own their children and components. Destroy is deferred
// to the end of the frame; Ref<T> handles read as absent afterwards.
//
// Lifecycle of a Behaviour: Awake once, when its object is first active in the
// hierarchy (for objects made by a template or a scene builder, once the whole
// tree is built); OnEnable/OnDisable whenever it becomes or stops being active
// and enabled; Start once, at the start of the next frame, before its first
// Update; Update and LateUpdate every frame while active and enabled;
// OnDestroy when it goes, if Awake ran.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/Value.h"

namespace platform {

class GameObject;
class Transform;
class Scene;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

class Behaviour;

namespace detail {
// The behaviours of one kind (canvases, raycasters, colliders, graphics) that
// are active and enabled: a behaviour joins when its OnEnable is delivered and
// leaves with its OnDisable or its destruction, so per-frame queries touch
// only what exists instead of walking the scenes. Order is not kept.
// Counts changes of what the scene's layout is made of: transforms, the
// hierarchy and its order, objects' activity, behaviours' enabled flags and
// the tracked sets. A query that caches what it found beside the count it
// read may reuse it while the count stays; fields set directly (colours,
// flags, sizes of colliders) are not counted.
extern std::uint64_t sceneRevision;
inline void SceneChanged() { ++sceneRevision; }

class EnabledSet {
 public:
  const std::vector<Behaviour*>& items() const { return items_; }
  std::size_t size() const { return items_.size(); }

 private:
  friend class platform::Behaviour;
  void Add(Behaviour* b);
  void Remove(Behaviour* b);
  std::vector<Behaviour*> items_;
};
}  // namespace detail

inline std::uint64_t SceneRevision() { return detail::sceneRevision; }

// The set of the active, enabled behaviours of type T (T's constructor joins
// its instances with TrackEnabled).
template <class T>
detail::EnabledSet& EnabledSetOf() {
  static auto* set = new detail::EnabledSet();  // outlives every behaviour that may leave it
  return *set;
}

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;
  // The class name of the component's runtime type ("GamePlayer").
  std::string TypeName() const { return platform::TypeName(typeid(*this)); }
  bool CompareTag(std::string_view tag) const;

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;

  // Methods this component answers by name (SendMessage, Invoke, clip events,
  // device answers). A later registration under the same name replaces it.
  using MessageHandler = std::function<void(const Value&)>;
  void RegisterMessage(std::string name, MessageHandler handler);
  void RegisterMessage(std::string name, std::function<void()> handler);
  bool HasMessage(std::string_view name) const;
  // Calls the method registered under name; false when there is none.
  bool CallMessage(std::string_view name, const Value& arg = {});

 private:
  friend class GameObject;
  friend struct EngineAccess;
  GameObject* gameObject_ = nullptr;
  // Shared, so that a call holds its handler (which may re-register itself)
  // without copying it.
  std::vector<std::pair<std::string, std::shared_ptr<const MessageHandler>>> messages_;
};

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // Left to Behaviour, each of these three tells the frame that the class
  // does nothing in that phase, and the frame calls it no more (an override
  // must not call them).
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // Runs the routine's first step now; later steps run once per frame after
  // Update. On an object that is not active in the hierarchy nothing starts.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(const Coroutine& routine);
  void StopAllCoroutines();

  // Calls the method registered under name after delay seconds of scaled
  // time (and every repeatRate seconds after that when repeatRate > 0).
  void Invoke(std::string name, float delay);
  void InvokeRepeating(std::string name, float delay, float repeatRate);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking(std::string_view name) const;

 protected:
  // Lists this behaviour in set while it is active and enabled (called from
  // the constructor of a tracked kind).
  void TrackEnabled(detail::EnabledSet& set) { tracked_ = &set; }

 private:
  friend struct EngineAccess;
  friend class detail::EnabledSet;
  // Records whether OnEnable was delivered, and keeps the tracked set and the
  // frame's slot in step.
  void SetEnableDelivered(bool delivered);
  void SyncRunningSlot();
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableDelivered_ = false;  // OnEnable ran without a matching OnDisable
  bool startQueued_ = false;
  std::size_t registryIndex_ = 0;
  detail::EnabledSet* tracked_ = nullptr;
  std::size_t trackedIndex_ = SIZE_MAX;  // SIZE_MAX: not in the set
  std::vector<std::shared_ptr<detail::Task>> tasks_;
};

class Transform : public Component {
 public:
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q);
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Quaternion rotation() const;
  void SetRotation(Quaternion world);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const;

  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }
  void Translate(Vector3 delta) { SetLocalPosition(localPosition_ + delta); }
  void Rotate(Vector3 eulers) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulers)); }

  // Hierarchy.
  Transform* parent() const;
  // Keeps the world position, rotation and scale when worldPositionStays,
  // else the local ones. A null parent makes the object a root of its scene.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const;
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Finds a descendant by name or by a path of names joined by "/".
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* other) const;

 protected:
  // Subclasses (rect transforms) hear of changes that move them.
  virtual void OnTransformParentChanged() {}
  virtual void OnTransformChanged() {}

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();

 private:
  friend class GameObject;
  friend struct EngineAccess;
};

class GameObject : public Object {
 public:
  // Creates an active object under parent, or as a root of the active scene.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  static GameObject* Create(std::string name, GameObject* parent);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Adds a component. A Transform subclass replaces the object's transform,
  // keeping its local values.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  // Self first, then descendants depth first; inactive objects only when asked.
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Self first, then each parent up to the root.
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

  // Calls the method registered under name on every component of this object
  // that answers it. Objects inactive in the hierarchy receive nothing. With
  // RequireReceiver, no receiver is reported as a developer error. Returns
  // whether any component received it.
  bool SendMessage(std::string_view name, const Value& arg = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver);
  bool SendMessage(std::string_view name, SendMessageOptions options) { return SendMessage(name, {}, options); }
  // The same on this object and every active descendant.
  void BroadcastMessage(std::string_view name, const Value& arg = {},
                        SendMessageOptions options = SendMessageOptions::RequireReceiver);

  // The first active object with this name in the loaded scenes; a path with
  // "/" is followed from a root.
  static GameObject* Find(std::string_view nameOrPath);

 private:
  friend class Transform;
  friend struct EngineAccess;
  explicit GameObject(std::string name);
  void AttachComponent(std::unique_ptr<Component> component);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// A template: a named factory that builds an object tree under a parent.
// Templates are not in any scene, so find-by-type never sees them.
class Template {
 public:
  using Builder = std::function<GameObject*(Transform* parent)>;
  Template() = default;
  Template(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}
  const std::string& name() const { return name_; }
  explicit operator bool() const { return static_cast<bool>(builder_); }
  const Builder& builder() const { return builder_; }

 private:
  std::string name_;
  Builder builder_;
};

// Builds the template's tree under parent (a root of the active scene when
// null). Awake and OnEnable run once the whole tree is built. The root is
// named after the template + "(Clone)".
GameObject* Instantiate(const Template& original, Transform* parent = nullptr);
GameObject* Instantiate(const Template& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

// Marks the object (with its children) or component for removal at the end of
// the frame, or after delay seconds of scaled time.
void Destroy(GameObject* object, float delay = 0.0f);
void Destroy(Component* component, float delay = 0.0f);
// Removes at once. Not for use on an object whose frame step is running.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
// Moves a root object (the root of a child) to the scene that survives loads.
void DontDestroyOnLoad(GameObject* object);

// While a BuildScope lives, components added get Awake and OnEnable only when
// the outermost scope ends, so a builder can set their fields first.
class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

// Every component of type T (or derived from it) in the loaded scenes.
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <class T> T* FindObjectOfType(bool includeInactive = false);

// The position of a component in a walk of the loaded scenes (scenes in load
// order, then the persistent one; parents before children; siblings and
// components in order), as a key that compares in that order.
std::vector<std::uint32_t> SceneOrderKey(const Component* component);
// Puts components of the enabled sets in the order find-by-type meets them.
template <class T>
void SortInSceneOrder(std::vector<T*>& items) {
  if (items.size() < 2) return;
  std::vector<std::pair<std::vector<std::uint32_t>, T*>> keyed;
  keyed.reserve(items.size());
  for (T* t : items) keyed.emplace_back(SceneOrderKey(t), t);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < items.size(); ++i) items[i] = keyed[i].second;
}
// The active, enabled members of T's set, in scene order.
template <class T>
std::vector<T*> EnabledInSceneOrder() {
  std::vector<T*> out;
  for (Behaviour* b : EnabledSetOf<T>().items())
    if (b->isActiveAndEnabled()) out.push_back(static_cast<T*>(b));
  SortInSceneOrder(out);
  return out;
}

// Calls the method on every object in the loaded scenes that answers it.
void SendMessageToAll(std::string_view name, const Value& arg = {});

// ---------------------------------------------------------------------------

namespace detail {
void OnComponentAdded(Component* component);
// Visits every object of the loaded scenes depth first; stops when visit
// returns false.
void ForEachLoadedObject(const std::function<bool(GameObject*)>& visit);
}  // namespace detail

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  AttachComponent(std::move(component));
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto& child : children_)
    if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  std::function<void(const GameObject*)> walk = [&](const GameObject* o) {
    if (!includeInactive && !o->activeInHierarchy_) return;
    for (auto& c : o->components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& child : o->children_) walk(child.get());
  };
  walk(this);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!includeInactive && !o->activeInHierarchy_) continue;
    if (auto* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<T*> out;
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!includeInactive && !o->activeInHierarchy_) continue;
    for (auto* t : o->GetComponents<T>()) out.push_back(t);
  }
  return out;
}

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  detail::ForEachLoadedObject([&](GameObject* o) {
    if (!includeInactive && !o->activeInHierarchy()) return true;
    for (auto& c : o->components())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return true;
  });
  return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
  T* found = nullptr;
  detail::ForEachLoadedObject([&](GameObject* o) {
    if (!includeInactive && !o->activeInHierarchy()) return true;
    for (auto& c : o->components())
      if (auto* t = dynamic_cast<T*>(c.get())) {
        found = t;
        return false;
      }
    return true;
  });
  return found;
}

}  // namespace platform
