/*
 * Appends typed fields to a ByteBuffer and reads them back, with nothing on the wire to tell the
 * type, so reader and writer must agree on the field order. Writers detect a dropped field by
 * comparing the buffer's end position before and after the put. Text and byte arrays share one
 * counted form, written by WriteCounted and read by ReadCounted, which checks the count before it
 * takes the bytes; text then passes through utf8::Decode.
 */
#include "comm/socket/PKMAKER.h"

namespace {

bool WriteCounted(ByteBuffer& b, const std::uint8_t* data, std::size_t size) {
  if (size > static_cast<std::size_t>(PKMAKER::kMaxCount)) return false;
  const std::int32_t before = b.GetEndPos();
  b.putShort(static_cast<std::int16_t>(size));
  if (size > 0) b.put(std::span<const std::uint8_t>(data, size));
  // A 5-byte text must move the end by 7. If the count fits but the bytes are dropped, the end
  // moves by 2: the result is false, yet the count stays in the buffer.
  return b.GetEndPos() - before == static_cast<std::int32_t>(size) + 2;
}

// Reads an int16 count and returns the span of that many unread bytes,
// advancing past them.
std::span<const std::uint8_t> ReadCounted(ByteBuffer& b, const char* what) {
  const std::int32_t count = b.getShort();
  // Tested before the cast to size_t below, where a negative count would become huge. The mask
  // prints the count as sent: -32768 shows as 32768.
  if (count < 0) throw MalformedMessage(std::string(what) + " count " + std::to_string(count & 0xFFFF) + " has its top bit set");
  if (count > b.GetDataSize())
    throw MalformedMessage(std::string(what) + " count " + std::to_string(count) + " exceeds the " +
                           std::to_string(b.GetDataSize()) + " bytes left");
  // Taken before the seek moves the read position. The span points into the buffer, so both
  // callers copy the bytes out at once.
  const auto bytes = b.unread().first(static_cast<std::size_t>(count));
  b.SetSeekPos(count);
  return bytes;
}

}  // namespace

bool PKMAKER::make_Byte(ByteBuffer& bBuffer, std::int32_t nByte) {
  const std::int32_t before = bBuffer.GetEndPos();
  // The cast keeps the low 8 bits: 300 is written as 44 and still counts as success.
  bBuffer.put(static_cast<std::uint8_t>(nByte));
  return bBuffer.GetEndPos() != before;
}

bool PKMAKER::make_short(ByteBuffer& bBuffer, std::int32_t nShort) {
  const std::int32_t before = bBuffer.GetEndPos();
  bBuffer.putShort(static_cast<std::int16_t>(nShort));
  return bBuffer.GetEndPos() != before;
}

bool PKMAKER::make_Long(ByteBuffer& bBuffer, std::int32_t nLong) {
  const std::int32_t before = bBuffer.GetEndPos();
  bBuffer.putInt(nLong);
  return bBuffer.GetEndPos() != before;
}

bool PKMAKER::make_String(ByteBuffer& bBuffer, std::string_view szText) {
  return WriteCounted(bBuffer, reinterpret_cast<const std::uint8_t*>(szText.data()), szText.size());
}

bool PKMAKER::make_ByteArray(ByteBuffer& bBuffer, std::span<const std::uint8_t> szText) {
  return WriteCounted(bBuffer, szText.data(), szText.size());
}

ByteBuffer& PKMAKER::Body(ByteBufferHolder bBuffer) {
  if (bBuffer.empty()) throw std::logic_error("field codec: empty receive holder");
  return bBuffer[0];
}

std::int32_t PKMAKER::get_Byte(ByteBufferHolder bBuffer) { return Body(bBuffer).getByte(); }
std::int32_t PKMAKER::get_short(ByteBufferHolder bBuffer) { return Body(bBuffer).getShort(); }
std::int32_t PKMAKER::get_Long(ByteBufferHolder bBuffer) { return Body(bBuffer).getInt(); }

std::string PKMAKER::get_String(ByteBufferHolder bBuffer) { return utf8::Decode(ReadCounted(Body(bBuffer), "string")); }

std::vector<std::uint8_t> PKMAKER::get_ByteArray(ByteBufferHolder bBuffer) {
  const auto bytes = ReadCounted(Body(bBuffer), "bytes");
  return {bytes.begin(), bytes.end()};
}

namespace utf8 {

namespace {

// Length of the well-formed sequence starting at p (at most n bytes), or 0.
std::size_t SequenceLength(const std::uint8_t* p, std::size_t n) {
  const std::uint8_t c = p[0];
  if (c < 0x80) return 1;
  std::size_t len;
  std::uint8_t lo = 0x80, hi = 0xBF;  // bounds of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    if (c == 0xE0) lo = 0xA0;  // no overlong forms
    if (c == 0xED) hi = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  // The length test comes first, so p[1] is not read past the end.
  if (n < len || p[1] < lo || p[1] > hi) return 0;
  for (std::size_t i = 2; i < len; ++i)
    if ((p[i] & 0xC0) != 0x80) return 0;
  return len;
}

}  // namespace

std::string Decode(std::span<const std::uint8_t> bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t len = SequenceLength(bytes.data() + i, bytes.size() - i);
    if (len == 0) {
      // Only one byte is skipped, so E2 82 41 gives two replacement characters and then 'A': 82 is
      // tried again as a start and refused.
      out += "\xEF\xBF\xBD";
      ++i;
    } else {
      out.append(reinterpret_cast<const char*>(bytes.data() + i), len);
      i += len;
    }
  }
  return out;
}

}  // namespace utf8
