// Recording a room session against loopback peers and replaying the log into
// a game scene's handlers: the same handler calls in the same order, with the
// recorded gaps (long ones shortened) under the engine's time scale.

#include "dispatch/tracker/PacketTracker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "comm/socket/CryptAES.h"
#include "comm/socket/GameSocket.h"
#include "comm/socket/SocketLinks.h"
#include "comm/socket/SubGameSocket.h"
#include "comm/tracker/PacketStacker.h"
#include "core/ClientConfig.h"
#include "core/cGlobalInfos.h"
#include "dispatch/PacketManager.h"
#include "dispatch/SceneLinks.h"
#include "dispatch/tracker/PacketLogSecrets.h"
#include "platform/services/Files.h"
#include "platform/services/MainThread.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackFramePeer.h"
#include "tests/support/TestState.h"
#include "tests/support/WireRoundTrip.h"
#include "wire/lobby/LoginMessages.h"
#include "wire/lobby/ProfileMessages.h"
#include "wire/room/CommonIdReplies.h"

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
using platform::GameObject;
using testsupport::LoopbackFramePeer;

// Test values only: the real key and initialisation vector are configuration.
constexpr std::array<std::uint8_t, 32> kKey = {0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a,
                                               0x7b, 0x7c, 0x7d, 0x7e, 0x7f, 0x80, 0x81, 0x82, 0x83, 0x84, 0x85,
                                               0x86, 0x87, 0x88, 0x89, 0x8a, 0x8b, 0x8c, 0x8d, 0x8e, 0x8f};
constexpr std::array<std::uint8_t, 16> kIv = {0xd0, 0xd1, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7,
                                              0xd8, 0xd9, 0xda, 0xdb, 0xdc, 0xdd, 0xde, 0xdf};

// One handler call as the test saw it. Both clocks are kept because the replay may run at a
// changed time scale: the scaled difference shows the gap that was played, the unscaled one how
// long it took.
struct Call {
  std::int32_t number;
  Bytes body;
  double scaledTime;
  double unscaledTime;
};

// Stands in for a game's packet handler and logs what the replay delivers. Func reads the number
// and body from slot 0 of SubGameSocket's static arrays, not from its own number field, so a call
// made with the wrong packet in the slot shows up in the comparison.
class ReplayHandler : public PacketHandler {
 public:
  std::int32_t number = 0;
  std::vector<Call>* calls = nullptr;
  std::int32_t GetNumber() override { return number; }
  void Func() override {
    calls->push_back({SubGameSocket::m_iData[0], SubGameSocket::m_bytebuffer[0].array(), platform::Time::time(),
                      platform::Time::unscaledTime()});
  }
};

// Serialises a wire message to the bytes used both as a packet body to send and as the expected
// body in a comparison. A message that fails to write is reported as a test failure, but the bytes
// so far are still returned.
template <class T>
Bytes BytesOf(T t) {
  ByteBuffer b;
  EXPECT_TRUE(t.get(b));
  return b.array();
}

