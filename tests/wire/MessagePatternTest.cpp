/*
 * Drives the message pattern through sending, reading, clearing and dumping, with the fields()
 * list of each struct as the one description of its layout. Sent messages end in recording
 * senders, so ids, bodies and sequence numbers can be compared exactly; read messages start from
 * hand-written bytes in a ReceiveHolder. Senders are registered per link and the log outlives a
 * single test, so the senders unregister themselves and the tests that inspect the log clear it
 * first.
 */
#include "wire/Message.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "tests/support/WireRoundTrip.h"
#include "tests/wire/RecordingSender.h"
#include "wire/SharedRecords.h"
#include "wire/lobby/ConnectionMessages.h"
#include "wire/room/PingMessages.h"

// Messages that exercise every wire type, on a numbering of their own.
#define WIRE_TEST_PK(X) \
  X(S_TEST_FIELDS, 900001) \
  X(R_TEST_LISTS, 900002)  \
  X(S_TEST_CHANNEL, 900003) \
  X(S_TEST_LOBBY, 900004)  \
  X(TEST_MAX, 900004)

// TEST_MAX has the same value as S_TEST_LOBBY, which gives the lookup by number a value with two
// members to decide between.
WIRE_IDS(TEST_PK, wire::Room, WIRE_TEST_PK)

struct S_TEST_FIELDS : wire::Request<S_TEST_FIELDS, TEST_PK::S_TEST_FIELDS> {
  std::int32_t nBYTE = 0;
  std::int32_t nSHORT = 0;
  std::string szTEXT;
  std::vector<std::uint8_t> szRAW;
  std::string szPWD;
  stUSER_BASE stUSER;
  template <class V>
  void fields(V& v) {
    // The order of the calls is the wire order, and the call sets the width, not the member's
    // type: nBYTE is an int32 in memory but one byte in the body.
    v.Byte("nBYTE", nBYTE);
    v.Int16("nSHORT", nSHORT);
    v.String("szTEXT", szTEXT);
    v.Bytes("szRAW", szRAW);
    v.String("szPWD", szPWD);
    v.Record("stUSER", stUSER);
  }
};

struct R_TEST_LISTS : wire::Reply<R_TEST_LISTS, TEST_PK::R_TEST_LISTS> {
  WIRE_READER(R_TEST_LISTS)
  std::vector<stUSER_BASE> lUSERS;
  std::int32_t nAFTER = 0;
  std::vector<std::int32_t> lCOUNTS;
  std::vector<std::string> lNAMES;
  std::string szMSG;
  template <class V>
  void fields(V& v) {
    v.List("lUSERS", lUSERS);
    v.Int32("nAFTER", nAFTER);
    // List puts a four-byte count before its elements and List16 a two-byte one, so exchanging the
    // two calls would shift all that follows.
    v.List16("lCOUNTS", lCOUNTS);
    v.List16("lNAMES", lNAMES);
    v.TextBytes("szMSG", szMSG);
  }
};

// With wire::Channel the request leaves on the room connection but takes no sequence number, so
// its body starts with nX.
struct S_TEST_CHANNEL : wire::Request<S_TEST_CHANNEL, TEST_PK::S_TEST_CHANNEL, wire::Channel> {
  std::int32_t nX = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nX", nX);
  }
};

// With wire::Lobby the request goes to the main connection and uses that connection's counter.
struct S_TEST_LOBBY : wire::Request<S_TEST_LOBBY, TEST_PK::S_TEST_LOBBY, wire::Lobby> {
  template <class V>
  void fields(V&) {}
};

