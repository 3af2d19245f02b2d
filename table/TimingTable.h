#pragma once
// The animation times a table's server sends: `stTIME` records (a key and
// milliseconds) carried in the messages' lANITIME lists. The first value
// received for a key stays in force while the table scene lives, so only the
// first record of each key is kept: a later one changes no lookup, and the
// table holds at most one record per key however many bodies arrive. A key
// never received reads as the table's fallback, with a logged warning naming
// the table and the key when the table asks.

#include <string>
#include <utility>
#include <vector>

#include "wire/SharedRecords.h"

namespace table {

class TimingTable {
 public:
  enum class OnMissing { Quiet, Warn };
  TimingTable(std::string owner, float fallbackSeconds, OnMissing onMissing)
      : owner_(std::move(owner)), fallback_(fallbackSeconds), warn_(onMissing == OnMissing::Warn) {}

  void AddTime(const stTIME& record);
  void AddTimes(const std::vector<stTIME>& records);

  // Seconds of the first record of `key`; the fallback when none arrived.
  float GetTime(int key) const;
  bool Has(int key) const;

  // The first record of each key, in arrival order.
  const std::vector<stTIME>& Records() const { return records_; }
  float Fallback() const { return fallback_; }

 private:
  std::string owner_;
  float fallback_;
  bool warn_;
  std::vector<stTIME> records_;
};

}  // namespace table
