/*
 * Turns received messages into a compressed log and back. AppendHeader and AppendRecord produce
 * the plain bytes, which WriteLog compresses in one go and LogFileWriter compresses as a running
 * stream; ReadLog inflates a file and hands the result to ParseInflated. In the writer, compressed
 * bytes collect in memory and reach the file only through Flush, which Finish also calls.
 */
#include "comm/tracker/PacketLog.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>

#include "platform/engine/Time.h"

namespace packetlog {

namespace {

constexpr std::uint8_t kMagic[4] = {'C', 'P', 'K', 'L'};
constexpr std::uint8_t kRecordTag = 0x52;
// Tag, time, number and body length: 17 bytes before the body.
constexpr std::size_t kRecordHead = 1 + 8 + 4 + 4;

// Lowest byte first, whatever the machine's own byte order: 0x0102 in 4 bytes becomes 02 01 00 00.
void PutLe(std::vector<std::uint8_t>& out, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
std::uint64_t GetLe(std::span<const std::uint8_t> in, std::size_t at, int bytes) {
  std::uint64_t v = 0;
  // The byte is widened before the shift, since a shift of 32 or more would not fit the int it
  // would otherwise be promoted to.
  for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint64_t>(in[at + static_cast<std::size_t>(i)]) << (8 * i);
  return v;
}

}  // namespace

std::int64_t NowTicks() {
  using namespace std::chrono;
  // One tick is 100 ns, so a second counts 10,000,000 ticks; the division drops any remainder.
  return duration_cast<nanoseconds>(platform::Time::Now().time_since_epoch()).count() / 100;
}

void AppendHeader(std::vector<std::uint8_t>& out) {
  out.insert(out.end(), std::begin(kMagic), std::end(kMagic));
  out.push_back(kVersion);
}

void AppendRecord(const TrackedGamePacketInfo& record, std::vector<std::uint8_t>& out) {
  // A longer body is cut to the limit, and the stored length is the cut one, so the reader's
  // length check accepts every record written here.
  const std::size_t n = std::min(record.body.size(), kMaxBody);
  out.push_back(kRecordTag);
  PutLe(out, static_cast<std::uint64_t>(record.packetTime), 8);
  PutLe(out, static_cast<std::uint32_t>(record.packetNumber), 4);
  PutLe(out, n, 4);
  out.insert(out.end(), record.body.begin(), record.body.begin() + static_cast<std::ptrdiff_t>(n));
}

bool ParseInflated(std::span<const std::uint8_t> data, std::vector<TrackedGamePacketInfo>& out, std::string& error) {
  out.clear();
  if (data.size() < sizeof kMagic + 1 || !std::equal(std::begin(kMagic), std::end(kMagic), data.begin())) {
    error = "not a packet log (no header)";
    return false;
  }
  if (data[4] != kVersion) {
    error = "packet log format version " + std::to_string(data[4]) + " is not supported";
    return false;
  }
  // Records gather in a local list and move to the caller's only at the end, so a fault in a late
  // record leaves nothing of the earlier ones behind.
  std::vector<TrackedGamePacketInfo> records;
  std::size_t at = 5;
  // A log with one 3-byte body is 5 + 17 + 3 = 25 bytes: the head starts at 5, the body at 22, and
  // the loop ends at 25. A header alone is a valid log with no records.
  while (at < data.size()) {
    const std::size_t index = records.size();
    if (data.size() - at < kRecordHead) {
      error = "packet log record " + std::to_string(index) + " is cut short";
      return false;
    }
    if (data[at] != kRecordTag) {
      error = "packet log record " + std::to_string(index) + " has an unknown tag";
      return false;
    }
    TrackedGamePacketInfo r;
    r.packetTime = static_cast<std::int64_t>(GetLe(data, at + 1, 8));
    r.packetNumber = static_cast<std::int32_t>(static_cast<std::uint32_t>(GetLe(data, at + 9, 4)));
    const std::uint64_t length = GetLe(data, at + 13, 4);
    at += kRecordHead;
    // Checked before the body is copied, so a false length cannot cause a large allocation.
    if (length > kMaxBody) {
      error = "packet log record " + std::to_string(index) + " claims a body of " + std::to_string(length) + " bytes";
      return false;
    }
    // The position never passes the end of the data, so this unsigned subtraction cannot wrap
    // around.
    if (data.size() - at < length) {
      error = "packet log record " + std::to_string(index) + " is cut short";
      return false;
    }
    r.body.assign(data.begin() + static_cast<std::ptrdiff_t>(at),
                  data.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += static_cast<std::size_t>(length);
    records.push_back(std::move(r));
  }
  out = std::move(records);
  return true;
}

bool ReadLog(std::span<const std::uint8_t> file, std::vector<TrackedGamePacketInfo>& out, std::string& error) {
  out.clear();
  std::vector<std::uint8_t> inflated;
  if (!platform::InflateRaw(file, inflated, kMaxInflated)) {
    error = "the packet log's compressed data is broken, cut short or too large";
    return false;
  }
  return ParseInflated(inflated, out, error);
}

std::vector<std::uint8_t> WriteLog(std::span<const TrackedGamePacketInfo> records) {
  std::vector<std::uint8_t> plain;
  AppendHeader(plain);
  for (const TrackedGamePacketInfo& r : records) AppendRecord(r, plain);
  return platform::DeflateRaw(plain, 9);
}

struct LogFileWriter::State {
  std::ofstream file;
  std::optional<platform::DeflateStream> deflate;
  std::vector<std::uint8_t> pending;
  std::vector<std::uint8_t> plain;
  // Once a flush has failed this stays false until the next Open, so Finish also reports an
  // earlier failure.
  bool ok = true;
};

LogFileWriter::LogFileWriter() : state_(std::make_unique<State>()) {}
// Defined here because State is complete only in this file, and the unique_ptr needs the full type
// to delete it.
LogFileWriter::~LogFileWriter() {
  if (IsOpen()) Finish();
}

bool LogFileWriter::Open(const std::string& path) {
  if (IsOpen()) Finish();
  // A fresh state drops the finished stream, leftover bytes and failure flag of the previous log.
  state_ = std::make_unique<State>();
  state_->file.open(path, std::ios::binary | std::ios::out | std::ios::trunc);
  if (!state_->file.is_open()) return false;
  state_->deflate.emplace(9);
  AppendHeader(state_->plain);
  // The header passes through the same stream as the records, so the whole file inflates as one
  // piece.
  state_->deflate->Write(state_->plain, state_->pending);
  state_->plain.clear();
  return true;
}

bool LogFileWriter::IsOpen() const { return state_->file.is_open() && state_->deflate && !state_->deflate->finished(); }

bool LogFileWriter::Write(const TrackedGamePacketInfo& record) {
  if (!IsOpen()) return false;
  state_->plain.clear();
  AppendRecord(record, state_->plain);
  // Nothing is written to disk here; the compressed bytes grow in memory until Flush or Finish.
  state_->deflate->Write(state_->plain, state_->pending);
  return true;
}

bool LogFileWriter::Flush() {
  // Tests the file rather than IsOpen, because Finish calls this after the stream has ended, when
  // IsOpen is already false.
  if (!state_->file.is_open()) return false;
  if (!state_->pending.empty()) {
    state_->file.write(reinterpret_cast<const char*>(state_->pending.data()),
                       static_cast<std::streamsize>(state_->pending.size()));
    state_->pending.clear();
  }
  state_->file.flush();
  state_->ok = state_->ok && state_->file.good();
  return state_->ok;
}

bool LogFileWriter::Finish() {
  if (!state_->file.is_open()) return false;
  // The stream's closing bytes go to the pending buffer first, so the flush must follow this and
  // come before the file closes.
  if (state_->deflate && !state_->deflate->finished()) state_->deflate->Finish(state_->pending);
  const bool ok = Flush();
  state_->file.close();
  return ok;
}

}  // namespace packetlog
