/*
 * Runs ByteBuffer through a table of small scenarios and two longer tests. Each table row acts on
 * a new buffer of 32768 bytes and returns one number built from what it read; the shared test body
 * then compares that number, the last written bytes, both positions and the capacity with the row.
 * Reads move _nPos towards _nAddPos, and writes move _nAddPos towards the capacity; a read or
 * write that does not fit changes nothing. The longer tests cover array copies and the adoption of
 * an outside vector.
 */
#include "comm/socket/ByteBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Filled(std::size_t n, std::uint8_t v = 0xAB) { return Bytes(n, v); }

struct BufferCase {
  std::string name;
  std::function<std::int64_t(ByteBuffer&)> act;  // returns the value the case reads
  std::int64_t result;
  Bytes tail;  // the last bytes of the written data (all of it when short)
  std::int32_t pos;
  std::int32_t end;
  std::int32_t capacity;
};

// Asking for more bytes than were written yields all of them, so a buffer that is too short shows
// up as a mismatch instead of reading out of range.
Bytes Tail(const ByteBuffer& b, std::size_t n) {
  const auto w = b.written();
  return {w.end() - static_cast<std::ptrdiff_t>(std::min(n, w.size())), w.end()};
}

class ByteBufferCases : public ::testing::TestWithParam<BufferCase> {};

TEST_P(ByteBufferCases, LeavesTheExpectedBytesAndPositions) {
  const BufferCase& c = GetParam();
  ByteBuffer b;
  EXPECT_EQ(c.act(b), c.result);
  // Only as many bytes as the row lists are compared; a row with an empty tail checks no content
  // and relies on the positions.
  EXPECT_EQ(Tail(b, c.tail.size()), c.tail);
  EXPECT_EQ(b._nPos, c.pos);
  EXPECT_EQ(b._nAddPos, c.end);
  EXPECT_EQ(b.MAX_BUFFER_SIZE, c.capacity);
  EXPECT_EQ(static_cast<std::int32_t>(b._ArrayByte.size()), c.capacity);
  EXPECT_EQ(b.GetDataSize(), c.end - c.pos);
}

