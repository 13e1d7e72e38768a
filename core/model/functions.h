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
  Table<std::string, kClockEntries> clockEntryText;      // description
  Table<std::string, kClockEntries> clockEntryTimeText;  // "hh.mm.ss", "hh.mm.ss mit Zufall", "Aufgang", ...; empty = free
  Table<std::string, kClockEntries> clockEntryActive;    // "1" active, "0" switched off
  Table<std::int16_t, kClockEntries> clockAstroMode{};        // 0..5
  Table<std::int16_t, kClockEntries> clockOffsetKind{};       // 0 none, 1 earlier, 2 later
  Table<std::int16_t, kClockEntries> clockEarlyLimitAction{}; // 0 switch at the limit, 1 do not switch
  Table<std::int16_t, kClockEntries> clockLateLimitAction{};
  Table<std::string, kClockEntries> clockOffsetText;          // "hh.mm.ss"
  Table<std::string, kClockEntries> clockEarlyLimitText;      // "hh.mm.ss" or empty
  Table<std::string, kClockEntries> clockLateLimitText;
  Table<std::string, kClockEntries> clockRandomEarlierText;
  Table<std::string, kClockEntries> clockRandomLaterText;
  Table<std::uint8_t, kClockEntries> clockEntryLinkedFlag{};  // older files only
  Table<std::uint8_t, kClockEntries> legacyClockEntryMark{};  // conversion of older projects only

  // ---- Clock sequencer (per clock S1..S4) ----
  Table<std::string, kClocks> clockName;
  Table<std::int16_t, kClocks> sequencerClockMode{};  // 0..4
  Table<std::int16_t, kClocks> clockMidnightMode{};
  Table<std::int16_t, kClocks> clockRestartMode{};
  Table<std::int16_t, kClocks> clockCatchUpSwitch{};
  Table<std::int16_t, kClocks> clockCatchUpDimmer{};
  Table<std::int16_t, kClocks> clockCatchUpTimer{};
  // Date lines: the date as "dd.mm.yyyy" (older files "dd.mm.yy"), independent of the PC's locale;
  // empty = line not in use.
  Table<std::string, kSequencerDateLines> sequencerDateText;
  Table<std::int16_t, kSequencerDateLines> sequencerEveryYear{};
  Table<Table<std::int16_t, kClocks>, kSequencerDateLines> clockDateState{};  // [date line][clock]: 0 ---, 1 Aus, 2 Ein

  // ---- Manual clock selection and clock synchronisation ----
  std::int32_t msaSpareValue = 0;
  std::int32_t msaInputAddress1 = -1;  // -1 = none
  std::int32_t msaInputAddress2 = -1;
  std::int32_t msaSwitchAddress = -1;  // switch module 0..63, -1 = none
  std::int16_t clockSyncMode = 0;      // 0 free running, 1 radio clock of the weather station, 2 time server
  Table<std::string, kClockReserveTexts> clockReserveText;
  Table<std::int16_t, kLegacySequenceLines> legacySequenceClock{};
  Table<std::int16_t, kLegacySequenceLines> legacySequenceWeekClock{};
  Table<std::int16_t, kLegacySequenceLines> legacySequenceDayClock{};

  // ---- Timers ----
  Table<std::string, kTimers> timerName;
  Table<std::string, kTimerDurations> timerDuration;  // e.g. "01h30m05s.5"; empty = not set
  Table<std::int16_t, kTimerSteps> timerStepLinkedFlag{};  // older files only
  Table<std::int16_t, kTimerSteps> legacyTimerStepMark{};  // conversion of older projects only
  Table<Table<std::int16_t, 3>, kStaircaseTimers> legacyStaircaseTime{};  // [timer][0 s, 1 min, 2 h]

  // ---- Logic modules (texts) ----
  Table<std::string, kLogicModules> logicActive;
  Table<std::string, kLogicModules> logicDescription;
  Table<std::string, kLogicModules> logicInputCount;  // "0" one input, "1" two, "2" three
  Table<std::string, kLogicModules> logicInput1;      // input signal code
  Table<std::string, kLogicModules> logicInput2;
  Table<std::string, kLogicModules> logicInput3;
  Table<std::string, kLogicModules> logicResultTable;  // 8 characters; position 8 - k = result of combination k
  Table<std::string, kLogicModules> logicWaitTime1;    // WaitTimeText
  Table<std::string, kLogicModules> logicWaitTime2;
  Table<std::string, kLogicModules> logicRepeatTime1;
  Table<std::string, kLogicModules> logicRepeatTime2;

  // ---- Function modules (texts) ----
  Table<std::string, kFunctionModuleTypes> functionModuleTypeList;  // "00Trigger = F0, ..."
  Table<std::string, kFunctionModules> functionModuleActive;
  Table<std::string, kFunctionModules> functionModuleDescription;
  Table<std::string, kFunctionModules> functionModuleSelect0;
  Table<std::string, kFunctionModules> functionModuleSelect1;
  Table<std::string, kFunctionModules> functionModuleEnable0;
  Table<std::string, kFunctionModules> functionModuleEnable1;
  Table<std::string, kFunctionModules> functionModuleEnableMode;  // "0".."3"
  Table<std::string, kFunctionModules> functionModuleType;        // "0".."16", no leading zero
  Table<std::string, kFunctionModules> functionModuleLongPressTime;
  Table<std::string, kFunctionModules> functionModuleReserve1;
  Table<std::string, kFunctionModules> functionModuleReserve2;
  Table<std::string, kFunctionModules> functionModuleReserve3;

  // ---- Weather functions ----
  Table<std::string, kWeatherFunctions> weatherEnabledText;
  Table<std::string, kWeatherFunctions> weatherDescription;
  Table<std::string, kWeatherFunctions> weatherSunEastUpper;
  Table<std::string, kWeatherFunctions> weatherSunSouthUpper;
  Table<std::string, kWeatherFunctions> weatherSunWestUpper;
  Table<std::string, kWeatherFunctions> weatherTwilightUpper;
  Table<std::string, kWeatherFunctions> weatherOutsideTempUpper;
  Table<std::string, kWeatherFunctions> weatherInsideTempUpper;
  Table<std::string, kWeatherFunctions> weatherWindUpper;
  Table<std::string, kWeatherFunctions> weatherWindDirectionText;
  Table<std::string, kWeatherFunctions> weatherRainText;
  Table<std::string, kWeatherFunctions> weatherSpareText;
  Table<std::string, kWeatherFunctions> weatherWaitTime1;    // WaitTimeText
  Table<std::string, kWeatherFunctions> weatherRepeatTime1;
  Table<std::string, kWeatherFunctions> weatherWaitTime2;
  Table<std::string, kWeatherFunctions> weatherRepeatTime2;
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
  Table<std::string, kWeatherFunctions> weatherSunEastLower;
  Table<std::string, kWeatherFunctions> weatherSunSouthLower;
  Table<std::string, kWeatherFunctions> weatherSunWestLower;
  Table<std::string, kWeatherFunctions> weatherTwilightLower;
  Table<std::string, kWeatherFunctions> weatherOutsideTempLower;
  Table<std::string, kWeatherFunctions> weatherInsideTempLower;
  Table<std::string, kWeatherFunctions> weatherWindLower;
  Table<std::string, kWeatherFunctions> weatherInsideSensor;  // copy of a ThermostatSensorText; "---" = none
  std::int16_t weatherStationType = 2;                        // 2 = no weather station

  // ---- Thermostats (texts); in use when thermostatSensorAddress is not empty ----
  Table<std::string, kThermostats> thermostatSensorAddress;
  Table<std::string, kThermostats> thermostatEnabled;
  Table<std::string, kThermostats> thermostatShowInWebApp;
  Table<std::string, kThermostats> thermostatSetpointLock;
  Table<std::string, kThermostats> thermostatName;
  Table<std::string, kThermostats> thermostatSensorText;
  Table<std::string, kThermostats> thermostatSensor2;
  Table<std::string, kThermostats> thermostatHeatCoolInput;  // switch output 0..511, "9999" = not used
  Table<std::string, kThermostats> thermostatNightInput;
  Table<std::string, kThermostats> thermostatAbsenceInput;
  Table<std::string, kThermostats> thermostatComfortInput;
  Table<std::string, kThermostats> thermostatBoostInput;
  Table<std::string, kThermostats> thermostatWindowInput;
  Table<std::string, kThermostats> thermostatValveTestInput;
  Table<std::string, kThermostats> thermostatHysteresis;
  Table<std::string, kThermostats> thermostatValvePolarity;
  Table<std::string, kThermostats> thermostatValveFailState;
  Table<std::string, kThermostats> thermostatValveDeblock;
  Table<std::string, kThermostats> thermostatAbsenceSetbackTimeout;
  Table<std::string, kThermostats> thermostatHeatUpTimeout;
  Table<std::string, kThermostats> thermostatMeanWeight1;
  Table<std::string, kThermostats> thermostatAlarmLowerLimit;
  Table<std::string, kThermostats> thermostatAlarmUpperLimit;
  Table<std::string, kThermostats> thermostatSetTemperatureHeating;
  Table<std::string, kThermostats> thermostatSetTemperatureCooling;
  Table<std::string, kThermostats> thermostatNightSetbackTemperatureHeating;
  Table<std::string, kThermostats> thermostatNightSetbackTemperatureCooling;
  Table<std::string, kThermostats> thermostatAbsenceSetbackTemperatureHeating;
  Table<std::string, kThermostats> thermostatAbsenceSetbackTemperatureCooling;
  Table<std::string, kThermostats> thermostatSetRangeBottom;
  Table<std::string, kThermostats> thermostatSetRangeTop;
  Table<std::string, kThermostats> thermostatSetbackRangeBottom;
  Table<std::string, kThermostats> thermostatSetbackRangeTop;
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

// Default routines: reset the records first..last in ascending order (nothing when first > last). A record
// number outside the table throws std::out_of_range before anything is changed.
// Logic modules: also clears the action-table columns of the events 2m and 2m + 1.
void SetLogicModuleDefaults(Model& m, int first, int last);
// Function modules: also clears the action-table columns of the events 7m .. 7m + 6.
void SetFunctionModuleDefaults(Model& m, int first, int last);
// Weather functions: the record only (no action tables, no station type, no flag output names).
void SetWeatherLogicDefaults(Model& m, int first, int last);

// Thermostat t, by part code: 0 everything, 1 link columns, identity and inputs, 2 control parameters,
// 3 setpoint lock, setpoints and limits; any other code changes nothing.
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
