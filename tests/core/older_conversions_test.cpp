// The conversions of older projects, and the layouts of program versions 5 to 7.100 with their code tables.
#include <gtest/gtest.h>

#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "projectfile/legacy/older_conversions.h"
#include "projectfile/load_project.h"
#include "support/fake_ui.h"
#include "support/older_version_file.h"
#include "support/temp_dir.h"
#include "support/new_project_model.h"

using namespace zav;
using test::OlderVersionFile;

namespace {

// Opens the file without a copy; the model after the import.
struct Imported {
  test::TempDir dir;
  test::FakeServices fx;
  std::unique_ptr<Model> m = test::NewProjectModel();
  // Each import writes the built file to a fresh temporary directory and answers the version
  // question with No.
  explicit Imported(const OlderVersionFile& f) {
    test::writeFileBytes(dir.file("alt.zav"), f.text());
    m->project.path = dir.file("alt.zav");
    fx.ui.expectBox("Diese Datei wurde mit KELVARO Setup ", MsgResult::No);
    loaded = LoadProject(*m, fx.services);
  }
  bool loaded = false;
};

}  // namespace

TEST(OlderConversions, KeyDimmerCells) {
  struct Case {
    std::int16_t p0, p1, expected;
  } cases[] = {{17, 16, 17}, {1, 0, 1}, {1, 1, 1}, {0, 2, 1}, {0, 18, 17}, {16, 0, 0}, {1, 32767, 32767}};
  // With marker "ETB" the conversion leaves plane 1 as it was. With "ABC" plane 1 takes the
  // expected value.
  for (const std::string marker : {"ABC", "ETB"}) {
    auto m = test::NewProjectModel();
    m->project.fileFormatMarker = marker;
    LinkTable& t = m->actions.keys.dimmer;
    m->inputs.keyEventLinkedFlag[3] = 1;
    m->inputs.keyEventLinkedFlag[4] = 2;  // only the flag 1 counts
    // Case i fills output i of both events, so event 4 shows that only events with flag 1 are
    // converted.
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
      t.set(3, i, 0, cases[i].p0);
      t.set(3, i, 1, cases[i].p1);
      t.set(4, i, 0, cases[i].p0);
      t.set(4, i, 1, cases[i].p1);
    }
    ConvertLegacyKeyDimmerCells(*m);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
      SCOPED_TRACE(marker + " case " + std::to_string(i));
      EXPECT_EQ(t.get(3, i, 1), marker == "ETB" ? cases[i].p1 : cases[i].expected);
      EXPECT_EQ(t.get(4, i, 1), cases[i].p1);
      // Plane 0 is never changed, for either marker.
      EXPECT_EQ(t.get(3, i, 0), cases[i].p0);
    }
  }
}

TEST(OlderConversions, SequencerLinesAndCatchUp) {
  auto m = test::NewProjectModel();
  FunctionsData& f = m->functions;
  ProjectGlobals& p = m->project;
  p.legacyCatchUpSwitch = 1;
  p.legacyCatchUpDimmer = 0;
  p.legacyCatchUpTimer = 1;
  f.clockCatchUpDimmer.fill(0);
  f.sequencerDateText[0] = "01.05.20";
  f.legacySequenceClock[0] = 1;
  f.legacySequenceWeekClock[0] = 1;
  f.legacySequenceDayClock[0] = 1;
  f.sequencerDateText[2] = "";  // a line without a date changes nothing
  f.legacySequenceClock[2] = 0;
  // The migration reads the legacy line fields and the project's catch-up flags. The checks below
  // fix which mode and date-state indices one dated line reaches.
  MigrateLegacyClockAndWeatherSettings(*m);
  EXPECT_EQ(f.sequencerClockMode[0], 2);
  EXPECT_EQ(f.sequencerClockMode[2], 2);
  EXPECT_EQ(f.sequencerClockMode[1], 0);
  EXPECT_EQ(f.clockDateState[0][0], 2);
  EXPECT_EQ(f.clockDateState[0][2], 2);
  EXPECT_EQ(f.clockMidnightMode[0], 0);
  // Each project-wide catch-up flag is copied into every clock, and the dimmer flag stays 0 as in
  // the project.
  for (int k = 0; k < kClocks; ++k) {
    EXPECT_EQ(f.clockCatchUpSwitch[k], 1);
    EXPECT_EQ(f.clockCatchUpDimmer[k], 0);
    EXPECT_EQ(f.clockCatchUpTimer[k], 1);
  }

  // With manual selection: mode 4 and the midnight and restart modes; a later line with clock 0 turns every
  // mode off but keeps the date states.
  auto n = test::NewProjectModel();
  FunctionsData& g = n->functions;
  n->project.legacyManualSelectionFlag = 1;
  n->project.legacyRestartFlag = 1;
  g.sequencerDateText[0] = "x";
  g.legacySequenceClock[0] = 2;
  g.legacySequenceWeekClock[0] = 1;
  MigrateLegacyClockAndWeatherSettings(*n);
  EXPECT_EQ(g.sequencerClockMode[1], 4);
  EXPECT_EQ(g.clockMidnightMode[1], 1);
  EXPECT_EQ(g.clockRestartMode[1], 0);
  EXPECT_EQ(g.sequencerClockMode[3], 0);
  g.sequencerDateText[1] = "y";
  g.legacySequenceClock[1] = 0;
  MigrateLegacyClockAndWeatherSettings(*n);
  EXPECT_EQ(g.sequencerClockMode[1], 0);
  EXPECT_EQ(g.clockDateState[0][1], 2);
}

