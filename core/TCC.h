#pragma once
// Routines built on timing containers.

#include <functional>

#include "core/TimeContainer.h"
#include "platform/engine/Routine.h"

class TCC {
 public:
  // Calls action once per frame for the container's duration: t counts the
  // seconds played (frame time added each step) until it reaches the duration
  // read at the first step. A clear (t = 1) does not end it early; it never
  // completes the container.
  static platform::Routine KeepAction(std::function<void()> action, TimeContainer time);
};
