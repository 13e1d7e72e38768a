#pragma once
// Switching clocks and sequencer, timers, logic modules, function modules, weather functions, thermostats.
//
// Every table keeps its full extent for the whole run. Values read from a project file are stored as read
// (codes outside their documented ranges included); whoever uses one of them as an index checks its range.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/text_table.h"

namespace zav {

struct Model;

inline constexpr int kClockEntries = 256;      // ClockEntryIndex = 128*p + 16*day + row
inline constexpr int kClocks = 4;              // S1..S4
inline constexpr int kSequencerDateLines = 12;
inline constexpr int kLegacySequenceLines = 6;
inline constexpr int kClockReserveTexts = 15;
inline constexpr int kTimers = 64;
inline constexpr int kTimerSteps = 320;        // TimerStepIndex = timer*5 + step
inline constexpr int kTimerDurations = 256;    // TimerDurationIndex = timer*4 + k
inline constexpr int kStaircaseTimers = 8;
inline constexpr int kLogicModules = 32;       // LogicEventIndex = module*2 + (0: result 1, 1: result 0)
inline constexpr int kFunctionModules = 64;    // FunctionModuleEventIndex = module*7 + function
inline constexpr int kFunctionModuleTypes = 17;
inline constexpr int kWeatherFunctions = 32;   // WeatherEventIndex = function*2 + outcome
inline constexpr int kThermostats = 128;       // ThermostatEventIndex = thermostat*2 + (0 valve, 1 alarm)
inline constexpr int kThermostatEvents = 256;
inline constexpr int kThermostatOutputs = 512; // REG switch outputs / DEZ outputs
inline constexpr int kWeatherFlagOutputBase = 328;  // the flag output of weather function w is 328 + w

template <class T, std::size_t N>
using Table = std::array<T, N>;

struct FunctionsData {
  // ---- Switching clocks (256 entries by ClockEntryIndex) ----
  TextTable<kClockEntries> clockEntryText;      // description
  TextTable<kClockEntries> clockEntryTimeText;  // "hh.mm.ss", "hh.mm.ss mit Zufall", "Aufgang", ...; empty = free
  TextTable<kClockEntries> clockEntryActive;    // "1" active, "0" switched off
  Table<std::int16_t, kClockEntries> clockAstroMode{};        // 0..5
  Table<std::int16_t, kClockEntries> clockOffsetKind{};       // 0 none, 1 earlier, 2 later
  Table<std::int16_t, kClockEntries> clockEarlyLimitAction{}; // 0 switch at the limit, 1 do not switch
  Table<std::int16_t, kClockEntries> clockLateLimitAction{};
  TextTable<kClockEntries> clockOffsetText;          // "hh.mm.ss"
  TextTable<kClockEntries> clockEarlyLimitText;      // "hh.mm.ss" or empty
  TextTable<kClockEntries> clockLateLimitText;
  TextTable<kClockEntries> clockRandomEarlierText;
  TextTable<kClockEntries> clockRandomLaterText;
  Table<std::uint8_t, kClockEntries> clockEntryLinkedFlag{};  // older files only
  Table<std::uint8_t, kClockEntries> legacyClockEntryMark{};  // conversion of older projects only

  // ---- Clock sequencer (per clock S1..S4) ----
  TextTable<kClocks> clockName;
  Table<std::int16_t, kClocks> sequencerClockMode{};  // 0..4
  Table<std::int16_t, kClocks> clockMidnightMode{};
  Table<std::int16_t, kClocks> clockRestartMode{};
  Table<std::int16_t, kClocks> clockCatchUpSwitch{};
  Table<std::int16_t, kClocks> clockCatchUpDimmer{};
  Table<std::int16_t, kClocks> clockCatchUpTimer{};
  // Date lines: the date as "dd.mm.yyyy" (older files "dd.mm.yy"), independent of the PC's locale;
  // empty = line not in use.
  TextTable<kSequencerDateLines> sequencerDateText;
  Table<std::int16_t, kSequencerDateLines> sequencerEveryYear{};
  Table<Table<std::int16_t, kClocks>, kSequencerDateLines> clockDateState{};  // [date line][clock]: 0 ---, 1 Aus, 2 Ein

  // ---- Manual clock selection and clock synchronisation ----
  std::int32_t msaSpareValue = 0;
  std::int32_t msaInputAddress1 = -1;  // -1 = none
  std::int32_t msaInputAddress2 = -1;
  std::int32_t msaSwitchAddress = -1;  // switch module 0..63, -1 = none
  std::int16_t clockSyncMode = 0;      // 0 free running, 1 radio clock of the weather station, 2 time server
  TextTable<kClockReserveTexts> clockReserveText;
  Table<std::int16_t, kLegacySequenceLines> legacySequenceClock{};
  Table<std::int16_t, kLegacySequenceLines> legacySequenceWeekClock{};
  Table<std::int16_t, kLegacySequenceLines> legacySequenceDayClock{};

