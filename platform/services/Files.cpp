#include "platform/services/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <pthread.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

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

fs::path FolderOf(const fs::path& path) {
  fs::path parent = path.parent_path();
  return parent.empty() ? fs::path(".") : parent;
}

// Never destroyed: the flushing thread may still call it while the process exits.
std::function<void(const std::string&)>& FlushHook() {
  static auto* hook = new std::function<void(const std::string&)>();
  return *hook;
}

// One name per file or folder, however a caller spells it: absolute, without
// "." or ".." parts or a trailing separator.
std::string Key(const fs::path& path) {
  std::error_code ec;
  fs::path key = fs::absolute(path, ec);
  if (ec) key = path;
  key = key.lexically_normal();
  if (!key.has_filename() && key.has_relative_path()) key = key.parent_path();
  return key.string();
}

// Flushes a file or folder by name; a path that is gone has nothing to flush.
bool Flush(const fs::path& path, bool folder) {
  if (FlushHook()) FlushHook()(path.string());
  int fd = ::open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// The temporary file beside `target` with `bytes` in it, closed; empty on failure.
fs::path WriteTemp(const fs::path& target, std::span<const std::uint8_t> bytes, unsigned mode, bool flush) {
  fs::path temp = target;
  temp += ".tmp-" + ToHex(RandomBytes(6));
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
  if (fd < 0) return {};
  if (flush && FlushHook()) FlushHook()(temp.string());
  bool ok = ::fchmod(fd, static_cast<mode_t>(mode)) == 0 && WriteFully(fd, bytes.data(), bytes.size()) &&
            (!flush || ::fsync(fd) == 0);
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    ::unlink(temp.c_str());
    return {};
  }
  return temp;
}

// Writes go to disk behind the caller. WriteAllBytes renames the new content
// over the target at once (so a crash of the process loses no write that
// returned) and leaves the flushes to a thread of its own. Until that thread
// has flushed the file and its folder, a marker beside the file says so:
// ".<name>.was.<boot>", a hard link to the content before the write (which
// was on disk), or ".<name>.new.<boot>" when there was none, <boot> naming
// the system's boot. The marker is made before the rename, and a file
// system's journal keeps its changes to names in order, so a rename that
// reached the disk comes with its marker. A marker found later:
// - of this boot: the process that wrote died, the new content is whole in
//   the system's memory: it is flushed, the marker goes;
// - of another boot: the power went before the flush, the new content may be
//   lost or a part: the content before the write comes back (or the file
//   goes), so a loss of power costs the last moments' writes, never a file.
// Markers of a folder are looked for once per process, before its first use.
class Flusher {
 public:
  static Flusher& The() {
    static Flusher* flusher = new Flusher();  // never destroyed: its thread may run at exit
    return *flusher;
  }

  Flusher() {
    std::string id;
    if (std::ifstream in("/proc/sys/kernel/random/boot_id"); in && std::getline(in, id))
      id.erase(std::remove(id.begin(), id.end(), '-'), id.end());
    if (id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos) boot_ = id;
    // A child process has no flushing thread: it flushes its own writes, and
    // its parent those it made.
    pthread_atfork([] { The().m_.lock(); }, [] { The().m_.unlock(); },
                   [] {
                     Flusher& f = The();
                     f.m_.unlock();
                     if (f.thread_) (void)f.thread_.release();
                     f.pending_.clear();
                     f.queue_.clear();
                     f.busy_ = false;
                   });
    // A process that ends normally waits, a bounded while, for its writes to
    // reach the disk: after a clean shutdown of the system a marker left
    // behind would bring back what came before them.
    std::atexit([] { The().WaitFlushed(std::chrono::seconds(5)); });
  }

  // False when writes cannot be flushed behind (no boot is known): the
  // caller then flushes before it returns.
  bool Behind() {
    std::lock_guard lock(m_);
    return !boot_.empty();
  }

