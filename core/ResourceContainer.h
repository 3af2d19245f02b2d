#pragma once
// A per-scene registry of scene parts by id and exact runtime type. Seats
// register their parts under "Player0" … "Player12".

#include <array>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/MonoSingleton.h"

class ResourceContainer : public MonoSingleton<ResourceContainer> {
 public:
  using TypeTable = std::unordered_map<std::type_index, platform::Ref<platform::Object>>;

  static const std::array<std::string, 13> playerstring;

  // Records obj under (id, its exact type) unless the id already holds an
  // object of that type: the first registration wins.
  static void Register(const std::string& id, platform::Object* obj);

  // The object of type T registered under id; none for an unknown id. An id
  // that is known but holds no T is a programming error and raises.
  template <class T> static T* Get(std::string_view id);
  // The first object of type T ever registered, or none.
  template <class T> static T* Get();
  template <class T> static T* Get(std::nullptr_t) { return Get<T>(); }
  // The part of type T of seat roomIdx (0 to 12); none for any other index.
  template <class T> static T* Get(int roomIdx);
  // Every object of type T in registration order, kept by filter when given.
  // Asking for a type never registered raises.
  template <class T> static std::vector<T*> GetAll(const std::function<bool(T*)>& filter = {});
  template <class T> static T* Find(const std::function<bool(T*)>& filter);
  static const TypeTable* GetAllByID(std::string_view id);

 private:
  static ResourceContainer& Scene();
  const TypeTable* Table(std::string_view id) const;
  const std::vector<platform::Ref<platform::Object>>* OfType(std::type_index type) const;

  std::map<std::string, TypeTable, std::less<>> m_dic;
  std::unordered_map<std::type_index, std::vector<platform::Ref<platform::Object>>> m_typeDictionary;
};

template <class T>
T* ResourceContainer::Get(std::string_view id) {
  const TypeTable* table = Scene().Table(id);
  if (!table) return nullptr;
  auto it = table->find(std::type_index(typeid(T)));
  if (it == table->end())
    throw std::out_of_range("[ResourceContainer] id \"" + std::string(id) + "\" holds no " +
                            platform::TypeNameOf<T>());
  return static_cast<T*>(it->second.get());
}

template <class T>
T* ResourceContainer::Get() {
  auto* list = Scene().OfType(std::type_index(typeid(T)));
  if (!list || list->empty()) return nullptr;
  return static_cast<T*>(list->front().get());
}

template <class T>
T* ResourceContainer::Get(int roomIdx) {
  if (roomIdx < 0 || roomIdx > 12) return nullptr;
  return Get<T>(std::string_view(playerstring[static_cast<std::size_t>(roomIdx)]));
}

template <class T>
std::vector<T*> ResourceContainer::GetAll(const std::function<bool(T*)>& filter) {
  auto* list = Scene().OfType(std::type_index(typeid(T)));
  if (!list) throw std::out_of_range("[ResourceContainer] no " + platform::TypeNameOf<T>() + " was ever registered");
  std::vector<T*> out;
  for (auto& ref : *list) {
    T* t = static_cast<T*>(ref.get());
    if (t && (!filter || filter(t))) out.push_back(t);
  }
  return out;
}

template <class T>
T* ResourceContainer::Find(const std::function<bool(T*)>& filter) {
  auto* list = Scene().OfType(std::type_index(typeid(T)));
  if (!list) return nullptr;
  for (auto& ref : *list) {
    T* t = static_cast<T*>(ref.get());
    if (t && (!filter || filter(t))) return t;
  }
  return nullptr;
}