TEST(OlderConversions, FormerWeatherStation) {
  struct Case {
    std::string address;
    int movedFrom;  // the key event that becomes weather event 0, -1 for none
  } cases[] = {{"10", 40}, {"252", 1008}, {"253", -1}, {"-1", -1}, {"abc", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    auto m = test::NewProjectModel();
    InputsData& in = m->inputs;
    in.combinationArea[2] = "EG";
    in.slotDeviceType[32] = 75;
    in.slotAddress[32] = c.address;
    in.slotAddressCount[32] = "4";
    in.combinationLayout[2] = 5;
    m->functions.weatherDescription[3] = "Regen";
    // Both ends of each 16-event block, e and e + 15, get entries, so the test can see events
    // e..e+15 become weather events 0..15.
    for (int e : {40, 55, 1008, 1023}) {
      m->actions.keys.regSwitch.set(e, 9, 0, 2);
      m->actions.keys.regSwitch.set(e, 9, 1, 500);
      m->actions.keys.dimmer.set(e, 1, 3, 4);
      m->actions.keys.timer.set(e, 63, 0, 1);
    }
    MigrateLegacyClockAndWeatherSettings(*m);
    // Whether or not events move, the slot is emptied and the combination row gets the notice text
    // and layout 0.
    EXPECT_EQ(in.slotDeviceType[32], kEmptySlotDeviceType);
    EXPECT_EQ(in.slotAddress[32], "");
    EXPECT_EQ(in.combinationRoom[2], ansi("--> Früher Wetterstation, bitte löschen"));
    EXPECT_EQ(in.combinationLayout[2], 0);
    EXPECT_EQ(m->functions.weatherDescription[3], "Regen");  // kept: the project had a station
    const ActionTables& a = m->actions;
    if (c.movedFrom < 0) {
      EXPECT_EQ(a.weather.regSwitch.get(0, 9, 0), 0);
      // When nothing moves, even the last key event keeps its entry.
      EXPECT_EQ(a.keys.regSwitch.get(1023, 9, 0), 2);
      continue;
    }
    EXPECT_EQ(a.weather.regSwitch.get(0, 9, 0), 2);
    // Plane 1 of the cell, 500, stays on the key event.
    EXPECT_EQ(a.weather.regSwitch.get(0, 9, 1), 0);  // only plane 0 moves
    EXPECT_EQ(a.keys.regSwitch.get(c.movedFrom, 9, 1), 500);
    EXPECT_EQ(a.weather.dimmer.get(15, 1, 3), 4);
    EXPECT_EQ(a.weather.timer.get(15, 63), 1);
    EXPECT_EQ(a.keys.regSwitch.get(c.movedFrom, 9, 0), 0);
    EXPECT_EQ(a.keys.dimmer.get(c.movedFrom + 15, 1, 3), 0);
  }

  // Without a station the weather functions go back to their defaults.
  auto m = test::NewProjectModel();
  m->functions.weatherDescription[3] = "Regen";
  MigrateLegacyClockAndWeatherSettings(*m);
  EXPECT_EQ(m->functions.weatherDescription[3], "");
}

TEST(OlderConversions, OldTimeTexts) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},          {"7", "7"},           {"1h2m3s.0", "1h2m3s.0"}, {"07.05.30", "7h5m30s.0"},
      {"12.30.00", "12h30m0s.0"}, {"00.00.00", "0h0m0s.0"}, {"01.30", "1h30ms.0"}, {"01.3", "01.3"},
  };
  for (const auto& [in, out] : cases) {
    std::string t = in;
    // The text is converted in place and also returned. Three dotted fields become hours, minutes
    // and seconds without leading zeros. "01.30" has no seconds and gives "1h30ms.0". "01.3" and
    // texts without dots stay unchanged.
    EXPECT_EQ(ConvertLegacyTimeText(t), out) << in;
    EXPECT_EQ(t, out);
  }
}

