// The room-common families ID, 97 and 37: every class round trips from its
// field list, the ids name their classes, and the bodies the servers expect
// come out byte for byte.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/TypeName.h"
#include "tests/support/WireListCap.h"
#include "tests/support/WireRoundTrip.h"
#include "tests/wire/RecordingSender.h"
#include "wire/channel/ChannelMessages.h"
#include "wire/room/RoomReplies.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using testsupport::WireBytes;
using wiretest::RecordingSender;

// Wraps raw bytes in slot 0 of a fresh holder, the slot the message readers take their fields
// from. Reading consumes the slot, so h[0].GetDataSize() afterwards tells how many bytes a reader
// left behind.
ReceiveHolder Body(const Bytes& bytes) {
  ReceiveHolder h;
  h[0].put(bytes);
  return h;
}

// The braces end each SCOPED_TRACE with its own class, so a failure names that class alone. They
// also let the class lists expand without separators between the entries.
#define ROUND_TRIP_(T)                     \
  {                                        \
    SCOPED_TRACE(#T);                      \
    testsupport::ExpectWireRoundTrip<T>(); \
  }

TEST(RoomWire, EveryReplyRecordAndRequestRoundTrips) {
  WIRE_ROOM_REPLIES(ROUND_TRIP_)
  WIRE_ROOM_RECORDS(ROUND_TRIP_)
  WIRE_ROOM_REQUESTS(ROUND_TRIP_)
}

// Every reader on cut and scrambled bodies: it reads or abandons the message
// as malformed, and never runs past the body.
template <class T>
void ExpectReadsOrAbandons() {
  // One filled message supplies the bytes for all the bodies below, so each cut is a prefix of
  // something the writer really produces.
  T filled = testsupport::FilledWire<T>();
  const Bytes bytes = WireBytes(filled);
  // The seed is a fixed local, so each class gets the same scrambled bytes on every run and a
  // failure can be repeated.
  std::uint32_t seed = 12345;
  // The bound is inclusive: cut 0 gives the empty body and the last cut the whole message. A
  // message of 4 bytes is thus read at 5 lengths, each plain and scrambled.
  for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
    Bytes body(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
    for (int scramble = 0; scramble < 2; ++scramble) {
      // The second pass overwrites the prefix in place, so the plain pass has to come first. The
      // unsigned product wraps, and the top byte is taken because the low bits of such a generator
      // repeat quickly. From seed 12345 the first byte is 211.
      if (scramble == 1)
        for (std::uint8_t& b : body)
          b = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 24);
      // Holder and message are both new for each pass: the read drains the holder, and some set()
      // methods append to lists that are already there.
      auto h = Body(body);
      T t;
      try {
        // Both outcomes pass, a normal return and MalformedMessage. Any other exception leaves the
        // function and fails the test.
        t.set(h);
      } catch (const MalformedMessage&) {
      }
    }
  }
}
#define READS_OR_ABANDONS_(T) ExpectReadsOrAbandons<T>();

TEST(RoomWire, ReadersOnCutAndScrambledBodiesReadOrAbandon) {
  WIRE_ROOM_REPLIES(READS_OR_ABANDONS_)
  WIRE_ROOM_RECORDS(READS_OR_ABANDONS_)
}

// Each class's id member is named like the class; 370137 is shared by three.
template <class T>
void ExpectIdNamesClass() {
  // Walks all the members instead of asking NameOfId, which gives a single name for a value. For
  // 370137 that is R_37_CHAIRSTATE, so S_37_INTOROOM would be missed although its member exists.
  // Name and value must match on the same entry.
  const std::string& cls = platform::TypeNameOf<T>();
  bool found = false;
  for (const wire::IdName& n : wire::IdNames<typename T::IdType>())
    if (n.id == T::kId && n.name == cls) found = true;
  EXPECT_TRUE(found) << cls << " has no id member of its name with the value " << T::kId;
}
#define ID_NAME_(T) ExpectIdNamesClass<T>();

