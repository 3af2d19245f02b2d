#pragma once
// A tuning asset of durations by text id.

#include <map>
#include <string>
#include <vector>

class TimeItemObj {
 public:
  struct TimeItem {
    std::string id;
    float time = 0;
  };

  std::vector<TimeItem> list;
  std::map<std::string, float> m_dic;

  // Seconds under id; an unknown id raises.
  float GetValue(const std::string& id) const;

  // After loading: m_dic rebuilt from list. A repeated id is kept under
  // "Dummy Data_" + a counter from 1, so no entry is lost.
  void OnAfterDeserialize();
  // Before saving: list rebuilt from m_dic.
  void OnBeforeSerialize();
};
