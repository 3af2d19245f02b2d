#pragma once
// The packet recorder of room sessions (a developer tool). When switched on
// (bRecordedWithFormatter on the scene object, and the developer tools in the
// configuration), it keeps every message taken from the room connection, with
// the main server's profile (12) and room hand-over (131) messages before
// them, and writes them into one packet log per room session under the
// persistent data folder + "/PacketTracker/" + game name + "/". It also sends
// the logs to the developers' FTP server.
//
// Secrets never reach a log: every body passes through BlankSecrets (filled by
// the dispatch layer, which knows the messages' fields) and is recorded with
// its session keys and passwords empty. Without that filter nothing is
// recorded. Main thread only.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "comm/tracker/PacketLog.h"
#include "core/Hook.h"
#include "core/MonoSingleton.h"
#include "platform/engine/Routine.h"

enum class EGAMELIST : std::int32_t {
  UNSELECTED = 0,
  GAME36_DAREZ = 36,
  GAME37_DOMINO = 37,
  GAME38_HOLDEM = 38,
  GAME39_DOMINO99 = 39,
  GAME40_TIENLEN11 = 40,
  GAME41_TIENLEN = 41,
  GAME42_ANIMALDICE = 42,
  GAME43_GIN_RUMMY = 43,
  GAME44_DAREZ_1 = 44,
  COUNT_MAX = 99,
};

// The member name of the code, or its decimal number when it has none.
std::string GameListName(EGAMELIST code);

// Where a recorded message came from.
enum class PacketSource { Main, Room };

class PacketStacker : public MonoSingleton<PacketStacker> {
 public:
  // Scene switches.
  bool bRecordedWithFormatter = false;
  std::string savedLogsFolderPath;  // the root folder of the logs, as the upload scans it
  // Upload settings; empty ones are taken from the configuration
  // (packetLog.uploadUrl, packetLog.user, packetLog.password).
  std::string urlForFTPServer;
  std::string ftpUser;
  std::string ftpPassword;

  // Run-time state.
  std::vector<TrackedGamePacketInfo> savedPacketInfoList;
  std::deque<TrackedGamePacketInfo> mainInfoPackets;
  std::optional<TrackedGamePacketInfo> mainInfo;
  std::string userID;
  EGAMELIST currentGameCode = EGAMELIST::UNSELECTED;
  std::string logDateTime;
  bool bRecordTick = false;
  std::int32_t recordedIndex = 0;
  std::string recordedFileNumber = "1";
  // The log file of the running session ("" before its save routine opened one).
  std::string currentLogPath;

  // The body with its secret fields emptied; filled by the dispatch layer.
  HOOKS_OF(PacketStacker);
  HOOK(BlankSecrets, std::vector<std::uint8_t>(PacketSource, std::int32_t id, std::span<const std::uint8_t>));

  // Recording is switched on, the developer tools are on and the secret filter exists.
  bool IsRecording() const;

  void SetGameCode(const std::string& currentCode);
  void AddMainInfoPacketToTrackerList(std::int32_t packetNumber, std::span<const std::uint8_t> body);
  void AddPacketToTrackerList(std::int32_t packetNumber, std::span<const std::uint8_t> body);
  // Ends the session: drops what was not written, finishes and closes the log.
  void ClearPacketLogList();
  void SetUserID(const std::string& id) { userID = id; }
  void SetDateTime(const std::string& text) { logDateTime = text; }

  // The login id as it may appear in a file name or an FTP path: letters,
  // digits, '.', '_' and '-' are kept, anything else becomes '_'.
  static std::string SafeNamePart(const std::string& text);
  // The session's log file name.
  std::string LogFileName() const;

  // Upload of the logs of the current login id to the FTP server. Runs as a
  // routine on this object (the FTP client advances once per frame); its
  // result lands in lastUploadResult: false when there was nothing to upload
  // or the address is not an ftp:// or ftps:// URL.
  void OnUploadButtonClick() { UploadLogFiles(); }
  platform::Coroutine UploadLogFiles();
  void SetFolderPath();
  // Fetches every file the FTP folder lists (and its sub-folders) into the
  // local folder, for replays; names from the listing stay inside it. The
  // listing is read in the DOS form (date, time, "<DIR>" or size, name).
  platform::Coroutine DownloadLogFilesFromFTPServer(std::string url, std::string localFolder);
  struct ListingEntry {
    std::string name;
    bool folder = false;
  };
  static std::vector<ListingEntry> ParseListing(const std::string& listing);
  bool bUploading = false;
  std::optional<bool> lastUploadResult;
  // Names of the files sent by the last upload, in order.
  std::vector<std::string> uploadedFiles;

  void Awake() override;
  void OnDestroy() override;

 private:
  TrackedGamePacketInfo Copy(PacketSource source, std::int32_t n, std::span<const std::uint8_t> body) const;
  platform::Routine SaveRoutine();
  platform::Routine UploadRoutine();
  platform::Routine MakeFTPDir(std::string address, std::string path, bool* refused);
  platform::Routine DownloadRoutine(std::string url, std::string localFolder);
  platform::Routine UploadLogFileToFTPServer(std::string file, std::string name, std::string destination);

  platform::Coroutine saveRoutine_;
  bool saveFailed_ = false;
  packetlog::LogFileWriter writer_;
  std::string baseUrl_;
  std::string user_;
  std::string password_;
};
