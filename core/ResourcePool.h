#pragma once
// The scene's object pools. Every pooled object is made when the pool's scene
// object is created, from the templates listed on it, and handed out and taken
// back by the class of its pooled-item component ("GamePlayer", "DarezGameCard").
// A pool that runs dry grows by one instance made from its template, with a
// warning naming it.

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/engine/Math.h"

// Base of every pooled item. Items answer "OnPop" (when taken, possibly with
// one argument) and optionally "Clear" (when returned).
class PoolItemBase : public platform::Behaviour {
 public:
  // Returns this item to its pool (ResourcePool::Push of its own class).
  virtual void Back() = 0;
  virtual void Test() {}
};

struct PrefabInfo {
  int initialCount = 52;
  platform::Template prefab;
  platform::Ref<platform::Transform> initialParent;
  platform::Vector3 initialScale = platform::Vector3::one();
};

class ResourcePool : public MonoSingleton<ResourcePool> {
 public:
  std::vector<PrefabInfo> prefabList;

  // Fills the pools from prefabList.
  void Awake() override;

  // Takes the item put in last, activates it, sends it "OnPop" and returns it.
  // An empty pool makes one more instance; a type without a pool raises.
  template <class T> static T* Pop() { return PopAs<T>(platform::Value()); }
  template <class T, class A> static T* Pop(A arg) { return PopAs<T>(platform::Value(std::move(arg))); }
  // Puts the item back: under the template's parent, with its scale and no
  // rotation; "Clear" is sent to it, then it is deactivated. Not checked for
  // being in the pool already.
  template <class T> static void Push(T* back) { Scene().PushKey(platform::TypeNameOf<T>(), back); }
  template <class T> static const PrefabInfo& GetInfo() { return Scene().Info(platform::TypeNameOf<T>()); }
  // The first instance, in creation order, active or not, that filter accepts;
  // none when none does. Raises when the pool holds no instance at all.
  template <class T> static T* Find(const std::function<bool(T*)>& filter);
  // Every instance, active or not, kept by filter when one is given.
  template <class T> static std::vector<T*> FindAll(const std::function<bool(T*)>& filter = {});
  // The same over the instances active in the scene.
  template <class T> static std::vector<T*> GetAll(const std::function<bool(T*)>& filter = {});
  // Back() on every instance GetAll yields.
  template <class T> static void ClearAll(const std::function<bool(T*)>& filter = {});
  // The seat view (the table's pooled player class, which has a `roomIdx`)
  // of the given seat; none when there is none.
  template <class TPlayer>
    requires requires(TPlayer* p) { p->roomIdx == 0; }
  static TPlayer* FindPlayer(int roomIdx) {
    return Find<TPlayer>([roomIdx](TPlayer* p) { return p->roomIdx == roomIdx; });
  }

  // Instances of the pool of key now in the pool.
  static std::size_t PooledCount(const std::string& key);

 private:
  using Items = std::vector<platform::Ref<platform::GameObject>>;
  static ResourcePool& Scene();
  template <class T> static T* PopAs(const platform::Value& arg);
  platform::GameObject* TakeKey(const std::string& key);
  void PushKey(const std::string& key, platform::Component* back);
  const PrefabInfo& Info(const std::string& key) const;
  const Items& AllItems(const std::string& key) const;
  void Fill(const PrefabInfo& info);

  std::map<std::string, Items, std::less<>> m_poolDic;      // in the pool, last in first out
  std::map<std::string, Items, std::less<>> m_allItemDic;   // every instance, in creation order
  std::map<std::string, PrefabInfo, std::less<>> mem_prefabInfo;
};

template <class T>
T* ResourcePool::PopAs(const platform::Value& arg) {
  platform::GameObject* go = Scene().TakeKey(platform::TypeNameOf<T>());
  go->SendMessage("OnPop", arg, platform::SendMessageOptions::RequireReceiver);
  return go->GetComponent<T>();
}

template <class T>
T* ResourcePool::Find(const std::function<bool(T*)>& filter) {
  const std::string& key = platform::TypeNameOf<T>();
  ResourcePool& pool = Scene();
  auto it = pool.m_allItemDic.find(key);
  if (it == pool.m_allItemDic.end() || it->second.empty())
    throw std::out_of_range("[ResourcePool]타입이 잘못되었음. type :" + key);
  for (const auto& ref : it->second)
    if (platform::GameObject* go = ref.get())
      if (T* t = go->GetComponent<T>(); t && (!filter || filter(t))) return t;
  return nullptr;
}

template <class T>
std::vector<T*> ResourcePool::FindAll(const std::function<bool(T*)>& filter) {
  std::vector<T*> out;
  for (const platform::Ref<platform::GameObject>& ref : Scene().AllItems(platform::TypeNameOf<T>()))
    if (platform::GameObject* go = ref.get())
      if (T* t = go->GetComponent<T>(); t && (!filter || filter(t))) out.push_back(t);
  return out;
}

template <class T>
std::vector<T*> ResourcePool::GetAll(const std::function<bool(T*)>& filter) {
  std::vector<T*> out;
  for (const platform::Ref<platform::GameObject>& ref : Scene().AllItems(platform::TypeNameOf<T>()))
    if (platform::GameObject* go = ref.get(); go && go->activeInHierarchy())
      if (T* t = go->GetComponent<T>(); t && (!filter || filter(t))) out.push_back(t);
  return out;
}

template <class T>
void ResourcePool::ClearAll(const std::function<bool(T*)>& filter) {
  for (T* t : GetAll<T>(filter)) t->Back();
}
