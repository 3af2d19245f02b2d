#pragma once
// The field codec: static, stateless operations that append one field to a
// buffer or read one field from a received body, in the wire types byte, int16,
// int32, string and bytes. Integer fields are signed 32-bit in memory whatever
// their wire width: writers narrow, readers widen ("Long" is the 32-bit integer
// of this wire).
//
// Readers take the receive holder, a one-element array of buffers whose element
// 0 is the body being read; an empty holder is a programming error.
//
// A string or bytes count with its top bit set, or larger than the rest of the
// body, abandons the message being read with MalformedMessage.

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "comm/socket/ByteBuffer.h"

// The receive holder: owners keep a ReceiveHolder, readers take it as a span.
using ReceiveHolder = std::array<ByteBuffer, 1>;
using ByteBufferHolder = std::span<ByteBuffer>;

// A received body that does not hold what its fields claim.
class MalformedMessage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PKMAKER {
  // The longest text or byte array a count can carry (an int16 without its top bit).
  static constexpr std::int32_t kMaxCount = 32767;

  // Writers. Each returns whether the whole field was written; a field that does
  // not fit is dropped as the buffer drops it (a string's count and bytes are
  // checked separately). A text or array longer than kMaxCount writes nothing.
  static bool make_Byte(ByteBuffer& bBuffer, std::int32_t nByte);
  static bool make_short(ByteBuffer& bBuffer, std::int32_t nShort);
  static bool make_Long(ByteBuffer& bBuffer, std::int32_t nLong);
  static bool make_String(ByteBuffer& bBuffer, std::string_view szText);
  static bool make_ByteArray(ByteBuffer& bBuffer, std::span<const std::uint8_t> szText);

  // Readers: 0 (or the empty value) when the body has ended.
  static std::int32_t get_Byte(ByteBufferHolder bBuffer);
  static std::int32_t get_short(ByteBufferHolder bBuffer);
  static std::int32_t get_Long(ByteBufferHolder bBuffer);
  // The bytes decoded as UTF-8; a malformed sequence becomes U+FFFD.
  static std::string get_String(ByteBufferHolder bBuffer);
  static std::vector<std::uint8_t> get_ByteArray(ByteBufferHolder bBuffer);

  // Element 0 of the holder; throws std::logic_error for an empty holder.
  static ByteBuffer& Body(ByteBufferHolder bBuffer);
};

namespace utf8 {
// The text with every byte that is not part of a well-formed UTF-8 sequence
// replaced by U+FFFD; a well-formed text comes back unchanged.
std::string Decode(std::span<const std::uint8_t> bytes);
}  // namespace utf8
