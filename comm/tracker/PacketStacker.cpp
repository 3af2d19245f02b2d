#include "comm/tracker/PacketStacker.h"

#include <charconv>

#include "comm/socket/SocketLinks.h"
#include "comm/tracker/DeveloperTools.h"
#include "core/cGlobalInfos.h"
#include "platform/engine/Log.h"
#include "platform/net/Ftp.h"
#include "platform/services/Files.h"

std::string GameListName(EGAMELIST code) {
  switch (code) {
    case EGAMELIST::UNSELECTED: return "UNSELECTED";
    case EGAMELIST::GAME36_DAREZ: return "GAME36_DAREZ";
    case EGAMELIST::GAME37_DOMINO: return "GAME37_DOMINO";
    case EGAMELIST::GAME38_HOLDEM: return "GAME38_HOLDEM";
    case EGAMELIST::GAME39_DOMINO99: return "GAME39_DOMINO99";
    case EGAMELIST::GAME40_TIENLEN11: return "GAME40_TIENLEN11";
    case EGAMELIST::GAME41_TIENLEN: return "GAME41_TIENLEN";
    case EGAMELIST::GAME42_ANIMALDICE: return "GAME42_ANIMALDICE";
    case EGAMELIST::GAME43_GIN_RUMMY: return "GAME43_GIN_RUMMY";
    case EGAMELIST::GAME44_DAREZ_1: return "GAME44_DAREZ_1";
    case EGAMELIST::COUNT_MAX: return "COUNT_MAX";
  }
  return std::to_string(static_cast<std::int32_t>(code));
}

namespace {

std::string LogRoot() { return platform::Files::PersistentDataPath() + "/PacketTracker/"; }

}  // namespace

bool PacketStacker::IsRecording() const {
  return bRecordedWithFormatter && BlankSecrets && DeveloperTools::Enabled();
}

void PacketStacker::Awake() {
  PacketTrackerLink::IsRecording = [] {
    PacketStacker* s = Instance();
    return s != nullptr && s->IsRecording();
  };
  PacketTrackerLink::AddMainInfo = [](std::int32_t id, std::span<const std::uint8_t> body) {
    if (PacketStacker* s = Instance()) s->AddMainInfoPacketToTrackerList(id, body);
  };
  PacketTrackerLink::FillSessionIfEmpty = [](const std::string& id, const std::string& code, const std::string& time) {
    PacketStacker* s = Instance();
    if (s == nullptr) return;
    if (s->userID.empty()) s->userID = id;
    if (s->currentGameCode == EGAMELIST::UNSELECTED) s->SetGameCode(code);
    if (s->logDateTime.empty()) s->logDateTime = time;
  };
  PacketTrackerLink::AddPacket = [](std::int32_t id, std::span<const std::uint8_t> body) {
    if (PacketStacker* s = Instance()) s->AddPacketToTrackerList(id, body);
  };
  PacketTrackerLink::ClearPacketLog = [] {
    if (PacketStacker* s = Instance()) s->ClearPacketLogList();
  };
  if (bRecordedWithFormatter && !BlankSecrets)
    platform::Log::Error("packet recorder: no secret filter is installed; nothing is recorded");
}

void PacketStacker::OnDestroy() {
  ClearPacketLogList();
  PacketTrackerLink::IsRecording = nullptr;
  PacketTrackerLink::AddMainInfo = nullptr;
  PacketTrackerLink::FillSessionIfEmpty = nullptr;
  PacketTrackerLink::AddPacket = nullptr;
  PacketTrackerLink::ClearPacketLog = nullptr;
}

void PacketStacker::SetGameCode(const std::string& currentCode) {
  std::int32_t value = 0;
  const char* end = currentCode.data() + currentCode.size();
  auto [ptr, ec] = std::from_chars(currentCode.data(), end, value);
  if (!currentCode.empty() && ec == std::errc() && ptr == end) currentGameCode = static_cast<EGAMELIST>(value);
}

TrackedGamePacketInfo PacketStacker::Copy(PacketSource source, std::int32_t n,
                                          std::span<const std::uint8_t> body) const {
  TrackedGamePacketInfo r;
  r.packetTime = packetlog::NowTicks();
  r.packetNumber = n;
  if (BlankSecrets) r.body = BlankSecrets(source, n, body);
  if (r.body.size() > packetlog::kMaxBody) r.body.resize(packetlog::kMaxBody);
  return r;
}

