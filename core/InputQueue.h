#pragma once
// Runs queued routines one after another. A routine whose id is already queued
// or running is not queued again.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"

class InputQueue : public MonoSingleton<InputQueue> {
 public:
  // Ids of the routines queued or running, in queue order.
  std::vector<std::string> m_idView;

  void Enqueue(platform::Routine routine, const std::string& id);
  // A routine that calls action, then lasts one more frame. wait is not used.
  void Enqueue(std::function<void()> action, float wait, const std::string& id);

  bool running() const { return m_runner.running(); }

 private:
  struct Entry {
    platform::Routine routine;
    std::string id;
  };
  platform::Routine Run();
  static platform::Routine CallThenFrame(std::function<void()> action);

  std::deque<Entry> m_queue;
  platform::Coroutine m_runner;
  bool m_starting = false;  // the runner's first step is under way
};
