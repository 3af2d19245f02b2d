#pragma once
// Raw DEFLATE (no zlib or gzip header), level 9.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {

// Streaming compressor: Write any number of times, then Finish once.
class DeflateStream {
 public:
  explicit DeflateStream(int level = 9);
  ~DeflateStream();
  DeflateStream(const DeflateStream&) = delete;
  DeflateStream& operator=(const DeflateStream&) = delete;

  // Appends compressed bytes to `out` as they become available.
  void Write(std::span<const std::uint8_t> input, std::vector<std::uint8_t>& out);
  // Flushes the rest and ends the stream; later writes are ignored.
  void Finish(std::vector<std::uint8_t>& out);
  bool finished() const { return finished_; }

 private:
  void Run(std::span<const std::uint8_t> input, int flush, std::vector<std::uint8_t>& out);
  struct State;
  std::unique_ptr<State> state_;
  bool finished_ = false;
};

std::vector<std::uint8_t> DeflateRaw(std::span<const std::uint8_t> input, int level = 9);

// Inflates a whole raw DEFLATE stream. False, leaving `out` unchanged, on
// corrupt or truncated input, trailing garbage, or output beyond `maxOutput`.
bool InflateRaw(std::span<const std::uint8_t> input, std::vector<std::uint8_t>& out, std::size_t maxOutput);

}  // namespace platform