// Gives each test a fresh set of the static state that recording and replay share, a private
// folder tree, developer tools switched on and a clock that the test moves by hand. Logs go
// through real files under root, and the handlers' calls gather in one vector.
class PacketTrackerTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    testsupport::ResetConnections(kKey, kIv);
    SocketLinks::ResetForTests();
    PacketTrackerLink::ResetForTests();
    PacketManagerLinks::ResetForTests();
    SceneLinks::ResetForTests();
    PacketManager::ResetForTests();
    PacketStacker::ResetForTests();
    PacketTracker::ResetForTests();
    PacketLogSecrets::ResetForTests();
    TimeContainer::ResetForTests();
    cGlobalInfos::ResetForTests();
    // The process id and the test name keep test processes running at the same time out of each
    // other's folders. What an earlier run may have left under the same name is removed before
    // use.
    root = std::filesystem::temp_directory_path() /
           ("tracker-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    platform::Files::SetPersistentDataPath((root / "persistent").string());
    platform::Files::SetApplicationDataPath((root / "app").string());
    std::string error;
    // Replay depends on this setting; the test that needs it off loads another configuration over
    // it.
    ASSERT_TRUE(ClientConfig::LoadText(R"({"developer":{"tools":true}})", error)) << error;
    // The lambda reads the member at each call, so adding to now moves the clock at once. It
    // captures this fixture, which is why TearDown takes the provider away before the fixture is
    // destroyed.
    platform::Time::SetNowProvider([this] { return now; });
  }
  void TearDown() override {
    // A test that stops at a failed assertion during fast forward would otherwise leave its scale
    // of 4 to the next test.
    platform::Time::SetTimeScale(1.0f);
    GameSocket::ResetForTests();
    SubGameSocket::ResetForTests();
    platform::Time::SetNowProvider(nullptr);
    EngineTest::TearDown();
    PacketTrackerLink::ResetForTests();
    PacketStacker::ResetForTests();
    PacketTracker::ResetForTests();
    PacketManager::ResetForTests();
    PacketLogSecrets::ResetForTests();
    // A test may have stored a lambda here that refers to its own local vector. The member is
    // static, so it must be emptied before another test can call through it.
    PacketTracker::IssueToLegacyDarez = nullptr;
    ClientConfig::ResetForTests();
    platform::Files::ResetForTests();
    std::filesystem::remove_all(root);
  }

  // Polls until count packets have been taken from the socket, and discards them. The limit of 20
  // s is real time from the steady clock, since the test's own clock stands still while waiting.
  // It sleeps only when nothing was there, and returns false if time runs out.
  template <class Socket>
  static bool Take(int count) {
    std::array<std::int32_t, 2> id{};
    ReceiveHolder body;
    int got = 0;
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (got < count && std::chrono::steady_clock::now() < giveUp) {
      if (Socket::GetPacket(id, body)) {
        ++got;
      } else {
        std::this_thread::sleep_for(1ms);
      }
    }
    return got == count;
  }

  // A game scene: the replayer, then the packet manager with one handler per number.
  PacketTracker* MakeScene(const std::string& logPath, const std::vector<std::int32_t>& numbers,
                           EGAMELIST code = EGAMELIST::GAME36_DAREZ) {
    GameObject* trackerObject = GameObject::Create("Tracker");
    auto* tracker = trackerObject->AddComponent<PacketTracker>();
    // These fields have to be set before the first frame, because Awake loads the log they name.
    tracker->bIssuedFromTrackerWithFormatter = true;
    tracker->loadedFilePath = logPath;
    tracker->currentGameCode = code;
    GameObject* managerObject = GameObject::Create("PacketManager");
    managerObject->AddComponent<PacketManager>();
    for (std::int32_t n : numbers) {
      // Handlers are children of the manager's object and share one name; number tells them apart.
      // It is set after AddComponent but before the frame in which Start registers them.
      auto* h = GameObject::Create("h", managerObject)->AddComponent<ReplayHandler>();
      h->number = n;
      h->calls = &calls;
    }
    Frames(1);  // Awake prepares the replay, Start registers the handlers
    return tracker;
  }

  // Writes under the folder that SetUp made the application data path, so the same relative name
  // can be given to loadedFilePath.
  void WriteAppLog(const std::string& relative, const std::vector<TrackedGamePacketInfo>& records) {
    ASSERT_TRUE(platform::Files::WriteAllBytes((root / "app" / relative).string(), packetlog::WriteLog(records)));
  }

  // Record times are counted in ticks of 100 ns, so 0.5 s becomes 5,000,000. The default body
  // holds one byte because a replay leaves out records with an empty body.
  static TrackedGamePacketInfo Rec(std::int32_t n, double seconds, Bytes body = {1}) {
    return {static_cast<std::int64_t>(seconds * 1e7), n, std::move(body)};
  }

  // Runs a replay to its end by pumping frames. The frame limit turns a replay that hangs into a
  // test failure instead of an endless loop.
  void RunReplay(PacketTracker* tracker, EGAMELIST code, int maxFrames = 100000) {
    platform::Coroutine replay = tracker->StartCoroutine(tracker->IssuePackets(code));
    FramesUntil([&] { return !replay.running(); }, maxFrames);
    EXPECT_FALSE(replay.running()) << "the replay did not end";
  }

  std::filesystem::path root;
  // Starts at a fixed moment and moves only when a test adds to it, so the gaps in a recorded log
  // are exactly those the test chose.
  platform::Time::Clock::time_point now = platform::Time::Clock::from_time_t(1767000000);
  // Handlers hold a pointer to this vector, so tests empty it between runs and do not replace it.
  std::vector<Call> calls;
};

