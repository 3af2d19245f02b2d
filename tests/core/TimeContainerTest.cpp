// Timing containers: lists by name, clears, stacks and sums, the keep-alive
// routine and the duration tables.

#include <algorithm>
#include <stdexcept>

#include "core/TCC.h"
#include "core/TimeContainer.h"
#include "core/TimeDictionary.h"
#include "core/TimeItemObj.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

using namespace platform;
using testsupport::EngineTest;

namespace {

class Host : public Behaviour {};

// A tween-like player that follows the container contract.
struct Played {
  // -1 stands for a player that has not reported yet, which differs from a progress of 0.
  float progress = -1;
  bool completed = false;
};
// The handle is taken by value, so the coroutine frame keeps the container alive while it plays.
// Both t and time are read again on each pass, which is how a clear from outside, setting t to 1,
// ends the loop at its next check.
Routine PlayContainer(TimeContainer tc, Played* out) {
  // A zero duration skips the loop and with it the division by time; the routine then finishes in
  // its first step.
  if (tc->time > 0) {
    while (tc->t < 1) {
      // t is a fraction of the duration, not seconds: with time 2, a frame of 0.5 s adds 0.25. The
      // last step can pass 1, hence the cap on the reported progress.
      tc->t += Time::deltaTime() / tc->time;
      out->progress = std::min(tc->t, 1.0f);
      co_await NextFrame{};
    }
  }
  // The end values are written before Complete, which takes the container out of its list and so
  // out of reach of later clears.
  tc->t = 1;
  out->progress = 1;
  out->completed = true;
  tc.Complete();
}

// Container lists are static and keyed by name, so they are emptied around each test; leftovers
// would change the registered counts. The host is the object that runs the coroutines.
class TimeContainers : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TimeContainer::ResetForTests();
    host = GameObject::Create("host")->AddComponent<Host>();
  }
  void TearDown() override {
    TimeContainer::ResetForTests();
    EngineTest::TearDown();
  }
  Host* host = nullptr;
};

}  // namespace

TEST_F(TimeContainers, ListClearSparesNeverCancelUnlessForcedAndInstanceClearAlwaysClears) {
  TimeContainer normal("L", 2, false), keep("L", 2, true), other("L2", 2, false);
  TimeContainer::Clear("L", false);
  EXPECT_EQ(normal->t, 1);
  EXPECT_TRUE(normal->m_cancel);
  EXPECT_EQ(keep->t, 0);
  EXPECT_EQ(other->t, 0);  // exact names only
  TimeContainer::Clear("L", true);
  EXPECT_EQ(keep->t, 1);

  TimeContainer keep2("L", 2, true);
  // The neverCancel mark guards against clears by list name, not against a clear on the handle
  // itself.
  keep2.Clear();
  EXPECT_EQ(keep2->t, 1);
  TimeContainer::Clear("unknown", true);  // nothing happens
}

TEST_F(TimeContainers, ContainClearNeedsTheExactListThenClearsEveryListHoldingTheText) {
  TimeContainer suffixed("DOMINO_LOGO_TIME_1", 1, false);
  TimeContainer middle("A_DOMINO_LOGO_TIME_B", 1, false);
  TimeContainer atEnd("X_DOMINO_LOGO_TIME", 1, false);
  TimeContainer unrelated("DOMINO_LOGO", 1, false);
  // Three names hold this text, but no list has exactly this name yet, so the call does nothing.
  TimeContainer::ContainClear("DOMINO_LOGO_TIME", false);
  for (auto* c : {&suffixed, &middle, &atEnd}) EXPECT_EQ((*c)->t, 0) << (*c)->_id;

  TimeContainer exact("DOMINO_LOGO_TIME", 1, false);
  TimeContainer spared("DOMINO_LOGO_TIME_1", 1, true);
  // With the exact list present, names holding the text at the start, middle or end are cleared
  // too. "DOMINO_LOGO" is shorter than the text and stays at 0.
  TimeContainer::ContainClear("DOMINO_LOGO_TIME", false);
  for (auto* c : {&exact, &suffixed, &middle, &atEnd}) EXPECT_EQ((*c)->t, 1) << (*c)->_id;
  EXPECT_EQ(unrelated->t, 0);
  EXPECT_EQ(spared->t, 0);
  TimeContainer::ContainClear("DOMINO_LOGO_TIME", true);
  EXPECT_EQ(spared->t, 1);
}

TEST_F(TimeContainers, AllClearClearsEveryListButSparesNeverCancel) {
  TimeContainer a("A", 1, false), b("B", 1, false), keep("B", 1, true);
  TimeContainer::AllClear();
  EXPECT_EQ(a->t, 1);
  EXPECT_EQ(b->t, 1);
  EXPECT_EQ(keep->t, 0);
}

