#pragma once
// File operations and the app's well-known folders. Every operation reports
// failure through its result; none throws.

#include <chrono>
#include <cstdint>
#include <functional>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Files {
 public:
  static bool Exists(const std::string& path);  // file or folder
  static bool FileExists(const std::string& path);
  static bool DirectoryExists(const std::string& path);
  // Creates the folder and any missing parents; true when it exists afterwards.
  static bool CreateDirectory(const std::string& path);
  // Deletes a file, or a folder with everything in it. True when nothing is
  // left at the path (a missing path counts as deleted).
  static bool Delete(const std::string& path);
  // Deletes everything inside the folder and keeps the folder itself.
  static bool DeleteAllIn(const std::string& folder);
  // Names of the entries of a folder, sorted; empty when it cannot be read.
  static std::vector<std::string> List(const std::string& folder);

  static std::optional<std::string> ReadAllText(const std::string& path);
  static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::string& path);
  // Writes a temporary file beside the target and renames it over the
  // target: readers see the old or the new content, never a part, and a
  // crash of the process loses no write that returned. The file and its
  // folder are flushed to disk by a thread of the module's own, moments
  // later: a loss of power before that brings back the content before the
  // write (see the marker in Files.cpp), never a part. Missing parent
  // folders are created. `mode` is the new file's permission.
  static bool WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes, unsigned mode = 0644);
  static bool WriteAllText(const std::string& path, std::string_view text);
  static bool AppendText(const std::string& path, std::string_view text);
  // Waits, at most `bound`, until every write made so far is flushed; false
  // when some is not yet.
  static bool WaitFlushed(std::chrono::milliseconds bound);
  // Opens for reading and writing at the start, creating the file when it is
  // missing and keeping its content when it exists. Check is_open().
  static std::fstream OpenForWrite(const std::string& path);

  // `relative` joined under `base`, or none when it is absolute or climbs out
  // of `base` with "..". For names that come from outside the app.
  static std::optional<std::string> ResolveUnder(const std::string& base, std::string_view relative);

  // Folder for data kept between runs (settings, caches, logs). Default:
  // $XDG_DATA_HOME/<app>, else ~/.local/share/<app>.
  static std::string PersistentDataPath();
  static void SetPersistentDataPath(std::string path);
  // Read-only data shipped with the app. Default: <application data>/data.
  static std::string StreamingAssetsPath();
  static void SetStreamingAssetsPath(std::string path);
  // The folder of the app's own files. Default: the executable's folder.
  static std::string ApplicationDataPath();
  static void SetApplicationDataPath(std::string path);

  static constexpr const char* kAppFolderName = "casino-client";

  // Back to the default folders.
  static void ResetForTests();
  // Called with each file or folder flushed, on the thread that flushes it.
  static void SetFlushHookForTests(std::function<void(const std::string& path)> hook);
  // While held, no flush is made behind the writers.
  static void HoldFlushesForTests(bool hold);
  // The boot that markers name (empty: flushes before each write returns);
  // forgets the folders looked at and the pending flushes.
  static void SetBootForTests(std::string boot);
};

}  // namespace platform
