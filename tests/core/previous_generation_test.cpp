// Opening project files of the previous generation (file versions 10000 to 10532). The files are written by
// the test generator from a model, so every test states what a model looks like after a round through the
// old layout.
#include <algorithm>

#include <gtest/gtest.h>

#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "platform/text_file.h"
#include "projectfile/load_project.h"
#include "projectfile/save_project.h"
#include "support/fake_ui.h"
#include "support/previous_generation_file.h"
#include "support/temp_dir.h"

using namespace zav;
using test::PreviousGenerationLayout;

namespace {

// Text of the box that open() registers with the fake UI as the one it expects while a file of the
// old layout loads, answered with No.
const std::string kBackupNotice = "Diese Datei wurde mit KELVARO Setup ";

// A project that touches every block of the old layout. Its values read back unchanged from a file of
// version 10532: no wind factor, lock modes that match the digits of their sources, tree keys present.
std::unique_ptr<Model> filledPreviousModel() {
  auto m = makeModel();
  // Starting from NewProject means every field not set below keeps its reset value, which is what
  // expectSameModel then compares against.
  NewProject(*m);
  Model& x = *m;
  ProjectGlobals& p = x.project;
  p.notes = "Erste Zeile\r\nZweite \xE4";
  p.legacyCatchUpDimmer = 0;
  p.legacyMidnightFlag = 1;
  p.blindRunTime = 150;
  p.blindMaxTilts = 3;

  InputsData& in = x.inputs;
  in.combinationArea[0] = "EG";
  in.combinationArea[5] = "OG";
  in.combinationUsed[5] = 1;
  in.combinationRoom[5] = "Bad";
  in.combinationLayout[5] = 4;
  in.combinationTreeKey[0] = "a1b1c1";
  in.combinationName[5] = "Bad links";
  // Slot arrays are indexed here as combination * 16 + slot and key arrays as combination * 128 +
  // key, matching combination 5 set above.
  in.slotDeviceType[5 * 16 + 0] = 12;
  in.slotAddress[5 * 16 + 0] = "10";
  in.slotAddressCount[5 * 16 + 0] = "2";
  // Generation 1 on slot 0 keeps the colours of its keys in the file, so key 3's colour values
  // below read back unchanged.
  in.slotButtonGeneration[5 * 16 + 0] = 1;
  in.slotDeviceType[5 * 16 + 1] = 14;
  // Slot 1 gets generation 2, so the colour set below for key 9 is not written and comes back as
  // the reset value.
  in.slotButtonGeneration[5 * 16 + 1] = 2;
  in.slotBlinkOnTime[5 * 16 + 3] = 90;
  in.slotRadioId[5 * 16 + 2] = "0A0B0C0D";
  in.slotRadioReceiver[5 * 16 + 2] = 3;
  in.keyText[5 * 128 + 1] = "Licht";
  in.keyLedSource[5 * 128 + 1] = 641;
  in.keyLedInverse[5 * 128 + 7] = 1;
  in.keyLedBrightnessOff[5 * 128 + 2] = 9;
  in.keyColourValueOn[5 * 128 + 3] = 0x00FF00;
  in.keyRgbTextOff[5 * 128 + 3] = "1&-2&3&";
  in.keyColourNumberOn[5 * 128 + 3] = 7;
  in.keyColourValueOn[5 * 128 + 9] = 0x0000FF;  // a slot of generation 2: its colours are not in the file
  in.legacyInputText[4] = "Eingang";
  in.legacyKeyText[17] = "Taste";
  in.eventLedSource[40] = 12;
  in.inputThermoFlag[44] = 1;
  in.inputButtonType[10] = 2;
  in.radioReceiverActive[3] = 1;
  in.radioReceiverLocation[3] = "Flur";
  in.ledPresetColour[8] = 123456;
  in.installationTitle = "Haus";
  in.webAppReserve[8] = "R9";
  in.appKeyPropertyRecord[1023][21] = "letztes";
  in.appCameraTitle[2] = "Garten";
  in.appCameraKeyText2[2] = "Tor";
  in.webAppCameraHost[1] = "10.0.0.9";
  in.webAppCameraPassword[1] = "geheim";
  in.webAppCameraStreamLifetime[1] = "300";
  in.keyEventLinkedFlag[40] = 1;
  in.keyEventLinkedFlag[41] = 2;  // only a 1 marks rows in the file

  FunctionsData& f = x.functions;
  f.clockEntryLinkedFlag[7] = 1;
  f.timerStepLinkedFlag[12] = 1;
  f.weatherDescription[3] = "Sturm";
  f.weatherWindUpper[3] = "12";
  f.weatherWindLower[3] = "8";
  f.weatherSunEastLower[3] = "4";
  f.weatherInsideSensor[3] = "Fühler";
  f.weatherSpareValue[3] = 77;
  f.weatherGateOutput1[3] = 40;
  f.weatherGateOption[3] = 2;
  f.weatherActivationMode[31] = 0;
  f.weatherStationType = 1;
  f.clockEntryText[7] = "Morgens";
  f.clockEntryTimeText[7] = "06.30.00";
  f.clockEntryActive[7] = "1";
  f.clockAstroMode[7] = 2;
  f.clockLateLimitText[7] = "08.00.00";
  f.sequencerDateText[2] = "24.12.2026";
  f.sequencerEveryYear[2] = 1;
  f.clockDateState[2][3] = 2;
  f.clockCatchUpTimer[1] = 0;
  f.clockName[2] = "Ferien";
  f.clockReserveText[1] = "r1";
  f.clockReserveText[12] = "r12";
  f.clockReserveText[13] = "r13";
  f.msaSwitchAddress = 9;
  f.clockSyncMode = 2;
  f.legacySequenceDayClock[5] = 3;
  f.legacyStaircaseTime[7][2] = 4;
  f.timerName[63] = "Treppe";
  f.timerDuration[1] = "00h01m30s.0";
  f.logicDescription[31] = "Logik";
  f.logicResultTable[31] = "01010101";
  f.functionModuleDescription[63] = "Vorlage";
  f.functionModuleType[63] = "16";
  f.thermostatSensorAddress[2] = "17";
  f.thermostatName[2] = "Wohnen";
  f.thermostatHeatCoolInput[2] = "511";
  f.thermostatSetRangeTop[2] = "28.5";
  f.thermostatRegSwitchLink[4][100] = 2;  // a valve digit 2 stays 2
  f.thermostatRegSwitchLink[5][101] = 1;

  ActuatorsData& a = x.actuators;
  a.switchOutputText[511] = "Letzter";
  a.switchOutputColour[511] = 255;
  a.switchOutputTag[511] = "t";
  a.dimmerOutputText[0] = "Decke";
  a.switchRestartState[3] = 2;
  a.legacySwitchValue[4] = 5;
  a.dimmerOperatingMode[6] = 1;
  a.dimmerRestartState[6] = 50;
  a.dimmerUpperLimit[6] = "90";
  a.switchModuleSite[3] = "Keller";
  a.switchModuleTechnology[3] = a.technologyList[5];  // a Motor-G2 module
  a.dimmerModuleTechnology[2] = a.technologyList[24];
  a.regMotorParameters.runTime[24] = "01m00s.000";
  a.regMotorParameters.cleaningLockSource[25] = "117";
  // The mode "1" equals the first digit of its source "117", the form that reads back unchanged
  // from a version 10532 file.
  a.regMotorParameters.cleaningLockMode[25] = "1";
  a.upnpSlotFriendlyName[31] = "Küche";
  a.upnpSlotReserve5[31] = "r5";

  ActionTables& t = x.actions;
  t.keys.regSwitch.set(40, 511, 0, 4);
  t.keys.regSwitch.set(40, 25, 1, 500);  // output 25 is motor 1 of the Motor-G2 module 3
  t.keys.regSwitch.set(40, 25, 2, 1000);
  t.keys.dimmer.set(40, 127, 3, 15);
  t.keys.timer.set(40, 63, 0, 6);
  t.keys.functionModule.set(40, 1, 0, 2);
  t.keys.audio.set(40, 31, 0, 23);
  t.keys.audioVolume.set(40, 31, 0, 256 + 40);
  t.keys.clockSelection.set(1023, 3, 0, 3);
  t.clocks.timer.set(7, 0, 0, 1);
  t.clocks.regSwitch.set(7, 0, 0, 2);
  t.clocks.dimmer.set(7, 1, 2, 80);
  t.clocks.audio.set(7, 0, 0, 1);
  t.timers.regSwitch.set(12, 24, 2, 300);
  t.timers.dimmer.set(12, 0, 0, 1);
  t.timers.functionModule.set(12, 63, 0, 1);
  t.timers.clockSelection.set(319, 0, 0, 1);
  t.timers.audioVolume.set(12, 5, 0, 30);
  t.weather.regSwitch.set(63, 100, 0, 1);
  t.weather.regSwitch.set(63, 31, 1, 250);
  t.weather.dimmer.set(0, 64, 1, 16);
  t.weather.timer.set(5, 5, 0, 3);
  t.weather.audio.set(63, 31, 0, 2);
  t.weather.clockSelection.set(1, 1, 0, 2);
  t.cameras.regSwitch.set(9, 8, 0, 3);
  t.cameras.regSwitch.set(9, 30, 2, 10);
  t.cameras.audioVolume.set(63, 31, 0, 99);
  t.cameras.functionModule.set(2, 2, 0, 1);
  t.logic.timer.set(62, 1, 0, 4);
  t.logic.dimmer.set(3, 3, 3, 7);
  t.logic.clockSelection.set(63, 2, 0, 1);
  t.weather.functionModule.set(4, 7, 0, 2);
  t.logic.functionModule.set(63, 63, 0, 1);
  t.functionModules.regSwitch.set(7 * 63 + 4, 511, 2, 900);
  t.functionModules.dimmer.set(0, 0, 0, 1);
  t.functionModules.timer.set(7 * 10 + 2, 8, 0, 5);
  t.functionModules.audioVolume.set(7 * 63 + 4, 31, 0, 70);
  t.functionModules.clockSelection.set(7 * 63 + 4, 3, 0, 2);
  return m;
}

// Compares every table of every event source cell by cell with std::ranges::equal, so a difference
// in cell count fails as well; the message gives source and target as integers to locate the
// table.
void expectSameTables(const ActionTables& a, const ActionTables& b) {
  for (EventSource s : kEventSources)
    for (LinkTarget t : kLinkTargets) {
      const LinkTable& x = a.of(s).table(t);
      const LinkTable& y = b.of(s).table(t);
      EXPECT_TRUE(std::ranges::equal(x.cells(), y.cells()))
          << "source " << static_cast<int>(s) << " table " << static_cast<int>(t);
    }
}

// Only these project fields are compared; path, version texts and the modified and file flags are
// set by loading itself, and the tests check them separately.
void expectSameModel(const Model& want, const Model& got) {
  EXPECT_EQ(want.project.notes, got.project.notes);
  EXPECT_EQ(want.project.id, got.project.id);
  EXPECT_EQ(want.project.legacyCatchUpDimmer, got.project.legacyCatchUpDimmer);
  EXPECT_EQ(want.project.legacyMidnightFlag, got.project.legacyMidnightFlag);
  EXPECT_EQ(want.project.blindRunTime, got.project.blindRunTime);
  EXPECT_EQ(want.project.blindMaxTilts, got.project.blindMaxTilts);
  EXPECT_TRUE(want.inputs == got.inputs);
  EXPECT_TRUE(want.actuators == got.actuators);
  EXPECT_TRUE(want.functions == got.functions);
  expectSameTables(want.actions, got.actions);
}

// Each instance owns its own temporary folder, fake services and a reset model, so cases in one
// test share no files or recorded UI state.
struct PreviousOpening {
  test::TempDir dir;
  test::FakeServices fx;
  std::unique_ptr<Model> m = makeModel();

