/*
 * Drives the room connection's dispatcher over loopback sockets, from the server's greeting to the
 * load of the game scene, and through the ways entry can fail. The fixture connects the static
 * lobby and room sockets to two local peers and replaces the scene hooks with recorders. A test
 * sends a frame from the room peer, waits until it sits in the read queue, then runs a frame so
 * that the dispatcher takes it. Sockets, globals and hooks are static, so they have to be reset
 * around the tests.
 */
#include "dispatch/cGameSocketProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "comm/socket/CryptAES.h"
#include "comm/socket/GameSocket.h"
#include "comm/socket/SocketLinks.h"
#include "comm/socket/SubGameSocket.h"
#include "core/ClientConfig.h"
#include "core/cGlobalInfos.h"
#include "dispatch/SceneLinks.h"
#include "platform/engine/Scene.h"
#include "platform/services/MainThread.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackFramePeer.h"
#include "tests/support/SampleHandOver.h"
#include "tests/support/TestState.h"
#include "wire/lobby/LoginMessages.h"
#include "wire/room/CommonIdMessages.h"
#include "wire/room/CommonIdReplies.h"
#include "wire/room/CommonMessages.h"
#include "wire/room/GameMessages.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using platform::GameObject;
using testsupport::LoopbackFramePeer;

// Test values only: the real key and initialisation vector are configuration.
constexpr std::array<std::uint8_t, 32> kKey = {0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a,
                                               0x5b, 0x5c, 0x5d, 0x5e, 0x5f, 0x60, 0x61, 0x62, 0x63, 0x64, 0x65,
                                               0x66, 0x67, 0x68, 0x69, 0x6a, 0x6b, 0x6c, 0x6d, 0x6e, 0x6f};
// A 32-byte key selects AES-256, and 16 bytes is the AES block size. Sockets and peers get the
// same pair, or neither side could read the other's frames.
constexpr std::array<std::uint8_t, 16> kIv = {0xc0, 0xc1, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7,
                                              0xc8, 0xc9, 0xca, 0xcb, 0xcc, 0xcd, 0xce, 0xcf};

// Takes the message by value, so a temporary can be passed. A failed write is reported, but
// whatever the buffer holds is still returned.
template <class M>
Bytes BodyOf(M m) {
  ByteBuffer b;
  EXPECT_TRUE(m.get(b));
  return b.array();
}

// The refusal test calls SetUp and TearDown itself, so both must stand being run several times on
// one fixture object.
class RoomEntryTest : public testsupport::EngineTest {
 protected:
  // The resets come first, because they would wipe hooks and globals set before them. The
  // component is created after both connections and is unblocked last.
  void SetUp() override {
    EngineTest::SetUp();
    testsupport::ResetConnections(kKey, kIv);
    ClientConfig::ResetForTests();
    SocketLinks::ResetForTests();
    SceneLinks::ResetForTests();
    RoomEntryLinks::ResetForTests();
    cGameSocketProcess::ResetForTests();
    cGlobalInfos::ResetForTests();

    // On and off go into one list, so a test can compare the order as well as the count: a call
    // with 10 followed by off reads {10, 0}.
    SceneLinks::LoadingOn = [this](float s) { blocker.push_back(s); };
    SceneLinks::LoadingOff = [this] { blocker.push_back(0); };
    SceneLinks::PushMessage = [this](const std::string& t, float s) { ticker.push_back(t + "/" + std::to_string(s)); };
    SceneLinks::ShowMessageBox = [this](const R_00_SHOW_NOTICEMSG01& n) { boxes.push_back(n); };
    // Records the name and drops the completion callback, so no scene is loaded and nothing
    // waiting for that callback runs.
    SceneLinks::LoadLevel = [this](const std::string& scene, std::function<void()>) { loads.push_back(scene); };
    // The scene name is "Game" plus the game code, here C1. It has to be registered, because entry
    // is refused for a code without a scene.
    platform::SceneRegistry::Register("GameC1", [](platform::Scene&) {});

    // ExpectCommonFields looks for these values in the message the client sends, so the two places
    // have to change together.
    cGlobalInfos::_g_strLoginID = "player7";
    cGlobalInfos::_g_strLoginPassword = "session-key";
    cGlobalInfos::_g_strPartnerID = "partner";
    cGlobalInfos::_g_ePlatformCode = __PLATFORMCODE::PC;
    cGlobalInfos::_g_pacGameChannel = testsupport::SampleHandOver();

    ASSERT_TRUE(GameSocket::Connect("127.0.0.1", lobby.port()));
    // The peer outlives a repeated SetUp and may have counted connections already, so the wait is
    // for one more than before, not for a fixed 1.
    const int before = room.connections();
    ASSERT_TRUE(SubGameSocket::Connect("127.0.0.1", room.port()));
    ASSERT_TRUE(room.WaitForConnections(before + 1));
    process = GameObject::Create("cGameSocketProcess")->AddComponent<cGameSocketProcess>();
    EXPECT_TRUE(cGameSocketProcess::_bProcessBlock);
    cGameSocketProcess::_bProcessBlock = false;  // the main dispatcher's game-channel handler
  }
  // The hooks capture this or locals of a test body, so they have to be cleared before anything
  // can call them after those objects are gone.
  void TearDown() override {
    GameSocket::ResetForTests();
    SubGameSocket::ResetForTests();
    SceneLinks::ResetForTests();
    RoomEntryLinks::ResetForTests();
    cGameSocketProcess::ResetForTests();
    EngineTest::TearDown();
  }

