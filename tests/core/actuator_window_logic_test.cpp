// The rules behind the actuator window: technology changes of switch, dimmer and decentral actuators, the
// motor editor's time entry, sliders and lock checks, markers, the global blind timing and live commands.
#include <gtest/gtest.h>

#include "actuators/actuator_numbers.h"
#include "actuators/blind_timing.h"
#include "actuators/dez_actuator.h"
#include "actuators/dimmer_settings.h"
#include "actuators/live_commands.h"
#include "actuators/markers.h"
#include "actuators/motor_parameters.h"
#include "actuators/output_menus.h"
#include "actuators/switch_technology.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "support/fake_ui.h"
#include "support/new_project_model.h"

using namespace zav;
using zav::test::FakeServices;

namespace {

using Buffer = ConversionCodeBuffer;

}  // namespace

// The conversion works in place, reading the buffer as four slot pairs and writing one code per
// pair into slots 0 to 3 with the rest zeroed. In the first case the pairs (5,0), (0,5), (6,6) and
// (2,0) become 12, 13, 11 and 0.
TEST(SwitchTechnology, ConvertsCodeBuffersBothWays) {
  struct Case {
    Buffer in, toG2;
  } cases[] = {
      {{5, 0, 0, 5, 6, 6, 2, 0}, {12, 13, 11, 0, 0, 0, 0, 0}},
      {{0, 0, 5, 5, 0, 0, 0, 0}, {0, 13, 0, 0, 0, 0, 0, 0}},  // down wins over up
      {{0, 0, 0, 6, 0, 0, 0, 0}, {0, 11, 0, 0, 0, 0, 0, 0}},
      {{0, 0, 6, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},   // stop on the up relay alone is dropped
      {{2, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Buffer b = c.in;
    ConvertBlindCodesToG2(b);
    EXPECT_EQ(b, c.toG2);
  }
  // The reverse expands each of the first four slots back into a pair. Here 11 gives (6,6), 12
  // gives (5,0), 16 gives (0,0) and 18 gives (0,5); in the second buffer 17 gives (5,0) and 13
  // gives (0,5).
  Buffer g2{11, 12, 16, 18, 0, 0, 0, 0};
  ConvertBlindCodesToOld(g2);
  EXPECT_EQ(g2, (Buffer{6, 6, 5, 0, 0, 0, 0, 5}));
  Buffer g2b{0, 0, 17, 13, 0, 0, 0, 0};
  ConvertBlindCodesToOld(g2b);
  EXPECT_EQ(g2b, (Buffer{0, 0, 0, 0, 5, 0, 0, 5}));
}

TEST(SwitchTechnology, SwitchToG2RefusedWithNamesElseStoredWithoutLinkConversion) {
  auto m = test::NewProjectModel();
  FakeServices f;
  m->actuators.switchRestartState[3] = 2;
  m->actions.keys.regSwitch.set(7, 0, 0, 2);
  // Module 0 goes to code 5 without a box. The restart state of its output 3 is cleared, but the
  // key link at output 0 keeps its code 2, since this path converts no links.
  EXPECT_TRUE(ChangeSwitchModuleTechnology(*m, f.ui, 0, 5));
  EXPECT_EQ(m->actuators.switchModuleTechnology[0], "05Motor 4 x 230 VAC G2");
  EXPECT_EQ(m->actuators.switchRestartState[3], 0);
  EXPECT_EQ(m->actions.keys.regSwitch.get(7, 0, 0), 2);

  // Output 8 + 6 is output 6 of module 1. A name there refuses the change with a box mentioning
  // output names, and the stored technology stays the same.
  m->actuators.switchOutputText[8 + 6] = "Licht";
  f.ui.expectBox("Ausgangsbezeichnungen");
  EXPECT_FALSE(ChangeSwitchModuleTechnology(*m, f.ui, 1, 6));
  EXPECT_EQ(m->actuators.switchModuleTechnology[1], "00Switch 8");

  // Going back from code 5 to code 0 is refused with a box, and CodedListCode still reads 5 from
  // the stored entry.
  f.ui.expectBox("kann nicht in diese Baugruppe");
  EXPECT_FALSE(ChangeSwitchModuleTechnology(*m, f.ui, 0, 0));
  EXPECT_EQ(CodedListCode(m->actuators.switchModuleTechnology[0]), 5);
  f.ui.verifyAllShown();
}

// Module 5 covers outputs 40 to 47. Each motor output takes the name of the first relay of its
// pair, so output 41 gets R2 and output 43 gets R6, and outputs from 44 up are emptied.
TEST(SwitchTechnology, RelayPairsToG2MovesNamesLinksAndTimings) {
  auto m = test::NewProjectModel();
  FakeServices f;
  ActuatorsData& a = m->actuators;
  a.switchModuleTechnology[5] = a.technologyList[1];
  for (int k = 0; k < 8; ++k) a.switchOutputText[40 + static_cast<std::size_t>(k)] = "R" + std::to_string(k);
  a.switchOutputColour[41] = 0x1234;
  a.switchRestartState[44] = 1;
  m->project.blindTiltUpTime = 115;
  m->actions.clocks.regSwitch.set(3, 42, 0, 5);
  m->actions.clocks.regSwitch.set(3, 43, 0, 5);
  m->actions.functionModules.regSwitch.set(447, 40, 0, 5);

  // Cancel at the confirmation returns false and leaves names and links untouched.
  f.ui.expectBox("G2-Technologie konvertiert", MsgResult::Cancel);
  EXPECT_FALSE(ChangeSwitchModuleTechnology(*m, f.ui, 5, 5));
  EXPECT_EQ(a.switchOutputText[41], "R1");
  EXPECT_EQ(m->actions.clocks.regSwitch.get(3, 42, 0), 5);

  f.ui.expectBox("G2-Technologie konvertiert", MsgResult::Ok);
  EXPECT_TRUE(ChangeSwitchModuleTechnology(*m, f.ui, 5, 5));
  EXPECT_EQ(a.switchModuleTechnology[5], "05Motor 4 x 230 VAC G2");
  EXPECT_EQ(a.switchOutputText[40], "R0");
  EXPECT_EQ(a.switchOutputText[41], "R2");
  EXPECT_EQ(a.switchOutputText[43], "R6");
  EXPECT_EQ(a.switchOutputText[44], "");
  EXPECT_EQ(a.switchRestartState[44], 0);
  EXPECT_EQ(a.switchOutputColour[41], 0x1234);  // markers stay at their numbers
  // Clock event 3 had code 5 on both relays 42 and 43, which form pair 1 of the module. They
  // collapse onto motor output 41 as 13, as in the buffer case where down wins over up, and the
  // old cell at 42 is cleared.
  EXPECT_EQ(m->actions.clocks.regSwitch.get(3, 41, 0), 13);
  EXPECT_EQ(m->actions.clocks.regSwitch.get(3, 42, 0), 0);
  // Relays 40 and 41 with 5 only on 40 become 12 at output 40; the last function-module event,
  // 447, is converted too.
  EXPECT_EQ(m->actions.functionModules.regSwitch.get(447, 40, 0), 12);
  // All eight outputs of the module get the same motor set. The up step time comes from
  // blindTiltUpTime 115 and shows as 120.
  for (std::size_t k = 40; k < 48; ++k) {
    EXPECT_EQ(a.regMotorParameters.runTime[k], "02m00s.000");
    EXPECT_EQ(a.regMotorParameters.stepCount[k], "6");
    EXPECT_EQ(a.regMotorParameters.stepTimeUp[k], "00m00s.120");  // 115 rounds half to even
    EXPECT_EQ(a.regMotorParameters.stepTimeDown[k], "00m00s.110");
    EXPECT_EQ(a.regMotorParameters.stepPause[k], "00m00s.300");
  }
  f.ui.verifyAllShown();
}

// Module 2 covers outputs 16 to 23, and motor output 18 is its output 2. That output's relay pair
// is rebuilt on outputs 20 and 21, which take the name and the name with " ab" added.
TEST(SwitchTechnology, G2ToRelayPairsRebuildsPairsAndResetsMotorSets) {
  auto m = test::NewProjectModel();
  FakeServices f;
  ActuatorsData& a = m->actuators;
  a.switchModuleTechnology[2] = a.technologyList[6];
  a.switchOutputText[18] = ansi("Küche");
  a.regMotorParameters.runTime[18] = "05m00s.000";
  m->actions.keys.regSwitch.set(10, 18, 0, 16);
  m->actions.keys.regSwitch.set(11, 17, 0, 11);
  f.ui.expectBox(ansi("Rückkonvertierung"), MsgResult::Ok);
  EXPECT_TRUE(ChangeSwitchModuleTechnology(*m, f.ui, 2, 2));
  EXPECT_EQ(a.switchOutputText[20], ansi("Küche"));
  EXPECT_EQ(a.switchOutputText[21], ansi("Küche ab"));
  EXPECT_EQ(a.regMotorParameters.runTime[18], "02m00s.000");
  // Code 16 expands to (0,0), as in ConvertBlindCodesToOld, so the rebuilt pair 20 and 21 carries
  // no link from event 10.
  EXPECT_EQ(m->actions.keys.regSwitch.get(10, 20, 0), 0);
  EXPECT_EQ(m->actions.keys.regSwitch.get(10, 21, 0), 0);
  // Motor output 17 is output 1 of the module, so its code 11 lands on pair 18 and 19 as 6 on
  // both, and the cell at 17 itself is cleared.
  EXPECT_EQ(m->actions.keys.regSwitch.get(11, 18, 0), 6);
  EXPECT_EQ(m->actions.keys.regSwitch.get(11, 19, 0), 6);
  EXPECT_EQ(m->actions.keys.regSwitch.get(11, 17, 0), 0);
  f.ui.verifyAllShown();
}

// A change from one G2 entry to another expects no box and stores the new entry.
TEST(SwitchTechnology, ChangeBetweenG2TechnologiesIsStored) {
  auto m = test::NewProjectModel();
  FakeServices f;
  m->actuators.switchModuleTechnology[9] = m->actuators.technologyList[5];
  EXPECT_TRUE(ChangeSwitchModuleTechnology(*m, f.ui, 9, 6));
  EXPECT_EQ(m->actuators.switchModuleTechnology[9], "06Motor 4 x 24 VDC G2");
}

// Dimmer module 3 covers outputs 12 to 15. A change to code 20 resets each of them to operating
// mode 0 and curve "0" but keeps the limits, and code 27 is refused.
TEST(DimmerSettings, TechnologyChangeResetsModesAndCurvesOnly) {
  auto m = test::NewProjectModel();
  ActuatorsData& a = m->actuators;
  a.dimmerModuleTechnology[3] = a.technologyList[21];
  for (std::size_t k = 12; k < 16; ++k) {
    a.dimmerOperatingMode[k] = 1;
    a.dimmerCurveSetting[k] = "1";
    a.dimmerLowerLimit[k] = "30";
  }
  EXPECT_TRUE(ChangeDimmerTechnology(*m, 3, 20));
  EXPECT_EQ(a.dimmerModuleTechnology[3], "20Dim 4 x 300 VA");
  EXPECT_EQ(a.dimmerOperatingMode[13], 0);
  EXPECT_EQ(a.dimmerCurveSetting[15], "0");
  EXPECT_EQ(a.dimmerLowerLimit[12], "30");
  EXPECT_FALSE(ChangeDimmerTechnology(*m, 3, 27));
  EXPECT_EQ(DimmerTechnology(22).curves.size(), 2u);
  // An unknown code such as 99 gives picturePage -1.
  EXPECT_EQ(DimmerTechnology(99).picturePage, -1);
}

// The two limits are kept at least two apart. An upper value of 31 against a lower 30 is set back
// to 32, a lower 31 against an upper 32 becomes 30, and values already two apart pass unchanged.
TEST(DimmerSettings, LimitArrowsKeepTwoApart) {
  EXPECT_EQ(SettleUpperLimit(32, 30), 32);
  EXPECT_EQ(SettleUpperLimit(31, 30), 32);  // a second press down is undone
  EXPECT_EQ(SettleLowerLimit(31, 32), 30);
  EXPECT_EQ(SettleLowerLimit(29, 32), 29);
}

// With limits 20 to 90, level 10 lies below and 100 above, so both get kLevelOutsideLimitsColour.
// Level 20 sits on the limit and keeps the normal colour, and 0 and 1 are shown as text instead of
// a percentage.
TEST(DimmerSettings, RestartLevelDisplayFollowsLimits) {
  auto m = test::NewProjectModel();
  m->actuators.dimmerLowerLimit[5] = "20";
  m->actuators.dimmerUpperLimit[5] = "90";
  EXPECT_EQ(RenderRestartLevel(*m, 5, 0), (RestartLevelDisplay{"Aus", 615, 0xE0E0E0}));
  EXPECT_EQ(RenderRestartLevel(*m, 5, 1), (RestartLevelDisplay{"Wie vorher", 1100, 0xE0E0E0}));
  EXPECT_EQ(RenderRestartLevel(*m, 5, 10).colour, kLevelOutsideLimitsColour);
  EXPECT_EQ(RenderRestartLevel(*m, 5, 20).colour, 0xE0E0E0);
  EXPECT_EQ(RenderRestartLevel(*m, 5, 100), (RestartLevelDisplay{"100 %", 615, kLevelOutsideLimitsColour}));
  // An unreadable lower limit makes no level count as outside.
  m->actuators.dimmerLowerLimit[5] = "junk";  // unreadable limits do not fail
  EXPECT_EQ(RenderRestartLevel(*m, 5, 10).colour, 0xE0E0E0);
}

// The standard values set limits 2 and 100, manual speed 1 and mode 0, but the restart level 55
// stays.
TEST(DimmerSettings, StandardValuesKeepRestartLevel) {
  auto m = test::NewProjectModel();
  ActuatorsData& a = m->actuators;
  a.dimmerLowerLimit[6] = "40";
  a.dimmerUpperLimit[6] = "60";
  a.dimmerManualSpeed[6] = "9";
  a.dimmerOperatingMode[6] = 1;
  a.dimmerRestartState[6] = 55;
  DimmerStandardValues(*m, 6);
  EXPECT_EQ(a.dimmerLowerLimit[6], "2");
  EXPECT_EQ(a.dimmerUpperLimit[6], "100");
  EXPECT_EQ(a.dimmerManualSpeed[6], "1");
  EXPECT_EQ(a.dimmerOperatingMode[6], 0);
  EXPECT_EQ(a.dimmerRestartState[6], 55);
}

// Switch module 5 covers outputs 40 to 47, so restart state 2 at output 43 shows as 2 for module 5
// and 0 for module 4. Dimmer module 1 covers outputs 4 to 7, and its entry shows 1 for level 50 at
// output 6.
TEST(ModuleList, ActivityMarksAndListedDezAddresses) {
  auto m = test::NewProjectModel();
  EXPECT_FALSE(TabKindActive(*m, ActuatorTabKind::RegSwitch));
  m->actuators.switchRestartState[5 * 8 + 3] = 2;
  m->actuators.dimmerRestartState[1 * 4 + 2] = 50;
  m->actuators.dezRestartState[20] = 1;
  m->functions.msaSwitchAddress = 5;
  EXPECT_EQ(ModuleEntryState(*m, ActuatorTabKind::RegSwitch, 5), 2);
  EXPECT_EQ(ModuleEntryState(*m, ActuatorTabKind::RegSwitch, 4), 0);
  EXPECT_EQ(ModuleEntryState(*m, ActuatorTabKind::RegDimmer, 1), 1);
  RestartMarkers r = ComputeRestartMarkers(*m);
  EXPECT_TRUE(r.regSwitch && r.regDimmer);
  EXPECT_FALSE(r.dez);  // no push-button of generation 3

  InputsData& in = m->inputs;
  in.slotButtonGeneration[4] = 3;
  in.slotAddress[4] = "12";
  in.slotButtonGeneration[9] = 3;
  in.slotAddress[9] = "3";
  in.slotButtonGeneration[30] = 3;
  in.slotAddress[30] = "12";
  in.slotButtonGeneration[31] = 3;  // no address
  in.slotButtonGeneration[32] = 3;
  in.slotAddress[32] = "999";  // out of range
  in.slotButtonGeneration[33] = 2;
  in.slotAddress[33] = "40";
  // Only slots of generation 3 with a readable address in range count. Slot 31 without an address,
  // slot 32 with 999 and the generation 2 slot are dropped, and address 12 from two slots appears
  // once, sorted after 3.
  EXPECT_EQ(ListedDezAddresses(*m), (std::vector<int>{3, 12}));
  EXPECT_TRUE(ComputeRestartMarkers(*m).dez);
}

// Each boundary value is accepted and 10 ms beyond it is refused with its message. Field 8 accepts
// 0.
TEST(MotorEditor, TimeEntryLimits) {
  struct Case {
    int field;
    std::int64_t ms;
    const char* message;  // nullptr = accepted
  } cases[] = {
      {1, 600000, nullptr},
      {1, 600010, "Wert zu hoch, maximal 10 Minuten!"},
      {1, 999, "Wert zu klein, minimal 1 Sekunde!"},
      {2, 60000, nullptr},
      {2, 60010, "Wert zu hoch, maximal 60 Sekunden!"},
      {2, 90, "Wert zu klein, minimal 100 Millisekunden!"},
      {6, 2000, nullptr},
      {6, 2010, "Wert zu hoch, maximal 2 Sekunden!"},
      {7, 190, "Wert zu klein, minimal 200 Millisekunden!"},
      {8, 0, nullptr},
      {9, 4010, "Wert zu hoch, maximal 4 Sekunden!"},
  };
  for (const Case& c : cases) {
    const auto got = CheckMotorTime(c.field, c.ms);
    if (c.message) {
      ASSERT_TRUE(got.has_value()) << c.field << " " << c.ms;
      EXPECT_EQ(*got, c.message);
    } else {
      EXPECT_FALSE(got.has_value()) << c.field << " " << c.ms;
    }
  }
}

TEST(MotorEditor, TimeEntrySplitsOrFallsBackToZero) {
  EXPECT_EQ(SplitTimeEntry("10m00s.000"), (TimeEntryParts{10, 0, 0}));
  EXPECT_EQ(SplitTimeEntry("01m30s.250"), (TimeEntryParts{1, 30, 250}));
  // Entries without minutes, with minute 60, with 995 ms, with letters in place of digits, empty,
  // or with upper-case unit letters all fall back to zero parts.
  for (const char* bad : {"00s.100", "60m00s.000", "00m00s.995", "xxmyys.zzz", "", "00M00S.100"})
    EXPECT_EQ(SplitTimeEntry(bad), TimeEntryParts{}) << bad;
  EXPECT_EQ(BuildTimeEntryText({10, 0, 0}), "10m00s.000");
}

TEST(MotorEditor, SliderDisplay) {
  // The per-mille text is divided by ten and rounded half to even, so 15 and 25 both give 2.
  // Unreadable text reads 0, and 5000 stops at 100.
  EXPECT_EQ(SliderFromPerMille("150"), 15);  // 15 stays
  EXPECT_EQ(SliderFromPerMille("15"), 2);    // 1.5 -> 2
  EXPECT_EQ(SliderFromPerMille("25"), 2);    // 2.5 -> 2
  EXPECT_EQ(SliderFromPerMille("junk"), 0);
  EXPECT_EQ(SliderFromPerMille("5000"), 100);

  // The time is the slider share of the run time: 35 % of 2 minutes is 42 s and 1 % is 1.2 s. From
  // 1.010 s, 5 % is 50.5 ms, shown as 050, and 15 % is 151.5 ms, shown as 152, both rounded half
  // to even.
  SliderDisplay d = RenderSliderDisplay(2, 35, "02m00s.000");
  EXPECT_EQ(d.text, "35 %\r\n00m42s.000");
  EXPECT_EQ(d.timeText, "00m42s.000");
  EXPECT_EQ(RenderSliderDisplay(0, 1, "02m00s.000").timeText, "00m01s.200");
  EXPECT_EQ(RenderSliderDisplay(0, 5, "00m01s.010").timeText, "00m00s.050");
  EXPECT_EQ(RenderSliderDisplay(0, 15, "00m01s.010").timeText, "00m00s.152");
  EXPECT_EQ(RenderSliderDisplay(2, 40, "").shape2, 200);
  SliderDisplay w = RenderSliderDisplay(6, 40, "garbage");
  EXPECT_EQ(w.shape2, 160);
  EXPECT_EQ(w.shape1, 350);
  // An unreadable run time gives a zero time text.
  EXPECT_EQ(w.timeText, "00m00s.000");
  SliderDisplay w1 = RenderSliderDisplay(6, 1, "");
  EXPECT_EQ(w1.shape2, 258);
  EXPECT_EQ(w1.shape1, 252);
}

TEST(MotorEditor, LockSourceEntriesOfferOnlyUsableNamedOutputs) {
  auto m = test::NewProjectModel();
  ActuatorsData& a = m->actuators;
  a.switchOutputText.fill("");  // a new project names the weather flags
  // With all switch names cleared, nothing is offered.
  EXPECT_TRUE(BuildLockSourceEntries(*m).empty());
  a.switchOutputText[58] = "Regen";  // o07-2
  a.switchModuleTechnology[1] = a.technologyList[5];
  a.switchOutputText[8] = "Motor";  // motor module: never offered
  a.dimmerOutputText[5] = "Dim";    // d01-1
  a.dezOutputText[14] = "Dez0";
  a.dezOutputText[15] = "Dez1";
  a.dezOutputText[40] = "NoSlot";  // address 20 carries no push-button
  a.dezActuatorTechnology[7] = a.technologyList[42];
  m->inputs.slotButtonGeneration[2] = 3;
  m->inputs.slotAddress[2] = "7";
  // Entry 0 is output 58 as o07-2. Dez address 7 holds outputs 14 and 15, numbered from 834, and
  // only output 0 is offered under technology entry 42. The dimmer output is numbered 512 + 5 =
  // 517, and the entries come in the order switch, dez, dimmer.
  const auto e = BuildLockSourceEntries(*m);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].text, "o07-2: Regen");
  EXPECT_EQ(e[0].number, 58);
  EXPECT_EQ(e[1].text, "i007-0: Dez0");
  EXPECT_EQ(e[1].number, 834 + 14);
  EXPECT_EQ(e[2].text, "d01-1: Dim");
  EXPECT_EQ(e[2].number, 517);
}

// The ticked rows are checked in order. The first ticked row without a choice is the only one
// marked, and a shared choice is refused only for the pair of weather lock and lockout, which both
// get marked.
TEST(MotorEditor, LockChecksInOrder) {
  FakeServices f;
  LockCheckInput in;
  in.rows[LowerLimit] = {true, -1};
  in.rows[WeatherLock] = {true, -1};
  f.ui.expectBox("Bitte Eingabe korrigieren.");
  LockCheckResult r = RunLockChecks(in, f.ui);
  EXPECT_FALSE(r.passed);
  EXPECT_EQ(r.markedRows, std::vector<int>{LowerLimit});

  in.rows[LowerLimit].selected = 58;
  in.rows[WeatherLock].selected = 58;  // shared with the travel limit: allowed
  in.weatherMode = 1;
  EXPECT_TRUE(RunLockChecks(in, f.ui).passed);

  in.rows[Lockout] = {true, 58};
  f.ui.expectBox(ansi("Gleicher Ausgang für Wettersperre und Aussperrschutz"));
  r = RunLockChecks(in, f.ui);
  EXPECT_EQ(r.markedRows, (std::vector<int>{WeatherLock, Lockout}));

  in.rows[Lockout].ticked = false;
  in.rows[CleaningLock] = {true, 12};
  // A ticked cleaning lock without a stated behaviour sets cleaningModeMarked.
  f.ui.expectBox("Das Verhalten der Sperre muss angegeben werden!");
  r = RunLockChecks(in, f.ui);
  EXPECT_TRUE(r.cleaningModeMarked);
  f.ui.verifyAllShown();
}

TEST(MotorEditor, ClipboardCarriesAllFieldsAcrossTables) {
  auto m = test::NewProjectModel();
  MotorParameterTables& reg = m->actuators.regMotorParameters;
  // All 23 fields are filled with distinct values, so a field lost or swapped in the copy would
  // fail the comparison.
  for (int f = 0; f < 23; ++f) reg.field(f)[42] = "v" + std::to_string(f);
  const MotorParameterSnapshot s = CopyMotorParameters(reg, 42);
  PasteMotorParameters(m->actuators.dezMotorParameters, 15, s);
  for (int f = 0; f < 23; ++f) EXPECT_EQ(m->actuators.dezMotorParameters.field(f)[15], "v" + std::to_string(f));
  // Target 512 lies outside the table, so the paste changes nothing.
  PasteMotorParameters(reg, 512, s);  // outside: nothing
}

TEST(Markers, PickerCategoriesStoreTheirOwnTags) {
  // Fixed categories ignore the free text. Index 0 gives the window background with "-", index 7
  // of category 2 keeps the given text, and index 10 has no entry.
  EXPECT_EQ(ChooseMarkerCategory(1, 5, "ignored"), (Marker{0xFFC0FF, "Logik, Funktion, Virtuellkontakt"}));
  EXPECT_EQ(ChooseMarkerCategory(2, 3, "")->tag, "1-10V");
  EXPECT_EQ(ChooseMarkerCategory(1, 0, ""), (Marker{kColourWindowBackground, "-"}));
  EXPECT_EQ(ChooseMarkerCategory(2, 7, ansi("Küche")), (Marker{kFreeTextDimmerColour, ansi("Küche")}));
  EXPECT_FALSE(ChooseMarkerCategory(2, 9 + 1, "").has_value());
}

// Row 0 switches to minutes from 60 up, so 59 stays in seconds. Rows 1 to 3 round to tens half to
// even: 115 and 125 give 120, and 135 gives 140. Row 4 treats 0 specially, and row 5 gives empty
// text.
TEST(BlindTiming, ValueTexts) {
  struct Case {
    int row, v;
    const char* text;
  } cases[] = {
      {0, 45, "45  Sekunden"},      {0, 59, "59  Sekunden"},     {0, 120, "2  Minuten, 0  Sekunden"},
      {0, 90, "1  Minuten, 30  Sekunden"}, {0, 600, "10  Minuten, 0  Sekunden"},
      {1, 115, "120  Millisekunden"}, {2, 125, "120  Millisekunden"}, {3, 135, "140  Millisekunden"},
      {4, 0, "Kein Wippen"},        {4, 6, "6  Wippungen"},      {5, 3, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatBlindParameter(c.row, c.v), c.text) << c.row << " " << c.v;
}

// Address 12 owns dez outputs 24 and 25. Going from entry 40 to 42 changes the kind of output 1
// only, so only its name, restart state and motor set are reset after Yes. No leaves everything as
// it was, with the report left on the clipboard.
TEST(DezActuator, TechnologyChangeErasesOnlyOutputsChangingKind) {
  auto m = test::NewProjectModel();
  FakeServices f;
  ActuatorsData& a = m->actuators;
  const int addr = 12;
  a.dezOutputText[24] = "Out0";
  a.dezOutputText[25] = "Out1";
  a.dezRestartState[24] = 1;
  a.dezRestartState[25] = 2;
  a.dezMotorParameters.runTime[25] = "05m00s.000";
  m->actions.keys.dezSwitch.set(3, 24, 0, 2);

  f.ui.expectBox("mit dem Ausgang 1 dieses Aktors", MsgResult::No);
  EXPECT_FALSE(ChangeDezTechnology(*m, f.services, addr, 42));
  EXPECT_EQ(a.dezActuatorTechnology[addr], "40Schaltaktor DEZ S/S");
  EXPECT_NE(f.clipboard.text().find("Out1"), std::string::npos);  // the list stays on the clipboard

  f.ui.expectBox("mit dem Ausgang 1 dieses Aktors", MsgResult::Yes);
  EXPECT_TRUE(ChangeDezTechnology(*m, f.services, addr, 42));
  EXPECT_EQ(a.dezActuatorTechnology[addr], "42Schaltaktor DEZ S/M");
  EXPECT_EQ(a.dezOutputText[24], "Out0");
  EXPECT_EQ(a.dezRestartState[24], 1);
  EXPECT_EQ(m->actions.keys.dezSwitch.get(3, 24, 0), 2);
  EXPECT_EQ(a.dezOutputText[25], "");
  EXPECT_EQ(a.dezRestartState[25], 0);
  EXPECT_EQ(a.dezMotorParameters.runTime[25], "02m00s.000");

  // The same technology again asks nothing.
  EXPECT_TRUE(ChangeDezTechnology(*m, f.services, addr, 42));

  // From 42 to 41 output 0 changes kind, so its name and restart state are cleared.
  f.ui.expectBox("mit dem Ausgang 0 dieses Aktors", MsgResult::Yes);
  EXPECT_TRUE(ChangeDezTechnology(*m, f.services, addr, 41));
  EXPECT_EQ(a.dezOutputText[24], "");
  EXPECT_EQ(a.dezRestartState[24], 0);

  a.dezOutputText[24] = "M0";
  a.dezOutputText[25] = "M1";
  // From 41 to 40 both outputs change kind, so the box names the whole actuator. Cancel keeps the
  // entry, and the clipboard then holds two reports separated by a blank line.
  f.ui.expectBox("mit diesem Aktor", MsgResult::Cancel);
  EXPECT_FALSE(ChangeDezTechnology(*m, f.services, addr, 40));
  EXPECT_EQ(f.clipboard.text().find("\r\n\r\n") != std::string::npos, true);  // two reports
  f.ui.verifyAllShown();
  // A motor channel label names two outputs. Under entry 42 channel 1 gives 2/3, while a switch
  // channel under entry 40 gives a single number.
  EXPECT_EQ(DezOutputLabelText(41, 7, 0), "i007-0/1");
  EXPECT_EQ(DezOutputLabelText(42, 7, 1), "i007-2/3");
  EXPECT_EQ(DezOutputLabelText(40, 7, 1), "i007-1");
}

TEST(OutputMenus, HandOverToSearchAndTests) {
  // The second value is the flat output number: 5 × 8 + 2 = 42 for motors, 12 × 2 + 1 = 25 for dez
  // and 2 × 4 + 3 = 11 for dimmers.
  EXPECT_EQ(BackrefForOutput(OutputRowKind::RegMotor, 5, 2), (BackrefTarget{1, 42}));
  EXPECT_EQ(BackrefForOutput(OutputRowKind::Dez, 12, 1), (BackrefTarget{8, 25}));
  EXPECT_EQ(BackrefForOutput(OutputRowKind::RegDimmer, 2, 3), (BackrefTarget{2, 11}));

  auto m = test::NewProjectModel();
  // A push-button actuator: its technology and the output whose menu was used choose the window and the
  // outputs it shows; a technology without a test window opens none and leaves the hand-over as it was.
  struct Case {
    const char* technology;
    int channel;
    const char* window;
    int first, last;
  };
  const Case cases[] = {{"40Schaltaktor DEZ S/S", 1, "Ausgangssimu_Single_Switch", 0, 1},
                        {"41Schaltaktor DEZ M/M", 0, "Ausgangssimu_Single_Motor", 0, 1},
                        {"42Schaltaktor DEZ S/M", 0, "Ausgangssimu_Single_Switch", 0, 0},
                        {"42Schaltaktor DEZ S/M", 1, "Ausgangssimu_Single_Motor", 1, 1},
                        {"43Unbekannt", 1, "", 1, 1},
                        {"", 0, "", 1, 1}};
  // The cases run in order on one model. The two cases without a test window expect first and last
  // output 1, which the previous case left behind.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.technology);
    m->actuators.dezActuatorTechnology[9] = c.technology;
    m->actuators.dezOutputText[19] = "Rolladen";
    EXPECT_EQ(PrepareOutputTest(*m, OutputRowKind::Dez, 9, c.channel), c.window);
    EXPECT_EQ(m->project.currentDezAddress, 9);
    // Dez output 19 is channel 1 of address 9. Its name is copied to the edit array whatever the
    // technology.
    EXPECT_EQ(m->project.dezOutputTextEdit[19], "Rolladen");
    EXPECT_EQ(m->project.dezTestFirstOutput, c.first);
    EXPECT_EQ(m->project.dezTestLastOutput, c.last);
  }

  // Output 42 is output 2 of switch module 5. Its name goes to the working array, and the module
  // number is stored.
  m->actuators.switchOutputText[42] = "Neu";
  EXPECT_EQ(PrepareOutputTest(*m, OutputRowKind::RegMotor, 5, 2), "Ausgangssimulation_Motor");
  EXPECT_EQ(m->project.workingSwitchOutputText[42], "Neu");
  EXPECT_EQ(m->project.currentSwitchModule, 5);
}