  PreviousOpening() {
    NewProject(*m);
    // The progress checks in the tests read the main window's bar, so the load is marked as
    // started from the main window.
    m->project.loadFromMainWindow = 1;
  }
  // Writes the bytes under the given name, points the project at that file, expects exactly the
  // backup box and loads. verifyAllShown fails the test if the box never appeared. The return
  // value is LoadProject's own.
  bool open(const std::string& bytes, const std::string& name = "alt.zav") {
    test::writeFileBytes(dir.file(name), bytes);
    m->project.path = dir.file(name);
    fx.ui.expectBox(kBackupNotice, MsgResult::No);
    const bool done = LoadProject(*m, fx.services);
    fx.ui.verifyAllShown();
    return done;
  }
};

// Replaces the only line of the text that reads `from`.
void replaceLine(std::string& text, const std::string& from, const std::string& to) {
  // Framing the text with CRLF on both sides matches whole lines only, so "12" cannot hit a line
  // "120"; the first line of the text and a last line without CRLF can never match.
  const std::string needle = "\r\n" + from + "\r\n";
  const auto at = text.find(needle);
  // A fatal assertion here only leaves this helper, so the calling test continues with the text
  // unchanged.
  ASSERT_NE(at, std::string::npos) << from;
  // Searching again from at + 1 also finds a copy that starts in the closing CRLF of the first, as
  // with two equal lines in a row.
  ASSERT_EQ(text.find(needle, at + 1), std::string::npos) << from << " is not unique";
  // The surrounding CRLFs are put back, so `to` may hold CRLFs to become several lines, or be
  // empty to leave one empty line.
  text.replace(at, needle.size(), "\r\n" + to + "\r\n");
}

}  // namespace

