// The request facade: each operation with the values its callers pass, read
// back from what went out; the default member-management period from an
// injected clock; consecutive sequence numbers within one frame.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "guild/pointshop/PointShopMessages.h"
#include "guild/protocol/GuildMessages.h"
#include "guild/protocol/GuildReq.h"
#include "platform/engine/Time.h"
#include "tests/support/WireBytes.h"
#include "tests/wire/RecordingSender.h"

namespace {

using Guild::GuildReq;
using namespace std::chrono;

// Reads a packet back through T's own decoder. The id check comes first because decoding the body
// as the wrong type would give meaningless fields, and the size check at the end catches a body
// that carries more than T reads. Both are EXPECTs, so the decoded message is still returned and
// the caller's field checks still run.
template <class T>
T SentAs(const wiretest::SentPacket& p) {
  EXPECT_EQ(p.id, T::kId);
  auto h = testsupport::Body(p.body);
  T m;
  m.set(h);
  EXPECT_EQ(h[0].GetDataSize(), 0) << "bytes left after " << T::kId;
  return m;
}

// GuildReq's operations are static and are not handed a sender, so their packets reach the test
// through this recorder for the main link. As a member it is built anew for each test, which
// starts with nothing recorded.
class GuildReqTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With 1 March as today, yesterday is 28 February, so the default period has to cross a month
    // end and not just subtract one from the day.
    platform::Time::PinToday(sys_days{year{2026} / 3 / 1});
  }
  // Drops the pinned date, which is static and would otherwise carry over into later tests of the
  // same program.
  void TearDown() override { platform::Time::SetNowProvider(nullptr); }
  // Needs at least one recorded packet, since back() on an empty container is undefined.
  const wiretest::SentPacket& Last() { return main.sent.back(); }
  wiretest::RecordingSender main{Link::Main};
};