  // Messages reach the queue from outside the frame loop, so this polls on the real clock and
  // returns false after 20 seconds. A frame run too early would find nothing to dispatch.
  static bool WaitQueued(std::size_t n) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (SubGameSocket::m_ReadByteBuffer().Count() < n) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // The whole handshake for one family: greeting, connection info, entry.
  template <class Connected, class Info, class IntoRoom>
  Info Handshake() {
    room.Send(Connected::kId, BodyOf(Connected{}));
    EXPECT_TRUE(WaitQueued(1));
    Frames(1);
    EXPECT_EQ(blocker, (std::vector<float>{10}));
    EXPECT_TRUE(room.WaitForMessages(1));
    const auto sent = room.Received();
    // at() throws when nothing arrived, which ends the test here instead of reading past an empty
    // list.
    EXPECT_EQ(sent.at(0).id, Info::kId);
    // Reads the body back with the record's own reader, so leftover bytes would show that the
    // client wrote more than the record holds.
    ReceiveHolder holder;
    holder[0].put(sent.at(0).body);
    Info info;
    info.set(holder);
    EXPECT_EQ(holder[0].GetDataSize(), 0) << "the whole body is the connection information";

    // The acknowledgement and a game message in one write.
    Bytes both = room.Frame(IntoRoom::kId, BodyOf(IntoRoom{}));
    // An empty frame with id 112 plays the game message. Both frames are queued before the
    // dispatcher runs, so one that did not stop at the acknowledgement would take this too and
    // leave a count of 0.
    const Bytes game = room.Frame(112, {});
    both.insert(both.end(), game.begin(), game.end());
    room.SendBytes(both);
    EXPECT_TRUE(WaitQueued(2));
    Frames(1);
    EXPECT_FALSE(GameSocket::isActive) << "the main connection ends";
    EXPECT_TRUE(cGameSocketProcess::_bProcessBlock);
    EXPECT_EQ(loads, (std::vector<std::string>{"GameC1"}));
    // The second 10 comes from entering the room. No 0 is recorded, so the blocker is still up
    // when the scene change starts.
    EXPECT_EQ(blocker, (std::vector<float>{10, 10}));
    EXPECT_EQ(SubGameSocket::m_ReadByteBuffer().Count(), 1u) << "the game message is left to the game scene";
    EXPECT_TRUE(SubGameSocket::isActive);
    return info;
  }

  // A template, because each family has its own record type with the same field names. Game code
  // and room password are left to the tests, as the families differ there.
  template <class Info>
  static void ExpectCommonFields(const Info& info) {
    EXPECT_EQ(info.nIDX, 154321);
    EXPECT_EQ(info.szID, "player7");
    EXPECT_EQ(info.szPWD, "session-key");
    EXPECT_EQ(info.nCHANNELNO, 4);
    EXPECT_EQ(info.nOSTYPE, static_cast<int>(__PLATFORMCODE::PC));
    EXPECT_EQ(info.szVERSION, cGlobalInfos::_g_strVersion);
    EXPECT_EQ(info.szPROVIDEID, "partner");
    // Different numbers in neighbouring fields, here 6, 7, 8 and 9, make a swapped pair fail.
    EXPECT_EQ(info.stUSER_ANTE.nHI, 6);
    EXPECT_EQ(info.stUSER_ANTE.nLO, 7);
    EXPECT_EQ(info.nUSER_OPT, 8);
    EXPECT_EQ(info.nUSER_PLAYCNT, 9);
    EXPECT_EQ(info.nMAKE, 1);
    EXPECT_EQ(info.stINFO.nROOMNO, 77);
    EXPECT_EQ(info.stINFO.nRULE1, 3);
    EXPECT_EQ(info.stINFO.nRULE2, 0);
    EXPECT_EQ(info.stINFO.stMIN_BETMONEY.nHI, 1);
    EXPECT_EQ(info.stINFO.stMIN_BETMONEY.nLO, 2);
    EXPECT_EQ(info.stINFO.nMAXUSER, 5);
    EXPECT_EQ(info.nROOMMOVE, 0);
  }

