#pragma once
// Base of the scene managers: `Instance` finds the scene object of type T,
// remembers it while it lives, and never creates one.

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

template <class T>
class MonoSingleton : public platform::Behaviour {
 public:
  // A new object of the type may be the one a remembered miss lacked.
  MonoSingleton() { missed_ = false; }

  // The cached instance while it is alive; otherwise the first object of type
  // T in the loaded scenes (inactive ones included), cached. None when there
  // is none; that miss is remembered until an object of type T is made, so
  // callers polling for an absent manager do not search the scenes each time.
  static T* Instance() {
    if (T* cached = cache_.get()) return cached;
    if (missed_) return nullptr;
    T* found = platform::FindObjectOfType<T>(true);
    if (found) {
      cache_ = found;
      RegisterQuitReset();
    } else {
      missed_ = true;
    }
    return found;
  }

  static bool IsExist() { return Instance() != nullptr; }

  static void ResetForTests() {
    cache_.reset();
    missed_ = false;
  }

 private:
  static void RegisterQuitReset() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The cache is dropped when the application quits.
    platform::Engine::quitting().Add([] { cache_.reset(); });
  }

  static inline platform::Ref<T> cache_;
  static inline bool missed_ = false;
};
