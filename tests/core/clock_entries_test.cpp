/*
 * Tests the clock and timer helpers that read and rewrite the action tables of a fresh project
 * model. They cover letter summaries of the entries with actions, copying one entry's actions
 * across every table and plane, and sorting a clock page by its time text. The sort must move each
 * row's flag, actions and astro settings along with the row.
 */
#include "time/clock_entries.h"

#include <gtest/gtest.h>

#include "model/model.h"
#include "model/new_project.h"
#include "support/new_project_model.h"

using namespace zav;

namespace {

}  // namespace

TEST(ClockEntrySummary, LettersByTargetKindInFixedOrder) {
  auto m = test::NewProjectModel();
  ActionTableSet& s = m->actions.clocks;
  // An untouched model has no actions, so entry 0 sums up to the empty string.
  EXPECT_EQ(ClockEntrySummary(*m, 0), "");

  s.regSwitch.set(1, 100, 0, 2);
  s.dezSwitch.set(1, 7, 0, 1);
  // Entry 1 has REG and DEZ actions but only one O, because both switch kinds share that letter.
  EXPECT_EQ(ClockEntrySummary(*m, 1), "O");  // REG and DEZ give one letter

  s.regSwitch.set(2, 5, 1, 500);  // only position and tilt planes
  s.regSwitch.set(2, 5, 2, 300);
  s.dimmer.set(2, 3, 2, -4);      // values below 0 do not count
  s.audioVolume.set(2, 4, 0, 50);
  // None of these writes earns a letter: REG planes 1 and 2, a dimmer value of -4 and an audio
  // volume alone.
  EXPECT_EQ(ClockEntrySummary(*m, 2), "");

  s.dimmer.set(3, 127, 3, 5);  // a speed index alone
  s.audio.set(3, 31, 0, 1);
  s.timer.set(3, 63, 0, -1);   // any value other than 0
  // The audio action is set before the timer one, yet T comes before A, so the letters follow the
  // target kind and not the order of writing.
  EXPECT_EQ(ClockEntrySummary(*m, 3), "DTA");

  s.regSwitch.set(4, 511, 0, 1);
  s.dimmer.set(4, 0, 0, 1);
  s.timer.set(4, 0, 0, 1);
  s.functionModule.set(4, 0, 0, 1);
  s.audio.set(4, 0, 0, 1);
  // All five kinds in one entry give the longest clock summary, with DEZ folded into O.
  EXPECT_EQ(ClockEntrySummary(*m, 4), "ODTFA");
}

TEST(TimerStepSummary, LettersAndUnreadTables) {
  auto m = test::NewProjectModel();
  ActionTableSet& s = m->actions.timers;
  s.regSwitch.set(39, 0, 0, 1);
  s.dimmer.set(39, 0, 3, 2);
  // For timer steps, a dimmer action on plane 3 alone still counts, as it does for clocks.
  EXPECT_EQ(TimerStepSummary(*m, 39), "OD");
  s.audioVolume.set(40, 0, 0, 20);
  // An audio volume without an audio action leaves the step empty here too.
  EXPECT_EQ(TimerStepSummary(*m, 40), "");
  for (LinkTarget t : {LinkTarget::DezSwitch, LinkTarget::FunctionModule, LinkTarget::Audio, LinkTarget::ClockSelection})
    s.table(t).set(41, 3, 0, 1);
  s.regSwitch.set(41, 3, 0, 1);
  s.dimmer.set(41, 3, 0, 1);
  // Clock selection adds U after A, a letter the clock summary never produced in these cases.
  EXPECT_EQ(TimerStepSummary(*m, 41), "ODFAU");
}

TEST(ActionColumn, TakePutRoundTripsEveryPlane) {
  auto m = test::NewProjectModel();
  ActionTableSet& s = m->actions.timers;
  s.regSwitch.set(7, 10, 0, 11);
  s.regSwitch.set(7, 10, 1, 400);
  s.regSwitch.set(7, 10, 2, 600);
  s.dimmer.set(7, 5, 2, 80);
  s.dimmer.set(7, 5, 3, 7);
  s.audio.set(7, 2, 0, 3);
  s.audioVolume.set(7, 2, 0, 40);
  s.clockSelection.set(7, 3, 0, 2);
  s.dezSwitch.set(300, 1, 0, 4);  // the target's own actions disappear on paste
  const ActionColumn c = TakeActionColumn(s, 7);
  PutActionColumn(s, 300, c);
  // Entry 300's own DEZ action at index 1 is gone after the paste, so every table is overwritten,
  // not merged.
  EXPECT_EQ(TakeActionColumn(s, 300), c);
  EXPECT_EQ(s.dezSwitch.get(300, 1, 0), 0);
  PutActionColumn(s, 300, ActionColumn{});  // an unfilled column pastes zeros
  // Pasting a default column clears entry 300 again, leaving no letters.
  EXPECT_EQ(TimerStepSummary(*m, 300), "");
}

