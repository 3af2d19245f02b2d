/*
 * Builds a stack of inactive instances for each listed template and lends them out by class name.
 * Awake fills the pools; after that TakeKey pops from the stack and PushKey returns to it. A
 * second list holds the instances a pool has made, lent or not, and serves the searches.
 */
#include "core/ResourcePool.h"
#include <algorithm>

#include "platform/engine/Log.h"

using platform::GameObject;

namespace {

// The key comes from the item component itself and must equal the type name that Pop and Push ask
// for.
std::string KeyOf(GameObject* instance, const platform::Template& prefab) {
  auto* item = instance ? instance->GetComponent<PoolItemBase>() : nullptr;
  if (!item) throw std::logic_error("[ResourcePool] template \"" + prefab.name() + "\" has no PoolItemBase component");
  return item->TypeName();
}

}  // namespace

ResourcePool& ResourcePool::Scene() {
  ResourcePool* p = Instance();
  if (!p) throw std::logic_error("[ResourcePool] the scene has no ResourcePool");
  return *p;
}

void ResourcePool::Awake() {
  for (const PrefabInfo& info : prefabList) Fill(info);
}

void ResourcePool::Fill(const PrefabInfo& info) {
  platform::Transform* parent = info.initialParent.get();
  std::vector<GameObject*> made;
  std::string key;
  if (info.initialCount <= 0) {
    // The key is the class of the template's item component: a probe tells it.
    GameObject* probe = platform::Instantiate(info.prefab, parent);
    key = KeyOf(probe, info.prefab);
    platform::DestroyImmediate(probe);
  } else {
    for (int i = 0; i < info.initialCount; ++i) made.push_back(platform::Instantiate(info.prefab, parent));
    key = KeyOf(made.front(), info.prefab);
  }
  Items& stack = m_poolDic[key];
  Items& all = m_allItemDic[key];
  // A later entry of the same class starts the pool afresh and replaces the stored PrefabInfo as
  // well.
  stack.clear();
  all.clear();
  stack.reserve(std::max<std::size_t>(10, made.size()));
  mem_prefabInfo[key] = info;
  for (std::size_t i = 0; i < made.size(); ++i) {
    GameObject* go = made[i];
    go->transform()->SetLocalScale(info.initialScale);
    go->SetName(key + "(" + std::to_string(i) + ")");
    go->SetActive(false);
    stack.emplace_back(go);
    all.emplace_back(go);
  }
}

GameObject* ResourcePool::TakeKey(const std::string& key) {
  auto it = m_poolDic.find(key);
  if (it == m_poolDic.end()) throw std::out_of_range("[ResourcePool] no pool for type :" + key);
  Items& stack = it->second;
  GameObject* go = nullptr;
  if (stack.empty()) {
    // A pool that runs dry makes one more instance rather than fail the caller.
    const PrefabInfo& info = Info(key);
    Items& all = m_allItemDic[key];
    go = platform::Instantiate(info.prefab, info.initialParent.get());
    go->transform()->SetLocalScale(info.initialScale);
    // The size before the append is the new index: a pool filled with 52 instances names the next
    // one (52), and the warning then counts 53.
    go->SetName(key + "(" + std::to_string(all.size()) + ")");
    // The new instance is lent out at once, so it joins the full list but not the stack; PushKey
    // stacks it on return.
    all.emplace_back(go);
    platform::Log::Warning("[ResourcePool] the pool \"" + key + "\" ran dry: made instance " +
                           std::to_string(all.size()));
  } else {
    go = stack.back().get();
    stack.pop_back();
  }
  // The empty reference has already been popped, so the next call moves on to the entry below it.
  if (!go) throw std::logic_error("[ResourcePool] a pooled item was destroyed. type :" + key);
  go->SetActive(true);
  return go;
}

void ResourcePool::PushKey(const std::string& key, platform::Component* back) {
  if (!back) return;
  // Looked up first, so an unknown key raises before the item is touched or a stray pool is
  // created.
  const PrefabInfo& info = Info(key);
  GameObject* go = back->gameObject();
  platform::Transform* t = go->transform();
  // Scale and rotation are local values, so they are set under the new parent; the position is not
  // reset.
  t->SetParent(info.initialParent.get());
  t->SetLocalScale(info.initialScale);
  t->SetLocalRotation(platform::Quaternion::identity());
  m_poolDic[key].emplace_back(go);
  go->SendMessage("Clear", platform::SendMessageOptions::DontRequireReceiver);
  go->SetActive(false);
}

const PrefabInfo& ResourcePool::Info(const std::string& key) const {
  auto it = mem_prefabInfo.find(key);
  if (it == mem_prefabInfo.end()) throw std::out_of_range("[ResourcePool] no pool for type :" + key);
  return it->second;
}

const ResourcePool::Items& ResourcePool::AllItems(const std::string& key) const {
  auto it = m_allItemDic.find(key);
  if (it == m_allItemDic.end()) throw std::out_of_range("[ResourcePool] no pool for type :" + key);
  return it->second;
}

// An unknown key counts as 0 here, whereas Info and AllItems raise.
std::size_t ResourcePool::PooledCount(const std::string& key) {
  ResourcePool& p = Scene();
  auto it = p.m_poolDic.find(key);
  return it == p.m_poolDic.end() ? 0 : it->second.size();
}
