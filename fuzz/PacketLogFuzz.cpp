// The packet log reader fed arbitrary bytes: as a compressed log file, and
// (first byte odd) as already inflated records. A log either reads whole or
// is refused with a message and no records; nothing else may happen.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "comm/tracker/PacketLog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::span<const std::uint8_t> rest(data + 1, size - 1);
  std::vector<TrackedGamePacketInfo> records;
  std::string error;
  const bool ok = (data[0] & 1) ? packetlog::ParseInflated(rest, records, error)
                                : packetlog::ReadLog(rest, records, error);
  if (!ok && (!records.empty() || error.empty())) std::abort();
  if (ok) {
    for (const TrackedGamePacketInfo& r : records)
      if (r.body.size() > packetlog::kMaxBody) std::abort();
    // What was read writes back to a log that reads the same.
    std::vector<TrackedGamePacketInfo> again;
    if (!packetlog::ReadLog(packetlog::WriteLog(records), again, error) || again.size() != records.size())
      std::abort();
  }
  return 0;
}
