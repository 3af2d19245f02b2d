// The packet recorder on the room connection, and the packet-log upload to a
// real FTP server on loopback.

#include "comm/tracker/PacketStacker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "comm/socket/CryptAES.h"
#include "comm/socket/GameSocket.h"
#include "comm/socket/SocketLinks.h"
#include "comm/socket/SubGameSocket.h"
#include "comm/tracker/PacketStackerFTPSending.h"
#include "core/ClientConfig.h"
#include "core/cGlobalInfos.h"
#include "platform/net/Ftp.h"
#include "platform/services/Files.h"
#include "platform/services/MainThread.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackFramePeer.h"
#include "tests/support/LoopbackFtpServer.h"
#include "tests/support/TestState.h"

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
using platform::GameObject;
using testsupport::LoopbackFramePeer;

// Test values only: the real key and initialisation vector are configuration.
constexpr std::array<std::uint8_t, 32> kKey = {0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a,
                                               0x5b, 0x5c, 0x5d, 0x5e, 0x5f, 0x60, 0x61, 0x62, 0x63, 0x64, 0x65,
                                               0x66, 0x67, 0x68, 0x69, 0x6a, 0x6b, 0x6c, 0x6d, 0x6e, 0x6f};
constexpr std::array<std::uint8_t, 16> kIv = {0xc0, 0xc1, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7,
                                              0xc8, 0xc9, 0xca, 0xcb, 0xcc, 0xcd, 0xce, 0xcf};

class TrackerFixture : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    testsupport::ResetConnections(kKey, kIv);
    SocketLinks::ResetForTests();
    PacketTrackerLink::ResetForTests();
    PacketStacker::ResetForTests();
    cGlobalInfos::ResetForTests();
    root = std::filesystem::temp_directory_path() /
           ("stacker-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    platform::Files::SetPersistentDataPath(root.string());
    Configure(true);
    // Identity: the real filter lives with the message classes.
    PacketStacker::BlankSecrets = [](PacketSource, std::int32_t, std::span<const std::uint8_t> b) {
      return Bytes(b.begin(), b.end());
    };
    platform::Time::SetNowProvider([this] { return now; });
  }
  void TearDown() override {
    platform::Transfer::AbortAll();
    GameSocket::ResetForTests();
    SubGameSocket::ResetForTests();
    PacketTrackerLink::ResetForTests();
    PacketStacker::BlankSecrets = nullptr;
    platform::Time::SetNowProvider(nullptr);
    EngineTest::TearDown();
    PacketStacker::ResetForTests();
    ClientConfig::ResetForTests();
    platform::Files::ResetForTests();
    std::filesystem::remove_all(root);
  }

  static void Configure(bool tools, const std::string& url = "ftp://127.0.0.1:1/", const std::string& user = "u",
                        const std::string& password = "p") {
    std::string error;
    ASSERT_TRUE(ClientConfig::LoadText(R"({"developer":{"tools":)" + std::string(tools ? "true" : "false") +
                                           R"(},"packetLog":{"uploadUrl":")" + url + R"(","user":")" + user +
                                           R"(","password":")" + password + R"("}})",
                                       error))
        << error;
  }

  PacketStacker* MakeRecorder(bool on) {
    GameObject* go = GameObject::Create("Recorder");
    auto* s = go->AddComponent<PacketStacker>();
    s->bRecordedWithFormatter = on;
    Frames(1);
    return s;
  }

  std::vector<std::string> LogFiles() {
    std::vector<std::string> out;
    if (!std::filesystem::exists(root / "PacketTracker")) return out;
    for (auto& e : std::filesystem::recursive_directory_iterator(root / "PacketTracker"))
      if (e.is_regular_file()) out.push_back(std::filesystem::relative(e.path(), root / "PacketTracker").string());
    std::sort(out.begin(), out.end());
    return out;
  }

  std::vector<TrackedGamePacketInfo> ReadLogFile(const std::string& relative) {
    auto bytes = platform::Files::ReadAllBytes((root / "PacketTracker" / relative).string());
    std::vector<TrackedGamePacketInfo> records;
    std::string error;
    EXPECT_TRUE(bytes && packetlog::ReadLog(*bytes, records, error)) << error;
    return records;
  }

  // Serves frames until the room connection has handed out `count` messages.
  int Drain(int count) {
    int got = 0;
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (got < count && std::chrono::steady_clock::now() < giveUp) {
      if (SubGameSocket::GetPacket(SubGameSocket::m_iData, SubGameSocket::m_bytebuffer)) {
        ++got;
        now += 250ms;
      } else {
        std::this_thread::sleep_for(1ms);
      }
      Frames(1);
    }
    return got;
  }

  std::filesystem::path root;
  platform::Time::Clock::time_point now = platform::Time::Clock::from_time_t(1767000000);
};