TEST_F(GuildReqTest, OperationsFillTheirRequests) {
  struct Case {
    const char* what;
    std::function<void()> call;
    std::function<void(const wiretest::SentPacket&)> check;
  };
  const Case cases[] = {
      {"first window join", [] { GuildReq::GuildMemberNorAc(102); },
       [](auto& p) { EXPECT_EQ(SentAs<S_00_REQ_GD_M_NOR_AC>(p).nBTNIDX, 102); }},
      {"make", [] { GuildReq::GuildMake("7", "Tigers", "AB12C"); },
       [](auto& p) {
         auto m = SentAs<S_00_REQ_GD_MK_MAKE>(p);
         EXPECT_EQ(m.szICON, "7");
         EXPECT_EQ(m.szGD_NAME, "Tigers");
         EXPECT_EQ(m.szGD_CODE, "AB12C");
       }},
      {"row action without a tab", [] { GuildReq::GuildJiAC("AB12C", 110, -1); },
       [](auto& p) {
         // The call passes -1 for the tab; the field travels as one byte, so it reads back as 255.
         auto m = SentAs<S_00_REQ_GD_JI_AC>(p);
         EXPECT_EQ(m.nTABIDX, 255);
         EXPECT_EQ(m.nACT_BTN, 110);
         // Looks at the raw byte at index 11 too, so the result does not rest on the decoder
         // alone.
         EXPECT_EQ(p.body[4 + 2 + 5], 0xFF);
       }},
      {"daily score", [] { GuildReq::GuildMPopupAC(119, "AB12C"); },
       [](auto& p) {
         auto m = SentAs<S_00_REQ_GD_M_POPUP_AC>(p);
         EXPECT_EQ(m.nBTNIDX, 119);
         EXPECT_EQ(m.szGD_CODE, "AB12C");
       }},
      {"member management, no dates: yesterday to today",
       [] { GuildReq::GuildMMemberManagement("AB12C"); },
       [](auto& p) {
         auto m = SentAs<S_00_REQ_GD_M_MEMBER_MANAGEMENT>(p);
         EXPECT_EQ(m.szSTART, "20260228");
         EXPECT_EQ(m.szEND, "20260301");
       }},
      {"member management, an end without a start is replaced",
       [] { GuildReq::GuildMMemberManagement("AB12C", std::nullopt, std::string("20250101")); },
       [](auto& p) {
         // The given end, 20250101, is dropped and not paired with a default start: kept, it would
         // lie more than a year before 20260228.
         auto m = SentAs<S_00_REQ_GD_M_MEMBER_MANAGEMENT>(p);
         EXPECT_EQ(m.szSTART, "20260228");
         EXPECT_EQ(m.szEND, "20260301");
       }},
      {"member management, the chosen period as given",
       [] { GuildReq::GuildMMemberManagement("AB12C", std::string("20260105"), std::string("20260110")); },
       [](auto& p) {
         auto m = SentAs<S_00_REQ_GD_M_MEMBER_MANAGEMENT>(p);
         EXPECT_EQ(m.szSTART, "20260105");
         EXPECT_EQ(m.szEND, "20260110");
       }},
      {"level limit", [] { GuildReq::GuildJMChangeLimitLv("AB12C", 126 + 4); },
       [](auto& p) { EXPECT_EQ(SentAs<S_00_REQ_GD_JM_CHANGE_LIMITLV>(p).nLVIDX, 130); }},
      {"payment state", [] { GuildReq::GuildPaymentState(GuildReq::EGuildPaymentState::_GD_PAYMENT_DEL); },
       [](auto& p) { EXPECT_EQ(SentAs<S_00_REQ_GUILD_PAYMENT_STATE>(p).nTYPE, 45); }},
      {"notice in three pieces, the list itself", [] { GuildReq::GuildMNoticeEdit("AB12C", {"a", "", "c"}); },
       [](auto& p) {
         // The empty middle piece has to survive. Dropping it would leave two pieces and move "c"
         // to second place.
         EXPECT_EQ(SentAs<S_00_REQ_GD_M_NOTICE_EDIT>(p).lNOTICE, (std::vector<std::string>{"a", "", "c"}));
       }},
      {"confirm", [] { GuildReq::GuildConfirm("AB12C", "Bo", 138); },
       [](auto& p) {
         auto m = SentAs<S_00_REQ_GD_JM_CONFIRM>(p);
         EXPECT_EQ(m.szNICK, "Bo");
         EXPECT_EQ(m.nBTNIDX, 138);
       }},
      {"shop refresh sends 2", [] { GuildReq::GuildPointShop(true); },
       [](auto& p) { EXPECT_EQ(SentAs<S_00_REQ_POINT_SHOP>(p).nREFRESH, 2); }},
      {"shop from the lobby sends 0", [] { GuildReq::GuildPointShop(false); },
       [](auto& p) { EXPECT_EQ(SentAs<S_00_REQ_POINT_SHOP>(p).nREFRESH, 0); }},
      {"exchange", [] { GuildReq::GuildPointShopExchange("tok", 250000000, 12); },
       [](auto& p) {
         auto m = SentAs<S_00_REQ_POINT_SHOP_EXCHANGE>(p);
         EXPECT_EQ(m.szSAFESESSIONID, "tok");
         // Amounts go out as two halves in base 100,000,000: 250,000,000 is 2 in the high half and
         // 50,000,000 in the low one.
         EXPECT_EQ(m.stADDMONEY.nHI, 2);
         EXPECT_EQ(m.stADDMONEY.nLO, 50000000);
         EXPECT_EQ(m.stEXCHANGEPOINT.ToInt64(), 12);
       }},
      {"chat", [] { GuildReq::GuildChat("hi", "AB12C"); },
       [](auto& p) {
         auto m = SentAs<S_00_REQ_GD_CHAT>(p);
         EXPECT_EQ(m.szMSG, "hi");
         EXPECT_EQ(m.szGD_CODE, "AB12C");
       }},
      {"find", [] { GuildReq::GuildFind("ZZ999"); },
       [](auto& p) { EXPECT_EQ(SentAs<S_00_REQ_GD_FIND>(p).szGD_CODE, "ZZ999"); }},
      {"invite", [] { GuildReq::GuildMasterInvite("Bo"); },
       [](auto& p) { EXPECT_EQ(SentAs<S_00_REQ_GD_MASTER_INVITE>(p).szINVITE_NICK, "Bo"); }},
      {"chat refresh goes through the lobby's refresh", [] { GuildReq::GuildChatRefresh(); },
       [](auto& p) { EXPECT_EQ(p.id, 464); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Emptied for each case so that the count below covers this call alone.
    main.sent.clear();
    c.call();
    // An ASSERT, because the check that follows reads the last packet and there may be none. It
    // ends the whole test, so the cases after a failing one do not run.
    ASSERT_EQ(main.sent.size(), 1u);
    c.check(Last());
  }
}

TEST_F(GuildReqTest, TheDefaultPeriodCrossesAYear) {
  // Replaces the date pinned in SetUp. One day back from 1 January 2027 changes the day, the month
  // and the year together.
  platform::Time::PinToday(sys_days{year{2027} / 1 / 1});
  GuildReq::GuildMMemberManagement("AB12C");
  auto m = SentAs<S_00_REQ_GD_M_MEMBER_MANAGEMENT>(Last());
  EXPECT_EQ(m.szSTART, "20261231");
  EXPECT_EQ(m.szEND, "20270101");
}

TEST_F(GuildReqTest, TwoCallsTakeConsecutiveSequenceNumbersInCallOrder) {
  GuildReq::GuildQuit("AB12C");
  GuildReq::Guild();
  ASSERT_EQ(main.sent.size(), 2u);
  EXPECT_EQ(main.sent[0].id, 420);
  EXPECT_EQ(main.sent[1].id, 400);
  // The two numbers are compared with each other and not with fixed values, so requests sent by
  // earlier tests do not matter.
  EXPECT_EQ(SentAs<S_00_REQ_GD_M_QUIT>(main.sent[0]).nIDX + 1, SentAs<S_00_REQ_GD>(main.sent[1]).nIDX);
  // This request holds its sequence number and nothing else, which is the four bytes.
  EXPECT_EQ(main.sent[1].body.size(), 4u);
}

}  // namespace