TEST_F(PacketTrackerTest, ARecordedSessionReplaysIntoTheHandlersInOrderWithItsGaps) {
  // Record.
  GameObject::Create("Recorder")->AddComponent<PacketStacker>()->bRecordedWithFormatter = true;
  // Installed before the first packet arrives, since the checks below expect neither the room
  // password nor the session key in the log.
  PacketLogSecrets::Install();
  Frames(1);
  cGlobalInfos::_g_strLoginID = "player7";
  cGlobalInfos::_g_strGameCode = "36";

  LoopbackFramePeer mainPeer(kKey, kIv);
  LoopbackFramePeer roomPeer(kKey, kIv);
  ASSERT_TRUE(GameSocket::Connect("127.0.0.1", mainPeer.port()));
  ASSERT_TRUE(mainPeer.WaitForConnections(1));
  auto profile = testsupport::FilledWire<R_00_REF_MAINMYINFO01>(2);
  auto channel = testsupport::FilledWire<R_00_RECON_GAMECHANNEL01>(3);
  // An empty password would spoil the search further down: find("") matches at position 0, and a
  // blank password after the replay would prove nothing.
  ASSERT_FALSE(channel.szPWD.empty());
  mainPeer.Send(12, BytesOf(profile));
  mainPeer.Send(131, BytesOf(channel));
  ASSERT_TRUE(Take<GameSocket>(2));

  auto room = testsupport::FilledWire<R_ID_INTOROOMOK>(4);
  R_ID_SESSIONID session;
  session.szSESSIONID = "room-session-key";
  // The session as the room server sends it, with the seconds after the one before.
  struct Step {
    std::int32_t number;
    Bytes body;
    // Seconds added to the clock before this packet is sent.
    double after;
  };
  std::vector<Step> table = {
      {1, {}, 0},                 // connected: a handshake record, left out of a replay
      {970003, {5}, 0.1},         // connect acknowledgement, left out
      {7, {9}, 0.1},              // before the into-room record: left out
      {102, BytesOf(room), 0.2},  // into the room: kept in the global state
      {23, BytesOf(session), 0.5},
  };
  // Numbers cycle through 360200 to 360206, and the first body byte is the index, so two records
  // with the same number can still be told apart when the order is checked. Gaps vary: i = 5 gives
  // 0 s, i = 1 gives 0.5 s, i = 2 gives 0.75 s and i = 3 gives 0.25 s.
  for (int i = 0; i < 30; ++i)
    table.push_back({360200 + i % 7, {static_cast<std::uint8_t>(i), 0x5A}, i % 5 == 0 ? 0.0 : 0.25 * (i % 3 + 1)});
  table.push_back({360300, {}, 1.0});     // an empty body: left out
  table.push_back({360301, {1, 1}, 1.0});
  table.push_back({360302, {2, 2}, 70.0});  // a long gap, replayed as 3 s
  table.push_back({360303, {3, 3}, 64.0});  // just under the limit: kept
  table.push_back({360304, {4, 4}, 2.0});

  ASSERT_TRUE(SubGameSocket::Connect("127.0.0.1", roomPeer.port()));
  ASSERT_TRUE(roomPeer.WaitForConnections(1));
  // One packet at a time: the clock moves first, then the packet is sent and taken before the
  // clock moves again. Sending several at once could give records the time of a later step.
  for (const Step& s : table) {
    now += std::chrono::duration_cast<platform::Time::Clock::duration>(std::chrono::duration<double>(s.after));
    roomPeer.Send(s.number, s.body);
    ASSERT_TRUE(Take<SubGameSocket>(1));
    Frames(1);
  }
  SubGameSocket::End();
  Frames(2);

  std::vector<std::string> logs;
  for (auto& e : std::filesystem::recursive_directory_iterator(root / "persistent" / "PacketTracker"))
    if (e.is_regular_file()) logs.push_back(e.path().string());
  ASSERT_EQ(logs.size(), 1u);
  auto file = platform::Files::ReadAllBytes(logs[0]);
  ASSERT_TRUE(file);
  // No secret is in the log.
  const std::string raw = [&] {
    // The search runs over the decoded bodies and not over the file's bytes, so the way the file
    // stores them cannot hide a secret from it.
    std::vector<TrackedGamePacketInfo> records;
    std::string error;
    EXPECT_TRUE(packetlog::ReadLog(*file, records, error)) << error;
    std::string all;
    for (const auto& r : records) all.append(r.body.begin(), r.body.end());
    return all;
  }();
  EXPECT_EQ(raw.find("room-session-key"), std::string::npos);
  EXPECT_EQ(raw.find(channel.szPWD), std::string::npos);

  // Replay, from the application data folder (with "Assets/" removed from the path).
  ASSERT_TRUE(platform::Files::WriteAllBytes((root / "app" / "logs" / "session.bin").string(), *file));
  // Includes the numbers that a replay should leave out, such as 7 and 360300, so a record
  // replayed by mistake would reach a handler and add a call. Repeated numbers are kept too:
  // 360200 gets five handlers, yet each record must still give one call.
  std::vector<std::int32_t> numbers;
  for (const Step& s : table) numbers.push_back(s.number);
  // Cleared so that a value found after MakeScene must have come from the log. MakeScene runs a
  // single frame and issues no packets, so the checks that follow cover the preparation alone.
  cGlobalInfos::_g_pacGameChannel = nullptr;
  PacketTracker* tracker = MakeScene("Assets/logs/session.bin", numbers);
  EXPECT_TRUE(tracker->lastLoadError.empty()) << tracker->lastLoadError;
  ASSERT_TRUE(cGlobalInfos::_g_pacMainMyInfo);
  EXPECT_EQ(cGlobalInfos::_g_pacMainMyInfo->Dump(), profile.Dump());
  ASSERT_TRUE(cGlobalInfos::_g_pacGameChannel);
  EXPECT_EQ(cGlobalInfos::_g_pacGameChannel->nPORT, channel.nPORT);
  EXPECT_EQ(cGlobalInfos::_g_pacGameChannel->szPWD, "") << "the room password was recorded";
  ASSERT_TRUE(cGlobalInfos::_g_pacIntoRoomOK_ID);
  EXPECT_EQ(cGlobalInfos::_g_pacIntoRoomOK_ID->Dump(), room.Dump());

  // Fast forward for the first part, then normal speed.
  tracker->TestFastFoward();
  Frames(1);
  EXPECT_EQ(platform::Time::timeScale(), 4.0f);
  // Scale 4 holds for the whole run, as StopFastFoward comes after the replay has ended. The
  // unscaled check at the end relies on this.
  RunReplay(tracker, EGAMELIST::GAME36_DAREZ);
  tracker->StopFastFoward();
  EXPECT_EQ(platform::Time::timeScale(), 1.0f);

  // The same calls in the same order: everything after the into-room record
  // except empty bodies.
  std::vector<Step> expected;
  // Index 4 is the session record, the first after the into-room record. With the 30 game records
  // and the four non-empty ones at the end, 35 calls are expected.
  for (std::size_t i = 4; i < table.size(); ++i)
    if (!table[i].body.empty()) expected.push_back(table[i]);
  ASSERT_EQ(calls.size(), expected.size());
  for (std::size_t i = 0; i < calls.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(calls[i].number, expected[i].number);
    // The session record is still replayed, but its body equals that of a message with no key set.
    if (i == 0) {
      EXPECT_EQ(calls[i].body, BytesOf(R_ID_SESSIONID{})) << "the session key was recorded";
    } else {
      EXPECT_EQ(calls[i].body, expected[i].body);
    }
  }
  // Gaps: the recorded ones (an empty body's gap joins the next), at least one
  // frame each, 70 s as 3 s, 64 s kept, in scaled time; at scale 4 the
  // unscaled wait is a quarter.
  const double frame = testsupport::kFrame;
  // The last four calls are 360301 to 360304, so n - 3 is the record after the 70 s gap and n - 2
  // the one after the 64 s gap. At scale 4 one frame covers four frame lengths of scaled time, so
  // the scaled tolerance is four frames. Unscaled, 64 s takes 64 / 4 = 16 s.
  const std::size_t n = calls.size();
  EXPECT_NEAR(calls[n - 3].scaledTime - calls[n - 4].scaledTime, 3.0, 4 * frame * 4);
  EXPECT_NEAR(calls[n - 2].scaledTime - calls[n - 3].scaledTime, 64.0, 4 * frame * 4);
  EXPECT_NEAR(calls[n - 2].unscaledTime - calls[n - 3].unscaledTime, 16.0, 2 * frame);
  // Strictly greater, even for records made with a gap of 0: two calls in the same frame would
  // have equal times.
  for (std::size_t i = 1; i < n; ++i) EXPECT_GT(calls[i].unscaledTime, calls[i - 1].unscaledTime) << i;
}