TEST(OlderConversions, StaircaseLinksAndTimers) {
  auto m = test::NewProjectModel();
  ActionTables& a = m->actions;
  FunctionsData& f = m->functions;
  a.keys.regSwitch.set(0, 3, 0, 10);
  a.keys.regSwitch.set(0, 7, 0, 10);
  a.keys.regSwitch.set(0, 7, 1, 400);
  a.keys.regSwitch.set(5, 7, 0, 10);
  a.keys.regSwitch.set(6, 1, 0, 12);
  a.keys.regSwitch.set(7, 1, 0, 9);
  a.keys.regSwitch.set(8, 1, 0, 18);
  a.keys.dimmer.set(9, 4, 3, 1);
  // Event 10 has no entries, so its flag 1 is recomputed to 0.
  m->inputs.keyEventLinkedFlag[10] = 1;  // no links: recomputed to 0
  // The fields are read as seconds, minutes and hours: {30, 2, 0} gives 00h02m30s and {5, 0, 1}
  // gives 01h00m05s. Timer t writes its duration at index 4t.
  f.legacyStaircaseTime[0] = {30, 2, 0};
  f.legacyStaircaseTime[1] = {5, 0, 1};
  f.legacyStaircaseTime[3] = {0, 0, 0};
  f.legacyStaircaseTime[5] = {100, 0, 0};
  // The clock entry flags follow the tables: switch plane 0, timers, dimmer levels (not the speed alone).
  a.clocks.regSwitch.set(1, 9, 0, 2);
  a.clocks.timer.set(2, 3, 0, 1);
  a.clocks.dimmer.set(3, 4, 2, 50);
  a.clocks.dimmer.set(4, 4, 3, 5);
  f.clockEntryLinkedFlag[5] = 1;
  f.timerStepLinkedFlag[300] = 1;
  ConvertSetup5Links(*m);
  // Entries 1 to 3 have a switch, timer or dimmer-level link and are flagged. Entry 4 has only
  // plane 3, and entry 5's preset flag is cleared.
  for (int k : {1, 2, 3}) EXPECT_EQ(f.clockEntryLinkedFlag[k], 1) << k;
  for (int k : {0, 4, 5}) EXPECT_EQ(f.clockEntryLinkedFlag[k], 0) << k;
  // The timer steps that the staircase links created are linked now; the others are not.
  for (int step : {0, 4, 10, 14}) EXPECT_EQ(f.timerStepLinkedFlag[step], 1) << step;
  for (int step : {1, 3, 5, 300}) EXPECT_EQ(f.timerStepLinkedFlag[step], 0) << step;

  // Code 10 on outputs 3 and 7 becomes a key link to timer 0, whose steps 0 and 4 switch with
  // codes 2 and 1. The key cell is cleared, but plane 1 (400) stays.
  for (int o : {3, 7}) {
    EXPECT_EQ(a.timers.regSwitch.get(0, o, 0), 2);
    EXPECT_EQ(a.timers.regSwitch.get(4, o, 0), 1);
    EXPECT_EQ(a.keys.regSwitch.get(0, o, 0), 0);
  }
  EXPECT_EQ(a.keys.regSwitch.get(0, 7, 1), 400);
  EXPECT_EQ(a.keys.timer.get(0, 0), 1);
  EXPECT_EQ(a.keys.timer.get(5, 0), 1);
  EXPECT_EQ(a.keys.timer.get(6, 2), 1);
  // Code 12 becomes timer 2, with steps 10 and 14. The codes 9 and 18 stay where they were.
  EXPECT_EQ(a.timers.regSwitch.get(10, 1, 0), 2);
  EXPECT_EQ(a.timers.regSwitch.get(14, 1, 0), 1);
  EXPECT_EQ(a.keys.regSwitch.get(7, 1, 0), 9);
  EXPECT_EQ(a.keys.regSwitch.get(8, 1, 0), 18);
  // Event 9 counts as linked through its dimmer cell alone.
  for (int e : {0, 5, 6, 7, 8, 9}) EXPECT_EQ(m->inputs.keyEventLinkedFlag[e], 1) << e;
  EXPECT_EQ(m->inputs.keyEventLinkedFlag[10], 0);

  EXPECT_EQ(f.timerDuration[0], "00h02m30s.0");
  EXPECT_EQ(f.timerName[0], "Timer 0");
  EXPECT_EQ(f.timerDuration[4], "01h00m05s.0");
  EXPECT_EQ(f.timerDuration[8], "");  // timer 2: the reset time 0 h 0 min 1 s
  EXPECT_EQ(f.timerName[2], "");
  EXPECT_EQ(f.timerDuration[12], "00h00m00s.0");
  EXPECT_EQ(f.timerName[5], "Timer 5");
  EXPECT_EQ(f.timerDuration[20], "00h00m10s.0");  // "00.00.100": the fixed places, whatever the lengths
}

