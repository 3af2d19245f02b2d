#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "comm/socket/CryptAES.h"
#include "comm/socket/GameSocket.h"
#include "comm/socket/PacketSender.h"
#include "comm/socket/SocketLinks.h"
#include "comm/socket/SubGameSocket.h"
#include "core/ClientConfig.h"
#include "core/cGlobalInfos.h"
#include "platform/services/MainThread.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackFramePeer.h"
#include "tests/support/PeerWaits.h"
#include "tests/support/TestState.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using testsupport::LoopbackFramePeer;
using testsupport::PeerMessage;
using testsupport::SentUpToNow;

// Test values only: the real key and initialisation vector are configuration.
constexpr std::array<std::uint8_t, 32> kKey = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1a,
                                               0x1b, 0x1c, 0x1d, 0x1e, 0x1f, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25,
                                               0x26, 0x27, 0x28, 0x29, 0x2a, 0x2b, 0x2c, 0x2d, 0x2e, 0x2f};
constexpr std::array<std::uint8_t, 16> kIv = {0xa0, 0xa1, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7,
                                              0xa8, 0xa9, 0xaa, 0xab, 0xac, 0xad, 0xae, 0xaf};
constexpr std::int32_t kFirst = 154321;

Bytes Int32Bytes(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  return {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u >> 16),
          static_cast<std::uint8_t>(u >> 24)};
}
std::int32_t Int32At(const Bytes& b, std::size_t at = 0) {
  return static_cast<std::int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
                                   (static_cast<std::uint32_t>(b[at + 3]) << 24));
}
Bytes Payload(std::size_t n, int salt) {
  Bytes b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 7 + salt);
  return b;
}

// What a sequenced request's send does: take the counter, write nIDX first.
std::int32_t SendSequenced(Link link, std::int32_t id, const Bytes& payload) {
  PacketSender* sender = PacketSenders::Get(link);
  EXPECT_NE(sender, nullptr);
  const std::int32_t idx = sender->TakeSequence();
  Bytes body = Int32Bytes(idx);
  body.insert(body.end(), payload.begin(), payload.end());
  sender->WritePacket(id, body);
  return idx;
}

class ConnectionTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    testsupport::ResetConnections(kKey, kIv);
    ClientConfig::ResetForTests();
    SocketLinks::ResetForTests();
    PacketTrackerLink::ResetForTests();
    cGlobalInfos::ResetForTests();
    SocketLinks::GetConnectInfo = [this](const std::string& id) { infoRequests.push_back(id); };
    SocketLinks::StopMainKeepAlive = [this] { ++keepAliveStops; };
  }
  void TearDown() override {
    GameSocket::ResetForTests();
    SubGameSocket::ResetForTests();
    SocketLinks::ResetForTests();
    PacketTrackerLink::ResetForTests();
    EngineTest::TearDown();
  }

  // Waits (on the real clock; the socket threads run meanwhile) for n queued records.
  template <class Socket>
  static bool WaitQueued(std::size_t n) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Socket::m_ReadByteBuffer().Count() < n) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  template <class Socket>
  static bool WaitDown() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Socket::isActive) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Every message handed out by GetPacket until it answers false.
  template <class Socket>
  static std::vector<PeerMessage> Take() {
    std::vector<PeerMessage> got;
    std::array<std::int32_t, 2> iData{};
    ReceiveHolder holder;
    while (Socket::GetPacket(iData, holder)) {
      EXPECT_EQ(iData[1], static_cast<std::int32_t>(4 + holder[0].GetDataSize()));
      got.push_back({iData[0], holder[0].array()});
    }
    return got;
  }

  LoopbackFramePeer peer{kKey, kIv};
  std::vector<std::string> infoRequests;
  int keepAliveStops = 0;
};