TEST_F(PacketTrackerTest, ACorruptOrMissingLogReplaysNothing) {
  // Undamaged, this log would replay one call, 360201. An empty result below therefore comes from
  // the damage and not from the choice of records.
  std::vector<TrackedGamePacketInfo> records = {Rec(12, 0), Rec(131, 0), Rec(102, 0), Rec(360201, 1)};
  Bytes good = packetlog::WriteLog(records);
  Bytes cut(good.begin(), good.end() - 2);
  Bytes junk = good;
  // XOR with a value that is not zero changes each byte it touches, so the file keeps its length
  // but not its content.
  for (std::size_t i = 0; i < junk.size(); i += 3) junk[i] ^= 0xA5;
  struct Case {
    const char* what;
    std::optional<Bytes> file;
  };
  for (const Case& c : {Case{"cut short", cut}, Case{"scrambled", junk}, Case{"missing", std::nullopt}}) {
    SCOPED_TRACE(c.what);
    // The last case's file flushed first: no marker of it goes half way through the removal.
    ASSERT_TRUE(platform::Files::WaitFlushed(std::chrono::seconds(10)));
    // Clears the previous case's file as well; without this the "missing" case would find the
    // scrambled log.
    std::filesystem::remove_all(root / "app");
    if (c.file) {
      ASSERT_TRUE(platform::Files::WriteAllBytes((root / "app" / "bad.bin").string(), *c.file));
    }
    calls.clear();
    PacketTracker* tracker = MakeScene("bad.bin", {12, 131, 102, 360201});
    EXPECT_FALSE(tracker->lastLoadError.empty());
    EXPECT_TRUE(tracker->loadedPacketInfoList.empty());
    // With nothing loaded the replay must still finish by itself, or RunReplay reports that it did
    // not end.
    RunReplay(tracker, EGAMELIST::GAME36_DAREZ);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(PacketManager::Instance()->bIsReplayEnable) << "the scene stays off the room connection";
    // The old scene goes before the next is made. A frame runs after the Destroy calls, and then
    // the static state of both classes is reset, so the next case starts with its own tracker and
    // manager.
    platform::Destroy(tracker->gameObject());
    platform::Destroy(PacketManager::Instance()->gameObject());
    Frames(1);
    PacketManager::ResetForTests();
    PacketTracker::ResetForTests();
  }
}

