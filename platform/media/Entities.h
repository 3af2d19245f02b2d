#pragma once
// A small entity-component system, serial, on the main thread.
//
// Entities carry plain value components (Translation, Rotation, EntitySprite
// and any game-defined struct). A World owns an EntityManager and systems; the
// default world outlives scenes. Its simulation group updates its enabled
// systems once per frame (after the behaviours' Update), in the order they
// were added, and then plays back the end-of-simulation command buffers, so
// destroy commands recorded during the frame apply after the last system.
// Queries visit entities in creation order.

#include <cstdint>
#include <deque>
#include <optional>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <typeindex>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/Color.h"

namespace platform {

struct Entity {
  int Index = 0;
  int Version = 0;
  static constexpr Entity Null() { return {}; }
  bool operator==(const Entity&) const = default;
  explicit operator bool() const { return Index != 0; }
};

// Value components of the transform and of a sprite.
struct Translation {
  Vector3 Value;
};
struct Rotation {
  Quaternion Value;
};
struct EntitySprite {
  std::string sprite;
  Color color = Color::white();
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
};

// A read-only block of data shared by many entities.
template <class T>
using BlobAssetReference = std::shared_ptr<const T>;
template <class T>
BlobAssetReference<T> CreateBlobAsset(T value) {
  return std::make_shared<const T>(std::move(value));
}

namespace detail {
struct ComponentPoolBase {
  virtual ~ComponentPoolBase() = default;
  virtual void Remove(int index) = 0;
  virtual void Clear() = 0;
};
// Values by entity index. A deque keeps references stable while entities are
// added during a pass.
template <class T>
struct ComponentPool final : ComponentPoolBase {
  std::deque<std::optional<T>> values;
  T* Find(int index) {
    return index < static_cast<int>(values.size()) && values[index] ? &*values[index] : nullptr;
  }
  const T* Find(int index) const {
    return index < static_cast<int>(values.size()) && values[index] ? &*values[index] : nullptr;
  }
  void Set(int index, T value) {
    if (index >= static_cast<int>(values.size())) values.resize(index + 1);
    values[index] = std::move(value);
  }
  void Remove(int index) override {
    if (index < static_cast<int>(values.size())) values[index].reset();
  }
  void Clear() override {
    for (auto& v : values) v.reset();
  }
};
}  // namespace detail

class EntityTemplate;

// A destroyed entity's index is reused under a new version, so an old handle
// reads as not existing rather than naming the newcomer.
class EntityManager {
 public:
  Entity CreateEntity();
  Entity Instantiate(const EntityTemplate& original);
  bool Exists(Entity e) const;
  void DestroyEntity(Entity e);
  void DestroyAllEntities();
  // Live entities.
  std::size_t EntityCount() const { return live_; }
  // Every live entity, in creation order.
  std::vector<Entity> GetAllEntities() const;

  template <class T> void AddComponentData(Entity e, T value);
  template <class T> void SetComponentData(Entity e, T value) { AddComponentData(e, std::move(value)); }
  template <class T> bool HasComponent(Entity e) const;
  // Throws std::out_of_range for an entity without the component.
  template <class T> const T& GetComponentData(Entity e) const;
  template <class T> T& GetComponentRef(Entity e);
  // The entity's component, or none.
  template <class T> const T* TryGetComponentData(Entity e) const;
  template <class T> void RemoveComponent(Entity e);

  // Calls f(Entity, Ts&...) for every entity carrying all of Ts, in creation
  // order. Parameters taken as const T& read, T& write. Entities created or
  // destroyed during the pass are not visited / are skipped.
  template <class... Ts, class F> void ForEach(F&& f);
  template <class... Ts> std::vector<Entity> Query() const;

