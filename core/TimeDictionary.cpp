/*
 * Serves durations from the scene instance's table, falling back quietly when there is no
 * instance.
 */
#include "core/TimeDictionary.h"

void TimeDictionary::Awake() {
  if (!useTestValue) return;
  // Overwrites existing keys whatever overrideValue says; for a repeated key the last entry wins.
  for (const auto& v : m_testInitValueList) m_dic[v.enumValue] = v.value;
}

float TimeDictionary::GetValue(int key) {
  TimeDictionary* d = Instance();
  if (!d) return 0;
  auto it = d->m_dic.find(key);
  return it == d->m_dic.end() ? 0.0f : it->second;
}

void TimeDictionary::Register(int key, float value) {
  TimeDictionary* d = Instance();
  if (!d) return;
  if (d->overrideValue || !d->m_dic.contains(key)) d->m_dic[key] = value;
}