TEST_F(ConnectionTest, MainConnectsAndCarriesALoginStyleExchange) {
  cGlobalInfos::_g_strLoginID = "player7";
  peer.SetRule([](const PeerMessage& m) -> std::optional<PeerMessage> {
    if (m.id == 500) return PeerMessage{502, Payload(3, 9)};  // a login answer
    return std::nullopt;
  });
  ASSERT_TRUE(GameSocket::Connect("127.0.0.1", peer.port()));
  EXPECT_TRUE(GameSocket::isActive);
  EXPECT_FALSE(GameSocket::m_bfaileMsg);
  EXPECT_EQ(GameSocket::asynResult, 1);
  ASSERT_TRUE(peer.WaitForConnections(1));

  peer.Send(1, {});  // the server's connected message, empty body
  ASSERT_TRUE(WaitQueued<GameSocket>(1));
  auto got = Take<GameSocket>();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].id, 1);
  EXPECT_TRUE(got[0].body.empty());

  EXPECT_EQ(SendSequenced(Link::Main, 500, Payload(40, 1)), kFirst);
  EXPECT_EQ(SendSequenced(Link::Main, 501, Payload(0, 0)), kFirst + 1);
  ASSERT_TRUE(peer.WaitForMessages(2));
  auto sent = peer.Received();
  EXPECT_EQ(sent[0].id, 500);
  EXPECT_EQ(Int32At(sent[0].body), kFirst);
  EXPECT_EQ(Bytes(sent[0].body.begin() + 4, sent[0].body.end()), Payload(40, 1));
  EXPECT_EQ(sent[1].id, 501);
  EXPECT_EQ(Int32At(sent[1].body), kFirst + 1);

  ASSERT_TRUE(WaitQueued<GameSocket>(1));
  got = Take<GameSocket>();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].id, 502);
  EXPECT_EQ(got[0].body, Payload(3, 9));
  EXPECT_TRUE(infoRequests.empty());
  EXPECT_TRUE(peer.streamHealthy());
}

TEST_F(ConnectionTest, RequestsWhileDownAreParkedAndTheFirstGoesOutAfterLoginWithTheCurrentCounter) {
  cGlobalInfos::_g_strLoginID = "player7";
  SendSequenced(Link::Main, 300, Payload(5, 1));
  SendSequenced(Link::Main, 301, Payload(6, 2));
  // Each park asks for the connection info once, with the login id.
  EXPECT_EQ(infoRequests, (std::vector<std::string>{"player7", "player7"}));
  ASSERT_EQ(GameSocket::DelayPackets().size(), 2u);
  EXPECT_EQ(GameSocket::DelayPackets()[0].m_nProtocol, 300);

  ASSERT_TRUE(GameSocket::Connect("127.0.0.1", peer.port()));
  EXPECT_EQ(GameSocket::DelayPackets().size(), 2u) << "a connect from down keeps what is parked";
  EXPECT_EQ(SendSequenced(Link::Main, 400, {}), kFirst);
  GameSocket::SendDelayPacket();
  EXPECT_EQ(GameSocket::__IDX, kFirst + 2);
  ASSERT_EQ(GameSocket::DelayPackets().size(), 1u);
  EXPECT_EQ(GameSocket::DelayPackets()[0].m_nProtocol, 301);

  auto sent = SentUpToNow<GameSocket>(peer);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].id, 400);
  EXPECT_EQ(sent[1].id, 300);
  EXPECT_EQ(Int32At(sent[1].body), kFirst + 1) << "stamped with the counter at that moment";
  EXPECT_EQ(Bytes(sent[1].body.begin() + 4, sent[1].body.end()), Payload(5, 1));
  EXPECT_EQ(infoRequests.size(), 2u);
}

TEST_F(ConnectionTest, ShortParkedBodyGoesOutUnstampedAndKeepsTheCounter) {
  GameSocket::AddDelayPacket(9, Bytes{1, 2}, 2);
  ASSERT_TRUE(GameSocket::Connect("127.0.0.1", peer.port()));
  GameSocket::SendDelayPacket();
  EXPECT_EQ(GameSocket::__IDX, kFirst);
  ASSERT_TRUE(peer.WaitForMessages(1));
  EXPECT_EQ(peer.Received()[0].body, (Bytes{1, 2}));
}

