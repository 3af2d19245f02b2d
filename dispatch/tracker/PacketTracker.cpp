/*
 * Replays a recorded game through the live message path. InitializeBeforeReplayStart must come
 * first: it loads the log, moves the profile, channel and room-entry records into cGlobalInfos and
 * leaves the rest in loadedPacketInfoList. IssuePackets then puts each record into SubGameSocket's
 * receive buffer, calls the handler registered for its number and waits on a timer from
 * loadedPacketTimeList. The skip controls act by advancing those timers, and fast-forward by
 * changing the global time scale. ConvertSavedLogToText uses the same loader but keeps its own
 * list.
 */
#include "dispatch/tracker/PacketTracker.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <exception>
#include <memory>

#include "comm/socket/SocketLinks.h"
#include "comm/socket/SubGameSocket.h"
#include "comm/tracker/DeveloperTools.h"
#include "core/cGlobalInfos.h"
#include "dispatch/PacketManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/services/Files.h"
#include "wire/lobby/LoginMessages.h"
#include "wire/lobby/ProfileMessages.h"
#include "wire/room/CommonIdReplies.h"
#include "wire/room/RoomReplies.h"

namespace {

template <class E>
void AddNames(std::map<std::int32_t, std::string>& names) {
  // try_emplace leaves an existing entry alone, so the order of the AddNames calls decides which
  // name a shared number gets.
  for (const wire::IdName& n : wire::IdNames<E>()) names.try_emplace(n.id, std::string(n.name));
}

// Gives null when the body does not read as T; the callers then leave the global they would have
// replaced as it was.
template <class T>
std::shared_ptr<T> ReadRecord(const TrackedGamePacketInfo& r) {
  ReceiveHolder holder;
  holder[0].put(r.body);
  std::optional<T> read = wire::TryRead<T>(holder);
  return read ? std::make_shared<T>(std::move(*read)) : nullptr;
}

void RemoveNumbered(std::vector<TrackedGamePacketInfo>& list, std::int32_t n) {
  std::erase_if(list, [n](const TrackedGamePacketInfo& r) { return r.packetNumber == n; });
}

void RemoveFirstNumbered(std::vector<TrackedGamePacketInfo>& list, std::int32_t n) {
  auto it = std::find_if(list.begin(), list.end(), [n](const TrackedGamePacketInfo& r) { return r.packetNumber == n; });
  if (it != list.end()) list.erase(it);
}

// Record times come from a file: gaps are taken in seconds, so that no two
// tick values can overflow a difference.
double Seconds(std::int64_t ticks) { return static_cast<double>(ticks) / 1e7; }

}  // namespace

bool PacketTracker::IsExistsAndEnableToIssue() {
  PacketTracker* t = Instance();
  return t != nullptr && DeveloperTools::Enabled() &&
         (t->bIssuedFromTrackerWithFormatter || t->bMiddleOfLoadingFromTracker);
}

bool PacketTracker::IsExistsAndEnableToIssue(bool) {
  PacketTracker* t = Instance();
  return t != nullptr && DeveloperTools::Enabled() && t->bIssuedFromTrackerWithFormatter &&
         !t->bMiddleOfLoadingFromTracker;
}

const std::map<std::int32_t, std::string>& PacketTracker::PacketNames(EGAMELIST gameCode) {
  // The first name given to a number holds.
  static const auto make = [](bool domino) {
    std::map<std::int32_t, std::string> n;
    AddNames<COMMON_ID_PK>(n);
    AddNames<COMMON_PK>(n);
    if (domino) AddNames<DOMINO_PK>(n);
    AddNames<GAME_PK>(n);
    return n;
  };
  static const std::map<std::int32_t, std::string> names = make(false);
  static const std::map<std::int32_t, std::string> dominoNames = make(true);
  return gameCode == EGAMELIST::GAME37_DOMINO ? dominoNames : names;
}

void PacketTracker::Awake() {
  PacketTrackerLink::IsExistsAndEnableToIssue = [] { return PacketTracker::IsExistsAndEnableToIssue(); };
  PacketTrackerLink::InitializeBeforeReplayStart = [] {
    // The instance is looked up at each call, so the hook does nothing when there is no replayer.
    if (PacketTracker* t = Instance()) t->InitializeBeforeReplayStart();
  };
}

void PacketTracker::OnDestroy() {
  // The time scale is global, so a fast-forward still on would otherwise outlast this object.
  if (bTestFastFowardStarted || fastForward_.running()) platform::Time::SetTimeScale(1.0f);
  PacketTrackerLink::IsExistsAndEnableToIssue = nullptr;
  PacketTrackerLink::InitializeBeforeReplayStart = nullptr;
}

