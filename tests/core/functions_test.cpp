// Defaults and default routines of clocks, timers, logic and function modules, weather functions and
// thermostats (with the range check that every default routine shares), and the wait-time conversions.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/actuators.h"
#include "model/functions.h"
#include "model/inputs.h"
#include "model/model.h"
#include "model/new_project.h"
#include "support/new_project_model.h"
#include "support/random_model.h"

using namespace zav;

namespace {

}  // namespace

// Only the exact words "nicht warten" and "nicht wiederholen" pass through unchanged. Any other
// text is cut by position: characters 0-1, 3-4 and 6-7 are joined by h, m and s or by two dots. So
// "12.3" gives "12h3ms" and "12.3.", and a short text simply yields shorter pieces.
TEST(FormatTime, ConvertsBetweenStoredAndShownForms) {
  struct Case {
    const char* in;
    const char* hms;
    const char* dotted;
  };
  const Case cases[] = {
      {"00.01.30", "00h01m30s", "00.01.30"},
      {"00h01m30s", "00h01m30s", "00.01.30"},
      {"nicht warten", "nicht warten", "nicht warten"},
      {"nicht wiederholen", "nicht wiederholen", "nicht wiederholen"},
      // Another case is not the word: it is cut like a time text.
      {"Nicht warten", "Nihhtmwas", "Ni.ht.wa"},
      {"", "hms", ".."},
      {"12.3", "12h3ms", "12.3."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatTimeHms(c.in), c.hms) << c.in;
    EXPECT_EQ(FormatTimeDotted(c.in), c.dotted) << c.in;
  }
}

// Gate outputs run from 328 by record index, so record 31 of the second output holds 359. Each
// entry of the function-module type list begins with its two-digit code.
TEST(FunctionsNewProject, SetsTheDocumentedDefaults) {
  auto m = test::NewProjectModel();
  const FunctionsData& f = m->functions;
  EXPECT_EQ(f.functionModuleTypeList[5], "05Trigger = abwechselnd F0/F4, Prio F0, Clear = F4, Langdruck = Speichern F0");
  EXPECT_EQ(f.functionModuleTypeList[16], "16Trigger = Selektiert F0...F3, Clear = F4, Langdruck = F4");
  EXPECT_EQ(f.clockName[3], "Zweck...");
  EXPECT_EQ(f.clockEntryActive[255], "1");
  EXPECT_EQ(f.msaInputAddress2, -1);
  EXPECT_EQ(f.weatherStationType, 2);
  EXPECT_EQ(f.weatherGateOutput1[0], 328);
  EXPECT_EQ(f.weatherGateOutput2[31], 359);
  EXPECT_EQ(f.legacyStaircaseTime[7], (Table<std::int16_t, 3>{1, 0, 0}));
  EXPECT_EQ(f.logicResultTable[31], "00000100");
  EXPECT_EQ(f.functionModuleLongPressTime[63], "3");
  EXPECT_EQ(f.thermostatShowInWebApp[127], "1");
  EXPECT_EQ(f.thermostatSetbackRangeBottom[0], "6.0");
}

// The range is inclusive. (5, 5) resets record 5 alone to the new-project values, for example gate
// output 328 + 5 = 333, while records 4 and 6 keep their changes.
TEST(DefaultRoutines, ResetOnlyTheGivenRange) {
  auto m = test::NewProjectModel();
  FunctionsData& f = m->functions;
  for (int i = 4; i <= 6; ++i) {
    f.logicDescription[i] = "L";
    f.functionModuleType[i] = "9";
    f.weatherWindUpper[i] = "50";
    f.weatherGateOutput1[i] = 7;
    f.weatherActivationMode[i] = 0;
  }
  SetLogicModuleDefaults(*m, 5, 5);
  SetFunctionModuleDefaults(*m, 5, 5);
  SetWeatherLogicDefaults(*m, 5, 5);
  for (int i : {4, 6}) {
    EXPECT_EQ(f.logicDescription[i], "L");
    EXPECT_EQ(f.functionModuleType[i], "9");
    EXPECT_EQ(f.weatherWindUpper[i], "50");
    EXPECT_EQ(f.weatherGateOutput1[i], 7);
  }
  EXPECT_EQ(f.logicDescription[5], "");
  EXPECT_EQ(f.functionModuleType[5], "0");
  EXPECT_EQ(f.weatherWindUpper[5], "1");
  EXPECT_EQ(f.weatherGateOutput1[5], 333);
  EXPECT_EQ(f.weatherActivationMode[5], 1);

  // first > last: nothing.
  SetWeatherLogicDefaults(*m, 31, 0);
  EXPECT_EQ(f.weatherWindUpper[6], "50");
}

