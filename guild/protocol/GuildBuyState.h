#pragma once
// The state of a guild purchase, shared by the purchase routines and the
// lobby's store flow: 0 asking the server, 1 the server is ready (its
// payment-state answer came), 2 the store purchase runs, 3 it is complete,
// 99 an error, whose text (when any) the routine shows instead of going on.

#include <string>

namespace Guild {

struct GuildBuyState {
  static constexpr int None = -1;
  static constexpr int TavriServerReadyCheckStart = 0;
  static constexpr int TavriServerReadyCheckComplete = 1;
  static constexpr int GoogleServerIABStart = 2;
  static constexpr int GoogleServerIABComplete = 3;
  static constexpr int TavriServerCompleteStart = 4;
  static constexpr int TavriServerCompleteComplete = 5;
  static constexpr int Error = 99;
  static constexpr int kNone = None;
  static constexpr int kStoreComplete = GoogleServerIABComplete;
  static constexpr int kError = Error;

  static inline int state = None;
  static inline std::string errorText;

  static void Set(int value, std::string text = {}) {
    state = value;
    errorText = std::move(text);
  }
  static void ResetForTests() { Set(None); }
};

}  // namespace Guild
