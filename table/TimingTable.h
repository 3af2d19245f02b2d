#pragma once
// The animation times a table's server sends: `stTIME` records (a key and
// milliseconds) carried in the messages' lANITIME lists. Every record is kept
// in arrival order; the first value received for a key stays in force while
// the table scene lives. A key never received reads as the table's fallback,
// with a logged warning naming the table and the key when the table asks.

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

  void AddTime(const stTIME& record) { records_.push_back(record); }
  void AddTimes(const std::vector<stTIME>& records) { records_.insert(records_.end(), records.begin(), records.end()); }

  // Seconds of the first record of `key`; the fallback when none arrived.
  float GetTime(int key) const;
  bool Has(int key) const;

  const std::vector<stTIME>& Records() const { return records_; }
  float Fallback() const { return fallback_; }

 private:
  std::string owner_;
  float fallback_;
  bool warn_;
  std::vector<stTIME> records_;
};

}  // namespace table