// A record number outside its table, from any caller, makes a default routine skip the whole call: it neither
// throws nor resets the records of the range that lie inside the table.
TEST(DefaultRoutines, RangeReachingOutsideTheTableChangesNothing) {
  // Each case starts from a copy of this model, so any reset shows up as a difference.
  const auto filled = test::MakeMaximalModel(7);
  const struct {
    const char* call;
    // Each call puts one end of its range outside the table while the other end may be valid. For
    // example, (31, 32) for logic, whose records run 0 to 31, or (-1, 63) for the function
    // modules.
    void (*run)(Model&);
  } cases[] = {
      {"SetLogicModuleDefaults(-1, 0)", [](Model& m) { SetLogicModuleDefaults(m, -1, 0); }},
      {"SetLogicModuleDefaults(31, 32)", [](Model& m) { SetLogicModuleDefaults(m, 31, 32); }},
      {"SetFunctionModuleDefaults(64, 64)", [](Model& m) { SetFunctionModuleDefaults(m, 64, 64); }},
      {"SetFunctionModuleDefaults(-1, 63)", [](Model& m) { SetFunctionModuleDefaults(m, -1, 63); }},
      {"SetWeatherLogicDefaults(6, 32)", [](Model& m) { SetWeatherLogicDefaults(m, 6, 32); }},
      {"SetThermostatDefaults(128, 0)", [](Model& m) { SetThermostatDefaults(m, 128, 0); }},
      {"SetThermostatDefaults(-1, 0)", [](Model& m) { SetThermostatDefaults(m, -1, 0); }},
      {"SetThermostatParameterDefaults(128)", [](Model& m) { SetThermostatParameterDefaults(m, 128); }},
      {"SetThermostatSetpointDefaults(-1)", [](Model& m) { SetThermostatSetpointDefaults(m, -1); }},
      {"SetThermostatIdentityDefaults(128)", [](Model& m) { SetThermostatIdentityDefaults(m, 128); }},
      {"ClearThermostatLinks(-1)", [](Model& m) { ClearThermostatLinks(m, -1); }},
      {"SetWebAppCameraDefaults(-1, 7)", [](Model& m) { SetWebAppCameraDefaults(m, -1, 7); }},
      {"SetWebAppCameraDefaults(7, 8)", [](Model& m) { SetWebAppCameraDefaults(m, 7, 8); }},
      {"SetDimmerChannelDefaults(-3, 1)", [](Model& m) { SetDimmerChannelDefaults(m, -3, 1); }},
      {"SetDimmerChannelDefaults(126, 500)", [](Model& m) { SetDimmerChannelDefaults(m, 126, 500); }},
      {"SetMotorG2DefaultsREG(-1, 3)", [](Model& m) { SetMotorG2DefaultsREG(m, -1, 3); }},
      {"SetMotorG2DefaultsDEZ(508, 512)", [](Model& m) { SetMotorG2DefaultsDEZ(m, 508, 512); }},
      {"SetAppPropertyDefaults(1024)", [](Model& m) { SetAppPropertyDefaults(m, 1024); }},
      {"ClearAppCamera(-1)", [](Model& m) { ClearAppCamera(m, -1); }},
  };
  // The model is restored before every case, so one case's changes cannot hide another case's.
  auto m = makeModel();
  for (const auto& c : cases) {
    *m = *filled;
    EXPECT_NO_THROW(c.run(*m)) << c.call;
    EXPECT_TRUE(m->functions == filled->functions) << c.call;
    EXPECT_TRUE(m->actuators == filled->actuators) << c.call;
    EXPECT_TRUE(m->inputs == filled->inputs) << c.call;
    // Action tables are compared cell by cell for every event source, because a default routine
    // also clears action columns.
    for (EventSource source : kEventSources) {
      const auto before = filled->actions.of(source).tables();
      const auto after = m->actions.of(source).tables();
      for (std::size_t t = 0; t < after.size(); ++t)
        EXPECT_TRUE(std::ranges::equal(after[t]->cells(), before[t]->cells())) << c.call << ", table " << t;
    }
  }
}