TEST_F(TimeContainers, ANumberBecomesACancellableAutoBindingContainer) {
  // The float converts implicitly, so a call that expects a container can be given plain seconds.
  TimeContainer tc = 0.5f;
  EXPECT_EQ(tc->_id, "AutoBinding");
  EXPECT_EQ(tc->time, 0.5f);
  EXPECT_FALSE(tc->m_neverCencel);
  EXPECT_EQ(TimeContainer::GetTCIDForStandardTime("AutoBinding"), 0.5f);
  // An unknown name answers -1, which cannot be mistaken for a duration of 0.
  EXPECT_EQ(TimeContainer::GetTCIDForStandardTime("none"), -1);
}

TEST_F(TimeContainers, StackFromANumberHoldsTenLastInFirstOutAndWalksAllOfThem) {
  TimeContainer::Stack stack = 0.25f;
  // The list is copied before popping, so that the pops can be matched against it from index 9
  // down to 0.
  const auto built = stack.List();
  ASSERT_EQ(built.size(), 10u);
  EXPECT_EQ(built[0]->_id, "StackAutoBinding");
  for (int i = 9; i >= 0; --i) {
    TimeContainer c = stack.Pop();
    ASSERT_TRUE(c);
    EXPECT_EQ(c, built[static_cast<std::size_t>(i)]);
  }
  // Exhausted: a container already done, in no list, and a warning naming the stack.
  platform::Log::Clear();
  TimeContainer spare = stack.Pop();
  ASSERT_TRUE(spare);
  // A spare with t already at the end lets a player finish at once instead of waiting on a
  // container that no list clear could reach.
  EXPECT_GE(spare->t, 1.0f);
  EXPECT_FALSE(spare->m_registered);
  EXPECT_TRUE(platform::Log::Contains("\"StackAutoBinding\" is exhausted"));
  EXPECT_EQ(stack.Count(), 0);
  // Popping lowers Count but not the walk, so a clear through the walk still reaches containers
  // already handed out. The spare is not added to it.
  EXPECT_EQ(TimeSequence(stack).ToVector().size(), 10u);

  TimeContainer extra("S", 1, false);
  stack.Push(extra);
  EXPECT_EQ(stack.Pop(), extra);
  TimeContainer::Stack other("S", 2.0f, 3);  // the second argument order
  EXPECT_EQ(other.Count(), 3);
  EXPECT_EQ(other.List()[0]->time, 2.0f);
}

TEST_F(TimeContainers, AStackClearedThroughItsWalkPlaysItsNextStepDoneAtOnce) {
  TimeContainer::Stack stack(3, 5.0f, "CARD_MOVE");
  // The walk sets all three containers to done before one is popped. PlayContainer then skips its
  // loop and completes inside StartCoroutine, which takes one container off the list and leaves
  // two.
  TimeSequence(stack).ClearAll();
  Played played;
  host->StartCoroutine(PlayContainer(stack.Pop(), &played));
  EXPECT_TRUE(played.completed);  // within its first step
  EXPECT_EQ(TimeContainer::GetRegisteredCount("CARD_MOVE"), 2u);
}

TEST_F(TimeContainers, PlayingFollowsTheContractAndAClearSnapsToTheEnd) {
  Played zero;
  host->StartCoroutine(PlayContainer(TimeContainer("Z", 0, false), &zero));
  EXPECT_TRUE(zero.completed);
  EXPECT_EQ(TimeContainer::GetRegisteredCount("Z"), 0u);

  TimeContainer tc("MOVE", 1.0f, false);
  Played played;
  Frames(1);
  host->StartCoroutine(PlayContainer(tc, &played));
  Frames(10);
  EXPECT_GT(played.progress, 0);
  EXPECT_LT(played.progress, 1);
  // The test's handle and the coroutine's copy share one container, so it counts once.
  EXPECT_EQ(TimeContainer::GetActiveContainerCount("MOVE"), 1);
  TimeContainer::Clear("MOVE", false);
  EXPECT_FALSE(played.completed);  // the routine sees it on its next frame
  Frames(1);
  EXPECT_TRUE(played.completed);
  EXPECT_EQ(TimeContainer::GetRegisteredCount("MOVE"), 0u);
  tc.Complete();  // a second completion changes nothing
}

TEST_F(TimeContainers, ActiveCountIsStrictlyBetweenStartAndDone) {
  // The values 0, 0.5 and 1 cover both borders: neither an unstarted nor a finished container
  // counts as active.
  TimeContainer fresh("C", 1, false), half("C", 1, false), done("C", 1, false);
  half->t = 0.5f;
  done->t = 1;
  EXPECT_EQ(TimeContainer::GetActiveContainerCount("C"), 1);
  EXPECT_EQ(TimeContainer::GetActiveContainerCount("unknown"), 0);
}

TEST_F(TimeContainers, StackSumWalksEntriesInOrderSkippingAbsentOnes) {
  TimeContainer single("one", 1, false);
  TimeContainer::Stack stack(2, 1.0f, "two");
  TimeContainer::StackSum inner{TimeContainer("three", 1, false)};
  // A sum takes single containers, stacks, sequences and other sums. The null entry and the empty
  // sequence add nothing, so the walk gives 1 + 2 + 1 = 4 containers.
  TimeContainer::StackSum sum{single, nullptr, stack, TimeSequence(), inner};
  std::vector<std::string> ids;
  TimeSequence(sum).ForEach([&](const TimeContainer& c) { ids.push_back(c ? c->_id : "none"); });
  EXPECT_EQ(ids, (std::vector<std::string>{"one", "two", "two", "three"}));
  stack.Pop();  // popped containers are still walked
  EXPECT_EQ(TimeSequence(sum).ToVector().size(), 4u);
}

