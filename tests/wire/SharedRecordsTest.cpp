/*
 * Pins the byte layout of the shared records and the arithmetic of the money pair. Round trips
 * cover each listed record and message, while a few records are also compared with exact bytes,
 * since writing and reading could agree on a wrong layout. The money tests then convert 64-bit
 * values to the nHI and nLO parts and back, including the ends of the range.
 */
#include "wire/SharedRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "tests/support/WireRoundTrip.h"
#include "wire/ValueRecords.h"
#include "wire/lobby/ConnectionMessages.h"
#include "wire/lobby/LobbyMoney.h"
#include "wire/room/PingMessages.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using testsupport::ExpectWireRoundTrip;
using testsupport::WireBytes;

TEST(SharedRecords, RoundTripEveryField) {
  ExpectWireRoundTrip<stINT64>();
  ExpectWireRoundTrip<stUSER_BASE>();
  ExpectWireRoundTrip<stLEVEL>();
  ExpectWireRoundTrip<stLEVELUP>();
  ExpectWireRoundTrip<stPHOTO_INFO>();
  ExpectWireRoundTrip<stROOM_MAKE>();
  ExpectWireRoundTrip<stSESSIONUSERINFO>();
  ExpectWireRoundTrip<stTIME>();
  ExpectWireRoundTrip<stUSERMONEY>();
  ExpectWireRoundTrip<stVOICE>();
  ExpectWireRoundTrip<stUSERIDLIST>();
  ExpectWireRoundTrip<stBYTE>();
  ExpectWireRoundTrip<stINTEGER>();
  ExpectWireRoundTrip<stSTRING>();
  ExpectWireRoundTrip<st00_INT64>();
}

TEST(SharedRecords, MessagesRoundTrip) {
  ExpectWireRoundTrip<S_ID_PING>();
  ExpectWireRoundTrip<R_ID_PING>();
  ExpectWireRoundTrip<R_00_CONNECTED>();
  ExpectWireRoundTrip<R_00_DATA_TIMEOUT>();
  ExpectWireRoundTrip<S_00_DICONNECTED>();
}

TEST(SharedRecords, LevelTravelsAs26Bytes) {
  stLEVEL lv;
  lv.nLEVEL = 7;
  lv.stPOINT = stINT64::FromInt64(250000000);
  lv.stMIN_POINT.nLO = 3;
  lv.stMAX_POINT.nHI = -1;
  lv.nISLEVELUP = 1;
  // Money goes out as nHI and then nLO, four bytes each: 250000000 is 2 and 50000000, or
  // 0x02FAF080 low byte first. One byte, three such pairs and one byte make 26.
  EXPECT_EQ(WireBytes(lv), (Bytes{7, 2, 0, 0, 0, 0x80, 0xF0, 0xFA, 0x02, 0, 0, 0, 0, 3, 0, 0, 0,
                                  0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 1}));
}

TEST(SharedRecords, UserBaseWithEmptyNameIsThreeBytes) {
  stUSER_BASE u;
  u.nSERIAL = 3;
  EXPECT_EQ(WireBytes(u), (Bytes{3, 0, 0}));
}

TEST(SharedRecords, RoomMakeWritesRulesBetweenRoomNumberAndPassword) {
  stROOM_MAKE r;
  r.nROOMNO = 0x01020304;
  r.nRULE1 = 1;
  r.nRULE2 = 2;
  r.nRULE3 = 3;
  r.nRULE4 = 4;
  r.nRULE5 = 300;
  r.szPWD = "pw";
  r.stMIN_BETMONEY.nHI = 9;
  r.nMAXUSER = 5;
  r.nIPBLOCK = 1;
  // nRULE5 is sent as one byte, so 300 arrives as 44.
  EXPECT_EQ(WireBytes(r), (Bytes{4, 3, 2, 1, 1, 2, 3, 4, 44, 2, 0, 'p', 'w', 9, 0, 0, 0, 0, 0, 0, 0, 5, 1}));
}

// A value equals hi * 100000000 + lo.
struct MoneyCase {
  std::int64_t value;
  std::int32_t hi;
  std::int32_t lo;
};

TEST(SharedRecords, MoneyConvertsBothWays) {
  const MoneyCase cases[] = {
      {250000000, 2, 50000000},
      {-150000000, -1, -50000000},
      {-1, 0, -1},
      {-100000000, -1, 0},
      {99999999, 0, 99999999},
      {100000000, 1, 0},
      {0, 0, 0},
      {214748364799999999, 2147483647, 99999999},
      {-214748364899999999, -2147483647 - 1, -99999999},
  };
  for (const MoneyCase& c : cases) {
    const stINT64 m = stINT64::FromInt64(c.value);
    EXPECT_EQ(m.nHI, c.hi) << c.value;
    EXPECT_EQ(m.nLO, c.lo) << c.value;
    EXPECT_EQ(m.ToInt64(), c.value);
    const st00_INT64 l = st00_INT64::FromInt64(c.value);
    EXPECT_EQ(l.nHI, c.hi);
    EXPECT_EQ(l.nLO, c.lo);
    EXPECT_EQ(l.ToInt64(), c.value);
  }
}

TEST(SharedRecords, MoneyWithMixedSignsUsesTheSameFormula) {
  stINT64 m;
  m.nHI = 1;
  m.nLO = -1;
  // 1 * 100000000 - 1, the same amount as the pair 0 and 99999999, so two different pairs can mean
  // equal money.
  EXPECT_EQ(m.ToInt64(), 99999999);
}

TEST(SharedRecords, MoneyOutsideTheRecordsRangeIsHeldAtItsEnds) {
  // The high part would be 92233720368, far beyond an int32, so the amount is clamped and does not
  // wrap.
  EXPECT_EQ(stINT64::FromInt64(std::numeric_limits<std::int64_t>::max()).ToInt64(), wire::kMoneyMax);
  EXPECT_EQ(stINT64::FromInt64(std::numeric_limits<std::int64_t>::min()).ToInt64(), wire::kMoneyMin);
}

}  // namespace
