// The point shop's arithmetic and text rules: the exchange selection, the
// phone number's check and view, days left, gauges, the countdown and the
// list dates.

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "guild/pointshop/GuildPointShopPopup.h"
#include "guild/pointshop/PointShopSidePopups.h"
#include "wire/Message.h"

namespace {

using namespace Guild;
using std::chrono::sys_days;
using std::chrono::year;

// The order of the pairs matters: an entry's position is the index that Add takes, and entry 0
// sets the rate used for capped selections.
std::vector<st00_POINTEXCHANGE> Table(std::initializer_list<std::pair<std::int64_t, std::int64_t>> entries) {
  std::vector<st00_POINTEXCHANGE> t;
  for (auto [points, gold] : entries) {
    st00_POINTEXCHANGE e;
    e.stPOINT = st00_INT64::FromInt64(points);
    e.stMONEY = st00_INT64::FromInt64(gold);
    t.push_back(e);
  }
  return t;
}

TEST(PointShopExchange, SelectionsOverTablesAndHoldings) {
  struct Case {
    const char* what;
    std::vector<st00_POINTEXCHANGE> table;
    std::int64_t held;
    std::vector<int> clicks;
    std::int64_t rate, gold, points;
  };
  // Entry 0 gives 10,000 / 100 = 100 gold per point, while entries 1 and 2 give 110 and 120. With
  // 1,250 points held, entries 1 and 2 together ask for 1,500, so the selection is capped at
  // 1,200, a whole multiple of entry 0's 100 points, worth 1,200 * 100 = 120,000 gold.
  const auto shop = Table({{100, 10'000}, {500, 55'000}, {1'000, 120'000}});
  const Case cases[] = {
      {"one entry within the holdings", shop, 1'250, {1}, 100, 55'000, 500},
      {"a further entry beyond them is capped at entry 0's rate", shop, 1'250, {1, 2}, 100, 120'000, 1'200},
      {"holdings exactly equal to the selection are not capped", shop, 1'500, {1, 2}, 100, 175'000, 1'500},
      {"entries add their own gold", shop, 5'000, {0, 0, 1}, 100, 75'000, 700},
      {"entry 0 with 0 points: no rate, a capped selection is 0", Table({{0, 10'000}, {500, 55'000}}), 100, {1}, 0, 0, 0},
      {"no points held", shop, 0, {0}, 100, 0, 0},
      // Beyond 32 bits: 30,000,000,000 points at 50 gold each.
      {"amounts beyond 32 bits", Table({{1'000'000'000, 50'000'000'000}}), 30'000'000'000, {0, 0, 0}, 50,
       150'000'000'000, 3'000'000'000},
      {"a small selection from holdings beyond 32 bits", Table({{1'000, 50'000}}), 25'000'000'500, {0, 0}, 50,
       100'000, 2'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExchangeSelection s;
    s.Reset(c.table);
    // Add returns true for a capped click as well, even when the selection stays at 0, so its
    // result says that the index was valid and not that points were gained.
    for (int idx : c.clicks) EXPECT_TRUE(s.Add(c.table, c.held, idx));
    EXPECT_EQ(s.pointForGold, c.rate);
    EXPECT_EQ(s.currentAddGold, c.gold);
    EXPECT_EQ(s.currentMinusPoint, c.points);
  }
  // A capped selection that crosses 32 bits: 3,000,000,000 points held.
  ExchangeSelection s;
  // The rate is 2,000 / 1,000 = 2. Entry 1 asks for more than is held, so its own price of 1 gold
  // gives way to 3,000,000,000 * 2.
  const auto big = Table({{1'000, 2'000}, {4'000'000'000, 1}});
  s.Reset(big);
  EXPECT_TRUE(s.Add(big, 3'000'000'500, 1));
  EXPECT_EQ(s.currentMinusPoint, 3'000'000'000);
  EXPECT_EQ(s.currentAddGold, 6'000'000'000);
}

TEST(PointShopExchange, EntriesOutsideTheTableChangeNothing) {
  const auto shop = Table({{100, 10'000}});
  ExchangeSelection s;
  s.Reset(shop);
  // Index 1 is one past the end of this one-entry table.
  EXPECT_FALSE(s.Add(shop, 1'000, 1));
  EXPECT_FALSE(s.Add(shop, 1'000, -1));
  EXPECT_EQ(s.currentMinusPoint, 0);
  ExchangeSelection none;
  // With no entry 0 to derive a rate from, Reset has to leave the rate at 0.
  none.Reset({});
  EXPECT_FALSE(none.Add({}, 1'000, 0));
  EXPECT_EQ(none.pointForGold, 0);
}

TEST(PointShopPhone, NumbersAreCheckedWithoutDashesAndShownInGroups) {
  struct Case {
    const char* input;
    bool ok;
    const char* view;
  };
  // The length is counted without dashes and both bounds pass: 10 and 13 digits are accepted, 9
  // and 14 are not. "812345678901" has a valid length and fails because it does not start with 0.
  // View breaks after the fourth and eighth digits and leaves the rest as one group, valid number
  // or not.
  const Case cases[] = {
      {"081234567890", true, "0812-3456-7890"},
      {"0812-3456-7890", true, "0812-3456-7890"},
      {"0-8-1-2-3-4-5-6-7-8-9-0", true, "0812-3456-7890"},
      {"812345678901", false, "8123-4567-8901"},
      {"081234567", false, "0812-3456-7"},
      {"08123456789012", false, "0812-3456-789012"},
      {"0812345678", true, "0812-3456-78"},
      {"0812345678901", true, "0812-3456-78901"},
      {"0812", false, "0812"},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(PhoneNumber::IsValid(c.input, 10, 13), c.ok);
    EXPECT_EQ(PhoneNumber::View(c.input), c.view);
  }
}

TEST(PointShopCells, DaysGaugesCountdownsAndKeys) {
  // A day near the year's end makes "20270102" cross it: 3 days to 31 December plus 2.
  const sys_days today{year{2026} / 12 / 28};
  EXPECT_EQ(DaysLeft("20261228", today), 0);
  EXPECT_EQ(DaysLeft("20261229", today), 1);
  EXPECT_EQ(DaysLeft("20270102", today), 5);
  EXPECT_EQ(DaysLeft("20261220", today), -8);
  // nullopt keeps an unreadable date apart from 0, which stands for a date that ends today.
  for (const char* bad : {"", "2026-12-28", "20261332", "2026122", "abcdefgh", "202612281"})
    EXPECT_EQ(DaysLeft(bad, today), std::nullopt) << bad;

  // A full value of 0 gives an empty gauge instead of a division by zero, and 7 of 4 stops at 1.
  EXPECT_FLOAT_EQ(GaugeFill(0, 0), 0);
  EXPECT_FLOAT_EQ(GaugeFill(5, 0), 0);
  EXPECT_FLOAT_EQ(GaugeFill(1, 3), 1.0f / 3);
  EXPECT_FLOAT_EQ(GaugeFill(7, 4), 1);
  EXPECT_FLOAT_EQ(GaugeFill(std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()), 1);

  // 3724 = 1 * 3600 + 2 * 60 + 4, and the parts are not padded with zeros.
  EXPECT_EQ(CountdownText(3724), "1:2:4");
  EXPECT_EQ(CountdownText(0), "0:0:0");
  EXPECT_EQ(CountdownText(86399), "23:59:59");

  // The whole text has to be a number that fits: a trailing letter, a leading blank or too large a
  // value gives nullopt.
  EXPECT_EQ(DecimalKey("12"), 12);
  for (const char* bad : {"", "x", "1a", " 1", "99999999999"}) EXPECT_EQ(DecimalKey(bad), std::nullopt) << bad;

  // Text that is not an eight-digit date comes back unchanged.
  EXPECT_EQ(ListDate("20270105"), "05/01/2027");
  EXPECT_EQ(ListDate("2027"), "2027");
}

TEST(PointShopSecrets, TheExchangeTokenAndThePhoneNumberAreHiddenInDumps) {
  S_00_REQ_SET_PHONE_NUMBER phone;
  phone.nBTNIDX = 2;
  phone.szPHONENUMBER = "081234567890";
  // The search is for the whole value, so the test does not depend on what the dump prints in its
  // place.
  EXPECT_EQ(phone.Dump().find("081234567890"), std::string::npos) << phone.Dump();
  S_00_REQ_POINT_SHOP_EXCHANGE exchange;
  exchange.szSAFESESSIONID = "tok-123";
  R_00_POINT_SHOP_EXCHANGE reply;
  reply.szSAFESESSIONID = "tok-456";
  EXPECT_EQ(exchange.Dump().find("tok-123"), std::string::npos) << exchange.Dump();
  EXPECT_EQ(reply.Dump().find("tok-456"), std::string::npos) << reply.Dump();
}

}  // namespace
