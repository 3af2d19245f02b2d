/*
 * Drives the lobby's senders over a loopback connection and checks the messages that reach the
 * peer, along with the loading blocker, button lock and badges they set off. The fixture installs
 * the lobby wiring, then puts recorders into the service hooks. A test connects, calls senders,
 * lets frames run where time matters, and reads the messages back through Received, or through
 * Sent by message id. Much of the state is static, so the fixture resets the services before and
 * after each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/ClientConfig.h"
#include "core/cGlobalInfos.h"
#include "lobby/LobbyReq.h"
#include "lobby/LobbyServices.h"
#include "lobby/LobbyWiring.h"
#include "lobby/MainPopupReq.h"
#include "lobby/MainReq.h"
#include "dispatch/handlers/LobbyHandlers.h"
#include "platform/engine/Platform.h"
#include "platform/engine/Scene.h"
#include "platform/services/Device.h"
#include "platform/services/Prefs.h"
#include "tests/dispatch/main/MainFixture.h"
#include "wire/lobby/ConnectionMessages.h"
#include "wire/lobby/GiftMessages.h"
#include "wire/lobby/LobbyChatMessages.h"
#include "wire/lobby/LobbyEntryMessages.h"
#include "wire/lobby/LoginMessages.h"
#include "wire/lobby/ProfileMessages.h"
#include "wire/lobby/RoomListMessages.h"
#include "wire/lobby/SafeBoxMessages.h"
#include "wire/lobby/ShopMessages.h"
#include "wire/lobby/SuccessMessages.h"

namespace {

using maintest::BodyOf;
using maintest::Int32At;
using maintest::kFirstSequence;
using maintest::ReadRequest;
using platform::GameObject;

// Hands the scene move on to cSocketProcess. In the session test it sits on the same object as the
// process, and its call pauses message processing until the new scene has loaded.
class SceneMove : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return 6; }
  void Func() override { cSocketProcess::GetInstance()->_rec_MoveScene(); }
};

class LobbyReqTest : public maintest::MainSessionTest {
 protected:
  void SetUp() override {
    MainSessionTest::SetUp();
    LobbyServices::ResetForTests();
    LobbyViewLinks::ResetForTests();
    platform::PlatformState::ResetForTests();
    platform::Device::ResetForTests();
    LobbyWiring::Install();
    // Set after Install, so that these recorders replace whatever it put into the same hooks. They
    // capture this, so TearDown has to reset the services before the fixture goes away.
    LobbyServices::LoadingDelayOn = [this](float s) { delayOn.push_back(s); };
    LobbyServices::SetBadge = [this](const std::string& k, int n) { badges.push_back(k + "=" + std::to_string(n)); };
    LobbyServices::OnButtonLockReleased = [this] { ++releases; };
  }
  void TearDown() override {
    LobbyWiring::Uninstall();
    LobbyServices::ResetForTests();
    LobbyViewLinks::ResetForTests();
    platform::PlatformState::ResetForTests();
    platform::Device::ResetForTests();
    MainSessionTest::TearDown();
  }
  // Everything the client sent so far, which holds at least n messages.
  std::vector<testsupport::PeerMessage> Received(std::size_t n) {
    // A list shorter than n fails the test but is still returned, since EXPECT_GE does not stop
    // the caller. The list starts at the test's first message, so got[0] stays the same message on
    // a later call.
    auto all = testsupport::SentUpToNow<GameSocket>(*peer);
    EXPECT_GE(all.size(), n);
    return all;
  }

  std::vector<float> delayOn;
  std::vector<std::string> badges;
  int releases = 0;
};

TEST_F(LobbyReqTest, MainSessionFromConnectedToLossAgainstTheLoopbackPeer) {
  // The scene has an empty builder, and LoadLevel ignores the callback it is given. The load
  // itself still has to run, as its end lifts the processing block checked further down.
  platform::SceneRegistry::Register("Lobby", [](platform::Scene&) {});
  SceneLinks::LoadLevel = [](const std::string& scene, std::function<void()>) {
    platform::SceneManager::LoadSceneAsync(scene);
  };
  cGlobalInfos::_g_strLoginID = "player7";
  cGlobalInfos::_g_strLoginPassword = "session-key";
  cGlobalInfos::_g_strPartnerID = "partner";
  cGlobalInfos::_g_strIMEINumber = "imei-1";
  cGlobalInfos::_g_strPushDeviceId = "push-1";
  cGlobalInfos::_g_strGameCode = "38";
  cGlobalInfos::_g_ePlatformCode = __PLATFORMCODE::PC;
  Config::setInt(CONFIGIDX::LANGUAGE, 1);
  Config::setInt(CONFIGIDX::OPTION_PUSH, 0);

  auto* holder = GameObject::Create("cSocketProcess");
  holder->AddComponent<Main_Connected>();
  holder->AddComponent<Main_DataTimeOut>();
  holder->AddComponent<SceneMove>();
  process = holder->AddComponent<cSocketProcess>();
  cSocketProcess::_bProcessBlock = false;

  // A request made while the main connection is down is parked.
  LobbyReq::RoomList();
  ASSERT_EQ(GameSocket::DelayPackets().size(), 1u);
  EXPECT_EQ(connectInfoRequests, std::vector<std::string>{"player7"});
  cSocketProcess::_bBookReqShop = true;

  Connect();
  Deliver(R_00_CONNECTED::kId);
  Frames(1);
  auto got = Received(1);
  ASSERT_EQ(got[0].id, S_00_REQ_LOGIN01::kId);
  const auto login = ReadRequest<S_00_REQ_LOGIN01>(got[0]);
  EXPECT_EQ(login.nIDX, kFirstSequence);
  EXPECT_EQ(login.szID, "player7");
  EXPECT_EQ(login.szSID, "session-key");
  EXPECT_EQ(login.nPLATFORMCODE, static_cast<int>(__PLATFORMCODE::PC));
  EXPECT_EQ(login.nLANGCODE, 1);
  EXPECT_EQ(login.szVERSION, cGlobalInfos::_g_strVersion);
  EXPECT_EQ(login.szPARTNERID, "partner");
  EXPECT_EQ(login.szIMEICODE, "imei-1");
  EXPECT_EQ(login.szPUSHDEVICEID, "") << "the push option is off";
  EXPECT_EQ(login.szGAMECODE, "38");
  EXPECT_EQ(login.nFORCELOGIN, 0);
  EXPECT_EQ(login.szDEVICEINFO, MainReq::DeviceInfo());
  EXPECT_EQ(login.szDEVICEINFO.front(), '[');
  EXPECT_EQ(login.szDEVICEID, platform::Device::deviceUniqueIdentifier());
  EXPECT_TRUE(cSocketProcess::_bProcessPing) << "the login switches the keep-alive on";

  // One login success sends both waiting requests, the parked room list before the booked shop
  // request. The login took kFirstSequence, so the room list, though made earlier, goes out as
  // kFirstSequence + 1 and the shop request as kFirstSequence + 2.
  Deliver(R_00_SUCC_LOGIN01::kId);
  Frames(1);
  got = Received(3);
  EXPECT_TRUE(cGlobalInfos::_g_bLogin);
  EXPECT_EQ(got[1].id, S_00_REQ_ROOMLIST01::kId);
  EXPECT_EQ(Int32At(got[1].body), kFirstSequence + 1) << "the parked request renumbered";
  EXPECT_EQ(got[2].id, S_00_REQ_SHOPINFO01::kId);
  EXPECT_EQ(Int32At(got[2].body), kFirstSequence + 2);
  EXPECT_TRUE(GameSocket::DelayPackets().empty());

  // The limits arrive in milliseconds and are kept in seconds: nWAITPING 12000 becomes a
  // _g_fPingTime of 12.0, the silence measured at the end of this test.
  R_00_DATA_TIMEOUT limits;
  limits.nLOADING = 10000;
  limits.nWAITPING = 12000;
  limits.nDISPINGTIME = 10000;
  limits.nINAPPAUTH = 60000;
  R_00_SHOW_SCENE01 move;
  move.szNEXTSCENE = "Lobby";
  // The limits come first because the scene move pauses processing; a message behind it would have
  // to wait for the load.
  DeliverMany({{R_00_DATA_TIMEOUT::kId, BodyOf(limits)}, {R_00_SHOW_SCENE01::kId, BodyOf(move)}});
  Frames(1);
  EXPECT_FLOAT_EQ(cGlobalInfos::_g_fPingTime, 12.0f);
  EXPECT_TRUE(cSocketProcess::_bProcessBlock) << "paused by the scene move";
  FramesUntil([] { return !cSocketProcess::_bProcessBlock; }, 50);
  EXPECT_FALSE(cSocketProcess::_bProcessBlock);
  EXPECT_TRUE(cSocketProcess::_bProcessPing) << "on again after the load with a live connection";

  // Silence: pings go out, then the loss in a game scene opens the connect error.
  sceneName = "Game_38";
  MainProcessLinks::IsBundleDownloading = [] { return true; };
  cSocketProcess::ResetPingTime();
  Frames(24, 0.5);  // 12 s: not more than 12
  EXPECT_TRUE(GameSocket::isActive);
  EXPECT_TRUE(peer->WaitUntil([this] { return !Seen(S_00_REQ_PING01::kId).empty(); }));
  // Two more steps bring the silence to 13 s, past the limit. A step of 0.5 is exact in binary, so
  // the 24 before add up to exactly 12 and the case of just reaching the limit is really tested.
  Frames(2, 0.5);
  EXPECT_FALSE(GameSocket::isActive);
  EXPECT_EQ(PopupsOf("open", "NetworkConnectError").size(), 1u);
}

TEST_F(LobbyReqTest, TheButtonLockTakesOneTapPerHalfSecondAndReleasesItself) {
  Connect();
  // The first tap, at 0 s, locks; the second, at 0.3 s, is refused; at 0.6 s the lock is open
  // again. Had the refused tap restarted the half second, the lock would hold until 0.8 s and the
  // check would fail.
  MainReq::GiftInfo(0);
  Frames(3, 0.1);
  MainReq::GiftInfo(0);
  EXPECT_TRUE(LobbyServices::ButtonLock());
  Frames(3, 0.1);  // 0.6 s after the first tap
  EXPECT_FALSE(LobbyServices::ButtonLock());
  EXPECT_EQ(releases, 1);
  MainReq::GiftInfo(51);
  const auto got = Received(2);
  // Exactly two messages, for tabs 0 and 51, show that the refused tap sent nothing. Each accepted
  // tap also sets the Gift badge to 0.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(ReadRequest<S_00_REQ_GIFTBOXINFO02>(got[0]).nTABIDX, 0);
  EXPECT_EQ(ReadRequest<S_00_REQ_GIFTBOXINFO02>(got[1]).nTABIDX, 51);
  EXPECT_EQ(loadingOn, (std::vector<float>{10.0f, 10.0f})) << "the refused tap shows nothing";
  EXPECT_EQ(badges, (std::vector<std::string>{"Gift=0", "Gift=0"}));
}

TEST_F(LobbyReqTest, EachSenderShowsItsFormOfTheBlocker) {
  Connect();
  // For each sender: the seconds of the blocker shown at once (on) and of the delayed one
  // (delayed), and whether the button lock is held afterwards. An empty list means that kind must
  // not be asked for.
  struct Case {
    const char* name;
    std::function<void()> send;
    std::vector<float> on;
    std::vector<float> delayed;
    bool locks;
  };
  const std::vector<Case> cases = {
      {"EnterLobby", [] { MainReq::EnterLobby("38"); }, {14.0f}, {}, true},
      {"UserInfo", [] { MainReq::UserInfo("Amy"); }, {10.0f}, {}, true},
      {"Quest", [] { MainReq::Quest(); }, {}, {10.0f}, true},
      {"FriendList", [] { MainReq::FriendList(); }, {}, {10.0f}, false},
      {"QuestTab", [] { MainReq::QuestTab(1); }, {}, {}, false},
      {"ReqEventTab", [] { MainReq::ReqEventTab(2); }, {}, {}, false},
      {"Refresh", [] { MainReq::Refresh(MainReq::ERefreshType2::_REF_GIFTBOXCOUNT); }, {}, {}, false},
      {"CompleteCheckAsset", [] { MainReq::CompleteCheckAsset("38"); }, {}, {}, false},
      {"RefreshMoney", [] { MainReq::RefreshMoney(ERefreshType::GradeReward); }, {10.0f}, {}, false},
      {"QuickJoin", [] { LobbyReq::QuickJoin(4, 0, 100, 1); }, {10.0f}, {}, false},
      {"RoomList(false)", [] { LobbyReq::RoomList(false); }, {}, {}, false},
      {"ChatMessage", [] { LobbyReq::ChatMessage("hi"); }, {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Opens the lock left by the case before; otherwise FriendList, which must end unlocked, would
    // still find the lock of Quest. The reset also covers the recorder for the delayed blocker, so
    // it is put back.
    LobbyServices::ResetForTests();
    LobbyServices::LoadingDelayOn = [this](float s) { delayOn.push_back(s); };
    loadingOn.clear();
    delayOn.clear();
    c.send();
    EXPECT_EQ(loadingOn, c.on);
    EXPECT_EQ(delayOn, c.delayed);
    EXPECT_EQ(LobbyServices::ButtonLock(), c.locks);
  }
}

TEST_F(LobbyReqTest, RequestsCarryTheirFields) {
  Connect();
  // Amounts travel in two fields, the high one counting units of 100,000,000. So 250000000 goes as
  // 2 and 50000000, and the 100000001 of the next call as 1 and 1.
  MainReq::SendPresent("Amy", 250000000);
  MainReq::SafeInOut(1, "safe-session", 100000001);
  MainReq::ReceiveGift2(1, 300000002, "GOLD");
  // The arguments are the high and low part of the ante, the option index, the player count and
  // the password. The ante comes in already split, so 1 and 200 pass unchanged.
  LobbyReq::MakeRoom(1, 200, 2, 5, "pw");
  LobbyReq::JoinRoom(77, "pw2");
  LobbyReq::InviteAnswer(88);
  LobbyReq::CCUInfo(3, 4);
  // OptionChange takes no arguments and reads the options and the push id when called, so they are
  // set before it.
  Config::setInt(CONFIGIDX::OPTION_MESSAGE, 1);
  Config::setInt(CONFIGIDX::OPTION_INVITE_ACCEPT, 0);
  Config::setInt(CONFIGIDX::OPTION_PUSH, 1);
  cGlobalInfos::_g_strPushDeviceId = "push-9";
  MainReq::OptionChange();
  // Eight calls, eight messages: none of these senders is stopped by a button lock, although no
  // frame runs between them. The returned list is not needed, as each message is looked up by its
  // id.
  Received(8);
  const auto gift = ReadRequest<S_00_REQ_SENDGIFT01>(Sent(S_00_REQ_SENDGIFT01::kId).at(0));
  EXPECT_EQ(gift.szNICK, "Amy");
  EXPECT_EQ(gift.nGAMEMONEY_H, 2);
  EXPECT_EQ(gift.nGAMEMONEY_L, 50000000);
  const auto safe = ReadRequest<S_00_REQ_SAFEINOUT01>(Sent(S_00_REQ_SAFEINOUT01::kId).at(0));
  EXPECT_EQ(std::vector<int>({safe.nMOVETYPE, safe.nMOVEMONEY_H, safe.nMOVEMONEY_L}), std::vector<int>({1, 1, 1}));
  EXPECT_EQ(safe.szSAFESESSIONID, "safe-session");
  const auto receive = ReadRequest<S_00_REQ_RECEIVEGIFT02>(Sent(S_00_REQ_RECEIVEGIFT02::kId).at(0));
  EXPECT_EQ(receive.stGIFTIDX.ToInt64(), 300000002);
  EXPECT_EQ(receive.szTYPE, "GOLD");
  const auto make = ReadRequest<S_00_REQ_CREATEROOM01>(Sent(S_00_REQ_CREATEROOM01::kId).at(0));
  EXPECT_EQ(std::vector<int>({make.nPLAYERCOUNT, make.nANTEMONEY_H, make.nANTEMONEY_L, make.nOPTIONIDX}),
            std::vector<int>({5, 1, 200, 2}));
  EXPECT_EQ(make.szPWD, "pw");
  const auto join = ReadRequest<S_00_REQ_ENTERROOM01>(Sent(S_00_REQ_ENTERROOM01::kId).at(0));
  EXPECT_EQ(join.nROOMNO, 77);
  EXPECT_EQ(join.szPWD, "pw2");
  const auto invite = ReadRequest<S_00_ANS_INVITE>(Sent(S_00_ANS_INVITE::kId).at(0));
  EXPECT_EQ(invite.nOKCANCEL, 1);
  EXPECT_EQ(invite.nROOMNO, 88);
  const auto ccu = ReadRequest<S_00_REQ_ANTECCUINFO01>(Sent(S_00_REQ_ANTECCUINFO01::kId).at(0));
  EXPECT_EQ(ccu.nOPTIONIDX, 3);
  EXPECT_EQ(ccu.nPLAYERCOUNT, 4);
  const auto option = ReadRequest<S_00_REQ_OPTIONCHANGE01>(Sent(S_00_REQ_OPTIONCHANGE01::kId).at(0));
  EXPECT_EQ(std::vector<int>({option.nRECEIVEMESSAGE, option.nRECEIVEINVITE, option.nRECEIVEPUSH}),
            std::vector<int>({1, 0, 1}));
  EXPECT_EQ(option.szPUSHDEVICEID, "push-9");
}

TEST_F(LobbyReqTest, LoginDeviceTextPushIdForcedReloginAndTheLegacyLobby) {
  MakeDispatcher();
  cGlobalInfos::_g_strPushDeviceId = "push-1";
  Config::setInt(CONFIGIDX::OPTION_PUSH, 1);
  platform::PlatformState::SetPlatform(platform::RuntimePlatform::Android);
  Connect();
  // Forced re-login on a live connection: the parked requests go, the flag clears.
  GameSocket::AddDelayPacket(S_00_REQ_ROOMLIST01::kId, std::vector<std::uint8_t>(4, 0), 4);
  cSocketProcess::SetReconnect(1);
  MainReq::InfoLogin();
  EXPECT_TRUE(GameSocket::DelayPackets().empty());
  EXPECT_EQ(cSocketProcess::GetReconnect(), 0);
  // The legacy lobby of game 44 asks for its room list at once.
  LobbyViewLinks::LastGameLobbyCode = [] { return std::string("44"); };
  MainReq::InfoLogin();
  const auto got = Received(3);
  const auto first = ReadRequest<S_00_REQ_LOGIN01>(got[0]);
  EXPECT_EQ(first.szDEVICEINFO, "FCMPUSH");
  EXPECT_EQ(first.szPUSHDEVICEID, "push-1");
  EXPECT_EQ(first.nFORCELOGIN, 1);
  // The message after the forced login is the second login, so the parked room list was dropped,
  // not sent. The room list in third place was made by the second InfoLogin itself, without
  // waiting for a login reply.
  EXPECT_EQ(got[1].id, S_00_REQ_LOGIN01::kId);
  EXPECT_EQ(ReadRequest<S_00_REQ_LOGIN01>(got[1]).nFORCELOGIN, 0);
  EXPECT_EQ(got[2].id, S_00_REQ_ROOMLIST01::kId);

  // Down: the flag stays and the connection info is asked for.
  GameSocket::End();
  cSocketProcess::SetReconnect(1);
  // Emptied so that the checks below see only a request made by this InfoLogin. The flag has to
  // outlive the call, as no forced login can go out until the connection is back.
  connectInfoRequests.clear();
  cGlobalInfos::_g_strLoginID = "player7";
  LobbyViewLinks::LastGameLobbyCode = nullptr;
  MainReq::InfoLogin();
  EXPECT_EQ(cSocketProcess::GetReconnect(), 1);
  EXPECT_FALSE(connectInfoRequests.empty());
  EXPECT_EQ(connectInfoRequests.back(), "player7");
}

TEST_F(LobbyReqTest, SafeBoxWithoutARememberedPasswordGoesToTheServersCheck) {
  Connect();
  platform::Prefs::SetInt("SavePW", 0);
  auto* bar = GameObject::Create("bar")->AddComponent<MainPopupReq>();
  bar->SafeReq();
  Frames(2);
  const auto got = Received(1);
  EXPECT_EQ(got[0].id, S_00_REQ_SAFEOPENCHECK01::kId);
  EXPECT_EQ(delayOn, std::vector<float>{10.0f});
  std::string error;
  ASSERT_TRUE(ClientConfig::LoadText(R"({"web":{"operatorHost":"web.example"}})", error)) << error;
  cGlobalInfos::_g_strLoginPassword = "s i/d";
  // Session and password are percent-encoded. The & and = of the password become %26 and %3D, so
  // they cannot be taken for the start of another parameter or of its value.
  EXPECT_EQ(MainPopupReq::SafeLoginUrl("https://web.example/box", "p&w=1", "38"),
            "https://web.example/box?sid=s%20i%2Fd&upwd=p%26w%3D1&gcode=38");
  cGlobalInfos::_g_strLoginPassword.clear();
  ClientConfig::ResetForTests();
}

}  // namespace
