#include "core/InputQueue.h"

#include <algorithm>

void InputQueue::Enqueue(platform::Routine routine, const std::string& id) {
  if (std::find(m_idView.begin(), m_idView.end(), id) != m_idView.end()) return;
  m_idView.push_back(id);
  m_queue.push_back({std::move(routine), id});
  // A routine enqueued from the runner's first step joins the queue; the
  // runner is not started twice.
  if (m_starting || m_runner.running()) return;
  m_starting = true;
  m_runner = StartCoroutine(Run());
  m_starting = false;
}

void InputQueue::Enqueue(std::function<void()> action, float /*wait*/, const std::string& id) {
  Enqueue(CallThenFrame(std::move(action)), id);
}

platform::Routine InputQueue::CallThenFrame(std::function<void()> action) {
  if (action) action();
  co_await platform::NextFrame{};
}

platform::Routine InputQueue::Run() {
  while (!m_queue.empty()) {
    Entry entry = std::move(m_queue.front());
    m_queue.pop_front();
    co_await std::move(entry.routine);
    if (auto it = std::find(m_idView.begin(), m_idView.end(), entry.id); it != m_idView.end()) m_idView.erase(it);
  }
}
