/*
 * Stores and looks up times by a linear scan in arrival order, which adding, reading and testing
 * all share.
 */
#include "table/TimingTable.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace table {

namespace {

// The pointer leads into the vector and ends with its next growth, so use it at once.
const stTIME* FirstOf(const std::vector<stTIME>& records, int key) {
  auto it = std::find_if(records.begin(), records.end(), [key](const stTIME& r) { return r.nINDEX == key; });
  return it == records.end() ? nullptr : &*it;
}

}  // namespace

void TimingTable::AddTime(const stTIME& record) {
  if (!FirstOf(records_, record.nINDEX)) records_.push_back(record);
}

void TimingTable::AddTimes(const std::vector<stTIME>& records) {
  for (const stTIME& record : records) AddTime(record);
}

float TimingTable::GetTime(int key) const {
  // Milliseconds become seconds, with the fraction kept: 1500 reads as 1.5.
  if (const stTIME* record = FirstOf(records_, key)) return static_cast<float>(record->nTIME) / 1000.0f;
  if (warn_)
    platform::Log::Warning(owner_ + ": no time received for key " + std::to_string(key) + "; " +
                           std::to_string(fallback_) + " s is used");
  return fallback_;
}

bool TimingTable::Has(int key) const { return FirstOf(records_, key) != nullptr; }

}  // namespace table
