/*
 * Tests the astronomical switching helpers. CheckAstroTimeText judges one hh.mm.ss text, and
 * ValidateAstroForm applies it to the fields the form's mode uses. It clamps values to
 * mode-dependent bounds in place, notes each correction, and stops with a message at a field of
 * the wrong form. ComputeDayPreview reads a form for one day of a year. It yields sun times, chart
 * positions, the season and an outcome label judged against the limits, with dotted marks for
 * times or random edges past a limit or past midnight. Day numbering and the switch-time caption
 * are checked last.
 */
#include "time/astro.h"

#include <gtest/gtest.h>

#include "platform/encoding.h"

using namespace zav;

TEST(CheckAstroTimeText, FormAndRanges) {
  // The form is checked first: two-digit fields joined by dots, so "7.30.00" or a colon fails.
  // Then hour, minute and second are checked in that order. A field that is not a non-negative
  // number, such as "xx" or "-1", reports as too large. A leading space is accepted as a digit
  // place (" 7.30.00" passes).
  const std::pair<const char*, const char*> cases[] = {
      {"07.30.00", ""},
      {"7.30.00", "Richtig: hh.mm.ss"},
      {"07:30:00", "Richtig: hh.mm.ss"},
      {"07.30:00", "Richtig: hh.mm.ss"},
      {"24.00.00", "Stunde zu gross"},
      {"xx.00.00", "Stunde zu gross"},
      {"23.60.00", "Minute zu gross"},
      {"23.59.60", "Sekunde zu gross"},
      {"-1.00.00", "Stunde zu gross"},  // no sign: a negative field is no time
      {"00.-5.00", "Minute zu gross"},
      {" 7.30.00", ""},
      {"7..30.00", "Stunde zu gross"},
      {"", "Richtig: hh.mm.ss"},
  };
  for (auto [t, msg] : cases) EXPECT_EQ(CheckAstroTimeText(t), msg) << t;
}

TEST(ValidateAstroForm, BoundsAreCorrectedAndAWrongFormStops) {
  AstroForm f;
  f.mode = 3;  // sunrise with random shift
  f.randomEarlierOn = f.randomLaterOn = true;
  f.randomEarlier = "00.30.00";
  f.randomLater = "00.30.01";
  f.offsetKind = 1;
  f.offset = "02.00.01";
  f.earlyOn = f.lateOn = true;
  f.earlyLimit = "00.59.59";
  f.lateLimit = "11.00.01";
  std::vector<AstroFieldNote> notes;
  // Over-range values are clamped to the bound and noted: random up to 00.30.00, an offset of kind
  // 1 up to 02.00.00, and in a sunrise mode limits between 01.00.00 and 11.00.00. Each corrected
  // field adds one note; the third note belongs to the early limit, the only one raised to a
  // minimum.
  EXPECT_EQ(ValidateAstroForm(f, notes), "");
  EXPECT_EQ(f.randomEarlier, "00.30.00");
  EXPECT_EQ(f.randomLater, "00.30.00");
  EXPECT_EQ(f.offset, "02.00.00");
  EXPECT_EQ(f.earlyLimit, "01.00.00");
  EXPECT_EQ(f.lateLimit, "11.00.00");
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_EQ(notes[0].message, "Maximalwert eingesetzt");
  EXPECT_EQ(notes[2].message, "Minimalwert eingesetzt");

  // Sunset bounds; an early limit in a sunrise mode may lie late in the day.
  AstroForm s;
  s.mode = 4;
  s.earlyOn = s.lateOn = true;
  s.earlyLimit = "12.59.59";
  s.lateLimit = "23.00.01";
  notes.clear();
  // The return value is ignored here; the clamping into the sunset window 13.00.00 to 23.00.00
  // happens anyway.
  ValidateAstroForm(s, notes);
  EXPECT_EQ(s.earlyLimit, "13.00.00");
  EXPECT_EQ(s.lateLimit, "23.00.00");

  // A correction stays when a later field has the wrong form; the field then holds the message.
  AstroForm w;
  w.mode = 2;
  w.offsetKind = 2;
  w.offset = "03.00.00";
  w.earlyOn = true;
  w.earlyLimit = "7.00.00";
  notes.clear();
  // The offset is clamped before the early limit fails its form check. The returned message also
  // replaces that field's text, and its note has wrongForm set.
  EXPECT_EQ(ValidateAstroForm(w, notes), "Richtig: hh.mm.ss");
  EXPECT_EQ(w.offset, "02.00.00");
  EXPECT_EQ(w.earlyLimit, "Richtig: hh.mm.ss");
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_TRUE(notes[1].wrongForm);

  // Fields the mode does not use are not validated.
  AstroForm n;
  n.mode = 0;
  n.time = "06.15.00";
  n.offset = "garbage";
  n.randomEarlierOn = true;
  n.randomEarlier = "garbage";
  notes.clear();
  // Mode 0 uses only the fixed time, so "garbage" in the offset and random fields neither fails
  // nor adds notes.
  EXPECT_EQ(ValidateAstroForm(n, notes), "");
  EXPECT_TRUE(notes.empty());
}

