// The replay path fed arbitrary packet logs. The input is a log file's content
// (first byte odd: inflated records, which are compressed into a log first). It
// is loaded by the replayer of a game scene whose packet manager has a handler
// for every number the log holds, and replayed with long frames. A log that
// reads must replay exactly the records a replay keeps, in order, each body
// intact; a log that does not read replays nothing. Nothing may crash, whatever
// the recorded bodies hold (the profile, hand-over and into-room records are
// read as messages).
//
// Each input leaves the process state as it found it: everything it made is
// dropped before it returns. So the next input starts clean, and an input frees
// all it allocated, which spares it libFuzzer's leak check (a second run and a
// heap scan for every input that ends with more allocations than frees); a real
// leak still shows. What is the same for every input is made once: the log's
// folder, the configuration and the replayer's table of message names.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
    const auto body = SubGameSocket::m_bytebuffer[0].written();
    g_issued.push_back({SubGameSocket::m_iData[0], {body.begin(), body.end()}});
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

void ResetState() {
  platform::Engine::Reset();  // the scene and the log
  // The room connection is never opened here: only its dispatch slots are
  // used. (Its full reset closes the socket on the network thread, whose
  // allocations and frees would fall into the next input.)
  SubGameSocket::m_iData = {};
  SubGameSocket::m_bytebuffer[0].clear();
  SubGameSocket::m_bfaileMsg = false;
  PacketTrackerLink::ResetForTests();
  PacketManager::ResetForTests();
  PacketTracker::ResetForTests();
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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // In memory where the machine has it: the log is written (and synced) for every input.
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
  ResetState();
  return 0;
}

namespace {

void Run(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> rest(data + 1, size - 1);
  std::vector<std::uint8_t> file(rest.begin(), rest.end());
  if (data[0] & 1) {
    std::vector<TrackedGamePacketInfo> records;
    std::string error;
    if (!packetlog::ParseInflated(rest, records, error)) return;
    // The records as a log file, compressed quickly: only what it inflates to matters.
    std::vector<std::uint8_t> plain;
    packetlog::AppendHeader(plain);
    for (const TrackedGamePacketInfo& r : records) packetlog::AppendRecord(r, plain);
    file = platform::DeflateRaw(plain, 1);
  }
  std::vector<TrackedGamePacketInfo> records;
  std::string error;
  const bool readable = packetlog::ReadLog(file, records, error);
  WriteLogFile(file);

  // Long frames below; nothing here needs fixed steps between them.
  platform::Time::SetFixedDeltaTime(100.0f);

  // The scene: the replayer, then the packet manager with a handler per number.
  platform::GameObject* trackerObject = platform::GameObject::Create("Tracker");
  auto* tracker = trackerObject->AddComponent<PacketTracker>();
  tracker->bIssuedFromTrackerWithFormatter = true;
  tracker->loadedFilePath = "fuzz.log";
  tracker->currentGameCode = EGAMELIST::GAME36_DAREZ;
  platform::GameObject* managerObject = platform::GameObject::Create("PacketManager");
  managerObject->AddComponent<PacketManager>();
  std::set<std::int32_t> numbers;
  for (const TrackedGamePacketInfo& r : records) numbers.insert(r.packetNumber);
  for (std::int32_t n : numbers) {
    auto* h = platform::GameObject::Create("h", managerObject)->AddComponent<RecordingHandler>();
    h->number = n;
  }
  platform::Engine::Step(1.0 / 60.0);  // Awake loads the log, Start registers the handlers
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
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  Run(data, size);
  ResetState();
  return 0;
}