TEST_F(PacketTrackerTest, PreparationKeepsWhatFollowsTheIntoRoomRecord) {
  // The into-room record is 102. Of the six records behind it, 3 and 400003 are dropped for both
  // games; 990018 and one of the two 970001 records stay for GAME36_DAREZ but not for
  // GAME39_DOMINO99.
  WriteAppLog("a.bin", {Rec(7, 0), Rec(12, 0), Rec(131, 0), Rec(360003, 0), Rec(102, 0), Rec(970001, 0),
                        Rec(990018, 0), Rec(970001, 0), Rec(3, 0), Rec(360201, 0), Rec(400003, 0)});
  // Has no into-room record. Preparation still succeeds but keeps nothing, unlike a damaged log,
  // which also sets lastLoadError.
  WriteAppLog("none.bin", {Rec(12, 0), Rec(131, 0), Rec(360201, 0)});
  auto numbersAfter = [](PacketTracker* t) {
    std::vector<std::int32_t> out;
    for (const auto& r : t->loadedPacketInfoList) out.push_back(r.packetNumber);
    return out;
  };
  struct Case {
    const char* file;
    EGAMELIST code;
    std::vector<std::int32_t> expected;
  };
  for (const Case& c : {Case{"a.bin", EGAMELIST::GAME36_DAREZ, {970001, 990018, 970001, 360201}},
                        Case{"a.bin", EGAMELIST::GAME39_DOMINO99, {970001, 360201}},
                        Case{"none.bin", EGAMELIST::GAME36_DAREZ, {}}}) {
    SCOPED_TRACE(std::string(c.file) + " " + GameListName(c.code));
    GameObject* go = GameObject::Create("Tracker");
    auto* t = go->AddComponent<PacketTracker>();
    t->loadedFilePath = c.file;
    t->currentGameCode = c.code;
    // Called directly, before a frame has run, so the list checked first is the work of this call.
    EXPECT_TRUE(t->InitializeBeforeReplayStart());
    EXPECT_EQ(numbersAfter(t), c.expected);
    // A second preparation (two scene parts prepare) gives the same list.
    t->InitializeBeforeReplayStart();
    EXPECT_EQ(numbersAfter(t), c.expected);
    platform::Destroy(go);
    Frames(1);
    PacketTracker::ResetForTests();
  }
}

