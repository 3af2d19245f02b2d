#include "platform/render/BandWorkers.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include <sched.h>
#include <unistd.h>

namespace platform::render {

namespace {

int ProcessorsAllowed() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
  return std::max(1u, std::thread::hardware_concurrency());
}

constexpr std::uint64_t Pack(std::uint32_t call, int band) {
  return (static_cast<std::uint64_t>(call) << 32) | static_cast<std::uint32_t>(band);
}

// Takes the next band of the call, if the call is still the one in progress
// and a band is left; -1 otherwise.
int TakeBand(std::atomic<std::uint64_t>& next, std::uint32_t call, int bands) {
  std::uint64_t v = next.load(std::memory_order_relaxed);
  for (;;) {
    const int band = static_cast<int>(static_cast<std::uint32_t>(v));
    if (static_cast<std::uint32_t>(v >> 32) != call || band >= bands) return -1;
    if (next.compare_exchange_weak(v, v + 1, std::memory_order_acquire, std::memory_order_relaxed)) return band;
  }
}

// A pause in a loop that waits for another thread's write.
inline void Relax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}

constexpr double kLeastSpinMicros = 20, kMostSpinMicros = 1000;

}  // namespace

BandWorkers& BandWorkers::Get() {
  static BandWorkers* workers = nullptr;
  // A forked child has none of its parent's threads: it makes its own (the
  // parent's object is left as it is, its threads belong to the parent).
  if (!workers || workers->owner_ != ::getpid())
    workers = new BandWorkers(std::min(kMaxHelpers, ProcessorsAllowed() - 1));
  return *workers;
}

BandWorkers::BandWorkers(int helpers) : owner_(::getpid()) {
  // Where a thread cannot be made, the bands go on the threads there are.
  try {
    for (int slot = 1; slot <= helpers; ++slot) threads_.emplace_back([this, slot] { Loop(slot); });
  } catch (const std::system_error&) {
  }
}

void BandWorkers::Loop(int slot) {
#ifdef SCHED_BATCH
  // A helper woken for a call does not put off the thread running where the
  // scheduler places it (often the caller itself, on a busy machine): it
  // starts once that thread's turn ends, or at once on an idle processor.
  // Woken late, it finds every band taken and leaves the call to the caller.
  const sched_param batch{};
  ::sched_setscheduler(0, SCHED_BATCH, &batch);
#endif
  std::uint32_t seen = 0;
  std::unique_lock lock(m_);
  for (;;) {
    wake_.wait(lock, [&] { return call_ != seen && !held_; });
    seen = call_;
    // A helper that wakes after the call ended finds no job, or the bands
    // of its call all taken: it leaves the call without touching the job.
    if (!job_) continue;
    const auto* job = job_;
    const int bands = bands_;
    lock.unlock();
    for (int band; (band = TakeBand(next_, seen, bands)) >= 0;) {
      (*job)(band, slot);
      helped_.fetch_add(1, std::memory_order_release);
      helped_.notify_one();
    }
    lock.lock();
  }
}

void BandWorkers::HoldHelpersForTests(bool held) {
  {
    std::lock_guard lock(m_);
    held_ = held;
  }
  wake_.notify_all();
}

int BandWorkers::Run(int bands, const std::function<void(int, int)>& job) {
  if (bands <= 0) return 1;
  std::unique_lock mine(running_, std::try_to_lock);
  const bool resting = mine.owns_lock() && rest_.load(std::memory_order_relaxed) > 0;
  if (threads_.empty() || bands == 1 || !mine.owns_lock() || resting) {
    if (resting) rest_.fetch_sub(1, std::memory_order_relaxed);
    for (int band = 0; band < bands; ++band) job(band, 0);
    return 1;
  }
  std::uint32_t call = 0;
  {
    std::lock_guard lock(m_);
    call = ++call_;
    if (call == 0) call = ++call_;  // 0 is the helpers' first "seen"
    job_ = &job;
    bands_ = bands;
    helped_.store(0, std::memory_order_relaxed);
    next_.store(Pack(call, 0), std::memory_order_release);
  }
  const auto start = std::chrono::steady_clock::now();
  wake_.notify_all();
  int mineDone = 0;
  for (int band; (band = TakeBand(next_, call, bands)) >= 0; ++mineDone) job(band, 0);
  // Every band is taken; those helpers took are done once helped_ counts
  // them. Helpers that wake later find none and do not touch the job.
  const int theirs = bands - mineDone;
  const auto waitFrom = std::chrono::steady_clock::now();
  // A band in progress on a helper that runs ends within about a band's
  // time: the caller keeps its processor for that long (once asleep, it
  // would wait for one again when woken, longer than that on a busy
  // machine), then sleeps until the bands are done.
  const auto spinUntil =
      waitFrom + std::chrono::duration<double, std::micro>(std::clamp(2 * bandMicros_, kLeastSpinMicros, kMostSpinMicros));
  bool waited = false;
  for (int done, turns = 0; (done = helped_.load(std::memory_order_acquire)) < theirs; ++turns) {
    waited = true;
    if (turns % 64 != 63 || std::chrono::steady_clock::now() < spinUntil) {
      Relax();
      continue;
    }
    helped_.wait(done, std::memory_order_acquire);
  }
  {
    std::lock_guard lock(m_);
    job_ = nullptr;
    bands_ = 0;
  }
  // The caller's pace over its own bands. Helpers that run end their bands
  // within about a band's time of the caller taking the last one: a wait
  // longer than two bands' time means a helper was put off mid-band (a busy
  // machine), which would soon make frames slower than the caller alone.
  // It rests the helpers, longer each time in a row.
  const double own = std::chrono::duration<double, std::micro>(waitFrom - start).count();
  if (mineDone > 0) bandMicros_ = bandMicros_ > 0 ? (3 * bandMicros_ + own / mineDone) / 4 : own / mineDone;
  const double wait =
      waited ? std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - waitFrom).count() : 0;
  if (wait > std::max(kLeastRestingWaitMicros, 2 * bandMicros_)) {
    rest_.store(restLength_, std::memory_order_relaxed);
    restLength_ = std::min(2 * restLength_, kMaxRestCalls);
  } else {
    restLength_ = std::max(kRestCalls, restLength_ / 2);
  }
  return helpers() + 1;
}

}  // namespace platform::render
