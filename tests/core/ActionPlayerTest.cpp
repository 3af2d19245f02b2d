// The action player, driven frame by frame.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

using namespace platform;
using namespace Kelvane;
using testsupport::EngineTest;

namespace {

// Queues scripted actions on ActionPlayer and steps the engine frame by frame to check when they
// start, wait, end or get dropped. A Step writes "start" and "end" lines into a Journal, which
// stamps them with the engine's frame count, so the tests can compare order across frames. The
// Actions fixture resets the static state, adds a player object and runs one frame before a test
// hands anything in. Play returns the Step as well as queuing it, which lets a test read its time
// container later. A second action type near the end throws at chosen moments, to check that one
// failure does not stop the queue.
struct Journal {
  std::vector<std::string> lines;
  std::vector<std::uint64_t> frames;
  void Note(const std::string& s) {
    lines.push_back(s);
    frames.push_back(Time::frameCount());
  }
  // Gives the frame of the first matching line. 0 doubles as "not found", and Has relies on that,
  // so a line noted in frame 0 would count as absent.
  std::uint64_t FrameOf(const std::string& s) const {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == s) return frames[i];
    return 0;
  }
  bool Has(const std::string& s) const { return FrameOf(s) != 0; }
};

// An animation of one container; with `reacts` false it waits fixed seconds
// and ignores clears.
class Step : public IAction {
 public:
  // The parameter name has already been moved from when tc is built, hence this->name. Members
  // initialise in declaration order, so name must stay declared before tc, and tc before all.
  Step(Journal* j, std::string name, std::optional<std::string> id, std::optional<std::vector<std::string>> cancel,
       float seconds, bool reacts = true)
      : journal(j), name(std::move(name)), id(std::move(id)), cancel(std::move(cancel)), seconds(seconds),
        reacts(reacts), tc(this->name, seconds, false), all{tc, nullptr} {}

  Routine ActionRoutine() override {
    journal->Note("start " + name);
    // This branch does not look at tc, so a clear that pushes t to 1 cannot shorten the wait.
    // Tests use it for an action that must outlast a cancel.
    if (!reacts) {
      co_await WaitForSeconds{seconds};
    } else {
      // The condition is checked again after each resume, so setting t to 1 from outside ends the
      // loop on the next frame. Left alone, a time of 10 with a delta of 0.02 adds 0.002 per
      // frame.
      while (tc->t < 1) {
        tc->t += Time::deltaTime() / tc->time;
        co_await NextFrame{};
      }
      // Reached both when the time has run out and when a clear has cut it short, so "end" is
      // noted in either case.
      tc.Complete();
    }
    journal->Note("end " + name);
  }
  std::string Log() override { return name; }
  std::optional<std::string> ID() override { return id; }
  std::optional<std::vector<std::string>> CancelID() override { return cancel; }
  TimeSequence GetAllTimeContainerList() override { return all; }

  Journal* journal;
  std::string name;
  std::optional<std::string> id;
  std::optional<std::vector<std::string>> cancel;
  float seconds;
  bool reacts;
  TimeContainer tc;
  TimeContainer::StackSum all;
};

class Actions : public EngineTest {
 protected:
  // The base fixture comes up first and goes down last, so the resets here and in TearDown run
  // inside its lifetime.
  void SetUp() override {
    EngineTest::SetUp();
    TimeContainer::ResetForTests();
    ActionPlayer::ResetForTests();
    GameObject::Create("player")->AddComponent<ActionPlayer>();
    Frames(1);  // the player's Start
  }
  void TearDown() override {
    ActionPlayer::ResetForTests();
    TimeContainer::ResetForTests();
    EngineTest::TearDown();
  }
  // The caller shares ownership of the step, so tc stays readable after the player has finished
  // with the action.
  std::shared_ptr<Step> Play(std::string name, std::optional<std::string> id = std::nullopt,
                             std::optional<std::vector<std::string>> cancel = std::nullopt, float seconds = 0.5f,
                             bool reacts = true) {
    auto a = std::make_shared<Step>(&j, std::move(name), std::move(id), std::move(cancel), seconds, reacts);
    ActionPlayer::Play(a);
    return a;
  }
  // Steps and Failing actions hold a raw pointer to this journal, so it has to outlive their
  // routines.
  Journal j;
};

}  // namespace