TEST(PreviousGeneration, FileOpensIntoTheModelItWasWrittenFrom) {
  auto want = filledPreviousModel();
  PreviousOpening o;
  // Without options the generator writes version 10532, the number the load reports below.
  ASSERT_TRUE(o.open(test::WritePreviousGenerationFile(*want)));

  // Colours of a slot whose generation is not 1 are not in the file: they keep the reset value.
  auto fresh = makeModel();
  NewProject(*fresh);
  EXPECT_EQ(o.m->inputs.keyColourValueOn[5 * 128 + 9], fresh->inputs.keyColourValueOn[5 * 128 + 9]);
  // Aligning the expectation with the reset value lets expectSameModel compare everything else in
  // one step.
  want->inputs.keyColourValueOn[5 * 128 + 9] = fresh->inputs.keyColourValueOn[5 * 128 + 9];
  expectSameModel(*want, *o.m);
  EXPECT_EQ(o.m->inputs.webAppCameraStreamLifetime[1], "300");

  const ProjectGlobals& p = o.m->project;
  // The version text matches the header the current writer produces (see below), while the number
  // is that of the file that was read.
  EXPECT_EQ(p.fileVersionText, "11.104");
  EXPECT_EQ(p.fileVersionNumber, "10532");
  EXPECT_EQ(p.modified, 0);
  EXPECT_EQ(p.hasFile, 1);
  EXPECT_EQ(p.extension, ".zav");
  // The first stored setting holds the opened path, so opening records the file among the recent
  // files.
  EXPECT_EQ(o.fx.settings.values().begin()->second.find(o.dir.file("alt.zav")) != std::string::npos, true);
  EXPECT_EQ(o.fx.log.text(), "") << "no value was passed over";
  // The progress ran to the end of the count on the main window's bar, which is hidden again.
  EXPECT_EQ(o.fx.ui.mainBar.maximum(), 1800);
  // 1788 is the full step count for this file; EmptyLinesTakeTheirStandInValues subtracts 256 for
  // each of the colour and thermostat lines it leaves out.
  EXPECT_EQ(o.fx.ui.mainBar.value(), 1788);
  EXPECT_FALSE(o.fx.ui.mainBar.visible());
  EXPECT_EQ(o.fx.ui.fileWindowCloses, 1);

  // Saving writes the current format, which opens again into the same model.
  ASSERT_TRUE(SaveProject(*o.m, o.fx.services));
  const std::string saved = test::readFileBytes(o.dir.file("alt.zav"));
  // Everything before the first heading: header mark, version text, ETB, version number and one
  // empty line; the second empty line is the CRLF in front of the heading.
  EXPECT_EQ(saved.substr(0, saved.find("\r\n----- ")), "<<KELVARO Setup Lumera 11.104>>\r\n11.104\r\nETB\r\n11104\r\n\r\n");
  PreviousOpening again;
  again.m->project.path = again.dir.file("neu.zavnet");
  test::writeFileBytes(again.m->project.path, saved);
  // Loaded directly without registering the backup box, unlike open(), because this file is in the
  // current format.
  ASSERT_TRUE(LoadProject(*again.m, again.fx.services));
  EXPECT_EQ(again.m->project.notes, want->project.notes);
  EXPECT_EQ(again.m->inputs.keyText[5 * 128 + 1], "Licht");
  EXPECT_EQ(again.m->actuators.regMotorParameters.runTime[24], "01m00s.000");
  EXPECT_EQ(again.m->actions.keys.regSwitch.get(40, 511, 0), 4);
}

