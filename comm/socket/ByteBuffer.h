#pragma once
// A message body or frame under construction or being read: fixed-capacity
// storage with a read position and a write position, little-endian integers.
//
// Writes never grow the storage: a write that does not fit is dropped whole and
// silently. Reads never fail at the end of the data: a read for which too few
// unread bytes remain yields 0 (or copies nothing) and leaves the read position
// where it was. Capacity changes only through allocate, allocateDirect and
// ResizeBuffer, and never shrinks.
//
// Not thread-safe: one owner at a time.

#include <cstdint>
#include <span>
#include <vector>

class ByteBuffer {
 public:
  static constexpr std::int32_t kDefaultCapacity = 32768;

  ByteBuffer();

  // Writing: appends at _nAddPos; nothing is written when it does not fit.
  void put(std::uint8_t scr);
  void putShort(std::int16_t scr);
  void putInt(std::int32_t scr);
  void put(std::span<const std::uint8_t> scr);
  void put(std::span<const std::uint8_t> scr, std::int32_t offset, std::int32_t length);
  // As put with a slice; false when scr is empty, the slice passes its end or
  // there is no room; true otherwise (also for length < 1, copying nothing).
  bool addBytes(std::span<const std::uint8_t> scr, std::int32_t offset, std::int32_t length);
  // Takes the bytes from the other buffer's storage at the absolute offset; the
  // other buffer's positions are neither used nor changed.
  bool addBytes(const ByteBuffer& scr, std::int32_t offset, std::int32_t length);

  // Reading: takes bytes at _nPos and advances it.
  std::int32_t getInt();
  std::int16_t getShort();
  std::uint8_t getByte();
  void get(std::span<std::uint8_t> dst, std::int32_t offset, std::int32_t length);
  void getBytes(std::span<std::uint8_t> dst, std::int32_t offset, std::int32_t length) { get(dst, offset, length); }
  std::int32_t GetDataSize() const { return _nAddPos - _nPos; }
  // A copy of the written data, whatever the read position; empty (none) when
  // nothing is written.
  std::vector<std::uint8_t> array() const;
  std::vector<std::uint8_t> get() const { return array(); }
  void CopyBytes(std::int32_t srcOffset, std::span<std::uint8_t> dst, std::int32_t offset, std::int32_t length) const;

  // Positions and capacity.
  void reset();
  void clear() { _nPos = 0; _nAddPos = 0; }
  void rewind() { _nPos = 0; }
  std::int32_t SetSeekPos(std::int32_t seek);
  void allocate(std::int32_t nSize);
  void allocateDirect(std::int32_t nSize) { allocate(nSize); }
  void ResizeBuffer(std::int32_t size);
  // Takes `storage` whole as its storage, its first `length` bytes the data
  // (read position 0), and hands its old storage back in `storage`: a received
  // body changes hands without being copied. The capacity becomes the size of
  // the storage taken; `length` must not pass it.
  void Adopt(std::vector<std::uint8_t>& storage, std::int32_t length);

  std::vector<std::uint8_t>& GetBuffer() { return _ArrayByte; }
  const std::vector<std::uint8_t>& GetBuffer() const { return _ArrayByte; }
  std::int32_t GetCurrentPos() const { return _nPos; }
  std::int32_t GetEndPos() const { return _nAddPos; }
  void xorByte(std::int32_t offset, std::int32_t length, std::uint8_t xb);

  // Views without copying: the written data, and the unread part of it.
  std::span<const std::uint8_t> written() const { return {_ArrayByte.data(), static_cast<std::size_t>(_nAddPos)}; }
  std::span<const std::uint8_t> unread() const {
    return {_ArrayByte.data() + _nPos, static_cast<std::size_t>(_nAddPos - _nPos)};
  }

  // Invariant: 0 <= _nPos <= _nAddPos <= MAX_BUFFER_SIZE == _ArrayByte.size().
  std::int32_t _nPos = 0;
  std::int32_t _nAddPos = 0;
  std::vector<std::uint8_t> _ArrayByte;
  std::int32_t MAX_BUFFER_SIZE = kDefaultCapacity;

 private:
  bool Fits(std::int64_t n) const { return n >= 0 && _nAddPos + n <= MAX_BUFFER_SIZE; }
};