TEST_F(ConnectionTest, CounterRestartsAtEveryConnectAndEveryEndOfAnActiveConnection) {
  ASSERT_TRUE(GameSocket::Connect("127.0.0.1", peer.port()));
  SendSequenced(Link::Main, 10, {});
  SendSequenced(Link::Main, 10, {});
  EXPECT_EQ(GameSocket::__IDX, kFirst + 2);

  // A connect while up ends the old connection (dropping what is parked) first.
  GameSocket::AddDelayPacket(11, Payload(8, 0), 8);
  ASSERT_TRUE(GameSocket::Connect("127.0.0.1", peer.port()));
  EXPECT_EQ(GameSocket::__IDX, kFirst);
  EXPECT_TRUE(GameSocket::DelayPackets().empty());
  ASSERT_TRUE(peer.WaitForConnections(2));

  SendSequenced(Link::Main, 10, {});
  const int stopsBefore = keepAliveStops;
  GameSocket::End();
  EXPECT_FALSE(GameSocket::isActive);
  EXPECT_EQ(GameSocket::__IDX, kFirst);
  EXPECT_EQ(keepAliveStops, stopsBefore + 1);

  // End while down still drops the parked requests and stops the keep-alive,
  // and leaves the counter as it is.
  SendSequenced(Link::Main, 12, {});
  SendSequenced(Link::Main, 12, {});
  ASSERT_EQ(GameSocket::DelayPackets().size(), 2u);
  GameSocket::End();
  EXPECT_TRUE(GameSocket::DelayPackets().empty());
  EXPECT_EQ(keepAliveStops, stopsBefore + 2);
  EXPECT_EQ(GameSocket::__IDX, kFirst + 2);
}

TEST_F(ConnectionTest, WhileTheDropFlagIsSetNothingIsSentParkedOrQueued) {
  ASSERT_TRUE(GameSocket::Connect("127.0.0.1", peer.port()));
  ASSERT_TRUE(peer.WaitForConnections(1));
  GameSocket::m_bdisMessage = true;
  SendSequenced(Link::Main, 20, Payload(4, 1));
  EXPECT_TRUE(GameSocket::DelayPackets().empty());
  EXPECT_TRUE(infoRequests.empty());
  const std::uint64_t readsBefore = GameSocket::m_readCompletions;
  peer.Send(77, Payload(4, 2));
  ASSERT_TRUE(peer.WaitUntil([&] { return GameSocket::m_readCompletions > readsBefore; }));

  GameSocket::m_bdisMessage = false;
  SendSequenced(Link::Main, 21, {});
  ASSERT_TRUE(peer.WaitForMessages(1));
  peer.Send(78, {});
  ASSERT_TRUE(WaitQueued<GameSocket>(1));
  const auto got = Take<GameSocket>();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].id, 78) << "the message that arrived under the drop flag was ignored";
  const auto sent = SentUpToNow<GameSocket>(peer);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].id, 21);

  // The next connect clears the flag.
  GameSocket::m_bdisMessage = true;
  ASSERT_TRUE(GameSocket::Connect("127.0.0.1", peer.port()));
  EXPECT_FALSE(GameSocket::m_bdisMessage);
}

TEST_F(ConnectionTest, AKeepAliveStopPostedByAnEndedConnectionSparesTheNextOne) {
  ASSERT_TRUE(GameSocket::Connect("127.0.0.1", peer.port()));
  ASSERT_TRUE(peer.WaitForConnections(1));
  peer.Close();
  ASSERT_TRUE(WaitDown<GameSocket>());
  // The stop was posted from the network thread; a new connection starts
  // before the main thread runs it.
  ASSERT_TRUE(GameSocket::Connect("127.0.0.1", peer.port()));
  ASSERT_TRUE(peer.WaitForConnections(2));
  Frames(2);
  EXPECT_EQ(keepAliveStops, 0);
  EXPECT_TRUE(GameSocket::isActive);
}

TEST_F(ConnectionTest, PeerClosingMidFrameEndsTheConnectionAndTheNextConnectStartsClean) {
  ASSERT_TRUE(GameSocket::Connect("127.0.0.1", peer.port()));
  ASSERT_TRUE(peer.WaitForConnections(1));
  Bytes bytes = peer.Frame(5, Payload(10, 1));
  const Bytes second = peer.Frame(6, Payload(100, 2));
  bytes.insert(bytes.end(), second.begin(), second.end());
  peer.SendPartAndClose(bytes, bytes.size() - 30);
  ASSERT_TRUE(WaitDown<GameSocket>());
  EXPECT_EQ(GameSocket::__IDX, kFirst);
  EXPECT_TRUE(Take<GameSocket>().empty()) << "nothing is handed out while down";
  // Ended on the network thread: the keep-alive switch is turned off on the
  // main thread, in the next frame.
  Frames(1);
  EXPECT_EQ(keepAliveStops, 1);

  // A request now is parked; the whole frame of the old session is dropped by
  // the next connect.
  SendSequenced(Link::Main, 30, {});
  EXPECT_EQ(infoRequests.size(), 1u);
  ASSERT_TRUE(GameSocket::Connect("127.0.0.1", peer.port()));
  EXPECT_EQ(GameSocket::m_ReadByteBuffer().Count(), 0u);
  ASSERT_TRUE(peer.WaitForConnections(2));
  peer.Send(7, {});
  ASSERT_TRUE(WaitQueued<GameSocket>(1));
  const auto got = Take<GameSocket>();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].id, 7);
}

