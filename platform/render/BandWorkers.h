#pragma once
// Threads that fill a frame's bands of rows beside the thread drawing it.
// They only write pixels: the scene is read, and every draw noted, on the
// drawing thread before they start, and they are done before it goes on.

#include <atomic>
#include <condition_variable>
#include <cstdint>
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
  // band left from one shared counter. Returns once every band is done, with
  // the number of threads the bands were offered to (1: the caller alone). A
  // call made while another runs (from another thread, or from inside a job)
  // runs all on its caller.
  //
  // The caller never waits for a helper that has not started a band: a
  // helper the scheduler wakes late finds every band taken (by the caller,
  // if need be) and leaves the call alone. It waits only for bands helpers
  // are filling. Where that wait outlasts two bands at the caller's pace (a
  // helper put off mid-band on a busy machine), the next calls run on the
  // caller alone, as if there were no helpers, then try them again:
  // kRestCalls calls at first, twice as many each time the helpers keep the
  // caller waiting again (up to kMaxRestCalls), back down as calls shared
  // with them go well.
  int Run(int bands, const std::function<void(int band, int slot)>& job);

  int helpers() const { return static_cast<int>(threads_.size()); }
  // Whether the next call shares its bands with the helpers.
  bool sharing() const { return !threads_.empty() && rest_.load(std::memory_order_relaxed) == 0; }
  // Calls left to run on the caller alone.
  int resting() const { return rest_.load(std::memory_order_relaxed); }

  // Tests: held helpers start no band (as if the scheduler never ran them)
  // until let go.
  void HoldHelpersForTests(bool held);

  static constexpr int kMaxHelpers = 3;
  // A wait for helpers' bands shorter than this, in microseconds, never
  // rests them, whatever the bands' pace.
  static constexpr double kLeastRestingWaitMicros = 250;
  static constexpr int kRestCalls = 15;
  static constexpr int kMaxRestCalls = 240;

 private:
  explicit BandWorkers(int helpers);
  ~BandWorkers() = delete;  // lives as long as the process
  void Loop(int slot);

  pid_t owner_ = 0;
  std::mutex running_;  // held by the call in progress
  std::mutex m_;
  std::condition_variable wake_;
  std::vector<std::thread> threads_;
  // The job in progress, set under m_: its call's number, its bands.
  const std::function<void(int, int)>* job_ = nullptr;
  int bands_ = 0;
  std::uint32_t call_ = 0;
  bool held_ = false;  // under m_
  // The next band of the call in progress, with the call's number in the
  // high half: a helper takes a band only of the call it was woken for.
  std::atomic<std::uint64_t> next_{0};
  std::atomic<int> helped_{0};  // bands helpers finished in the call in progress
  // Set by the call in progress (under running_):
  std::atomic<int> rest_{0};     // calls left to run on the caller alone
  int restLength_ = kRestCalls;  // the next rest's
  double bandMicros_ = 0;        // the caller's recent pace, per band
};

}  // namespace platform::render
