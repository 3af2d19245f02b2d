#pragma once
// A component with no behaviour of its own: a handle on which routines and
// tweens run.

#include "platform/engine/Chain.h"
#include "platform/engine/GameObject.h"

class MonoObject : public platform::Behaviour {};

struct MonobehaviourExtend {
  // A new chain of waits and calls that runs on the given component.
  static platform::Chain StartChain(platform::Behaviour* component) { return platform::StartChain(component); }
};