TEST_F(ConnectionTest, BadFramesEndTheConnectionAtOnceKeepingTheFramesBeforeThem) {
  // A frame of 12 body bytes: N = 32, the second block all padding. Changing
  // the last byte of the first cipher block changes the last plain byte (CBC),
  // so the padding claims 17 bytes and cannot be valid.
  Bytes badPadding = peer.Frame(9, Payload(12, 1));
  badPadding[8 + 15] ^= 0x10 ^ 0x11;
  Bytes garbage(300);
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 37 + 11);
  auto header = [](std::int32_t n) {
    Bytes b = Int32Bytes(3);
    const Bytes nb = Int32Bytes(n);
    b.insert(b.end(), nb.begin(), nb.end());
    b.resize(8 + 96, 0x5a);
    return b;
  };
  struct Case {
    const char* what;
    Bytes bytes;
    const char* logged;
  };
  // N past the configured maximum (64 here) is refused before it is waited for.
  const Case cases[] = {{"length not a multiple of 16", header(15), "did not decrypt"},
                        {"length past the maximum", header(80), "more than the allowed length"},
                        {"bad padding", badPadding, "did not decrypt"},
                        {"garbage", garbage, "did not decrypt"}};
  std::string error;
  ASSERT_TRUE(ClientConfig::LoadText(R"({"wire": {"maxFrameBytes": 64}})", error)) << error;
  int connects = 0;
  for (const Case& c : cases) {
    platform::Log::Clear();
    ASSERT_TRUE(GameSocket::Connect("127.0.0.1", peer.port())) << c.what;
    ASSERT_TRUE(peer.WaitForConnections(++connects));
    Bytes bytes = peer.Frame(8, Payload(3, 2));
    bytes.insert(bytes.end(), c.bytes.begin(), c.bytes.end());
    peer.SendBytes(bytes);
    EXPECT_TRUE(WaitDown<GameSocket>()) << c.what;
    EXPECT_EQ(GameSocket::m_ReadByteBuffer().Count(), 1u) << c.what << ": the good frame before it stays queued";
    EXPECT_TRUE(platform::Log::Contains(c.logged)) << c.what;
    EXPECT_TRUE(peer.WaitForClosed(connects)) << c.what << ": the client closed the socket";
  }
}

TEST_F(ConnectionTest, ConnectFaultsEndAsFailedConnectsNamingTheAddress) {
  // A name that does not resolve fails at once.
  platform::Log::Clear();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(GameSocket::Connect("no-such-host.invalid", peer.port()));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_TRUE(GameSocket::m_bfaileMsg);
  EXPECT_FALSE(GameSocket::isActive);
  EXPECT_TRUE(platform::Log::Contains("main connection to no-such-host.invalid:" + std::to_string(peer.port()) + " failed"));

  // A peer that takes the connection and never says anything: the connection
  // is up and simply has nothing to hand out.
  ASSERT_TRUE(SubGameSocket::Connect("127.0.0.1", peer.port()));
  ASSERT_TRUE(peer.WaitForConnections(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(SubGameSocket::isActive);
  EXPECT_TRUE(Take<SubGameSocket>().empty());
}

TEST_F(ConnectionTest, APeerThatNeverAnswersTheConnectIsGivenUpAfterSixSeconds) {
  // A listener whose accept queue is full: the kernel drops further SYNs, so a
  // connect to it is never answered.
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  socklen_t len = sizeof a;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len);
  ASSERT_EQ(::listen(listener, 0), 0);
  std::vector<int> fillers;
  bool full = false;
  for (int i = 0; i < 16 && !full; ++i) {
    const int f = ::socket(AF_INET, SOCK_STREAM, 0);
    ::fcntl(f, F_SETFL, O_NONBLOCK);
    ::connect(f, reinterpret_cast<sockaddr*>(&a), sizeof a);
    pollfd p{f, POLLOUT, 0};
    full = ::poll(&p, 1, 200) == 0;
    fillers.push_back(f);
  }
  const std::uint16_t port = ntohs(a.sin_port);
  if (full) {
    platform::Log::Clear();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(GameSocket::Connect("127.0.0.1", port));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, std::chrono::milliseconds(5900));
    EXPECT_LT(took, std::chrono::milliseconds(9000));
    EXPECT_TRUE(GameSocket::m_bfaileMsg);
    EXPECT_EQ(GameSocket::asynResult, -1);
    EXPECT_TRUE(platform::Log::Contains("main connection to 127.0.0.1:" + std::to_string(port) +
                                        " timed out: no answer within 6 s"));
    EXPECT_FALSE(platform::Log::Contains("borted"));
  }
  for (int f : fillers) ::close(f);
  ::close(listener);
  if (!full) GTEST_SKIP() << "the kernel accepted every connection; no way to make a peer that never answers";
}