TEST(RoomWire, IdsAreTheMembersNamedLikeTheirClasses) {
  WIRE_ROOM_REPLIES(ID_NAME_)
  WIRE_ROOM_REQUESTS(ID_NAME_)
  EXPECT_EQ(wire::IdNames<COMMON_PK>().size(), 59u);
  EXPECT_EQ(wire::NameOfId<COMMON_PK>(970401), "PACKET_MAX");
  // Of the three members with this value the lookup yields the reply's name; the two checks below
  // pin the requests that share it.
  EXPECT_EQ(wire::NameOfId<GAME_PK>(370137), "R_37_CHAIRSTATE");
  EXPECT_EQ(static_cast<int>(GAME_PK::S_37_INTOROOM), 370137);
  EXPECT_EQ(static_cast<int>(GAME_PK::S_37_SETVOICE), 370137);
  // PACKET_MAX is no upper bound for the whole family: R_37_SHOWWINNER in DOMINO_PK lies 12 above
  // it.
  EXPECT_EQ(static_cast<int>(GAME_PK::PACKET_MAX), 370207);
  EXPECT_EQ(static_cast<int>(DOMINO_PK::R_37_SHOWWINNER), 370219);
}

// A dispatch by id over all replies finds one class per id.
TEST(RoomWire, ReplyIdsAreUnique) {
  // Maps each id to the first class that claimed it. emplace leaves an existing entry alone, so on
  // a clash the message can still print the earlier owner.
  std::map<std::int32_t, std::string> byId;
  int replies = 0;
#define BY_ID_(T) \
  ++replies;      \
  EXPECT_TRUE(byId.emplace(T::kId, #T).second) << #T << " shares " << T::kId << " with " << byId[T::kId];
  WIRE_ROOM_REPLIES(BY_ID_)
#undef BY_ID_
  EXPECT_EQ(replies, 40 + 37 + 32);
  // The two requests with the same number are not in the reply list, so they cause no clash here.
  EXPECT_EQ(byId.at(370137), "R_37_CHAIRSTATE");

  // The map holds the names as the list spells them. ForRoomReply calls the lambda with the class
  // it picked for the id, so comparing type names shows that the dispatch and the list agree.
  for (const auto& [id, name] : byId) {
    std::string found;
    EXPECT_TRUE(wire::ForRoomReply(id, [&]<class T>() { found = platform::TypeNameOf<T>(); }));
    EXPECT_EQ(found, name);
  }
  EXPECT_FALSE(wire::ForRoomReply(2, []<class T>() {}));  // a request's id
  // This id lies in the 99 range, like the channel ping's 990004, and the room dispatch must leave
  // it alone.
  EXPECT_FALSE(wire::ForRoomReply(990018, []<class T>() {}));
}

class RoomSend : public ::testing::Test {
 protected:
  // send() takes no sender argument, so these two objects stand in for the links. The fixture is
  // rebuilt for each test, which starts every test with empty records and counters at 154321.
  RecordingSender main_{Link::Main};
  RecordingSender room_{Link::Room};
};

TEST_F(RoomSend, UserInfoRequestExample) {
  S_ID_REQ_USERINFO m;
  m.szID = "ab";
  m.send();
  ASSERT_EQ(room_.sent.size(), 1u);
  EXPECT_EQ(room_.sent[0].id, 9);
  // The number 154321 is 0x00025AD1 and goes out low byte first as D1 5A 02 00. Then comes the
  // string: a two-byte length of 2 and the bytes of "ab", without a terminator.
  EXPECT_EQ(room_.sent[0].body, (Bytes{0xD1, 0x5A, 0x02, 0x00, 0x02, 0x00, 0x61, 0x62}));
  // send() stores the number it took in the message, so a caller can read it back afterwards.
  EXPECT_EQ(m.nIDX, 154321);
}

TEST_F(RoomSend, RequestsWithoutFieldsAreTheSequenceNumberAlone) {
  S_ID_PING().send();
  S_ID_REQ_RECEIVETIMEBOX().send();
  S_ID_REQ_SENDTO_TIP().send();
  S_ID_OUTTOSESSIONROOM().send();
  S_37_PING().send();
  S_97_PING().send();
  ASSERT_EQ(room_.sent.size(), 6u);
  const std::int32_t ids[] = {6, 133, 109, 104, 370006, 970006};
  // Stops before the sixth packet, whose body is longer. The six requests draw on one counter, so
  // the first byte climbs from D1 to D5 here and reaches D6 below.
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(room_.sent[i].id, ids[i]);
    EXPECT_EQ(room_.sent[i].body.size(), 4u);
    EXPECT_EQ(room_.sent[i].body[0], 0xD1 + i);
  }
  // Family 97: nIDX, then the empty game code.
  EXPECT_EQ(room_.sent[5].id, 970006);
  EXPECT_EQ(room_.sent[5].body, (Bytes{0xD6, 0x5A, 0x02, 0x00, 0x00, 0x00}));
}

TEST_F(RoomSend, ByteFieldsGoOutAsTheirLowEightBits) {
  S_ID_SETVOICE none;
  // -1 keeps its low eight bits and arrives as 255.
  none.nVOICE = -1;
  none.send();
  S_ID_EMOSEND emo;
  emo.szID = "me";
  // 300 - 256 = 44, the last byte of the expected body.
  emo.nEINDEX = 300;
  emo.send();
  S_ID_REQ_AUTOSET autoset;
  autoset.nAUTOSTATE = 1;
  autoset.nKEEP_IDX = 41;
  autoset.nSTYLE_IDX = 46;
  autoset.send();
  ASSERT_EQ(room_.sent.size(), 3u);
  EXPECT_EQ(room_.sent[0].body, (Bytes{0xD1, 0x5A, 0x02, 0x00, 255}));
  EXPECT_EQ(room_.sent[1].body, (Bytes{0xD2, 0x5A, 0x02, 0x00, 2, 0, 'm', 'e', 44}));
  // The two zeros between 1 and 41 are byte fields left at their defaults; they still take their
  // place on the wire.
  EXPECT_EQ(room_.sent[2].body, (Bytes{0xD3, 0x5A, 0x02, 0x00, 1, 0, 0, 41, 46}));
}

TEST_F(RoomSend, ChatTextGoesOutWithBracesForBrackets) {
  S_ID_REQ_CHAT chat;
  chat.szREQID = "me";
  // Each bracket is replaced by itself, paired or not: the stray "]x[" becomes "}x{". The caller
  // converts the text before assigning it to szMSG.
  chat.szMSG = S_ID_REQ_CHAT::ChatText("[b]hi[/b] ]x[");
  EXPECT_EQ(chat.szMSG, "{b}hi{/b} }x{");
  chat.send();
  ASSERT_EQ(room_.sent.size(), 1u);
  const Bytes& body = room_.sent[0].body;
  // The converted text has 13 characters and is the last field, so the tail of the body is
  // compared without counting the fields before it.
  EXPECT_EQ(std::string(body.end() - 13, body.end()), "{b}hi{/b} }x{");
}

TEST_F(RoomSend, GiftReceiveWritesTheGiftIdAsMoney) {
  S_ID_REQ_RECEIVEGIFT gift;
  // Money goes out as two int32 halves, the count of 100000000s first. 250000007 gives 2 and
  // 50000007, and the latter is 0x02FAF087, or 87 F0 FA 02 on the wire.
  gift.stGIFTIDX = stINT64::FromInt64(250000007);
  gift.send();
  ASSERT_EQ(room_.sent.size(), 1u);
  EXPECT_EQ(room_.sent[0].id, 132);
  EXPECT_EQ(room_.sent[0].body, (Bytes{0xD1, 0x5A, 0x02, 0x00, 2, 0, 0, 0, 0x87, 0xF0, 0xFA, 0x02}));
}

// A connection that is down: it drops what it is handed, as the room
// connection does, but the request has already taken its number.
class DroppingSender : public RecordingSender {
 public:
  using RecordingSender::RecordingSender;
  bool down = false;
  // The packet is lost at the write, after send() has numbered it. That is why a dropped request
  // leaves a gap in the numbers instead of passing its own to the next one.
  void WritePacket(std::int32_t nId, std::span<const std::uint8_t> body) override {
    if (!down) RecordingSender::WritePacket(nId, body);
  }
};

TEST(RoomSequence, RoomFamiliesShareTheCounterChannelTakesNoneDroppedStillSpends) {
  RecordingSender mainLink(Link::Main);
  DroppingSender room(Link::Room);

  S_ID_PING first;
  first.send();  // 154321
  S_97_REQ_AUTOSET dice;
  dice.send();  // 154322
  room.down = true;
  S_37_REQ_AUTOSET dropped;
  dropped.send();  // 154323, dropped
  room.down = false;
  // Goes over the room link like the others, but with an empty body and without touching the
  // counter.
  S_99_CR_REQ_PING01 channelPing;
  channelPing.send();  // no number
  S_ID_REQ_USERINFO next;
  next.send();  // 154324

  EXPECT_EQ(first.nIDX, 154321);
  EXPECT_EQ(dice.nIDX, 154322);
  EXPECT_EQ(dropped.nIDX, 154323);
  EXPECT_EQ(next.nIDX, 154324);
  // The counter holds the next number to hand out: four numbered requests move it from 154321 to
  // 154325, the dropped one included.
  EXPECT_EQ(room.counter, 154325);
  // Four packets arrived: two before the drop, the channel ping at index 2 and the last request at
  // index 3. The dropped request left no entry.
  ASSERT_EQ(room.sent.size(), 4u);
  EXPECT_EQ(room.sent[2].id, 990004);
  EXPECT_TRUE(room.sent[2].body.empty());
  EXPECT_EQ(room.sent[3].body, (Bytes{0xD4, 0x5A, 0x02, 0x00, 0, 0}));
  EXPECT_TRUE(mainLink.sent.empty());
  EXPECT_EQ(mainLink.counter, 154321);
}

// ---------------------------------------------------------------------------
// Room entry.

void FillEntry(auto& m) {
  // The parameter is auto&, so one body fills the entry request of all three families. szGAMECODE
  // and stINFO.szPWD are left alone; a test that needs them sets them itself.
  m.szID = "player01";
  m.szPWD = "k3y-0f-s3ss10n";
  m.nCHANNELNO = 12;
  m.nOSTYPE = 5;
  m.nLANG = 1;
  m.szVERSION = "1.0.7";
  m.szPROVIDEID = "p";
  m.stUSER_ANTE.nLO = 5000;
  m.nUSER_OPT = 2;
  m.nUSER_PLAYCNT = 4;
  m.nMAKE = 1;
  m.stINFO.nROOMNO = 77;
  m.stINFO.nRULE1 = 2;
  m.stINFO.nMAXUSER = 4;
  m.stINFO.stMIN_BETMONEY.nLO = 1000;
}

TEST_F(RoomSend, ConnectInfoOfFamily97DiffersOnlyByGameCodeAndRoomPassword) {
  S_ID_CONNECT_INFO id;
  FillEntry(id);
  id.szGAMECODE = "36";
  id.stINFO.szPWD = "rp";
  id.send();
  // Sets the counter back so that all three bodies start with the same number. Without it the
  // first four bytes would differ and the whole-body comparison could not hold.
  room_.counter = 154321;
  S_97_CONNECT_INFO twin;
  FillEntry(twin);
  twin.send();
  room_.counter = 154321;
  S_ID_CONNECT_INFO withoutBoth;
  FillEntry(withoutBoth);
  withoutBoth.send();

  ASSERT_EQ(room_.sent.size(), 3u);
  EXPECT_EQ(room_.sent[0].id, 2);
  EXPECT_EQ(room_.sent[1].id, 970002);
  EXPECT_EQ(room_.sent[1].body, room_.sent[2].body);
  // An empty string still costs its two length bytes, so only the characters of "36" and "rp"
  // count: 2 + 2 = 4.
  EXPECT_EQ(room_.sent[0].body.size(), room_.sent[1].body.size() + 4);
  const Bytes& body = room_.sent[0].body;
  // The game code follows directly on the four-byte number, at offset 4.
  EXPECT_EQ(Bytes(body.begin() + 4, body.begin() + 8), (Bytes{2, 0, '3', '6'}));
}

TEST_F(RoomSend, ConnectInfoOfFamily37AtDefaultsIs53Bytes) {
  S_37_CONNECT_INFO m;
  m.send();
  ASSERT_EQ(room_.sent.size(), 1u);
  EXPECT_EQ(room_.sent[0].id, 370002);
  // Everything at its default is zero on the wire, numbers and string lengths alike. Just the
  // three non-zero bytes of 154321 are set; its fourth byte is zero too.
  Bytes expected(53, 0);
  expected[0] = 0xD1;
  expected[1] = 0x5A;
  expected[2] = 0x02;
  EXPECT_EQ(room_.sent[0].body, expected);
}

TEST(RoomEntry, SessionKeyNeverShowsInTheFieldDump) {
  const std::string key = "k3y-0f-s3ss10n";
  S_ID_CONNECT_INFO id;
  FillEntry(id);
  S_97_CONNECT_INFO twin;
  FillEntry(twin);
  S_37_CONNECT_INFO domino;
  FillEntry(domino);
  R_ID_SESSIONID s1;
  s1.szSESSIONID = key;
  R_97_SESSIONID s2;
  s2.szSESSIONID = key;
  R_37_SESSIONID s3;
  s3.szSESSIONID = key;
  const std::string dumps[] = {id.Dump(), twin.Dump(), domino.Dump(), s1.Dump(), s2.Dump(), s3.Dump()};
  for (const std::string& d : dumps) {
    EXPECT_EQ(d.find(key), std::string::npos) << d;
    // The masked field must still be listed, so a dump shows that it exists. Leaving it out would
    // pass the check above but fail here.
    EXPECT_NE(d.find("=\"***\""), std::string::npos) << d;
  }
  EXPECT_NE(dumps[0].find("szID=\"player01\""), std::string::npos) << dumps[0];

  // The key still goes out as the server expects.
  RecordingSender room(Link::Room);
  domino.send();
  ASSERT_EQ(room.sent.size(), 1u);
  const Bytes& body = room.sent[0].body;
  // Offset 16 is 4 bytes of number, 2 + 8 for "player01" and 2 for the key's own length. This
  // family has no game code in front, which would move the key.
  EXPECT_EQ(std::string(body.begin() + 16, body.begin() + 16 + key.size()), key);
}

TEST(RoomEntry, IntoRoomRecordsReadInOrder) {
  // The minimum is what a body takes with the least it may hold. The body built below has exactly
  // this size: 16 + 5 * 8 + 2 = 58.
  EXPECT_EQ(wire::MinWireSize<R_ID_INTOROOMOK>(), 58);
  EXPECT_EQ(wire::MinWireSize<R_37_INTOROOMOK>(), 42);
  EXPECT_EQ(wire::MinWireSize<R_97_INTOROOMOK>(), 44);

  // Two int32 values, then eight single bytes. 3, 1, 0, 0 is 3 + 256 = 259, which would come out
  // differently if the byte order were turned round.
  Bytes b = {9, 0, 0, 0, 3, 1, 0, 0, 6, 2, 1, 1, 2, 3, 4, 5};
  // Five money pairs, high half first. The low halves are numbered 1 to 5, so a pair read out of
  // turn shows up by its number.
  for (int m = 1; m <= 5; ++m) b.insert(b.end(), {0, 0, 0, 0, static_cast<std::uint8_t>(m), 0, 0, 0});
  b.insert(b.end(), {0, 10});
  auto h = Body(b);
  R_ID_INTOROOMOK r(h);
  EXPECT_EQ(r.nROOMIDX, 9);
  EXPECT_EQ(r.nNO, 259);
  EXPECT_EQ(r.nMAXUSER, 6);
  EXPECT_EQ(r.nCURCNT, 2);
  EXPECT_EQ(r.nSERIAL, 1);
  EXPECT_EQ(r.nRULE1, 1);
  EXPECT_EQ(r.nRULE5, 5);
  EXPECT_EQ(r.stMIN_LIMIT.nLO, 1);
  EXPECT_EQ(r.stANTE.nLO, 3);
  EXPECT_EQ(r.stMAX_BETMONEY.nLO, 5);
  EXPECT_EQ(r.nCURVIEWPEOPLE, 0);
  EXPECT_EQ(r.nMAXVIEWPEOPLE, 10);
  EXPECT_EQ(h[0].GetDataSize(), 0);
}

TEST(RoomEntry, ConnectErrorReadsTypeTextAndSeconds) {
  auto h = Body({0, 2, 0, 'n', 'o', 5});
  R_37_CONNECT_ERROR e(h);
  EXPECT_EQ(e.nTYPE, 0);
  EXPECT_EQ(e.szERRMSG, "no");
  EXPECT_EQ(e.nCLOSESEC, 5);
  // Here the game code comes before the type; the fields after it keep the order of family 37.
  auto h97 = Body({2, 0, '3', '6', 1, 1, 0, 'x', 0});
  R_97_CONNECT_ERROR e97(h97);
  EXPECT_EQ(e97.szGAMECODE, "36");
  EXPECT_EQ(e97.nTYPE, 1);
  EXPECT_EQ(e97.szERRMSG, "x");
}

// ---------------------------------------------------------------------------
// Readers.

TEST(RoomRead, EmptyBodiesReadNothingAndExtraBytesAreIgnored) {
  // The four readers can share one holder because none of them takes a byte; all three bytes
  // remain at the end.
  auto h = Body({1, 2, 3});
  R_ID_CONNECTED connected(h);
  R_ID_PING ping(h);
  R_37_CONNECTED connected37(h);
  R_37_PING ping37(h);
  EXPECT_EQ(h[0].GetDataSize(), 3);
}

TEST(RoomRead, ListCountsOfZeroOrBelowGiveEmptyLists) {
  auto zero = Body({0, 0, 0, 0});
  EXPECT_TRUE(R_ID_BUTTONSET(zero).lBTNS.empty());
  EXPECT_TRUE(R_ID_LEVELUP(zero).lUSERS.empty());
  // A negative count reads nothing further for the list: the next field
  // follows the count.
  auto negative = Body({0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 9, 0, 0, 0});
  R_ID_RECLIST_GIFT gifts(negative);
  EXPECT_TRUE(gifts.lTAB.empty());
  EXPECT_TRUE(gifts.lGITFLIST.empty());
  // The 9 sits in the last four bytes, so it is found only if the count of -1 consumed nothing
  // beyond itself.
  EXPECT_EQ(gifts.nREC_COUNT, 9);
  // An empty user id, then FB FF FF FF, which is -5 as a signed int32.
  auto cards = Body({0, 0, 0xFB, 0xFF, 0xFF, 0xFF});
  stDIVIDCARD d;
  d.set(cards);
  EXPECT_TRUE(d.lUSERCARDINFO.empty());
}

TEST(RoomRead, CountsBeyondTheBodyAbandonTheMessage) {
  auto h = Body({3, 0, 0, 0, 1, 1, 0, 'x'});  // three buttons, bytes for less than one
  EXPECT_THROW(R_ID_BUTTONSET b(h), MalformedMessage);
  // The count is 2147483647, the largest int32, with no bytes behind it. TryRead reports the
  // failure as an empty optional, where the constructor above throws.
  auto chairs = Body({0xFF, 0xFF, 0xFF, 0x7F});
  EXPECT_FALSE(wire::TryRead<R_37_CHAIRSTATE>(chairs).has_value());
}

TEST(RoomRead, PlayerLeftReadsTheDepartedPlayerFirst) {
  auto h = Body({4, 1, 0, 'a', 2, 1, 0, 'h'});
  R_ID_OTHERPLAYERLEFT left(h);
  EXPECT_EQ(left.stOUT.nSERIAL, 4);
  EXPECT_EQ(left.stOUT.szID, "a");
  EXPECT_EQ(left.stHOST.nSERIAL, 2);
  EXPECT_EQ(left.stHOST.szID, "h");
}

TEST(RoomRead, ChatFromOtherPlayersIsMarkedAsPlayerTextAndKeptLiteral) {
  const std::string markup = "<color=red>[b]x";
  // The length's high byte is written as 0, which holds for text under 256 bytes; this one has 15.
  Bytes b = {2, 0, 'z', 'z', static_cast<std::uint8_t>(markup.size()), 0};
  b.insert(b.end(), markup.begin(), markup.end());
  auto h = Body(b);
  R_ID_CHAT chat(h);
  EXPECT_EQ(chat.MessageText().raw, markup);
  EXPECT_EQ(chat.SenderText().raw, "zz");
  platform::RichTextLabel label;
  // raw is the text as received. Each display path needs its own conversion first, here
  // ForRichText and below ForColorCodes, so that a player's tags are shown as characters and not
  // carried out.
  label.SetText(chat.MessageText().ForRichText());
  EXPECT_EQ(label.plainText(), markup);
  EXPECT_EQ(platform::StripColorCodes(chat.MessageText().ForColorCodes()), markup);
  auto h37 = Body(b);
  EXPECT_EQ(R_37_CHAT(h37).MessageText().raw, markup);
}

TEST(RoomRecords, CardsAndBytesOnTheWire) {
  stCARD back;
  back.nNO = 53;
  back.nTYPE = 53;
  back.nIDX = 7;
  back.nHIGHLIGHT = 1;
  EXPECT_EQ(WireBytes(back), (Bytes{53, 53, 7, 1}));
  stCARD wide;
  wide.nNO = 300;
  wide.nTYPE = -1;
  auto h = Body(WireBytes(wide));
  stCARD read;
  read.set(h);
  // Values outside 0 to 255 do not survive the trip: 300 returns as 44 and -1 as 255, because the
  // reader takes each byte as unsigned.
  EXPECT_EQ(read.nNO, 44);
  EXPECT_EQ(read.nTYPE, 255);

  stDIVIDCARD none;
  none.szUSERID = "a";
  // A one-letter id, then an int32 count of 0 for the cards.
  EXPECT_EQ(WireBytes(none), (Bytes{1, 0, 'a', 0, 0, 0, 0}));
}

TEST(RoomRecords, SecondSetAppendsToTheListsOfHandsAndEvents) {
  // An empty user id, a count of 1 and one card of four bytes.
  const Bytes hand = {0, 0, 1, 0, 0, 0, 5, 2, 0, 0};
  stDIVIDCARD d;
  auto h1 = Body(hand);
  d.set(h1);
  auto h2 = Body(hand);
  // set() adds to what is there, so the second hand joins the first. Code that wants just the new
  // hand needs a fresh object or an emptied list.
  d.set(h2);
  EXPECT_EQ(d.lUSERCARDINFO.size(), 2u);

  stID_EVENT_INFO e;
  const Bytes event = {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0};
  auto e1 = Body(event);
  e.set(e1);
  auto e2 = Body(event);
  e.set(e2);
  ASSERT_EQ(e.lGAUGE.size(), 2u);
  // The event bytes end in a count of 1 and the numbers 1, 2, 3; nORDER is the last of them.
  EXPECT_EQ(e.lGAUGE[1].nORDER, 3);

  // A malformed second body leaves the list as it was.
  auto bad = Body({0, 0, 0xFF, 0xFF, 0xFF, 0x7F});
  // The count asks for 2147483647 cards with none following. The read must fail without leaving a
  // partly extended list.
  EXPECT_THROW(d.set(bad), MalformedMessage);
  EXPECT_EQ(d.lUSERCARDINFO.size(), 2u);
}

TEST(RoomRecords, Family37RecordsAreTheShorterCopies) {
  // Each line states by how many bytes the family 37 record is smaller at its minimum, so a field
  // added to one of the two records alone shows up here.
  EXPECT_EQ(wire::MinWireSize<st37_PHOTO_INFO>() + 4, wire::MinWireSize<stPHOTO_INFO>());
  EXPECT_EQ(wire::MinWireSize<st37_BUTTONSET>() + 1, wire::MinWireSize<stBUTTONSET>());
  EXPECT_EQ(wire::MinWireSize<st37_ROOM_MAKE>() + 2, wire::MinWireSize<stROOM_MAKE>());
  EXPECT_EQ(wire::MinWireSize<st37_CHAIR>() + 5, wire::MinWireSize<stCHAIR>());
}

// Chairs, players, buttons and times bounded by the framework's seats, the
// button numbers and the time keys, in the family ID and its twins 97 and 37.
TEST(RoomWire, ListsPastWhatATableHoldsAreRefused) {
  using testsupport::ExpectListCap;
  // The helper gets the list's name, its cap and a lambda that sets the list to whatever length
  // the helper asks for. Classes without a common base can share one check this way.
  ExpectListCap<R_ID_CHAIRSTATE>("lCHAIRS", kRoomChairs, [](auto& m, int n) { m.lCHAIRS.resize(n); });
  ExpectListCap<R_97_CHAIRSTATE>("lCHAIRS", kRoomChairs, [](auto& m, int n) { m.lCHAIRS.resize(n); });
  ExpectListCap<R_37_CHAIRSTATE>("lCHAIRS", kRoomChairs, [](auto& m, int n) { m.lCHAIRS.resize(n); });
  ExpectListCap<R_ID_LEVELUP>("lUSERS", kRoomPlayers, [](auto& m, int n) { m.lUSERS.resize(n); });
  ExpectListCap<R_37_LEVELUP>("lUSERS", kRoomPlayers, [](auto& m, int n) { m.lUSERS.resize(n); });
  ExpectListCap<R_ID_BUTTONSET>("lBTNS", kRoomButtons, [](auto& m, int n) { m.lBTNS.resize(n); });
  ExpectListCap<R_ID_AUTOSET>("lBTNS", kRoomButtons, [](auto& m, int n) { m.lBTNS.resize(n); });
  ExpectListCap<R_ID_USERINFO>("lBTN", kRoomButtons, [](auto& m, int n) { m.lBTN.resize(n); });
  ExpectListCap<R_97_USERINFO>("lBTN", kRoomButtons, [](auto& m, int n) { m.lBTN.resize(n); });
  ExpectListCap<R_ID_RECLIST_GIFT>("lTAB", kRoomButtons, [](auto& m, int n) { m.lTAB.resize(n); });
  ExpectListCap<R_ID_RESULTJACKPOT>("lANITIME", kTimeKeys, [](auto& m, int n) { m.lANITIME.resize(n); });
  ExpectListCap<R_37_JACKPOTPOS>("lANITIME", kTimeKeys, [](auto& m, int n) { m.lANITIME.resize(n); });
}

}  // namespace
