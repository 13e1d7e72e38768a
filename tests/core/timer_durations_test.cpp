/*
 * Tests the duration text helpers, clearing one timer, the sunrise and sunset list of a year, and
 * the last Sunday of a month. DurationDisplayText pads each part to two digits and lowercases the
 * unit letters, but leaves unreadable text unchanged. ParseDurationParts, called with true,
 * accepts only the strict padded form. DurationTextOf writes a zero duration as an empty text.
 */
#include <gtest/gtest.h>

#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "time/sun_info.h"
#include "time/timers.h"

using namespace zav;

TEST(DurationText, DisplayAndEntry) {
  const std::pair<const char*, const char*> shown[] = {
      {"1h2m3s.4", "01h02m03s.4"}, {"00h05m30s.5", "00h05m30s.5"}, {"1H2M3S.0", "01h02m03s.0"}, {"", ""},
      {"25h0m0s.0", "25h00m00s.0"},  // hours beyond a day, from an older project, are padded all the same
      {"kaputt", "kaputt"},  // unreadable texts are shown as they stand
  };
  // For example, "1H2M3S.0" becomes "01h02m03s.0".
  for (auto [t, d] : shown) EXPECT_EQ(DurationDisplayText(t), d) << t;

  EXPECT_EQ(ParseDurationParts("00h05m00s.0", true), (DurationParts{0, 5, 0, 0}));
  // Rejected: uppercase units, a missing hour part, hour 24, minute 60, non-digits, and a missing
  // tenths digit.
  for (const char* bad : {"", "1H2m3s.0", "05m00s.0", "24h00m00s.0", "00h60m00s.0", "00hxxm00s.0", "00h00m00s."})
    EXPECT_FALSE(ParseDurationParts(bad, true)) << bad;

  // An all-zero duration gives the empty text, so an unset duration and a zero one read the same.
  EXPECT_EQ(DurationTextOf({0, 0, 0, 0}), "");
  EXPECT_EQ(DurationTextOf({0, 0, 0, 1}), "00h00m00s.1");
  EXPECT_EQ(DurationTextOf({23, 59, 59, 9}), "23h59m59s.9");
}

TEST(ClearTimer, EmptiesOnlyThatTimer) {
  auto m = makeModel();
  NewProject(*m);
  m->functions.timerName[19] = "Treppe";
  m->functions.timerName[20] = "Nachbar";
  // Each timer has four durations: timer 19 uses cells 76 to 79.
  for (int k = 0; k < 4; ++k) m->functions.timerDuration[19 * 4 + k] = "00h00m10s.0";
  m->actions.timers.regSwitch.set(95, 1, 2, 7);
  m->actions.timers.clockSelection.set(99, 3, 0, 1);
  m->actions.timers.audio.set(100, 1, 0, 1);
  m->actions.keys.timer.set(5, 19, 0, 2);  // keys acting on the timer keep their links
  ClearTimer(*m, 19);
  EXPECT_EQ(m->functions.timerName[19], "");
  EXPECT_EQ(m->functions.timerName[20], "Nachbar");
  for (int k = 0; k < 4; ++k) EXPECT_EQ(m->functions.timerDuration[19 * 4 + k], "");
  EXPECT_EQ(m->actions.timers.regSwitch.get(95, 1, 2), 0);
  EXPECT_EQ(m->actions.timers.clockSelection.get(99, 3, 0), 0);
  // Audio links of timer 100 are not touched when timer 19 is cleared.
  EXPECT_EQ(m->actions.timers.audio.get(100, 1, 0), 1);
  EXPECT_EQ(m->actions.keys.timer.get(5, 19, 0), 2);
}

TEST(SunYearList, WholeYearWithLeapDayOnlyInLeapYears) {
  auto fmt = [](const CivilDate& d) { return std::to_string(d.day) + "/" + std::to_string(d.month); };
  const std::string leap = SunYearList(2024, fmt);
  // The list starts with its heading, then the month heading, then one day line per date formatted
  // by fmt as day/month.
  EXPECT_EQ(leap.rfind("Sonnenauf- und -untergang\r\nJanuar 2024\r\n1/1   A: 08:21:43   U: 16:55:15\r\n", 0), 0u);
  auto lines = [](const std::string& s) {
    int n = 0;
    // Counts the "   A: " markers; each day line holds exactly one.
    for (std::size_t p = s.find("   A: "); p != std::string::npos; p = s.find("   A: ", p + 1)) ++n;
    return n;
  };
  EXPECT_EQ(lines(leap), 366);
  EXPECT_NE(leap.find("29/2   A:"), std::string::npos);
  const std::string plain = SunYearList(2023, fmt);
  EXPECT_EQ(lines(plain), 365);
  // February ends at the 28th; 1 March appears once, under March.
  const std::size_t feb28 = plain.find("28/2   A: ");
  ASSERT_NE(feb28, std::string::npos);
  EXPECT_EQ(plain.substr(plain.find("\r\n", feb28) + 2, 11), ansi("März 2023\r\n"));
  // find and rfind agree only when "1/3" occurs once.
  EXPECT_EQ(plain.find("\n1/3   A:"), plain.rfind("\n1/3   A:"));
  EXPECT_EQ(plain.substr(plain.size() - 2), "\r\n");
}

TEST(LastSundayOf, ClockChangeDays) {
  EXPECT_EQ(LastSundayOf(2024, 3), (CivilDate{2024, 3, 31}));
  EXPECT_EQ(LastSundayOf(2024, 10), (CivilDate{2024, 10, 27}));
  EXPECT_EQ(LastSundayOf(2025, 3), (CivilDate{2025, 3, 30}));
}