void PacketStacker::AddMainInfoPacketToTrackerList(std::int32_t packetNumber, std::span<const std::uint8_t> body) {
  TrackedGamePacketInfo r = Copy(PacketSource::Main, packetNumber, body);
  if (cGlobalInfos::_g_strLoginID != userID) userID = cGlobalInfos::_g_strLoginID;
  // The latest profile is kept for the next session's log, whenever it comes.
  if (packetNumber == 12) mainInfo = r;
  if (mainInfoPackets.empty() && packetNumber != 12 && mainInfo) mainInfoPackets.push_back(*mainInfo);
  if (!mainInfoPackets.empty() && mainInfoPackets.front().packetNumber == 12 && packetNumber == 12)
    mainInfoPackets.clear();
  mainInfoPackets.push_back(std::move(r));
}

void PacketStacker::AddPacketToTrackerList(std::int32_t packetNumber, std::span<const std::uint8_t> body) {
  savedPacketInfoList.push_back(Copy(PacketSource::Room, packetNumber, body));
  bRecordTick = true;
  if (!saveRoutine_.running() && !saveFailed_) saveRoutine_ = StartCoroutine(SaveRoutine());
}

std::string PacketStacker::SafeNamePart(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                      c == '_' || c == '-';
    if (!keep) c = '_';
  }
  return out;
}

std::string PacketStacker::LogFileName() const {
  return GameListName(currentGameCode) + "_" + logDateTime + "_Log_" + SafeNamePart(userID) + ".bin";
}

platform::Routine PacketStacker::SaveRoutine() {
  const std::string folder = LogRoot() + GameListName(currentGameCode) + "/";
  if (!platform::Files::CreateDirectory(folder)) {
    platform::Log::Error("packet recorder: cannot create " + folder);
    saveFailed_ = true;
    co_return;
  }
  if (savedLogsFolderPath.empty()) SetFolderPath();
  const std::string path = folder + LogFileName();
  if (!writer_.Open(path)) {
    platform::Log::Error("packet recorder: cannot open " + path);
    saveFailed_ = true;
    co_return;
  }
  currentLogPath = path;
  for (;;) {
    if (bRecordTick) {
      while (!mainInfoPackets.empty()) {
        writer_.Write(mainInfoPackets.front());
        mainInfoPackets.pop_front();
      }
      for (const TrackedGamePacketInfo& r : savedPacketInfoList) writer_.Write(r);
      savedPacketInfoList.clear();
      writer_.Flush();
      bRecordTick = false;
    } else if (!bRecordedWithFormatter) {
      break;
    }
    co_await platform::NextFrame{};
  }
  writer_.Finish();
}

void PacketStacker::ClearPacketLogList() {
  savedPacketInfoList.clear();
  mainInfoPackets.clear();
  currentGameCode = EGAMELIST::UNSELECTED;
  recordedIndex = 0;
  recordedFileNumber = std::string("1");
  logDateTime.clear();
  if (saveRoutine_.running()) StopCoroutine(saveRoutine_);
  if (writer_.IsOpen()) writer_.Finish();
  saveRoutine_ = {};
  saveFailed_ = false;
  bRecordTick = false;
}

// ---------------------------------------------------------------------------
// Upload.

void PacketStacker::SetFolderPath() {
  if (savedLogsFolderPath.empty()) savedLogsFolderPath = LogRoot();
}

platform::Coroutine PacketStacker::UploadLogFiles() {
  lastUploadResult.reset();
  return StartCoroutine(UploadRoutine());
}

platform::Routine PacketStacker::MakeFTPDir(std::string address, std::string path, bool* refused) {
  bool bFolderExistsOnServer = false;
  std::string current = address;
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = path.find('/', start);
    const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    current += "/" + part;
    platform::FtpRequest mkd = platform::Ftp::MakeDirectory(current, {user_, password_});
    co_await mkd;
    if (!mkd.succeeded()) bFolderExistsOnServer = true;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  *refused = bFolderExistsOnServer;
}

platform::Routine PacketStacker::UploadLogFileToFTPServer(std::string file, std::string name,
                                                          std::string destination) {
  const std::string target =
      !destination.empty() ? destination + "/" + name : baseUrl_ + "/" + SafeNamePart(userID) + "/" + name;
  std::optional<std::vector<std::uint8_t>> bytes = platform::Files::ReadAllBytes(file);
  if (!bytes) {
    platform::Log::Warning("packet log upload: cannot read " + file);
    co_return;
  }
  platform::FtpRequest stor = platform::Ftp::Upload(target, std::move(*bytes), {user_, password_});
  co_await stor;
  if (stor.succeeded()) {
    uploadedFiles.push_back(name);
  } else {
    platform::Log::Warning("packet log upload of " + name + " failed: " + stor.error());
  }
}