namespace {

using Bytes = std::vector<std::uint8_t>;
using wiretest::RecordingSender;

class WireSend : public ::testing::Test {
 protected:
  void SetUp() override { platform::Log::Clear(); }
  RecordingSender main_{Link::Main};
  RecordingSender room_{Link::Room};
};

TEST_F(WireSend, RequestsTakeTheirConnectionsCounter) {
  S_ID_PING first;
  ASSERT_TRUE(first.send());
  S_TEST_LOBBY lobby;
  lobby.send();
  S_ID_PING second;
  second.send();

  EXPECT_EQ(first.nIDX, 154321);
  EXPECT_EQ(second.nIDX, 154322);
  // The lobby request went out between the two pings but counts on the main connection, so it
  // leaves no gap in the room's numbers.
  EXPECT_EQ(lobby.nIDX, 154321);
  ASSERT_EQ(room_.sent.size(), 2u);
  EXPECT_EQ(room_.sent[0].id, 6);
  EXPECT_EQ(room_.sent[0].body, (Bytes{0xD1, 0x5A, 0x02, 0x00}));  // 154321
  EXPECT_EQ(room_.sent[1].body, (Bytes{0xD2, 0x5A, 0x02, 0x00}));
  ASSERT_EQ(main_.sent.size(), 1u);
  EXPECT_EQ(main_.counter, 154322);
}

TEST_F(WireSend, UnsequencedRequestsSendOnlyTheirFields) {
  S_00_DICONNECTED bye;
  bye.send();
  S_TEST_CHANNEL ch;
  ch.nX = 5;
  ch.send();

  ASSERT_EQ(main_.sent.size(), 1u);
  EXPECT_EQ(main_.sent[0].id, 501);
  EXPECT_TRUE(main_.sent[0].body.empty());
  // An unchanged counter shows that no number was taken and then left out of the body.
  EXPECT_EQ(main_.counter, 154321);
  ASSERT_EQ(room_.sent.size(), 1u);
  EXPECT_EQ(room_.sent[0].body, (Bytes{5, 0, 0, 0}));
  EXPECT_EQ(room_.counter, 154321);
}

TEST_F(WireSend, FieldsAreWrittenInOrderWithTheirWireWidths) {
  S_TEST_FIELDS m;
  m.nBYTE = 300;
  m.nSHORT = 70000;
  m.szTEXT = "\xC3\xA9";
  m.szRAW = {0xFF};
  m.stUSER.nSERIAL = 3;
  m.send();
  ASSERT_EQ(room_.sent.size(), 1u);
  // After the sequence number, 300 keeps its low byte (300 - 256 = 44) and 70000, or 0x11170, its
  // low two bytes 0x1170. Text lengths count bytes, so the single accented letter has length 2.
  // The empty szPWD still sends its two length bytes, and the record ends the body with a one-byte
  // nSERIAL and an empty szID.
  EXPECT_EQ(room_.sent[0].body, (Bytes{0xD1, 0x5A, 0x02, 0x00, 44, 0x70, 0x11, 2, 0, 0xC3, 0xA9, 1, 0, 0xFF, 0, 0, 3, 0, 0}));
}

TEST_F(WireSend, BodiesThatDoNotFitAreNotSent) {
  S_TEST_FIELDS tooLongText;
  // One more than a signed 16-bit length can hold.
  tooLongText.szTEXT = std::string(32768, 'a');
  S_TEST_FIELDS tooBig;
  tooBig.szTEXT = std::string(20000, 'a');
  // Each text has an allowed length, but together they make a body of 40016 bytes; the error names
  // szPWD because the body overflows at that field.
  tooBig.szPWD = std::string(20000, 'b');

  EXPECT_FALSE(tooLongText.send());
  EXPECT_FALSE(tooBig.send());
  EXPECT_TRUE(room_.sent.empty());
  const auto errors = platform::Log::DeveloperErrors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("S_TEST_FIELDS not sent: field szTEXT"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("field szPWD"), std::string::npos) << errors[1];

  S_TEST_FIELDS fits;
  // This body comes to 32016 bytes, 32000 of text and 16 for the rest, so the limit must not be
  // lower than that.
  fits.szTEXT = std::string(32000, 'a');
  EXPECT_TRUE(fits.send());
}

// Without the fixture no sender is registered for the room link, so send has to return false and
// log one error that names the message.
TEST(WireSendUnregistered, WithoutAConnectionIsADeveloperError) {
  platform::Log::Clear();
  S_ID_PING ping;
  EXPECT_FALSE(ping.send());
  ASSERT_EQ(platform::Log::DeveloperErrors().size(), 1u);
  EXPECT_NE(platform::Log::DeveloperErrors()[0].find("S_ID_PING"), std::string::npos);
}

ReceiveHolder Body(const Bytes& bytes) {
  ReceiveHolder h;
  h[0].put(bytes);
  return h;
}

TEST(WireRead, ListsRoundTripAndValueListsUseTheirElementTypes) {
  testsupport::ExpectWireRoundTrip<R_TEST_LISTS>();
  testsupport::ExpectWireRoundTrip<S_TEST_FIELDS>();
}

// A negative count means no elements and is not malformed: reading resumes right after the four
// count bytes.
TEST(WireRead, NegativeListCountGivesAnEmptyListAndReadingGoesOn) {
  auto h = Body({0xFB, 0xFF, 0xFF, 0xFF, 9, 0, 0, 0});  // count -5, then nAFTER
  R_TEST_LISTS m(h);
  EXPECT_TRUE(m.lUSERS.empty());
  EXPECT_EQ(m.nAFTER, 9);
}

TEST(WireRead, BodyEndingEarlyLeavesZerosAndExtraBytesAreIgnored) {
  auto shortBody = Body({1, 0, 0, 0, 3, 1, 0, 'x', 7});  // one user, then nAFTER cut short
  R_TEST_LISTS m(shortBody);
  ASSERT_EQ(m.lUSERS.size(), 1u);
  EXPECT_EQ(m.lUSERS[0].nSERIAL, 3);
  EXPECT_EQ(m.lUSERS[0].szID, "x");
  // Only one of the four bytes is there, so the value is 0 and not 7, and the lists after it read
  // as empty without an exception.
  EXPECT_EQ(m.nAFTER, 0);
  EXPECT_TRUE(m.lCOUNTS.empty());

  auto longBody = Body({10, 0, 0, 0, 20, 0, 0, 0, 30, 0, 0, 0, 40, 0, 0, 0, 0xEE, 0xEE});
  R_00_DATA_TIMEOUT t(longBody);
  EXPECT_EQ(t.nLOADING, 10);
  EXPECT_EQ(t.nWAITPING, 20);
  EXPECT_EQ(t.nDISPINGTIME, 30);
  EXPECT_EQ(t.nINAPPAUTH, 40);
}

// A number cut short reads as zero, but a count or length that promises more than the remaining
// bytes throws. For two users the least is 2 * 3 = 6 bytes and only 3 follow the count.
TEST(WireRead, CountsLargerThanTheBodyCanHoldAbandonTheMessage) {
  const Bytes bodies[] = {
      {0x00, 0x00, 0x00, 0x7F},                       // 2^31 users in no bytes
      {2, 0, 0, 0, 3, 0, 0},                          // two users, room for one (3 bytes each at least)
      {0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 1, 0, 0, 0},     // three int32 counts in 4 bytes
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0},     // two names, 2 bytes
      {1, 0, 0, 0, 3, 9, 0, 'x'},                     // a name longer than the body
  };
  for (const Bytes& b : bodies) {
    auto h = Body(b);
    EXPECT_THROW(R_TEST_LISTS m(h), MalformedMessage);
  }
}