  // Looks once for markers in `folder` and settles them.
  void Settle(const fs::path& where) {
    const fs::path folder = Key(where);
    std::lock_guard lock(m_);
    if (boot_.empty() || !settled_.insert(folder.string()).second) return;
    std::error_code ec;
    bool restored = false;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
      const std::string name = entry.path().filename().string();
      std::string target, boot;
      bool was = false;
      if (!ParseMarker(name, target, was, boot)) continue;
      const fs::path file = folder / target;
      if (boot == boot_) {
        if (!pending_.count(file.string())) Queue(file.string(), entry.path().string());
        continue;
      }
      if (was) {
        ::rename(entry.path().c_str(), file.c_str());
      } else {
        ::unlink(file.c_str());
        ::unlink(entry.path().c_str());
      }
      restored = true;
    }
    if (restored) Queue(folder.string(), {});
  }

  // Renames `temp` over `target`, marked unflushed until the thread has
  // flushed it. False, with `temp` left as it is, when no marker could be made.
  bool Replace(const fs::path& temp, const fs::path& target, bool& renamed) {
    std::lock_guard lock(m_);
    renamed = false;
    std::string marker;
    // A write not yet flushed keeps the marker of the content before it.
    auto it = pending_.find(target.string());
    const bool marked = it != pending_.end() && !it->second.marker.empty() && ::access(it->second.marker.c_str(), F_OK) == 0;
    if (!marked) {
      std::error_code ec;
      const bool existed = fs::is_regular_file(target, ec);
      marker = (FolderOf(target) / ("." + target.filename().string() + (existed ? ".was." : ".new.") + boot_)).string();
      ::unlink(marker.c_str());
      bool made = false;
      if (existed) {
        made = ::link(target.c_str(), marker.c_str()) == 0;
      } else {
        int fd = ::open(marker.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        made = fd >= 0 && ::close(fd) == 0;
      }
      if (!made) {
        ::unlink(marker.c_str());
        return false;
      }
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
      if (!marked) ::unlink(marker.c_str());
      return true;
    }
    renamed = true;
    if (marked)
      Requeue(target.string());
    else
      Queue(target.string(), marker);
    return true;
  }

  // A file deleted or a folder emptied: what was pending under it is dropped.
  void Forget(const std::string& path) {
    std::lock_guard lock(m_);
    const std::string prefix = path + "/";
    for (auto it = pending_.begin(); it != pending_.end();) {
      if (it->first == path || it->first.rfind(prefix, 0) == 0) {
        if (!it->second.marker.empty()) ::unlink(it->second.marker.c_str());
        it = pending_.erase(it);
      } else {
        ++it;
      }
    }
  }

  bool WaitFlushed(std::chrono::milliseconds bound) {
    std::unique_lock lock(m_);
    return done_.wait_for(lock, bound, [&] { return queue_.empty() && !busy_; });
  }

  void Hold(bool hold) {
    {
      std::lock_guard lock(m_);
      held_ = hold;
    }
    cv_.notify_all();
  }

  void SetBoot(std::string boot) {
    std::lock_guard lock(m_);
    boot_ = std::move(boot);
    settled_.clear();
    pending_.clear();
    queue_.clear();
  }

  static bool IsMarker(const std::string& name) {
    std::string target, boot;
    bool was = false;
    return ParseMarker(name, target, was, boot);
  }

 private:
  struct Pending {
    std::string marker;  // empty for a folder to flush
    std::uint64_t generation = 0;
  };

  static bool ParseMarker(const std::string& name, std::string& target, bool& was, std::string& boot) {
    constexpr std::size_t kBoot = 32, kKind = 5;  // ".was." / ".new."
    if (name.size() < 1 + 1 + kKind + kBoot || name[0] != '.') return false;
    boot = name.substr(name.size() - kBoot);
    if (boot.find_first_not_of("0123456789abcdef") != std::string::npos) return false;
    const std::string kind = name.substr(name.size() - kBoot - kKind, kKind);
    if (kind != ".was." && kind != ".new.") return false;
    was = kind == ".was.";
    target = name.substr(1, name.size() - kBoot - kKind - 1);
    return !target.empty();
  }

  // Locked.
  void Queue(const std::string& path, std::string marker) {
    pending_[path] = Pending{std::move(marker), ++generation_};
    queue_.push_back(path);
    Wake();
  }
  void Requeue(const std::string& path) {
    pending_[path].generation = ++generation_;
    queue_.push_back(path);
    Wake();
  }
  void Wake() {
    if (!thread_) thread_ = std::make_unique<std::thread>([this] { Run(); });
    cv_.notify_one();
  }

  void Run() {
    std::unique_lock lock(m_);
    for (;;) {
      cv_.wait(lock, [&] { return !queue_.empty() && !held_; });
      const std::string path = queue_.front();
      queue_.pop_front();
      auto it = pending_.find(path);
      if (it == pending_.end()) {
        done_.notify_all();
        continue;
      }
      const Pending job = it->second;
      busy_ = true;
      lock.unlock();
      const bool folder = job.marker.empty();
      bool ok = Flush(path, folder);
      if (!folder) ok = Flush(FolderOf(path), true) && ok;
      lock.lock();
      busy_ = false;
      it = pending_.find(path);
      // A later write of the same file is flushed on its own turn. A failed
      // flush keeps its marker (and the file stays pending, so that later
      // writes keep that marker too), which the next start settles.
      if (ok && it != pending_.end() && it->second.generation == job.generation) {
        if (!folder) ::unlink(job.marker.c_str());
        pending_.erase(it);
      }
      done_.notify_all();
    }
  }

  std::mutex m_;
  std::condition_variable cv_, done_;
  std::unique_ptr<std::thread> thread_;
  std::string boot_;
  std::set<std::string> settled_;
  std::map<std::string, Pending> pending_;
  std::deque<std::string> queue_;
  std::uint64_t generation_ = 0;
  bool held_ = false, busy_ = false;
};

