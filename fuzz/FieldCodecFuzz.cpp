// The field codec and its buffer under arbitrary bytes. The input is a
// program: its first byte says how many of the following bytes are operations,
// the rest is a received body. Each operation is a read of the body (every
// reader of the codec and of the buffer, seeks and copies) or a write of a
// value taken from the body into a small buffer of a chosen capacity. Checked:
// the buffer's positions stay in order; a read gives exactly what the consumed
// bytes say, or yields 0 and does not move; a read value written and read back
// gives the same value; a write is whole or nothing, and reports which.
//
// The body is held as a received one is, in storage of exactly its size, so
// that a read past its end is caught by the address sanitizer. A count that
// passes the body's end or has its top bit set ends the program: the client
// abandons such a message at once, and under the sanitizers each exception
// costs more than the rest of an input's reads.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "comm/socket/ByteBuffer.h"
#include "comm/socket/PKMAKER.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void CheckInvariant(const ByteBuffer& b) {
  Check(0 <= b._nPos && b._nPos <= b._nAddPos && b._nAddPos <= b.MAX_BUFFER_SIZE);
  Check(static_cast<std::size_t>(b.MAX_BUFFER_SIZE) == b._ArrayByte.size());
}

std::uint32_t Le(std::span<const std::uint8_t> at, std::size_t n) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < n; ++i) v |= static_cast<std::uint32_t>(at[i]) << (8 * i);
  return v;
}

// A buffer of the given capacity, empty (reused: a new one is 32 KiB).
ByteBuffer& Small(ReceiveHolder& holder, std::int32_t capacity) {
  ByteBuffer& b = holder[0];
  b._ArrayByte.resize(static_cast<std::size_t>(capacity));
  b.MAX_BUFFER_SIZE = capacity;
  b.clear();
  return b;
}

// Writes the value with `make` into an empty buffer of `capacity` and checks
// the write is whole (width bytes) or nothing, as its result says (a text's
// count may fit without its bytes); when whole, `read` gives back `expect`.
template <class Make, class Read, class T>
void WriteBack(std::int32_t capacity, std::int32_t width, Make make, Read read, const T& expect) {
  static ReceiveHolder out;
  Small(out, capacity);
  const bool ok = make(out[0]);
  CheckInvariant(out[0]);
  Check(out[0].GetEndPos() == (ok ? width : 0) || (!ok && width > 2 && out[0].GetEndPos() == 2));
  if (!ok) return;
  Check(read(std::span<ByteBuffer>(out)) == expect);
  Check(out[0].GetDataSize() == 0);
}

