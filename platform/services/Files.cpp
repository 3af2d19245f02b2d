#include "platform/services/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "platform/services/Crypto.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

std::mutex gFoldersMutex;
std::optional<std::string> gPersistent, gStreaming, gAppData;

bool WriteFully(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

void SyncParentFolder(const fs::path& path) {
  fs::path parent = path.parent_path();
  if (parent.empty()) parent = ".";
  int dfd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

std::string DefaultPersistent() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
    return (fs::path(xdg) / Files::kAppFolderName).string();
  if (const char* home = std::getenv("HOME"); home && *home)
    return (fs::path(home) / ".local/share" / Files::kAppFolderName).string();
  return (fs::temp_directory_path() / Files::kAppFolderName).string();
}

std::string DefaultAppData() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::current_path(ec).string();
  return exe.parent_path().string();
}

}  // namespace

bool Files::Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool Files::FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool Files::DirectoryExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool Files::CreateDirectory(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  return fs::is_directory(path, ec);
}

bool Files::Delete(const std::string& path) {
  std::error_code ec;
  fs::remove_all(path, ec);
  return !ec && !fs::exists(fs::symlink_status(path, ec));
}

bool Files::DeleteAllIn(const std::string& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return false;
  bool ok = true;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    std::error_code rec;
    fs::remove_all(entry.path(), rec);
    if (rec) ok = false;
  }
  return ok && !ec;
}

std::vector<std::string> Files::List(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::vector<std::uint8_t>> Files::ReadAllBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::optional<std::string> Files::ReadAllText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
}

bool Files::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes, unsigned mode) {
  fs::path target(path);
  std::error_code ec;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  fs::path temp = target;
  temp += ".tmp-" + ToHex(RandomBytes(6));
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
  if (fd < 0) return false;
  bool ok =
      ::fchmod(fd, static_cast<mode_t>(mode)) == 0 && WriteFully(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok || ::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncParentFolder(target);
  return true;
}

bool Files::WriteAllText(const std::string& path, std::string_view text) { return WriteAllBytes(path, AsBytes(text)); }

bool Files::AppendText(const std::string& path, std::string_view text) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = WriteFully(fd, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  return (::close(fd) == 0) && ok;
}

std::fstream Files::OpenForWrite(const std::string& path) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd >= 0) ::close(fd);
  return std::fstream(path, std::ios::in | std::ios::out | std::ios::binary);
}

std::optional<std::string> Files::ResolveUnder(const std::string& base, std::string_view relative) {
  fs::path rel = fs::path(std::string(relative)).lexically_normal();
  if (relative.empty() || rel.is_absolute() || rel.has_root_name()) return std::nullopt;
  for (const auto& part : rel)
    if (part == "..") return std::nullopt;
  return (fs::path(base) / rel).string();
}

std::string Files::PersistentDataPath() {
  std::lock_guard lock(gFoldersMutex);
  if (!gPersistent) gPersistent = DefaultPersistent();
  return *gPersistent;
}

void Files::SetPersistentDataPath(std::string path) {
  std::lock_guard lock(gFoldersMutex);
  gPersistent = std::move(path);
}

std::string Files::ApplicationDataPath() {
  std::lock_guard lock(gFoldersMutex);
  if (!gAppData) gAppData = DefaultAppData();
  return *gAppData;
}

void Files::SetApplicationDataPath(std::string path) {
  std::lock_guard lock(gFoldersMutex);
  gAppData = std::move(path);
}

std::string Files::StreamingAssetsPath() {
  {
    std::lock_guard lock(gFoldersMutex);
    if (gStreaming) return *gStreaming;
  }
  return (fs::path(ApplicationDataPath()) / "data").string();
}

void Files::SetStreamingAssetsPath(std::string path) {
  std::lock_guard lock(gFoldersMutex);
  gStreaming = std::move(path);
}

void Files::ResetForTests() {
  std::lock_guard lock(gFoldersMutex);
  gPersistent.reset();
  gStreaming.reset();
  gAppData.reset();
}

}  // namespace platform
