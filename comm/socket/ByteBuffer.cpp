/*
 * Keeps one block of storage with two cursors: the put family appends at the write position and
 * the get family consumes from the read position, so bytes come out in the order they went in. The
 * caller must read fields back in the same order and widths, since no type or length is stored
 * with them. A refused call gives no sign except through addBytes, so callers that care check
 * GetDataSize or the positions. Adopt, allocate and ResizeBuffer are the calls that change the
 * storage's size, and they set MAX_BUFFER_SIZE with it.
 */
#include "comm/socket/ByteBuffer.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

// Copies use memmove: a source or destination span may lie in this buffer's
// own storage, overlapping the bytes being written.

namespace {

// A slice [offset, offset + length) of a span of size n, with length >= 1.
bool SliceInside(std::size_t n, std::int64_t offset, std::int64_t length) {
  // The sum is taken in 64 bits, so an offset and length that are both near the 32-bit limit
  // cannot wrap round and pass the test.
  return length >= 1 && offset >= 0 && offset + length <= static_cast<std::int64_t>(n);
}

}  // namespace

// The vector starts empty, so reset is what gives it its kDefaultCapacity bytes.
ByteBuffer::ByteBuffer() { reset(); }

void ByteBuffer::put(std::uint8_t scr) {
  if (!Fits(1)) return;
  _ArrayByte[_nAddPos++] = scr;
}

void ByteBuffer::putShort(std::int16_t scr) {
  if (!Fits(2)) return;
  const auto u = static_cast<std::uint16_t>(scr);
  _ArrayByte[_nAddPos] = static_cast<std::uint8_t>(u);
  _ArrayByte[_nAddPos + 1] = static_cast<std::uint8_t>(u >> 8);
  _nAddPos += 2;
}

void ByteBuffer::putInt(std::int32_t scr) {
  if (!Fits(4)) return;
  // Shifting the unsigned form gives the same byte order on any host: 258 is stored as 2, 1, 0, 0.
  const auto u = static_cast<std::uint32_t>(scr);
  std::uint8_t* p = _ArrayByte.data() + _nAddPos;
  p[0] = static_cast<std::uint8_t>(u);
  p[1] = static_cast<std::uint8_t>(u >> 8);
  p[2] = static_cast<std::uint8_t>(u >> 16);
  p[3] = static_cast<std::uint8_t>(u >> 24);
  _nAddPos += 4;
}

void ByteBuffer::put(std::span<const std::uint8_t> scr) {
  if (scr.empty() || !Fits(static_cast<std::int64_t>(scr.size()))) return;
  std::memmove(_ArrayByte.data() + _nAddPos, scr.data(), scr.size());
  _nAddPos += static_cast<std::int32_t>(scr.size());
}

void ByteBuffer::put(std::span<const std::uint8_t> scr, std::int32_t offset, std::int32_t length) {
  addBytes(scr, offset, length);
}

bool ByteBuffer::addBytes(std::span<const std::uint8_t> scr, std::int32_t offset, std::int32_t length) {
  if (scr.empty()) return false;
  // Tested before the slice, so a length below 1 succeeds even with an offset outside scr.
  if (length < 1) return true;
  if (!SliceInside(scr.size(), offset, length) || !Fits(length)) return false;
  std::memmove(_ArrayByte.data() + _nAddPos, scr.data() + offset, static_cast<std::size_t>(length));
  _nAddPos += length;
  return true;
}

bool ByteBuffer::addBytes(const ByteBuffer& scr, std::int32_t offset, std::int32_t length) {
  // The bound is the other buffer's whole storage, not its written part, so a slice beyond its
  // write position is copied too.
  return addBytes(std::span<const std::uint8_t>(scr._ArrayByte), offset, length);
}

