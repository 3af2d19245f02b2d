#pragma once
// Base of the scene managers: `Instance` finds the scene object of type T,
// remembers it while it lives, and never creates one.

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

template <class T>
class MonoSingleton : public platform::Behaviour {
 public:
  // The cached instance while it is alive; otherwise the first object of type
  // T in the loaded scenes (inactive ones included), cached. None when there
  // is none, in which case nothing is cached and the next call searches again.
  static T* Instance() {
    if (T* cached = cache_.get()) return cached;
    T* found = platform::FindObjectOfType<T>(true);
    if (found) {
      cache_ = found;
      RegisterQuitReset();
    }
    return found;
  }

  static bool IsExist() { return cache_.get() != nullptr || platform::FindObjectOfType<T>(true) != nullptr; }

  static void ResetForTests() { cache_.reset(); }

 private:
  static void RegisterQuitReset() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The cache is dropped when the application quits.
    platform::Engine::quitting().Add([] { cache_.reset(); });
  }

  static inline platform::Ref<T> cache_;
};
