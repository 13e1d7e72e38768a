/*
 * Default values and new-project resets for the clock, timer, logic, function-module, weather and
 * thermostat tables of FunctionsData, plus text conversions for wait times and wind thresholds.
 * FunctionsNewProjectStep handles the reset steps that touch these tables, either by calling a
 * default routine or by clearing tables directly. Each default routine first checks its record
 * range with RecordRangeInTable and only then writes the records. The logic and function-module
 * routines also clear their event columns in the action tables through ClearActionEvents.
 */
#include "model/functions.h"

#include <cmath>

#include "model/action_tables.h"
#include "model/conversions.h"
#include "model/model.h"
#include "model/record_range.h"

namespace zav {

namespace {

// Exact texts marking a wait or repeat time as unset; both format functions below pass them
// through unchanged.
constexpr const char* kNoWait = "nicht warten";
constexpr const char* kNoRepeat = "nicht wiederholen";

// Characters start..start+len-1 (counted from 1); what lies beyond the end is empty.
std::string_view midView(std::string_view s, std::size_t start, std::size_t len) {
  // start counts from 1; start 0 wraps to the largest size_t and also gives empty, and substr
  // clamps len, so "01.3" from 4 on gives "3".
  if (start - 1 >= s.size()) return {};
  return s.substr(start - 1, len);
}

// Clears only the astro, offset and limit fields of all 256 entries; entry texts, times and active
// flags are reset by step 23.
void resetClockAstro(FunctionsData& f) {
  for (int e = 0; e < kClockEntries; ++e) {
    f.clockAstroMode[e] = 0;
    f.clockOffsetKind[e] = 0;
    f.clockOffsetText[e].clear();
    f.clockEarlyLimitText[e].clear();
    f.clockLateLimitText[e].clear();
    f.clockRandomEarlierText[e].clear();
    f.clockRandomLaterText[e].clear();
    f.clockEarlyLimitAction[e] = 0;
    f.clockLateLimitAction[e] = 0;
  }
}

}  // namespace

void FillFunctionModuleTypeList(FunctionsData& f) {
  // Each text begins with its two-digit type number, equal to its index; functionModuleType stores
  // that number without the leading zero.
  static const char* const kTypes[kFunctionModuleTypes] = {
      "00Trigger = F0, Clear = F4, Langdruck nicht verwendet",
      "01Trigger = --, Clear = F4, Langdruck = F0",
      "02Trigger = F0, Clear = F4, Langdruck = Speichern F0",
      "03Trigger = abwechselnd F0/F4, Prio F0, Clear = F4, Langdruck nicht verwendet",
      "04Trigger = abwechselnd F0/F1, Prio F0, Clear = F4, Langdruck = F4",
      "05Trigger = abwechselnd F0/F4, Prio F0, Clear = F4, Langdruck = Speichern F0",
      "06Trigger = abwechselnd F0/F4, Prio F4, Clear = F4, Langdruck nicht verwendet",
      "07Trigger = abwechselnd F0/F1, Prio F1, Clear = F4, Langdruck = F4",
      "08Trigger = abwechselnd F0/F4, Prio F4, Clear = F4, Langdruck = Speichern F0",
      "09Trigger = Schrittschaltung F0...F3, Clear = F4, Langdruck nicht verwendet",
      "10Trigger = Schrittschaltung F0...F3, Clear = F4, Langdruck = F4",
      "11Trigger = Schrittschaltung F0...F3, Clear = F4, Langdruck = Speichern F0...F3",
      "12Trigger = Schrittschaltung F0...F4, Clear = F4, Langdruck nicht verwendet",
      "13Trigger = Schrittschaltung F0...F4, Clear = F4, Langdruck = F4",
      "14Trigger = Schrittschaltung F0...F4, Clear = F4, Langdruck = Speichern F0...F3",
      "15Trigger = Selektiert F0...F3, Clear = F4, Langdruck nicht verwendet",
      "16Trigger = Selektiert F0...F3, Clear = F4, Langdruck = F4",
  };
  for (int i = 0; i < kFunctionModuleTypes; ++i) f.functionModuleTypeList[i] = kTypes[i];
}

void FunctionsNewProjectStep(Model& m, int step) {
  FunctionsData& f = m.functions;
  // Step numbers without a case change nothing here.
  switch (step) {
    case 1:
      FillFunctionModuleTypeList(f);
      break;
    case 6:
      // Resets every weather function, logic module and function module, which also clears their
      // action-table event columns.
      SetWeatherLogicDefaults(m, 0, kWeatherFunctions - 1);
      SetLogicModuleDefaults(m, 0, kLogicModules - 1);
      SetFunctionModuleDefaults(m, 0, kFunctionModules - 1);
      break;
    case 12:
      resetClockAstro(f);
      // Step 12 clears sequencerEveryYear only for the first 6 date lines; step 24 clears all 12.
      for (int n = 0; n < kLegacySequenceLines; ++n) f.sequencerEveryYear[n] = 0;
      break;
    case 13:
      f.clockEntryLinkedFlag.fill(0);
      f.timerStepLinkedFlag.fill(0);
      break;
    case 15:
      for (auto& s : f.timerName) s.clear();
      for (auto& s : f.timerDuration) s.clear();
      break;
    case 21:
      // Each of the 8 staircase timers gets 1 s, 0 min, 0 h.
      for (auto& t : f.legacyStaircaseTime) t = {1, 0, 0};
      break;
    case 23:
      // Every entry starts active with an empty time text, which marks it free.
      for (int e = 0; e < kClockEntries; ++e) {
        f.clockEntryText[e].clear();
        f.clockEntryTimeText[e].clear();
        f.clockEntryActive[e] = "1";
      }
      break;
    case 24:
      f.legacySequenceClock.fill(0);
      f.legacySequenceWeekClock.fill(0);
      f.legacySequenceDayClock.fill(0);
      for (int n = 0; n < kSequencerDateLines; ++n) {
        f.sequencerDateText[n].clear();
        f.sequencerEveryYear[n] = 0;
      }
      break;
    case 25:
      for (int c = 0; c < kClocks; ++c) {
        f.sequencerClockMode[c] = 0;
        for (int n = 0; n < kSequencerDateLines; ++n) f.clockDateState[n][c] = 0;
        f.clockMidnightMode[c] = 0;
        f.clockRestartMode[c] = 0;
        f.clockCatchUpSwitch[c] = 0;
        f.clockCatchUpDimmer[c] = 0;
        f.clockCatchUpTimer[c] = 0;
      }
      break;
    case 31:
      // -1 is the no-address value of the manual clock selection inputs and switch.
      f.msaInputAddress1 = -1;
      f.msaInputAddress2 = -1;
      f.msaSwitchAddress = -1;
      f.msaSpareValue = 0;
      for (auto& s : f.clockName) s = "Zweck...";
      f.clockSyncMode = 0;
      for (auto& s : f.clockReserveText) s.clear();
      break;
    case 32:
      f.weatherStationType = 2;
      break;
    case 38:
      // Part 0 resets links, identity, parameters and setpoints of each of the 128 thermostats.
      for (int t = 0; t < kThermostats; ++t) SetThermostatDefaults(m, t, 0);
      break;
    default:
      break;
  }
}

void SetLogicModuleDefaults(Model& m, int first, int last) {
  if (!RecordRangeInTable(first, last, kLogicModules)) return;
  FunctionsData& f = m.functions;
  for (int i = first; i <= last; ++i) {
    f.logicActive[i] = "0";
    f.logicDescription[i].clear();
    f.logicInputCount[i] = "0";
    f.logicInput1[i] = "0";
    f.logicInput2[i] = "0";
    f.logicInput3[i] = "0";
    // By the position rule, the single "1" at position 6 makes combination 2 give result 1 and
    // every other combination 0.
    f.logicResultTable[i] = "00000100";
    f.logicWaitTime1[i] = kNoWait;
    f.logicWaitTime2[i] = kNoWait;
    f.logicRepeatTime1[i] = kNoRepeat;
    f.logicRepeatTime2[i] = kNoRepeat;
    // Two event columns per module: module 3 clears 6 and 7.
    ClearActionEvents(m, EventSource::Logic, 2 * i, 2 * i + 1);
  }
}

void SetFunctionModuleDefaults(Model& m, int first, int last) {
  if (!RecordRangeInTable(first, last, kFunctionModules)) return;
  FunctionsData& f = m.functions;
  for (int i = first; i <= last; ++i) {
    f.functionModuleActive[i] = "0";
    f.functionModuleDescription[i].clear();
    f.functionModuleSelect0[i] = "0";
    f.functionModuleSelect1[i] = "0";
    f.functionModuleEnable0[i] = "0";
    f.functionModuleEnable1[i] = "0";
    f.functionModuleEnableMode[i] = "0";
    f.functionModuleType[i] = "0";
    f.functionModuleLongPressTime[i] = "3";
    f.functionModuleReserve1[i] = "0";
    f.functionModuleReserve2[i].clear();
    f.functionModuleReserve3[i].clear();
    // Seven event columns per module: module 2 clears 14 through 20.
    ClearActionEvents(m, EventSource::FunctionModules, 7 * i, 7 * i + 6);
  }
}

void SetWeatherLogicDefaults(Model& m, int first, int last) {
  if (!RecordRangeInTable(first, last, kWeatherFunctions)) return;
  FunctionsData& f = m.functions;
  for (int w = first; w <= last; ++w) {
    f.weatherEnabledText[w] = "0";
    f.weatherDescription[w].clear();
    // Every upper threshold text becomes "1" and every lower one, below, "0".
    for (auto* t : {&f.weatherSunEastUpper, &f.weatherSunSouthUpper, &f.weatherSunWestUpper,
                    &f.weatherTwilightUpper, &f.weatherOutsideTempUpper, &f.weatherInsideTempUpper,
                    &f.weatherWindUpper})
      (*t)[w] = "1";
    for (auto* t : {&f.weatherSunEastLower, &f.weatherSunSouthLower, &f.weatherSunWestLower,
                    &f.weatherTwilightLower, &f.weatherOutsideTempLower, &f.weatherInsideTempLower,
                    &f.weatherWindLower})
      (*t)[w] = "0";
    f.weatherInsideSensor[w] = "---";
    f.weatherWindDirectionText[w] = "1";
    f.weatherRainText[w] = "0";
    f.weatherSpareText[w] = "0";
    f.weatherWaitTime1[w] = kNoWait;
    f.weatherRepeatTime1[w] = kNoRepeat;
    f.weatherWaitTime2[w] = kNoWait;
    f.weatherRepeatTime2[w] = kNoRepeat;
    f.weatherLogicMode[w] = 0;
    for (auto* t : {&f.weatherSunEastMode, &f.weatherSunSouthMode, &f.weatherSunWestMode, &f.weatherTwilightMode,
                    &f.weatherOutsideTempMode, &f.weatherInsideTempMode, &f.weatherWindMode})
      (*t)[w] = 0;
    f.weatherWindDirection[w] = 0;
    f.weatherRainMode[w] = 0;
    f.weatherErrorMode[w] = 0;
    f.weatherSpareValue[w] = 0;
    // Both gates point at the function's own flag output: w = 5 gives 328 + 5 = 333.
    f.weatherGateOutput1[w] = static_cast<std::int16_t>(kWeatherFlagOutputBase + w);
    f.weatherGateOutput2[w] = static_cast<std::int16_t>(kWeatherFlagOutputBase + w);
    f.weatherGateOption[w] = 0;
    f.weatherActivationMode[w] = 1;
  }
}

void ClearThermostatLinks(Model& m, int t) {
  if (!RecordRangeInTable(t, t, kThermostats)) return;
  FunctionsData& f = m.functions;
  // Rows 2t and 2t+1 are thermostat t's two events; all 512 outputs of each are zeroed in both
  // tables, so t = 127 clears rows 254 and 255.
  for (auto* table : {&f.thermostatRegSwitchLink, &f.thermostatDezSwitchLink}) {
    (*table)[2 * t].fill(0);
    (*table)[2 * t + 1].fill(0);
  }
}

void SetThermostatIdentityDefaults(Model& m, int t) {
  if (!RecordRangeInTable(t, t, kThermostats)) return;
  FunctionsData& f = m.functions;
  // An empty sensor address makes ThermostatInUse report the thermostat as unused.
  f.thermostatSensorAddress[t].clear();
  f.thermostatEnabled[t] = "0";
  f.thermostatShowInWebApp[t] = "1";
  f.thermostatName[t].clear();
  f.thermostatSensorText[t].clear();
  f.thermostatSensor2[t] = "0";
  // All seven inputs get "9999", the not-used code.
  for (auto* input : {&f.thermostatHeatCoolInput, &f.thermostatNightInput, &f.thermostatAbsenceInput,
                      &f.thermostatComfortInput, &f.thermostatBoostInput, &f.thermostatWindowInput,
                      &f.thermostatValveTestInput})
    (*input)[t] = "9999";
}

void SetThermostatParameterDefaults(Model& m, int t) {
  if (!RecordRangeInTable(t, t, kThermostats)) return;
  FunctionsData& f = m.functions;
  f.thermostatHysteresis[t] = "0.6";
  f.thermostatValvePolarity[t] = "Stromlos geschlossen";
  f.thermostatValveFailState[t] = "Offen";
  f.thermostatValveDeblock[t] = "So 20:00:00 Uhr";
  f.thermostatAbsenceSetbackTimeout[t] = "1 Tag, 00 Std, 00 Min, 00 Sek";
  f.thermostatHeatUpTimeout[t] = "1 Tag, 00 Std, 00 Min, 00 Sek";
  f.thermostatMeanWeight1[t] = "1";
  f.thermostatAlarmLowerLimit[t] = "6.0";
  f.thermostatAlarmUpperLimit[t] = "45.0";
}

void SetThermostatSetpointDefaults(Model& m, int t) {
  if (!RecordRangeInTable(t, t, kThermostats)) return;
  FunctionsData& f = m.functions;
  f.thermostatSetpointLock[t] = "0";
  f.thermostatSetTemperatureHeating[t] = "21.0";
  f.thermostatSetTemperatureCooling[t] = "24.0";
  f.thermostatNightSetbackTemperatureHeating[t] = "18.0";
  f.thermostatNightSetbackTemperatureCooling[t] = "22.0";
  f.thermostatAbsenceSetbackTemperatureHeating[t] = "16.0";
  f.thermostatAbsenceSetbackTemperatureCooling[t] = "24.0";
  f.thermostatSetRangeBottom[t] = "16.0";
  f.thermostatSetRangeTop[t] = "28.0";
  f.thermostatSetbackRangeBottom[t] = "6.0";
  f.thermostatSetbackRangeTop[t] = "28.0";
}

void SetThermostatDefaults(Model& m, int t, int part) {
  // Checked here as well as in each part routine, so an out-of-range t returns before the part
  // code is looked at.
  if (!RecordRangeInTable(t, t, kThermostats)) return;
  // Part 1 clears the links together with the identity; a code outside 0..3 matches none of the
  // three conditions.
  if (part == 0 || part == 1) {
    ClearThermostatLinks(m, t);
    SetThermostatIdentityDefaults(m, t);
  }
  if (part == 0 || part == 2) SetThermostatParameterDefaults(m, t);
  if (part == 0 || part == 3) SetThermostatSetpointDefaults(m, t);
}

std::string FormatTimeHms(std::string_view text) {
  // The comparison is exact, so "Nicht warten" is cut up like a time.
  if (text == kNoWait || text == kNoRepeat) return std::string(text);
  std::string out;
  // Takes characters 1-2, 4-5 and 7-8 and skips the separators unchecked: "01.30.05" gives
  // "01h30m05s", and a short "01.3" gives "01h3ms".
  out.append(midView(text, 1, 2)).append("h").append(midView(text, 4, 2)).append("m").append(midView(text, 7, 2)).append("s");
  return out;
}

std::string FormatTimeDotted(std::string_view text) {
  if (text == kNoWait || text == kNoRepeat) return std::string(text);
  std::string out;
  // The same positions read from the shown form: "01h30m05s" gives "01.30.05".
  out.append(midView(text, 1, 2)).append(".").append(midView(text, 4, 2)).append(".").append(midView(text, 7, 2));
  return out;
}

std::optional<std::string> ScaledWindThreshold(std::string_view text, float scale) {
  // ToInt16 accepts every form of ParseWholeNumber, so "12.5" reads as 12 before scaling.
  const auto n = ToInt16(text);
  if (!n) return std::nullopt;
  // The product is formed in single precision, as the factor is kept; rounding is to nearest, halves to even.
  const float product = static_cast<float>(*n) * scale;
  // nearbyint rounds in the current rounding mode, halves to even under the default: "5" at scale
  // 0.5 gives 2.5 and then 2, and "-3" at 2.5 gives -8.
  const double rounded = std::nearbyint(static_cast<double>(product));
  // The negated range test also rejects a NaN product, as from a NaN scale.
  if (!(rounded >= INT16_MIN && rounded <= INT16_MAX)) return std::nullopt;
  return Dec(static_cast<std::int64_t>(rounded));
}

}  // namespace zav