// Versions 7.100 and 7.001 share the layout; their switch rows hold different numberings.
TEST(OlderConversions, SwitchCodesOfVersions7) {
  struct Case {
    std::string line;
    std::int16_t key710, key700, timer700, clock710, clock700;
  } cases[] = {
      {"", 0, 0, 0, 0, 0},     {"0", 0, 0, 0, 0, 0},    {"1", 1, 2, 2, 1, 2},   {"2", 2, 1, 1, 2, 1},
      {"3", 3, 4, 5, 3, 5},    {"4", 4, 3, 3, 4, 2},    {"5", 5, 5, 4, 5, 1},   {"6", 6, 7, 6, 6, 5},
      {"7", 7, 0, 0, 1, 0},    {"9", 9, 0, 0, 3, 2},    {"13", 13, 0, 0, 1, 0}, {"19", 19, 0, 0, 0, 0},
      {"21", 21, 0, 0, 21, 0}, {"x", 0, 0, 0, 0, 0},
  };
  // Version 710 keeps key and timer codes as written. Version 700 swaps 1↔2 and 3↔4 on key rows
  // and sets unknown codes to 0. The clock rows differ again between versions.
  for (const std::string version : {"710", "700"}) {
    OlderVersionFile f;
    f.version = version;
    f.linkedKeys = {1023};
    f.linkedClockEntries = {255};
    f.linkedOldSteps = {7};
    f.set("key flags", 0, "");  // an empty flag means no rows
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
      f.set("key switch 1023", i, cases[i].line);
      // Old step 7 is read into new step 9. In version 6, old step 3 becomes step 4.
      f.set("step switch 7", i, cases[i].line);
      f.set("clock switch 255", i, cases[i].line);
    }
    f.set("button types", 0, "");
    f.set("button types", 1, "abc");
    f.set("timer names", 15, "Letzter");
    f.set("blind", 4, "3");
    Imported o(f);
    ASSERT_TRUE(o.loaded);
    // Pins the total line count of this layout, so any shift in the layout fails here.
    EXPECT_EQ(f.lineCount, 9029 + 2 * 1040 + 1024);
    const ActionTables& a = o.m->actions;
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
      const Case& c = cases[i];
      SCOPED_TRACE(version + " line \"" + c.line + "\"");
      EXPECT_EQ(a.keys.regSwitch.get(1023, i, 0), version == "710" ? c.key710 : c.key700);
      EXPECT_EQ(a.timers.regSwitch.get(9, i, 0), version == "710" ? c.key710 : c.timer700);
      EXPECT_EQ(a.clocks.regSwitch.get(255, i, 0), version == "710" ? c.clock710 : c.clock700);
    }
    // An empty button type reads as 0, and "abc" falls back to 5.
    EXPECT_EQ(o.m->inputs.inputButtonType[0], 0);
    EXPECT_EQ(o.m->inputs.inputButtonType[1], 5);
    EXPECT_EQ(o.m->functions.timerName[15], "Letzter");
    EXPECT_EQ(o.m->project.blindMaxTilts, 3);
    // Unknown codes and the line "abc" are passed over and summed up.
    EXPECT_NE(o.fx.log.text().find("Werte konnten nicht gelesen werden"), std::string::npos);
  }
}