TEST(WireRead, TryReadLogsAMalformedMessage) {
  platform::Log::Clear();
  auto bad = Body({0x00, 0x00, 0x00, 0x7F});
  // TryRead turns the exception into an empty optional and a log line, so its caller needs no try
  // block.
  EXPECT_FALSE(wire::TryRead<R_TEST_LISTS>(bad).has_value());
  EXPECT_TRUE(platform::Log::Contains("R_TEST_LISTS abandoned as malformed"));
  // An empty body is not malformed: it gives a message with its fields at zero or empty.
  auto good = Body({});
  EXPECT_TRUE(wire::TryRead<R_TEST_LISTS>(good).has_value());
}

TEST(WirePattern, ClearResetsNestedRecordsAndEmptiesLists) {
  R_TEST_LISTS m = testsupport::FilledWire<R_TEST_LISTS>();
  // Makes sure the filled message had users, or the checks after clear() would prove nothing.
  ASSERT_FALSE(m.lUSERS.empty());
  m.clear();
  EXPECT_TRUE(m.lUSERS.empty());
  EXPECT_TRUE(m.lNAMES.empty());
  EXPECT_EQ(m.nAFTER, 0);
  S_TEST_FIELDS s = testsupport::FilledWire<S_TEST_FIELDS>();
  s.clear();
  EXPECT_EQ(s.nIDX, 0);
  EXPECT_EQ(s.stUSER.nSERIAL, 0);
  EXPECT_TRUE(s.stUSER.szID.empty());
}

TEST(WirePattern, DumpNamesEveryFieldAndHidesPasswords) {
  S_TEST_FIELDS s;
  s.nIDX = 7;
  s.nBYTE = 1;
  s.szTEXT = "a\"b\n";
  s.szRAW = {0x0A, 0xFF};
  s.szPWD = "secret";
  s.stUSER.szID = "me";
  // Inside texts a quote gets a backslash and a newline becomes \x0a, which keeps the dump on one
  // line; raw bytes appear as hex between angle brackets.
  EXPECT_EQ(s.Dump(),
            "S_TEST_FIELDS{nIDX=7, nBYTE=1, nSHORT=0, szTEXT=\"a\\\"b\\x0a\", szRAW=<0aff>, szPWD=\"***\", "
            "stUSER={nSERIAL=0, szID=\"me\"}}");
  R_TEST_LISTS r;
  r.lUSERS.resize(2);
  r.lCOUNTS = {1, -2};
  r.lNAMES = {"x"};
  EXPECT_EQ(r.Dump(),
            "R_TEST_LISTS{lUSERS=[{nSERIAL=0, szID=\"\"}, {nSERIAL=0, szID=\"\"}], nAFTER=0, lCOUNTS=[1, -2], "
            "lNAMES=[\"x\"], szMSG=\"\"}");
}

TEST(WirePattern, IdEnumerationsNameTheirMembers) {
  EXPECT_EQ(S_ID_PING::kId, 6);
  EXPECT_EQ(R_ID_PING::kId, 7);
  EXPECT_EQ(R_00_DATA_TIMEOUT::kId, 169);
  EXPECT_EQ(wire::NameOf(COMMON_ID_PK::R_ID_HOST), "R_ID_HOST");
  EXPECT_EQ(wire::NameOfId<COMMON_ID_PK>(400), "S_ID_REQ_CHEAT");
  EXPECT_EQ(wire::NameOfId<COMMON_ID_PK>(401), "PACKET_MAX");
  // A number without a member gives an empty name, not an error.
  EXPECT_EQ(wire::NameOfId<COMMON_ID_PK>(99), "");
  EXPECT_EQ(wire::NameOfId<TEST_PK>(900004), "S_TEST_LOBBY");  // first of two members
  EXPECT_EQ(wire::IdNames<COMMON_ID_PK>().size(), 66u);
}

}  // namespace