TEST_F(TrackerFixture, RecordsEachRoomSessionBehindTheLatestProfileAndItsHandOver) {
  PacketStacker* s = MakeRecorder(true);
  ASSERT_TRUE(PacketTrackerLink::Recording());
  cGlobalInfos::_g_strLoginID = "pl/ay er";
  cGlobalInfos::_g_strGameCode = "36";

  // The main server's profile and hand-over come before the room session.
  PacketTrackerLink::AddMainInfo(12, Bytes{12, 1});
  PacketTrackerLink::AddMainInfo(131, Bytes{131, 1});

  LoopbackFramePeer peer(kKey, kIv);
  ASSERT_TRUE(SubGameSocket::Connect("127.0.0.1", peer.port()));
  ASSERT_TRUE(peer.WaitForConnections(1));
  for (int i = 0; i < 30; ++i) peer.Send(970001 + i, Bytes{static_cast<std::uint8_t>(i), 0xEE});
  ASSERT_EQ(Drain(30), 30);
  EXPECT_EQ(s->currentGameCode, EGAMELIST::GAME36_DAREZ);
  Frames(2);
  SubGameSocket::End();
  Frames(2);

  auto files = LogFiles();
  ASSERT_EQ(files.size(), 1u);
  // Named after the game, the first room message's local time and the login
  // id, which cannot leave the game's folder.
  const std::time_t first = platform::Time::Clock::to_time_t(now - 30 * 250ms);
  std::tm local{};
  localtime_r(&first, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H%M%S", &local);
  EXPECT_EQ(files[0], "GAME36_DAREZ/GAME36_DAREZ_" + std::string(stamp) + "_Log_pl_ay_er.bin");
  auto records = ReadLogFile(files[0]);
  ASSERT_EQ(records.size(), 32u);
  EXPECT_EQ(records[0].packetNumber, 12);
  EXPECT_EQ(records[1].packetNumber, 131);
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(records[2 + i].packetNumber, 970001 + i);
    EXPECT_EQ(records[2 + i].body, (Bytes{static_cast<std::uint8_t>(i), 0xEE}));
  }
  EXPECT_EQ(records[3].packetTime - records[2].packetTime, 2'500'000) << "250 ms in 100 ns ticks";

  // A second session in the same run: the latest profile again, then the new hand-over.
  now += 10s;
  PacketTrackerLink::AddMainInfo(131, Bytes{131, 2});
  ASSERT_TRUE(SubGameSocket::Connect("127.0.0.1", peer.port()));
  ASSERT_TRUE(peer.WaitForConnections(2));
  peer.Send(102, Bytes{1});
  ASSERT_EQ(Drain(1), 1);
  Frames(2);
  SubGameSocket::End();
  Frames(2);
  files = LogFiles();
  ASSERT_EQ(files.size(), 2u);
  records = ReadLogFile(files[1]);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].body, (Bytes{12, 1}));
  EXPECT_EQ(records[1].body, (Bytes{131, 2}));
  EXPECT_EQ(records[2].packetNumber, 102);
}

TEST_F(TrackerFixture, MainInfoQueueKeepsOnlyTheLatestProfile) {
  PacketStacker* s = MakeRecorder(true);
  auto numbers = [s] {
    std::vector<std::pair<int, int>> out;
    for (const auto& r : s->mainInfoPackets) out.emplace_back(r.packetNumber, r.body.at(0));
    return out;
  };
  s->AddMainInfoPacketToTrackerList(131, Bytes{1});  // no profile yet: alone
  EXPECT_EQ(numbers(), (std::vector<std::pair<int, int>>{{131, 1}}));
  s->mainInfoPackets.clear();
  s->AddMainInfoPacketToTrackerList(12, Bytes{2});
  s->AddMainInfoPacketToTrackerList(131, Bytes{3});
  s->AddMainInfoPacketToTrackerList(12, Bytes{4});  // replaces the queue that starts with the older one
  EXPECT_EQ(numbers(), (std::vector<std::pair<int, int>>{{12, 4}}));
  s->mainInfoPackets.clear();
  s->AddMainInfoPacketToTrackerList(131, Bytes{5});  // an empty queue starts with the latest profile
  EXPECT_EQ(numbers(), (std::vector<std::pair<int, int>>{{12, 4}, {131, 5}}));
  s->ClearPacketLogList();
  EXPECT_TRUE(s->mainInfoPackets.empty());
  ASSERT_TRUE(s->mainInfo);
  EXPECT_EQ(s->mainInfo->body, Bytes{4}) << "the profile survives the end of a session";

  s->SetGameCode("x37");
  EXPECT_EQ(s->currentGameCode, EGAMELIST::UNSELECTED);
  s->SetGameCode("37");
  EXPECT_EQ(s->currentGameCode, EGAMELIST::GAME37_DOMINO);
  EXPECT_EQ(GameListName(static_cast<EGAMELIST>(45)), "45");
}