  // ---- Timers ----
  TextTable<kTimers> timerName;
  TextTable<kTimerDurations> timerDuration;  // e.g. "01h30m05s.5"; empty = not set
  Table<std::int16_t, kTimerSteps> timerStepLinkedFlag{};  // older files only
  Table<std::int16_t, kTimerSteps> legacyTimerStepMark{};  // conversion of older projects only
  Table<Table<std::int16_t, 3>, kStaircaseTimers> legacyStaircaseTime{};  // [timer][0 s, 1 min, 2 h]

  // ---- Logic modules (texts) ----
  TextTable<kLogicModules> logicActive;
  TextTable<kLogicModules> logicDescription;
  TextTable<kLogicModules> logicInputCount;  // "0" one input, "1" two, "2" three
  TextTable<kLogicModules> logicInput1;      // input signal code
  TextTable<kLogicModules> logicInput2;
  TextTable<kLogicModules> logicInput3;
  TextTable<kLogicModules> logicResultTable;  // 8 characters; position 8 - k = result of combination k
  TextTable<kLogicModules> logicWaitTime1;    // WaitTimeText
  TextTable<kLogicModules> logicWaitTime2;
  TextTable<kLogicModules> logicRepeatTime1;
  TextTable<kLogicModules> logicRepeatTime2;

  // ---- Function modules (texts) ----
  TextTable<kFunctionModuleTypes> functionModuleTypeList;  // "00Trigger = F0, ..."
  TextTable<kFunctionModules> functionModuleActive;
  TextTable<kFunctionModules> functionModuleDescription;
  TextTable<kFunctionModules> functionModuleSelect0;
  TextTable<kFunctionModules> functionModuleSelect1;
  TextTable<kFunctionModules> functionModuleEnable0;
  TextTable<kFunctionModules> functionModuleEnable1;
  TextTable<kFunctionModules> functionModuleEnableMode;  // "0".."3"
  TextTable<kFunctionModules> functionModuleType;        // "0".."16", no leading zero
  TextTable<kFunctionModules> functionModuleLongPressTime;
  TextTable<kFunctionModules> functionModuleReserve1;
  TextTable<kFunctionModules> functionModuleReserve2;
  TextTable<kFunctionModules> functionModuleReserve3;

  // ---- Weather functions ----
  TextTable<kWeatherFunctions> weatherEnabledText;
  TextTable<kWeatherFunctions> weatherDescription;
  TextTable<kWeatherFunctions> weatherSunEastUpper;
  TextTable<kWeatherFunctions> weatherSunSouthUpper;
  TextTable<kWeatherFunctions> weatherSunWestUpper;
  TextTable<kWeatherFunctions> weatherTwilightUpper;
  TextTable<kWeatherFunctions> weatherOutsideTempUpper;
  TextTable<kWeatherFunctions> weatherInsideTempUpper;
  TextTable<kWeatherFunctions> weatherWindUpper;
  TextTable<kWeatherFunctions> weatherWindDirectionText;
  TextTable<kWeatherFunctions> weatherRainText;
  TextTable<kWeatherFunctions> weatherSpareText;
  TextTable<kWeatherFunctions> weatherWaitTime1;    // WaitTimeText
  TextTable<kWeatherFunctions> weatherRepeatTime1;
  TextTable<kWeatherFunctions> weatherWaitTime2;
  TextTable<kWeatherFunctions> weatherRepeatTime2;
  Table<std::int16_t, kWeatherFunctions> weatherLogicMode{};  // 0 ODER, 1 UND
  Table<std::int16_t, kWeatherFunctions> weatherSunEastMode{};
  Table<std::int16_t, kWeatherFunctions> weatherSunSouthMode{};
  Table<std::int16_t, kWeatherFunctions> weatherSunWestMode{};
  Table<std::int16_t, kWeatherFunctions> weatherTwilightMode{};
  Table<std::int16_t, kWeatherFunctions> weatherOutsideTempMode{};
  Table<std::int16_t, kWeatherFunctions> weatherInsideTempMode{};
  Table<std::int16_t, kWeatherFunctions> weatherWindMode{};
  Table<std::int16_t, kWeatherFunctions> weatherWindDirection{};
  Table<std::int16_t, kWeatherFunctions> weatherRainMode{};
  Table<std::int16_t, kWeatherFunctions> weatherErrorMode{};
  Table<std::int16_t, kWeatherFunctions> weatherSpareValue{};
  Table<std::int16_t, kWeatherFunctions> weatherActivationMode{};
  Table<std::int16_t, kWeatherFunctions> weatherGateOutput1{};  // switch output 0..511
  Table<std::int16_t, kWeatherFunctions> weatherGateOutput2{};
  Table<std::int16_t, kWeatherFunctions> weatherGateOption{};   // 0 none, 1 single, 2 UND, 3 ODER
  TextTable<kWeatherFunctions> weatherSunEastLower;
  TextTable<kWeatherFunctions> weatherSunSouthLower;
  TextTable<kWeatherFunctions> weatherSunWestLower;
  TextTable<kWeatherFunctions> weatherTwilightLower;
  TextTable<kWeatherFunctions> weatherOutsideTempLower;
  TextTable<kWeatherFunctions> weatherInsideTempLower;
  TextTable<kWeatherFunctions> weatherWindLower;
  TextTable<kWeatherFunctions> weatherInsideSensor;  // copy of a ThermostatSensorText; "---" = none
  std::int16_t weatherStationType = 2;                        // 2 = no weather station