std::int32_t ByteBuffer::getInt() {
  if (GetDataSize() < 4) return 0;
  const std::uint8_t* p = _ArrayByte.data() + _nPos;
  const std::uint32_t u = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                          (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
  _nPos += 4;
  return static_cast<std::int32_t>(u);
}

std::int16_t ByteBuffer::getShort() {
  if (GetDataSize() < 2) return 0;
  const std::uint8_t* p = _ArrayByte.data() + _nPos;
  const auto u = static_cast<std::uint16_t>(p[0] | (p[1] << 8));
  _nPos += 2;
  // The cast restores the sign: bytes 0xFE, 0xFF join to 0xFFFE, which is -2.
  return static_cast<std::int16_t>(u);
}

std::uint8_t ByteBuffer::getByte() {
  if (GetDataSize() < 1) return 0;
  return _ArrayByte[_nPos++];
}

void ByteBuffer::get(std::span<std::uint8_t> dst, std::int32_t offset, std::int32_t length) {
  if (length < 1 || GetDataSize() < length || !SliceInside(dst.size(), offset, length)) return;
  std::memmove(dst.data() + offset, _ArrayByte.data() + _nPos, static_cast<std::size_t>(length));
  _nPos += length;
}

std::vector<std::uint8_t> ByteBuffer::array() const {
  return {_ArrayByte.begin(), _ArrayByte.begin() + _nAddPos};
}

void ByteBuffer::CopyBytes(std::int32_t srcOffset, std::span<std::uint8_t> dst, std::int32_t offset,
                           std::int32_t length) const {
  // The source is checked against the written length, so storage past the write position is never
  // copied out.
  if (!SliceInside(dst.size(), offset, length) || !SliceInside(static_cast<std::size_t>(_nAddPos), srcOffset, length))
    return;
  std::memmove(dst.data() + offset, _ArrayByte.data() + srcOffset, static_cast<std::size_t>(length));
}

void ByteBuffer::reset() {
  _nPos = 0;
  _nAddPos = 0;
  // Zeroes the whole storage at its present capacity, which costs more than clear, which moves
  // only the positions.
  _ArrayByte.assign(static_cast<std::size_t>(MAX_BUFFER_SIZE), 0);
}

std::int32_t ByteBuffer::SetSeekPos(std::int32_t seek) {
  const std::int64_t target = static_cast<std::int64_t>(_nPos) + seek;
  // The seek is relative and is held inside the written data: from position 4 of 10 bytes, 20
  // lands on 10 and -9 lands on 0.
  _nPos = static_cast<std::int32_t>(std::clamp<std::int64_t>(target, 0, _nAddPos));
  return _nPos;
}

void ByteBuffer::allocate(std::int32_t nSize) {
  if (nSize > MAX_BUFFER_SIZE) {
    // A fresh storage, not a copy: the old bytes are dropped.
    std::vector<std::uint8_t>(static_cast<std::size_t>(nSize), 0).swap(_ArrayByte);
    MAX_BUFFER_SIZE = nSize;
  }
  // Both positions restart even when the capacity already suffices; the old bytes then stay in
  // storage but no longer count as data.
  _nPos = 0;
  _nAddPos = 0;
}

void ByteBuffer::Adopt(std::vector<std::uint8_t>& storage, std::int32_t length) {
  if (length < 0 || static_cast<std::size_t>(length) > storage.size() ||
      storage.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw std::length_error("ByteBuffer::Adopt: the data passes the storage");
  // Reached only after the checks, so a throw leaves both storages as they were.
  _ArrayByte.swap(storage);
  MAX_BUFFER_SIZE = static_cast<std::int32_t>(_ArrayByte.size());
  _nPos = 0;
  _nAddPos = length;
}

void ByteBuffer::ResizeBuffer(std::int32_t size) {
  if (size <= MAX_BUFFER_SIZE) return;
  // Unlike allocate, this keeps the data and both positions, though pointers and spans into the
  // storage may be left dangling.
  _ArrayByte.resize(static_cast<std::size_t>(size), 0);
  MAX_BUFFER_SIZE = size;
}

void ByteBuffer::xorByte(std::int32_t offset, std::int32_t length, std::uint8_t xb) {
  if (!SliceInside(static_cast<std::size_t>(_nAddPos), offset, length)) return;
  for (std::int32_t i = offset; i < offset + length; ++i) _ArrayByte[i] ^= xb;
}
