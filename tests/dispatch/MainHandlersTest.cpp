/*
 * Calls socket message handlers directly, without a connection, and checks what they leave behind.
 * The fixture points the static dispatch links at its own buffer and counters: a test writes a
 * body into the buffer, runs Func and reads the counters or the global settings. A second part
 * follows an awaitable request from start to answer. The links capture the fixture, so they are
 * reset before it goes away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "comm/socket/PKMAKER.h"
#include "core/cGlobalInfos.h"
#include "dispatch/MainConnectionHandlers.h"
#include "dispatch/SRBase.h"
#include "platform/engine/Routine.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;

class MainHandlersTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    cGlobalInfos::ResetForTests();
    MainDispatchLinks::ResetForTests();
    MainDispatchLinks::Holder = [this] { return ByteBufferHolder(holder); };
    MainDispatchLinks::GetReconnect = [this] { return reconnect; };
    MainDispatchLinks::InfoLogin = [this] { ++logins; };
    MainDispatchLinks::ResetPingTime = [this] { ++pingResets; };
  }
  void TearDown() override {
    MainDispatchLinks::ResetForTests();
    EngineTest::TearDown();
  }
  template <class H>
  H* Make() {
    return GameObject::Create("cSocketProcess")->AddComponent<H>();
  }

  ReceiveHolder holder;
  int reconnect = 0;
  int logins = 0;
  int pingResets = 0;
};

TEST_F(MainHandlersTest, ConnectedLogsInUnlessAForcedReloginIsPendingForALoggedInPlayer) {
  struct Case {
    bool loggedIn;
    int reconnect;
    int logins;
  };
  // Login is skipped in one of the four combinations: already logged in with a reconnect pending.
  const Case cases[] = {{false, 0, 1}, {false, 1, 1}, {true, 0, 1}, {true, 1, 0}};
  auto* handler = Make<Main_Connected>();
  EXPECT_EQ(handler->GetNumber(), 1);
  for (const Case& c : cases) {
    logins = pingResets = 0;
    cGlobalInfos::_g_bLogin = c.loggedIn;
    reconnect = c.reconnect;
    holder[0].clear();
    handler->Func();
    EXPECT_EQ(logins, c.logins) << c.loggedIn << " " << c.reconnect;
    EXPECT_EQ(pingResets, 1) << "the keep-alive clocks restart in every case";
  }
}

TEST_F(MainHandlersTest, DataTimeOutStoresTheLimitsInSeconds) {
  auto* handler = Make<Main_DataTimeOut>();
  EXPECT_EQ(handler->GetNumber(), 169);
  holder[0].clear();
  // The handler reads by position, so the writing order is the format. Values are milliseconds:
  // 12500 becomes 12.5.
  for (std::int32_t ms : {20000, 15000, 12500, 90500}) PKMAKER::make_Long(holder[0], ms);  // loading, ping, dis-ping, in-app
  handler->Func();
  EXPECT_FLOAT_EQ(cGlobalInfos::_g_fLoadingTime, 20.0f);
  EXPECT_FLOAT_EQ(cGlobalInfos::_g_fPingTime, 15.0f);
  EXPECT_FLOAT_EQ(cGlobalInfos::_g_fDisPingTime, 12.5f);
  EXPECT_FLOAT_EQ(cGlobalInfos::_g_fInappAuthTime, 90.5f);
}

// A request whose answer's handler completes the one stored result.
class SaveLog : public TavriNetwork::SRParamBase<int, std::string> {
 public:
  // An answer carries no reference to its request, so the pending result sits in one static slot.
  static inline std::shared_ptr<Result> stored;
  static inline std::vector<std::string> order;

  static void Answer(int value) {
    // Emptying the slot first means a repeated answer finds null and does nothing.
    if (auto r = std::exchange(stored, nullptr)) r->result = value;
  }

 protected:
  void Setup(std::shared_ptr<Result> result) override {
    order.push_back("setup");
    stored = std::move(result);
  }
  void Send(std::string info) override { order.push_back("send " + info); }
};

TEST_F(MainHandlersTest, AwaitableRequestWaitsForItsAnswerAndASecondStartTakesTheAnswer) {
  SaveLog::order.clear();
  SaveLog request;
  auto older = request.Start("a");
  auto newer = request.Start("b");
  // Setup comes before Send so that a result is stored by the time an answer can arrive.
  EXPECT_EQ(SaveLog::order, (std::vector<std::string>{"setup", "send a", "setup", "send b"}));

  int got = 0;
  auto* host = GameObject::Create("host")->AddComponent<platform::Behaviour>();
  // The lambda captures nothing and takes its result by value: parameters are kept in the
  // coroutine frame, while captures would die with the temporary lambda at the first wait.
  host->StartCoroutine([](std::shared_ptr<SaveLog::Result> r, int& out) -> platform::Routine {
    co_await *r;
    out = *r->result;
  }(newer, got));
  Frames(3);
  EXPECT_EQ(got, 0);
  SaveLog::Answer(42);
  Frames(1);
  EXPECT_EQ(got, 42);
  EXPECT_TRUE(older->keepWaiting()) << "the replaced result is not completed";
}

}  // namespace
