#include "platform/media/Entities.h"

#include <exception>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace platform {

// --------------------------------------------------------------- EntityManager

Entity EntityManager::CreateEntity() {
  int index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<int>(slots_.size());
    slots_.push_back(Slot{});
  }
  Slot& slot = slots_[index];
  ++slot.version;  // an old handle to this index no longer names it
  slot.alive = true;
  Entity e{index, slot.version};
  order_.push_back(e);
  ++live_;
  return e;
}

Entity EntityManager::Instantiate(const EntityTemplate& original) {
  Entity e = CreateEntity();
  for (auto& part : original.parts_) part.add(*this, e, part.value.get());
  return e;
}

bool EntityManager::Exists(Entity e) const {
  return e.Index > 0 && e.Index < static_cast<int>(slots_.size()) && Current(e);
}

void EntityManager::Compact() {
  if (iterating_ != 0 || order_.size() < 64 || live_ * 2 >= order_.size()) return;
  std::erase_if(order_, [this](Entity e) { return !Current(e); });
}

void EntityManager::DestroyEntity(Entity e) {
  if (!Exists(e)) return;
  slots_[e.Index].alive = false;
  --live_;
  for (auto& [type, pool] : pools_) pool->Remove(e.Index);
  free_.push_back(e.Index);
  Compact();
}

void EntityManager::DestroyAllEntities() {
  for (Entity e : order_)
    if (Current(e)) {
      slots_[e.Index].alive = false;
      free_.push_back(e.Index);
    }
  if (iterating_ == 0) order_.clear();
  live_ = 0;
  for (auto& [type, pool] : pools_) pool->Clear();
}

std::vector<Entity> EntityManager::GetAllEntities() const {
  std::vector<Entity> out;
  for (Entity e : order_)
    if (Current(e)) out.push_back(e);
  return out;
}

// -------------------------------------------------------------- EntityTemplate

EntityTemplate EntityTemplate::FromGameObject(const GameObject& object) {
  EntityTemplate t;
  t.Set(Translation{object.transform()->position()});
  t.Set(Rotation{object.transform()->rotation()});
  for (auto& c : object.components())
    if (auto* conv = dynamic_cast<const EntityConvertible*>(c.get())) conv->Convert(t);
  return t;
}

void EntitySpriteAuthoring::Convert(EntityTemplate& into) const {
  into.Set(EntitySprite{sprite, color, sortingLayer, sortingOrder});
}

// --------------------------------------------------------- EntityCommandBuffer

void EntityCommandBuffer::Playback(EntityManager& manager) {
  auto destroys = std::move(destroys_);
  destroys_.clear();
  for (Entity e : destroys) manager.DestroyEntity(e);
}

// --------------------------------------------------------------------- systems

EntityManager& SystemBase::EntityManager() const { return world_->EntityManager(); }

void SystemBase::Update() {
  if (!Enabled) return;
  try {
    OnUpdate();
  } catch (const std::exception& e) {
    Log::DeveloperError(std::string("Exception in an entity system: ") + e.what());
  } catch (...) {
    Log::DeveloperError("Exception in an entity system");
  }
}

void ComponentSystemGroup::AddSystemToUpdateList(SystemBase* system) {
  if (!system || system == this) return;
  for (SystemBase* s : systems_)
    if (s == system) return;
  systems_.push_back(system);
}

void ComponentSystemGroup::RemoveSystemFromUpdateList(SystemBase* system) { std::erase(systems_, system); }

void ComponentSystemGroup::OnUpdate() {
  // By index, without a copy of the list: a frame allocates nothing, and a
  // system added during the update runs in the same frame.
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Update();
}

EntityCommandBuffer& EntityCommandBufferSystem::CreateCommandBuffer() {
  buffers_.push_back(std::make_unique<EntityCommandBuffer>());
  return *buffers_.back();
}

void EntityCommandBufferSystem::OnUpdate() {
  auto buffers = std::move(buffers_);
  buffers_.clear();
  for (auto& b : buffers) b->Playback(EntityManager());
}

void SimulationSystemGroup::OnUpdate() {
  ComponentSystemGroup::OnUpdate();
  World().GetOrCreateSystem<EndSimulationEntityCommandBufferSystem>()->Update();
}

// ----------------------------------------------------------------------- World

namespace {
struct DefaultWorld {
  std::unique_ptr<World> world;
  FrameHook hook;
};
DefaultWorld& TheDefault() {
  static DefaultWorld* d = new DefaultWorld();
  return *d;
}
}  // namespace

World::World(std::string name) : name_(std::move(name)) {}

World::~World() {
  for (auto it = systems_.rbegin(); it != systems_.rend(); ++it) {
    try {
      it->second->OnDestroy();
    } catch (...) {
    }
  }
}

World* World::DefaultGameObjectInjectionWorld() {
  auto& d = TheDefault();
  if (!d.world) {
    d.world = std::make_unique<World>("Default World");
    d.hook = Engine::AddHook(FramePhase::Update, [] {
      if (auto& w = TheDefault().world) w->Update();
    });
  }
  return d.world.get();
}

bool World::DefaultWorldExists() { return TheDefault().world != nullptr; }

void World::ResetForTests() {
  auto& d = TheDefault();
  d.hook.Reset();
  d.world.reset();
}

void World::Update() { simulationGroup()->Update(); }

}  // namespace platform
