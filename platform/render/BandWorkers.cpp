#include "platform/render/BandWorkers.h"

#include <algorithm>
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

void BandWorkers::Take(const std::function<void(int, int)>& job, int bands, int slot) {
  for (int band = next_.fetch_add(1, std::memory_order_relaxed); band < bands;
       band = next_.fetch_add(1, std::memory_order_relaxed))
    job(band, slot);
}

void BandWorkers::Loop(int slot) {
  unsigned seen = 0;
  std::unique_lock lock(m_);
  for (;;) {
    wake_.wait(lock, [&] { return generation_ != seen; });
    seen = generation_;
    // A helper that wakes after the job ended finds none.
    if (!job_) continue;
    const auto* job = job_;
    const int bands = bands_;
    ++busy_;
    lock.unlock();
    Take(*job, bands, slot);
    lock.lock();
    if (--busy_ == 0) idle_.notify_one();
  }
}

void BandWorkers::Run(int bands, const std::function<void(int, int)>& job) {
  if (bands <= 0) return;
  std::unique_lock mine(running_, std::try_to_lock);
  if (threads_.empty() || bands == 1 || !mine.owns_lock()) {
    for (int band = 0; band < bands; ++band) job(band, 0);
    return;
  }
  {
    std::lock_guard lock(m_);
    job_ = &job;
    bands_ = bands;
    next_.store(0, std::memory_order_relaxed);
    ++generation_;
  }
  wake_.notify_all();
  Take(job, bands, 0);
  // Every band is taken; those the helpers took are done once none is busy.
  std::unique_lock lock(m_);
  idle_.wait(lock, [&] { return busy_ == 0; });
  job_ = nullptr;
  bands_ = 0;
}

}  // namespace platform::render