  // The peers are members, so their ports stay the same when SetUp runs again and they still exist
  // while TearDown resets the sockets.
  LoopbackFramePeer lobby{kKey, kIv};
  LoopbackFramePeer room{kKey, kIv};
  cGameSocketProcess* process = nullptr;
  std::vector<float> blocker;  // 0 for off
  std::vector<std::string> ticker;
  std::vector<R_00_SHOW_NOTICEMSG01> boxes;
  std::vector<std::string> loads;
};

TEST_F(RoomEntryTest, FamilyIdCarriesTheGameCodeAndRoomPasswordAndClearsAutoPlay) {
  int autoCleared = 0;
  std::string lastLobby;
  // Both hooks are set before the handshake, because they are called while it runs. A count of 1
  // also rules out a second clearing.
  RoomEntryLinks::ClearAutoPlay = [&] { ++autoCleared; };
  RoomEntryLinks::SetLastGameLobby = [&](const std::string& c) { lastLobby = c; };
  const auto info = Handshake<R_ID_CONNECTED, S_ID_CONNECT_INFO, R_ID_INTOROOMOK>();
  ExpectCommonFields(info);
  EXPECT_EQ(info.szGAMECODE, "C1");
  EXPECT_EQ(info.stINFO.szPWD, "roompw");
  EXPECT_TRUE(cGlobalInfos::_g_pacIntoRoomOK_ID);
  EXPECT_EQ(autoCleared, 1);
  EXPECT_EQ(lastLobby, "C1");
}

// The hand-over is the same one that gives "roompw" to the ID family, so the empty fields come
// from this family's message and not from missing data.
TEST_F(RoomEntryTest, Family97LeavesGameCodeAndRoomPasswordEmpty) {
  const auto info = Handshake<R_97_CONNECTED, S_97_CONNECT_INFO, R_97_INTOROOMOK>();
  ExpectCommonFields(info);
  EXPECT_EQ(info.szGAMECODE, "");
  EXPECT_EQ(info.stINFO.szPWD, "");
  EXPECT_TRUE(cGlobalInfos::_g_pacIntoRoomOK_97);
}

// Goes through the same steps with its own three record types and looks at its own stored
// acknowledgement, since each family keeps a separate one.
TEST_F(RoomEntryTest, Family37EntersWithItsOwnRecords) {
  ExpectCommonFields(Handshake<R_37_CONNECTED, S_37_CONNECT_INFO, R_37_INTOROOMOK>());
  EXPECT_TRUE(cGlobalInfos::_g_pacIntoRoomOK_37);
}

TEST_F(RoomEntryTest, RefusalEndsTheRoomAndShowsTheServersText) {
  struct Case {
    int type;
    std::size_t tickerLines, boxes;
  };
  // Type 1 gives a ticker line, type 0 a message box, and type 2 ends the room without showing the
  // text.
  const Case cases[] = {{1, 1, 0}, {0, 0, 1}, {2, 0, 0}};
  for (const Case& c : cases) {
    // Each case needs a new room connection, as the refusal before it ended the last one. The
    // first pass repeats the SetUp that the test framework has already run.
    SetUp();
    int subscriberCalls = 0;
    // Added so that the later size of 0 proves the list was emptied and was not just empty from
    // the start.
    process->OnConnectedEvent.Add([&](bool) { ++subscriberCalls; });
    R_ID_CONNECT_ERROR refusal;
    refusal.nTYPE = c.type;
    refusal.szERRMSG = "room is full";
    room.Send(R_ID_CONNECT_ERROR::kId, BodyOf(refusal));
    ASSERT_TRUE(WaitQueued(1));
    Frames(1);
    EXPECT_FALSE(SubGameSocket::isActive) << c.type;
    EXPECT_EQ(process->OnConnectedEvent.size(), 0u) << c.type;
    EXPECT_EQ(blocker, (std::vector<float>{0})) << c.type;
    EXPECT_EQ(ticker.size(), c.tickerLines) << c.type;
    if (c.tickerLines) {
      // std::to_string prints six decimals, so the line compared is "room is full/5.000000".
      EXPECT_EQ(ticker[0], "room is full/" + std::to_string(5.0f));
    }
    ASSERT_EQ(boxes.size(), c.boxes) << c.type;
    if (c.boxes) {
      EXPECT_EQ(boxes[0].szMESSAGE, "room is full");
      EXPECT_EQ(boxes[0].nOKACTION, 1);
      EXPECT_EQ(boxes[0].szNEXTSCENE, "Login");
      EXPECT_EQ(boxes[0].szTITLE, "");
    }
    EXPECT_TRUE(GameSocket::isActive) << "the lobby stays";
    TearDown();
    // SetUp does not empty these lists. Without this, the second case would find {0, 0} in blocker
    // instead of {0}.
    blocker.clear();
    ticker.clear();
    boxes.clear();
  }
}

