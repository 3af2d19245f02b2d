#pragma once
// A table-scene fixture: a clean engine, settings in a temporary folder, a
// sound manager playing the shipped sound tables, the own profile, recorded
// scene loads, and helpers to build a table scene and hand one message body
// to a handler the way the room dispatcher does.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "comm/socket/CryptAES.h"
#include "comm/socket/GameSocket.h"
#include "comm/socket/SubGameSocket.h"
#include "core/ActionPlayer.h"
#include "core/ClientConfig.h"
#include "core/Config.h"
#include "core/CoreHooks.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "core/TimeContainer.h"
#include "core/cGlobalInfos.h"
#include "dispatch/PacketManager.h"
#include "dispatch/SceneLinks.h"
#include "dispatch/cGameSocketProcess.h"
#include "dispatch/cSocketProcess.h"
#include "platform/engine/Scene.h"
#include "platform/media/Audio.h"
#include "platform/media/Catalogue.h"
#include "platform/services/CredentialStore.h"
#include "platform/services/MainThread.h"
#include "platform/services/Prefs.h"
#include "platform/services/SecurePrefs.h"
#include "shell/sound/Sound.h"
#include "shell/sound/SoundTableFiles.h"
#include "shell/ticker/MessageScroll.h"
#include "table/CommonHandlers.h"
#include "table/GameCard.h"
#include "table/GamePlayer.h"
#include "table/GamePopupManager.h"
#include "table/GameStepHandler.h"
#include "table/GameUtils.h"
#include "table/TableLinks.h"
#include "table/TableScene.h"
#include "table/TableWiring.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackFramePeer.h"
#include "tests/support/PeerWaits.h"
#include "tests/support/TestState.h"
#include "wire/lobby/LoginMessages.h"
#include "wire/lobby/ProfileMessages.h"

namespace tabletest {

// A step list that records every call.
class RecordingSteps : public StepListOf<RecordingSteps> {
 public:
  std::vector<std::string> calls;
  void Bind(Table& t) override {
    t.Step(2, &RecordingSteps::Ready);
    t.StepAction(2, "Card", {"Card"}, &RecordingSteps::ReadyAction);
    t.StepPacket(3, &RecordingSteps::Packet);
    for (int i = 1; i <= 9; ++i) t.StepOver(i, &RecordingSteps::Over);
  }
  void Ready(float s) { calls.push_back("step " + std::to_string(s)); }
  void ReadyAction(float s) { calls.push_back("action " + std::to_string(s)); }
  void Packet(const R_ID_GAMESTEP& r) { calls.push_back("packet " + r.stUSER.szID); }
  // Which slot: the handler sets m_excutedIdx to the slot before calling it.
  void Over() {
    auto* handler = gameObject()->GetComponent<GameStepHandler>();
    overs.push_back(handler ? handler->m_excutedIdx : -1);
  }
  std::vector<int> overs;
};

class TableTest : public testsupport::EngineTest {
 public:
  using testsupport::EngineTest::Frames;

  void SetUp() override {
    EngineTest::SetUp();
    dir = testsupport::MakeTempFolder("table-settings");
    ASSERT_FALSE(dir.empty());
    ResetStatics();
    platform::CredentialStore::SetFolder((dir / "cred").string());
    testsupport::ConfigureSettingsIn(dir);
    auto me = std::make_shared<R_00_REF_MAINMYINFO01>();
    me->szNICK = "me";
    me->nSEX = 0;
    cGlobalInfos::SetMainMyInfo(me);
    cGlobalInfos::SetGameCode("36");
    SceneLinks::LoadLevel = [this](const std::string& scene, std::function<void()> done) {
      loads.push_back(scene);
      if (done) done();
    };
    SceneLinks::GetText = [](const std::string& key) { return key; };
  }
  void TearDown() override {
    EngineTest::TearDown();
    ResetStatics();
    std::filesystem::remove_all(dir);
  }