platform::Routine PacketStacker::UploadRoutine() {
  bUploading = true;
  uploadedFiles.clear();
  bool result = false;
  baseUrl_ = !urlForFTPServer.empty() ? urlForFTPServer : ClientConfig::String("packetLog.uploadUrl").value_or("");
  user_ = !ftpUser.empty() ? ftpUser : ClientConfig::String("packetLog.user").value_or("");
  password_ = !ftpPassword.empty() ? ftpPassword : ClientConfig::String("packetLog.password").value_or("");
  while (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
  const bool urlOk = (baseUrl_.starts_with("ftp://") && baseUrl_.size() > 6) ||
                     (baseUrl_.starts_with("ftps://") && baseUrl_.size() > 7);

  if (!DeveloperTools::Enabled()) {
    platform::Log::Warning("packet log upload: the developer tools are off");
  } else if (!urlOk) {
    platform::Log::Error("packet log upload: the upload address is not an ftp:// or ftps:// URL");
  } else {
    if (userID.empty() || userID != cGlobalInfos::_g_strLoginID) userID = cGlobalInfos::_g_strLoginID;
    SetFolderPath();
    const std::string id = SafeNamePart(userID);
    std::vector<std::string> folders;
    for (const std::string& name : platform::Files::List(savedLogsFolderPath))
      if (platform::Files::DirectoryExists(savedLogsFolderPath + "/" + name)) folders.push_back(name);
    result = !folders.empty();
    for (const std::string& sub : folders) {
      const std::string local = savedLogsFolderPath + "/" + sub;
      std::vector<std::string> files;
      for (const std::string& name : platform::Files::List(local))
        if (platform::Files::FileExists(local + "/" + name)) files.push_back(name);
      if (files.empty()) {
        result = false;
        break;
      }
      bool refused = false;
      co_await MakeFTPDir(baseUrl_, id, &refused);
      co_await MakeFTPDir(baseUrl_, id, &refused);
      if (refused) co_await MakeFTPDir(baseUrl_ + "/" + id, SafeNamePart(sub), &refused);
      const std::string destination = baseUrl_ + "/" + id + "/" + SafeNamePart(sub);
      for (const std::string& name : files) {
        // The login id must be the file name's whole id part: "_Log_" + id + ".bin",
        // so a log of another id that merely contains this one stays local.
        if (name.find(".bin") == std::string::npos || name.find(".meta") != std::string::npos ||
            name.find("_Log_" + id + ".bin") == std::string::npos)
          continue;
        co_await UploadLogFileToFTPServer(local + "/" + name, name, destination);
      }
    }
  }
  lastUploadResult = result;
  bUploading = false;
}

// ---------------------------------------------------------------------------
// Download.

std::vector<PacketStacker::ListingEntry> PacketStacker::ParseListing(const std::string& listing) {
  std::vector<ListingEntry> out;
  std::size_t start = 0;
  while (start < listing.size()) {
    std::size_t end = listing.find('\n', start);
    if (end == std::string::npos) end = listing.size();
    std::string line = listing.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // At most 9 parts split at blanks: the ninth keeps the rest of the line.
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at < line.size() && parts.size() < 9) {
      while (at < line.size() && line[at] == ' ') ++at;
      if (at >= line.size()) break;
      std::size_t stop = parts.size() == 8 ? line.size() : line.find(' ', at);
      if (stop == std::string::npos) stop = line.size();
      parts.push_back(line.substr(at, stop - at));
      at = stop;
    }
    if (parts.size() < 4) continue;
    const std::string& name = parts[3];
    // A name from the server must stay one entry of the local folder.
    if (name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos) continue;
    out.push_back({name, parts[2] == "<DIR>"});
  }
  return out;
}

platform::Coroutine PacketStacker::DownloadLogFilesFromFTPServer(std::string url, std::string localFolder) {
  return StartCoroutine(DownloadRoutine(std::move(url), std::move(localFolder)));
}

platform::Routine PacketStacker::DownloadRoutine(std::string url, std::string localFolder) {
  user_ = !ftpUser.empty() ? ftpUser : ClientConfig::String("packetLog.user").value_or("");
  password_ = !ftpPassword.empty() ? ftpPassword : ClientConfig::String("packetLog.password").value_or("");
  if (!DeveloperTools::Enabled()) co_return;
  if (!url.ends_with("/")) url += "/";
  platform::FtpRequest list = platform::Ftp::List(url, {user_, password_});
  co_await list;
  if (!list.succeeded()) {
    platform::Log::Warning("packet log download: cannot list " + url + ": " + list.error());
    co_return;
  }
  platform::Files::CreateDirectory(localFolder);
  for (const ListingEntry& entry : ParseListing(list.text())) {
    const std::string local = localFolder + "/" + entry.name;
    if (entry.folder) {
      co_await DownloadRoutine(url + entry.name + "/", local);
      continue;
    }
    platform::FtpRequest retr = platform::Ftp::Download(url + entry.name, {user_, password_});
    co_await retr;
    if (!retr.succeeded() || !platform::Files::WriteAllBytes(local, retr.bytes()))
      platform::Log::Warning("packet log download of " + entry.name + " failed");
  }
}
