// The routine queue: one routine after another, and a queue that falls
// behind completes the running timers.

#include "dispatch/tracker/PacketQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TimeContainer.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;

class PacketQueueTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TimeContainer::ResetForTests();
    PacketQueue::ResetForTests();
  }
  void TearDown() override {
    EngineTest::TearDown();
    PacketQueue::ResetForTests();
    TimeContainer::ResetForTests();
  }

  // Waits on a 10 s timer, as a replayed step would.
  platform::Routine Step(std::string name) {
    events.push_back(name + " start");
    TimeContainer timer("QueueTest", 10.0f, false);
    while (timer->t < 1.0f) {
      co_await platform::NextFrame{};
      timer->t += platform::Time::deltaTime() / timer->time;
    }
    events.push_back(name + " end");
  }

  std::vector<std::string> events;
};

TEST_F(PacketQueueTest, RunsInOrderAndCatchesUpWhenMoreThanTheLimitWait) {
  auto* queue = GameObject::Create("Queue")->AddComponent<PacketQueue>();
  queue->checkTime = 100.0f;  // clamped to 3 s
  queue->Enqueue([this] { return Step("a"); });
  Frames(1);
  queue->Enqueue([this] { return Step("b"); });
  Frames(60);
  EXPECT_EQ(events, (std::vector<std::string>{"a start"})) << "one waiting is within the limit";
  queue->Enqueue([this] { return Step("c"); });
  // Two wait: the check at 3 s completes the running timer, and so on.
  FramesUntil([&] { return events.size() == 6; }, 2000);
  EXPECT_EQ(events, (std::vector<std::string>{"a start", "a end", "b start", "b end", "c start", "c end"}));
  EXPECT_LT(platform::Time::time(), 25.0) << "the queue did not catch up";
  EXPECT_EQ(queue->checkTime, 3.0f);
}

}  // namespace