  static void ResetStatics() {
    Config::ResetForTests();
    CoreHooks::ResetForTests();
    platform::Prefs::ResetForTests();
    platform::SecurePrefs::ResetForTests();
    platform::CredentialStore::ResetForTests();
    platform::AudioRecorder::Clear();
    TimeContainer::ResetForTests();
    Kelvane::ActionPlayer::ResetForTests();
    ResourcePool::ResetForTests();
    ResourceContainer::ResetForTests();
    PacketManager::ResetForTests();
    PacketManagerLinks::ResetForTests();
    GameCardManager::ResetForTests();
    GamePopupManager::ResetForTests();
    GameStepHandler::ResetForTests();
    GameUtils::ResetForTests();
    Sound::ResetForTests();
    MessageScroll::ResetForTests();
    TableLinks::ResetForTests();
    SceneLinks::ResetForTests();
    SubGameSocket::ResetForTests();
    GameSocket::ResetForTests();
    cGlobalInfos::ResetForTests();
    Common_AutoSet::isAuto = false;
    Common_ButtonSet::st_instance.reset();
    cSocketProcess::_bBookReqShop = false;
  }

  // The test's own sound manager, with one source of each kind and the
  // shipped sound tables, in place of the scene's.
  static Sound* MakeSound() {
    if (Sound* placed = Sound::Instance()) platform::DestroyImmediate(placed->gameObject());
    Sound::ResetForTests();
    platform::BuildScope scope;
    auto* go = platform::GameObject::Create("Sound");
    auto* sound = go->AddComponent<Sound>();
    sound->asEff.emplace_back(platform::GameObject::Create("Eff0", go)->AddComponent<platform::AudioSource>());
    sound->asVoice.emplace_back(platform::GameObject::Create("Voice0", go)->AddComponent<platform::AudioSource>());
    sound->asBG = platform::GameObject::Create("BGM", go)->AddComponent<platform::AudioSource>();
    sound->audioClipDatas = SoundTableFiles::LoadDefaultTables();
    return sound;
  }
  // How often a clip started playing.
  static int Plays(const std::string& clip) {
    auto played = platform::AudioRecorder::Played();
    return static_cast<int>(
        std::count_if(played.begin(), played.end(), [&](const platform::AudioRecord& r) { return r.clip == clip; }));
  }

  // The table scene of the parts, built into the active scene and started.
  static TableSceneParts Parts(int seats) {
    TableSceneParts parts;
    parts.gameCode = "36";
    parts.seatCount = seats;
    parts.hostMarks = true;
    parts.cardPool = 16;
    parts.stepList = [](platform::GameObject* o) { o->AddComponent<RecordingSteps>(); };
    return parts;
  }
  void BuildTable(const TableSceneParts& parts) {
    {
      platform::BuildScope scope;
      TableScene::Build(parts);
    }
    Frames(1);
  }

  // Puts the body of a message where the room dispatcher puts it.
  template <class M>
  static void Feed(M message) {
    ByteBuffer body;
    ASSERT_TRUE(message.get(body));
    SubGameSocket::m_bytebuffer[0].clear();
    SubGameSocket::m_bytebuffer[0].put(body.written());
  }
  template <class H>
  static H* HandlerOf() {
    return platform::FindObjectOfType<H>(true);
  }
  template <class H, class M>
  static void Handle(M message) {
    Feed(std::move(message));
    H* handler = HandlerOf<H>();
    ASSERT_NE(handler, nullptr);
    handler->Func();
  }

  // Seats the players: six chairs, own serial 4 by default.
  static stCHAIR Chair(int serial, const std::string& nick, int state = 1, std::int64_t have = 1000) {
    stCHAIR c;
    c.stUSER.nSERIAL = serial;
    c.stUSER.szID = nick;
    c.nSTATE = state;
    c.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(have);
    return c;
  }
  static GamePlayer* View(int position) { return GamePlayer::Shown(position); }