// An integer field of `width` bytes: the value the bytes say (sign-extended
// from 16 bits), or 0 without moving when too few are left; written back and
// read again, the same value.
void IntegerField(std::span<ByteBuffer> h, std::span<const std::uint8_t> rest, std::int32_t width, std::int32_t capacity,
                  std::int32_t (*get)(ByteBufferHolder), bool (*make)(ByteBuffer&, std::int32_t)) {
  ByteBuffer& body = h[0];
  const std::int32_t before = body.GetCurrentPos();
  const bool enough = body.GetDataSize() >= width;
  const std::int32_t v = get(h);
  std::int32_t expect = 0;
  if (enough) {
    const std::uint32_t u = Le(rest, static_cast<std::size_t>(width));
    expect = width == 2 ? static_cast<std::int16_t>(u) : static_cast<std::int32_t>(u);
  }
  Check(v == expect && body.GetCurrentPos() == before + (enough ? width : 0));
  WriteBack(capacity, width, [&](ByteBuffer& b) { return make(b, v); }, get, v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::size_t opCount = std::min<std::size_t>(data[0], size - 1);
  const std::span<const std::uint8_t> ops(data + 1, opCount);
  const std::span<const std::uint8_t> bodyBytes(data + 1 + opCount, size - 1 - opCount);

  // Made once: a new holder zero-fills 32 KiB.
  static ReceiveHolder holder;
  ByteBuffer& body = holder[0];
  std::vector<std::uint8_t> storage(bodyBytes.begin(), bodyBytes.end());
  body.Adopt(storage, static_cast<std::int32_t>(bodyBytes.size()));
  Check(body.GetDataSize() == static_cast<std::int32_t>(bodyBytes.size()) && body.GetCurrentPos() == 0);
  const std::span<ByteBuffer> h(holder);

  for (const std::uint8_t op : ops) {
    const std::int32_t before = body.GetCurrentPos();
    const std::int32_t left = body.GetDataSize();
    const std::span<const std::uint8_t> rest = bodyBytes.subspan(static_cast<std::size_t>(before));
    const std::int32_t capacity = op >> 4;  // 0 to 15: small enough that writes do not fit
    switch (op & 15) {
      case 0:
        IntegerField(h, rest, 1, capacity, PKMAKER::get_Byte, PKMAKER::make_Byte);
        break;
      case 1:
        IntegerField(h, rest, 2, capacity, PKMAKER::get_short, PKMAKER::make_short);
        break;
      case 2:
        IntegerField(h, rest, 4, capacity, PKMAKER::get_Long, PKMAKER::make_Long);
        break;
      case 3:
      case 4: {
        const bool text = (op & 15) == 3;
        const std::int32_t count = left >= 2 ? static_cast<std::int16_t>(Le(rest, 2)) : 0;
        try {
          std::size_t got = 0;
          if (text) {
            const std::string v = PKMAKER::get_String(h);
            got = v.size();
            // What was read is well-formed UTF-8: written and read again, it is the same.
            WriteBack(capacity * 4, static_cast<std::int32_t>(v.size()) + 2,
                      [&](ByteBuffer& b) { return PKMAKER::make_String(b, v); }, PKMAKER::get_String, v);
          } else {
            const std::vector<std::uint8_t> v = PKMAKER::get_ByteArray(h);
            got = v.size();
            Check(v.size() == static_cast<std::size_t>(count));
            if (left >= 2) Check(std::equal(v.begin(), v.end(), rest.subspan(2).begin()));
            WriteBack(capacity * 4, static_cast<std::int32_t>(v.size()) + 2,
                      [&](ByteBuffer& b) { return PKMAKER::make_ByteArray(b, v); }, PKMAKER::get_ByteArray, v);
          }
          if (left >= 2) {
            Check(count >= 0 && count <= left - 2);
            Check(body.GetCurrentPos() == before + 2 + count);
          } else {
            Check(got == 0 && body.GetCurrentPos() == before);
          }
        } catch (const MalformedMessage&) {
          // Only a count with its top bit set or past the body's end is
          // refused, and the message with it.
          Check(left >= 2 && (count < 0 || count > left - 2));
          CheckInvariant(body);
          return 0;
        }
        break;
      }
      case 5: {
        const std::int32_t v = body.getInt();
        Check(left >= 4 ? v == static_cast<std::int32_t>(Le(rest, 4)) : (v == 0 && body.GetCurrentPos() == before));
        break;
      }
      case 6: {
        // A seek by a signed amount, clamped to the data.
        const std::int32_t seek = static_cast<std::int8_t>(op) * 3;
        const std::int32_t at = body.SetSeekPos(seek);
        Check(at == std::clamp(before + seek, 0, body.GetEndPos()) && at == body.GetCurrentPos());
        break;
      }
      case 7: {
        // Copies into a small array at an offset; a slice that does not fit copies nothing.
        std::vector<std::uint8_t> dst(8, 0xEE);
        const std::int32_t offset = (op >> 4) & 3;
        const std::int32_t length = (op >> 6) + (op & 16 ? 5 : 0);
        body.get(dst, offset, length);
        const bool fits = length >= 1 && offset + length <= 8 && length <= left;
        Check(body.GetCurrentPos() == before + (fits ? length : 0));
        if (fits) Check(std::equal(dst.begin() + offset, dst.begin() + offset + length, rest.begin()));
        std::vector<std::uint8_t> copy(8, 0xEE);
        body.CopyBytes(before, copy, offset, length);
        if (fits) Check(std::equal(copy.begin() + offset, copy.begin() + offset + length, rest.begin()));
        break;
      }
      case 8:
        body.rewind();
        Check(body.GetCurrentPos() == 0);
        break;
      case 9: {
        // Slices of the body appended to another buffer: whole or nothing, as reported.
        static ReceiveHolder room;
        ByteBuffer& other = Small(room, capacity * 8);
        const std::int32_t offset = static_cast<std::int32_t>(op) - 100;
        const bool ok = other.addBytes(body, offset, capacity * 3);
        CheckInvariant(other);
        Check(other.GetEndPos() == (ok && capacity > 0 ? capacity * 3 : 0));
        break;
      }
      default: {
        const std::int32_t v = body.getShort();
        Check(left >= 2 ? v == static_cast<std::int16_t>(Le(rest, 2)) : (v == 0 && body.GetCurrentPos() == before));
        break;
      }
    }
    CheckInvariant(body);
    Check(body.GetEndPos() == static_cast<std::int32_t>(bodyBytes.size()));
  }
  return 0;
}
