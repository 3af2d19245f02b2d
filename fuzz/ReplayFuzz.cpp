// The replay path fed arbitrary packet logs. The input is a log file's content
// (first byte odd: inflated records, which are compressed into a log first). It
// is loaded by a fresh replayer in a game scene whose packet manager has a
// handler for every number the log holds, and replayed with long frames. A log
// that reads must replay exactly the records a replay keeps, in order, each
// body intact and each handed to the handler of its number; a log that does not
// read replays nothing. Nothing may crash, whatever the recorded bodies hold
// (the profile, hand-over and into-room records are read as messages).
//
// The scene is made once: a packet manager in replay mode (as a scene with a
// replayer has it) and a pool of recording handlers, given each input's
// numbers. Each input gets a new replayer, which loads the log as the manager's
// Awake has it loaded, and leaves the process as it found it: the replayer
// goes; the manager's table, the log and the global state the replayer fills
// are cleared; all it allocated is freed. So no input sees another's state, and
// libFuzzer's leak check (a second run and a heap scan for an input that ends
// with more allocations than frees) stays quiet unless something leaks. Making
// and tearing down a scene per input ran as much code as the replay, and
// libFuzzer pays for every branch an input takes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <unistd.h>
#include <vector>

#include "comm/socket/SubGameSocket.h"
#include "comm/socket/SocketLinks.h"
#include "comm/tracker/PacketLog.h"
#include "core/ClientConfig.h"
#include "core/TimeContainer.h"
#include "core/cGlobalInfos.h"
#include "dispatch/PacketManager.h"
#include "dispatch/tracker/PacketTracker.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/services/Deflate.h"
#include "platform/services/Files.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

struct Issued {
  std::int32_t number;
  std::vector<std::uint8_t> body;
};
std::vector<Issued> g_issued;

class RecordingHandler : public PacketHandler {
 public:
  std::int32_t number = 0;
  std::int32_t GetNumber() override { return number; }
  void Func() override {
    Check(SubGameSocket::m_iData[0] == number);  // the handler of the dispatched number
    const auto body = SubGameSocket::m_bytebuffer[0].written();
    g_issued.push_back({number, {body.begin(), body.end()}});
  }
};

// What a replay of Darez (36) keeps of a log: the records after the first
// into-room record (102), without the handshake numbers, the profile and
// hand-over records, further into-room records and empty bodies.
std::vector<TrackedGamePacketInfo> Kept(std::vector<TrackedGamePacketInfo> records) {
  static const std::set<std::int32_t> dropped = {380003, 400003, 360003, 970003, 1, 3, 12, 131, 102};
  auto into = std::find_if(records.begin(), records.end(), [](const auto& r) { return r.packetNumber == 102 && !r.body.empty(); });
  if (into == records.end()) return {};
  std::vector<TrackedGamePacketInfo> kept;
  for (auto it = into + 1; it != records.end(); ++it)
    if (!dropped.contains(it->packetNumber) && !it->body.empty()) kept.push_back(*it);
  if (kept.size() > static_cast<std::size_t>(PacketTracker::kMaxReplayIndex) + 1)
    kept.resize(static_cast<std::size_t>(PacketTracker::kMaxReplayIndex) + 1);
  return kept;
}

std::string g_folder;

// The scene every input uses.
platform::GameObject* g_trackerObject = nullptr;
PacketManager* g_manager = nullptr;
std::vector<RecordingHandler*> g_handlers;  // grows to the most numbers a log has held

PacketTracker* AddReplayer() {
  auto* tracker = g_trackerObject->AddComponent<PacketTracker>();
  tracker->bIssuedFromTrackerWithFormatter = true;
  tracker->loadedFilePath = "fuzz.log";
  tracker->currentGameCode = EGAMELIST::GAME36_DAREZ;
  return tracker;
}

void MakeScene() {
  platform::Engine::Reset();
  // Long frames below; nothing here needs fixed steps between them.
  platform::Time::SetFixedDeltaTime(100.0f);
  g_trackerObject = platform::GameObject::Create("Tracker");
  PacketTracker* tracker = AddReplayer();  // so that the manager starts in replay mode
  g_manager = platform::GameObject::Create("PacketManager")->AddComponent<PacketManager>();
  platform::Engine::Step(1.0 / 60.0);
  if (!g_manager->bIsReplayEnable) std::abort();
  platform::DestroyImmediate(tracker);
  g_manager->packetListDic.clear();
}