TEST_F(PacketTrackerTest, GameCodesChooseTheHandlersAndTheReplayStopsAtItsLimit) {
  std::vector<TrackedGamePacketInfo> records = {Rec(12, 0), Rec(131, 0), Rec(102, 0)};
  // The body byte wraps round after 255, but the body is never empty, so none of these records is
  // left out for that reason.
  for (int i = 0; i < 16390; ++i) records.push_back(Rec(360201 + i % 2, 0, {static_cast<std::uint8_t>(i)}));
  WriteAppLog("long.bin", records);

  // Equal times: one record per frame, and the record with index 16384 is the last.
  PacketTracker* tracker = MakeScene("long.bin", {360201, 360202});
  ASSERT_EQ(tracker->loadedPacketInfoList.size(), 16390u);
  // Deals are marked by 360201, which is every second record here: 16390 / 2 = 8195. Valid
  // arguments for SkipToNextGames are thus 0 to 8194.
  EXPECT_EQ(tracker->FindDividePackets().size(), 8195u);
  tracker->SkipToNextGames(8195);
  EXPECT_FALSE(tracker->bMiddleOfSkipping) << "k equal to the number of markers does nothing";
  // Indexes 0 to 16384 make 16385 calls; the last five records are not issued.
  RunReplay(tracker, EGAMELIST::GAME36_DAREZ);
  EXPECT_EQ(calls.size(), 16385u);

  // Game 40 dispatches nothing; 44 goes to the older client's table.
  calls.clear();
  // The same tracker can replay again: each IssuePackets starts from the first record, as the
  // numbers passed to the older client's table below show.
  RunReplay(tracker, EGAMELIST::GAME40_TIENLEN11);
  EXPECT_TRUE(calls.empty());
  std::vector<std::int32_t> legacy;
  PacketTracker::IssueToLegacyDarez = [&](std::int32_t n) { legacy.push_back(n); };
  // Three records are enough to show the order and keep this run short.
  tracker->loadedPacketInfoList.resize(3);
  RunReplay(tracker, EGAMELIST::GAME44_DAREZ_1);
  EXPECT_EQ(legacy, (std::vector<std::int32_t>{360201, 360202, 360201}));
  EXPECT_TRUE(calls.empty());
}

TEST_F(PacketTrackerTest, SkipControlsShortenTheGapsAndTheLogDumpsAsText) {
  // After preparation the list is 360201 at 0 s, 7 at 10 s, 360201 at 20 s and 8 at 30 s. The
  // deals therefore stand at indexes 0 and 2.
  WriteAppLog("deals.bin", {Rec(12, 0), Rec(131, 0), Rec(102, 0), Rec(360201, 0), Rec(7, 10), Rec(360201, 20),
                            Rec(8, 30)});
  PacketTracker* tracker = MakeScene("deals.bin", {360201, 7, 8});
  ASSERT_EQ(tracker->FindDividePackets(), (std::vector<std::int32_t>{0, 2}));
  // Started by hand and not through RunReplay, because the skip controls have to be used while the
  // replay is waiting in a gap.
  platform::Coroutine replay = tracker->StartCoroutine(tracker->IssuePackets(EGAMELIST::GAME36_DAREZ));
  Frames(2);
  // Every gap before the second deal is down to its last tenth: 1 s each.
  tracker->SkipToNextGames(1);
  EXPECT_TRUE(tracker->bMiddleOfSkipping);
  EXPECT_EQ(tracker->markedFastFowardStep, 2);
  FramesUntil([&] { return calls.size() == 3; }, 1000);
  EXPECT_NEAR(calls[2].scaledTime - calls[0].scaledTime, 2.0, 0.1);
  tracker->SkipNextStep();  // ignored while skipping
  tracker->DisplayWallScreen(3, 2);
  EXPECT_FALSE(tracker->bMiddleOfSkipping);
  // Now that skipping has ended the request counts, and the gap from 20 s to 30 s plays in about 1
  // s.
  tracker->SkipNextStep();
  FramesUntil([&] { return !replay.running(); }, 1000);
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_NEAR(calls[3].scaledTime - calls[2].scaledTime, 1.0, 0.1);
  // Gives the recorded gap before index 3, which the skipping has not altered.
  EXPECT_EQ(tracker->TrackThePacketsTime(3), 10.0);

  tracker->LoadedFileNumber = "dump";
  ASSERT_TRUE(tracker->ConvertSavedLogToText());
  auto text = platform::Files::ReadAllText((root / "app" / "Scripts" / "Replay" / "ReplayTxtFile" / "dump.txt").string());
  ASSERT_TRUE(text);
  EXPECT_TRUE(text->starts_with("No. , DateTime, packetNumber, packet_nAddpos, packet_nPos ,packet_ArrayByte, Ticks\n"));
  // The first column is the row number. A row 7 means that the dump covers the seven records of
  // the file, although only four were kept for the replay.
  EXPECT_NE(text->find("\n7, "), std::string::npos) << "one line per record";
  EXPECT_TRUE(text->ends_with("\nEnd Of DateLines\n\n"));
}

