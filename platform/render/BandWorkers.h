#pragma once
// Threads that fill a frame's bands of rows beside the thread drawing it.
// They only write pixels: the scene is read, and every draw noted, on the
// drawing thread before they start, and they are done before it goes on.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/types.h>

namespace platform::render {

class BandWorkers {
 public:
  // The process's workers: one fewer than the processors it may run on, at
  // most kMaxHelpers (none on a single processor). Made on first use, and
  // made again in a process forked after that (threads do not fork).
  static BandWorkers& Get();

  // Calls job(band, slot) once for every band in [0, bands): on the caller
  // (slot 0) and on the helpers (slots 1 … helpers()), each taking the next
  // band left. Returns once every band is done. A call made while another
  // runs (from another thread, or from inside a job) runs all on its caller.
  void Run(int bands, const std::function<void(int band, int slot)>& job);

  int helpers() const { return static_cast<int>(threads_.size()); }

  static constexpr int kMaxHelpers = 3;

 private:
  explicit BandWorkers(int helpers);
  ~BandWorkers() = delete;  // lives as long as the process
  void Loop(int slot);
  void Take(const std::function<void(int, int)>& job, int bands, int slot);

  pid_t owner_ = 0;
  std::mutex running_;  // held by the call in progress
  std::mutex m_;
  std::condition_variable wake_, idle_;
  std::vector<std::thread> threads_;
  // The job in progress, set and cleared under m_.
  const std::function<void(int, int)>* job_ = nullptr;
  int bands_ = 0;
  unsigned generation_ = 0;
  int busy_ = 0;  // helpers inside the job
  std::atomic<int> next_{0};
};

}  // namespace platform::render