  std::filesystem::path dir;
  std::vector<std::string> loads;
};

// Test values only: the real key and initialisation vector are configuration.
inline constexpr std::array<std::uint8_t, 32> kKey = {0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a,
                                                      0x7b, 0x7c, 0x7d, 0x7e, 0x7f, 0x80, 0x81, 0x82, 0x83, 0x84, 0x85,
                                                      0x86, 0x87, 0x88, 0x89, 0x8a, 0x8b, 0x8c, 0x8d, 0x8e, 0x8f};
inline constexpr std::array<std::uint8_t, 16> kIv = {0xd0, 0xd1, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7,
                                                     0xd8, 0xd9, 0xda, 0xdb, 0xdc, 0xdd, 0xde, 0xdf};

// The table with a live room connection to a loopback room server that speaks
// the real frame and cipher.
class RoomPeerTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    platform::MainThread::ResetForTests();
    CryptAES::ResetForTests();
    CryptAES::Configure(kKey, kIv);
    ClientConfig::ResetForTests();
    const int before = peer.connections();
    ASSERT_TRUE(SubGameSocket::Connect("127.0.0.1", peer.port()));
    ASSERT_TRUE(peer.WaitForConnections(before + 1));
  }
  void TearDown() override {
    SubGameSocket::ResetForTests();
    TableTest::TearDown();
  }
  // The requests the client sent that are not pings, once the peer has
  // everything sent so far.
  std::vector<testsupport::PeerMessage> Requests() { return NotPings(testsupport::SentUpToNow<SubGameSocket>(peer)); }
  // Waits until the peer holds n requests (pings aside).
  bool WaitRequests(std::size_t n) {
    return peer.WaitUntil([&] { return NotPings(peer.Received()).size() >= n; });
  }
  static std::vector<testsupport::PeerMessage> NotPings(const std::vector<testsupport::PeerMessage>& all) {
    std::vector<testsupport::PeerMessage> out;
    for (auto& m : all)
      if (m.id != static_cast<std::int32_t>(COMMON_ID_PK::S_ID_PING)) out.push_back(m);
    return out;
  }
  template <class M>
  static M Read(const testsupport::PeerMessage& m) {
    ReceiveHolder holder;
    holder[0].put(m.body);
    M out;
    out.set(holder);
    return out;
  }
  template <class M>
  static std::vector<std::uint8_t> BodyOf(M m) {
    ByteBuffer b;
    EXPECT_TRUE(m.get(b));
    return b.array();
  }
  // Sends a message from the room server and waits until it is queued.
  template <class M>
  void Deliver(std::int32_t id, M m) {
    const std::size_t queued = SubGameSocket::m_ReadByteBuffer().Count();
    peer.Send(id, BodyOf(std::move(m)));
    ASSERT_TRUE(peer.WaitUntil([&] { return SubGameSocket::m_ReadByteBuffer().Count() > queued; }));
  }

  // The main dispatcher's hand-over to the room: scene loads go to the scene
  // registry, the room dispatcher runs and a game channel is kept, so that the
  // room-entry acknowledgement loads the registered table scene.
  void BeginRoomEntry() {
    cGameSocketProcess::ResetForTests();
    RoomEntryLinks::ResetForTests();
    TableWiring::Install();
    cGlobalInfos::_g_pacGameChannel = std::make_shared<R_00_RECON_GAMECHANNEL01>();
    SceneLinks::LoadLevel = [this](const std::string& scene, std::function<void()> done) {
      loads.push_back(scene);
      if (platform::SceneRegistry::Contains(scene)) platform::SceneManager::LoadScene(scene);
      if (done) done();
    };
    {
      platform::BuildScope scope;
      platform::GameObject::Create("GameSocketProcess")->AddComponent<cGameSocketProcess>();
    }
    cGameSocketProcess::_bProcessBlock = false;
  }
  static void EndRoomEntry() {
    cGameSocketProcess::ResetForTests();
    RoomEntryLinks::ResetForTests();
  }

  // One framed message as the room server writes it.
  template <class M>
  std::vector<std::uint8_t> Frame(M m) {
    return peer.Frame(M::kId, BodyOf(std::move(m)));
  }
  static R_ID_GAMESTEP Step(int step, int ms) {
    R_ID_GAMESTEP s;
    s.nSTEP = step;
    s.nSTEPTIME = ms;
    return s;
  }
  // Runs frames until the room queue is empty.
  void Drain() {
    FramesUntil([] { return SubGameSocket::m_ReadByteBuffer().Count() == 0; }, 300);
    Frames(1);
  }

  testsupport::LoopbackFramePeer peer{kKey, kIv};
};

}  // namespace tabletest
