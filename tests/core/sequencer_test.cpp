/*
 * Unit tests for the sequencer dialog logic: parsing, formatting and sorting date lines, opening a
 * work copy from the model, how a clock mode clears per-clock settings, which mode combinations
 * raise a message, the date check run on OK, and checking and storing the manual module selection.
 * Most tests fill a SequencerWork by hand. Tests that touch the model start from
 * test::NewProjectModel and go through OpenSequencer first, so the work copy matches the model
 * before CheckManualSelection or StoreManualSelection run.
 */
#include "time/sequencer.h"

#include <gtest/gtest.h>

#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "support/new_project_model.h"

using namespace zav;

namespace {

}  // namespace

// A two-digit year must give the same day number as its four-digit form. An empty line gives no
// value, while text that cannot be parsed still yields one, so it can still take part in sorting.
TEST(DateLineDayNumber, TwoDigitYearsAndEmptyLines) {
  EXPECT_EQ(DateLineDayNumber("07.03.22"), DateLineDayNumber("07.03.2022"));
  // The exact value for 01.01.2026 is pinned, so any change to the day numbering fails here.
  EXPECT_EQ(*DateLineDayNumber("01.01.2026"), 372 * 26);
  EXPECT_FALSE(DateLineDayNumber(""));
  EXPECT_TRUE(DateLineDayNumber("xx.yy"));  // any other text still sorts, without ending the program
}

TEST(SortDateLines, ByDayNumberStableWithEmptyLinesLast) {
  SequencerWork w;
  w.dateText[1] = "01.12.2026";
  w.dateText[4] = "15.03.2027";
  w.dateText[6] = "01.01.2026";
  w.dateText[8] = "01.12.2026";
  w.everyYear[8] = 1;
  w.dateState[8][2] = 2;
  w.dateState[0][3] = 1;  // an empty line with a state keeps it
  SortDateLines(w);
  EXPECT_EQ(w.dateText[0], "01.01.2026");
  EXPECT_EQ(w.dateText[1], "01.12.2026");
  EXPECT_EQ(w.everyYear[1], 0);
  EXPECT_EQ(w.dateText[2], "01.12.2026");
  EXPECT_EQ(w.everyYear[2], 1);
  EXPECT_EQ(w.dateState[2][2], 2);
  EXPECT_EQ(w.dateText[3], "15.03.2027");
  EXPECT_EQ(w.dateText[4], "");
  EXPECT_EQ(w.dateState[4][3], 1);
}

// Opening sets modified to 1, clears all four catch-up timer entries and copies sequencerClockMode
// into the work copy's clockMode.
TEST(OpenSequencer, MarksChangedAndDropsTimerCatchUp) {
  auto m = test::NewProjectModel();
  m->project.modified = 0;
  m->functions.clockCatchUpTimer = {1, 1, 1, 1};
  m->functions.sequencerClockMode[2] = 3;
  const SequencerWork w = OpenSequencer(*m);
  EXPECT_EQ(m->project.modified, 1);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(m->functions.clockCatchUpTimer[k], 0);
  EXPECT_EQ(w.clockMode[2], 3);
}

// dateState is indexed [line][clock]. Mode 0 clears nothing, mode 3 clears only the midnight and
// catch-up settings, and mode 2 also clears the clock's date state.
TEST(ApplyClockMode, ResetsOnlyWhatTheModeShows) {
  SequencerWork w;
  w.dateState[0] = {2, 1, 2, 1};
  w.midnightMode[0] = 1;
  w.restartMode[0] = 2;
  w.catchUpSwitch[0] = 1;
  ApplyClockMode(w, 0, 0);  // "Dauernd aus" keeps everything hidden
  EXPECT_EQ(w.clockMode[0], 0);
  EXPECT_EQ(w.dateState[0][0], 2);
  EXPECT_EQ(w.midnightMode[0], 1);
  EXPECT_EQ(w.catchUpSwitch[0], 1);
  ApplyClockMode(w, 0, 3);  // "Nur manuell" keeps the date states
  EXPECT_EQ(w.dateState[0][0], 2);
  EXPECT_EQ(w.midnightMode[0], 0);
  EXPECT_EQ(w.catchUpSwitch[0], 0);
  ApplyClockMode(w, 0, 2);
  EXPECT_EQ(w.dateState[0][0], 0);
  EXPECT_EQ(w.dateState[0][1], 1);  // other clocks untouched
}

