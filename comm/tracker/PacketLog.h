#pragma once
// The packet log of a room session: received messages with the local time at
// which each was taken from its connection, in one file of raw DEFLATE.
//
// Inflated, a log is a fixed format of this client's own, read back without
// creating any type that the file names:
//   header  "CPKL" then the format version (uint8, currently 1)
//   record  tag 0x52 ('R'), packetTime int64, packetNumber int32,
//           body length uint32 (at most 32768), body bytes
// repeated until the data ends, all integers little-endian. A log that does not
// start with the header, has an unknown version, a record cut short, an unknown
// tag or a body longer than a message can be is refused whole.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/services/Deflate.h"

// One received message.
struct TrackedGamePacketInfo {
  // Local wall-clock time in 100-nanosecond ticks since 1970-01-01.
  std::int64_t packetTime = 0;
  // The message number as it came in the frame (main id or room number).
  std::int32_t packetNumber = 0;
  // The body: the bytes after the message number.
  std::vector<std::uint8_t> body;
};

namespace packetlog {

inline constexpr std::uint8_t kVersion = 1;
inline constexpr std::size_t kMaxBody = 32768;
// The most a log may inflate to; larger logs are refused.
inline constexpr std::size_t kMaxInflated = 256u * 1024u * 1024u;

// The local clock (platform::Time::Now) in the record's ticks.
std::int64_t NowTicks();

// The inflated bytes of records (with the header when withHeader).
void AppendHeader(std::vector<std::uint8_t>& out);
void AppendRecord(const TrackedGamePacketInfo& record, std::vector<std::uint8_t>& out);

// Reads an inflated log. On any fault returns false with a message, and
// leaves `out` empty.
bool ParseInflated(std::span<const std::uint8_t> data, std::vector<TrackedGamePacketInfo>& out, std::string& error);
// Inflates and reads a whole log file's content.
bool ReadLog(std::span<const std::uint8_t> file, std::vector<TrackedGamePacketInfo>& out, std::string& error);
// A whole log file's content for the records (used by tests and tools).
std::vector<std::uint8_t> WriteLog(std::span<const TrackedGamePacketInfo> records);

// A log being written: the header, then records as they come, compressed
// into the file as one stream. Finish ends the stream and closes the file.
class LogFileWriter {
 public:
  LogFileWriter();
  ~LogFileWriter();
  LogFileWriter(const LogFileWriter&) = delete;
  LogFileWriter& operator=(const LogFileWriter&) = delete;

  // Opens (creating or overwriting from its start) the file; false when it cannot.
  bool Open(const std::string& path);
  bool IsOpen() const;
  bool Write(const TrackedGamePacketInfo& record);
  // Flushes what was compressed so far to the file (the stream stays open).
  bool Flush();
  // Ends the compressed stream and closes the file.
  bool Finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace packetlog
