// Shop, social, gift, safe-box, event, quest and success messages byte for
// byte: what the requests put on the main connection and how the replies read
// hand-made bodies.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "tests/wire/RecordingSender.h"
#include "wire/lobby/ShopSocialReplies.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using wiretest::RecordingSender;
using wiretest::SentPacket;

// A body written by hand, field by field.
struct Body {
  // The bytes so far. Each method appends at the end and returns the object, so a chain of calls
  // reads in wire order, and .b hands over the result.
  Bytes b;
  Body& I32(std::int32_t v) {
    // Shifting the unsigned copy gives the four bytes low first, for negative values too: -1
    // becomes FF FF FF FF and 154321 becomes D1 5A 02 00.
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
    return *this;
  }
  Body& I16(std::int32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
    return *this;
  }
  Body& B(std::uint8_t v) {
    b.push_back(v);
    return *this;
  }
  Body& S(const std::string& s) {
    // The length goes first as two bytes, then the characters without a terminator, so "abcdef"
    // takes 8 bytes and an empty string 2.
    I16(static_cast<std::int32_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
};

// A receive holder whose body is `bytes`.
struct Received {
  // The holder is already built when this body runs, although it is declared further down, because
  // members are initialised before the constructor's body.
  explicit Received(const Bytes& bytes) { holder[0].put(bytes); }
  ReceiveHolder holder;
  // Bytes not yet read. 0 after a read means the reader used the body exactly.
  std::int64_t left() { return holder[0].GetDataSize(); }
};

class ShopSocialSend : public ::testing::Test {
 protected:
  // The log is shared by the whole process, so it is emptied before each test to keep earlier
  // entries out.
  void SetUp() override { platform::Log::Clear(); }
  // A wrong count is reported without ending the test, and at(0) then throws if nothing was sent.
  // The reference points into main_.sent, so it should not be kept across another send.
  const SentPacket& Only() {
    EXPECT_EQ(main_.sent.size(), 1u);
    return main_.sent.at(0);
  }
  RecordingSender main_{Link::Main};
  RecordingSender room_{Link::Room};
};

TEST_F(ShopSocialSend, RequestsTakeConsecutiveNumbersOfTheMainCounter) {
  S_00_REQ_SHOPINFO01 shop;
  ASSERT_TRUE(shop.send());
  S_00_REQ_SETNICKNAME01 nick;
  nick.nSEX = 1;
  nick.szNICK = "abcdef";
  ASSERT_TRUE(nick.send());

  ASSERT_EQ(main_.sent.size(), 2u);
  EXPECT_EQ(main_.sent[0].id, 92);
  EXPECT_EQ(main_.sent[0].body, Body().I32(154321).b);
  EXPECT_EQ(main_.sent[1].id, 15);
  EXPECT_EQ(main_.sent[1].body, Body().I32(154322).B(1).S("abcdef").b);
  // 4 for the number, 1 for the byte field, 2 for the length and 6 characters.
  EXPECT_EQ(main_.sent[1].body.size(), 13u);
  EXPECT_EQ(nick.nIDX, 154322);
  EXPECT_TRUE(room_.sent.empty());
  // The main connection numbers its requests with its own counter; the room's stays at its start
  // value.
  EXPECT_EQ(room_.counter, 154321);
}

TEST_F(ShopSocialSend, PurchaseLogEndsWithTwoEmptyReceiptKeys) {
  S_00_REQ_SAVEINAPPLOG01 log;
  log.nPLATFORM = 5;
  log.szORDERID = "12999763169054705758.1371079406387615";
  log.szPACKAGENAME = "com.example.casino";
  log.szPRODUCTID = "gold_1";
  log.szAND_PRODUCTTOKEN = "tok";
  log.send();
  const SentPacket& p = Only();
  EXPECT_EQ(p.id, 98);
  // The two zero int16 values at the end are string lengths: both keys are written even when
  // empty, so the body keeps its layout.
  EXPECT_EQ(p.body, Body()
                        .I32(154321)
                        .B(5)
                        .S("12999763169054705758.1371079406387615")
                        .S("com.example.casino")
                        .S("gold_1")
                        .S("tok")
                        .I16(0)
                        .I16(0)
                        .b);
}

TEST_F(ShopSocialSend, OpenOrdersAreCountedWithAnInt16) {
  S_00_REQ_IABCONSUMEORDER01 none;
  none.send();
  S_00_REQ_IABCONSUMEORDER01 two;
  two.lORDERIDLIST = {"1371079406387615", "77"};
  two.send();
  ASSERT_EQ(main_.sent.size(), 2u);
  EXPECT_EQ(main_.sent[0].id, 96);
  EXPECT_EQ(main_.sent[0].body, Body().I32(154321).I16(0).b);
  EXPECT_EQ(main_.sent[1].body, Body().I32(154322).I16(2).S("1371079406387615").S("77").b);

  Received empty(Body().I16(0).b);
  EXPECT_TRUE(R_00_DATA_IABCONSUMEORDER01(empty.holder).lORDERIDLIST.empty());
  // The int32 after the list is there to be left over. Read as an int32, the count would swallow
  // the string's length as well: 01 00 02 00 is 131073.
  Received one(Body().I16(1).S("77").I32(9).b);
  const R_00_DATA_IABCONSUMEORDER01 recorded(one.holder);
  EXPECT_EQ(recorded.lORDERIDLIST, (std::vector<std::string>{"77"}));
  EXPECT_EQ(one.left(), 4) << "the count is an int16, not an int32";
}

// Deleting or accepting everything sends the index as 0, 0; a single gift's
// index goes out split anew.
TEST_F(ShopSocialSend, DeleteAllAndReceiveAllCarryAZeroIndex) {
  S_00_REQ_DELMESSAGE01 del;
  // The flag goes out as one byte and the index after it stays at its default, so the body has the
  // same length whether one message or all are meant.
  del.nDELETEALL = 1;
  del.send();
  S_00_REQ_RECEIVEGIFT02 all;
  all.szTYPE = "POINT";
  all.nREC_ALL = 1;
  all.send();
  st00_INT64 received;
  received.nHI = 1;
  // A low half above 99999999, as a server may send it. The amount is 250000000, so the request
  // carries 2 and 50000000 and not the received pair.
  received.nLO = 150000000;
  S_00_REQ_RECEIVEGIFT02 one;
  one.szTYPE = "GOLD";
  one.SetGift(received);
  one.send();

  ASSERT_EQ(main_.sent.size(), 3u);
  EXPECT_EQ(main_.sent[0].id, 78);
  EXPECT_EQ(main_.sent[0].body, Body().I32(154321).B(1).I32(0).I32(0).b);
  EXPECT_EQ(main_.sent[1].id, 446);
  EXPECT_EQ(main_.sent[1].body, Body().I32(154322).S("POINT").B(1).I32(0).I32(0).b);
  EXPECT_EQ(main_.sent[2].body, Body().I32(154323).S("GOLD").B(0).I32(2).I32(50000000).b);
}

TEST_F(ShopSocialSend, AmountsGoOutAsTheirHalves) {
  S_00_REQ_SAFEINOUT01 move;
  move.szSAFESESSIONID = "k1";
  move.nMOVETYPE = static_cast<int>(__SAFEMOVETYPE::RETRIEVAL);
  // 150000000 leaves as 1 and 50000000, high half first, after the one-byte move type, which is 2
  // for RETRIEVAL.
  move.SetMOVEMONEY(150000000);
  move.send();
  S_00_REQ_SENDGIFT01 gift;
  gift.szNICK = "bob";
  // Both halves carry the sign, so the receiver gets the amount back by the same sum: -100000000 -
  // 50000000.
  gift.SetGAMEMONEY(-150000000);
  gift.send();

  ASSERT_EQ(main_.sent.size(), 2u);
  EXPECT_EQ(main_.sent[0].id, 57);
  EXPECT_EQ(main_.sent[0].body, Body().I32(154321).S("k1").B(2).I32(1).I32(50000000).b);
  EXPECT_EQ(main_.sent[1].id, 46);
  EXPECT_EQ(main_.sent[1].body, Body().I32(154322).S("bob").I32(-1).I32(-50000000).b);
}

TEST_F(ShopSocialSend, AddFriendAndNoticeTabWriteTheirWidths) {
  S_00_REQ_ADDFRIEND01 add;
  add.szNICK = "ann";
  add.nMSGIDX_L = 7;
  add.send();
  S_00_REQ_NOTICE_TAB tab;
  tab.nTAB = 2;
  tab.send();
  S_00_REQ_GIFTBOXINFO02 box;
  box.nTABIDX = 52;
  box.send();

  ASSERT_EQ(main_.sent.size(), 3u);
  EXPECT_EQ(main_.sent[0].id, 43);
  // After the name come two single bytes and an int32, all at their default of 0, then the 7 as a
  // full int32.
  EXPECT_EQ(main_.sent[0].body, Body().I32(154321).S("ann").B(0).B(0).I32(0).I32(7).b);
  EXPECT_EQ(main_.sent[1].id, 224);
  // This tab number is an int32, unlike the byte fields in the request above.
  EXPECT_EQ(main_.sent[1].body, Body().I32(154322).I32(2).b);
  EXPECT_EQ(main_.sent[2].id, 444);
  EXPECT_EQ(main_.sent[2].body, Body().I32(154323).I32(52).b);
}

// The arrow's amount, and the stop that sends it.
TEST_F(ShopSocialSend, FreeGoldAmountFollowsTheArrow) {
  struct Case {
    std::int32_t min, max;
    double degrees;
    std::int32_t shown;
  };
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // The amount runs in a straight line from min at 0 degrees to max at 360: 1000 + 4000 * 90 / 360
  // = 2000. Fractions are dropped, so 1 degree gives 1011 and half of kMax gives 1073741823.
  // Angles outside 0 to 360 count as the nearer end, and min may exceed max. From kMin to kMax the
  // distance does not fit an int32, so the sum needs a wider type.
  const Case cases[] = {
      {1000, 5000, 90, 2000},  {1000, 5000, 0, 1000},   {1000, 5000, 360, 5000}, {1000, 4000, 120, 2000},
      {1000, 5000, 1, 1011},   {5000, 1000, 90, 4000},  {1000, 5000, -10, 1000}, {1000, 5000, 400, 5000},
      {kMin, kMax, 360, kMax}, {kMin, kMax, 0, kMin},   {0, kMax, 180, kMax / 2},
  };
  for (const Case& c : cases) {
    R_00_SHOW_FREECHARGEFORM01 form;
    form.nMIN_MONEY_L = c.min;
    form.nMAX_MONEY_L = c.max;
    EXPECT_EQ(form.AmountAt(c.degrees), c.shown) << c.min << ".." << c.max << " at " << c.degrees;
  }

  R_00_SHOW_FREECHARGEFORM01 form;
  form.nMIN_MONEY_L = 1000;
  form.nMAX_MONEY_L = 5000;
  S_00_REQ_FREECHARGE01 stop;
  // The request carries the amount worked out from the form, as a plain int32 and not as a pair of
  // halves.
  stop.nSHOT_MONEY_L = form.AmountAt(90);
  stop.send();
  EXPECT_EQ(Only().id, 106);
  EXPECT_EQ(Only().body, Body().I32(154321).I32(2000).b);
}

// The two shop frames share their first fields only: the older layout read
// from the newer frame's bytes runs into the tab list and is abandoned.
TEST(ShopSocialRead, TheTwoShopFramesAreNotInterchangeable) {
  // Two money pairs, four single bytes, a count of 1 with one tab of three bytes and a text, and
  // the help address last.
  const Bytes bytes = Body()
                          .I32(0)
                          .I32(1000)
                          .I32(0)
                          .I32(5)
                          .B(0)
                          .B(1)
                          .B(0)
                          .B(2)
                          .I32(1)
                          .B(1)
                          .B(1)
                          .B(0)
                          .S("Store")
                          .S("h")
                          .b;
  Received newer(bytes);
  const R_00_SHOW_SHOP02 shop(newer.holder);
  EXPECT_EQ(newer.left(), 0);
  EXPECT_EQ(shop.GAMEMONEY(), 1000);
  EXPECT_EQ(shop.CASH(), 5);
  EXPECT_EQ(shop.nBTN_SMS, 2);
  ASSERT_EQ(shop.lSHOPBTNS.size(), 1u);
  EXPECT_EQ(shop.lSHOPBTNS[0].nTYPE, static_cast<int>(__GOODSTYPE::INAPP));
  EXPECT_EQ(shop.lSHOPBTNS[0].szTEXT, "Store");
  EXPECT_EQ(shop.szHELPURL, "h");

  // A second holder over the same bytes, as the first is drained. TryRead turns the abandoned read
  // into an empty optional.
  Received older(bytes);
  EXPECT_FALSE(wire::TryRead<R_00_SHOW_SHOP>(older.holder).has_value());
}

TEST(ShopSocialRead, QuestRewardWithoutTabsGoesStraightToTheQuest) {
  Received r(Body()
                 .I32(0)
                 .S("Q1")
                 .S("icon")
                 .S("Win")
                 .S("m")
                 .I32(3)
                 .I32(5)
                 .I32(0)
                 .I32(700)
                 .B(2)
                 .B(0)
                 .I32(0)
                 .I32(100)
                 .I32(1)
                 .I32(-1)
                 .b);
  // The body starts with a tab count of 0, so the quest code follows at once. The last four
  // numbers are the money before and after, each with its high half first.
  const R_00_SUCC_QUESTREWARD01 reward(r.holder);
  EXPECT_EQ(r.left(), 0);
  EXPECT_TRUE(reward.lTABLIST.empty());
  EXPECT_EQ(reward.stREWARDQUEST.szQUESTCODE, "Q1");
  EXPECT_EQ(reward.stREWARDQUEST.nMAXVALUE, 5);
  EXPECT_EQ(reward.stREWARDQUEST.nQUESTSTATE, static_cast<int>(__QUESTSTAT::COMPLETE));
  EXPECT_EQ(reward.BEFOREMONEY(), 100);
  // The halves are 1 and -1: 100000000 - 1 = 99999999.
  EXPECT_EQ(reward.AFTERMONEY(), 99999999) << "mixed-sign halves convert by the same formula";
}

TEST(ShopSocialRead, EmptyBodiedRepliesReadNothing) {
  const Bytes extra{1, 2, 3};
  // One holder per reply, so a reader that took a byte would be told apart from the others.
  Received a(extra), b(extra), c(extra), d(extra), e(extra);
  R_00_SUCC_SAVEINAPPLOG01{a.holder};
  R_00_SUCC_COUPONREWARD01{b.holder};
  R_00_SUCC_LOGIN01{c.holder};
  R_00_SHOW_INPUTSAFEPASS01{d.holder};
  R_00_FAIL_FREECHARGE01{e.holder};
  for (Received* r : {&a, &b, &c, &d, &e}) EXPECT_EQ(r->left(), 3);
}

TEST(ShopSocialRead, GiftAcceptedCarriesItsThreeAmounts) {
  // Type, flag, then three pairs of halves: the index 42, 10 before and 2 * 100000000 + 50000000
  // after.
  Received r(Body().S("POINT").B(1).I32(0).I32(42).I32(0).I32(10).I32(2).I32(50000000).b);
  const R_00_SUCC_RECEIVEGIFT02 got(r.holder);
  EXPECT_EQ(r.left(), 0);
  EXPECT_EQ(got.szTYPE, "POINT");
  EXPECT_EQ(got.nDELETEALL, 1);
  EXPECT_EQ(got.stGIFTIDX.ToInt64(), 42);
  EXPECT_EQ(got.stBEFORE.ToInt64(), 10);
  EXPECT_EQ(got.stAFTER.ToInt64(), 250000000);
}

TEST(ShopSocialRead, NoticeTabAndWebPagesReadTheirLists) {
  Received notices(
      Body().I32(1).I32(2).I32(0).I32(3).I32(1).B(1).B(7).S("img.png").S("http://h/e.html?id=1").I32(5).b);
  const R_00_NOTICE_LIST list(notices.holder);
  // The four bytes left are the extra int32 at the end of the body; the reader stops after its
  // list and does not object to them.
  EXPECT_EQ(notices.left(), 4);
  EXPECT_EQ(list.nNOITCEBTN, 2);
  EXPECT_EQ(list.nNOTICE_NEWCNT, 3);
  ASSERT_EQ(list.lNOTICE.size(), 1u);
  EXPECT_EQ(list.lNOTICE[0].nLINKTYPE, 7);
  EXPECT_EQ(list.lNOTICE[0].szURL_LINK, "http://h/e.html?id=1");

  Body pages;
  // The count goes first and has to match the number of entries the loop appends, since the reader
  // takes exactly that many.
  pages.I32(3);
  for (const char* url : {"http://a/1", "http://a/2", "http://a/3"}) pages.B(1).B(0).S(url);
  Received web(pages.b);
  const R_00_SHOW_WEBURL01 open(web.holder);
  EXPECT_EQ(web.left(), 0);
  ASSERT_EQ(open.lOPENURLLIST.size(), 3u);
  EXPECT_EQ(open.lOPENURLLIST[0].szURL, "http://a/1");
  EXPECT_EQ(open.lOPENURLLIST[2].szURL, "http://a/3");
}

// The safe-box session id authorises moves of gold: the field dump hides it.
TEST(ShopSocialRead, SafeSessionIdIsHiddenInTheDump) {
  R_00_SHOW_SAFE01 safe;
  safe.szSAFESESSIONID = "s3cr3t-session";
  safe.nREMAINCOUNT = 4;
  S_00_REQ_SAFEINOUT01 move;
  move.szSAFESESSIONID = "s3cr3t-session";
  for (const std::string& dump : {safe.Dump(), move.Dump()}) {
    EXPECT_EQ(dump.find("s3cr3t"), std::string::npos) << dump;
    // The name must still appear with the mask, which shows that the value was hidden and the
    // field not simply dropped.
    EXPECT_NE(dump.find("szSAFESESSIONID=\"***\""), std::string::npos) << dump;
  }
  // Masking is per field: ordinary values of the same message remain readable.
  EXPECT_NE(safe.Dump().find("nREMAINCOUNT=4"), std::string::npos);
}

// A tab's gift count is its text as a decimal number, or 0.
TEST(ShopSocialRead, GiftTabCountsReadTheirText) {
  struct Case {
    const char* text;
    std::int32_t count;
  };
  // The whole text has to be a number in the int32 range. Trailing words, a leading space or a
  // value above 2147483647 give 0, not the part that could be read.
  const Case cases[] = {{"12", 12}, {"0", 0}, {"", 0}, {"abc", 0}, {"3 gifts", 0}, {" 4", 0}, {"99999999999", 0}};
  for (const Case& c : cases) {
    R_00_SHOW_GIFTBOX02 box;
    box.lTABBTN.resize(2);
    box.lTABBTN[0].nTYPE = R_00_SHOW_GIFTBOX02::kGoldTab;
    box.lTABBTN[0].szTEXT = c.text;
    box.lTABBTN[1].nTYPE = R_00_SHOW_GIFTBOX02::kPointTab;
    // The second tab has its own count, so a lookup that ignored nTYPE and took the first tab
    // would be caught.
    box.lTABBTN[1].szTEXT = "5";
    EXPECT_EQ(box.TabGiftCount(R_00_SHOW_GIFTBOX02::kGoldTab), c.count) << '"' << c.text << '"';
    EXPECT_EQ(box.TabGiftCount(R_00_SHOW_GIFTBOX02::kPointTab), 5);
  }
  // A box without tabs has no entry to match, and the answer is 0 rather than an error.
  EXPECT_EQ(R_00_SHOW_GIFTBOX02{}.TabGiftCount(R_00_SHOW_GIFTBOX02::kGoldTab), 0) << "no such tab";
}

// The profile in its wire order, with the guild and the two buttons at the end.
TEST(ShopSocialRead, ProfileFieldsLandInOrder) {
  Received r(Body()
                 .B(0)
                 .B(1)
                 .S("ann")
                 .B(1)
                 .S("p/ann.png")
                 .B(1)
                 .B(3)
                 .I32(3)
                 .I32(250)
                 .I32(1234)
                 .S("hi")
                 .B(17)
                 .B(40)
                 .B(1)
                 .B(1)
                 .B(2)
                 .B(1)
                 .B(1)
                 .B(0)
                 .B(0)
                 .B(1)
                 .B(1)
                 .B(0)
                 .S("G7")
                 .S("Aces")
                 .S("4")
                 .B(3)
                 .B(1)
                 .B(114)
                 .B(0)
                 .S("")
                 .B(1)
                 .B(76)
                 .B(0)
                 .S("+62 811")
                 .b);
  // The body has long runs of single bytes, where a missing or swapped field would still read
  // without an error. The distinct values, and the check that nothing is left, make such a shift
  // visible.
  const R_00_SHOW_USERINFO_FRAME02 p(r.holder);
  EXPECT_EQ(r.left(), 0);
  EXPECT_EQ(p.nISBLOCKEDUSER, 1);
  EXPECT_EQ(p.szNICK, "ann");
  EXPECT_EQ(p.stPHOTO.nVIPTYPE, 3);
  // The halves 3 and 250 make 3 * 100000000 + 250.
  EXPECT_EQ(p.stGAMEMONEY.ToInt64(), 300000250);
  EXPECT_EQ(p.nLIKECOUNT, 1234);
  EXPECT_EQ(p.stUSERLEVEL.nCURLEVEL, 17);
  EXPECT_EQ(p.nBTN_ADDFRIEND, 2);
  EXPECT_EQ(p.nISCONFIRM, 1);
  EXPECT_EQ(p.nACCOUNTTYPE, static_cast<int>(__ACCOUNTTYPE::NORMAL));
  EXPECT_EQ(p.stGD.szGD_NAME, "Aces");
  EXPECT_EQ(p.stGD.nMEMBERTYPE, 3);
  // This button's text is empty but still takes two length bytes; without them the next button
  // would start too early.
  EXPECT_EQ(p.stJOIN.nTYPE, 114);
  EXPECT_EQ(p.stCONFIRM.nTYPE, 76);
  EXPECT_EQ(p.stCONFIRM.szTEXT, "+62 811");
}

// A list count the rest of the body cannot hold abandons the reply.
TEST(ShopSocialRead, ListCountsAreBoundedByTheBody) {
  // The count promises a million entries, but just 5 bytes follow: a length of 3 and "ann".
  Received r(Body().I32(1000000).S("ann").b);
  EXPECT_FALSE(wire::TryRead<R_00_REF_FRIENDLIST01>(r.holder).has_value());
  // A negative count reads as an empty list, and reading goes on after it.
  Received negative(Body().S("t").I32(-5).S("x").b);
  const R_00_SHOW_FREEMONEYLINK01 guide(negative.holder);
  EXPECT_EQ(guide.szTITLE, "t");
  EXPECT_TRUE(guide.lLINKLIST.empty());
  // The three bytes left are the string "x" with its length, untouched because the count of -5
  // consumed no entries.
  EXPECT_EQ(negative.left(), 3);
}

}  // namespace
