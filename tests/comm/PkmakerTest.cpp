/*
 * Checks how PKMAKER writes values into a ByteBuffer and reads them back through a holder. Numbers
 * are little-endian, while text and byte arrays carry a two-byte count in front of their bytes.
 * Two tables drive most cases: one compares the written bytes and the success flag, the other the
 * value read and the position reached. The remaining tests cover the largest count, a nearly full
 * buffer, counts the body cannot hold and a holder without a buffer.
 */
#include "comm/socket/PKMAKER.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The name becomes part of the test's name, so it has to be unique and made of letters and digits.
struct WriteCase {
  std::string name;
  std::function<bool(ByteBuffer&)> write;
  bool written;
  Bytes bytes;
};

class PkmakerWrites : public ::testing::TestWithParam<WriteCase> {};

TEST_P(PkmakerWrites, PutsTheseBytes) {
  const WriteCase& c = GetParam();
  ByteBuffer b;
  EXPECT_EQ(c.write(b), c.written);
  EXPECT_EQ(b.array(), c.bytes);
}

// Narrow writes cut the value down: 300 is 0x12C and leaves 0x2C, or 44; 70000 is 0x11170 and
// leaves 70 11. The largest count is 32767, so 32768 bytes are refused before the count is
// written.
const WriteCase kWrites[] = {
    {"ByteKeepsTheLow8Bits", [](ByteBuffer& b) { return PKMAKER::make_Byte(b, 300); }, true, {44}},
    {"NegativeByte", [](ByteBuffer& b) { return PKMAKER::make_Byte(b, -1); }, true, {0xFF}},
    {"ShortKeepsTheLow16Bits", [](ByteBuffer& b) { return PKMAKER::make_short(b, 70000); }, true, {0x70, 0x11}},
    {"LongIsLittleEndian", [](ByteBuffer& b) { return PKMAKER::make_Long(b, -2); }, true, {0xFE, 0xFF, 0xFF, 0xFF}},
    {"EmptyText", [](ByteBuffer& b) { return PKMAKER::make_String(b, ""); }, true, {0, 0}},
    {"TextIsUtf8WithByteCount", [](ByteBuffer& b) { return PKMAKER::make_String(b, "\xC3\xA9"); }, true,
     {2, 0, 0xC3, 0xA9}},
    {"ByteArray", [](ByteBuffer& b) { return PKMAKER::make_ByteArray(b, Bytes{1, 2}); }, true, {2, 0, 1, 2}},
    {"TextOverTheCountLimitWritesNothing",
     [](ByteBuffer& b) { return PKMAKER::make_String(b, std::string(32768, 'a')); }, false, {}},
    {"ArrayOverTheCountLimitWritesNothing",
     [](ByteBuffer& b) { return PKMAKER::make_ByteArray(b, Bytes(32768, 1)); }, false, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PkmakerWrites, ::testing::ValuesIn(kWrites),
                         [](const auto& info) { return info.param.name; });

TEST(PkmakerWrite, LongestTextCarriesCount32767) {
  ByteBuffer b;
  // The count and text take 2 + 32767 = 32769 bytes, one more than a fresh buffer holds.
  b.allocate(40000);
  EXPECT_TRUE(PKMAKER::make_String(b, std::string(32767, 'a')));
  EXPECT_EQ(b.GetEndPos(), 32769);
  EXPECT_EQ(b._ArrayByte[0], 0xFF);
  EXPECT_EQ(b._ArrayByte[1], 0x7F);
}

TEST(PkmakerWrite, NearTheCapacityTheCountCanFitWithoutTheBytes) {
  ByteBuffer b;
  // Of 32768 bytes, three are free. The count takes two and "ab" no longer fits, so make_String
  // fails but leaves its count behind. The last byte is too little for a Long and enough for a
  // Byte.
  b.put(Bytes(32765, 0));
  EXPECT_FALSE(PKMAKER::make_String(b, "ab"));
  EXPECT_EQ(b.GetEndPos(), 32767);
  EXPECT_FALSE(PKMAKER::make_Long(b, 1));
  EXPECT_TRUE(PKMAKER::make_Byte(b, 1));
}

using ReadResult = std::variant<std::int32_t, std::string, Bytes>;

struct ReadCase {
  std::string name;
  Bytes body;
  std::function<ReadResult(ByteBufferHolder)> read;
  ReadResult result;
  std::int32_t posAfter;
};

class PkmakerReads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PkmakerReads, GivesThisValue) {
  const ReadCase& c = GetParam();
  ReceiveHolder h;
  h[0].put(c.body);
  EXPECT_EQ(c.read(h), c.result);
  // The holder was passed by value, yet the position moved in h[0], so both refer to the same
  // buffer.
  EXPECT_EQ(h[0].GetCurrentPos(), c.posAfter);
}

