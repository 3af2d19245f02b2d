/*
 * Keeps two indexes of the same registrations, one by id and type and one by type alone, which
 * Register fills together. Lookups go through Scene, which raises when no container exists.
 */
#include "core/ResourceContainer.h"

const std::array<std::string, 13> ResourceContainer::playerstring = {
    "Player0", "Player1", "Player2", "Player3",  "Player4",  "Player5", "Player6",
    "Player7", "Player8", "Player9", "Player10", "Player11", "Player12"};

ResourceContainer& ResourceContainer::Scene() {
  ResourceContainer* c = Instance();
  if (!c) throw std::logic_error("[ResourceContainer] the scene has no ResourceContainer");
  return *c;
}

void ResourceContainer::Register(const std::string& id, platform::Object* obj) {
  if (!obj) return;
  ResourceContainer& c = Scene();
  std::type_index type(typeid(*obj));
  TypeTable& table = c.m_dic[id];
  // Returning here also keeps a duplicate out of the type list. An entry whose reference has gone
  // empty does not count and is replaced below.
  if (auto it = table.find(type); it != table.end() && it->second) return;
  table[type] = platform::Ref<platform::Object>(obj);
  c.m_typeDictionary[type].emplace_back(obj);
}

const ResourceContainer::TypeTable* ResourceContainer::GetAllByID(std::string_view id) { return Scene().Table(id); }

const ResourceContainer::TypeTable* ResourceContainer::Table(std::string_view id) const {
  auto it = m_dic.find(id);
  return it == m_dic.end() ? nullptr : &it->second;
}

// Null means the type was never registered; GetAll raises on it, while Get and Find return none.
const std::vector<platform::Ref<platform::Object>>* ResourceContainer::OfType(std::type_index type) const {
  auto it = m_typeDictionary.find(type);
  return it == m_typeDictionary.end() ? nullptr : &it->second;
}