TEST_F(Actions, ActionsStartOnePerFrameInTheOrderTheyWereHandedIn) {
  Play("a");
  Play("b");
  Play("c");
  EXPECT_TRUE(j.lines.empty());  // nothing happens at once
  // Three frames for three actions, as one is started per frame: if "a" starts in frame n, "b"
  // starts in n+1 and "c" in n+2.
  Frames(3);
  ASSERT_TRUE(j.Has("start a") && j.Has("start b") && j.Has("start c"));
  EXPECT_EQ(j.FrameOf("start b"), j.FrameOf("start a") + 1);
  EXPECT_EQ(j.FrameOf("start c"), j.FrameOf("start b") + 1);
}

TEST_F(Actions, ASameIdActionFastForwardsTheOldOneAndStartsOnlyAfterItEnded) {
  // Ten seconds is far more than the few frames run here, so an "end old" line can come only from
  // the fast-forward.
  auto old = Play("old", "Divide", std::nullopt, 10.0f);
  Frames(5);
  ASSERT_TRUE(ActionPlayer::IsPlaying("Divide"));
  Play("new", "Divide");
  Frames(1);  // taken: the old one is cleared, the new one waits
  EXPECT_EQ(old->tc->t, 1);
  EXPECT_FALSE(j.Has("start new"));
  Frames(3);
  ASSERT_TRUE(j.Has("end old"));
  ASSERT_TRUE(j.Has("start new"));
  // Strictly later: the new action may not start in the same frame in which the old one ended.
  EXPECT_GT(j.FrameOf("start new"), j.FrameOf("end old"));
  EXPECT_LT(Time::time(), 1.0);  // ten seconds cut short
}

TEST_F(Actions, ACancelListNamingNothingPlayingStartsOnTheFrameItIsTaken) {
  // Neither id is playing, so there is nothing to wait for and a single frame is enough to start
  // it.
  Play("a", std::nullopt, std::vector<std::string>{"Bet", "Flip"});
  Frames(1);
  EXPECT_TRUE(j.Has("start a"));
}

TEST_F(Actions, AWaitingActionBlocksLaterUnrelatedActions) {
  // It ignores the clear that "waits" triggers, so the blocked state lasts for the whole second
  // and can be observed.
  Play("long", "Deal", std::nullopt, 1.0f, /*reacts=*/false);
  Frames(1);
  Play("waits", std::nullopt, std::vector<std::string>{"Deal"});
  Play("unrelated");
  // These 30 frames have to add up to less than the long action's one second, or the two checks
  // below would come too late.
  Frames(30);
  EXPECT_FALSE(j.Has("start waits"));
  EXPECT_FALSE(j.Has("start unrelated"));  // held back behind the waiting one
  // "unrelated" is last in the chain, so once it has started, the end of "long" and the start of
  // "waits" must already be in the journal.
  FramesUntil([&] { return j.Has("start unrelated"); }, 200);
  ASSERT_TRUE(j.Has("end long"));
  EXPECT_GT(j.FrameOf("start waits"), j.FrameOf("end long"));
  EXPECT_GT(j.FrameOf("start unrelated"), j.FrameOf("start waits"));
}