const BufferCase kBufferCases[] = {
    {"NewBufferReadsZeroAndStays",
     [](ByteBuffer& b) { return std::int64_t{b.getInt()} + b.getShort() + b.getByte() + b.GetDataSize(); }, 0, {}, 0, 0,
     32768},
    {"LittleEndianIntegers",
     [](ByteBuffer& b) {
       // As 16 bits, -2 is 0xFFFE, stored low byte first as FE FF.
       b.putShort(-2);
       b.putInt(0x01020304);
       b.put(std::uint8_t{0x80});
       return 0;
     },
     0, {0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01, 0x80}, 0, 7, 32768},
    {"IntWithThreeBytesLeftIsDroppedAByteStillFits",
     [](ByteBuffer& b) {
       b.put(Filled(32765));
       // Three bytes are free and the int needs four, so none is written; the next byte lands at
       // 32765 and the end becomes 32766.
       b.putInt(0x11223344);
       b.put(std::uint8_t{9});
       return 0;
     },
     0, {0xAB, 0x09}, 0, 32766, 32768},
    {"ShortWithOneByteLeftIsDropped",
     [](ByteBuffer& b) {
       b.put(Filled(32767));
       b.putShort(0x1234);
       return 0;
     },
     0, {0xAB}, 0, 32767, 32768},
    {"FullBufferDropsTheNextByte",
     [](ByteBuffer& b) {
       // The cast wraps every 256 bytes, so the last two of the 32768 are FE and FF; a 0x55 in the
       // tail would mean the extra byte got in.
       for (int i = 0; i < 32768; ++i) b.put(static_cast<std::uint8_t>(i));
       b.put(std::uint8_t{0x55});
       return 0;
     },
     0, {0xFE, 0xFF}, 0, 32768, 32768},
    {"ArrayThatDoesNotFitIsDroppedWhole",
     [](ByteBuffer& b) {
       b.put(Filled(32760));
       // 32760 + 9 is one byte over the capacity, and not even the eight that would fit are
       // written.
       b.put(Filled(9, 0x01));
       return 0;
     },
     0, {0xAB}, 0, 32760, 32768},
    {"ReadsTakeIntsInOrder",
     [](ByteBuffer& b) {
       b.putInt(1);
       b.putInt(2);
       b.putInt(3);
       return b.getInt() * 10 + b.getInt();
     },
     12, {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0}, 8, 12, 32768},
    {"ShortReadsAreSignExtended",
     [](ByteBuffer& b) {
       // Low byte first, these are -1 and 0x8000, which is -32768 once sign-extended.
       b.put(Bytes{0xFF, 0xFF, 0x00, 0x80});
       return b.getShort() * 100000 + b.getShort();
     },
     -100000 - 32768, {0xFF, 0xFF, 0x00, 0x80}, 4, 4, 32768},
    {"IntReadWithThreeBytesLeftGivesZeroAndStays",
     [](ByteBuffer& b) {
       b.put(Bytes{1, 2, 3});
       return b.getInt();
     },
     0, {1, 2, 3}, 0, 3, 32768},
    {"ByteReadAtTheEndGivesZeroAndStays",
     [](ByteBuffer& b) {
       b.put(std::uint8_t{7});
       // Kept in a variable so that this read surely comes before the second: 7 * 1000 + 0.
       const int first = b.getByte();
       return first * 1000 + b.getByte();
     },
     7000, {7}, 1, 1, 32768},
    {"SeekBackIsClampedAtZero",
     [](ByteBuffer& b) {
       b.put(Filled(10));
       // Moves the position to 4 first, so ending at 0 proves the seek moved it.
       b.getInt();
       return b.SetSeekPos(-8);
     },
     0, {}, 0, 10, 32768},
    {"SeekForwardIsClampedAtTheEnd",
     [](ByteBuffer& b) {
       b.put(Filled(10));
       return b.SetSeekPos(100);
     },
     10, {}, 10, 10, 32768},
    {"AllocateSmallerKeepsStorageAndZeroesPositions",
     [](ByteBuffer& b) {
       b.put(Filled(5));
       b.getByte();
       b.allocate(10);
       return b._ArrayByte[0];  // old bytes stay in the kept storage
     },
     0xAB, {}, 0, 0, 32768},
    {"AllocateLargerReplacesTheStorage",
     [](ByteBuffer& b) {
       b.put(Filled(5));
       b.allocate(40000);
       // 0 instead of 0xAB shows that the old bytes were not carried over, unlike in ResizeBuffer.
       return b._ArrayByte[0];
     },
     0, {}, 0, 0, 40000},
    {"AllocateNeverShrinks",
     [](ByteBuffer& b) {
       b.allocate(40000);
       b.allocateDirect(10);
       return 0;
     },
     0, {}, 0, 0, 40000},
    {"ResizeKeepsBytesAndPositions",
     [](ByteBuffer& b) {
       b.put(Bytes{1, 2, 3, 4, 5});
       // Gives the resize a read position other than 0 to preserve.
       b.getByte();
       b.ResizeBuffer(40000);
       b.ResizeBuffer(100);
       return 0;
     },
     0, {1, 2, 3, 4, 5}, 1, 5, 40000},
    {"ClearKeepsOldBytesInTheStorage",
     [](ByteBuffer& b) {
       b.put(Bytes{9, 8});
       b.clear();
       return b._ArrayByte[1];
     },
     8, {}, 0, 0, 32768},
    {"ResetZeroesTheStorage",
     [](ByteBuffer& b) {
       b.put(Bytes{9, 8});
       // Unlike clear, which only zeroes the positions, reset also wipes the bytes.
       b.reset();
       return b._ArrayByte[1];
     },
     0, {}, 0, 0, 32768},
    {"RewindKeepsTheWritePosition",
     [](ByteBuffer& b) {
       b.putInt(5);
       b.getInt();
       b.rewind();
       return b.getInt();
     },
     5, {5, 0, 0, 0}, 4, 4, 32768},
    {"SliceWriteCopiesTheSlice",
     [](ByteBuffer& b) {
       const Bytes src{1, 2, 3, 4};
       b.put(src, 1, 2);
       return 0;
     },
     0, {2, 3}, 0, 2, 32768},
    {"SlicePastTheEndOrEmptyWritesNothing",
     [](ByteBuffer& b) {
       const Bytes src{1, 2, 3, 4};
       // Offset 3 plus 2 bytes passes the four-byte source; the calls after it try a zero count, a
       // negative offset and an empty source.
       b.put(src, 3, 2);
       b.put(src, 0, 0);
       b.put(src, -1, 2);
       b.put(Bytes{}, 0, 1);
       return 0;
     },
     0, {}, 0, 0, 32768},
    {"AddBytesReportsWhatItCopied",
     [](ByteBuffer& b) {
       const Bytes src{1, 2, 3};
       // Each result becomes one decimal digit, first call leftmost: true, true, false, false,
       // false reads as 11000.
       std::int64_t r = 0;
       r = r * 10 + b.addBytes(src, 0, 3);                   // copied
       r = r * 10 + b.addBytes(src, 0, 0);                   // nothing to copy: true
       r = r * 10 + b.addBytes(src, 2, 2);                   // past the end
       r = r * 10 + b.addBytes(Bytes{}, 0, 0);               // missing source
       // Three bytes are already held, so 32766 more would need 32769.
       r = r * 10 + b.addBytes(Filled(32766), 0, 32766);     // no room
       return r;
     },
     11000, {1, 2, 3}, 0, 3, 32768},
    {"AddBytesFromBufferUsesItsStorageNotItsPositions",
     [](ByteBuffer& b) {
       ByteBuffer other;
       other.put(Bytes{5, 6, 7, 8});
       other.clear();  // positions gone, bytes still in the storage
       return b.addBytes(other, 1, 2) ? 1 : 0;
     },
     1, {6, 7}, 0, 2, 32768},
    {"AddBytesFromItsOwnStorageCopiesTheBytesAsTheyWere",
     [](ByteBuffer& b) {
       b.put(Bytes{1, 2, 3, 4});
       // Takes storage bytes 2 to 5, which are 3, 4, 0, 0, and appends them at 4. The ranges share
       // bytes 4 and 5, so a plain forward copy would read back its own output and give 3, 4, 3,
       // 4.
       return b.addBytes(b, 2, 4) ? 1 : 0;  // the source overlaps where the bytes go
     },
     1, {1, 2, 3, 4, 3, 4, 0, 0}, 0, 8, 32768},
    {"BulkReadNeedsEnoughUnreadBytes",
     [](ByteBuffer& b) {
       b.put(Bytes{1, 2, 3});
       Bytes dst(4, 0);
       b.get(dst, 0, 4);  // only 3 unread: nothing
       b.get(dst, 3, 2);  // past dst: nothing
       // Puts 1 and 2 at dst[1] and dst[2], so the digits read 0120; had a refused call copied or
       // moved the position, the number would differ.
       b.get(dst, 1, 2);
       return dst[0] * 1000 + dst[1] * 100 + dst[2] * 10 + dst[3];
     },
     120, {1, 2, 3}, 2, 3, 32768},
    {"CopyBytesChangesNoPositionAndStaysInTheData",
     [](ByteBuffer& b) {
       b.put(Bytes{1, 2, 3});
       Bytes dst(3, 0);
       b.CopyBytes(2, dst, 0, 2);  // passes the written data: nothing
       // Copies 2 and 3 from data offset 1 into dst[1] and dst[2], giving 023.
       b.CopyBytes(1, dst, 1, 2);
       return dst[0] * 100 + dst[1] * 10 + dst[2];
     },
     23, {1, 2, 3}, 0, 3, 32768},
    {"XorOnlyInsideTheData",
     [](ByteBuffer& b) {
       b.put(Bytes{0x0F, 0xF0});
       b.xorByte(1, 2, 0xFF);  // passes the data: nothing
       // Flips both bytes once; if the refused call had touched byte 1, this one would turn it
       // back to F0.
       b.xorByte(0, 2, 0xFF);
       return 0;
     },
     0, {0xF0, 0x0F}, 0, 2, 32768},
};

