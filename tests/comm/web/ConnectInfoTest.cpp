#include "comm/web/webConnectInfo.h"
#include "platform/engine/Scene.h"
#include "tests/comm/web/WebFixture.h"

namespace {

using testsupport::HttpReply;

class ConnectInfoTest : public webtest::WebTest {
 protected:
  void SetUp() override {
    WebTest::SetUp();
    webConnectInfo::ResetForTests();
    info = platform::GameObject::Create("connect")->AddComponent<webConnectInfo>();
    WebHooks::ConnectMainServer = [this](const std::string& a, int p) {
      connects.emplace_back(a, p);
      return connectAnswer;
    };
    WebHooks::ShowMessage = [this](const std::string&, const std::string& text, std::function<void()> ok) {
      boxes.push_back(text);
      onOk = std::move(ok);
    };
    WebHooks::LoadingOff = [this] { ++offs; };
    cGlobalInfos::_g_strLoginID = "pl ayer&x=1";
  }
  void Reply(const std::string& jsonrtn0) {
    server.Route("GET", "/web/req_connect_info.php", HttpReply{200, {}, "{\"jsonrtn0\":\"" + jsonrtn0 + "\"}"});
  }
  void Ask() {
    info->GetConnectInfo(cGlobalInfos::_g_strLoginID);
    ASSERT_TRUE(RunUntil([] { return !webConnectInfo::_bIsProcess; }));
  }

  webConnectInfo* info = nullptr;
  bool connectAnswer = true;
  std::vector<std::pair<std::string, int>> connects;
  std::vector<std::string> boxes;
  std::function<void()> onOk;
  int offs = 0;
};

TEST_F(ConnectInfoTest, ReplyConnectsToTrimmedAddressWithEscapedQuery) {
  Reply(" 0 | 127.0.0.1 || 7001 ");
  Ask();
  ASSERT_EQ(connects.size(), 1u);
  EXPECT_EQ(connects[0], (std::pair<std::string, int>{"127.0.0.1", 7001}));
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(offs, 0);  // the blocker stays until the login answers
  const auto req = server.Requests().at(0);
  EXPECT_EQ(req.queryValues.at("userid"), "pl ayer&x=1");
  EXPECT_EQ(req.queryValues.count("x"), 0u);
  EXPECT_EQ(req.queryValues.at("ccode"), cGlobalInfos::_g_strClientCode);
}

TEST_F(ConnectInfoTest, StatusesAndUnreadableReplies) {
  struct Case {
    std::string reply;
    std::string box;
    bool connect;
  };
  const std::vector<Case> cases = {
      {"1002|h|1", "M_CHECKING_SERVER", false},
      {"1003|h|1", "M_RETRY_JOIN_SERVER", false},
      {"1|h", "M_CHECKING_SERVER", false},
      {"1|h|port", "M_CHECKING_SERVER", false},
      {"Y|10.0.0.1|9000", "", true},
  };
  for (const Case& c : cases) {
    boxes.clear();
    connects.clear();
    Reply(c.reply);
    Ask();
    EXPECT_EQ(boxes.empty() ? "" : boxes[0], c.box) << c.reply;
    EXPECT_EQ(connects.size(), c.connect ? 1u : 0u) << c.reply;
  }
  // Malformed JSON takes the server-check path, whose OK goes to the login.
  boxes.clear();
  server.Route("GET", "/web/req_connect_info.php", HttpReply{200, {}, "{oops"});
  Ask();
  ASSERT_EQ(boxes, std::vector<std::string>{"M_CHECKING_SERVER"});
  std::string loaded;
  WebHooks::LoadLevel = [&](const std::string& s) { loaded = s; };
  platform::Device::SetPlatform(platform::RuntimePlatform::Android);
  onOk();
  EXPECT_EQ(loaded, "Login");
}

TEST_F(ConnectInfoTest, FailedConnectShowsNoticeAndOkAsksAgain) {
  connectAnswer = false;
  Reply("0|127.0.0.1|7001");
  Ask();
  EXPECT_EQ(boxes, std::vector<std::string>{"M_CAN_NOT_JOIN_SERVER"});
  EXPECT_EQ(offs, 1);
  connectAnswer = true;
  onOk();
  ASSERT_TRUE(RunUntil([] { return !webConnectInfo::_bIsProcess; }));
  EXPECT_EQ(testsupport::RequestsUpToNow(server).size(), 2u);
  EXPECT_EQ(connects.size(), 2u);
}

TEST_F(ConnectInfoTest, OneRequestInFlightAndNoReconnectOnceUp) {
  Reply("0|127.0.0.1|7001");
  info->GetConnectInfo("a");
  info->GetConnectInfo("a");
  info->GetConnectInfo("a");
  bool up = false;
  WebHooks::IsMainConnectionActive = [&] { return up; };
  up = true;  // the connection came up meanwhile
  ASSERT_TRUE(RunUntil([] { return !webConnectInfo::_bIsProcess; }));
  RunFrames(3);
  EXPECT_EQ(testsupport::RequestsUpToNow(server).size(), 1u);
  EXPECT_TRUE(connects.empty());
}

TEST_F(ConnectInfoTest, TransportFailureAsksOnlyInTheLobby) {
  cWWWManager::EditUrl(WEBURL::REQ_CONNECT_INFO, "/nothing-here");
  int questions = 0;
  WebHooks::ShowQuestion = [&](const std::string&, const std::string& text, std::function<void()>,
                               std::function<void()>) {
    EXPECT_EQ(text, "M_CAN_NOT_JOIN_SERVER");
    ++questions;
  };
  Ask();
  EXPECT_EQ(questions, 0);
  EXPECT_EQ(offs, 1);
  platform::SceneRegistry::Register("Lobby", [](platform::Scene&) {});
  platform::SceneManager::LoadSceneImmediate("Lobby");
  info = platform::GameObject::Create("connect")->AddComponent<webConnectInfo>();
  Ask();
  EXPECT_EQ(questions, 1);
}

}  // namespace
