// The shop, social and event handler sets under the real dispatcher, against a
// loopback main peer speaking the real frames.

#include <gtest/gtest.h>

#include "dispatch/handlers/EventHandlers.h"
#include "dispatch/handlers/LobbyHandlerLinks.h"
#include "dispatch/handlers/ShopHandlers.h"
#include "dispatch/handlers/SocialHandlers.h"
#include "tests/dispatch/main/MainFixture.h"
#include "wire/lobby/GiftMessages.h"

namespace {

using maintest::BodyOf;

class HandlerSetsSessionTest : public maintest::MainSessionTest {
 public:
  void SetUp() override {
    MainSessionTest::SetUp();
    // The base fixture clears the connections, links and stores it knows; the lobby links and the
    // shop handlers' static state are not among them, so they are reset here.
    LobbyHandlerLinks::ResetForTests();
    ShopHandlers::ResetForTests();
  }
  void TearDown() override {
    // The tests hang lambdas on these links that capture their locals by reference. They go before
    // the base teardown, which still runs a frame.
    LobbyHandlerLinks::ResetForTests();
    ShopHandlers::ResetForTests();
    MainSessionTest::TearDown();
  }
  bool WaitReceived(std::int32_t id) {
    return peer->WaitUntil([&] { return !Seen(id).empty(); });
  }
};

TEST_F(HandlerSetsSessionTest, TheDispatcherRegistersEveryHandlerOfTheThreeSets) {
  // No frame runs before the check, so the handlers must be in place as soon as the component is
  // added.
  MakeDispatcher();
  for (const auto& entries : {ShopHandlers::Entries(), SocialHandlers::Entries(), EventHandlers::Entries()})
    for (const auto& e : entries) EXPECT_TRUE(process->HasHandler(e.first)) << e.first;
}

TEST_F(HandlerSetsSessionTest, ReceivedMessagesReachTheirHandlers) {
  std::vector<std::string> badges;
  LobbyHandlerLinks::SetBadge = [&](const std::string& key, int n) { badges.push_back(key + "=" + std::to_string(n)); };
  Connect();
  MakeDispatcher();
  R_00_REF_GIFTBOXCOUNT02 gifts;
  gifts.nGOLDCOUNT = 2;
  gifts.nPOINTCOUNT = 3;
  // Both messages are queued before the single frame, so that one frame has to dispatch them both.
  // The badge is the sum of the two counts, 2 + 3 = 5.
  DeliverMany({{443, BodyOf(gifts)}, {217, BodyOf(R_00_SHOW_SHOP02{})}});
  Frames(1);
  EXPECT_EQ(badges, std::vector<std::string>{"Gift=5"});
  EXPECT_EQ(cSocketProcess::_goldCount, 2);
  EXPECT_EQ(cSocketProcess::_pointCount, 3);
  EXPECT_EQ(PopupsOf("open", "Shop").size(), 1u);
}

// While the server checks a purchase the main connection sends no ping and is
// not declared lost, however long it stays silent; the answer switches both on.
TEST_F(HandlerSetsSessionTest, PurchaseLogSaveHoldsTheKeepAliveUntilItsAnswer) {
  Connect();
  MakeDispatcher();
  cSocketProcess::SetPingProcess(true);
  auto pending = std::make_shared<TavriNetwork::SRResult<R_00_SUCC_SAVEINAPPLOG01>>();
  ShopHandlers::AwaitInappLog("GPA.1", pending);
  ShopHandlers::req_SaveInappLog(__PLATFORMCODE::ANDROID, "gold_100", "GPA.1", "", "com.example", "TOKEN");
  ASSERT_TRUE(WaitReceived(98));
  auto sent = maintest::ReadRequest<S_00_REQ_SAVEINAPPLOG01>(Sent(98)[0]);
  EXPECT_EQ(sent.szORDERID, "GPA.1");

  Frames(200, 0.1);  // 20 s of silence
  // Sent first waits until the peer has everything sent so far, so an empty list means no ping
  // went out, not that one is still on its way.
  EXPECT_TRUE(Sent(134).empty()) << "no ping while the purchase is checked";
  EXPECT_TRUE(PopupsOf("open", "NetworkConnectError").empty());
  EXPECT_TRUE(GameSocket::isActive);
  EXPECT_TRUE(pending->keepWaiting());

  Deliver(99);
  Frames(1);
  EXPECT_FALSE(pending->keepWaiting());
  EXPECT_TRUE(cSocketProcess::_bProcessPing);
  // 60 frames of 0.1 s are 6 s of game time for the ping to fall due; WaitReceived then allows for
  // the real time the loopback needs.
  Frames(60, 0.1);
  EXPECT_TRUE(WaitReceived(134)) << "the keep-alive pings again after the answer";
}

}  // namespace
