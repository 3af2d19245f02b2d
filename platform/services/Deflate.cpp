/*
 * Compresses and expands raw DEFLATE data through zlib, moving output in 16 KB pieces from a stack
 * buffer into the caller's vector. Write and Finish both go through Run, differing in the flush
 * mode, and finished_ stops either from feeding a stream already ended. DeflateRaw does one whole
 * round of these, while InflateRaw works alone.
 */
#include "platform/services/Deflate.h"

#include <zlib.h>

#include <cstdlib>

namespace platform {

struct DeflateStream::State {
  z_stream z{};
};

DeflateStream::DeflateStream(int level) : state_(std::make_unique<State>()) {
  // Negative window bits select the raw format with a 32 KB window. Aborting here means the
  // destructor always has an initialized stream to end.
  if (deflateInit2(&state_->z, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) std::abort();
}

DeflateStream::~DeflateStream() { deflateEnd(&state_->z); }

void DeflateStream::Run(std::span<const std::uint8_t> input, int flush, std::vector<std::uint8_t>& out) {
  z_stream& z = state_->z;
  z.next_in = const_cast<Bytef*>(input.data());
  z.avail_in = static_cast<uInt>(input.size());
  std::uint8_t buf[16384];
  int rc = Z_OK;
  // A full buffer may leave output pending, so 40000 pending bytes take three passes: 16384, 16384
  // and 7232. Finishing also needs Z_STREAM_END.
  do {
    z.next_out = buf;
    z.avail_out = sizeof buf;
    rc = deflate(&z, flush);
    out.insert(out.end(), buf, buf + (sizeof buf - z.avail_out));
  } while (z.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
}

void DeflateStream::Write(std::span<const std::uint8_t> input, std::vector<std::uint8_t>& out) {
  if (finished_ || input.empty()) return;
  Run(input, Z_NO_FLUSH, out);
}

void DeflateStream::Finish(std::vector<std::uint8_t>& out) {
  if (finished_) return;
  Run({}, Z_FINISH, out);
  finished_ = true;
}

std::vector<std::uint8_t> DeflateRaw(std::span<const std::uint8_t> input, int level) {
  std::vector<std::uint8_t> out;
  DeflateStream s(level);
  s.Write(input, out);
  s.Finish(out);
  return out;
}

bool InflateRaw(std::span<const std::uint8_t> input, std::vector<std::uint8_t>& out, std::size_t maxOutput) {
  z_stream z{};
  if (inflateInit2(&z, -15) != Z_OK) return false;
  z.next_in = const_cast<Bytef*>(input.data());
  z.avail_in = static_cast<uInt>(input.size());
  std::vector<std::uint8_t> result;
  std::uint8_t buf[16384];
  int rc = Z_OK;
  bool ok = false;
  for (;;) {
    z.next_out = buf;
    z.avail_out = sizeof buf;
    rc = inflate(&z, Z_NO_FLUSH);
    const std::size_t produced = sizeof buf - z.avail_out;
    // Checked before appending, so exactly maxOutput bytes still pass.
    if (result.size() + produced > maxOutput) break;
    result.insert(result.end(), buf, buf + produced);
    if (rc == Z_STREAM_END) {
      // Input left after the end marker counts as failure.
      ok = z.avail_in == 0;
      break;
    }
    if (rc != Z_OK) break;                        // corrupt data
    if (z.avail_in == 0 && produced == 0) break;  // truncated
  }
  inflateEnd(&z);
  if (ok) out.insert(out.end(), result.begin(), result.end());
  return ok;
}

}  // namespace platform