TEST_F(PacketTrackerTest, RecordTimesAsFarApartAsALogCanHoldReplayAsALongGap) {
  std::vector<TrackedGamePacketInfo> records = {Rec(12, 0), Rec(131, 0), Rec(102, 0), Rec(7, 0), Rec(8, 0)};
  // The difference between these two times does not fit in 64 signed bits; wrapped round it would
  // be -1 tick, which would look like no gap. It has to count as a long one and so be played as 3
  // s.
  records[3].packetTime = std::numeric_limits<std::int64_t>::min();
  records[4].packetTime = std::numeric_limits<std::int64_t>::max();
  WriteAppLog("far.bin", records);
  PacketTracker* tracker = MakeScene("far.bin", {7, 8});
  EXPECT_GT(tracker->TrackThePacketsTime(1), 65.0);
  RunReplay(tracker, EGAMELIST::GAME36_DAREZ);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_NEAR(calls[1].scaledTime - calls[0].scaledTime, 3.0, 0.1);
}

TEST_F(PacketTrackerTest, ReplayIsOffUnlessTheDeveloperToolsAreOn) {
  std::string error;
  // Loaded over the configuration from SetUp, and before the tracker exists. The tracker's own
  // flag is set as well, so the setting alone is what keeps replay off.
  ASSERT_TRUE(ClientConfig::LoadText(R"({"developer":{"tools":false}})", error));
  GameObject::Create("Tracker")->AddComponent<PacketTracker>()->bIssuedFromTrackerWithFormatter = true;
  Frames(1);
  EXPECT_FALSE(PacketTracker::IsExistsAndEnableToIssue());
  EXPECT_FALSE(PacketTrackerLink::Replaying());
}

}  // namespace

TEST_F(PacketTrackerTest, ADominoLogFindsItsDealsAndNamesItsOwnMessages) {
  WriteAppLog("domino.bin", {Rec(12, 0), Rec(131, 0), Rec(102, 0), Rec(370205, 0), Rec(370120, 10),
                             Rec(370207, 20), Rec(370205, 30)});
  PacketTracker* tracker = MakeScene("domino.bin", {370205, 370120, 370207});
  // Changed after loading: FindDividePackets goes by the game code at the time of the call. For
  // this game 370205 marks a deal, found here at indexes 0 and 3.
  tracker->currentGameCode = EGAMELIST::GAME37_DOMINO;
  EXPECT_EQ(tracker->FindDividePackets(), (std::vector<std::int32_t>{0, 3}));

  // The live messages name the numbers the older tournament ids share.
  EXPECT_EQ(PacketTracker::PacketNames(EGAMELIST::GAME37_DOMINO).at(370201), "R_37_CHOICE_SUN");
  EXPECT_EQ(PacketTracker::PacketNames(EGAMELIST::GAME37_DOMINO).at(370207), "R_37_BONEREG");
  // The same number has another name in another game's table: 370201 is R_37_CHOICE_SUN for
  // GAME37_DOMINO but R_37_DMREADY here. A name can be looked up only together with the game code.
  EXPECT_EQ(PacketTracker::PacketNames(EGAMELIST::GAME36_DAREZ).at(370201), "R_37_DMREADY");
}