TEST_F(ConnectionTest, AFloodingPeerWaitsInTheNetworkAndEveryFrameArrivesInOrder) {
  constexpr std::size_t kLimit = 256 * 1024;
  std::string error;
  ASSERT_TRUE(ClientConfig::LoadText(R"({"wire": {"maxUnreadBytes": 262144}})", error)) << error;
  const std::uint64_t pausesBefore = GameSocket::m_readPauses;
  ASSERT_TRUE(GameSocket::Connect("127.0.0.1", peer.port()));
  ASSERT_TRUE(peer.WaitForConnections(1));

  // About 20 MB of frames: far more than the limit and the loopback buffers.
  constexpr int kFrames = 20000;
  Bytes stream;
  stream.reserve(static_cast<std::size_t>(kFrames) * 1024);
  for (int i = 0; i < kFrames; ++i) {
    Bytes body = Int32Bytes(i);
    body.resize(1000, static_cast<std::uint8_t>(i));
    const Bytes f = peer.Frame(300 + i % 7, body);
    stream.insert(stream.end(), f.begin(), f.end());
  }
  std::thread flood([&] { peer.SendBytes(std::move(stream)); });

  // One read past the limit at most: what a read of 32 KiB can complete.
  constexpr std::size_t kBound = kLimit + 64 * 1024;
  std::size_t peak = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!GameSocket::m_bReadPaused && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(GameSocket::m_bReadPaused) << "the client stopped reading";
  // Paused, the client holds still however long the peer pushes.
  for (int i = 0; i < 100; ++i) {
    peak = std::max(peak, GameSocket::m_ReadByteBuffer().HeldBytes());
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_LE(peak, kBound);
  EXPECT_TRUE(GameSocket::isActive);

  // The main thread takes everything; reading resumes as it goes, nothing is lost.
  std::array<std::int32_t, 2> iData{};
  ReceiveHolder holder;
  int next = 0;
  while (next < kFrames && std::chrono::steady_clock::now() < until) {
    peak = std::max(peak, GameSocket::m_ReadByteBuffer().HeldBytes());
    if (!GameSocket::GetPacket(iData, holder)) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      continue;
    }
    const Bytes body = holder[0].array();
    ASSERT_EQ(body.size(), 1000u);
    ASSERT_EQ(Int32At(body), next) << "in order";
    ASSERT_EQ(iData[0], 300 + next % 7);
    ++next;
  }
  flood.join();
  EXPECT_EQ(next, kFrames);
  EXPECT_LE(peak, kBound);
  EXPECT_GT(GameSocket::m_readPauses, pausesBefore);
  EXPECT_FALSE(GameSocket::m_bReadPaused);
  EXPECT_TRUE(GameSocket::isActive);
}

TEST_F(ConnectionTest, KeyComesFromTheConfigurationWhenNoneWasSet) {
  CryptAES::ResetForTests();
  ASSERT_FALSE(GameSocket::Connect("127.0.0.1", peer.port())) << "no key: no connect";
  EXPECT_TRUE(GameSocket::m_bfaileMsg);

  std::string error;
  ASSERT_TRUE(ClientConfig::LoadText(R"({"wire": {"key": "101112131415161718191a1b1c1d1e1f202122232425262728292a2b2c2d2e2f",
                                                  "iv": "a0a1a2a3a4a5a6a7a8a9aaabacadaeaf"}})",
                                     error))
      << error;
  ASSERT_TRUE(GameSocket::Connect("127.0.0.1", peer.port()));
  SendSequenced(Link::Main, 40, Payload(3, 3));
  ASSERT_TRUE(peer.WaitForMessages(1));
  EXPECT_TRUE(peer.streamHealthy());
  EXPECT_EQ(peer.Received()[0].id, 40);
}

