// Every amount pair of the shop, social, gift, safe-box, event and success
// messages converts by the money rules over the whole range the halves hold.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "wire/Money.h"
#include "wire/lobby/ShopSocialReplies.h"

namespace {

constexpr std::int32_t kI32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kI32Max = std::numeric_limits<std::int32_t>::max();

// One amount and the halves it must split into, used in both directions: the setter has to give hi
// and lo, and the getter the value again.
struct Split {
  std::int64_t value;
  std::int32_t hi, lo;
};
// hi is value / 100000000 and lo the remainder, both truncated toward zero, so neither half has a
// sign opposite to the value. -150000000 gives -1 and -50000000, and -1 gives 0 and -1.
constexpr Split kSplits[] = {
    {0, 0, 0},
    {99999999, 0, 99999999},
    {100000000, 1, 0},
    {250000000, 2, 50000000},
    {-150000000, -1, -50000000},
    {-1, 0, -1},
    {-100000000, -1, 0},
    {wire::kMoneyMax, kI32Max, 99999999},
    {wire::kMoneyMin, kI32Min, -99999999},
};

// Checked in one direction only, as hi * 100000000 + lo. Splitting the value again need not give
// these halves back: 1 and -1 make 99999999, which splits into 0 and 99999999.
struct Halves {
  std::int32_t hi, lo;
  std::int64_t value;
};
// Halves as a server may send them, including mixed signs.
constexpr Halves kReceived[] = {
    {1, -1, 99999999},
    {-1, 1, -99999999},
    {0, kI32Max, kI32Max},
    {kI32Max, kI32Max, std::int64_t{kI32Max} * 100000000 + kI32Max},
    {kI32Min, kI32Min, std::int64_t{kI32Min} * 100000000 + kI32Min},
};

// The member pointers are template arguments, so one body serves every class. H and L have the
// same type, so swapping them would compile; splits such as 2 and 50000000 catch it.
template <class T, std::int32_t T::*H, std::int32_t T::*L, std::int64_t (T::*Get)() const, void (T::*Set)(std::int64_t)>
void ExpectPair(const char* name) {
  SCOPED_TRACE(name);
  for (const Split& s : kSplits) {
    T m;
    (m.*Set)(s.value);
    EXPECT_EQ(m.*H, s.hi) << s.value;
    EXPECT_EQ(m.*L, s.lo) << s.value;
    EXPECT_EQ((m.*Get)(), s.value);
  }
  for (const Halves& h : kReceived) {
    T m;
    // Writes the halves directly, as a received message would, to test the getter without the
    // setter.
    m.*H = h.hi;
    m.*L = h.lo;
    EXPECT_EQ((m.*Get)(), h.value) << h.hi << ", " << h.lo;
  }
  // Beyond what the halves hold, a split keeps the nearest end.
  T m;
  (m.*Set)(std::numeric_limits<std::int64_t>::max());
  // The top end is 2147483647 * 100000000 + 99999999. A larger amount stops there instead of
  // wrapping to another sign.
  EXPECT_EQ((m.*Get)(), wire::kMoneyMax);
  (m.*Set)(std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ((m.*Get)(), wire::kMoneyMin);
}

// Builds the four member names from one: AMOUNT(R_00_SHOW_SHOP, CASH) checks nCASH_H, nCASH_L,
// CASH and SetCASH, and labels failures "R_00_SHOW_SHOP.CASH".
#define AMOUNT(Class, NAME) \
  ExpectPair<Class, &Class::n##NAME##_H, &Class::n##NAME##_L, &Class::NAME, &Class::Set##NAME>(#Class "." #NAME);

// The pairs are listed by hand, so a new amount pair is covered once it has a line here.
TEST(ShopSocialAmounts, EveryPairConvertsOverTheWholeRange) {
  AMOUNT(R_00_SHOW_SHOP02, GAMEMONEY)
  AMOUNT(R_00_SHOW_SHOP02, CASH)
  AMOUNT(R_00_SHOW_SHOP, GAMEMONEY)
  AMOUNT(R_00_SHOW_SHOP, CASH)
  AMOUNT(R_00_SHOW_MYFEEBUY01, MYMONEY)
  AMOUNT(R_00_SHOW_MYFEEBUY01, MAXMONEY)
  AMOUNT(R_00_SHOW_MYFEEBUY01, MYCASH)
  AMOUNT(R_00_SHOW_MYFEEBUY01, PAYCASH)
  AMOUNT(R_00_SHOW_MYFEEBUY01, RECGOLD)
  AMOUNT(R_00_SHOW_MYFEEBUY01, RECGOLDBONUS)
  AMOUNT(R_00_REF_MYFEEINFO01, CURMONEY)
  AMOUNT(R_00_REF_MYFEEINFO01, MAXMONEY)
  AMOUNT(R_00_REF_SENDGIFTFORM01, MYMONEY)
  AMOUNT(R_00_REF_SENDGIFTFORM01, MAXMONEY)
  AMOUNT(R_00_SHOW_SAFE01, SAFEMONEY)
  AMOUNT(R_00_SHOW_SAFE01, MYMONEY)
  AMOUNT(S_00_REQ_SAFEINOUT01, MOVEMONEY)
  AMOUNT(R_00_REF_SAFESAFE01, SAFEMONEY)
  AMOUNT(R_00_REF_SAFESAFE01, MYMONEY)
  AMOUNT(R_00_SHOW_MONEYREWARD01, BEFORE)
  AMOUNT(R_00_SHOW_MONEYREWARD01, AFTER)
  AMOUNT(R_00_DATA_MAINGUIDEINFO01, SAFEMONEY)
  AMOUNT(R_00_SUCC_SENDGIFT01, MYMONEY)
  AMOUNT(R_00_SUCC_SAFEINOUT01, SAFEMONEY)
  AMOUNT(R_00_SUCC_SAFEINOUT01, MYMONEY)
  AMOUNT(R_00_SUCC_RECEIVEGIFT01, BEFOREMONEY)
  AMOUNT(R_00_SUCC_RECEIVEGIFT01, AFTERMONEY)
  AMOUNT(R_00_SUCC_FREECHARGE01, BEFOREMONEY)
  AMOUNT(R_00_SUCC_FREECHARGE01, AFTERMONEY)
  AMOUNT(R_00_SUCC_QUESTREWARD01, BEFOREMONEY)
  AMOUNT(R_00_SUCC_QUESTREWARD01, AFTERMONEY)
  AMOUNT(S_00_REQ_SENDGIFT01, GAMEMONEY)
  AMOUNT(S_00_REQ_SAVEGAMEPLAYSET01, ANTEMONEY)
}

// A gift index comes back in the request as one number split anew.
TEST(ShopSocialAmounts, GiftIndexIsSplitAnew) {
  // The halves are deliberately not in split form: 1 and 150000000 make 250000000 and must leave
  // as 2 and 50000000. 2 and -1 make 199999999, which leaves as 1 and 99999999.
  const Halves received[] = {{1, 150000000, 250000000}, {0, kI32Max, kI32Max}, {2, -1, 199999999}, {0, 7, 7}};
  for (const Halves& h : received) {
    st00_INT64 idx;
    idx.nHI = h.hi;
    idx.nLO = h.lo;
    S_00_REQ_RECEIVEGIFT02 req;
    req.SetGift(idx);
    EXPECT_EQ(req.stGIFTIDX.ToInt64(), h.value);
    EXPECT_EQ(req.stGIFTIDX.nHI, static_cast<std::int32_t>(h.value / 100000000));
    EXPECT_EQ(req.stGIFTIDX.nLO, static_cast<std::int32_t>(h.value % 100000000));
  }
}

}  // namespace
