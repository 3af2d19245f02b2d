#pragma once
// Durations by integer key, set on the scene object.

#include <string>
#include <unordered_map>
#include <vector>

#include "core/MonoSingleton.h"

class TimeDictionary : public MonoSingleton<TimeDictionary> {
 public:
  struct InitValue {
    int enumValue = 0;
    float value = 0;
    std::string memo;  // a note for whoever edits the table
  };

  std::unordered_map<int, float> m_dic;
  std::vector<InitValue> m_testInitValueList;
  bool useTestValue = false;
  bool overrideValue = false;

  // Copies the scene-set values into the table when useTestValue is set.
  void Awake() override;

  // Seconds under key; 0 when absent or when the scene holds no table.
  static float GetValue(int key);
  // Stores the value when the key is absent, or always with overrideValue.
  static void Register(int key, float value);
};
