/*
 * Start launches two endless coroutines over queue_: one awaits each routine to its end before
 * taking the next, the other samples the backlog.
 */
#include "dispatch/tracker/PacketQueue.h"

#include <algorithm>

#include "core/TimeContainer.h"

void PacketQueue::Start() {
  StartCoroutine(RunQueue());
  StartCoroutine(Check());
}

platform::Routine PacketQueue::RunQueue() {
  for (;;) {
    if (queue_.empty()) {
      co_await platform::NextFrame{};
      continue;
    }
    // Taken out before it runs, so the count in Check leaves out the running routine.
    std::function<platform::Routine()> make = std::move(queue_.front());
    queue_.pop_front();
    if (make) co_await make();
  }
}

platform::Routine PacketQueue::Check() {
  for (;;) {
    checkTime = std::clamp(checkTime, 0.1f, 3.0f);
    co_await platform::WaitForSeconds{checkTime};
    if (static_cast<std::int64_t>(queue_.size()) > limitCount) TimeContainer::AllClear();
  }
}
