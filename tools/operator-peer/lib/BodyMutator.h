#pragma once
// Seeded mutations of the room's message bodies, for playing a scenario with
// what a faulty or hostile room server could send: bodies cut short, flipped
// bits, huge and negative numbers, list counts and lists far longer than a
// table holds, and message ids the client does not know. The same seed gives
// the same mutations of the same scenario: each body's fate depends only on
// the seed, its message id and how many times that id was sent before.

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "tools/operator-peer/lib/Scenario.h"

namespace operatorpeer {

class BodyMutator {
 public:
  // rate: the share of bodies mutated, from 0 to 1.
  explicit BodyMutator(std::uint64_t seed, double rate = 0.3);

  struct Mutated {
    std::int32_t id = 0;
    std::vector<Field> fields;
    // Applied to the encoded body: its length cut to this (when below it),
    // then these bit positions flipped.
    std::size_t cutAt = SIZE_MAX;
    std::vector<std::size_t> flips;
    std::string what;  // empty: sent as written
  };

  // The message to send in place of (id, fields).
  Mutated Mutate(std::int32_t id, const std::vector<Field>& fields);
  // The encoded body's cut and bit flips.
  static void ApplyToBytes(const Mutated& m, std::vector<std::uint8_t>& body);

 private:
  std::uint64_t seed_;
  double rate_;
  std::map<std::int32_t, std::uint32_t> sent_;  // per id, bodies seen so far
};

}  // namespace operatorpeer
