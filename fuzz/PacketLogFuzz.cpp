// The packet log reader fed arbitrary bytes: as a compressed log file, and
// (first byte odd) as already inflated records. A log either reads whole or
// is refused with a message and no records. What it reads is checked against
// an independent walk of the format's bytes (the same verdict, the same
// records), written back it gives the very bytes it was read from, and a log
// file written from it reads as the same records.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "comm/tracker/PacketLog.h"
#include "platform/services/Deflate.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

std::uint64_t Le(std::span<const std::uint8_t> at, std::size_t n) {
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(at[i]) << (8 * i);
  return v;
}

// The format walked byte by byte: "CPKL", version 1, then records of tag 'R',
// int64 time, int32 number, uint32 length (at most 32768) and the body, up to
// the data's end. False on anything else.
bool Walk(std::span<const std::uint8_t> d, std::vector<TrackedGamePacketInfo>& out) {
  if (d.size() < 5 || d[0] != 'C' || d[1] != 'P' || d[2] != 'K' || d[3] != 'L' || d[4] != 1) return false;
  for (std::size_t at = 5; at < d.size();) {
    if (d.size() - at < 17 || d[at] != 0x52) return false;
    const std::uint64_t length = Le(d.subspan(at + 13), 4);
    if (length > 32768 || d.size() - at - 17 < length) return false;
    TrackedGamePacketInfo r;
    r.packetTime = static_cast<std::int64_t>(Le(d.subspan(at + 1), 8));
    r.packetNumber = static_cast<std::int32_t>(static_cast<std::uint32_t>(Le(d.subspan(at + 9), 4)));
    const auto body = d.subspan(at + 17, static_cast<std::size_t>(length));
    r.body.assign(body.begin(), body.end());
    out.push_back(std::move(r));
    at += 17 + static_cast<std::size_t>(length);
  }
  return true;
}

bool Same(const std::vector<TrackedGamePacketInfo>& a, const std::vector<TrackedGamePacketInfo>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].packetTime != b[i].packetTime || a[i].packetNumber != b[i].packetNumber || a[i].body != b[i].body)
      return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::span<const std::uint8_t> rest(data + 1, size - 1);
  std::vector<TrackedGamePacketInfo> records;
  std::string error;
  const bool inflatedInput = (data[0] & 1) != 0;
  const bool ok = inflatedInput ? packetlog::ParseInflated(rest, records, error) : packetlog::ReadLog(rest, records, error);
  if (!ok) Check(records.empty() && !error.empty());

  // The inflated bytes the reader saw: the input itself, or what it inflates to.
  std::vector<std::uint8_t> inflated;
  const bool inflates = inflatedInput || platform::InflateRaw(rest, inflated, packetlog::kMaxInflated);
  if (inflatedInput) inflated.assign(rest.begin(), rest.end());
  std::vector<TrackedGamePacketInfo> walked;
  Check(ok == (inflates && Walk(inflated, walked)));
  if (!ok) return 0;
  Check(Same(records, walked));

  // Written back, the records are the bytes they were read from.
  std::vector<std::uint8_t> back;
  packetlog::AppendHeader(back);
  for (const TrackedGamePacketInfo& r : records) packetlog::AppendRecord(r, back);
  Check(back == inflated);

  std::vector<TrackedGamePacketInfo> again;
  Check(packetlog::ReadLog(packetlog::WriteLog(records), again, error) && Same(again, records));
  return 0;
}