void Settle(const std::string& path) { Flusher::The().Settle(FolderOf(fs::path(Key(path)))); }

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
  Settle(path);
  std::error_code ec;
  return fs::exists(path, ec);
}

bool Files::FileExists(const std::string& path) {
  Settle(path);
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
  Settle(path);
  Flusher::The().Forget(Key(path));
  std::error_code ec;
  fs::remove_all(path, ec);
  return !ec && !fs::exists(fs::symlink_status(path, ec));
}

bool Files::DeleteAllIn(const std::string& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return false;
  Flusher::The().Forget(Key(folder));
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
  Flusher::The().Settle(folder);
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    std::string name = entry.path().filename().string();
    if (!Flusher::IsMarker(name)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::vector<std::uint8_t>> Files::ReadAllBytes(const std::string& path) {
  Settle(path);
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::optional<std::string> Files::ReadAllText(const std::string& path) {
  Settle(path);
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
  target = Key(target);
  Flusher& flusher = Flusher::The();
  if (flusher.Behind()) {
    flusher.Settle(FolderOf(target));
    const fs::path temp = WriteTemp(target, bytes, mode, false);
    if (temp.empty()) return false;
    bool renamed = false;
    if (flusher.Replace(temp, target, renamed)) {
      if (!renamed) ::unlink(temp.c_str());
      return renamed;
    }
    ::unlink(temp.c_str());
  }
  // Without a marker the content is flushed before it takes the name.
  const fs::path temp = WriteTemp(target, bytes, mode, true);
  if (temp.empty()) return false;
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  Flush(FolderOf(target), true);
  return true;
}

bool Files::WaitFlushed(std::chrono::milliseconds bound) { return Flusher::The().WaitFlushed(bound); }

void Files::SetFlushHookForTests(std::function<void(const std::string& path)> hook) {
  FlushHook() = std::move(hook);
}

void Files::HoldFlushesForTests(bool hold) { Flusher::The().Hold(hold); }

void Files::SetBootForTests(std::string boot) { Flusher::The().SetBoot(std::move(boot)); }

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
  // The flushing thread settles its markers first: a test then removes its
  // folder with nothing changing in it.
  WaitFlushed(std::chrono::seconds(5));
  std::lock_guard lock(gFoldersMutex);
  gPersistent.reset();
  gStreaming.reset();
  gAppData.reset();
}

}  // namespace platform