TEST_F(RoomEntryTest, AGameCodeWithoutSceneIsRefusedAndTheLobbyStays) {
  // Put after "Game", this code names no registered scene. Entry has to stop before the lobby
  // connection is closed, or the player would be left with neither connection.
  cGlobalInfos::_g_strGameCode = "../Login";
  room.Send(R_ID_INTOROOMOK::kId, BodyOf(R_ID_INTOROOMOK{}));
  ASSERT_TRUE(WaitQueued(1));
  Frames(1);
  EXPECT_TRUE(loads.empty());
  EXPECT_TRUE(GameSocket::isActive);
  EXPECT_FALSE(SubGameSocket::isActive);
  EXPECT_EQ(ticker.size(), 1u);
  EXPECT_FALSE(cGlobalInfos::_g_pacIntoRoomOK_ID);
}

TEST_F(RoomEntryTest, TakesTenMessagesPerFrameOnlyWhileNoSceneLoads) {
  bool loadDone = false;
  // While this returns false the dispatcher leaves the queue alone, even though _bProcessBlock is
  // off.
  SceneLinks::LoadDone = [&] { return loadDone; };
  Bytes stream;
  R_ID_CONNECT_OK ok;
  // A malformed refusal (its text claims more than the body) and unknown ids
  // are dropped silently; the rest go on.
  const Bytes broken = {0x01, 0xff, 0x00};
  Bytes f = room.Frame(R_ID_CONNECT_ERROR::kId, broken);
  stream.insert(stream.end(), f.begin(), f.end());
  f = room.Frame(999, {});
  stream.insert(stream.end(), f.begin(), f.end());
  for (int i = 0; i < 9; ++i) {
    f = room.Frame(R_ID_CONNECT_OK::kId, BodyOf(ok));
    stream.insert(stream.end(), f.begin(), f.end());
  }
  room.SendBytes(stream);
  // One broken refusal, one unknown id and nine R_ID_CONNECT_OK make 11. The dropped ones count
  // towards the ten of a frame: 11 - 10 leaves 1, where free drops would leave none.
  ASSERT_TRUE(WaitQueued(11));
  Frames(1);
  EXPECT_EQ(SubGameSocket::m_ReadByteBuffer().Count(), 11u) << "nothing while a scene loads";
  loadDone = true;
  // Cleared just before the dispatch, so that an error found below comes from this frame.
  platform::Log::Clear();
  Frames(1);
  EXPECT_EQ(SubGameSocket::m_ReadByteBuffer().Count(), 1u);
  EXPECT_TRUE(SubGameSocket::isActive) << "the broken refusal did nothing";
  EXPECT_TRUE(platform::Log::DeveloperErrors().empty());
  Frames(1);
  EXPECT_EQ(SubGameSocket::m_ReadByteBuffer().Count(), 0u);
}

TEST_F(RoomEntryTest, ASecondInstanceDestroysItselfAndTheFirstKeepsServing) {
  GameObject* second = GameObject::Create("cGameSocketProcess (2)");
  second->AddComponent<cGameSocketProcess>();
  Frames(1);
  EXPECT_FALSE(GameObject::Find("cGameSocketProcess (2)"));
  EXPECT_EQ(cGameSocketProcess::GetInstance(), process);
  // Makes sure the shared flag is off, so that a missing answer cannot be put down to the block.
  cGameSocketProcess::_bProcessBlock = false;
  // The greeting has no body this time and is still answered.
  room.Send(R_ID_CONNECTED::kId, {});
  ASSERT_TRUE(WaitQueued(1));
  Frames(1);
  EXPECT_TRUE(room.WaitForMessages(1));
  EXPECT_EQ(room.Received()[0].id, S_ID_CONNECT_INFO::kId);
}

TEST_F(RoomEntryTest, ASecondInstanceTakesNoMessageInTheFrameItGoes) {
  Bytes stream;
  // Twelve, because two dispatchers taking up to ten each would empty the queue in one frame. One
  // alone leaves 12 - 10 = 2.
  for (int i = 0; i < 12; ++i) {
    const Bytes f = room.Frame(R_ID_CONNECT_OK::kId, BodyOf(R_ID_CONNECT_OK{}));
    stream.insert(stream.end(), f.begin(), f.end());
  }
  room.SendBytes(stream);
  ASSERT_TRUE(WaitQueued(12));
  GameObject::Create("cGameSocketProcess (2)")->AddComponent<cGameSocketProcess>();
  Frames(1);
  EXPECT_EQ(SubGameSocket::m_ReadByteBuffer().Count(), 2u) << "the first takes ten; the one going takes none";
  Frames(1);
  EXPECT_EQ(SubGameSocket::m_ReadByteBuffer().Count(), 0u);
}

}  // namespace