// These wrappers give the readers one common signature, which the table and the loop over Text and
// Array need.
ReadResult Byte(ByteBufferHolder h) { return PKMAKER::get_Byte(h); }
ReadResult Short(ByteBufferHolder h) { return PKMAKER::get_short(h); }
ReadResult Long(ByteBufferHolder h) { return PKMAKER::get_Long(h); }
ReadResult Text(ByteBufferHolder h) { return PKMAKER::get_String(h); }
ReadResult Array(ByteBufferHolder h) { return PKMAKER::get_ByteArray(h); }

// A number with too few bytes reads as 0 and does not move the position. Malformed UTF-8 is
// replaced byte by byte: the cut sequence E4 B8 gives two replacement characters, while the
// position still moves by the count.
const ReadCase kReads[] = {
    {"ByteIsUnsigned", {0xFF}, Byte, 255, 1},
    {"ShortIsSignExtended", {0xFF, 0xFF}, Short, -1, 2},
    {"Long", {0xFE, 0xFF, 0xFF, 0x7F}, Long, 0x7FFFFFFE, 4},
    {"ByteAtTheEndIsZero", {}, Byte, 0, 0},
    {"LongWithThreeBytesIsZeroAndStays", {1, 2, 3}, Long, 0, 0},
    {"EmptyText", {0, 0}, Text, std::string(), 2},
    {"Utf8Text", {2, 0, 0xC3, 0xA9}, Text, std::string("\xC3\xA9"), 4},
    {"MalformedUtf8BecomesReplacement", {3, 0, 'a', 0xFF, 'b'}, Text, std::string("a\xEF\xBF\xBD" "b"), 5},
    {"TruncatedSequenceBecomesReplacement", {2, 0, 0xE4, 0xB8}, Text, std::string("\xEF\xBF\xBD\xEF\xBF\xBD"), 4},
    {"TextWithoutACompleteCountIsEmpty", {7}, Text, std::string(), 0},
    {"ByteArray", {2, 0, 0xFF, 0}, Array, Bytes{0xFF, 0}, 4},
    {"TextReadStopsAtItsCount", {1, 0, 'x', 'y'}, Text, std::string("x"), 3},
};

INSTANTIATE_TEST_SUITE_P(Cases, PkmakerReads, ::testing::ValuesIn(kReads),
                         [](const auto& info) { return info.param.name; });

// A complete count that is negative as a signed 16-bit value or larger than the rest throws,
// unlike an incomplete count, which reads as empty.
TEST(PkmakerRead, CountsThatTheBodyCannotHoldAbandonTheMessage) {
  const Bytes bodies[] = {
      {5, 0, 'a', 'b'},   // count 5, two bytes follow
      {0x00, 0x80},       // top bit set
      {0xFF, 0xFF, 'a'},  // top bit set
  };
  for (const Bytes& body : bodies) {
    for (auto read : {Text, Array}) {
      ReceiveHolder h;
      h[0].put(body);
      EXPECT_THROW(read(h), MalformedMessage);
    }
  }
}

TEST(PkmakerRead, EmptyHolderIsAProgrammingError) {
  EXPECT_THROW(PKMAKER::get_Byte(ByteBufferHolder{}), std::logic_error);
}

}  // namespace
