// The table's time list: first value per key wins, the fallback for a key
// never received, and the warning only where the table asks for it.

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "table/TimingTable.h"

namespace {

stTIME Time(int key, int ms) {
  stTIME t;
  t.nINDEX = key;
  t.nTIME = ms;
  return t;
}

TEST(TimingTable, FirstValueOfAKeyHoldsAndAMissingKeyGivesTheFallback) {
  platform::Log::Clear();
  table::TimingTable times("banting", 0.5f, table::TimingTable::OnMissing::Warn);
  times.AddTimes({Time(3, 1200), Time(8, 250)});
  times.AddTime(Time(3, 9000));  // a later value for key 3 changes nothing

  struct Case {
    int key;
    float seconds;
  };
  for (const Case& c : {Case{3, 1.2f}, Case{8, 0.25f}, Case{33, 0.5f}}) EXPECT_FLOAT_EQ(times.GetTime(c.key), c.seconds) << c.key;
  EXPECT_TRUE(times.Has(8));
  EXPECT_FALSE(times.Has(33));
  EXPECT_EQ(times.Records().size(), 2u);  // the later record of key 3 is not kept
  EXPECT_TRUE(platform::Log::Contains("banting: no time received for key 33"));
}

TEST(TimingTable, ATableHoldsOneRecordPerKeyHoweverManyBodiesArrive) {
  table::TimingTable times("domino", 0.5f, table::TimingTable::OnMissing::Quiet);
  for (int body = 0; body < 2000; ++body) times.AddTimes({Time(5, 700 + body), Time(body % 256, 100 + body)});
  EXPECT_EQ(times.Records().size(), 256u);
  EXPECT_FLOAT_EQ(times.GetTime(5), 0.7f);  // the first body's
  EXPECT_FLOAT_EQ(times.GetTime(200), 0.3f);  // first sent with the 201st body
}

TEST(TimingTable, AQuietTableLogsNothingForAMissingKey) {
  platform::Log::Clear();
  table::TimingTable times("domino", 0.5f, table::TimingTable::OnMissing::Quiet);
  EXPECT_FLOAT_EQ(times.GetTime(17), 0.5f);
  EXPECT_FALSE(platform::Log::Contains("no time received"));
}

}  // namespace
