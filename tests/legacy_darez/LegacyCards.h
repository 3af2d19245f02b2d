#pragma once
// Hands written as "Ad Kc Th 2s": number (A 2..9 T J Q K) and suit (d c h s),
// turned into the legacy table's card indexes (suit - 1) * 13 + number.

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace legacy_test {

inline uint32_t Card(const std::string& s) {
  static const std::string kNums = "A23456789TJQK";
  static const std::string kSuits = "dchs";
  const uint32_t num = static_cast<uint32_t>(kNums.find(s[0])) + 1;
  const uint32_t suit = static_cast<uint32_t>(kSuits.find(s[1])) + 1;
  return (suit - 1) * 13 + num;
}

inline std::vector<uint32_t> Hand(const std::string& text) {
  std::vector<uint32_t> out;
  std::istringstream in(text);
  std::string word;
  while (in >> word) out.push_back(Card(word));
  return out;
}

inline std::string Name(uint32_t index) {
  static const std::string kNums = "A23456789TJQK";
  static const std::string kSuits = "dchs";
  return std::string(1, kNums[(index - 1) % 13]) + kSuits[(index - 1) / 13];
}

}  // namespace legacy_test