TEST(DayPreview, SunMarksAndSeasonAtTheSite) {
  AstroForm f;
  f.mode = 2;
  const DayPreview jan = ComputeDayPreview(f, 2024, 1);
  EXPECT_FALSE(jan.summer);
  EXPECT_EQ(jan.sunriseText, "08.21.43");
  EXPECT_EQ(jan.sunsetText, "16.55.15");
  // 08.21.43 is 30103 s after midnight; the chart x is 500 plus one ninth of those seconds.
  EXPECT_NEAR(jan.sunriseX, 500 + 30103.0 / 9, 1e-9);
  EXPECT_EQ(jan.weekday, "Montag");
  EXPECT_EQ(jan.label, "Schaltzeit ok");

  const DayPreview jun = ComputeDayPreview(f, 2024, 173);
  EXPECT_TRUE(jun.summer);
  EXPECT_EQ(jun.sunriseText, "05.37.28");
  EXPECT_EQ(jun.sunsetText, "21.34.40");
  // The last Sunday of March counts as summer and the last Sunday of October does not, so the
  // season follows the day's end state.
  EXPECT_TRUE(ComputeDayPreview(f, 2024, DayNumberInYear({2024, 3, 31})).summer);
  EXPECT_FALSE(ComputeDayPreview(f, 2024, DayNumberInYear({2024, 10, 27})).summer);
  // Day 366 of a year of 365 days is 1 January of the next year.
  EXPECT_EQ(ComputeDayPreview(f, 2023, 366).day, (CivilDate{2024, 1, 1}));
}

TEST(DayPreview, OutcomeAgainstLimitsAndRandomEdges) {
  struct Case {
    int mode, offsetKind;
    const char* offset;
    bool earlyOn;
    const char* early;
    bool lateOn;
    const char* late;
    int action;
    int day;
    const char* label;
  };
  // The expected label holds an umlaut, so it is built through ansi; "*" in the table stands for
  // it.
  const std::string suppressed = ansi("Schaltzeit unterdrückt");
  // Action 1 suppresses a switch past a limit, and action 0 switches at the limit. With offset
  // kind 1 the time moves earlier: 08:21:43 - 2 h = 06:21:43 lies before the 07:00 limit. A time
  // equal to a limit counts as within.
  const Case cases[] = {
      {4, 0, "", false, "", true, "20.00.00", 1, 173, "*"},
      {4, 0, "", false, "", true, "20.00.00", 0, 173, "Schaltzeit bei Limite"},
      {2, 1, "02.00.00", true, "07.00.00", false, "", 0, 1, "Schaltzeit bei Limite"},
      {2, 0, "", true, "07.00.00", false, "", 1, 1, "Schaltzeit ok"},
      {2, 0, "", true, "08.21.43", true, "08.21.43", 1, 1, "Schaltzeit ok"},  // equal to a limit is within
  };
  for (const Case& c : cases) {
    AstroForm f;
    f.mode = c.mode;
    f.offsetKind = c.offsetKind;
    f.offset = c.offset;
    f.earlyOn = c.earlyOn;
    f.earlyLimit = c.early;
    f.lateOn = c.lateOn;
    f.lateLimit = c.late;
    f.earlyAction = f.lateAction = c.action;
    const DayPreview p = ComputeDayPreview(f, 2024, c.day);
    const std::string expected = std::string(c.label) == "*" ? suppressed : c.label;
    EXPECT_EQ(p.label, expected) << c.mode << " " << c.early << " " << c.late;
    // switchDotted is set exactly when the outcome is not "Schaltzeit ok".
    EXPECT_EQ(p.switchDotted, expected != "Schaltzeit ok");
  }

  // Sunset 21:34:40 + 2 h = 23:34:40; a later random edge past midnight is dotted, the outcome stays ok.
  AstroForm f;
  f.mode = 5;
  f.offsetKind = 2;
  f.offset = "02.00.00";
  f.randomLaterOn = true;
  f.randomLater = "00.30.00";
  const DayPreview p = ComputeDayPreview(f, 2024, 173);
  EXPECT_NEAR(p.switchX, ChartX(23 * 3600 + 34 * 60 + 40), 1e-9);
  EXPECT_EQ(p.label, "Schaltzeit ok");
  // 23:34:40 + 30 min = 00:04:40 the next day, so only the later random edge is dotted.
  EXPECT_TRUE(p.randomLaterDotted);
  // A random edge beyond a limit is dotted although the switching time is within.
  f.lateOn = true;
  f.lateLimit = "23.50.00";
  f.randomLater = "00.20.00";
  // The switch time 23:34:40 is before the 23:50 limit, but its random edge 23:54:40 is past it.
  const DayPreview q = ComputeDayPreview(f, 2024, 173);
  EXPECT_FALSE(q.switchDotted);
  EXPECT_TRUE(q.randomLaterDotted);
}

TEST(TodayDayNumber, LastDayOfALeapYear) {
  EXPECT_EQ(TodayDayNumber({2024, 1, 1}), 1);
  EXPECT_EQ(TodayDayNumber({2024, 12, 31}), 366);
  EXPECT_EQ(TodayDayNumber({2023, 12, 31}), 365);
}

TEST(AstroSwitchTimeText, ByMode) {
  // Modes 0 and 1 show the typed time, while the sun modes 3 and 5 ignore it and show a fixed
  // caption.
  EXPECT_EQ(AstroSwitchTimeText(0, "06.15.00"), "06.15.00");
  EXPECT_EQ(AstroSwitchTimeText(1, "06.15.00"), "06.15.00 mit Zufall");
  EXPECT_EQ(AstroSwitchTimeText(3, "x"), "Aufgang + Zufall");
  EXPECT_EQ(AstroSwitchTimeText(5, "x"), "Untergang + Zufall");
}
