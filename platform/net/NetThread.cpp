/*
 * Runs one Asio context on one background thread, started on first use and stopped and joined when
 * the process's static objects are destroyed.
 */
#include "platform/net/NetThread.h"

#include <asio/executor_work_guard.hpp>
#include <exception>
#include <string>
#include <thread>

#include "platform/engine/Log.h"

namespace platform {

namespace {

struct Runner {
  asio::io_context io;
  // Without this guard, run() would return, ending the thread, as soon as no work was pending.
  asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
  std::thread thread;
  std::thread::id id;

  Runner() {
    thread = std::thread([this] {
      for (;;) {
        // A handler's exception leaves run() but does not stop the context, so the loop can simply
        // call it again.
        try {
          io.run();
          return;
        } catch (const std::exception& e) {
          Log::Error(std::string("network thread: ") + e.what());
        } catch (...) {
          Log::Error("network thread: unknown exception");
        }
      }
    });
    id = thread.get_id();
  }
  ~Runner() {
    work.reset();
    io.stop();
    if (thread.joinable()) thread.join();
  }
};

Runner& Get() {
  static Runner runner;
  return runner;
}

}  // namespace

asio::io_context& NetThread::Context() { return Get().io; }

bool NetThread::IsCurrent() { return std::this_thread::get_id() == Get().id; }

}  // namespace platform