TEST_F(ConnectionTest, FramesSplitAnywhereAcrossReadsArriveWholeAndInOrder) {
  ASSERT_TRUE(GameSocket::Connect("127.0.0.1", peer.port()));
  ASSERT_TRUE(peer.WaitForConnections(1));
  Bytes stream;
  std::vector<PeerMessage> sent;
  for (int i = 0; i < 3; ++i) {
    sent.push_back({100 + i, Payload(static_cast<std::size_t>(5 + 20 * i), i)});
    const Bytes f = peer.Frame(sent.back().id, sent.back().body);
    stream.insert(stream.end(), f.begin(), f.end());
  }
  // A big frame across many reads.
  sent.push_back({200, Payload(40000, 4)});
  const Bytes big = peer.Frame(200, sent.back().body);
  const std::size_t small = stream.size();
  stream.insert(stream.end(), big.begin(), big.end());
  peer.SendBytes(stream, {1, 3, 7, 8, 9, 30, small - 2, small + 5, small + 20000});
  ASSERT_TRUE(WaitQueued<GameSocket>(sent.size()));
  const auto got = Take<GameSocket>();
  ASSERT_EQ(got.size(), sent.size());
  for (std::size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(got[i].id, sent[i].id);
    EXPECT_EQ(got[i].body, sent[i].body);
  }
}

TEST_F(ConnectionTest, AReplacedSocketsCompletionsDoNotEndTheNewConnection) {
  ASSERT_TRUE(GameSocket::Connect("127.0.0.1", peer.port()));
  ASSERT_TRUE(peer.WaitForConnections(1));
  ASSERT_TRUE(GameSocket::Connect("127.0.0.1", peer.port()));
  ASSERT_TRUE(peer.WaitForConnections(2));
  // The first socket's read ends as aborted meanwhile; the second stays up.
  SendSequenced(Link::Main, 50, {});
  ASSERT_TRUE(peer.WaitForMessages(1));
  peer.Send(51, {});
  ASSERT_TRUE(WaitQueued<GameSocket>(1));
  EXPECT_TRUE(GameSocket::isActive);
  EXPECT_EQ(Take<GameSocket>().size(), 1u);
}

TEST_F(ConnectionTest, ConnectFailureIsReportedThroughTheFailureFlag) {
  std::uint16_t closedPort = 0;
  {
    LoopbackFramePeer gone(kKey, kIv);
    closedPort = gone.port();
  }
  EXPECT_FALSE(GameSocket::Connect("127.0.0.1", closedPort));
  EXPECT_FALSE(GameSocket::isActive);
  EXPECT_TRUE(GameSocket::m_bfaileMsg);
  EXPECT_EQ(GameSocket::asynResult, -1);
  EXPECT_FALSE(GameSocket::Connect("127.0.0.1", 70000));
  EXPECT_TRUE(GameSocket::m_bfaileMsg);
  // A name is resolved whatever it contains.
  ASSERT_TRUE(GameSocket::Connect("LocalHost", peer.port()));
  EXPECT_EQ(GameSocket::m_sServerIp, "localhost");
}

