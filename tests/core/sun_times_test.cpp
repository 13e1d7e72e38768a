/*
 * Checks three time helpers: clock texts parsed into seconds since midnight, the summer-time rule
 * of the last Sundays of March and October, and the sunrise and sunset times shown for the site,
 * exact to the second.
 */
#include "time/sun_times.h"

#include <gtest/gtest.h>

using namespace zav;

namespace {
// Seconds since midnight, for example hms(7, 30, 15) = 27015.
int hms(int h, int m, int s) { return h * 3600 + m * 60 + s; }
}  // namespace

// Fields sit at fixed positions with any separator. A one-digit hour without a blank gives 0, and
// parts are not range-checked: "25.99.99" gives 90000 + 5940 + 99 = 96039.
TEST(ParseTimeSeconds, PositionsDecide) {
  const std::pair<const char*, double> cases[] = {
      {"07.30.15", 27015}, {"07:30:15", 27015}, {"07-30-15", 27015}, {"7:30:15", 0},
      {"07.30", 0},        {"", 0},             {"23.59.59", 86399}, {"25.99.99", 96039},
      {"nicht warten", 0}, {"nicht wiederholen", 0}, {"00.00.00", 0}, {"07.30.15 Uhr", 27015},
      {" 7.30.15", 27015}, {"+7.30.15", 0},  // blanks around the digits, but no "+" (the whole-number rule)
  };
  for (auto [t, v] : cases) EXPECT_EQ(ParseTimeSeconds(t), v) << '"' << t << '"';
}

TEST(IsSummerTime, LastSundaysOfMarchAndOctober) {
  struct Case {
    int y, m, d, expected;
  };
  // Each pair lies on both sides of a switch day: the March Sunday already counts as summer time,
  // the October Sunday no longer does.
  const Case cases[] = {{2024, 3, 30, 0},  {2024, 3, 31, 1}, {2024, 10, 26, 1}, {2024, 10, 27, 0},
                        {2025, 3, 29, 0},  {2025, 3, 30, 1}, {2025, 10, 25, 1}, {2025, 10, 26, 0},
                        {2024, 1, 1, 0},   {2024, 7, 1, 1},  {2024, 12, 31, 0}};
  for (const auto& c : cases) EXPECT_EQ(IsSummerTime(MomentFromDate(c.y, c.m, c.d)), c.expected) << c.y << "-" << c.m << "-" << c.d;
}

TEST(SunTimes, ShownTimesAtTheSiteToTheSecond) {
  struct Case {
    int y, m, d;
    int rise, set;
  };
  // Two dates are the 2024 switch days, so the expected times include the shift on those days.
  const Case cases[] = {
      {2024, 1, 1, hms(8, 21, 43), hms(16, 55, 15)},
      {2024, 3, 31, hms(7, 12, 13), hms(20, 2, 54)},
      {2024, 6, 21, hms(5, 37, 28), hms(21, 34, 40)},
      {2024, 10, 27, hms(7, 18, 5), hms(17, 17, 15)},
  };
  for (const auto& c : cases) {
    const auto t = ShownSunTimesOf(c.y, c.m, c.d);
    EXPECT_EQ(t.sunriseSeconds, c.rise) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(t.sunsetSeconds, c.set) << c.y << "-" << c.m << "-" << c.d;
  }
}