TEST_F(Actions, AllClearDropsTheWaitingActionButKeepsTheQueue) {
  auto running = Play("running", "Deal", std::nullopt, 1.0f, false);
  Frames(1);
  Play("waiting", "Deal");
  Play("queued1");
  Play("queued2");
  // This frame takes "waiting" off the queue, where it then waits for "Deal", while queued1 and
  // queued2 stay behind it. Without the frame it would still be an ordinary queue entry and the
  // test would not cover the waiting slot.
  Frames(1);
  ActionPlayer::AllClear();
  // The id is unmarked at once, although the running routine ignores clears and has not ended.
  EXPECT_FALSE(ActionPlayer::IsPlaying("Deal"));
  Frames(3);
  EXPECT_FALSE(j.Has("start waiting"));
  EXPECT_TRUE(j.Has("start queued1"));
  EXPECT_TRUE(j.Has("start queued2"));
  EXPECT_EQ(running->tc->t, 1);  // its containers were cleared
}

TEST_F(Actions, CancelInstantLetsTheSameIdStartAtOnceAndTheOldEndUnmarksIt) {
  // It ignores clears, so its routine keeps running after CancelInstant and ends by itself half a
  // second later.
  Play("old", "Fold", std::nullopt, 0.5f, /*reacts=*/false);
  Frames(1);
  ActionPlayer::CancelInstant("Fold");
  EXPECT_FALSE(ActionPlayer::IsPlaying("Fold"));
  // Five seconds keeps "new" running well past the end of "old", which the last checks need.
  Play("new", "Fold", std::nullopt, 5.0f);
  Frames(1);
  EXPECT_TRUE(j.Has("start new"));
  EXPECT_FALSE(j.Has("end old"));
  EXPECT_TRUE(ActionPlayer::IsPlaying("Fold"));
  // Playing is tracked by id and not by action, so the end of "old" also removes the mark that
  // "new" had set.
  FramesUntil([&] { return j.Has("end old"); }, 100);
  EXPECT_FALSE(ActionPlayer::IsPlaying("Fold"));  // although "new" still runs
  EXPECT_FALSE(j.Has("end new"));
}

TEST_F(Actions, CancelAndClearForce) {
  auto a = Play("a", "Bet", std::nullopt, 5.0f);
  Frames(2);
  ActionPlayer::Cancel("Other");  // not playing: nothing
  EXPECT_LT(a->tc->t, 1);
  // Cancel sets t to 1 within the call, but the id stays marked until the step resumes, leaves its
  // loop and ends one frame later.
  ActionPlayer::Cancel("Bet");
  EXPECT_EQ(a->tc->t, 1);
  EXPECT_TRUE(ActionPlayer::IsPlaying("Bet"));  // until its routine ends
  Frames(1);
  EXPECT_FALSE(ActionPlayer::IsPlaying("Bet"));

  Play("b", "Bet", std::nullopt, 5.0f);
  Frames(1);
  // Unlike Cancel, this drops the id mark without fast-forwarding, so a five-second step is still
  // unfinished two frames later.
  ActionPlayer::ClearForce("Bet");
  EXPECT_FALSE(ActionPlayer::IsPlaying("Bet"));
  Frames(2);
  EXPECT_FALSE(j.Has("end b"));  // the action itself runs on
}

TEST_F(Actions, PushActionRunsTheCallbackOnceAndItsIdPlaysOnlyUntilItEnds) {
  int calls = 0;
  // "Deal" is not playing, so the cancel list causes no delay and the callback runs in the first
  // frame.
  ActionPlayer::PushAction([&] { ++calls; }, "Step", std::vector<std::string>{"Deal"});
  // A null callback is accepted. It still takes its turn in the queue, which is why a second frame
  // is run before its id is checked.
  ActionPlayer::PushAction(nullptr, "Empty");
  Frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(ActionPlayer::IsPlaying("Step"));
  Frames(1);
  EXPECT_FALSE(ActionPlayer::IsPlaying("Empty"));
  ActionPlayer::Cancel("Empty");  // an absent container: no effect, no error
  // The extra frames would expose a callback that was repeated.
  Frames(5);
  EXPECT_EQ(calls, 1);
}