TEST_F(ConnectionTest, RoomWritesWhileDownAreLostAndConnectsRenewTheSlots) {
  SendSequenced(Link::Room, 6, {});
  EXPECT_TRUE(infoRequests.empty());
  EXPECT_TRUE(GameSocket::DelayPackets().empty());

  ASSERT_TRUE(SubGameSocket::Connect("127.0.0.1", peer.port()));
  ASSERT_TRUE(peer.WaitForConnections(1));
  EXPECT_EQ(SendSequenced(Link::Room, 6, {}), kFirst) << "the room counter is its own";
  ASSERT_TRUE(peer.WaitForMessages(1));
  peer.Send(7, Payload(2, 1));
  ASSERT_TRUE(WaitQueued<SubGameSocket>(1));
  ASSERT_TRUE(SubGameSocket::GetPacket(SubGameSocket::m_iData, SubGameSocket::m_bytebuffer));
  EXPECT_EQ(SubGameSocket::m_iData[0], 7);
  EXPECT_EQ(SubGameSocket::m_bytebuffer[0].array(), Payload(2, 1));

  ASSERT_TRUE(SubGameSocket::Connect("127.0.0.1", peer.port()));
  EXPECT_TRUE(peer.WaitForClosed(1)) << "the second connect ends the first";
  EXPECT_EQ(SubGameSocket::__IDX, kFirst);
  EXPECT_EQ(SubGameSocket::m_iData[0], 0);
  EXPECT_EQ(SubGameSocket::m_bytebuffer[0].GetDataSize(), 0);
  EXPECT_EQ(GameSocket::__IDX, kFirst);

  SubGameSocket::End();
  EXPECT_FALSE(SubGameSocket::isActive);
  SubGameSocket::__IDX = kFirst + 5;
  SubGameSocket::End();  // down: nothing at all
  EXPECT_EQ(SubGameSocket::__IDX, kFirst + 5);
}

TEST_F(ConnectionTest, RecorderAndReplayerSeeTheMessagesTheySpecify) {
  std::vector<std::int32_t> mainInfo, room;
  int sessionFills = 0, logClears = 0;
  bool recording = true, replaying = false;
  PacketTrackerLink::IsRecording = [&] { return recording; };
  PacketTrackerLink::IsExistsAndEnableToIssue = [&] { return replaying; };
  PacketTrackerLink::AddMainInfo = [&](std::int32_t id, std::span<const std::uint8_t>) { mainInfo.push_back(id); };
  PacketTrackerLink::AddPacket = [&](std::int32_t id, std::span<const std::uint8_t>) { room.push_back(id); };
  PacketTrackerLink::FillSessionIfEmpty = [&](const std::string& user, const std::string& game, const std::string& t) {
    ++sessionFills;
    EXPECT_EQ(user, "player7");
    EXPECT_EQ(game, "C1");
    EXPECT_EQ(t.size(), 17u);  // yyyy-MM-dd_HHmmss
  };
  PacketTrackerLink::ClearPacketLog = [&] { ++logClears; };
  cGlobalInfos::_g_strLoginID = "player7";

  LoopbackFramePeer roomPeer(kKey, kIv);
  ASSERT_TRUE(GameSocket::Connect("127.0.0.1", peer.port()));
  ASSERT_TRUE(SubGameSocket::Connect("127.0.0.1", roomPeer.port()));
  ASSERT_TRUE(peer.WaitForConnections(1));
  ASSERT_TRUE(roomPeer.WaitForConnections(1));
  for (std::int32_t id : {131, 5, 12}) peer.Send(id, {});
  for (std::int32_t id : {3, 970043}) roomPeer.Send(id, {});
  ASSERT_TRUE(WaitQueued<GameSocket>(3));
  ASSERT_TRUE(WaitQueued<SubGameSocket>(2));
  EXPECT_EQ(Take<GameSocket>().size(), 3u);
  EXPECT_EQ(mainInfo, (std::vector<std::int32_t>{131, 12}));

  // Replaying: GetPacket answers true and leaves the queue alone.
  replaying = true;
  SubGameSocket::m_iData = {88, 4};
  ASSERT_TRUE(SubGameSocket::GetPacket(SubGameSocket::m_iData, SubGameSocket::m_bytebuffer));
  EXPECT_EQ(SubGameSocket::m_iData[0], 88);
  EXPECT_EQ(SubGameSocket::m_ReadByteBuffer().Count(), 2u);
  replaying = false;

  EXPECT_EQ(Take<SubGameSocket>().size(), 2u);
  EXPECT_EQ(room, (std::vector<std::int32_t>{3, 970043}));
  EXPECT_EQ(sessionFills, 2);
  EXPECT_GT(SubGameSocket::m_ReadByteBuffer().PooledCount(), 0u);
  SubGameSocket::End();
  EXPECT_EQ(logClears, 1);
  EXPECT_EQ(SubGameSocket::m_ReadByteBuffer().PooledCount(), 0u) << "the room connection's buffers went back";
  EXPECT_GT(GameSocket::m_ReadByteBuffer().PooledCount(), 0u) << "the main connection keeps its own";
}

}  // namespace
