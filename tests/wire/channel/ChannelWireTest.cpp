// The channel family 99: round trips from the field lists, ids, bodies without
// a sequence number, and the record layouts.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/TypeName.h"
#include "tests/support/WireRoundTrip.h"
#include "tests/wire/RecordingSender.h"
#include "wire/channel/ChannelReplies.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using testsupport::WireBytes;
using wiretest::RecordingSender;

ReceiveHolder Body(const Bytes& bytes) {
  ReceiveHolder h;
  h[0].put(bytes);
  return h;
}

// The classes of a list expand onto one source line, so the trace is what names the failing class;
// the braces end it before the next class.
#define ROUND_TRIP_(T)                     \
  {                                        \
    SCOPED_TRACE(#T);                      \
    testsupport::ExpectWireRoundTrip<T>(); \
  }

TEST(ChannelWire, EveryReplyRecordAndRequestRoundTrips) {
  WIRE_CHANNEL_REPLIES(ROUND_TRIP_) WIRE_CHANNEL_RECORDS(ROUND_TRIP_) WIRE_CHANNEL_REQUESTS(ROUND_TRIP_)
}

template <class T>
void ExpectReadsOrAbandons() {
  // Cuts a valid body at each length from zero to full and reads it once as it is and once with
  // scrambled bytes. Returning normally and throwing MalformedMessage both pass; another exception
  // type is not caught and fails the test.
  T filled = testsupport::FilledWire<T>();
  const Bytes bytes = WireBytes(filled);
  // A fixed seed makes a failure repeatable, and since the state carries on from one body to the
  // next, each scramble continues the sequence.
  std::uint32_t seed = 54321;
  for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
    Bytes body(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
    for (int scramble = 0; scramble < 2; ++scramble) {
      if (scramble == 1)
        for (std::uint8_t& b : body)
          b = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 24);
      auto h = Body(body);
      // A fresh object for each body, because set() can add to lists that are already filled.
      T t;
      try {
        t.set(h);
      } catch (const MalformedMessage&) {
      }
    }
  }
}
#define READS_OR_ABANDONS_(T) ExpectReadsOrAbandons<T>();

TEST(ChannelWire, ReadersOnCutAndScrambledBodiesReadOrAbandon){WIRE_CHANNEL_REPLIES(READS_OR_ABANDONS_)
                                                                   WIRE_CHANNEL_RECORDS(READS_OR_ABANDONS_)}