TEST_F(Actions, PauseTakesAndStartsNothing) {
  ActionPlayer::pause = true;
  Play("a");
  Play("b");
  Frames(5);
  EXPECT_TRUE(j.lines.empty());
  // Both actions are still in the ready queue, so pausing stops the taking as well as the
  // starting.
  EXPECT_EQ(ActionPlayer::Instance()->m_ready.size(), 2u);
  ActionPlayer::pause = false;
  // Two frames, because the backlog is also worked off one action per frame.
  Frames(2);
  EXPECT_TRUE(j.Has("start b"));
}

// A plain TEST without the fixture, because the fixture would create a player. The error is raised
// by the call itself, before a frame has run.
TEST(ActionPlayerAbsent, PlayWithoutAPlayerInTheSceneRaises) {
  Engine::Reset();
  ActionPlayer::ResetForTests();
  EXPECT_THROW(ActionPlayer::PushAction([] {}), std::logic_error);
  Engine::Reset();
}

namespace {

// Fails at once or after some frames, with or without an id.
class Failing : public IAction {
 public:
  Failing(Journal* j, int framesFirst, std::optional<std::string> id, bool inRoutineCall)
      : journal(j), framesFirst(framesFirst), id(std::move(id)), inRoutineCall(inRoutineCall) {}
  // This is an ordinary function and not a coroutine, so its throw leaves the call before a
  // routine exists. Run is kept separate so that its exception arises inside the coroutine
  // instead.
  Routine ActionRoutine() override {
    if (inRoutineCall) throw std::runtime_error("no routine");
    return Run();
  }
  Routine Run() {
    journal->Note("start bad");
    // With framesFirst at 0 the loop is skipped and the throw happens in the routine's first step;
    // with 3 it comes after three frame waits.
    for (int i = 0; i < framesFirst; ++i) co_await NextFrame{};
    throw std::runtime_error("pool exhausted");
  }
  std::string Log() override { return "BadResult"; }
  std::optional<std::string> ID() override { return id; }
  std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(TimeContainer()); }
  Journal* journal;
  int framesFirst;
  std::optional<std::string> id;
  bool inRoutineCall;
};

}  // namespace

// An action that throws is reported by name and ends; its id stops playing and
// the actions behind it, of its own id or another, still play.
TEST_F(Actions, AThrowingActionIsReportedAndTheQueueGoesOn) {
  struct Case {
    const char* what;
    int framesFirst;
    std::optional<std::string> id;
    bool inRoutineCall;
  };
  const Case cases[] = {
      {"throws in its first step", 0, "Result", false},
      {"throws frames later", 3, "Result", false},
      {"throws without an id", 2, std::nullopt, false},
      {"throws making its routine", 0, "Result", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Journal and log start empty for each case. Lines left from the case before would satisfy
    // FramesUntil at once, and old errors would spoil the count of one.
    j = Journal{};
    Log::Clear();
    // "before" holds the id "Result", so a failing action with that id has to wait first. "after"
    // needs the same id to be free again, and "other" shows that a different id is not held up
    // either.
    Play("before", "Result", std::nullopt, 0.1f);
    ActionPlayer::Play(std::make_shared<Failing>(&j, c.framesFirst, c.id, c.inRoutineCall));
    Play("after", "Result", std::nullopt, 0.1f);
    Play("other", "Chat", std::nullopt, 0.1f);
    FramesUntil([&] { return j.Has("end after") && j.Has("end other"); }, 300);
    EXPECT_TRUE(j.Has("end before"));
    EXPECT_TRUE(j.Has("end after"));
    EXPECT_TRUE(j.Has("end other"));
    Frames(2);
    EXPECT_FALSE(ActionPlayer::IsPlaying("Result"));
    const auto errors = Log::DeveloperErrors();
    // Exactly one error per failure, and it must carry the text from Log(), which tells a reader
    // which action broke.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("BadResult"), std::string::npos) << errors[0];
  }
}
