/*
 * A mutex-guarded queue takes calls from any thread, and a hook in the Update phase empties it a
 * batch at a time.
 */
#include "platform/services/MainThread.h"

#include <deque>
#include <exception>
#include <mutex>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace platform {
namespace {

std::mutex gMutex;
std::deque<std::function<void()>> gQueue;

}  // namespace

void MainThread::Install() {
  // Kept for the life of the process; never destroyed after the engine.
  static FrameHook* hook = new FrameHook(Engine::AddHook(FramePhase::Update, [] { Drain(); }));
  (void)hook;
}

void MainThread::Post(std::function<void()> call) {
  std::lock_guard lock(gMutex);
  gQueue.push_back(std::move(call));
}

void MainThread::Drain() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(gMutex);
    // Swapping the queue out lets the calls run without the lock, so one may call Post without
    // deadlock; what it posts waits for the next Drain.
    batch.swap(gQueue);
  }
  for (auto& call : batch) {
    try {
      call();
    } catch (const std::exception& e) {
      Log::DeveloperError(std::string("Exception in a call posted to the main thread: ") + e.what());
    }
  }
}

std::size_t MainThread::pending() {
  std::lock_guard lock(gMutex);
  return gQueue.size();
}

void MainThread::ResetForTests() {
  std::lock_guard lock(gMutex);
  // Calls that a running Drain has already taken still run.
  gQueue.clear();
}

}  // namespace platform
