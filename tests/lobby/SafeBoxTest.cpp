/*
 * Runs a tap on the safe-box button through two loopback servers, an HTTP one for the web login
 * and the game peer for the request that follows. SetUp points the login URL at the HTTP server,
 * stores a password and connects. A test sets reply, calls Tap, then checks the query the web
 * server got, the messages the peer got and the SavePW setting.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "comm/web/cWWWManager.h"
#include "core/ClientConfig.h"
#include "lobby/LobbyServices.h"
#include "lobby/MainPopupReq.h"
#include "platform/net/Transfer.h"
#include "platform/services/CredentialStore.h"
#include "platform/services/Prefs.h"
#include "tests/dispatch/main/MainFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "wire/lobby/SafeBoxMessages.h"

namespace {

using platform::GameObject;

// The safe-box button with the remembered password: the web login decides
// between opening the box and the server's password check.
class SafeBoxTest : public maintest::MainSessionTest {
 protected:
  void SetUp() override {
    MainSessionTest::SetUp();
    LobbyServices::ResetForTests();
    platform::CredentialStore::ResetForTests();
    platform::CredentialStore::SetFolder(settingsDir.string());
    cWWWManager::ResetForTests();
    std::string error;
    ASSERT_TRUE(ClientConfig::LoadText(R"({"web":{"operatorHost":"127.0.0.1"}})", error)) << error;
    // The handler reads reply when the request comes in, so a test sets it before Tap. Only the
    // last request's query is kept.
    server.Route("GET", "/box", [this](const testsupport::RecordedRequest& r) {
      query = r.query;
      return testsupport::HttpReply{200, {}, reply};
    });
    server.Start();
    // The list is just long enough for the login entry's index to be valid; the other entries stay
    // empty.
    cWWWManager::_listURLList.assign(static_cast<std::size_t>(WEBURL::REQ_LOGIN_BOX) + 1, "");
    cWWWManager::_listURLList[static_cast<std::size_t>(WEBURL::REQ_LOGIN_BOX)] = server.Url("/box");
    cGlobalInfos::_g_strLoginID = "player7";
    cGlobalInfos::_g_strLoginPassword = "sess key";
    cGlobalInfos::_g_strGameCode = "38";
    ASSERT_TRUE(platform::CredentialStore::Set("SavePW_player7", "pw&1"));
    ASSERT_EQ(platform::Prefs::Path(), (settingsDir / "prefs.sqlite").string()) << "the test's own settings store";
    platform::Prefs::SetInt("SavePW", 1);
    Connect();
    open.insert("PWEnterSafe");
  }
  void TearDown() override {
    // Transfers are ended first, while the server they talk to and the services their replies
    // reach are still in place.
    platform::Transfer::AbortAll();
    server.Stop();
    cWWWManager::ResetForTests();
    platform::CredentialStore::ResetForTests();
    LobbyServices::ResetForTests();
    ClientConfig::ResetForTests();
    MainSessionTest::TearDown();
  }
  void Tap() {
    GameObject::Create("bar")->AddComponent<MainPopupReq>()->SafeReq();
    // The web login needs real time, hence the 1 ms sleep between frames, for up to 3000 rounds.
    // The wait ends when the blocker goes off, so loadingOff must be 0 on entry.
    for (int i = 0; i < 3000 && loadingOff == 0; ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(loadingOff, 1);
    ASSERT_TRUE(peer->WaitForMessages(1));
  }

  testsupport::LoopbackHttpServer server;
  std::string reply;
  std::string query;
};

TEST_F(SafeBoxTest, AcceptedPasswordOpensTheBoxWithoutTheCheck) {
  reply = R"({"jsonrtn0":"0"})";
  Tap();
  EXPECT_EQ(query, "sid=sess%20key&upwd=pw%261&gcode=38");
  EXPECT_EQ(loadingOn, std::vector<float>({10.0f, 10.0f})) << "the web login's blocker, then the open's";
  EXPECT_EQ(PopupsOf("close", "").size(), 1u) << "the top popup closes";
  EXPECT_EQ(Sent(S_00_REQ_SAFEOPEN01::kId).size(), 1u);
  EXPECT_TRUE(Sent(S_00_REQ_SAFEOPENCHECK01::kId).empty());
  EXPECT_EQ(platform::Prefs::GetInt("SavePW"), 1);
}

TEST_F(SafeBoxTest, APasswordLeftInTheSettingsStoreIsStillRead) {
  // Without an entry in the credential storage the tap has to fall back on the settings store.
  ASSERT_TRUE(platform::CredentialStore::Delete("SavePW_player7"));
  platform::Prefs::SetString("SavePW_player7", "old pw");
  reply = R"({"jsonrtn0":"0"})";
  Tap();
  EXPECT_EQ(query, "sid=sess%20key&upwd=old%20pw&gcode=38");
  // Read once, it has moved to the credential storage and left the settings store.
  EXPECT_FALSE(platform::Prefs::HasKey("SavePW_player7"));
  EXPECT_EQ(platform::CredentialStore::Get("SavePW_player7"), "old pw");
}

TEST_F(SafeBoxTest, RefusedOrUnreadableRepliesForgetThePasswordAndAskTheServer) {
  for (const char* body : {R"({"jsonrtn0":"-1"})", "not json"}) {
    SCOPED_TRACE(body);
    reply = body;
    // Restores what the last pass changed: Tap needs loadingOff at 0, and a refusal leaves SavePW
    // at 0, with which the second pass would skip the web login. Earlier requests stay in the
    // count, hence before + 1 below.
    loadingOff = 0;
    peer->Received();
    const std::size_t before = Sent(S_00_REQ_SAFEOPENCHECK01::kId).size();
    platform::Prefs::SetInt("SavePW", 1);
    Tap();
    ASSERT_TRUE(peer->WaitUntil([&] { return Seen(S_00_REQ_SAFEOPENCHECK01::kId).size() == before + 1; }));
    EXPECT_TRUE(Sent(S_00_REQ_SAFEOPEN01::kId).empty());
    EXPECT_EQ(platform::Prefs::GetInt("SavePW"), 0);
  }
}

}  // namespace
