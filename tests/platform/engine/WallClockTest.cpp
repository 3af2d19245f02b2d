// The wall clock every date of the client is read from: a day pinned by a test
// or a scripted session, and the days a scenario writes.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

using namespace platform;
using namespace std::chrono;
using testsupport::EngineTest;

namespace {

TEST(WallClock, ParsesOnlyWholeDaysThatExist) {
  struct Case {
    const char* text;
    std::optional<sys_days> day;
  };
  for (const Case& c : {
           Case{"2026-12-30", sys_days{year{2026} / 12 / 30}},
           Case{"2024-02-29", sys_days{year{2024} / 2 / 29}},
           Case{"2026-02-29", std::nullopt},
           Case{"2026-13-01", std::nullopt},
           Case{"2026-1-05", std::nullopt},
           Case{"2026/12/30", std::nullopt},
           Case{"20261230", std::nullopt},
           Case{"2026-12-30 ", std::nullopt},
           Case{"2026-+1-30", std::nullopt},
           Case{"", std::nullopt},
       }) {
    EXPECT_EQ(Time::ParseDay(c.text), c.day) << c.text;
  }
}

class PinnedClockTest : public EngineTest {};

TEST_F(PinnedClockTest, APinnedDayMovesNowByWholeDaysAndKeepsTheTimeOfDayRunning) {
  for (const sys_days day : {sys_days{year{2027} / 1 / 1}, sys_days{year{2025} / 2 / 28}, Time::Today()}) {
    const auto before = Time::Clock::now();
    Time::PinToday(day);
    const auto now = Time::Now();
    const auto after = Time::Clock::now();
    EXPECT_EQ(Time::Today(), day);
    // Now() is the system clock moved by a whole number of days.
    const auto shift = floor<days>(now - before + hours{12});
    EXPECT_GE(now, before + shift);
    EXPECT_LE(now, after + shift);
    const std::tm local = Time::LocalNow();
    const year_month_day ymd{day};
    EXPECT_EQ(local.tm_year + 1900, static_cast<int>(ymd.year()));
    EXPECT_EQ(local.tm_mon + 1, static_cast<int>(static_cast<unsigned>(ymd.month())));
  }
  // Without a pin the clock is the system's.
  Time::SetNowProvider(nullptr);
  EXPECT_EQ(Time::Today(), Time::LocalDay(Time::Clock::now()));
}

}  // namespace
