#pragma once
// Hand-written wire bodies for byte-for-byte message tests: little-endian
// integers, length-prefixed texts, the user record, and a body as the reader
// receives it.

#include <cstdint>
#include <string>
#include <vector>

#include "comm/socket/PKMAKER.h"

namespace testsupport {

using Bytes = std::vector<std::uint8_t>;

inline ReceiveHolder Body(const Bytes& bytes) {
  ReceiveHolder h;
  h[0].put(bytes);
  return h;
}

inline void Append32(Bytes& b, std::int32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}
// A text: its 16-bit length, then its bytes.
inline void AppendText(Bytes& b, const std::string& s) {
  b.push_back(static_cast<std::uint8_t>(s.size()));
  b.push_back(0);
  b.insert(b.end(), s.begin(), s.end());
}
// The user record: the serial byte, then the id as a text.
inline void AppendUser(Bytes& b, int serial, const std::string& id) {
  b.push_back(static_cast<std::uint8_t>(serial));
  AppendText(b, id);
}

}  // namespace testsupport
