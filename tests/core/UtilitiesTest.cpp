// Small components: the routine handle and chains, the component pool, the
// routine queue, sliced updates and comma-separated rows.

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/CSVReader.h"
#include "core/InputQueue.h"
#include "core/MonoObject.h"
#include "core/MonoPool.h"
#include "core/UpdateManager.h"
#include "tests/support/EngineFixture.h"

using namespace platform;
using testsupport::EngineTest;

namespace {

// An empty type of its own gives the test its own MonoPool instance, since a class template's
// statics are separate for each type argument.
class Bubble : public Behaviour {};

// The queue, the update manager and the pool keep static state, so all three are reset before the
// engine is torn down as well as after it is set up.
class Utilities : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    InputQueue::ResetForTests();
    UpdateManager::ResetForTests();
    MonoPool<Bubble>::ResetForTests();
  }
  void TearDown() override {
    InputQueue::ResetForTests();
    UpdateManager::ResetForTests();
    MonoPool<Bubble>::ResetForTests();
    EngineTest::TearDown();
  }
};

struct Counter : IBatchUpdate {
  int calls = 0;
  void BatchUpdate() override { ++calls; }
};

// "start" is logged in the routine's first step and "end" two frames later, which makes overlap or
// a wrong order visible. The name is taken by value because the coroutine outlives the call; the
// log must outlive the coroutine.
Routine Frames2(std::vector<std::string>* log, std::string name) {
  log->push_back("start " + name);
  co_await NextFrame{};
  co_await NextFrame{};
  log->push_back("end " + name);
}

}  // namespace

TEST_F(Utilities, ChainsRunOnAMonoObjectAndEndWithIt) {
  auto* handle = GameObject::Create("chip")->AddComponent<MonoObject>();
  int calls = 0;
  // At 60 frames a second the first call is due after about 6 frames and the second after about
  // 66. Ten frames therefore fall between them, and the 120 after the destroy would be enough for
  // the second.
  MonobehaviourExtend::StartChain(handle).Wait(0.1f).Call([&] { ++calls; }).Wait(1.0f).Call([&] { ++calls; });
  Frames(10);
  EXPECT_EQ(calls, 1);
  Destroy(handle->gameObject());
  Frames(120);
  EXPECT_EQ(calls, 1);  // the chain went with its host
}

TEST_F(Utilities, ChainsPlayRoutinesInOrderAndCanBeAwaited) {
  auto* handle = GameObject::Create("menu")->AddComponent<MonoObject>();
  std::vector<std::string> log;
  Coroutine chain = MonobehaviourExtend::StartChain(handle)
                        .Call([&] { log.push_back("call"); })
                        .Play([&] { return Frames2(&log, "play"); })
                        .Call([&] { log.push_back("after"); })
                        .Run();
  // Run already carries the chain up to the first wait, so both entries are there before a frame
  // passes.
  EXPECT_EQ(log, (std::vector<std::string>{"call", "start play"}));
  FramesUntil([&] { return !chain.running(); }, 20);
  EXPECT_EQ(log, (std::vector<std::string>{"call", "start play", "end play", "after"}));
}

TEST_F(Utilities, MonoPoolMakesHiddenCopiesAndGrowsOnDemand) {
  auto* owner = GameObject::Create("pool");
  MonoPool<Bubble>* pool = nullptr;
  {
    BuildScope scope;
    pool = owner->AddComponent<MonoPool<Bubble>>();
    // The prefab is set inside the BuildScope because the pool makes its first copies from it
    // without a further call.
    pool->prefab = Template("Bubble", [](Transform* p) {
      auto* go = GameObject::Create("bubble", p);
      go->AddComponent<Bubble>();
      return go;
    });
  }
  EXPECT_EQ(pool->m_maxObject, 3);
  EXPECT_EQ(owner->transform()->childCount(), 3);  // under its own object when no parent is set
  EXPECT_EQ(MonoPool<Bubble>::Instance(), pool);
  std::vector<Bubble*> out;
  // The fourth Spawn finds no hidden copy left, so the pool makes one more and its size goes from
  // 3 to 4.
  for (int i = 0; i < 4; ++i) out.push_back(pool->Spawn());
  EXPECT_EQ(pool->m_maxObject, 4);
  EXPECT_EQ(out[3]->transform()->parent(), nullptr);
  EXPECT_TRUE(out[3]->gameObject()->activeSelf());
  // A returned object is handed out again before the pool grows.
  pool->Despawn(out[0]);
  EXPECT_EQ(pool->Spawn(), out[0]);
}