// Only some mode-3 combinations give a message. rfind(start, 0) returns 0 exactly when the message
// begins with start, so only the opening of each text is checked.
TEST(ModeCombinationMessage, BoxesOfManualMode) {
  struct Case {
    int mode, m, r;
    const char* start;  // "" = no box
  };
  const Case cases[] = {
      {3, 1, 2, "Diese Kombination ist nur bedingt sinnvoll:\r\n\r\nDie Schaltuhr verh"},
      {3, 2, 2, "Diese Kombination ist nur bedingt sinnvoll:\r\n\r\nDie Schaltuhr nimmt nach einem Neustart oder Stromausfall sowie"},
      {3, 0, 1, "Diese Kombination ist nur bedingt sinnvoll:\r\n\r\nDie Schaltuhr nimmt nach einem Neustart oder Stromausfall einen"},
      {3, 2, 0, "Die Schaltuhr nimmt um Mitternacht"},
      {3, 0, 0, ""},
      {3, 1, -1, ""},
      {4, 1, 0, ""},
  };
  // An empty start means no message is expected; the last three cases cover both settings zero, a
  // negative third value, and a different mode.
  for (const Case& c : cases) {
    const auto msg = ModeCombinationMessage(c.mode, c.m, c.r);
    if (std::string(c.start).empty()) {
      EXPECT_FALSE(msg) << c.mode << c.m << c.r;
    } else {
      ASSERT_TRUE(msg) << c.mode << c.m << c.r;
      EXPECT_EQ(msg->rfind(c.start, 0), 0u) << *msg;
    }
  }
}

TEST(CheckSequencerDates, DateAndManualNeedsAPresentFirstDate) {
  SequencerWork w;
  const CivilDate today{2025, 6, 10};
  EXPECT_EQ(CheckSequencerDates(w, today).kind, SequencerOkCheck::Kind::Store);
  w.clockMode[1] = 4;
  EXPECT_EQ(CheckSequencerDates(w, today).kind, SequencerOkCheck::Kind::NeedDate);
  w.dateText[0] = "10.06.2025";
  EXPECT_EQ(CheckSequencerDates(w, today).kind, SequencerOkCheck::Kind::Store);
  w.dateText[0] = "11.06.2025";
  EXPECT_EQ(CheckSequencerDates(w, today).kind, SequencerOkCheck::Kind::AskFuture);
  w.dateText[0] = "11.06.25";
  EXPECT_EQ(CheckSequencerDates(w, today).kind, SequencerOkCheck::Kind::AskFuture);
}

// Day and month need two digits, 29.02 passes only in a leap year, and a zero day fails;
// formatting pads day and month to two digits.
TEST(ParseSequencerDate, FormsAndInvalidDates) {
  EXPECT_EQ(ParseSequencerDate("07.03.22"), (CivilDate{2022, 3, 7}));
  EXPECT_EQ(ParseSequencerDate("29.02.2024"), (CivilDate{2024, 2, 29}));
  for (const char* bad : {"", "29.02.2023", "1.1.2024", "aa.bb.cccc", "00.01.2024"}) EXPECT_FALSE(ParseSequencerDate(bad)) << bad;
  EXPECT_EQ(FormatSequencerDate({2026, 1, 5}), "05.01.2026");
}

TEST(ManualSelection, ChecksAndFeedbackModuleNames) {
  auto m = test::NewProjectModel();
  SequencerWork w = OpenSequencer(*m);
  // Both MSA inputs at one address are refused; -1 on either side means unused and passes.
  w.msaInput1 = w.msaInput2 = 5;
  EXPECT_EQ(CheckManualSelection(*m, w), ansi("Beide MSA-Klone haben die gleiche Adresse, bitte ändern"));
  w.msaInput2 = -1;
  EXPECT_FALSE(CheckManualSelection(*m, w));
  w.msaInput1 = -1;
  EXPECT_FALSE(CheckManualSelection(*m, w));

  // switchOutputText holds eight names per switch module, so module n owns entries n*8 to n*8+7.
  auto& names = m->actuators.switchOutputText;
  m->functions.msaSwitchAddress = 3;
  names[3 * 8 + 0] = "alt";
  names[3 * 8 + 5] = "bleibt";
  names[9 * 8 + 6] = "belegt";
  // Module 9 already has a name on output 6, so the move is refused, and the message lists all
  // eight outputs of module 9 with their current names.
  w.msaSwitch = 9;
  const auto refused = CheckManualSelection(*m, w);
  ASSERT_TRUE(refused);
  EXPECT_NE(refused->find("\r\n\r\n0: \r\n1: \r\n2: \r\n3: \r\n4: \r\n5: \r\n6: belegt\r\n7: \r\n"), std::string::npos);

  w.msaSwitch = 7;
  ASSERT_FALSE(CheckManualSelection(*m, w));
  // Storing clears output 0 of the former module 3 but keeps the unrelated name on output 5, and
  // writes the clock names into outputs of module 7.
  StoreManualSelection(*m, w);
  EXPECT_EQ(m->functions.msaSwitchAddress, 7);
  EXPECT_EQ(names[3 * 8 + 0], "");
  EXPECT_EQ(names[3 * 8 + 5], "bleibt");
  EXPECT_EQ(names[7 * 8 + 0], "S1: Wochenschaltuhr");
  EXPECT_EQ(names[7 * 8 + 3], "S4: Tagesschaltuhr");

  // Unchanged module: no check, the clock names are written again over other names.
  names[7 * 8 + 1] = "fremd";
  EXPECT_FALSE(CheckManualSelection(*m, w));
  StoreManualSelection(*m, w);
  EXPECT_EQ(names[7 * 8 + 1], "S2: Wochenschaltuhr");
  // -1 frees the former module.
  w.msaSwitch = -1;
  StoreManualSelection(*m, w);
  EXPECT_EQ(names[7 * 8 + 0], "");
}