TEST(OlderConversions, Version6) {
  OlderVersionFile f;
  f.version = "600";
  f.linkedKeys = {2};
  f.linkedOldSteps = {3};
  f.set("key flags", 1, "2");
  // Version 6 key codes are renumbered like version 700: "3" gives 4.
  f.set("key switch 2", 0, "3");
  f.set("key switch 2", 1, "9");  // unknown: 0, not the code of the line before
  f.set("step switch 3", 0, "6");
  f.set("switch names", 330, "");
  f.set("switch values", 4, "8");
  f.set("staircase", 2, "1");
  // Durations follow the step renumbering (3 becomes 4) and go through the old time-text
  // conversion.
  f.set("durations", 3, "01.02.03");
  // With a leading blank the flag reads as 0, not 1.
  f.set("flags", 0, " 1");
  f.set("blind", 4, "0");
  Imported o(f);
  ASSERT_TRUE(o.loaded);
  EXPECT_EQ(f.lineCount, 6719 + 1040 + 1024);
  const Model& m = *o.m;
  EXPECT_EQ(m.inputs.keyEventLinkedFlag[1], 2);
  EXPECT_EQ(m.inputs.legacyKeyEventMark[1], 2);
  EXPECT_EQ(m.functions.legacyTimerStepMark[3], 1);
  EXPECT_EQ(m.actions.keys.regSwitch.get(2, 0, 0), 4);
  EXPECT_EQ(m.actions.keys.regSwitch.get(2, 1, 0), 0);
  EXPECT_EQ(m.actions.timers.regSwitch.get(4, 0, 0), 6);
  // The step flags in the new numbering.
  EXPECT_EQ(m.functions.timerStepLinkedFlag[4], 1);
  EXPECT_EQ(m.functions.timerStepLinkedFlag[3], 0);
  EXPECT_EQ(m.actuators.switchOutputText[330], "");
  EXPECT_EQ(m.actuators.legacySwitchValue[4], 8);
  EXPECT_EQ(m.functions.legacyStaircaseTime[0][2], 1);
  EXPECT_EQ(m.functions.timerDuration[4], "1h2m3s.0");
  EXPECT_EQ(m.functions.timerDuration[7], "");
  EXPECT_EQ(m.project.legacyManualSelectionFlag, 0);
  EXPECT_EQ(m.project.blindMaxTilts, 0);
  EXPECT_EQ(m.project.blindRunTime, 120);
  EXPECT_EQ(m.functions.sequencerDateText[6], "");
}