// One handler of the pool for each number the records hold.
void RegisterHandlers(const std::vector<TrackedGamePacketInfo>& records) {
  std::set<std::int32_t> numbers;
  for (const TrackedGamePacketInfo& r : records) numbers.insert(r.packetNumber);
  std::size_t next = 0;
  for (std::int32_t n : numbers) {
    if (next == g_handlers.size())
      g_handlers.push_back(platform::GameObject::Create("h", g_manager->gameObject())->AddComponent<RecordingHandler>());
    RecordingHandler* h = g_handlers[next++];
    h->number = n;
    g_manager->packetListDic.try_emplace(n, h);
  }
}

// Drops what an input left: the replayer (with its routine), the manager's
// table, the log, the dispatch slots of the room connection (which is never
// opened here) and the global state the replayer fills.
void EndInput(PacketTracker* tracker) {
  platform::DestroyImmediate(tracker);
  PacketTracker::ResetForTests();
  decltype(g_manager->packetListDic)().swap(g_manager->packetListDic);
  platform::Log::Clear();
  SubGameSocket::m_iData = {};
  SubGameSocket::m_bytebuffer[0].clear();
  SubGameSocket::m_bfaileMsg = false;
  TimeContainer::ResetForTests();
  cGlobalInfos::ResetForTests();
  std::vector<Issued>().swap(g_issued);
}

// The log file the replayer loads: written plainly (the client's atomic,
// synced write costs a dozen system calls, and a crash leaves nothing to keep).
void WriteLogFile(const std::vector<std::uint8_t>& bytes) {
  std::FILE* f = std::fopen((g_folder + "/fuzz.log").c_str(), "wb");
  if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) std::abort();
}

void Replay(const std::vector<std::uint8_t>& file) {
  std::vector<TrackedGamePacketInfo> records;
  std::string error;
  const bool readable = packetlog::ReadLog(file, records, error);
  WriteLogFile(file);

  PacketTracker* tracker = AddReplayer();
  RegisterHandlers(records);
  // What the manager's Awake does in a scene with a replayer.
  PacketTrackerLink::InitializeBeforeReplayStart();
  Check(tracker->lastLoadError.empty() == readable);

  platform::Coroutine replay = tracker->StartCoroutine(tracker->IssuePackets(EGAMELIST::GAME36_DAREZ));
  // Every recorded gap is at most 65 s of replay: one long frame passes each.
  for (std::size_t frame = 0; replay.running() && frame < records.size() + 4; ++frame) platform::Engine::Step(100.0);
  Check(!replay.running());

  const std::vector<TrackedGamePacketInfo> kept = readable ? Kept(records) : std::vector<TrackedGamePacketInfo>{};
  Check(g_issued.size() == kept.size());
  for (std::size_t i = 0; i < kept.size(); ++i) {
    Check(g_issued[i].number == kept[i].packetNumber);
    Check(g_issued[i].body == kept[i].body);
  }
  EndInput(tracker);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // In memory where the machine has it: the log is written for every input.
  const std::filesystem::path base =
      std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
  g_folder = (base / ("replay-fuzz-" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(g_folder);
  platform::Files::SetApplicationDataPath(g_folder);
  std::string error;
  if (!ClientConfig::LoadText(R"({"developer":{"tools":true}})", error)) std::abort();
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(g_folder, ec);
  });
  MakeScene();
  platform::Log::Clear();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::span<const std::uint8_t> rest(data + 1, size - 1);
  if (!(data[0] & 1)) {
    Replay({rest.begin(), rest.end()});
    return 0;
  }
  std::vector<TrackedGamePacketInfo> records;
  std::string error;
  if (!packetlog::ParseInflated(rest, records, error)) return 0;
  // The records as a log file, compressed quickly: only what it inflates to matters.
  std::vector<std::uint8_t> plain;
  packetlog::AppendHeader(plain);
  for (const TrackedGamePacketInfo& r : records) packetlog::AppendRecord(r, plain);
  Replay(platform::DeflateRaw(plain, 1));
  return 0;
}
