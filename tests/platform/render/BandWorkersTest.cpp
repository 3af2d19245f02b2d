// The band workers: every band of a call is filled exactly once, on the
// caller or a helper (helpers do take bands), and the call returns only
// when all are done, also where the helpers never start; a helper that
// keeps the caller waiting rests them; calls made at once from two threads,
// or from inside a job, still do every band, and so does a process forked
// after the workers were made.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/render/BandWorkers.h"

using platform::render::BandWorkers;

namespace {

// Runs `bands` bands and checks each was done once, on a slot that exists.
void ExpectEveryBandOnce(int bands) {
  BandWorkers& workers = BandWorkers::Get();
  std::vector<std::atomic<int>> done(static_cast<std::size_t>(bands));
  std::atomic<int> badSlots{0};
  workers.Run(bands, [&](int band, int slot) {
    if (slot < 0 || slot > workers.helpers()) ++badSlots;
    done[static_cast<std::size_t>(band)].fetch_add(1);
  });
  for (int b = 0; b < bands; ++b) ASSERT_EQ(done[static_cast<std::size_t>(b)].load(), 1) << "band " << b;
  EXPECT_EQ(badSlots.load(), 0);
}

// Calls until the helpers share bands again, if an earlier wait for one of
// them (a busy machine) rested them.
void UntilRested() {
  for (int i = 0; i <= BandWorkers::kMaxRestCalls && !BandWorkers::Get().sharing(); ++i) ExpectEveryBandOnce(2);
}

// Whether a helper takes a band while the caller holds on to its first one
// (for at most 10 s): with helpers sharing, one always does.
bool AHelperTakesABand() {
  UntilRested();
  std::atomic<bool> helped{false};
  BandWorkers::Get().Run(2, [&](int, int slot) {
    if (slot != 0) {
      helped = true;
      return;
    }
    for (int i = 0; i < 1000 && !helped; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  });
  return helped;
}

TEST(BandWorkers, EveryBandIsDoneOnceBeforeTheCallReturns) {
  EXPECT_LE(BandWorkers::Get().helpers(), BandWorkers::kMaxHelpers);
  if (BandWorkers::Get().helpers() > 0) {
    EXPECT_TRUE(AHelperTakesABand());
  }
  for (int bands : {0, 1, 2, 15, 97})
    for (int round = 0; round < 50; ++round) {
      SCOPED_TRACE(bands);
      ExpectEveryBandOnce(bands);
    }
}

// A call a helper put off in the middle of its band (here it sleeps 200 ms
// past what the caller took) keeps waiting for it.
void CallKeptWaiting() {
  std::atomic<bool> started{false};
  std::atomic<int> onHelpers{0};
  const auto callStart = std::chrono::steady_clock::now();
  BandWorkers::Get().Run(2, [&](int, int slot) {
    if (slot != 0) {
      started = true;
      ++onHelpers;
      // Longer than the caller took over its own band, whatever that was.
      std::this_thread::sleep_for(3 * (std::chrono::steady_clock::now() - callStart) + std::chrono::milliseconds(200));
      return;
    }
    for (int i = 0; i < 10000 && !started; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  // The caller may find both bands taken by helpers before it looks.
  ASSERT_GE(onHelpers.load(), 1) << "no helper took a band in 10 s";
}

// Calls the rest lasts, each done on the caller alone.
int RestingCalls() {
  int calls = 0;
  for (; !BandWorkers::Get().sharing(); ++calls) {
    if (calls > BandWorkers::kMaxRestCalls) {
      ADD_FAILURE() << "the rest never ends";
      break;
    }
    std::atomic<int> helped{0}, done{0};
    BandWorkers::Get().Run(15, [&](int, int slot) {
      ++done;
      if (slot != 0) ++helped;
    });
    EXPECT_EQ(done.load(), 15);
    EXPECT_EQ(helped.load(), 0) << "call " << calls << " while resting";
  }
  return calls;
}

// A helper that makes the caller wait rests the helpers: the next calls do
// every band on the caller, then share them again. Where they make it wait
// again at once, the next rest is twice as long.
TEST(BandWorkers, AHelperThatMakesTheCallerWaitRestsTheHelpers) {
  BandWorkers& workers = BandWorkers::Get();
  if (workers.helpers() == 0) GTEST_SKIP() << "no helpers on one processor";
  UntilRested();
  ASSERT_TRUE(workers.sharing());
  CallKeptWaiting();
  EXPECT_FALSE(workers.sharing());
  const int first = workers.resting();
  EXPECT_GE(first, BandWorkers::kRestCalls);
  EXPECT_EQ(RestingCalls(), first);
  ASSERT_TRUE(workers.sharing());
  CallKeptWaiting();
  EXPECT_EQ(workers.resting(), std::min(2 * first, BandWorkers::kMaxRestCalls));
  RestingCalls();
  EXPECT_TRUE(workers.sharing());
  EXPECT_TRUE(AHelperTakesABand());
}

// Helpers held from starting (as a scheduler that never runs them) leave
// every band to the caller, which returns without them; let go, they touch
// nothing of the calls that ended and take bands again.
TEST(BandWorkers, HelpersThatNeverStartLeaveEveryBandToTheCaller) {
  BandWorkers& workers = BandWorkers::Get();
  if (workers.helpers() == 0) GTEST_SKIP() << "no helpers on one processor";
  UntilRested();
  workers.HoldHelpersForTests(true);
  for (int round = 0; round < 20; ++round) {
    std::atomic<int> helped{0}, done{0};
    workers.Run(15, [&](int, int slot) {
      ++done;
      if (slot != 0) ++helped;
    });
    ASSERT_EQ(done.load(), 15);
    ASSERT_EQ(helped.load(), 0);
  }
  EXPECT_TRUE(workers.sharing()) << "helpers that never started kept no call waiting";
  workers.HoldHelpersForTests(false);
  EXPECT_TRUE(AHelperTakesABand());
}

TEST(BandWorkers, ACallFromInsideAJobOrBesideAnotherCallStillDoesEveryBand) {
  BandWorkers& workers = BandWorkers::Get();
  // From inside a job: the inner call runs on its caller.
  std::atomic<int> inner{0}, outer{0};
  workers.Run(8, [&](int, int) {
    ++outer;
    workers.Run(4, [&](int, int) { ++inner; });
  });
  EXPECT_EQ(outer.load(), 8);
  EXPECT_EQ(inner.load(), 32);
  // Two threads at once, many times over.
  std::thread other([] {
    for (int round = 0; round < 200; ++round) ExpectEveryBandOnce(15);
  });
  for (int round = 0; round < 200; ++round) ExpectEveryBandOnce(15);
  other.join();
}

TEST(BandWorkers, AForkedProcessStillFillsEveryBand) {
  ExpectEveryBandOnce(15);  // the parent's are made
  const pid_t child = ::fork();
  if (child == 0) {
    // The parent's threads are not in the child, and one of them may have
    // held the workers' lock as the process forked: the child's call must
    // still fill every band and return.
    std::atomic<int> done{0};
    BandWorkers::Get().Run(15, [&](int, int) { ++done; });
    ::_exit(done.load() == 15 ? 0 : 1);
  }
  ASSERT_GT(child, 0);
  // A child left waiting would never end: it is given 30 s.
  int status = 0;
  pid_t ended = 0;
  for (int i = 0; i < 3000 && (ended = ::waitpid(child, &status, WNOHANG)) == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (ended == 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    FAIL() << "the forked process's call never returned";
  }
  ASSERT_EQ(ended, child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