 private:
  struct Slot {
    int version = 0;
    bool alive = false;
  };
  template <class T> detail::ComponentPool<T>* Pool() const;
  template <class T> detail::ComponentPool<T>& PoolOrMake();
  bool Current(Entity e) const { return slots_[e.Index].alive && slots_[e.Index].version == e.Version; }
  void Compact();
  std::vector<Slot> slots_{Slot{}};  // index 0 is the null entity
  std::vector<int> free_;            // indexes of destroyed entities, reused with a new version
  std::vector<Entity> order_;        // in creation order; destroyed ones dropped lazily
  std::size_t live_ = 0;
  int iterating_ = 0;  // ForEach passes running; order_ is compacted only outside them
  std::unordered_map<std::type_index, std::unique_ptr<detail::ComponentPoolBase>> pools_;
};

// The components one entity is made from: a prefab converted from a scene
// object, or built in code. Values can be changed before instantiating.
class EntityTemplate {
 public:
  template <class T> void Set(T value);
  template <class T> T* Get();
  template <class T> const T* Get() const;

  // Translation and Rotation from the object's transform, and whatever the
  // object's EntityConvertible components add (the sprite of a sprite object).
  static EntityTemplate FromGameObject(const GameObject& object);

 private:
  friend class EntityManager;
  struct Part {
    std::type_index type = typeid(void);
    std::shared_ptr<void> value;
    std::function<void(EntityManager&, Entity, const void*)> add;
  };
  std::vector<Part> parts_;
};

// A component of a scene object that puts data into an entity template.
class EntityConvertible {
 public:
  virtual ~EntityConvertible() = default;
  virtual void Convert(EntityTemplate& into) const = 0;
};

// The sprite of a template object, converted to EntitySprite.
class EntitySpriteAuthoring : public Component, public EntityConvertible {
 public:
  std::string sprite;
  Color color = Color::white();
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  void Convert(EntityTemplate& into) const override;
};

// Commands recorded now and carried out at playback.
class EntityCommandBuffer {
 public:
  void DestroyEntity(Entity e) { destroys_.push_back(e); }
  std::size_t size() const { return destroys_.size(); }
  void Playback(EntityManager& manager);

 private:
  std::vector<Entity> destroys_;
};

class World;

class SystemBase {
 public:
  virtual ~SystemBase() = default;
  bool Enabled = true;
  ::platform::World& World() const { return *world_; }
  ::platform::EntityManager& EntityManager() const;

  virtual void OnCreate() {}
  virtual void OnUpdate() = 0;
  virtual void OnDestroy() {}
  // Runs OnUpdate when enabled; an exception is logged as a developer error.
  void Update();

 private:
  friend class World;
  ::platform::World* world_ = nullptr;
};

// Updates its systems in list order.
class ComponentSystemGroup : public SystemBase {
 public:
  void AddSystemToUpdateList(SystemBase* system);
  void RemoveSystemFromUpdateList(SystemBase* system);
  const std::vector<SystemBase*>& Systems() const { return systems_; }
  void OnUpdate() override;

 private:
  std::vector<SystemBase*> systems_;
};

// Plays back the command buffers made from it, at its update.
class EntityCommandBufferSystem : public SystemBase {
 public:
  EntityCommandBuffer& CreateCommandBuffer();
  void OnUpdate() override;

 private:
  std::vector<std::unique_ptr<EntityCommandBuffer>> buffers_;
};

class EndSimulationEntityCommandBufferSystem final : public EntityCommandBufferSystem {};

// The simulation phase: its systems, then the end-of-simulation buffers.
class SimulationSystemGroup final : public ComponentSystemGroup {
 public:
  void OnUpdate() override;
};

class World {
 public:
  explicit World(std::string name);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Created on first use; updated once per frame from then on.
  static World* DefaultGameObjectInjectionWorld();
  // Whether the default world was made.
  static bool DefaultWorldExists();
  // Drops the default world (its systems and entities) for a clean process.
  static void ResetForTests();

  const std::string& Name() const { return name_; }
  ::platform::EntityManager& EntityManager() { return manager_; }

  template <class T> T* GetOrCreateSystem();
  template <class T> T* GetExistingSystem() const;
  SimulationSystemGroup* simulationGroup() { return GetOrCreateSystem<SimulationSystemGroup>(); }
  // One frame of the simulation phase.
  void Update();

