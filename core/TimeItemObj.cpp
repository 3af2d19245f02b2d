/*
 * Rebuilds the lookup map from the saved list and the list from the map.
 */
#include "core/TimeItemObj.h"

#include <stdexcept>

float TimeItemObj::GetValue(const std::string& id) const {
  auto it = m_dic.find(id);
  if (it == m_dic.end()) throw std::out_of_range("해당하는 id가 없습니다. id : " + id);
  return it->second;
}

void TimeItemObj::OnAfterDeserialize() {
  m_dic.clear();
  int dummy = 0;
  for (const auto& item : list) {
    if (!m_dic.contains(item.id)) {
      m_dic[item.id] = item.time;
      continue;
    }
    std::string key;
    // Ids A, A, A become A, "Dummy Data_1" and "Dummy Data_2"; numbers already taken are skipped.
    do key = "Dummy Data_" + std::to_string(++dummy);
    while (m_dic.contains(key));
    m_dic[key] = item.time;
  }
}

void TimeItemObj::OnBeforeSerialize() {
  list.clear();
  // The map iterates by key, so the list comes back sorted by id.
  for (const auto& [id, time] : m_dic) list.push_back({id, time});
}
