/*
 * Feeds lobby and room hand-over messages to the main dispatcher and checks what the handlers do
 * to popups, global state, the room socket and the requests a loopback peer receives. Hooks placed
 * in the static link tables append short strings to one shared list, so a single comparison covers
 * both which hooks ran and in what order. Most tests run a handler directly through Dispatch; the
 * full hand-over goes through Deliver and Frames, because its outcome depends on elapsed frame
 * time. Tests that read requests back call Connect first and wait for the peer before looking.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Slang.h"
#include "dispatch/handlers/LobbyHandlers.h"
#include "dispatch/handlers/LoginHandlers.h"
#include "tests/dispatch/main/MainFixture.h"
#include "wire/lobby/LobbyChatMessages.h"
#include "wire/lobby/LobbyEntryMessages.h"
#include "wire/lobby/LoginMessages.h"
#include "wire/lobby/ProfileMessages.h"
#include "wire/lobby/RoomListMessages.h"
#include "wire/room/CommonIdMessages.h"

namespace {

using maintest::BodyOf;
using maintest::ReadRequest;

class LobbyHandlersTest : public maintest::MainSessionTest {
 protected:
  // The hooks go in after the resets, and MakeDispatcher runs last, when the links and the
  // player's own info are in place.
  void SetUp() override {
    MainSessionTest::SetUp();
    LobbyViewLinks::ResetForTests();
    LoginHandlerLinks::ResetForTests();
    // Reads the member on every call, so a test can switch game in mid-run by assigning code;
    // legacy works the same way.
    LobbyViewLinks::LastGameLobbyCode = [this] { return code; };
    LobbyViewLinks::LegacyLobbyExists = [this] { return legacy; };
    LobbyViewLinks::LegacyInitRoomList = [this](const R_00_SHOW_ROOMLIST01&) { calls.push_back("legacy.InitRoomList"); };
    LobbyViewLinks::LegacyAddRoomList = [this](const R_00_ADD_ROOMLIST01&) { calls.push_back("legacy.AddRoomList"); };
    LobbyViewLinks::SetLastSceneName = [this](const std::string& s) { calls.push_back("lastScene=" + s); };
    LoginHandlerLinks::UpdateTopProfile = [this](const R_00_REF_MAINMYINFO01&) { calls.push_back("topBar"); };
    auto info = std::make_shared<R_00_REF_MAINMYINFO01>();
    // The crowd test relies on this exact spelling to tell the player's own entry from others.
    info->szNICK = "Me";
    cGlobalInfos::_g_pacMainMyInfo = info;
    MakeDispatcher();
  }
  // The hooks capture this, so they are reset while the fixture still exists; left in the static
  // tables they would point at a destroyed object.
  void TearDown() override {
    LobbyViewLinks::ResetForTests();
    LoginHandlerLinks::ResetForTests();
    MainSessionTest::TearDown();
  }
  // Skips the socket: the encoded body goes into buffer slot 0 and the handler registered under
  // the message's id runs at once, so its direct effects can be checked on the next line. Clearing
  // first keeps unread bytes of an earlier message from being parsed as the start of this one.
  template <class M>
  void Dispatch(M message) {
    process->_bytebuffer[0].clear();
    process->_bytebuffer[0].put(BodyOf(message));
    // A fatal assert leaves only this helper, not the calling test; it also keeps at() from
    // throwing for an id that has no handler.
    ASSERT_TRUE(process->HasHandler(M::kId)) << M::kId;
    process->_dicFunc.at(M::kId)();
  }
  // The entries stay default-constructed, since the tests look only at how many arrive.
  static R_00_SHOW_ROOMLIST01 Rooms(int n) {
    R_00_SHOW_ROOMLIST01 m;
    m.lROOMLIST.resize(static_cast<std::size_t>(n));
    return m;
  }

  std::string code = "38";
  bool legacy = false;
  std::vector<std::string> calls;
};

TEST_F(LobbyHandlersTest, RoomListOpensTheGamesPopupThenReinitialisesItAndCode44GoesToTheLegacyLobby) {
  Dispatch(Rooms(2));
  // The popup name is "RoomList" plus the current game code, here "38". The assert guards the [0]
  // accesses that follow.
  ASSERT_EQ(PopupsOf("open", "RoomList38").size(), 1u);
  EXPECT_FALSE(PopupsOf("open", "RoomList38")[0].bClose);
  EXPECT_EQ(PopupsOf("open", "RoomList38")[0].arg.as<R_00_SHOW_ROOMLIST01>().lROOMLIST.size(), 2u);
  // The first list left the popup open, so this one reaches it as an "Initialize" send instead of
  // a second open.
  Dispatch(Rooms(3));
  EXPECT_EQ(PopupsOf("open", "RoomList38").size(), 1u) << "not opened twice";
  ASSERT_EQ(PopupsOf("send", "RoomList38").size(), 1u);
  EXPECT_EQ(PopupsOf("send", "RoomList38")[0].method, "Initialize");
  Dispatch(R_00_REF_ROOMLIST01{});
  Dispatch(R_00_ADD_ROOMLIST01{});
  const auto sends = PopupsOf("send", "RoomList38");
  // The log is cumulative: index 0 is the earlier Initialize, so the two new messages are at 1 and
  // 2.
  ASSERT_EQ(sends.size(), 3u);
  EXPECT_EQ(sends[1].method, "Refresh");
  EXPECT_EQ(sends[2].method, "AddRoomList");

  code = "44";
  Dispatch(Rooms(1));
  // Code "44" never takes the popup path; while LegacyLobbyExists returns false the list reaches
  // no hook either.
  EXPECT_TRUE(calls.empty()) << "no legacy lobby: dropped";
  EXPECT_TRUE(PopupsOf("open", "RoomList44").empty());
  legacy = true;
  cGlobalInfos::_g_strLobbySceneName = "Lobby";
  Dispatch(Rooms(1));
  Dispatch(R_00_ADD_ROOMLIST01{});
  // Each legacy message gives three entries in a fixed order: the list hook, the top bar refresh,
  // then the lobby scene name stored as the last scene. Two messages therefore make six.
  EXPECT_EQ(calls, (std::vector<std::string>{"legacy.InitRoomList", "topBar", "lastScene=Lobby", "legacy.AddRoomList",
                                             "topBar", "lastScene=Lobby"}));
}

TEST_F(LobbyHandlersTest, RefreshesForAClosedPopupAreDroppedMakeRoomOpensClosable) {
  Dispatch(R_00_REF_ROOMLIST01{});
  Dispatch(R_00_ADD_ROOMLIST01{});
  // No room list was opened in this test, and neither a refresh nor an added room opens one by
  // itself.
  EXPECT_TRUE(popups.empty());
  Dispatch(R_00_SHOW_MAKEROOMFORM01{});
  ASSERT_EQ(PopupsOf("open", "MakeRoom38").size(), 1u);
  EXPECT_TRUE(PopupsOf("open", "MakeRoom38")[0].bClose);
}

TEST_F(LobbyHandlersTest, LobbyEntryMessagesReachTheLobbyManagers) {
  LobbyViewLinks::CheckBundle = [this](const R_00_CHECK_ASSETBUNDLE01& m) { calls.push_back("bundle " + m.szGAMECODE); };
  LobbyViewLinks::SetButton = [this](const std::string& k, int s) { calls.push_back(k + "=" + std::to_string(s)); };
  LobbyViewLinks::ClearLobbyChat = [this] { calls.push_back("chat.Clear"); };
  LobbyViewLinks::ClearAnteEntries = [this] { calls.push_back("ante.Clear"); };
  LobbyViewLinks::SetGamePlaySetInfo = [this](const R_00_REF_GAMEPLAYSET01&) { calls.push_back("playSet"); };
  LobbyViewLinks::SetCCU = [this](const std::vector<st00_ANTECCU01>& l) { calls.push_back("ccu " + std::to_string(l.size())); };
  LobbyViewLinks::SetRecentRoom = [this](bool on) { calls.push_back(on ? "recent on" : "recent off"); };

  R_00_CHECK_ASSETBUNDLE01 bundle;
  bundle.szGAMECODE = "38";
  Dispatch(bundle);
  R_00_REF_LOBBYINFO01 info;
  info.szGAMECODE = "38";
  Dispatch(info);
  EXPECT_EQ(cGlobalInfos::_g_strGameCode, "38");
  Dispatch(R_00_REF_GAMEPLAYSET01{});
  R_00_REF_ANTECCUDATA01 ccu;
  ccu.lANTECCULIST.resize(4);
  Dispatch(ccu);
  R_00_REF_RECENTROOM01 recent;
  // The handler turns the number into a bool: 2 counts as on just as a plain 1 would be expected
  // to, and 0 as off.
  recent.nBTN_RECENTROOM = 2;
  Dispatch(recent);
  recent.nBTN_RECENTROOM = 0;
  Dispatch(recent);
  // These three ids must have handlers, or Dispatch would fail, but they reach none of the
  // recorded hooks: the expected list ends with the entry of the message before them.
  Dispatch(R_00_REF_CHANNELLEVEL01{});
  Dispatch(R_00_REF_LOBBYCHATLOCK{});
  Dispatch(R_00_REF_CHLVCCUINFO01{});
  EXPECT_EQ(calls, (std::vector<std::string>{"bundle 38", "Tutorial=1", "chat.Clear", "ante.Clear", "playSet", "ccu 4",
                                             "recent on", "recent off"}));
}

TEST_F(LobbyHandlersTest, CrowdChatAndEmoticons) {
  {
    // The word list has to exist before any chat is dispatched. With "bad" in it, the message "so
    // bad" reaches the chat hook as "so OOO".
    platform::BuildScope scope;
    platform::GameObject::Create("slang")->AddComponent<Slang>()->SlangDataBase = "bad\n";
  }
  LobbyViewLinks::CrowdInitList = [this](const R_00_REF_LOBBYUSERLIST01& m) { calls.push_back("init " + std::to_string(m.lUSERLIST.size())); };
  LobbyViewLinks::CrowdUserIn = [this](const st00_LOBBYUSER01& u) { calls.push_back("in " + u.szNICK); };
  LobbyViewLinks::CrowdUserOut = [this](const R_00_REF_LOBBYUSEROUT01& m) { calls.push_back("out " + m.szNICK); };
  LobbyViewLinks::AddChat = [this](const R_00_REF_LOBBYCHAT01& m) { calls.push_back("chat " + m.szMESSAGE); };
  LobbyViewLinks::AddChat02 = [this](const R_00_REF_LOBBYCHAT02& m) { calls.push_back("chat02 " + m.szMESSAGE); };
  LobbyViewLinks::OnSideChat = [this] { calls.push_back("sideChat"); };
  int balloonFrames = 0;
  // Each call starts a routine that counts once per frame for three frames. The reference to the
  // counter lives in the lambda object, not in the coroutine frame, so that object must outlive
  // the frames run at the end of the test.
  LobbyViewLinks::CrowdChat = [&balloonFrames](const platform::Value&) -> platform::Routine {
    for (int i = 0; i < 3; ++i) {
      ++balloonFrames;
      co_await platform::NextFrame{};
    }
  };
  LobbyViewLinks::PlayEmoticon = [this](const R_00_SHOW_LOBBYEMOTICON01& m) { calls.push_back("emo " + m.szNICK); };
  LobbyViewLinks::PlayEmoticon02 = [this](const R_00_SHOW_LOBBYEMOTICON02& m) { calls.push_back("emo02 " + m.stUSER.szNICK); };

  R_00_REF_LOBBYUSERLIST01 list;
  list.lUSERLIST.resize(2);
  Dispatch(list);
  R_00_REF_LOBBYUSERIN01 in;
  // Equal to the stored nick, so no "in" entry is expected. The lower-case "me" below does get
  // through, which shows that the comparison is case-sensitive.
  in.stUSER.szNICK = "Me";
  Dispatch(in);
  in.stUSER.szNICK = "me";
  Dispatch(in);
  R_00_REF_LOBBYUSEROUT01 out;
  out.szNICK = "Zed";
  Dispatch(out);
  R_00_REF_LOBBYCHAT01 chat;
  chat.szMESSAGE = "so bad";
  Dispatch(chat);
  R_00_REF_LOBBYCHAT02 chat2;
  chat2.szMESSAGE = "hello";
  // Only this second chat form is followed by the side chat hook; the first form adds a single
  // entry.
  Dispatch(chat2);
  R_00_SHOW_LOBBYEMOTICON01 emo;
  emo.szNICK = "Zed";
  Dispatch(emo);
  R_00_SHOW_LOBBYEMOTICON02 emo2;
  emo2.stUSER.szNICK = "Amy";
  Dispatch(emo2);
  EXPECT_EQ(calls, (std::vector<std::string>{"init 2", "in me", "out Zed", "chat so OOO", "chat02 hello", "sideChat",
                                             "emo Zed", "emo02 Amy"}))
      << "the player's own nick (exact case) is not added";
  // Two chat messages started two routines of three steps each, hence 6. Five frames are more than
  // either needs, so a routine that ran too long would push the count higher.
  Frames(5);
  EXPECT_EQ(balloonFrames, 6) << "both balloon routines advance with the dispatcher";
}

TEST_F(LobbyHandlersTest, RecommendedAnteAsksYesNoWhoseYesJoinsTheRecommendedRoom) {
  Connect();
  std::string title, text;
  std::function<void()> yes;
  LobbyViewLinks::ShowYesNo = [&](const std::string& t, const std::string& x, std::function<void()> y) {
    title = t;
    text = x;
    yes = std::move(y);
  };
  R_00_RECOMMOND_ANTE m;
  // In the C++ literal this is a backslash followed by an n, not a line break. The handler has to
  // turn both that pair and the <br> tag into real line breaks.
  m.szMSG = "line one\\nline two<br>three";
  Dispatch(m);
  EXPECT_EQ(title, "INDO_COMMON_NOTICE");
  EXPECT_EQ(text, "line one\nline two\nthree");
  ASSERT_TRUE(yes);
  // Calling the stored callback plays the part of the Yes button: it raises the blocker with a
  // value of 10 and sends the join request.
  yes();
  EXPECT_EQ(loadingOn, std::vector<float>{10.0f});
  ASSERT_TRUE(peer->WaitForMessages(1));
  EXPECT_EQ(Sent(S_00_REQ_JOIN_RECOMMOND_ANTE::kId).size(), 1u);
}

TEST_F(LobbyHandlersTest, InvitationsReplaceEachOtherUnlessSwitchedOff) {
  Config::setInt(CONFIGIDX::OPTION_INVITE_ACCEPT, 0);
  R_00_INVITEGAMEROOM first;
  first.nROOMNO = 1;
  Dispatch(first);
  EXPECT_TRUE(popups.empty());
  Config::setInt(CONFIGIDX::OPTION_INVITE_ACCEPT, 1);
  Dispatch(first);
  R_00_INVITEGAMEROOM second;
  second.nROOMNO = 2;
  Dispatch(second);
  // With the option at 0 the first dispatch left no trace. With it at 1 the first invitation
  // opens, then the second closes that popup and opens its own, giving three operations.
  ASSERT_EQ(popups.size(), 3u);
  EXPECT_EQ(popups[0].op, "open");
  EXPECT_EQ(popups[1].op, "close");
  EXPECT_EQ(popups[2].op, "open");
  EXPECT_EQ(popups[2].arg.as<R_00_INVITEGAMEROOM>().nROOMNO, 2);
  EXPECT_TRUE(popups[2].bClose);
}

TEST_F(LobbyHandlersTest, LobbyRequestSendersFillTheirFields) {
  Connect();
  LobbyHandlers::req_ChatMessage("[hi] [all]");
  // The two senders order their arguments differently: quick join takes the player count first,
  // room creation takes it last. The distinct values make a swapped field show up in the
  // comparisons below.
  LobbyHandlers::req_QuickJoin(4, 1, 500, 2);
  LobbyHandlers::req_MakeRoom(2, 300, 1, 5);
  LobbyHandlers::req_JoinRoom(77);
  ASSERT_TRUE(peer->WaitForMessages(4));
  // Square brackets in chat text are replaced by round ones before sending.
  EXPECT_EQ(ReadRequest<S_00_REQ_LOBBYCHAT01>(Sent(S_00_REQ_LOBBYCHAT01::kId).at(0)).szMESSAGE, "(hi) (all)");
  const auto quick = ReadRequest<S_00_REQ_QUICKJOIN01>(Sent(S_00_REQ_QUICKJOIN01::kId).at(0));
  EXPECT_EQ(std::vector<int>({quick.nPLAYERCOUNT, quick.nANTEMONEY_H, quick.nANTEMONEY_L, quick.nOPTIONIDX}),
            std::vector<int>({4, 1, 500, 2}));
  const auto make = ReadRequest<S_00_REQ_CREATEROOM01>(Sent(S_00_REQ_CREATEROOM01::kId).at(0));
  EXPECT_EQ(std::vector<int>({make.nPLAYERCOUNT, make.nANTEMONEY_H, make.nANTEMONEY_L, make.nOPTIONIDX}),
            std::vector<int>({5, 2, 300, 1}));
  EXPECT_EQ(make.szPWD, "");
  EXPECT_EQ(ReadRequest<S_00_REQ_ENTERROOM01>(Sent(S_00_REQ_ENTERROOM01::kId).at(0)).nROOMNO, 77);
  EXPECT_EQ(loadingOn.size(), 3u) << "the chat goes without the blocker";
}

class HandOverTest : public LobbyHandlersTest {
 protected:
  // Channel number 4 and room number 12 are the values the room-entry dispatcher must later send
  // back to the room.
  R_00_RECON_GAMECHANNEL01 Channel(std::uint16_t port, const std::string& game = "C1") {
    R_00_RECON_GAMECHANNEL01 m;
    m.szIP = "127.0.0.1";
    m.nPORT = port;
    m.szGAMECODE = game;
    m.nCHNO = 4;
    m.nROOMNO = 12;
    return m;
  }
};

TEST_F(HandOverTest, TheRoomConnectsATenthOfASecondLaterAndTheRoomEntryDispatcherTakesOver) {
  testsupport::LoopbackFramePeer room(maintest::kKey, maintest::kIv);
  // Created before the hand-over, so that the component which answers the room's greeting is
  // already present when the room connects.
  auto* entry = platform::GameObject::Create("cGameSocketProcess")->AddComponent<cGameSocketProcess>();
  (void)entry;
  cGlobalInfos::_g_strLoginID = "player7";
  Connect();
  Deliver(R_00_RECON_GAMECHANNEL01::kId, BodyOf(Channel(room.port(), "38")));
  // One frame of 0.05 s stays under the 0.1 s delay; the three further frames bring the total to
  // 0.2 s, well past it.
  Frames(1, 0.05);
  EXPECT_FALSE(SubGameSocket::isActive) << "not before 0.1 s";
  EXPECT_TRUE(cGameSocketProcess::_bProcessBlock);
  Frames(3, 0.05);
  ASSERT_TRUE(SubGameSocket::isActive);
  ASSERT_TRUE(room.WaitForConnections(1));
  EXPECT_EQ(cGlobalInfos::_g_strGameCode, "38");
  ASSERT_TRUE(cGlobalInfos::_g_pacGameChannel);
  EXPECT_EQ(cGlobalInfos::_g_pacGameChannel->nROOMNO, 12);
  EXPECT_FALSE(cGameSocketProcess::_bProcessBlock);
  EXPECT_TRUE(GameSocket::isActive) << "the main connection stays until the room acknowledges the entry";

  // The room-entry dispatcher answers the room's greeting with the stored channel.
  room.Send(R_ID_CONNECTED::kId, BodyOf(R_ID_CONNECTED{}));
  // Frame time is simulated but the greeting crosses a real socket, so the test polls until a
  // message is buffered. The deadline turns a lost greeting into a failed check instead of an
  // endless loop.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (SubGameSocket::m_ReadByteBuffer().Count() < 1 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // The greeting is already buffered, so one frame is enough for the dispatcher to read it and
  // reply.
  Frames(1);
  ASSERT_TRUE(room.WaitForMessages(1));
  const auto info = ReadRequest<S_ID_CONNECT_INFO>(room.Received().at(0));
  EXPECT_EQ(info.szID, "player7");
  EXPECT_EQ(info.nCHANNELNO, 4);
  EXPECT_EQ(info.stINFO.nROOMNO, 12);
}

TEST_F(HandOverTest, AHandOverWhileTheRoomIsUpIsDroppedAFailedConnectHidesTheBlocker) {
  testsupport::LoopbackFramePeer room(maintest::kKey, maintest::kIv);
  Connect();
  ASSERT_TRUE(SubGameSocket::Connect("127.0.0.1", room.port()));
  Dispatch(Channel(room.port(), "99"));
  // Runs 0.2 s, past the connect delay, so a hand-over that was merely postponed instead of
  // dropped would be noticed.
  Frames(4, 0.05);
  EXPECT_NE(cGlobalInfos::_g_strGameCode, "99") << "ignored while the room connection is up";
  EXPECT_FALSE(cGlobalInfos::_g_pacGameChannel);
  // Without closing the room connection, the next hand-over would be dropped as well and the
  // failed connect would never be reached.
  SubGameSocket::End();

  Dispatch(Channel(0, "38"));  // no port: the connect fails
  Frames(4, 0.05);
  EXPECT_FALSE(SubGameSocket::isActive);
  // The count covers both hand-overs, so the dropped one did not touch the blocker. A failed
  // connect also leaves no stored channel and keeps the room dispatcher blocked.
  EXPECT_EQ(loadingOff, 1);
  EXPECT_FALSE(cGlobalInfos::_g_pacGameChannel);
  EXPECT_TRUE(cGameSocketProcess::_bProcessBlock);
}

}  // namespace