// gtest builds test names from the row names, so these must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, ByteBufferCases, ::testing::ValuesIn(kBufferCases),
                         [](const auto& info) { return info.param.name; });

TEST(ByteBuffer, ArrayIsACopyOfTheWrittenDataOrNone) {
  ByteBuffer b;
  EXPECT_TRUE(b.array().empty());
  b.putInt(1);
  b.putInt(2);
  b.putInt(3);
  b.getInt();
  // Holds all 12 written bytes although 4 were already read, and the later put does not change its
  // size.
  const Bytes a = b.array();
  EXPECT_EQ(a.size(), 12u);
  b.put(std::uint8_t{0});
  EXPECT_EQ(a.size(), 12u);
  EXPECT_EQ(b.get().size(), 13u);
}

}  // namespace

TEST(ByteBuffer, AdoptTakesTheStorageWholeAndHandsBackTheOld) {
  ByteBuffer b;
  b.putInt(7);
  const std::uint8_t* old = b._ArrayByte.data();
  std::vector<std::uint8_t> storage = {1, 0, 0, 0, 2, 0, 9, 9};
  const std::uint8_t* taken = storage.data();
  b.Adopt(storage, 6);
  // Equal data pointers show that the vectors were exchanged without copying bytes.
  EXPECT_EQ(b._ArrayByte.data(), taken);
  EXPECT_EQ(storage.data(), old);
  EXPECT_EQ(b.MAX_BUFFER_SIZE, 8);
  EXPECT_EQ(b.GetDataSize(), 6);
  EXPECT_EQ(b.getInt(), 1);
  EXPECT_EQ(b.getShort(), 2);
  EXPECT_EQ(b.getInt(), 0) << "reads end at the length, not at the storage's end";
  // The end goes from 6 to 8, exactly the adopted storage size, so the next short has no room.
  b.putShort(3);
  EXPECT_EQ(b.GetEndPos(), 8);
  b.putShort(4);
  EXPECT_EQ(b.GetEndPos(), 8) << "writes stop at the adopted capacity";

  std::vector<std::uint8_t> small(4);
  // A length beyond the vector's size throws and leaves the buffer's capacity as it was.
  EXPECT_THROW(b.Adopt(small, 5), std::length_error);
  EXPECT_EQ(b.MAX_BUFFER_SIZE, 8);
}