TEST(ChannelWire, IdsAreTheMembersNamedLikeTheirClassesAndUnique) {
  // emplace reports false for an id that is already there, which catches two classes with one id.
  // The map is sorted, so its two ends are the lowest and highest ids.
  std::map<std::int32_t, std::string> byId;
#define CHECK_(T)                                             \
  EXPECT_EQ(wire::NameOf(T::kPk), platform::TypeNameOf<T>()); \
  EXPECT_TRUE(byId.emplace(T::kId, #T).second) << #T;
  WIRE_CHANNEL_REPLIES(CHECK_)
  WIRE_CHANNEL_REQUESTS(CHECK_)
#undef CHECK_
  EXPECT_EQ(byId.size(), 34u);
  EXPECT_EQ(byId.begin()->first, 990001);
  EXPECT_EQ(byId.rbegin()->first, 990501);
  // One above the highest id in use, so a new message at the end of the range has to move it.
  EXPECT_EQ(static_cast<int>(PK::PACKET_MAX), 990502);

  std::string found;
  // The callback receives the reply class as its template argument, and the result tells whether
  // the id belongs to a reply at all.
  EXPECT_TRUE(wire::ForChannelReply(990018, [&]<class T>() { found = platform::TypeNameOf<T>(); }));
  EXPECT_EQ(found, "R_99_CR_EXE_SENDMESSAGE_TEXT01");
  EXPECT_FALSE(wire::ForChannelReply(990004, []<class T>() {}));  // a request's id
}

TEST(ChannelWire, RequestsCarryNoSequenceNumber) {
  RecordingSender room(Link::Room);
  // Registered only to catch a request that leaves on the wrong connection.
  RecordingSender mainLink(Link::Main);
  S_99_CR_REQ_PING01().send();
  S_99_CR_DICONNECTED().send();
  S_99_CR_REQ_UPDATECHANNELSTAT01 stat;
  stat.nCURUSER = 258;
  stat.send();
  S_99_CR_REQ_DELMOVECHANNELINFO del;
  del.szID = "ab";
  del.send();

  ASSERT_EQ(room.sent.size(), 4u);
  EXPECT_EQ(room.sent[0].id, 990004);
  EXPECT_TRUE(room.sent[0].body.empty());
  EXPECT_EQ(room.sent[1].id, 990501);
  EXPECT_TRUE(room.sent[1].body.empty());
  // 258 is 0x0102, sent low byte first in four bytes, with no sequence number ahead of it.
  EXPECT_EQ(room.sent[2].body, (Bytes{2, 1, 0, 0}));
  EXPECT_EQ(room.sent[3].body, (Bytes{2, 0, 'a', 'b'}));
  EXPECT_EQ(room.counter, 154321);
  EXPECT_TRUE(mainLink.sent.empty());
}

TEST(ChannelWire, EmptyRepliesReadNothing) {
  auto h = Body({1, 2});
  R_99_CR_CONNECTED a(h);
  R_99_CR_SUCC_AUTHCHANNEL01 b(h);
  R_99_CR_REC_PING01 c(h);
  // Three readers ran over the same holder and both bytes are still there.
  EXPECT_EQ(h[0].GetDataSize(), 2);
}

TEST(ChannelRecords, RoomLayoutAndRepeatedSetKeepsEarlierUsers) {
  st99_CR_ROOM01 empty;
  EXPECT_EQ(WireBytes(empty).size(), 27u);
  EXPECT_EQ(WireBytes(empty), Bytes(27, 0));

  st99_CR_ROOM01 room;
  room.nROOMNO = 5;
  room.lUSERLIST.resize(1);
  room.lUSERLIST[0].szNICK = "n";
  const Bytes bytes = WireBytes(room);
  st99_CR_ROOM01 twice;
  auto h1 = Body(bytes);
  twice.set(h1);
  // Reading uses up the body, so the second set() needs a holder of its own.
  auto h2 = Body(bytes);
  twice.set(h2);
  // set() appends to the list but overwrites plain fields: there are two users now, while nROOMNO
  // is still 5. Code that wants only the new users has to start from an empty record.
  ASSERT_EQ(twice.lUSERLIST.size(), 2u);
  EXPECT_EQ(twice.lUSERLIST[1].szNICK, "n");
  EXPECT_EQ(twice.nROOMNO, 5);

  st99_REQUSER01 user;
  EXPECT_EQ(WireBytes(user).size(), 16u);
}

// The server text as the server writes it, byte by byte in the order of the
// message's field table; every field has a value of its own, so a read in
// another order gives other values.
TEST(ChannelRead, ServerTextReadsEveryFieldFromHandWrittenBytes) {
  const Bytes body = {
      7,                              // nTARGETTYPE
      2,    0,    'i', 'd',           // szTARGETID
      2,    0,    '3', '6',           // szGAMECODE
      3,                              // nCHANNELLEVEL
      0x10, 0x27, 0,   0,             // nCHNO 10000
      0xFE, 0xFF, 0xFF, 0xFF,         // nROOMNO -2
      2,                              // nMESSAGEFORM
      1,                              // nSKIP
      1,    0,    'T',                // szTITLE
      2,    0,    'm', 'g',           // szMESSAGE
      4,                              // nOKBTNACTION
      4,    0,    'M', 'a', 'i', 'n', // szNEXTSCENE
      1,    0,    'u',                // szOPENURL
      0xFF,                           // nDISCONNECT 255
      9,                              // nCLOSESEC
      0x78, 0x56, 0x34, 0x12,         // nMSGTYPE
      1,    0,    'p',                // szJACKPOT_PHOTO
      3,    0,    'j', 'a', 'c',      // szJACKPOT_MESSAGE
  };
  auto h = Body(body);
  R_99_CR_EXE_SENDMESSAGE_TEXT01 r(h);
  EXPECT_EQ(r.nTARGETTYPE, 7);
  EXPECT_EQ(r.szTARGETID, "id");
  EXPECT_EQ(r.szGAMECODE, "36");
  EXPECT_EQ(r.nCHANNELLEVEL, 3);
  EXPECT_EQ(r.nCHNO, 10000);
  EXPECT_EQ(r.nROOMNO, -2);
  EXPECT_EQ(r.nMESSAGEFORM, 2);
  EXPECT_EQ(r.nSKIP, 1);
  EXPECT_EQ(r.szTITLE, "T");
  EXPECT_EQ(r.szMESSAGE, "mg");
  EXPECT_EQ(r.nOKBTNACTION, 4);
  EXPECT_EQ(r.szNEXTSCENE, "Main");
  EXPECT_EQ(r.szOPENURL, "u");
  // A byte field reads as unsigned, so 0xFF gives 255 and not -1, unlike the int32 nROOMNO, which
  // keeps its sign.
  EXPECT_EQ(r.nDISCONNECT, 255);
  EXPECT_EQ(r.nCLOSESEC, 9);
  EXPECT_EQ(r.nMSGTYPE, 0x12345678);
  EXPECT_EQ(r.szJACKPOT_PHOTO, "p");
  EXPECT_EQ(r.szJACKPOT_MESSAGE, "jac");
  EXPECT_EQ(h[0].GetDataSize(), 0) << "the read left bytes of the body unread";
  // Writing the message back checks the other direction against the same hand-written bytes, which
  // a round trip alone could not do.
  EXPECT_EQ(WireBytes(r), body) << "written back, the fields give other bytes";
}

TEST(ChannelWire, AuthKeyNeverShowsInTheFieldDump) {
  S_99_CR_REQ_AUTHCHANNEL01 auth;
  auth.szAUTHKEY = "s3cr3t-auth";
  auth.szIP = "10.0.0.1";
  const std::string dump = auth.Dump();
  EXPECT_EQ(dump.find("s3cr3t-auth"), std::string::npos) << dump;
  // The mask must be present as well, since a dump that dropped the field would also pass the
  // check before it.
  EXPECT_NE(dump.find("szAUTHKEY=\"***\""), std::string::npos) << dump;
  // The address stays readable, which shows that masking goes by field name and does not blank the
  // whole dump.
  EXPECT_NE(dump.find("10.0.0.1"), std::string::npos) << dump;
}

}  // namespace