TEST(PreviousGeneration, VersionDependentRules) {
  struct Case {
    int version;
    const char* windUpper;  // "10" in the file
    const char* windLower;  // "10" in the file
    bool line26;            // sets 256..511 come from general line 26
  } cases[] = {
      {10000, "36", "36", false}, {10201, "36", "36", false}, {10202, "10", "10", false},
      {10519, "10", "10", false}, {10520, "10", "10", true},  {10532, "10", "10", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    auto src = makeModel();
    NewProject(*src);
    // With a tree key present the file carries tree keys, so reading does not assign them by area
    // as ConversionsOnReading expects.
    src->inputs.combinationTreeKey[0] = "a1b1c1";
    src->functions.weatherWindUpper[0] = "10";
    src->functions.weatherWindLower[0] = "10";
    MotorParameterTables& t = src->actuators.regMotorParameters;
    // Older sets: the lock mode is the first digit of its source; positions with a decimal point.
    for (std::size_t n : {std::size_t{8}, std::size_t{300}}) {
      // Read back, source "217" gives mode "2" and source "117", while "017" gives mode "0" and
      // keeps its source; the written mode "5" is replaced both times.
      t.cleaningLockSource[n] = "217";
      t.weatherLockSource[n] = "017";
      t.cleaningLockMode[n] = "5";
      t.weatherLockMode[n] = "5";
      t.softEndPosition[n] = "00m00s.300";
      t.lowerLimitPosition[n] = "00m02s.000";
      t.runTime[n] = "07m00s.000";
    }
    PreviousOpening o;
    // Only the version changes between cases; the model written is the same each time.
    ASSERT_TRUE(o.open(test::WritePreviousGenerationFile(*src, {.version = c.version})));
    const FunctionsData& f = o.m->functions;
    EXPECT_EQ(f.weatherWindUpper[0], c.windUpper);
    EXPECT_EQ(f.weatherWindLower[0], c.windLower);
    // Below 10202 wind values are scaled by 3.6, so the "10" in the file reads as 36.
    EXPECT_FLOAT_EQ(o.m->project.weatherSpeedScale, c.version < 10202 ? 3.6f : 1.0f);

    const MotorParameterTables& r = o.m->actuators.regMotorParameters;
    for (std::size_t n : {std::size_t{8}, std::size_t{300}}) {
      SCOPED_TRACE(n);
      if (n == 300 && !c.line26) {
        EXPECT_EQ(r.runTime[n], "02m00s.000");
        EXPECT_EQ(r.cleaningLockSource[n], "00");
        EXPECT_EQ(r.softEndPosition[n], "0");
        continue;
      }
      EXPECT_EQ(r.runTime[n], "07m00s.000");
      EXPECT_EQ(r.cleaningLockMode[n], "2");
      EXPECT_EQ(r.cleaningLockSource[n], "117");
      EXPECT_EQ(r.weatherLockMode[n], "0");
      EXPECT_EQ(r.weatherLockSource[n], "017");
      EXPECT_EQ(r.softEndPosition[n], "0");
      // The positions written as "00m00s.300" and "00m02s.000" read back as "0" and "1000".
      EXPECT_EQ(r.lowerLimitPosition[n], "1000");
    }
    // None of these conversions counts as a passed-over value.
    EXPECT_EQ(o.fx.log.text(), "");
  }

  // A file of version 10520 whose general line 26 is empty keeps the default sets as well.
  auto src = makeModel();
  NewProject(*src);
  src->actuators.regMotorParameters.runTime[300] = "07m00s.000";
  PreviousOpening o;
  ASSERT_TRUE(o.open(test::WritePreviousGenerationFile(*src, {.version = 10520, .emptyGeneralLines = {26}})));
  EXPECT_EQ(o.m->actuators.regMotorParameters.runTime[300], "02m00s.000");
}

TEST(PreviousGeneration, ConversionsOnReading) {
  auto src = makeModel();
  NewProject(*src);
  FunctionsData& f = src->functions;
  f.thermostatSensorAddress[1] = "5";
  // Read back, "512" and the non-number "frei" become "9999", while "511" stays as it is.
  f.thermostatHeatCoolInput[1] = "512";
  f.thermostatNightInput[1] = "511";
  f.thermostatWindowInput[1] = "frei";
  f.thermostatRegSwitchLink[2][7] = 2;  // valve digit
  f.thermostatRegSwitchLink[3][7] = 2;  // alarm digit
  f.weatherSunEastUpper[0] = "5";
  f.weatherOutsideTempUpper[0] = "-19";
  f.weatherOutsideTempUpper[1] = "-20";
  f.weatherInsideTempUpper[0] = "30";
  f.weatherWindUpper[0] = "10";  // scaled to 36 in a version 10100 file; the derived lower one is not scaled again
  f.weatherSunEastLower[1] = "7";  // not in the file: the line is empty
  f.weatherSpareValue[4] = 12;
  ActuatorsData& a = src->actuators;
  // Technologies of older files are bare list indices; the Motor-G2 test sees them before the repair.
  a.switchModuleTechnology.fill("0");
  // Switch indices map straight into technologyList: "5" gives entry 5, "0" gives entry 0. Dimmer
  // indices are shifted by 20: "4" gives entry 24, "0" gives entry 20.
  a.switchModuleTechnology[0] = "5";
  a.dimmerModuleTechnology.fill("0");
  a.dimmerModuleTechnology[3] = "4";
  src->inputs.combinationArea[0] = "EG";  // no tree keys in the file: they are assigned by area
  src->inputs.combinationRoom[0] = "Flur";
  src->inputs.keyEventLinkedFlag[0] = 1;
  // Output 3 lies in module 0 (3 / 8) and output 8 in module 1, taking eight outputs per module as
  // output 25 of module 3 in the first test implies. Only module 0 carries the Motor-G2 technology
  // "5", so only the first value survives.
  src->actions.keys.regSwitch.set(0, 3, 1, 600);
  src->actions.keys.regSwitch.set(0, 8, 1, 700);  // module 1 is no Motor-G2 module

  // With the lower threshold line empty, the lower values are derived from the upper ones on
  // reading.
  std::string file =
      test::WritePreviousGenerationFile(*src, {.version = 10100, .emptyLowerThresholdLine = true});
  // The gate line of a file that has none.
  const auto at = file.find("\r\n@328@328@0@");
  ASSERT_NE(at, std::string::npos);
  // Clears the text between the line's CRLFs, leaving an empty gate line; the gates are then taken
  // from weatherSpareValue, so 12 fills both outputs and option 1 is set.
  file.replace(at + 2, file.find("\r\n", at + 2) - at - 2, "");

  PreviousOpening o;
  ASSERT_TRUE(o.open(file));
  const FunctionsData& g = o.m->functions;
  EXPECT_EQ(g.thermostatHeatCoolInput[1], "9999");
  EXPECT_EQ(g.thermostatNightInput[1], "511");
  EXPECT_EQ(g.thermostatWindowInput[1], "9999");
  EXPECT_EQ(g.thermostatRegSwitchLink[2][7], 2);
  EXPECT_EQ(g.thermostatRegSwitchLink[3][7], 1);

  // Derived lower values: sun east 5 gives 4, outside temperature -19 gives -20, wind 36 gives 35,
  // while outside -20 and inside 30 give 0.
  EXPECT_EQ(g.weatherSunEastLower[0], "4");
  EXPECT_EQ(g.weatherOutsideTempLower[0], "-20");
  EXPECT_EQ(g.weatherOutsideTempLower[1], "0");
  EXPECT_EQ(g.weatherInsideTempLower[0], "0");
  EXPECT_EQ(g.weatherWindUpper[0], "36");
  EXPECT_EQ(g.weatherWindLower[0], "35");
  EXPECT_EQ(g.weatherSunEastLower[1], "0");  // upper "1" of the reset reaches the limit: 1 - 1
  EXPECT_EQ(g.weatherInsideSensor[0], "---");

  EXPECT_EQ(g.weatherGateOutput1[4], 12);
  EXPECT_EQ(g.weatherGateOutput2[4], 12);
  EXPECT_EQ(g.weatherGateOption[4], 1);

  const ActuatorsData& b = o.m->actuators;
  EXPECT_EQ(b.switchModuleTechnology[0], b.technologyList[5]);
  EXPECT_EQ(b.switchModuleTechnology[1], b.technologyList[0]);
  EXPECT_EQ(b.dimmerModuleTechnology[3], b.technologyList[24]);
  EXPECT_EQ(b.dimmerModuleTechnology[0], b.technologyList[20]);
  EXPECT_EQ(o.m->actions.keys.regSwitch.get(0, 3, 1), 600);
  EXPECT_EQ(o.m->actions.keys.regSwitch.get(0, 8, 1), 0);
  // The tree key comes from area "EG", and the combination's name is taken from its room.
  EXPECT_EQ(o.m->inputs.combinationTreeKey[0], "a1b1c1");
  EXPECT_EQ(o.m->inputs.combinationName[0], "Flur");
  EXPECT_EQ(o.fx.log.text(), "");
}

TEST(PreviousGeneration, EmptyLinesTakeTheirStandInValues) {
  auto src = makeModel();
  NewProject(*src);
  src->inputs.combinationTreeKey[0] = "a1b1c1";
  ProjectGlobals& p = src->project;
  p.legacyRestartFlag = 1;
  p.blindRunTime = 123457;
  p.blindTiltUpTime = 11111;
  p.blindTiltDownTime = 22222;
  p.blindTiltPause = 3333;
  p.blindMaxTilts = 4444;
  src->inputs.eventLedSource[7] = 1299;
  src->actuators.switchRestartState[9] = 9191;
  src->actuators.switchOutputText[2] = "nur Name";

  // Unlike the other lines here, leaving out the colour and thermostat lines takes options, so the
  // generator writes those lines empty itself.
  std::string file = test::WritePreviousGenerationFile(*src, {.emptyColourLine = true, .emptyThermostatLine = true});
  // These values are picked to appear on a single line of the file each, so replaceLine can find
  // them and leave an empty line.
  for (const char* v : {"1299", "9191"}) replaceLine(file, v, "");
  // The blind block: three flag lines, then the run time and the four tilt values.
  replaceLine(file, "0\r\n0\r\n1\r\n123457\r\n11111\r\n22222\r\n3333\r\n4444", "\r\nja\r\n1\r\n\r\n\r\n\r\n\r\n");
  // Cuts the output's list line to its first value with no closing CR; the name still reads and
  // the missing values leave no log entry.
  replaceLine(file, "nur Name\r-2147483643\r-\r", "nur Name");

  PreviousOpening o;
  ASSERT_TRUE(o.open(file));
  const ProjectGlobals& q = o.m->project;
  EXPECT_EQ(q.legacyManualSelectionFlag, 0);
  EXPECT_EQ(q.legacyMidnightFlag, 0);
  EXPECT_EQ(q.legacyRestartFlag, 1);
  EXPECT_EQ(q.blindRunTime, 120);
  EXPECT_EQ(q.blindTiltUpTime, 110);
  EXPECT_EQ(q.blindTiltDownTime, 110);
  EXPECT_EQ(q.blindTiltPause, 300);
  EXPECT_EQ(q.blindMaxTilts, 6);
  EXPECT_EQ(o.m->inputs.eventLedSource[7], 640);
  EXPECT_EQ(o.m->actuators.switchRestartState[9], 0);
  EXPECT_EQ(o.m->actuators.switchOutputText[2], "nur Name");
  EXPECT_EQ(o.fx.log.text(), "") << "an empty line of these forms is no failure";
  // Without the colour and thermostat lines the progress skips their steps.
  EXPECT_EQ(o.fx.ui.mainBar.value(), 1788 - 256 - 256);
}

TEST(PreviousGeneration, TruncatedFileOpensAsFarAsItGoes) {
  auto src = filledPreviousModel();
  const std::string file = test::WritePreviousGenerationFile(*src);
  // Cut inside the LED blocks right after the general lines.
  const std::size_t cut = file.find("\r\n", file.rfind("\r\nX\r\n") + 3 + 200 * 7);
  PreviousOpening o;
  ASSERT_TRUE(o.open(file.substr(0, cut)));
  const Model& m = *o.m;
  EXPECT_EQ(m.project.notes, src->project.notes);
  EXPECT_EQ(m.inputs.appCameraTitle[2], "Garten");
  EXPECT_EQ(m.actuators.regMotorParameters.runTime[24], "01m00s.000");
  EXPECT_EQ(m.actions.keys.regSwitch.get(40, 511, 0), 4);
  // These values sit in blocks after the cut, so they keep the values of a new project.
  EXPECT_EQ(m.functions.weatherStationType, 2);
  EXPECT_EQ(m.functions.msaSwitchAddress, -1);
  EXPECT_EQ(m.actions.weather.timer.get(5, 5), 0);
  EXPECT_EQ(m.project.fileVersionText, "11.104");
  EXPECT_EQ(o.fx.log.counter(), 2) << "one notice";
  EXPECT_NE(o.fx.log.text().find("\"Block 48\""), std::string::npos) << o.fx.log.text();
  EXPECT_NE(o.fx.log.text().find(ansi("Datei unvollständig")), std::string::npos);
  EXPECT_FALSE(o.fx.ui.mainBar.visible());

  // A file that ends after its header is a new project with the notice.
  PreviousOpening bare;
  // The first find locates the version line and the second its closing CRLF; + 2 keeps that CRLF,
  // so the file ends right after "10532".
  ASSERT_TRUE(bare.open(file.substr(0, file.find("\r\n", file.find("\r\n10532\r\n") + 2) + 2)));
  EXPECT_NE(bare.fx.log.text().find(ansi("Datei unvollständig")), std::string::npos);
  EXPECT_EQ(bare.m->functions.weatherStationType, 2);
  EXPECT_EQ(bare.m->project.hasFile, 1);
}

TEST(PreviousGeneration, DamagedValuesArePassedOverSafely) {
  auto src = makeModel();
  NewProject(*src);
  src->inputs.combinationTreeKey[0] = "a1b1c1";
  InputsData& in = src->inputs;
  in.combinationArea[1] = "EG";
  // Address 250 with a count of 9 runs past the last input address, so the address reads back
  // empty.
  in.slotAddress[16 + 2] = "250";
  in.slotAddressCount[16 + 2] = "9";  // beyond the last input address
  in.slotDeviceType[16 + 3] = 999;
  in.slotRadioReceiver[16 + 4] = 99;  // no such receiver
  in.keyLedSource[128 + 5] = 9999;
  in.keyText[128 + 6] = "bleibt";
  ActuatorsData& a = src->actuators;
  a.switchModuleTechnology[0] = "7";  // a bare index on module 0 only: the others cannot be repaired
  a.dimmerModuleTechnology[1] = "95";  // no such entry
  // 4321 marks the gate line so find can locate it below.
  src->functions.weatherGateOutput1[0] = 4321;
  // 0 differs from the reset value 2, so reading it back shows that the lines after the damaged
  // gate line were still read.
  src->functions.weatherStationType = 0;
  std::string file = test::WritePreviousGenerationFile(*src);
  const auto gates = file.find("\r\n@4321@");
  ASSERT_NE(gates, std::string::npos);
  // Replaces the whole gate line with a record that stops after its second value.
  file.replace(gates + 2, file.find("\r\n", gates + 2) - gates - 2, "@4321@9");  // a cut record

  PreviousOpening o;
  ASSERT_TRUE(o.open(file));
  const Model& m = *o.m;
  auto fresh = makeModel();
  NewProject(*fresh);
  EXPECT_EQ(m.inputs.slotAddress[16 + 2], "");
  EXPECT_EQ(m.inputs.slotDeviceType[16 + 3], fresh->inputs.slotDeviceType[16 + 3]);
  EXPECT_EQ(m.inputs.slotRadioReceiver[16 + 4], fresh->inputs.slotRadioReceiver[16 + 4]);
  EXPECT_EQ(m.inputs.keyLedSource[128 + 5], fresh->inputs.keyLedSource[128 + 5]);
  EXPECT_EQ(m.inputs.keyText[128 + 6], "bleibt");  // the values after them are in place
  EXPECT_EQ(m.actuators.switchModuleTechnology[0], m.actuators.technologyList[7]);
  EXPECT_EQ(m.actuators.switchModuleTechnology[1], a.switchModuleTechnology[1]);
  // An index with no entry stays as the bare text "95".
  EXPECT_EQ(m.actuators.dimmerModuleTechnology[1], "95");
  EXPECT_EQ(m.functions.weatherGateOutput1[0], fresh->functions.weatherGateOutput1[0]);
  EXPECT_EQ(m.functions.weatherGateOption[1], 1);
  EXPECT_EQ(m.functions.weatherStationType, 0);  // the lines after the gate line are in place
  EXPECT_EQ(o.fx.log.counter(), 2) << "one notice";
  EXPECT_NE(o.fx.log.text().find("\"Block 4\""), std::string::npos) << o.fx.log.text();
  // The file is complete, so there is no notice about a short file, only the one for block 4.
  EXPECT_EQ(o.fx.log.text().find(ansi("Datei unvollständig")), std::string::npos);
}