TEST(SortClockPage, OrdersByTimeTextAndMovesEverythingAlong) {
  auto m = test::NewProjectModel();
  const int base = ClockEntryOf(0, 1, 0);  // S1 Tuesday, entries 16..31
  std::array<ClockRowFields, kClockPageRows> rows;
  const char* times[] = {"12.00.00", "", "06.30.00", "06.30.00 mit Zufall", "Untergang", "Aufgang"};
  // Rows 6 and later get an empty time and active "1", so rows 1 and 6 onward are the untimed
  // ones.
  for (int j = 0; j < kClockPageRows; ++j) rows[j] = {"row" + std::to_string(j), j < 6 ? times[j] : "", "1"};
  rows[1].active = "0";
  m->actions.clocks.timer.set(base + 1, 9, 0, 3);
  m->functions.clockAstroMode[base + 1] = 1;
  m->functions.clockRandomLaterText[base + 1] = "00.10.00";
  m->actions.clocks.dimmer.set(base + 4, 2, 1, 16);
  m->functions.clockAstroMode[base + 4] = 4;
  m->actions.clocks.regSwitch.set(ClockEntryOf(1, 1, 0), 1, 0, 2);  // S2 Tuesday stays put
  const auto before = m->actions.clocks.regSwitch.get(ClockEntryOf(1, 1, 0), 1, 0);

  // The sort compares time strings as text: "06.30.00" sorts before "06.30.00 mit Zufall" as its
  // prefix, and "Aufgang" before "Untergang".
  SortClockPage(*m, base, rows);

  const char* expected[] = {"06.30.00", "06.30.00 mit Zufall", "12.00.00", "Aufgang", "Untergang"};
  for (int j = 0; j < 5; ++j) EXPECT_EQ(rows[j].time, expected[j]) << j;
  for (int j = 5; j < kClockPageRows; ++j) EXPECT_EQ(rows[j].time, "") << j;
  // The empty-time entry of row 1 went behind every timed entry, with its flag, actions and astro settings;
  // the empty entries keep their order among themselves.
  EXPECT_EQ(rows[5].description, "row1");
  EXPECT_EQ(rows[5].active, "0");
  EXPECT_EQ(rows[6].description, "row6");
  // Row 1's timer action moved from base+1 to base+5, after the five timed entries.
  EXPECT_EQ(m->actions.clocks.timer.get(base + 5, 9, 0), 3);
  EXPECT_EQ(m->functions.clockAstroMode[base + 5], 1);
  EXPECT_EQ(m->functions.clockRandomLaterText[base + 5], "00.10.00");
  // The old slot of row 1 is cleared, so actions are moved, not copied.
  EXPECT_EQ(m->actions.clocks.timer.get(base + 1, 9, 0), 0);
  EXPECT_EQ(rows[4].description, "row4");  // "Untergang"
  // "Untergang" sorts last of the timed rows and so lands where it began, keeping its dimmer
  // action and astro mode.
  EXPECT_EQ(m->actions.clocks.dimmer.get(base + 4, 2, 1), 16);
  EXPECT_EQ(m->functions.clockAstroMode[base + 4], 4);
  // Entries of another page, here S2 Tuesday, are left alone.
  EXPECT_EQ(m->actions.clocks.regSwitch.get(ClockEntryOf(1, 1, 0), 1, 0), before);

  // A page in order stays as it is; equal times keep their order.
  auto again = rows;
  again[0].description = "first";
  // Giving row 1 the same time as row 0 tests that equal times keep their order.
  again[1].time = "06.30.00";
  again[1].description = "second";
  SortClockPage(*m, base, again);
  EXPECT_EQ(again[0].description, "first");
  EXPECT_EQ(again[1].description, "second");
}
