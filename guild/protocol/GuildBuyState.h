#pragma once
// The state of a guild purchase, shared by the purchase routines and the
// lobby's store flow: 1 the server is ready (its payment-state answer came),
// 3 the store purchase is complete, 99 an error, whose text the routine shows
// instead of going on.

#include <string>

namespace Guild {

struct GuildBuyState {
  static constexpr int kNone = 0;
  static constexpr int TavriServerReadyCheckComplete = 1;
  static constexpr int kStoreComplete = 3;
  static constexpr int kError = 99;

  static inline int state = kNone;
  static inline std::string errorText;

  static void Set(int value, std::string text = {}) {
    state = value;
    errorText = std::move(text);
  }
  static void ResetForTests() { Set(kNone); }
};

}  // namespace Guild