TEST_F(TimeContainers, UnreferencedContainersAreReleasedWhileKeptOnesStayReachable) {
  // The registry must not own what it lists: dropped dies at the end of each pass, while every
  // twentieth pass keeps one, so 2000 passes leave 100 reachable.
  std::vector<TimeContainer> kept;
  for (int i = 0; i < 2000; ++i) {
    TimeContainer dropped("LONG_SESSION", 1, false);  // never completed, never referenced again
    if (i % 20 == 0) kept.emplace_back("LONG_SESSION", 1, false);
  }
  EXPECT_EQ(TimeContainer::GetRegisteredCount("LONG_SESSION"), kept.size());
  // Completing after the list was compacted removes exactly that container.
  kept[3].Complete();
  kept[50].Complete();
  EXPECT_EQ(TimeContainer::GetRegisteredCount("LONG_SESSION"), kept.size() - 2);
  TimeContainer::Clear("LONG_SESSION", false);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (i == 3 || i == 50) continue;
    EXPECT_EQ(kept[i]->t, 1) << i;
  }
  EXPECT_EQ(kept[3]->t, 0);  // completed containers are out of reach of clears
}

// The callback runs about once a frame for the container's 3 seconds, near 180 frames at 60 a
// second.
TEST_F(TimeContainers, KeepActionCountsSecondsAndIgnoresAClear) {
  TimeContainer bezier("Bezier", 3, false);
  int calls = 0;
  Frames(1);
  Coroutine keep = host->StartCoroutine(TCC::KeepAction([&] { ++calls; }, bezier));
  Frames(60);
  // After 60 frames about one second has passed, so a t that counts seconds hardly moves when set
  // to 1, and the total stays near 180.
  bezier->t = 1;  // a clear: below 3 seconds, so it keeps going
  // The limit of 1000 frames keeps a routine that does not end from hanging the test.
  int frames = 60 + FramesUntil([&] { return !keep.running(); }, 1000);
  EXPECT_NEAR(frames, 180, 3);
  EXPECT_NEAR(calls, 180, 3);
  EXPECT_EQ(TimeContainer::GetRegisteredCount("Bezier"), 1u);  // not completed
}

TEST_F(TimeContainers, TimeItemObjKeepsRepeatedIdsAsDummyData) {
  TimeItemObj obj;
  obj.list = {{"deal", 1.0f}, {"deal", 2.0f}, {"deal", 3.0f}, {"flip", 0.5f}};
  // The first "deal" keeps its id; the later ones are renamed with a running number, so their
  // values stay reachable and none overwrites another.
  obj.OnAfterDeserialize();
  EXPECT_EQ(obj.GetValue("deal"), 1.0f);
  EXPECT_EQ(obj.GetValue("Dummy Data_1"), 2.0f);
  EXPECT_EQ(obj.GetValue("Dummy Data_2"), 3.0f);
  EXPECT_EQ(obj.GetValue("flip"), 0.5f);
  try {
    obj.GetValue("missing");
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "해당하는 id가 없습니다. id : missing");
  }
  // Writing back must not lose the renamed entries: four went in and four come out.
  obj.OnBeforeSerialize();
  EXPECT_EQ(obj.list.size(), 4u);
}

TEST_F(TimeContainers, TimeDictionaryAnswersZeroWhenAbsentAndTakesSceneValues) {
  EXPECT_EQ(TimeDictionary::GetValue(0), 0);  // no table in the scene
  // The lookup above ran without a table, so any state it left is dropped before one is built.
  TimeDictionary::ResetForTests();
  auto* go = GameObject::Create("times");
  TimeDictionary* dict = nullptr;
  {
    BuildScope scope;
    dict = go->AddComponent<TimeDictionary>();
    dict->useTestValue = true;
    // Key 0 appears twice and the later row wins, giving 0.3. The rows are set inside the
    // BuildScope, before the component is asked for a value.
    dict->m_testInitValueList = {{0, 0.4f, "move"}, {1, 0.2f, "delay"}, {0, 0.3f, "move again"}};
  }
  EXPECT_EQ(TimeDictionary::GetValue(0), 0.3f);
  EXPECT_EQ(TimeDictionary::GetValue(1), 0.2f);
  EXPECT_EQ(TimeDictionary::GetValue(7), 0);
  // Registering a key that already has a value is ignored until overrideValue is set.
  TimeDictionary::Register(1, 9);
  EXPECT_EQ(TimeDictionary::GetValue(1), 0.2f);
  dict->overrideValue = true;
  TimeDictionary::Register(1, 9);
  EXPECT_EQ(TimeDictionary::GetValue(1), 9);
  TimeDictionary::ResetForTests();
}