TEST_F(TrackerFixture, NothingIsRecordedUnlessEverySwitchIsOn) {
  struct Case {
    const char* what;
    bool tools;
    bool on;
    bool filter;
  };
  for (const Case& c : {Case{"developer tools off", false, true, true}, Case{"recorder switched off", true, false, true},
                        Case{"no secret filter", true, true, false}}) {
    SCOPED_TRACE(c.what);
    Configure(c.tools);
    if (!c.filter) PacketStacker::BlankSecrets = nullptr;
    GameObject* go = GameObject::Create("Recorder");
    go->AddComponent<PacketStacker>()->bRecordedWithFormatter = c.on;
    Frames(1);
    EXPECT_FALSE(PacketTrackerLink::Recording());
    platform::Destroy(go);
    Frames(1);
    PacketStacker::ResetForTests();
  }
  LoopbackFramePeer peer(kKey, kIv);
  ASSERT_TRUE(SubGameSocket::Connect("127.0.0.1", peer.port()));
  ASSERT_TRUE(peer.WaitForConnections(1));
  peer.Send(102, Bytes{1});
  ASSERT_EQ(Drain(1), 1);
  SubGameSocket::End();
  Frames(2);
  EXPECT_FALSE(std::filesystem::exists(root / "PacketTracker")) << "no folder or file without recording";
}

// Information requests have no sequence number: a parked one goes out as it was.
TEST_F(TrackerFixture, ParkedInformationRequestGoesOutUnstamped) {
  const Bytes body{3, 0, 'a', 'b', 'c', 0, 0, 1};
  GameSocket::AddDelayPacket(4028, body, static_cast<std::int32_t>(body.size()));
  LoopbackFramePeer peer(kKey, kIv);
  ASSERT_TRUE(GameSocket::Connect("127.0.0.1", peer.port()));
  GameSocket::SendDelayPacket();
  EXPECT_EQ(GameSocket::__IDX, 154321);
  ASSERT_TRUE(peer.WaitForMessages(1));
  EXPECT_EQ(peer.Received()[0].id, 4028);
  EXPECT_EQ(peer.Received()[0].body, body);
}

// ---------------------------------------------------------------------------
// Upload.

class UploadTest : public TrackerFixture {
 protected:
  void SetUp() override {
    TrackerFixture::SetUp();
    if (HasFatalFailure()) return;
    std::string why = ftp.Start();
    if (!why.empty()) GTEST_SKIP() << "FTP tests skipped: " << why;
    Configure(true, ftp.Url("/"), ftp.user(), ftp.password());
  }
  void TearDown() override {
    ftp.Stop();
    TrackerFixture::TearDown();
  }

  // Written and flushed: the flushing thread leaves no marker beside it that
  // a test's removal of the folder could meet half gone.
  void WriteLog(const std::string& relative, const Bytes& bytes) {
    ASSERT_TRUE(platform::Files::WriteAllBytes((root / "PacketTracker" / relative).string(), bytes));
    ASSERT_TRUE(platform::Files::WaitFlushed(std::chrono::seconds(10)));
  }

