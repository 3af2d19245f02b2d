#pragma once
// A main-server session for the dispatcher's tests: a loopback main peer that
// speaks the real frames, the main connection to it, the dispatcher, and
// recording fakes of the popup stack and the shell calls.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "comm/socket/ByteBuffer.h"
#include "comm/socket/CryptAES.h"
#include "comm/socket/GameSocket.h"
#include "comm/socket/SocketLinks.h"
#include "comm/socket/SubGameSocket.h"
#include "comm/web/webConnectInfo.h"
#include "core/ClientConfig.h"
#include "core/Config.h"
#include "core/cGlobalInfos.h"
#include "dispatch/MainConnectionHandlers.h"
#include "dispatch/PopupLinks.h"
#include "dispatch/SceneLinks.h"
#include "dispatch/cGameSocketProcess.h"
#include "dispatch/cSocketProcess.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Files.h"
#include "platform/services/MainThread.h"
#include "platform/services/Prefs.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackFramePeer.h"
#include "tests/support/PeerWaits.h"
#include "tests/support/TestState.h"

namespace maintest {

using Bytes = std::vector<std::uint8_t>;

// Test values only: the real key and initialisation vector are configuration.
inline constexpr std::array<std::uint8_t, 32> kKey = {
    0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x3b, 0x3c, 0x3d, 0x3e, 0x3f, 0x40,
    0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x4b, 0x4c, 0x4d, 0x4e, 0x4f, 0x50};
inline constexpr std::array<std::uint8_t, 16> kIv = {0xb0, 0xb1, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7,
                                                     0xb8, 0xb9, 0xba, 0xbb, 0xbc, 0xbd, 0xbe, 0xbf};
inline constexpr std::int32_t kFirstSequence = 154321;

template <class M>
Bytes BodyOf(M m) {
  ByteBuffer b;
  EXPECT_TRUE(m.get(b));
  return b.array();
}

inline std::int32_t Int32At(const Bytes& b, std::size_t at = 0) {
  return static_cast<std::int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
                                   (static_cast<std::uint32_t>(b[at + 3]) << 24));
}

// Reads a request the client sent (its nIDX included).
template <class M>
M ReadRequest(const testsupport::PeerMessage& sent) {
  ReceiveHolder h;
  h[0].clear();
  h[0].put(sent.body);
  M m;
  m.set(h);
  return m;
}

struct PopupCall {
  std::string op;  // "open", "close", "send"
  std::string id;
  std::string method;
  platform::Value arg;
  bool bClose = false;
};

class MainSessionTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    testsupport::ResetConnections(kKey, kIv);
    ClientConfig::ResetForTests();
    Config::ResetForTests();
    platform::Prefs::ResetForTests();
    settingsDir = testsupport::MakeTempFolder("main-session");
    ASSERT_FALSE(settingsDir.empty());
    testsupport::ConfigureSettingsIn(settingsDir);
    // The settings store is the test's own from the first write on: a write
    // before the store is opened would land in the shared default file, which
    // tests running in parallel also write.
    previousDataPath = platform::Files::PersistentDataPath();
    platform::Files::SetPersistentDataPath(settingsDir.string());
    Config::Init();
    SocketLinks::ResetForTests();
    SceneLinks::ResetForTests();
    PopupLinks::ResetForTests();
    MainDispatchLinks::ResetForTests();
    MainProcessLinks::ResetForTests();
    RoomEntryLinks::ResetForTests();
    cGlobalInfos::ResetForTests();
    cSocketProcess::ResetForTests();
    cGameSocketProcess::ResetForTests();
    webConnectInfo::_bIsProcess = false;
    SocketLinks::GetConnectInfo = [this](const std::string& id) { connectInfoRequests.push_back(id); };
    SceneLinks::LoadingOn = [this](float s) { loadingOn.push_back(s); };
    SceneLinks::LoadingOff = [this] { ++loadingOff; };
    SceneLinks::LoadDone = [this] { return loadDone; };
    MainProcessLinks::ActiveSceneName = [this] { return sceneName; };
    PopupLinks::Opener = [this](const std::string& id, const platform::Value& arg, bool bClose) {
      popups.push_back({"open", id, "", arg, bClose});
      open.insert(id);
    };
    PopupLinks::Closer = [this](const std::string& id) {
      popups.push_back({"close", id, "", {}, false});
      open.erase(id);
    };
    PopupLinks::Sender = [this](const std::string& id, const std::string& method, const platform::Value& arg) {
      if (open.contains(id)) popups.push_back({"send", id, method, arg, false});
    };
    PopupLinks::OpenCheck = [this](const std::string& id) { return open.contains(id); };
    peer = std::make_unique<testsupport::LoopbackFramePeer>(kKey, kIv);
  }
  void TearDown() override {
    if (process) platform::Destroy(process->gameObject());
    Frames(1);
    GameSocket::ResetForTests();
    SubGameSocket::ResetForTests();
    peer.reset();
    cSocketProcess::ResetForTests();
    cGameSocketProcess::ResetForTests();
    SocketLinks::ResetForTests();
    SceneLinks::ResetForTests();
    PopupLinks::ResetForTests();
    MainDispatchLinks::ResetForTests();
    MainProcessLinks::ResetForTests();
    RoomEntryLinks::ResetForTests();
    cGlobalInfos::ResetForTests();
    Config::ResetForTests();
    platform::Prefs::ResetForTests();
    platform::Files::SetPersistentDataPath(previousDataPath);
    std::error_code ec;
    std::filesystem::remove_all(settingsDir, ec);
    EngineTest::TearDown();
  }

  // The dispatcher, with dispatch open as after the first scene load.
  cSocketProcess* MakeDispatcher(bool open = true) {
    process = platform::GameObject::Create("cSocketProcess")->AddComponent<cSocketProcess>();
    if (open) cSocketProcess::_bProcessBlock = false;
    return process;
  }
  void Connect() {
    ASSERT_TRUE(GameSocket::Connect("127.0.0.1", peer->port()));
    ASSERT_TRUE(peer->WaitForConnections(1));
  }
  // Sends messages from the peer and waits until the connection queued them.
  void Deliver(std::int32_t id, const Bytes& body = {}) { DeliverMany({{id, body}}); }
  void DeliverMany(const std::vector<testsupport::PeerMessage>& messages) {
    const std::size_t before = GameSocket::m_ReadByteBuffer().Count();
    for (const auto& m : messages) peer->Send(m.id, m.body);
    ASSERT_TRUE(WaitQueued(before + messages.size()));
  }
  static bool WaitQueued(std::size_t n) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (GameSocket::m_ReadByteBuffer().Count() < n) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Messages the client sent with this id, once the peer has everything sent so far.
  std::vector<testsupport::PeerMessage> Sent(std::int32_t id) {
    return testsupport::OfId(testsupport::SentUpToNow<GameSocket>(*peer), id);
  }
  // Those the peer holds now, for the condition of a bounded wait.
  std::vector<testsupport::PeerMessage> Seen(std::int32_t id) const {
    return testsupport::OfId(peer->Received(), id);
  }
  std::vector<PopupCall> PopupsOf(const std::string& op, const std::string& id) const {
    std::vector<PopupCall> out;
    for (auto& p : popups)
      if (p.op == op && p.id == id) out.push_back(p);
    return out;
  }

  std::filesystem::path settingsDir;
  std::string previousDataPath;
  std::unique_ptr<testsupport::LoopbackFramePeer> peer;
  cSocketProcess* process = nullptr;
  std::vector<std::string> connectInfoRequests;
  std::vector<float> loadingOn;
  int loadingOff = 0;
  bool loadDone = true;
  std::string sceneName = "Main";
  std::vector<PopupCall> popups;
  std::set<std::string> open;
};

}  // namespace maintest