// Records are collected in a local list and appended to `into` only after a good read, so a failed
// load leaves `into` untouched. What `into` already holds is kept.
bool PacketTracker::LoadLog(std::vector<TrackedGamePacketInfo>& into) {
  std::string relative = loadedFilePath;
  // Cuts out each "Assets/" wherever it stands: "Assets/Logs/a.bin" becomes "Logs/a.bin", which is
  // then looked up under the application data folder.
  for (std::size_t at; (at = relative.find("Assets/")) != std::string::npos;) relative.erase(at, 7);
  const std::string path = platform::Files::ApplicationDataPath() + "/" + relative;
  std::optional<std::vector<std::uint8_t>> file = platform::Files::ReadAllBytes(path);
  std::vector<TrackedGamePacketInfo> records;
  if (!file) {
    lastLoadError = "cannot read the packet log " + path;
  } else if (!packetlog::ReadLog(*file, records, lastLoadError)) {
    lastLoadError = "packet log " + path + " refused: " + lastLoadError;
  } else {
    lastLoadError.clear();
  }
  if (!lastLoadError.empty()) {
    platform::Log::Error(lastLoadError);
    return false;
  }
  // A conversion to text keeps these numbers, so they still appear in the written list.
  if (!bIsConverting) {
    for (std::int32_t n : {380003, 400003, 360003, 970003, 1, 3}) RemoveNumbered(records, n);
  }
  if (currentGameCode == EGAMELIST::GAME39_DOMINO99) {
    // Only the first record of each number goes; later ones are replayed.
    RemoveFirstNumbered(records, 970001);
    RemoveFirstNumbered(records, 990018);
  }
  // Runs after the removals above, so a record with an empty body can still be the "first" one
  // taken out there.
  std::erase_if(records, [](const TrackedGamePacketInfo& r) { return r.body.empty(); });
  into.insert(into.end(), std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
  return true;
}

bool PacketTracker::InitializeBeforeReplayStart() {
  if (!LoadLog(loadedPacketInfoList)) return false;
  // Searches afresh on each call, because the removals between the calls invalidate earlier
  // iterators.
  auto first = [this](std::int32_t n) {
    return std::find_if(loadedPacketInfoList.begin(), loadedPacketInfoList.end(),
                        [n](const TrackedGamePacketInfo& r) { return r.packetNumber == n; });
  };
  bool hasMainInfo = false;
  bool hasChannel = false;
  if (auto it = first(12); it != loadedPacketInfoList.end()) {
    // The flag says that such a record was present, not that it could be read.
    hasMainInfo = true;
    if (auto info = ReadRecord<R_00_REF_MAINMYINFO01>(*it)) cGlobalInfos::_g_pacMainMyInfo = std::move(info);
    RemoveNumbered(loadedPacketInfoList, 12);
  }
  if (auto it = first(131); it != loadedPacketInfoList.end()) {
    hasChannel = true;
    if (auto channel = ReadRecord<R_00_RECON_GAMECHANNEL01>(*it)) cGlobalInfos::_g_pacGameChannel = std::move(channel);
    RemoveNumbered(loadedPacketInfoList, 131);
  }
  // The replay starts at the room entry: all records before the first 102 are dropped, and without
  // a 102 nothing is left to replay. For example, 5, 7, 102, 8, 102, 9 becomes 8, 9, with the
  // first 102 read into the global.
  auto into = first(102);
  if (into == loadedPacketInfoList.end()) {
    loadedPacketInfoList.clear();
  } else {
    loadedPacketInfoList.erase(loadedPacketInfoList.begin(), into);
    if (auto room = ReadRecord<R_ID_INTOROOMOK>(loadedPacketInfoList.front()))
      cGlobalInfos::_g_pacIntoRoomOK_ID = std::move(room);
    RemoveNumbered(loadedPacketInfoList, 102);
  }
  // A false result can still leave a prepared list behind; it tells only that the profile or the
  // channel record was missing.
  return hasMainInfo && hasChannel;
}

// Handlers get no body as an argument, so IssuePackets must have filled SubGameSocket before this
// call. Codes 36 to 43 except 40 go through PacketManager's table and 44 through the legacy hook;
// a number without a handler is passed over.
void PacketTracker::Issue(EGAMELIST gameCode, const TrackedGamePacketInfo& record) {
  const auto code = static_cast<std::int32_t>(gameCode);
  if (code >= 36 && code <= 43 && code != 40) {
    PacketManager* manager = PacketManager::Instance();
    if (manager == nullptr) return;
    auto it = manager->packetListDic.find(record.packetNumber);
    PacketHandler* handler = it == manager->packetListDic.end() ? nullptr : it->second.get();
    if (handler == nullptr) return;
    try {
      handler->Func();
    } catch (const std::exception& e) {
      platform::Log::Error("replay: the handler of " + std::to_string(record.packetNumber) + " failed: " + e.what());
    }
  } else if (code == 44 && IssueToLegacyDarez) {
    IssueToLegacyDarez(record.packetNumber);
  }
}

platform::Routine PacketTracker::IssuePackets(EGAMELIST gameCode) {
  co_await platform::NextFrame{};
  SubGameSocket::m_iData = {};
  SubGameSocket::m_bytebuffer = ReceiveHolder{};
  SubGameSocket::m_bfaileMsg = false;

  // Timer i holds the wait between records i and i + 1, so n records give n - 1 timers. Records at
  // 10 s, 12 s and 90 s have gaps of 2 s and 78 s; the second reaches kLongGap and is replayed as
  // 3 s. The absolute value keeps a wait positive when a record is stamped earlier than the one
  // before it.
  loadedPacketTimeList.clear();
  for (std::size_t i = 1; i < loadedPacketInfoList.size(); ++i) {
    double gap =
        std::abs(Seconds(loadedPacketInfoList[i].packetTime) - Seconds(loadedPacketInfoList[i - 1].packetTime));
    if (gap >= kLongGap) gap = kLongGapReplay;
    loadedPacketTimeList.emplace_back(kStepTimeList, static_cast<float>(gap), false);
  }

  for (std::size_t i = 0; i < loadedPacketInfoList.size() && i <= static_cast<std::size_t>(kMaxReplayIndex); ++i) {
    const TrackedGamePacketInfo& record = loadedPacketInfoList[i];
    SubGameSocket::m_iData[0] = record.packetNumber;
    // Cleared first, so that the handler reads this record from its start and nothing of the
    // previous one.
    SubGameSocket::m_bytebuffer[0].clear();
    SubGameSocket::m_bytebuffer[0].put(record.body);
    if (auto name = PacketNames(gameCode).find(record.packetNumber); name != PacketNames(gameCode).end())
      platform::Log::Info("replay step " + std::to_string(i) + ": " + name->second);
    Issue(gameCode, record);

    // The last record has no timer after it, so the loop must end before the index below.
    if (i + 1 >= loadedPacketInfoList.size()) break;
    currentReplayStep = static_cast<std::int32_t>(i);
    const TimeContainer gap = loadedPacketTimeList[i];
    while (gap->t < 1.0f) {
      co_await platform::NextFrame{};
      if (gap->time > 0.0f) {
        // t is the elapsed share of the gap: with a 2 s gap, a frame of 0.5 s adds 0.25. The wait
        // ends once t reaches 1, which is also why the skip controls can shorten it from outside.
        gap->t += platform::Time::deltaTime() / gap->time;
      } else {
        // A zero gap would divide by zero; it ends here instead, after a single frame.
        gap->t = 1.0f;
      }
    }
  }
}

// Measured from the record times and not from the timers, so a 78 s gap is reported as 78 although
// it is replayed as 3. An index past the end gives 0.
double PacketTracker::TrackThePacketsTime(std::size_t index) const {
  if (index == 0 || index >= loadedPacketInfoList.size()) return 0.0;
  return std::abs(Seconds(loadedPacketInfoList[index].packetTime) -
                  Seconds(loadedPacketInfoList[index - 1].packetTime));
}

void PacketTracker::SkipNextStep() {
  if (bMiddleOfSkipping) return;
  // Leaves a tenth of the gap to run, for example 0.2 s of a 2 s gap, rather than ending the wait
  // at once.
  if (currentReplayStep >= 0 && static_cast<std::size_t>(currentReplayStep) < loadedPacketTimeList.size())
    loadedPacketTimeList[static_cast<std::size_t>(currentReplayStep)]->t = 0.9f;
}

// Returns positions in loadedPacketInfoList, in ascending order, and an empty list for a game
// without a marker number. The positions hold only as long as that list is unchanged.
std::vector<std::int32_t> PacketTracker::FindDividePackets() const {
  std::int32_t marker = 0;
  switch (currentGameCode) {
    case EGAMELIST::GAME36_DAREZ: marker = 360201; break;
    case EGAMELIST::GAME37_DOMINO: marker = 370205; break;  // R_37_DIVIDE
    case EGAMELIST::GAME38_HOLDEM: marker = 380212; break;
    case EGAMELIST::GAME39_DOMINO99: marker = 390206; break;
    case EGAMELIST::GAME41_TIENLEN: marker = 410205; break;
    default: return {};
  }
  std::vector<std::int32_t> found;
  for (std::size_t i = 0; i < loadedPacketInfoList.size(); ++i)
    if (loadedPacketInfoList[i].packetNumber == marker) found.push_back(static_cast<std::int32_t>(i));
  return found;
}

// gameStepCount is a zero-based index into the markers, counted from the start of the log and not
// from the current step. With markers at 40 and 95, a count of 1 advances timers 0 to 94, the last
// being the wait just before record 95. IssuePackets rebuilds the timers when it starts, so an
// earlier call shortens nothing.
void PacketTracker::SkipToNextGames(std::int32_t gameStepCount) {
  const std::vector<std::int32_t> markers = FindDividePackets();
  if (markers.empty() || gameStepCount < 0 || static_cast<std::size_t>(gameStepCount) >= markers.size()) return;
  const std::int32_t target = markers[static_cast<std::size_t>(gameStepCount)];
  for (std::size_t j = 0; j < loadedPacketTimeList.size() && j < static_cast<std::size_t>(target); ++j)
    loadedPacketTimeList[j]->t = 0.9f;
  markedFastFowardStep = target;
  // Blocks SkipNextStep until DisplayWallScreen is called with a current step that has reached the
  // fast-forward step.
  bMiddleOfSkipping = true;
}

void PacketTracker::SkipToNextGamesWithTimeScale(std::int32_t gameDivideStepCount) {
  if (bMiddleOfSkipping) return;
  const std::vector<std::int32_t> markers = FindDividePackets();
  if (markers.empty() || gameDivideStepCount < 0 || static_cast<std::size_t>(gameDivideStepCount) >= markers.size())
    return;
  bMiddleOfSkipping = true;
}

platform::Routine PacketTracker::FastForward() {
  while (bTestFastFowardStarted) {
    // Set again on each frame, so a change of fastFowardSpeed takes effect while this runs.
    platform::Time::SetTimeScale(fastFowardSpeed);
    co_await platform::NextFrame{};
  }
  platform::Time::SetTimeScale(1.0f);
}

void PacketTracker::TestFastFoward() {
  if (fastForward_.running()) {
    // The old routine is stopped first, so that two never set the scale side by side.
    StopCoroutine(fastForward_);
    platform::Time::SetTimeScale(1.0f);
  }
  // Must be set before the start, since the routine tests it first and would otherwise end at
  // once.
  bTestFastFowardStarted = true;
  fastForward_ = StartCoroutine(FastForward());
}

void PacketTracker::StopFastFoward() {
  bTestFastFowardStarted = false;
  if (fastForward_.running()) StopCoroutine(fastForward_);
  // A stopped routine does not reach its own reset, so the scale is put back here.
  platform::Time::SetTimeScale(1.0f);
}

// Sets the scale once, without a routine, and it stays until something else changes it.
void PacketTracker::FastFowardWithTimeScale() { platform::Time::SetTimeScale(fastFowardSpeed); }
void PacketTracker::ResetTimeScale() { platform::Time::SetTimeScale(1.0f); }

bool PacketTracker::ConvertSavedLogToText() {
  // A separate list, so that converting does not disturb a replay in progress.
  std::vector<TrackedGamePacketInfo> records;
  if (!LoadLog(records)) return false;
  const std::string name = LoadedFileNumber.empty() ? "NoneName" : PacketStacker::SafeNamePart(LoadedFileNumber);
  const std::string folder = platform::Files::ApplicationDataPath() + "/Scripts/Replay/ReplayTxtFile/";
  std::string text = "No. , DateTime, packetNumber, packet_nAddpos, packet_nPos ,packet_ArrayByte, Ticks\n";
  for (std::size_t i = 0; i < records.size(); ++i) {
    const TrackedGamePacketInfo& r = records[i];
    // packetTime counts units of 100 ns, 10,000,000 to the second, and the whole seconds are taken
    // as Unix time. A value of 12345678 gives 1 s here and 234 ms below (1234 modulo 1000).
    const std::time_t seconds = static_cast<std::time_t>(r.packetTime / 10000000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char when[32];
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &local);
    text += std::to_string(i + 1) + ", " + when + " and " + std::to_string((r.packetTime / 10000) % 1000) + "ms, " +
            std::to_string(r.packetNumber) + ", " + std::to_string(r.body.size()) + ", 0, " +
            std::to_string(r.packetTime) + ", \n";
  }
  text += "\nEnd Of DateLines\n\n";
  // The file is written only if the folder call succeeds, and either failure gives false.
  return platform::Files::CreateDirectory(folder) && platform::Files::WriteAllText(folder + name + ".txt", text);
}
