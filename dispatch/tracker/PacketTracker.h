#pragma once
// The packet replayer (a developer tool): reads a packet log and feeds its
// room messages, with the recorded gaps between them, into a game scene's
// message handlers, so that a recorded game can be watched again without a
// server. Switched on by bIssuedFromTrackerWithFormatter on the scene object
// and only while the developer tools are on in the configuration.
//
// A log that cannot be read (missing, broken compression, a record cut short,
// an unknown format) is refused whole with a logged message: nothing is
// replayed. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "comm/tracker/PacketLog.h"
#include "comm/tracker/PacketStacker.h"
#include "core/Hook.h"
#include "core/MonoSingleton.h"
#include "core/TimeContainer.h"
#include "platform/engine/Routine.h"

class PacketTracker : public MonoSingleton<PacketTracker> {
 public:
  static constexpr std::int32_t kMaxReplayIndex = 16384;
  static constexpr double kLongGap = 65.0;   // a gap of this many seconds or more...
  static constexpr float kLongGapReplay = 3.0f;  // ...is replayed as this many
  static inline const std::string kStepTimeList = "ReplayStepTime";

  // Scene switches.
  bool bIssuedFromTrackerWithFormatter = false;
  bool bMiddleOfLoadingFromTracker = false;
  std::string loadedFilePath;  // under the application data folder, "Assets/" removed
  EGAMELIST currentGameCode = EGAMELIST::UNSELECTED;
  bool bIsConverting = false;
  std::string LoadedFileNumber;
  float fastFowardSpeed = 4.0f;

  // Replay state.
  std::vector<TrackedGamePacketInfo> loadedPacketInfoList;
  std::vector<TimeContainer> loadedPacketTimeList;
  std::int32_t currentReplayStep = 0;
  std::int32_t markedFastFowardStep = 0;
  bool bMiddleOfSkipping = false;
  bool bTestFastFowardStarted = false;
  // Message names by number, for the debug lines of the replay of a game's
  // log: one table per game for the process, made on first use. At the Domino
  // table its own messages name the numbers they share with older ids.
  static const std::map<std::int32_t, std::string>& PacketNames(EGAMELIST gameCode);
  // Why the last load failed; empty after a good one.
  std::string lastLoadError;

  // A replayer exists and is issuing or loading recorded packets.
  static bool IsExistsAndEnableToIssue();
  // A replayer exists, is issuing and is not loading; the argument is not used.
  static bool IsExistsAndEnableToIssue(bool bOnlyFirstTimeInitiated);

  // Loads and prepares the log; true when it held a profile and a hand-over record.
  bool InitializeBeforeReplayStart();
  // The replay routine; start it on this object (or a scene's) with StartCoroutine.
  platform::Routine IssuePackets(EGAMELIST gameCode);

  // Replay controls for tool buttons.
  void SkipNextStep();
  std::vector<std::int32_t> FindDividePackets() const;
  void SkipToNextGames(std::int32_t gameStepCount);
  void SkipToNextGamesWithTimeScale(std::int32_t gameDivideStepCount);
  void TestFastFoward();
  void StopFastFoward();
  void FastFowardWithTimeScale();
  void ResetTimeScale();
  // A record whose body is empty.
  static bool HasNoBytePacket(const TrackedGamePacketInfo& record) { return record.body.empty(); }
  void DisplayWallScreen(std::int32_t currentStep, std::int32_t fastFowardStep) {
    bMiddleOfSkipping = currentStep < fastFowardStep;
  }
  // The gap in seconds before record `index` of the loaded list (0 for the first).
  double TrackThePacketsTime(std::size_t index) const;
  // Writes the log as text under the application data folder; false when it
  // could not be loaded or written.
  bool ConvertSavedLogToText();

  // The older Darez client's handler table (game 44), filled by that client.
  HOOKS_OF(PacketTracker);
  HOOK(IssueToLegacyDarez, void(std::int32_t number));

  void Awake() override;
  void OnDestroy() override;

 private:
  bool LoadLog(std::vector<TrackedGamePacketInfo>& into);
  void Issue(EGAMELIST gameCode, const TrackedGamePacketInfo& record);
  platform::Routine FastForward();
  platform::Coroutine fastForward_;
};
