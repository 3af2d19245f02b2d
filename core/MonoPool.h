#pragma once
// A scene-singleton pool of T components made from one template. When created
// it makes initCount hidden copies under the parent (its own object when
// unset); Spawn makes a new copy when the pool is empty.

#include <vector>

#include "core/MonoSingleton.h"

template <class T>
class MonoPool : public MonoSingleton<MonoPool<T>> {
 public:
  platform::Template prefab;
  platform::Ref<platform::Transform> parent;
  int initCount = 3;
  int m_maxObject = 0;

  void Awake() override {
    platform::Transform* under = parent ? parent.get() : this->transform();
    m_maxObject = initCount;
    for (int i = 0; i < initCount; ++i) {
      platform::GameObject* go = platform::Instantiate(prefab, under);
      go->SetActive(false);
      if (T* item = go->template GetComponent<T>()) m_pool.emplace_back(item);
    }
  }

  // A copy from the pool, or a new one (not parented, not hidden).
  T* Spawn() {
    while (!m_pool.empty()) {
      T* item = m_pool.back().get();
      m_pool.pop_back();
      if (item) return item;
    }
    ++m_maxObject;
    platform::GameObject* go = platform::Instantiate(prefab, nullptr);
    return go->template GetComponent<T>();
  }

  // Puts the item back without hiding it.
  void Despawn(T* item) {
    if (item) m_pool.emplace_back(item);
  }

  std::size_t Count() const { return m_pool.size(); }

 private:
  std::vector<platform::Ref<T>> m_pool;
};