TEST(OlderConversions, Version5) {
  OlderVersionFile f;
  f.version = "500";
  const std::pair<std::string, std::int16_t> keyCodes[] = {{"1", 2}, {"4", 3}, {"14", 7}, {"15", 0}, {"2", 1}};
  // Version 5 key switch lines are numbered event × 128 + output, so 128..132 are outputs 0..4 of
  // event 1.
  for (int i = 0; i < 5; ++i) f.set("key switch", 128 + i, keyCodes[i].first);  // key event 1
  f.set("key switch", 200 * 128 + 127, "6");                                    // event 200, output 127
  const std::pair<std::string, std::int16_t> clockCodes[] = {{"4", 2}, {"8", 0}, {"12", 0}, {"11", 5}};
  for (int i = 0; i < 4; ++i) f.set("clock switch", 255 * 128 + i, clockCodes[i].first);
  // Each LED line maps to the source in the pair; an empty line gives 640.
  const std::pair<std::string, std::int16_t> leds[] = {{"", 640}, {"5", 5}, {"130", 514}, {"160", 640},
                                                       {"161", 641}, {"700", 700}};
  for (int i = 0; i < 6; ++i) f.set("led", i, leds[i].first);
  f.set("staircase", 0, "1");
  f.set("staircase", 1, "30");
  f.set("flags", 0, "1");
  f.set("flags", 1, "2");
  f.set("switch names", 127, "Letzter");
  Imported o(f);
  ASSERT_TRUE(o.loaded);
  EXPECT_EQ(f.lineCount, 132831);
  const Model& m = *o.m;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(m.actions.keys.regSwitch.get(1, i, 0), keyCodes[i].second) << i;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(m.actions.clocks.regSwitch.get(255, i, 0), clockCodes[i].second) << i;
  for (int i = 0; i < 6; ++i) EXPECT_EQ(m.inputs.eventLedSource[i], leds[i].second) << i;
  // Code "6" switched output 127 through staircase timer 0: now a timer link and the timer's two steps.
  EXPECT_EQ(m.actions.keys.regSwitch.get(200, 127, 0), 0);
  EXPECT_EQ(m.actions.keys.timer.get(200, 0), 1);
  EXPECT_EQ(m.actions.timers.regSwitch.get(0, 127, 0), 2);
  EXPECT_EQ(m.actions.timers.regSwitch.get(4, 127, 0), 1);
  EXPECT_EQ(m.functions.timerDuration[0], "00h30m01s.0");
  EXPECT_EQ(m.functions.timerName[1], "");
  EXPECT_EQ(m.inputs.keyEventLinkedFlag[200], 1);
  EXPECT_EQ(m.project.legacyManualSelectionFlag, 1);
  EXPECT_EQ(m.project.legacyMidnightFlag, 0);
  EXPECT_EQ(m.actuators.switchOutputText[127], "Letzter");
  // The imported project takes the current version text and counts as unmodified.
  EXPECT_EQ(m.project.fileVersionText, "11.104");
  EXPECT_EQ(m.project.modified, 0);
}

// A file that ends inside its layout: no message, the project is loaded with what was read, the rest keeps
// its new-project values, and one notice says that the file is incomplete.
TEST(OlderConversions, FileEndingInsideTheLayout) {
  for (const std::string version : {"920", "600"}) {
    SCOPED_TRACE(version);
    OlderVersionFile f;
    f.version = version;
    f.set("button types", 0, "7");
    f.set("button types", 1, "7");
    f.text();
    // The existing comment on the test covers the cut. The import must read the first button-type
    // lines and leave the rest at new-project values.
    const int cutLine = f.firstLine["button types"] + 1;  // ends after the first two button type lines
    std::string text = f.text();
    std::size_t at = 0;
    // Each pass moves `at` past the next CRLF, so the substring keeps exactly cutLine whole lines.
    for (int i = 0; i < cutLine; ++i) at = text.find("\r\n", at) + 2;
    test::TempDir dir;
    test::FakeServices fx;
    auto m = test::NewProjectModel();
    test::writeFileBytes(dir.file("kurz.zav"), text.substr(0, at));
    m->project.path = dir.file("kurz.zav");
    // Set to 1 so the test shows that loading a cut file still clears the flag.
    m->project.modified = 1;
    fx.ui.expectBox("Diese Datei wurde mit KELVARO Setup ", MsgResult::No);
    ASSERT_TRUE(LoadProject(*m, fx.services));
    EXPECT_EQ(m->inputs.inputButtonType[1], 7);
    // Button type 2 was never read and keeps the new-project value 5.
    EXPECT_EQ(m->inputs.inputButtonType[2], 5);
    EXPECT_EQ(m->project.blindRunTime, 120);
    EXPECT_EQ(m->project.blindMaxTilts, 6);
    EXPECT_EQ(m->functions.msaSwitchAddress, -1);
    EXPECT_EQ(m->project.fileVersionText, "11.104");
    EXPECT_EQ(m->project.modified, 0);
    EXPECT_NE(fx.log.text().find(ansi("Datei unvollständig")), std::string::npos);
  }
}