// Part 0 resets all three groups. Part 1 resets the identity: address, name, night input and the
// record's link rows 2t and 2t+1. Part 2 resets the parameters and part 3 the setpoints. Any other
// code, such as 5 or -1, changes nothing.
TEST(SetThermostatDefaults, PartCodesRestoreTheirMembersOnly) {
  auto m = test::NewProjectModel();
  FunctionsData& f = m->functions;
  // Puts non-default values into thermostats 9 to 11 before each case, so every case starts from
  // the same state.
  const auto dirty = [&] {
    for (int t : {9, 10, 11}) {
      f.thermostatSensorAddress[t] = "17";
      f.thermostatName[t] = "Bad";
      f.thermostatNightInput[t] = "12";
      f.thermostatHysteresis[t] = "1.2";
      f.thermostatAlarmUpperLimit[t] = "40.0";
      f.thermostatSetpointLock[t] = "3";
      f.thermostatSetRangeTop[t] = "26.0";
      f.thermostatRegSwitchLink[2 * t][0] = 1;
      f.thermostatDezSwitchLink[2 * t + 1][511] = 1;
    }
  };
  struct Case {
    int part;
    bool identity, parameters, setpoints;
  };
  const Case cases[] = {{0, true, true, true},   {1, true, false, false}, {2, false, true, false},
                        {3, false, false, true}, {5, false, false, false}, {-1, false, false, false}};
  for (const auto& c : cases) {
    dirty();
    SetThermostatDefaults(*m, 10, c.part);
    EXPECT_EQ(f.thermostatSensorAddress[10], c.identity ? "" : "17") << c.part;
    EXPECT_EQ(f.thermostatName[10], c.identity ? "" : "Bad") << c.part;
    EXPECT_EQ(f.thermostatNightInput[10], c.identity ? "9999" : "12") << c.part;
    EXPECT_EQ(f.thermostatRegSwitchLink[20][0], c.identity ? 0 : 1) << c.part;
    EXPECT_EQ(f.thermostatDezSwitchLink[21][511], c.identity ? 0 : 1) << c.part;
    EXPECT_EQ(f.thermostatHysteresis[10], c.parameters ? "0.6" : "1.2") << c.part;
    EXPECT_EQ(f.thermostatAlarmUpperLimit[10], c.parameters ? "45.0" : "40.0") << c.part;
    EXPECT_EQ(f.thermostatSetpointLock[10], c.setpoints ? "0" : "3") << c.part;
    EXPECT_EQ(f.thermostatSetRangeTop[10], c.setpoints ? "28.0" : "26.0") << c.part;
    // Neighbours and their link columns never change.
    for (int t : {9, 11}) {
      EXPECT_EQ(f.thermostatName[t], "Bad");
      EXPECT_EQ(f.thermostatRegSwitchLink[2 * t][0], 1);
      EXPECT_EQ(f.thermostatDezSwitchLink[2 * t + 1][511], 1);
    }
  }
}

// 12.5 becomes 12 and 13.5 becomes 14. Leading zeros and blanks are accepted, but a comma is not.
// 32768 gets no value, and neither does 10000 at scale 3.6, which would be 36000.
TEST(ScaledWindThreshold, RoundsHalvesToEvenAndScales) {
  struct Case {
    const char* text;
    float scale;
    const char* expected;  // nullptr = not convertible
  };
  const Case cases[] = {
      {"12.5", 1.0f, "12"}, {"13.5", 1.0f, "14"}, {"007", 1.0f, "7"},   {" 08 ", 1.0f, "8"},
      {"-3", 1.0f, "-3"},   {"10", 3.6f, "36"},   {"25", 3.6f, "90"},   {"abc", 1.0f, nullptr},
      {"", 1.0f, nullptr},  {"12,5", 1.0f, nullptr}, {"32768", 1.0f, nullptr}, {"10000", 3.6f, nullptr},
  };
  for (const auto& c : cases) {
    const auto r = ScaledWindThreshold(c.text, c.scale);
    if (c.expected == nullptr) EXPECT_FALSE(r.has_value()) << c.text;
    else EXPECT_EQ(r.value_or("<none>"), c.expected) << c.text;
  }
}

// Each record owns a fixed block of events. Logic record 5 clears events 10 and 11 (two per
// record), function-module record 2 clears 14 to 20 (seven per record), and a weather record
// clears none.
TEST(DefaultRoutines, ClearTheActionColumnsOfTheirRecordsOnly) {
  auto m = test::NewProjectModel();
  struct Case {
    ActionTableSet* set;
    void (*reset)(Model&, int, int);
    int record, firstEvent, lastEvent;  // lastEvent < firstEvent: the routine clears nothing
  };
  const Case cases[] = {
      {&m->actions.logic, SetLogicModuleDefaults, 5, 10, 11},
      {&m->actions.functionModules, SetFunctionModuleDefaults, 2, 14, 20},
      {&m->actions.weather, SetWeatherLogicDefaults, 5, 0, -1},
  };
  for (const auto& c : cases) {
    for (LinkTable* t : c.set->tables())
      for (int e = 0; e < t->events(); ++e) t->set(e, t->targets() - 1, t->planes() - 1, 1);
    c.reset(*m, c.record, c.record);
    for (const LinkTable* t : c.set->tables())
      for (int e = 0; e < t->events(); ++e) {
        const bool cleared = e >= c.firstEvent && e <= c.lastEvent;
        EXPECT_EQ(t->get(e, t->targets() - 1, t->planes() - 1), cleared ? 0 : 1) << "event " << e;
      }
  }
}
