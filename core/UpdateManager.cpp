/*
 * Spreads per-frame work over two sets that Update runs on alternate frames; an object in both
 * runs every frame. The sets hold plain pointers and own nothing, so an object must deregister
 * before it is destroyed.
 */
#include "core/UpdateManager.h"

#include <algorithm>

namespace {
void AddOnce(std::vector<IBatchUpdate*>& set, IBatchUpdate* obj) {
  if (std::find(set.begin(), set.end(), obj) == set.end()) set.push_back(obj);
}
void RemoveFrom(std::vector<IBatchUpdate*>& set, IBatchUpdate* obj) { std::erase(set, obj); }
}  // namespace

UpdateManager* UpdateManager::Instance() {
  if (auto* m = instance_.get()) return m;
  UpdateManager* m = platform::FindObjectOfType<UpdateManager>(true);
  if (!m) {
    auto* go = platform::GameObject::Create("UpdateManager");
    platform::DontDestroyOnLoad(go);
    m = go->AddComponent<UpdateManager>();
  }
  instance_ = m;
  return m;
}

void UpdateManager::RegisterSlicedUpdate(IBatchUpdate* obj, UpdateMode mode) {
  if (!obj) return;
  if (mode == UpdateMode::BucketA || mode == UpdateMode::Always) AddOnce(m_setA, obj);
  if (mode == UpdateMode::BucketB || mode == UpdateMode::Always) AddOnce(m_setB, obj);
}

void UpdateManager::DeregisterSlicedUpdate(IBatchUpdate* obj) {
  RemoveFrom(m_setA, obj);
  RemoveFrom(m_setB, obj);
}

void UpdateManager::Update() {
  // A copy: members may deregister themselves while they run.
  std::vector<IBatchUpdate*> members = m_useA ? m_setA : m_setB;
  // Flipped before the loop, so from here on the flag names the next frame's set, which is why the
  // choice of live below is reversed.
  m_useA = !m_useA;
  for (IBatchUpdate* obj : members) {
    const auto& live = m_useA ? m_setB : m_setA;  // the set being run
    // Looking the object up again skips one that an earlier member deregistered, and perhaps
    // destroyed, during this pass.
    if (std::find(live.begin(), live.end(), obj) != live.end()) obj->BatchUpdate();
  }
}
