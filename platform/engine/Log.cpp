/*
 * Keeps engine messages in one process-wide buffer guarded by a mutex. The four level methods go
 * through Write, which appends an entry and echoes it when asked, while the queries search a copy
 * taken by Entries, so they hold no lock as they scan. The state is built on first use, so logging
 * works even during static initialisation.
 */
#include "platform/engine/Log.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace platform {
namespace {

struct LogState {
  std::mutex mutex;
  std::deque<LogEntry> entries;
  bool echo = false;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::DeveloperError: return "developer error";
  }
  return "?";
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }
void Log::DeveloperError(std::string_view text) { Write(LogLevel::DeveloperError, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Dropping the oldest entry first keeps the size at kCapacity: the 4097th message pushes out the
  // first.
  if (s.entries.size() == kCapacity) s.entries.pop_front();
  s.entries.push_back({level, std::string(text)});
  // The explicit length is needed because a string_view need not end in a zero byte.
  if (s.echo) std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

std::vector<LogEntry> Log::Entries() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  return {s.entries.begin(), s.entries.end()};
}

std::vector<std::string> Log::DeveloperErrors() {
  std::vector<std::string> out;
  for (auto& e : Entries())
    if (e.level == LogLevel::DeveloperError) out.push_back(e.text);
  return out;
}

bool Log::Contains(std::string_view fragment) {
  for (auto& e : Entries())
    if (e.text.find(fragment) != std::string::npos) return true;
  return false;
}

void Log::Clear() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.entries.clear();
}

void Log::SetEcho(bool echo) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
}

}  // namespace platform
