#pragma once
// Runs queued routines one after another on its scene object. Every
// checkTime seconds (clamped to 0.1 to 3 s) it looks at the queue: when more
// than limitCount routines are waiting, every running timer is completed
// (TimeContainer::AllClear) so that the queue catches up.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>

#include "core/MonoSingleton.h"
#include "platform/engine/Routine.h"

class PacketQueue : public MonoSingleton<PacketQueue> {
 public:
  std::int32_t limitCount = 1;
  float checkTime = 0.5f;

  // Adds a routine (made when its turn comes) to the end of the queue.
  void Enqueue(std::function<platform::Routine()> make) { queue_.push_back(std::move(make)); }
  std::size_t WaitingCount() const { return queue_.size(); }

  void Start() override;

 private:
  platform::Routine RunQueue();
  platform::Routine Check();
  std::deque<std::function<platform::Routine()>> queue_;
};
