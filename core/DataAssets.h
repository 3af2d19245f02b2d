#pragma once
// Data assets holding editor-set tables: textures by id, values by id (the base
// of the string tables) and sprites by number. Each keeps a saved list and a
// working dictionary; the asset hooks rebuild one from the other.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/Png.h"

// A dictionary that keeps its entries in insertion order.
template <class V>
class OrderedDictionary {
 public:
  bool ContainsKey(const std::string& key) const { return index_.count(key) > 0; }
  // Adds a new key; false (nothing changed) when the key is present.
  bool TryAdd(const std::string& key, V value) {
    if (ContainsKey(key)) return false;
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
    return true;
  }
  const V* Find(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  void Clear() {
    entries_.clear();
    index_.clear();
  }
  std::size_t Count() const { return entries_.size(); }
  const std::vector<std::pair<std::string, V>>& Entries() const { return entries_; }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<std::pair<std::string, V>> entries_;
  std::map<std::string, std::size_t, std::less<>> index_;
};

// The developer error of a lookup of an id the asset does not hold.
class MissingIdError : public std::out_of_range {
 public:
  explicit MissingIdError(const std::string& id) : std::out_of_range("해당하는 id가 없습니다. id : " + id) {}
};

// Rebuilds a working dictionary from saved rows in order; a row whose id is
// already present goes under prefix + n, n counting 1, 2, … in this rebuild.
template <class V, class Row, class IdOf, class ValueOf>
void RebuildWithDuplicates(OrderedDictionary<V>& dic, const std::vector<Row>& rows, const std::string& prefix,
                           IdOf idOf, ValueOf valueOf) {
  dic.Clear();
  int duplicate = 0;
  for (const Row& row : rows) {
    const std::string& id = idOf(row);
    if (!dic.TryAdd(id, valueOf(row))) dic.TryAdd(prefix + std::to_string(++duplicate), valueOf(row));
  }
}

// An asset of the engine with the two serialization hooks.
class DataAsset {
 public:
  virtual ~DataAsset() = default;
  std::string name;
  // Before the asset is saved: the saved form from the working form.
  virtual void OnBeforeSerialize() {}
  // After the asset is loaded: the working form from the saved form.
  virtual void OnAfterDeserialize() {}
};

struct TextureItem {
  std::string id;
  std::shared_ptr<platform::Texture> texture;
};

class TextureItemObj : public DataAsset {
 public:
  std::vector<TextureItem> list;
  OrderedDictionary<std::shared_ptr<platform::Texture>> m_dic;

  void OnBeforeSerialize() override;
  void OnAfterDeserialize() override;
  // Throws MissingIdError for an id it does not hold.
  std::shared_ptr<platform::Texture> GetValue(const std::string& id) const;
  int GetCount() const { return static_cast<int>(m_dic.Count()); }
};

// Keyed data asset: saved rows of K, working dictionary id → V. The derived
// asset fills m_dic from list after loading.
template <class K, class V>
class DataItem : public DataAsset {
 public:
  std::vector<K> list;
  OrderedDictionary<V> m_dic;

  // Throws MissingIdError for an id it does not hold.
  const V& GetValue(const std::string& id) const {
    if (const V* v = m_dic.Find(id)) return *v;
    throw MissingIdError(id);
  }
  std::vector<std::string> GetAllKey() const {
    std::vector<std::string> keys;
    keys.reserve(m_dic.Count());
    for (auto& [k, v] : m_dic) keys.push_back(k);
    return keys;
  }
};

// Number → sprite name, edited in the layout tool.
using StringSpriteDictionary = std::map<int, std::string>;

class SpriteDictionary : public DataAsset {
 public:
  StringSpriteDictionary spriteDictionary;
};