 private:
  std::string name_;
  ::platform::EntityManager manager_;
  std::vector<std::pair<std::type_index, std::unique_ptr<SystemBase>>> systems_;
};

// ------------------------------------------------------------------ templates

template <class T>
detail::ComponentPool<T>* EntityManager::Pool() const {
  auto it = pools_.find(typeid(T));
  return it == pools_.end() ? nullptr : static_cast<detail::ComponentPool<T>*>(it->second.get());
}

template <class T>
detail::ComponentPool<T>& EntityManager::PoolOrMake() {
  auto& p = pools_[typeid(T)];
  if (!p) p = std::make_unique<detail::ComponentPool<T>>();
  return *static_cast<detail::ComponentPool<T>*>(p.get());
}

template <class T>
void EntityManager::AddComponentData(Entity e, T value) {
  static_assert(std::is_copy_constructible_v<T>, "entity components are plain values");
  if (!Exists(e)) throw std::out_of_range("entity does not exist");
  PoolOrMake<T>().Set(e.Index, std::move(value));
}

template <class T>
bool EntityManager::HasComponent(Entity e) const {
  auto* p = Pool<T>();
  return Exists(e) && p && p->Find(e.Index);
}

template <class T>
const T& EntityManager::GetComponentData(Entity e) const {
  auto* p = Pool<T>();
  const T* v = Exists(e) && p ? p->Find(e.Index) : nullptr;
  if (!v) throw std::out_of_range("entity has no such component");
  return *v;
}

template <class T>
const T* EntityManager::TryGetComponentData(Entity e) const {
  auto* p = Pool<T>();
  return Exists(e) && p ? p->Find(e.Index) : nullptr;
}

template <class T>
T& EntityManager::GetComponentRef(Entity e) {
  auto* p = Pool<T>();
  T* v = Exists(e) && p ? p->Find(e.Index) : nullptr;
  if (!v) throw std::out_of_range("entity has no such component");
  return *v;
}

template <class T>
void EntityManager::RemoveComponent(Entity e) {
  if (auto* p = Pool<T>(); p && Exists(e)) p->Remove(e.Index);
}

template <class... Ts, class F>
void EntityManager::ForEach(F&& f) {
  auto pools = std::make_tuple(Pool<std::remove_cvref_t<Ts>>()...);
  bool all = std::apply([](auto*... p) { return ((p != nullptr) && ...); }, pools);
  if (!all) return;
  struct Pass {
    int& depth;
    ~Pass() { --depth; }
  } pass{++iterating_};
  const std::size_t n = order_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Entity e = order_[i];
    if (!Current(e)) continue;
    auto found = std::apply([&](auto*... p) { return std::make_tuple(p->Find(e.Index)...); }, pools);
    bool has = std::apply([](auto*... v) { return ((v != nullptr) && ...); }, found);
    if (!has) continue;
    std::apply([&](auto*... v) { f(e, *v...); }, found);
  }
}

template <class... Ts>
std::vector<Entity> EntityManager::Query() const {
  std::vector<Entity> out;
  for (Entity e : order_)
    if (Current(e) && (HasComponent<Ts>(e) && ...)) out.push_back(e);
  return out;
}

template <class T>
void EntityTemplate::Set(T value) {
  for (auto& p : parts_)
    if (p.type == typeid(T)) {
      p.value = std::make_shared<T>(std::move(value));
      return;
    }
  Part p;
  p.type = typeid(T);
  p.value = std::make_shared<T>(std::move(value));
  p.add = [](EntityManager& m, Entity e, const void* v) { m.AddComponentData<T>(e, *static_cast<const T*>(v)); };
  parts_.push_back(std::move(p));
}

template <class T>
T* EntityTemplate::Get() {
  for (auto& p : parts_)
    if (p.type == typeid(T)) return static_cast<T*>(p.value.get());
  return nullptr;
}

template <class T>
const T* EntityTemplate::Get() const {
  for (auto& p : parts_)
    if (p.type == typeid(T)) return static_cast<const T*>(p.value.get());
  return nullptr;
}

template <class T>
T* World::GetOrCreateSystem() {
  if (T* existing = GetExistingSystem<T>()) return existing;
  auto system = std::make_unique<T>();
  T* raw = system.get();
  raw->world_ = this;
  systems_.emplace_back(typeid(T), std::move(system));
  raw->OnCreate();
  return raw;
}

template <class T>
T* World::GetExistingSystem() const {
  for (auto& [type, s] : systems_)
    if (type == typeid(T)) return static_cast<T*>(s.get());
  return nullptr;
}

}  // namespace platform
