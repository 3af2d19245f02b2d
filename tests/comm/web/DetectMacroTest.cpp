/*
 * Drives the tap recorder with queued mouse input and engine frames, and checks when it looks for
 * repeated positions and what it then reports. The fixture sets the operator host, adds the
 * component and routes the report page, so each test starts with a component that has no settings
 * yet. One test goes the whole way from Init through taps to the report; the others fill the
 * record by hand or feed settings text directly. Sent reports are read back from the server's
 * request log.
 */
#include "comm/web/DetectMacro.h"
#include "core/ClientConfig.h"
#include "platform/services/Json.h"
#include "platform/ui/Input.h"
#include "tests/comm/web/WebFixture.h"

namespace {

using testsupport::HttpReply;

class DetectMacroTest : public webtest::WebTest {
 protected:
  void SetUp() override {
    WebTest::SetUp();
    // The report carries the session key: it goes only to the operator's web host.
    std::string error;
    // The test server is on the loopback address, so that address must be the operator host for
    // reports to reach it.
    ASSERT_TRUE(ClientConfig::LoadText(R"({"web":{"operatorHost":"127.0.0.1"}})", error)) << error;
    macro = platform::GameObject::Create("macro")->AddComponent<DetectMacro>();
    server.Route("GET", "/web/send_macro_report.php", HttpReply{200, {}, "ok"});
  }
  // Press and release get a frame each. Both frames are short and the position stays the same,
  // which is what makes this count as a tap.
  void Tap(float x, float y) {
    platform::Input::QueueMousePosition({x, y});
    platform::Input::QueueMouseDown(0);
    platform::Engine::Step(1.0 / 60);
    platform::Input::QueueMouseUp(0);
    platform::Engine::Step(1.0 / 60);
  }
  void TearDown() override {
    WebTest::TearDown();
    ClientConfig::ResetForTests();
  }
  int Reports() const {
    int n = 0;
    for (const auto& r : server.Requests()) n += r.path == "/web/send_macro_report.php";
    return n;
  }
  DetectMacro* macro = nullptr;
};

TEST_F(DetectMacroTest, SettingsThenChecksAtOverflowAndEveryFiveTapsThenReport) {
  // jsonrtn3 becomes maxStoreSize and jsonrtn1 duplicationPixelCount, as checked below.
  server.Route("GET", "/web/req_macro_setting.php",
               HttpReply{200, {}, R"({"jsonrtn0":"4","jsonrtn1":"1","jsonrtn2":"Y","jsonrtn3":"10"})"});
  Tap(1, 5);  // before the settings nothing is recorded
  EXPECT_EQ(macro->currentCount, 0);
  macro->Init();
  ASSERT_TRUE(RunUntil([&] { return macro->isInit; }));
  EXPECT_EQ(macro->maxStoreSize, 10);
  EXPECT_EQ(macro->duplicationPixelCount, 1);
  // An unescaped ampersand would split the query string, so sid must come back whole.
  cGlobalInfos::SetLoginPassword("sess&1");

  for (int i = 0; i < 10; ++i) Tap(100.0f + static_cast<float>(i), 7.9f);
  EXPECT_EQ(macro->currentCount, 10);
  EXPECT_TRUE(macro->positionSet.empty());  // no check while the record fills
  Tap(200, 7);                              // the first overflowing tap checks
  EXPECT_EQ(macro->positionSet.size(), 10u);
  for (int i = 0; i < 4; ++i) Tap(1, 5);  // no check for four taps
  EXPECT_EQ(macro->positionSet.size(), 10u);
  EXPECT_TRUE(macro->use);
  // The ten taps now kept are x 106 to 109, 200 and five at (1, 5). Five reaches the limit of 4,
  // and one such position is enough.
  Tap(1, 5);  // the fifth checks: (1, 5) has 5 taps
  EXPECT_FALSE(macro->use);
  ASSERT_TRUE(RunUntil([&] { return Reports() == 1 && macro->currentCount == 0; }));
  const auto report = server.Requests().back();
  EXPECT_EQ(report.queryValues.at("sid"), "sess&1");
  auto list = platform::ParseJson(report.queryValues.at("clickList"));
  ASSERT_TRUE(list);
  ASSERT_EQ(list.value->size(), 3u);
  EXPECT_EQ(platform::WriteJson((*list.value)[0]), R"({"Scene":"Untitled","X":1,"Y":5,"Count":5})");
  EXPECT_EQ((*list.value)[1]["X"].get<int>(), 106);  // equal counts keep record order
  EXPECT_EQ((*list.value)[1]["Y"].get<int>(), 7);

  // A new session key turns recording on again.
  cGlobalInfos::SetLoginPassword("");
  // An empty key alone must not turn recording on.
  EXPECT_FALSE(macro->use);
  cGlobalInfos::SetLoginPassword("next");
  EXPECT_TRUE(macro->use);
}

TEST_F(DetectMacroTest, EveryTopPositionNeedsEnoughTaps) {
  // Each count becomes that many taps at x = its index, so {4, 4, 3} is 11 taps on three
  // positions. The result is true when CheckMacro switched use off.
  auto fill = [&](std::vector<int> counts) {
    macro->record.clear();
    for (std::size_t p = 0; p < counts.size(); ++p)
      for (int i = 0; i < counts[p]; ++i) macro->record.emplace_back("Main", platform::Vector3{static_cast<float>(p), 0});
    macro->use = true;
    macro->CheckMacro();
    return !macro->use;
  };
  macro->duplicationClickCount = 4;
  macro->duplicationPixelCount = 3;
  EXPECT_TRUE(fill({4, 4, 4, 1}));
  EXPECT_FALSE(fill({4, 4, 3}));
  // With no position required, even a single tap passes the check.
  macro->duplicationPixelCount = 0;
  EXPECT_TRUE(fill({1}));
  // Only two of the three fills were detected, hence two reports.
  RunUntil([&] { return Reports() == 2; });
}

TEST_F(DetectMacroTest, SlowOrMovedTapsDoNotCountAndBadSettingsChangeNothing) {
  // jsonrtn3 is absent, so the whole reply is refused.
  EXPECT_FALSE(macro->ApplySettings(R"({"jsonrtn0":"4","jsonrtn1":"3","jsonrtn2":"Y"})"));
  EXPECT_FALSE(macro->ApplySettings("{oops"));
  EXPECT_FALSE(macro->isInit);
  ASSERT_TRUE(macro->ApplySettings(R"({"jsonrtn0":"4","jsonrtn1":"0","jsonrtn2":"N","jsonrtn3":"100"})"));
  EXPECT_FALSE(macro->use);
  // Turned on by hand, so that only the timing and movement rules can reject the taps below.
  macro->use = true;
  platform::Input::QueueMousePosition({1, 1});
  platform::Input::QueueMouseDown(0);
  platform::Engine::Step(1.0 / 60);
  platform::Input::QueueMouseUp(0);
  platform::Engine::Step(0.1);  // a release frame of 0.1 s
  platform::Input::QueueMousePosition({1, 1});
  platform::Input::QueueMouseDown(0);
  platform::Engine::Step(1.0 / 60);
  platform::Input::QueueMousePosition({1.5f, 1});
  platform::Input::QueueMouseUp(0);
  platform::Engine::Step(1.0 / 60);  // moved 0.5 pixel
  EXPECT_EQ(macro->currentCount, 0);
}

}  // namespace