TEST_F(Utilities, InputQueueRunsRoutinesOneAfterAnotherAndSkipsAnIdAlreadyQueued) {
  auto* queue = GameObject::Create("input")->AddComponent<InputQueue>();
  std::vector<std::string> log;
  queue->Enqueue(Frames2(&log, "a"), "tap");
  // The refused routine never takes its first step, so no "start dup" reaches the log.
  queue->Enqueue(Frames2(&log, "dup"), "tap");  // ignored: "tap" is still queued
  queue->Enqueue(Frames2(&log, "b"), "drag");
  int called = 0;
  queue->Enqueue([&] { ++called; }, 5.0f, "call");
  EXPECT_EQ(queue->m_idView, (std::vector<std::string>{"tap", "drag", "call"}));
  FramesUntil([&] { return !queue->running(); }, 100);
  EXPECT_EQ(log, (std::vector<std::string>{"start a", "end a", "start b", "end b"}));
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(queue->m_idView.empty());
  // An id is blocked just while it is queued; once the queue has drained, "tap" is accepted and
  // starts within the call.
  queue->Enqueue(Frames2(&log, "again"), "tap");  // the runner starts again when idle
  EXPECT_EQ(log.back(), "start again");
}

TEST_F(Utilities, InputQueueEnqueuedFromTheFirstRoutineWaitsForIt) {
  auto* queue = GameObject::Create("input")->AddComponent<InputQueue>();
  std::vector<std::string> log;
  // The first callback runs inside Enqueue, so the inner Enqueue arrives while the runner is busy.
  // It must add to the queue and not start a second runner, or "second" would run nested in
  // "first".
  queue->Enqueue(
      [&] {
        log.push_back("first");
        queue->Enqueue([&] { log.push_back("second"); }, 0.0f, "second");
      },
      0.0f, "first");
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));  // the second waits for the first to end
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  FramesUntil([&] { return !queue->running(); }, 10);
  EXPECT_TRUE(queue->m_idView.empty());
}

TEST_F(Utilities, UpdateManagerAlternatesBucketsAndRunsAlwaysEveryFrame) {
  UpdateManager* manager = UpdateManager::Instance();
  EXPECT_EQ(UpdateManager::Instance(), manager);
  Counter a, b, always;
  manager->RegisterSlicedUpdate(&a, UpdateMode::BucketA);
  manager->RegisterSlicedUpdate(&b, UpdateMode::BucketB);
  manager->RegisterSlicedUpdate(&always, UpdateMode::Always);
  // The two buckets take turns, so ten frames give 5 + 5 calls, while Always gets all ten.
  Frames(10);
  EXPECT_EQ(a.calls, 5);
  EXPECT_EQ(b.calls, 5);
  EXPECT_EQ(always.calls, 10);
  manager->DeregisterSlicedUpdate(&always);
  Frames(2);
  EXPECT_EQ(always.calls, 10);
  // Loading another scene must not replace the manager, or the registrations made with it would be
  // lost.
  SceneRegistry::Register("Other", [](Scene&) {});
  SceneManager::LoadSceneAsync("Other");
  Frames(2);
  EXPECT_EQ(UpdateManager::Instance(), manager);  // persistent
}

TEST(CSVReaderTest, SplitsOutsideQuotesAndTrimsKeysAndValues) {
  const std::vector<std::string> lines = {
      "  greet, \" Hello, you \" ,Halo\r\n",
      "bye,Bye,Dah",
      "short,only",                 // another column count: skipped
      "greet,Again,Lagi",           // a key already present is kept
      "\"quoted key\",\"a,b\",c\n",
  };
  // Column 0 is the key and column n goes to table n - 1. Three columns therefore fill two tables
  // and leave the third empty.
  auto dicts = CSVReader::ReadData(lines, 3);
  ASSERT_EQ(dicts.size(), 3u);
  EXPECT_EQ(dicts[0].at("greet"), "Hello, you");
  EXPECT_EQ(dicts[1].at("greet"), "Halo");
  EXPECT_EQ(dicts[0].at("bye"), "Bye");
  EXPECT_EQ(dicts[0].at("quoted key\""), "a,b");  // only the key's leading quote goes
  EXPECT_EQ(dicts[1].at("quoted key\""), "c");
  EXPECT_FALSE(dicts[0].contains("short"));
  EXPECT_TRUE(dicts[2].empty());
}

TEST(CsvFileWriterTest, QuotesColumnsHoldingTheDelimiterOrTheQuote) {
  std::ostringstream out;
  {
    CsvFileWriter writer(out);
    // A field is quoted if it holds a comma or a quote, and inner quotes are doubled. The empty
    // last field shows up as a trailing comma.
    writer.WriteRow(std::vector<std::string>{"plain", "a,b", "say \"hi\"", ""});
    // An empty row still writes its line end, whereas a null row throws and writes nothing.
    writer.WriteRow(std::vector<std::string>{});
    EXPECT_THROW(writer.WriteRow(static_cast<const std::vector<std::string>*>(nullptr)), std::invalid_argument);
  }
  EXPECT_EQ(out.str(), "plain,\"a,b\",\"say \"\"hi\"\"\",\n\n");
  try {
    CsvFileWriter writer(out);
    writer.WriteRow(nullptr);
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "columns");
  }
}
