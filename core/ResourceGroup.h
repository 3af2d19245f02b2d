/*
 * Files items under a seat and the type named in the call, and hands back those still alive. The
 * calls work on the scene's instance, so it must exist first.
 */
#pragma once
// Pooled items grouped by seat index and type.

#include <map>
#include <typeindex>
#include <vector>

#include "core/MonoSingleton.h"

class ResourceGroup : public MonoSingleton<ResourceGroup> {
 public:
  // The key is the T of the call, not the item's runtime type, so Get and Release must name the
  // same T.
  template <class T> static void Register(int seat, T* item) {
    Instance()->m_groups[seat][std::type_index(typeid(T))].emplace_back(item);
  }
  // Forgets every item of type T of the seat.
  template <class T> static void Release(int seat) {
    auto& groups = Instance()->m_groups;
    if (auto it = groups.find(seat); it != groups.end()) it->second.erase(std::type_index(typeid(T)));
  }
  template <class T> static bool Exist(int seat) { return !Get<T>(seat).empty(); }
  template <class T> static std::vector<T*> Get(int seat) {
    std::vector<T*> out;
    auto& groups = Instance()->m_groups;
    auto it = groups.find(seat);
    // Looking up with find keeps a mere query from adding empty groups.
    if (it == groups.end()) return out;
    auto list = it->second.find(std::type_index(typeid(T)));
    if (list == it->second.end()) return out;
    for (auto& ref : list->second)
      if (auto* p = ref.get()) out.push_back(static_cast<T*>(p));
    return out;
  }

 private:
  std::map<int, std::map<std::type_index, std::vector<platform::Ref<platform::Object>>>> m_groups;
};