  bool Upload(PacketStacker* s, const std::function<void()>& start = nullptr) {
    if (start) {
      start();
    } else {
      s->UploadLogFiles();
    }
    const auto giveUp = std::chrono::steady_clock::now() + 60s;
    while (!s->lastUploadResult && std::chrono::steady_clock::now() < giveUp) {
      Frames(1);
      std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(s->lastUploadResult.has_value()) << "the upload did not end";
    return s->lastUploadResult.value_or(false);
  }

  template <class F>
  platform::FtpRequest Run(F make) {
    platform::FtpRequest req = make();
    const auto giveUp = std::chrono::steady_clock::now() + 30s;
    while (!req.isDone() && std::chrono::steady_clock::now() < giveUp) {
      Frames(1);
      std::this_thread::sleep_for(1ms);
    }
    return req;
  }

  testsupport::LoopbackFtpServer ftp;
};

TEST_F(UploadTest, SendsThePlayersLogsIntoHisFolderByteForByte) {
  cGlobalInfos::_g_strLoginID = "player7";
  Bytes log;
  for (int i = 0; i < 50000; ++i) log.push_back(static_cast<std::uint8_t>((i * 37) ^ (i >> 8)));
  log.insert(log.end(), {'\r', '\n', 0});
  WriteLog("GAME36_DAREZ/GAME36_DAREZ_2026-01-01_101010_Log_player7.bin", log);
  WriteLog("GAME36_DAREZ/GAME36_DAREZ_2026-01-01_101010_Log_other.bin", Bytes{1});
  WriteLog("GAME36_DAREZ/GAME36_DAREZ_2026-01-01_101010_Log_player77.bin", Bytes{5});  // another login id
  WriteLog("GAME36_DAREZ/GAME36_DAREZ_2026-01-01_101010_Log_player7.bin.meta", Bytes{2});
  WriteLog("GAME37_DOMINO/GAME37_DOMINO_2026-01-02_101010_Log_player7.bin", Bytes{3, 4});

  PacketStacker* s = MakeRecorder(false);
  ASSERT_TRUE(Upload(s));
  EXPECT_EQ(s->uploadedFiles, (std::vector<std::string>{"GAME36_DAREZ_2026-01-01_101010_Log_player7.bin",
                                                        "GAME37_DOMINO_2026-01-02_101010_Log_player7.bin"}));
  const platform::FtpLogin login{ftp.user(), ftp.password()};
  const std::string file = ftp.Url("/player7/GAME36_DAREZ/GAME36_DAREZ_2026-01-01_101010_Log_player7.bin");

  auto list = Run([&] { return platform::Ftp::List(ftp.Url("/player7/GAME36_DAREZ/"), login); });
  ASSERT_TRUE(list.succeeded()) << list.error();
  EXPECT_NE(list.text().find("_Log_player7.bin"), std::string::npos);
  EXPECT_EQ(list.text().find("other"), std::string::npos) << "another player's log was sent";
  EXPECT_EQ(list.text().find(".meta"), std::string::npos) << "a .meta file was sent";
  auto size = Run([&] { return platform::Ftp::Size(file, login); });
  EXPECT_EQ(size.size(), static_cast<std::int64_t>(log.size()));
  auto retr = Run([&] { return platform::Ftp::Download(file, login); });
  ASSERT_TRUE(retr.succeeded()) << retr.error();
  EXPECT_EQ(retr.bytes(), log);
  auto second = Run([&] {
    return platform::Ftp::Download(ftp.Url("/player7/GAME37_DOMINO/GAME37_DOMINO_2026-01-02_101010_Log_player7.bin"),
                                   login);
  });
  EXPECT_EQ(second.bytes(), (Bytes{3, 4}));

  // A second upload, from the (hidden) upload button, sends the same files
  // again, over the first ones.
  auto* button = GameObject::Create("Upload")->AddComponent<PacketStackerFTPSending>();
  Frames(1);
  EXPECT_FALSE(button->gameObject()->activeSelf());
  ASSERT_TRUE(Upload(s, [button] { button->OnUploadButtonClicked(); }));
  EXPECT_EQ(s->uploadedFiles.size(), 2u);
}

TEST_F(UploadTest, AnEmptyGameFolderStopsTheUploadAndABadAddressFailsIt) {
  cGlobalInfos::_g_strLoginID = "p1";
  std::filesystem::create_directories(root / "PacketTracker" / "GAME36_DAREZ");
  WriteLog("GAME37_DOMINO/GAME37_DOMINO_x_Log_p1.bin", Bytes{1});
  PacketStacker* s = MakeRecorder(false);
  EXPECT_FALSE(Upload(s));
  EXPECT_TRUE(s->uploadedFiles.empty()) << "folders after the empty one are not sent";

  std::filesystem::remove_all(root / "PacketTracker" / "GAME36_DAREZ");
  s->urlForFTPServer = "http://127.0.0.1/";
  EXPECT_FALSE(Upload(s));
  EXPECT_TRUE(s->uploadedFiles.empty());
  s->urlForFTPServer.clear();

  std::filesystem::remove_all(root / "PacketTracker");
  EXPECT_FALSE(Upload(s)) << "nothing to upload";
}

}  // namespace
