// A request written while the main connection is down reaches the server: the
// parked request asks the web server for the connection info, the reply
// connects the main connection, and the parked request goes out stamped with
// the new connection's counter.

#include <array>

#include "comm/CommLinks.h"
#include "comm/socket/CryptAES.h"
#include "comm/socket/GameSocket.h"
#include "comm/socket/PacketSender.h"
#include "comm/socket/SocketLinks.h"
#include "comm/web/webConnectInfo.h"
#include "platform/services/MainThread.h"
#include "tests/comm/web/WebFixture.h"
#include "tests/support/LoopbackFramePeer.h"
#include "tests/support/PeerWaits.h"

namespace {

// Test values only.
constexpr std::array<std::uint8_t, 32> kKey = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                                               17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
constexpr std::array<std::uint8_t, 16> kIv = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};

class CommLinksTest : public webtest::WebTest {
 protected:
  void SetUp() override {
    WebTest::SetUp();
    GameSocket::ResetForTests();
    SocketLinks::ResetForTests();
    webConnectInfo::ResetForTests();
    CryptAES::ResetForTests();
    CryptAES::Configure(kKey, kIv);
    GameSocket::Register();
    InstallCommLinks();
    platform::GameObject::Create("connect")->AddComponent<webConnectInfo>();
  }
  void TearDown() override {
    GameSocket::ResetForTests();
    SocketLinks::ResetForTests();
    webConnectInfo::ResetForTests();
    CryptAES::ResetForTests();
    WebTest::TearDown();
  }
};

}  // namespace

TEST_F(CommLinksTest, AParkedRequestConnectsThroughTheConnectionInfoAndGoesOutOnLogin) {
  testsupport::LoopbackFramePeer peer(kKey, kIv);
  server.Route("GET", "/web/req_connect_info.php",
               testsupport::HttpReply{200, {}, "{\"jsonrtn0\":\"0|127.0.0.1|" + std::to_string(peer.port()) + "\"}"});
  cGlobalInfos::_g_strLoginID = "player1";

  PacketSender* main = PacketSenders::Get(Link::Main);
  ASSERT_NE(main, nullptr);
  main->TakeSequence();  // a sequenced request written while down
  main->WritePacket(42, std::vector<std::uint8_t>{0, 0, 0, 0, 0xAB, 0xCD});
  ASSERT_EQ(GameSocket::DelayPackets().size(), 1u);

  ASSERT_TRUE(RunUntil([] { return GameSocket::isActive.load(); }));
  ASSERT_EQ(testsupport::RequestsUpToNow(server).size(), 1u);
  EXPECT_EQ(server.Requests()[0].queryValues.at("userid"), "player1");
  ASSERT_TRUE(peer.WaitForConnections(1));

  GameSocket::SendDelayPacket();  // what the login success does
  ASSERT_TRUE(peer.WaitForMessages(1));
  const auto got = peer.Received().at(0);
  EXPECT_EQ(got.id, 42);
  EXPECT_EQ(got.body, (std::vector<std::uint8_t>{0xD1, 0x5A, 0x02, 0x00, 0xAB, 0xCD}));  // 154321
  EXPECT_TRUE(GameSocket::DelayPackets().empty());
}
