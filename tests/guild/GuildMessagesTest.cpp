// The guild and point-shop families: the generated round trip over every
// class, the layout tables, the pinned byte strings, and bodies that claim
// more than they hold.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "guild/pointshop/PointShopMessages.h"
#include "guild/protocol/GuildCodes.h"
#include "guild/protocol/GuildMessages.h"
#include "tests/support/WireBytes.h"
#include "tests/support/WireLayout.h"
#include "tests/support/WireRoundTrip.h"
#include "tests/wire/RecordingSender.h"

namespace {

using testsupport::Append32;
using testsupport::AppendText;
using testsupport::Body;
using testsupport::Bytes;
using wiretest::RecordingSender;

// The braces give each SCOPED_TRACE its own scope, so a failure names only the class at hand, and
// they let the lists below expand it with nothing between entries.
#define ROUND_TRIP_(T)                     \
  {                                        \
    SCOPED_TRACE(#T);                      \
    testsupport::ExpectWireRoundTrip<T>(); \
  }

TEST(GuildWire, EveryClassRoundTrips) {
  WIRE_GUILD_REPLIES(ROUND_TRIP_)
  WIRE_GUILD_RECORDS(ROUND_TRIP_)
  WIRE_GUILD_REQUESTS(ROUND_TRIP_)
  WIRE_POINTSHOP_REPLIES(ROUND_TRIP_)
  WIRE_POINTSHOP_RECORDS(ROUND_TRIP_)
  WIRE_POINTSHOP_REQUESTS(ROUND_TRIP_)
}

TEST(GuildWire, EveryClassMatchesItsLayoutTable) {
  testsupport::LayoutCatalogue code;
// The semicolon is part of the macro, because the lists below follow each other with no separator.
#define LAYOUT_ADD_(C) code.Add<C>();
  WIRE_GUILD_REPLIES(LAYOUT_ADD_) WIRE_GUILD_REQUESTS(LAYOUT_ADD_) WIRE_GUILD_RECORDS(LAYOUT_ADD_)
  WIRE_POINTSHOP_REPLIES(LAYOUT_ADD_) WIRE_POINTSHOP_REQUESTS(LAYOUT_ADD_) WIRE_POINTSHOP_RECORDS(LAYOUT_ADD_)
#undef LAYOUT_ADD_
  testsupport::ExpectLayoutsMatch(code,
                                  testsupport::ReadLayoutDirectory(std::string(CASINO_SOURCE_DIR) + "/tests/guild/layout"));
}

TEST(GuildWire, RequestsGoOutByteForByte) {
  RecordingSender main(Link::Main);
  // The value is 0x00025AD1 with its lowest byte first: 0xD1 is 209, 0x5A adds 90 * 256 and 0x02
  // adds 2 * 65536, which makes 154321.
  const std::uint8_t n0 = 0xD1, n1 = 0x5A, n2 = 0x02, n3 = 0x00;  // 154321
  struct Case {
    const char* what;
    std::function<void()> send;
    std::int32_t id;
    Bytes after;  // the body after nIDX
  };
  const Case cases[] = {
      {"the chat line (typed text is the caller's business)",
       [] {
         // A text goes out as an int16 length, low byte first, and then its bytes: "AB12C" is 05
         // 00 and five characters, "(b)" is 03 00 28 62 29.
         S_00_REQ_GD_CHAT m;
         m.szGD_CODE = "AB12C";
         m.szMSG = "(b)";
         m.send();
       },
       465, {0x05, 0x00, 0x41, 0x42, 0x31, 0x32, 0x43, 0x03, 0x00, 0x28, 0x62, 0x29}},
      {"kick-out",
       [] {
         S_00_REQ_GD_M_KICKOUT m;
         m.szGD_CODE = "AB12C";
         m.szKICKOUT_NICK = "Bo";
         m.send();
       },
       424, {0x05, 0x00, 0x41, 0x42, 0x31, 0x32, 0x43, 0x02, 0x00, 0x42, 0x6F}},
      {"open: only nIDX", [] { S_00_REQ_GD{}.send(); }, 400, {}},
      {"icons: only nIDX", [] { S_00_REQ_GD_MK_ICON{}.send(); }, 406, {}},
      {"make check: only nIDX", [] { S_00_REQ_GD_MK_CHEK{}.send(); }, 410, {}},
      {"join action with no tab: 255",
       [] {
         S_00_REQ_GD_JI_AC m;
         m.szGD_CODE = "Q";
         // The index takes one byte on the wire, so -1 becomes 0xFF; the button 112 follows as
         // 0x70.
         m.nTABIDX = -1;
         m.nACT_BTN = 112;
         m.send();
       },
       413, {0x01, 0x00, 0x51, 0xFF, 0x70}},
      {"level limit as an int32",
       [] {
         S_00_REQ_GD_JM_CHANGE_LIMITLV m;
         // 130 is 0x82 and fills four bytes; the two zero bytes before it are the length of a text
         // that was left empty.
         m.nLVIDX = 130;
         m.send();
       },
       431, {0x00, 0x00, 0x82, 0x00, 0x00, 0x00}},
      {"empty introduction: int16 count 3",
       [] {
         S_00_REQ_GD_M_NOTICE_EDIT m;
         // Empty pieces still count: 03 00 is followed by three zero lengths of two bytes each, so
         // the receiver gets three pieces and not none.
         m.lNOTICE = {"", "", ""};
         m.send();
       },
       441, {0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {"point shop refresh",
       [] {
         S_00_REQ_POINT_SHOP m;
         m.nREFRESH = 2;
         m.send();
       },
       435, {0x02}},
      {"exchange: money split at 100,000,000",
       [] {
         S_00_REQ_POINT_SHOP_EXCHANGE m;
         // 150,000,000 splits into 1 and 50,000,000. The high part goes first as 01 00 00 00, then
         // the low part 0x02FAF080 as 80 F0 FA 02.
         m.stADDMONEY = st00_INT64::FromInt64(150000000);
         m.send();
       },
       457, {0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x80, 0xF0, 0xFA, 0x02, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    main.sent.clear();
    // Setting the counter before each send makes the same four bytes lead each body, whatever the
    // sends before did to it.
    main.counter = 154321;
    c.send();
    // This has to stop the test on failure, because sent[0] is read right after it.
    ASSERT_EQ(main.sent.size(), 1u) << c.what;
    EXPECT_EQ(main.sent[0].id, c.id) << c.what;
    Bytes want{n0, n1, n2, n3};
    want.insert(want.end(), c.after.begin(), c.after.end());
    EXPECT_EQ(main.sent[0].body, want) << c.what;
  }
}

TEST(GuildWire, RepliesReadTheServersBytes) {
  {
    // 455 in its ticker form.
    auto h = Body({0x01, 0x00, 0x00, 0x02, 0x00, 0x6F, 0x6B, 0x03, 0x00});
    R_00_POINT_SHOP_RESULT r(h);
    // Zero bytes left shows that the reader used the whole body; a field read too narrow would
    // leave a rest even if the values before it were right.
    EXPECT_EQ(h[0].GetDataSize(), 0);
    EXPECT_EQ(r.nMESSAGEFORM, 1);
    EXPECT_EQ(r.szTITLE, "");
    EXPECT_EQ(r.szMSG, "ok");
    // The last two bytes, 03 00, are one int16.
    EXPECT_EQ(r.nCLOSESEC, 3);
  }
  {
    // 442: the introduction counted by an int16, the middle piece empty.
    Bytes b{1};
    AppendText(b, "AB12C");
    b.insert(b.end(), {0x03, 0x00});
    AppendText(b, "ab");
    AppendText(b, "");
    AppendText(b, "cd");
    auto h = Body(b);
    R_00_GD_M_NOTICE r(h);
    EXPECT_EQ(h[0].GetDataSize(), 0);
    // The empty middle piece has to keep its place; dropping it would move "cd" up to the second
    // position.
    EXPECT_EQ(r.lNOTICE, (std::vector<std::string>{"ab", "", "cd"}));
  }
  {
    // 417: a member with a negative score inline, hi then lo; an empty list of
    // a following holder reads right after its count.
    Bytes b;
    // The list count is an int32 here, unlike the int16 count of 442 above.
    Append32(b, 1);
    b.push_back(3);
    AppendText(b, "Bo");
    b.push_back(1);
    AppendText(b, "p.png");
    b.push_back(0);
    b.push_back(2);
    b.push_back(0xFF);  // a level byte of 255 stays 255
    // Both halves of a negative amount carry the sign: -1 * 100,000,000 + -5 = -100,000,005. The
    // pair 0 and 7 after it gives 7.
    Append32(b, -1);
    Append32(b, -5);
    Append32(b, 0);
    Append32(b, 7);
    b.push_back(32);
    auto h = Body(b);
    R_00_GD_M_MEMBERLIST r(h);
    EXPECT_EQ(h[0].GetDataSize(), 0);
    ASSERT_EQ(r.lLIST.size(), 1u);
    EXPECT_EQ(r.lLIST[0].nGDLV, 3);
    EXPECT_EQ(r.lLIST[0].stUSER.stUSER.szNICK, "Bo");
    EXPECT_EQ(r.lLIST[0].stUSER.stUSER.nLEVEL, 255);
    EXPECT_EQ(r.lLIST[0].stGD_SCORE.ToInt64(), -100000005);
    EXPECT_EQ(r.lLIST[0].stPOINT.ToInt64(), 7);
    EXPECT_EQ(r.lLIST[0].nSTATE, 32);
  }
}

TEST(GuildWire, CountsAreBoundedByTheBytesLeft) {
  struct Case {
    const char* what;
    Bytes body;
    // A plain function pointer is enough, since the readers capture nothing and get the body as an
    // argument.
    bool (*read)(const Bytes&);
  };
  Bytes hugeMembers;
  // The largest int32 count with no byte behind it: a reader that reserved room by the count alone
  // would ask for an enormous block before noticing.
  Append32(hugeMembers, 0x7FFFFFFF);
  Bytes fiveChatLinesOneSent{1, 1};
  AppendText(fiveChatLinesOneSent, "AB12C");
  // The count says five, but only one complete line follows, four texts and a byte, so reading has
  // to fail at the second line and not just at the count.
  Append32(fiveChatLinesOneSent, 5);
  for (const char* s : {"202601011200", "Bo", "hi", "ffffff"}) AppendText(fiveChatLinesOneSent, s);
  fiveChatLinesOneSent.push_back(0);
  // The last two bytes are the count, 0x7F10 with the low byte first; the byte and the empty text
  // before it are well formed, so only the count can cause the refusal.
  Bytes hugeNotice{0, 0, 0, 0x10, 0x7F};  // int16 count 32,528 in three bytes
  Bytes hugeGoods;
  hugeGoods.push_back(0);
  Append32(hugeGoods, 1000000);
  const Case cases[] = {
      {"417 members", hugeMembers, [](const Bytes& b) { auto h = Body(b); return wire::TryRead<R_00_GD_M_MEMBERLIST>(h).has_value(); }},
      {"466 chat lines", fiveChatLinesOneSent,
       [](const Bytes& b) { auto h = Body(b); return wire::TryRead<R_00_GD_CHATLIST>(h).has_value(); }},
      {"442 notice pieces", hugeNotice, [](const Bytes& b) { auto h = Body(b); return wire::TryRead<R_00_GD_M_NOTICE>(h).has_value(); }},
      {"436 goods", hugeGoods, [](const Bytes& b) { auto h = Body(b); return wire::TryRead<R_00_POINT_SHOP>(h).has_value(); }},
  };
  // Each body has to come back as no value, not as a message holding the part that could be read.
  for (const Case& c : cases) EXPECT_FALSE(c.read(c.body)) << c.what;
}

TEST(GuildWire, TheExchangeTokenNeverShowsInTheDump) {
  S_00_REQ_POINT_SHOP_EXCHANGE request;
  request.szSAFESESSIONID = "tok-3141";
  R_00_POINT_SHOP_EXCHANGE reply;
  reply.szSAFESESSIONID = "tok-3141";
  // The dump is searched for the token's own text, so the check holds whatever the dump prints in
  // its place. Request and reply are separate classes and each needs its own check.
  EXPECT_EQ(request.Dump().find("tok-3141"), std::string::npos) << request.Dump();
  EXPECT_EQ(reply.Dump().find("tok-3141"), std::string::npos) << reply.Dump();
}

TEST(GuildCodes, SuccessAndErrorByName) {
  struct Case {
    std::int32_t code;
    bool success;
    bool error;
  };
  // Success and error are not opposites: 0, 53, 99 and -1 are neither, so a caller can't take "no
  // success" for an error. 52 and 53 mark where the error codes stop.
  for (const Case& c : {Case{3, true, false}, Case{11, true, false}, Case{25, true, false}, Case{51, true, false},
                        Case{0, false, false}, Case{41, false, true}, Case{52, false, true}, Case{53, false, false},
                        Case{99, false, false}, Case{-1, false, false}}) {
    EXPECT_EQ(Guild::IsGuildSuccess(c.code), c.success) << c.code;
    EXPECT_EQ(Guild::IsGuildError(c.code), c.error) << c.code;
  }
  int successes = 0;
  // Each true adds 1. The total over 0 to 52 catches a code that becomes a success, or stops being
  // one, without being among the samples above.
  for (int code = 0; code <= 52; ++code) successes += Guild::IsGuildSuccess(code);
  EXPECT_EQ(successes, 13);
  EXPECT_EQ(Guild::GuildMsgName(52), "_GD_FIND_GIULD_ER_NOTFIND");
  // The numbers behind the button names are pinned, because a value inserted in the middle of the
  // enum would shift the ones after it.
  EXPECT_EQ(Guild::Code(Guild::EGuildButton::_GD_BTN_JM_INVITE_CANCEL), 138);
  EXPECT_EQ(Guild::Code(Guild::EGuildButton::_GD_BTN_JM_LIMIT_LV_9), 135);
}

}  // namespace
