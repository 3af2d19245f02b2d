#pragma once
// Whether two values hold the same bits: a write of the same value is no
// change (and -0 is one), for the scene's change count.

#include <cstring>
#include <type_traits>

namespace platform {

template <class T>
bool SameBits(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T>);
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace platform
