#pragma once
// Engine log: what the engine and the client report, kept in memory so tests can
// read it, and echoed to standard error when asked. Developer errors are the
// programming errors the engine reports (a missing message receiver, an exception
// escaping a frame step or a routine).

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error, DeveloperError };

struct LogEntry {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void DeveloperError(std::string_view text);

  // The most recent entries (at most kCapacity), oldest first.
  static std::vector<LogEntry> Entries();
  static std::vector<std::string> DeveloperErrors();
  static bool Contains(std::string_view fragment);
  static void Clear();

  // Echo entries to standard error as they arrive (the app turns this on).
  static void SetEcho(bool echo);

  static constexpr std::size_t kCapacity = 4096;

 private:
  static void Write(LogLevel level, std::string_view text);
};

}  // namespace platform
