// The information family: round trips from the field lists, ids, bodies
// without a sequence number, and the layouts that share fields.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tests/support/WireRoundTrip.h"
#include "tests/wire/RecordingSender.h"
#include "wire/info/InfoFamily.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using testsupport::FilledWire;
using testsupport::WireBytes;
using wiretest::RecordingSender;

#define ROUND_TRIP_(T)                     \
  {                                        \
    SCOPED_TRACE(#T);                      \
    testsupport::ExpectWireRoundTrip<T>(); \
  }

TEST(InfoWire, EveryReplyRequestAndRecordRoundTrips) {
  WIRE_INFO_REPLIES(ROUND_TRIP_) WIRE_INFO_REQUESTS(ROUND_TRIP_) WIRE_INFO_RECORDS(ROUND_TRIP_)
}

TEST(InfoWire, EveryClassHasItsOwnIdInTheFamilyRange) {
  std::set<std::int32_t> ids;
#define COLLECT_(T)                                                      \
  EXPECT_EQ(wire::NameOf(T::kPk), std::string_view(#T));                 \
  EXPECT_TRUE(T::kId >= 4000 && T::kId <= 4116) << #T;                   \
  EXPECT_TRUE(ids.insert(T::kId).second) << #T << " repeats " << T::kId;
  WIRE_INFO_REPLIES(COLLECT_) WIRE_INFO_REQUESTS(COLLECT_)
#undef COLLECT_
  EXPECT_EQ(static_cast<std::int32_t>(IK::PACKET_MAX), 4116);
  EXPECT_EQ(wire::NameOf(IK::R_WEBVIEWBTN01), "R_WEBVIEWBTN01");
  EXPECT_EQ(static_cast<std::int32_t>(IK::S_INFO_CONNECTREQ), 4002);
  EXPECT_EQ(static_cast<std::int32_t>(IK::R_INFO_CONNECTREQ), 4003);
}

TEST(InfoWire, RequestsGoOutOnTheMainConnectionWithoutASequenceNumber) {
  RecordingSender main(Link::Main);
  S_INFO_ADMINCHANNELLIST admin;
  ASSERT_TRUE(admin.send());
  S_INFO_IABPENDINGCHECK pending;
  pending.szID = "a";
  ASSERT_TRUE(pending.send());
  S_INFO_NEWSREQ news;
  news.nLANG = 2;
  ASSERT_TRUE(news.send());

  EXPECT_EQ(main.counter, 154321) << "an information request took a sequence number";
  ASSERT_EQ(main.sent.size(), 3u);
  EXPECT_EQ(main.sent[0].id, 4098);
  EXPECT_EQ(main.sent[0].body, (Bytes{0, 0, 0, 0}));
  // szID "a", szSID "", nLANG 0, szGAMECODE "", then the empty list's int32 count.
  EXPECT_EQ(main.sent[1].id, 4081);
  EXPECT_EQ(main.sent[1].body, (Bytes{1, 0, 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(main.sent[2].id, 4028);
  EXPECT_EQ(main.sent[2].body, (Bytes{0, 0, 0, 0, 2}));
}

TEST(InfoWire, BytesFormTextsTravelAsCountAndUtf8) {
  stINFO_MESSAGE m;
  Bytes empty = WireBytes(m);
  ASSERT_GE(empty.size(), 2u);
  EXPECT_EQ(Bytes(empty.end() - 2, empty.end()), (Bytes{0, 0})) << "an empty text ends with the count 0";
  m.szMSG = "h\xC3\xA9";
  Bytes text = WireBytes(m);
  EXPECT_EQ(Bytes(text.end() - 5, text.end()), (Bytes{3, 0, 'h', 0xC3, 0xA9}));
}

template <class A, class B>
void ExpectSameBytes(int seed) {
  A a = FilledWire<A>(seed);
  B b = FilledWire<B>(seed);
  EXPECT_EQ(WireBytes(a), WireBytes(b));
}

TEST(InfoWire, LayoutsThatShareTheirFields) {
  ExpectSameBytes<R_INFO_CONNECTREQ, R_INFO_MAININFOREQ>(3);
  ExpectSameBytes<S_INFO_SHOPINFO2, S_INFO_SHOPINFO3>(4);

  // The send-message request with two more fields at its end.
  S_INFO_SENDMESSAGE2 two = FilledWire<S_INFO_SENDMESSAGE2>(5);
  S_INFO_SENDMESSAGE one = FilledWire<S_INFO_SENDMESSAGE>(5);
  const Bytes shorter = WireBytes(one);
  two.szGAMECODE = "G";
  two.nGAMECODENUM = 7;
  Bytes expected = shorter;
  for (std::uint8_t b : Bytes{1, 0, 'G', 7, 0, 0, 0}) expected.push_back(b);
  EXPECT_EQ(WireBytes(two), expected);

  // The admin channel: a channel entry and one more string; the extended one:
  // one byte, then the same eight fields.
  stINFO_CHANNELLIST ch = FilledWire<stINFO_CHANNELLIST>(6);
  stINFO_ADMIN_CHANNEL admin;
  stINFO_CHANNELLISTEXT ext;
  admin.szSERVERNAME = ext.szSERVERNAME = ch.szSERVERNAME;
  admin.nCHNO = ext.nCHNO = ch.nCHNO;
  admin.nCHLV = ext.nCHLV = ch.nCHLV;
  admin.nCURUSER = ext.nCURUSER = ch.nCURUSER;
  admin.nMAXUSER = ext.nMAXUSER = ch.nMAXUSER;
  admin.szSERVERIP = ext.szSERVERIP = ch.szSERVERIP;
  admin.nPORT = ext.nPORT = ch.nPORT;
  admin.nENTRY = ext.nENTRY = ch.nENTRY;
  admin.szGAMECODE = "X";
  ext.nCHTYPE = 9;
  Bytes base = WireBytes(ch);
  Bytes adminBytes = base;
  for (std::uint8_t b : Bytes{1, 0, 'X'}) adminBytes.push_back(b);
  EXPECT_EQ(WireBytes(admin), adminBytes);
  Bytes extBytes{9};
  extBytes.insert(extBytes.end(), base.begin(), base.end());
  EXPECT_EQ(WireBytes(ext), extBytes);
}

TEST(InfoWire, EmptyRepliesAndNestedCountsRead) {
  // Three lists in a row, each with its own count: 12 bytes when all are empty.
  stINFO_USERINFOEXT ext;
  EXPECT_EQ(WireBytes(ext).size(), 12u);

  // A card entry carries its own count of values (after an empty SMS list).
  ReceiveHolder shop;
  shop[0].put(Bytes{0, 0, 0, 0,                   // no SMS entries
                    1, 0, 0, 0,                   // one card
                    1, 0, 'c', 2, 0, 0, 0,        // "c", two values
                    1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0,
                    5, 0, 0, 0, 6, 0, 0, 0, 7, 0, 0, 0, 8, 0, 0, 0});
  R_INFO_PARTNERSHOPINFO r(shop);
  ASSERT_EQ(r.lPPCARDLIST.size(), 1u);
  EXPECT_EQ(r.lPPCARDLIST[0].szCARDNAME, "c");
  ASSERT_EQ(r.lPPCARDLIST[0].lCARDVALUE.size(), 2u);
  EXPECT_EQ(r.lPPCARDLIST[0].lCARDVALUE[1].nCHARGEVALUE_L, 8);
  EXPECT_EQ(shop[0].GetDataSize(), 0);

  // The empty replies read nothing.
  ReceiveHolder none;
  none[0].put(Bytes{9});
  R_INFO_CONNECTED c(none);
  R_INFO_CONNECTEDEND e(none);
  R_INFO_REQSAVEINAPPLOG s(none);
  EXPECT_EQ(none[0].GetDataSize(), 1);

  // A list that claims more than the body holds is abandoned.
  ReceiveHolder bad;
  bad[0].put(Bytes{0xFF, 0xFF, 0, 0});
  EXPECT_FALSE(wire::TryRead<R_INFO_RANKINFOREQ>(bad).has_value());
}

}  // namespace