  // ---- Thermostats (texts); in use when thermostatSensorAddress is not empty ----
  TextTable<kThermostats> thermostatSensorAddress;
  TextTable<kThermostats> thermostatEnabled;
  TextTable<kThermostats> thermostatShowInWebApp;
  TextTable<kThermostats> thermostatSetpointLock;
  TextTable<kThermostats> thermostatName;
  TextTable<kThermostats> thermostatSensorText;
  TextTable<kThermostats> thermostatSensor2;
  TextTable<kThermostats> thermostatHeatCoolInput;  // switch output 0..511, "9999" = not used
  TextTable<kThermostats> thermostatNightInput;
  TextTable<kThermostats> thermostatAbsenceInput;
  TextTable<kThermostats> thermostatComfortInput;
  TextTable<kThermostats> thermostatBoostInput;
  TextTable<kThermostats> thermostatWindowInput;
  TextTable<kThermostats> thermostatValveTestInput;
  TextTable<kThermostats> thermostatHysteresis;
  TextTable<kThermostats> thermostatValvePolarity;
  TextTable<kThermostats> thermostatValveFailState;
  TextTable<kThermostats> thermostatValveDeblock;
  TextTable<kThermostats> thermostatAbsenceSetbackTimeout;
  TextTable<kThermostats> thermostatHeatUpTimeout;
  TextTable<kThermostats> thermostatMeanWeight1;
  TextTable<kThermostats> thermostatAlarmLowerLimit;
  TextTable<kThermostats> thermostatAlarmUpperLimit;
  TextTable<kThermostats> thermostatSetTemperatureHeating;
  TextTable<kThermostats> thermostatSetTemperatureCooling;
  TextTable<kThermostats> thermostatNightSetbackTemperatureHeating;
  TextTable<kThermostats> thermostatNightSetbackTemperatureCooling;
  TextTable<kThermostats> thermostatAbsenceSetbackTemperatureHeating;
  TextTable<kThermostats> thermostatAbsenceSetbackTemperatureCooling;
  TextTable<kThermostats> thermostatSetRangeBottom;
  TextTable<kThermostats> thermostatSetRangeTop;
  TextTable<kThermostats> thermostatSetbackRangeBottom;
  TextTable<kThermostats> thermostatSetbackRangeTop;
  // The thermostat link tables [event 0..255][output 0..511]: 1 = the output follows the event's signal.
  // Cells hold single digits.
  Table<Table<std::int16_t, kThermostatOutputs>, kThermostatEvents> thermostatRegSwitchLink{};
  Table<Table<std::int16_t, kThermostatOutputs>, kThermostatEvents> thermostatDezSwitchLink{};

  friend bool operator==(const FunctionsData&, const FunctionsData&) = default;
};

// The steps of the new-project reset that concern these tables; called for every step number in order.
void FunctionsNewProjectStep(Model& m, int step);

// Fills FunctionModuleTypeList (the 17 module types, "00..." to "16...").
void FillFunctionModuleTypeList(FunctionsData& f);

// Default routines: reset the records first..last in ascending order. A range with first > last or with a
// record number outside the table changes nothing (model/record_range.h).
// Logic modules: also clears the action-table columns of the events 2m and 2m + 1.
void SetLogicModuleDefaults(Model& m, int first, int last);
// Function modules: also clears the action-table columns of the events 7m .. 7m + 6.
void SetFunctionModuleDefaults(Model& m, int first, int last);
// Weather functions: the record only (no action tables, no station type, no flag output names).
void SetWeatherLogicDefaults(Model& m, int first, int last);

// Thermostat t, by part code: 0 everything, 1 link columns, identity and inputs, 2 control parameters,
// 3 setpoint lock, setpoints and limits; any other code, and a thermostat outside 0..127, changes nothing.
void SetThermostatDefaults(Model& m, int t, int part);
void ClearThermostatLinks(Model& m, int t);
void SetThermostatIdentityDefaults(Model& m, int t);
void SetThermostatParameterDefaults(Model& m, int t);
void SetThermostatSetpointDefaults(Model& m, int t);
inline bool ThermostatInUse(const FunctionsData& f, int t) { return !f.thermostatSensorAddress[t].empty(); }

// WaitTimeText: stored "HH.MM.SS" <-> shown "HHhMMmSSs"; the words "nicht warten" and "nicht wiederholen"
// (exact case) pass unchanged. Fields beyond the end of a shorter text are empty; digits are not checked.
std::string FormatTimeHms(std::string_view text);
std::string FormatTimeDotted(std::string_view text);

// A wind threshold as read from a file, converted to a whole number, multiplied by `scale` and rounded to the
// nearest whole number (halves to even), as plain decimal text. Nothing when the text is not a 16-bit whole
// number or the result leaves the 16-bit range.
std::optional<std::string> ScaledWindThreshold(std::string_view text, float scale);

}  // namespace zav
