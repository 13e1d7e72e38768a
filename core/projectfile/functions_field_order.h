#pragma once
// The order in which the project file keeps the fields of weather functions, logic modules, function modules
// and thermostats (shared by the readers of every file generation).
#include <array>

#include "model/functions.h"

namespace zav::fields {

using F = FunctionsData;
template <std::size_t N>
using TextMember = TextTable<N> F::*;
template <std::size_t N>
using NumberMember = Table<std::int16_t, N> F::*;

// Section "Wetterparameter": 16 texts, then 13 numbers per function.
inline constexpr std::array<TextMember<kWeatherFunctions>, 16> kWeatherTexts = {
    &F::weatherEnabledText,      &F::weatherDescription,       &F::weatherSunEastUpper,
    &F::weatherSunSouthUpper,    &F::weatherSunWestUpper,      &F::weatherTwilightUpper,
    &F::weatherOutsideTempUpper, &F::weatherInsideTempUpper,   &F::weatherWindUpper,
    &F::weatherWindDirectionText, &F::weatherRainText,         &F::weatherSpareText,
    &F::weatherWaitTime1,        &F::weatherRepeatTime1,       &F::weatherWaitTime2,
    &F::weatherRepeatTime2};
inline constexpr std::array<NumberMember<kWeatherFunctions>, 13> kWeatherNumbers = {
    &F::weatherLogicMode,    &F::weatherSunEastMode,      &F::weatherSunSouthMode,     &F::weatherSunWestMode,
    &F::weatherTwilightMode, &F::weatherOutsideTempMode,  &F::weatherInsideTempMode,   &F::weatherWindMode,
    &F::weatherWindDirection, &F::weatherRainMode,        &F::weatherErrorMode,        &F::weatherSpareValue,
    &F::weatherActivationMode};
// Section "Wetterstation: Neue Parameter": the lower thresholds and the sensor, then eight fillers.
inline constexpr std::array<TextMember<kWeatherFunctions>, 8> kWeatherLower = {
    &F::weatherSunEastLower,     &F::weatherSunSouthLower,  &F::weatherSunWestLower, &F::weatherTwilightLower,
    &F::weatherOutsideTempLower, &F::weatherInsideTempLower, &F::weatherWindLower,   &F::weatherInsideSensor};
inline constexpr int kWeatherFillers = 8;

inline constexpr std::array<TextMember<kLogicModules>, 11> kLogic = {
    &F::logicActive,      &F::logicDescription, &F::logicInputCount, &F::logicInput1,
    &F::logicInput2,      &F::logicInput3,      &F::logicResultTable, &F::logicWaitTime1,
    &F::logicWaitTime2,   &F::logicRepeatTime1, &F::logicRepeatTime2};

inline constexpr std::array<TextMember<kFunctionModules>, 12> kFunctionModule = {
    &F::functionModuleActive,        &F::functionModuleDescription, &F::functionModuleSelect0,
    &F::functionModuleSelect1,       &F::functionModuleEnable0,     &F::functionModuleEnable1,
    &F::functionModuleEnableMode,    &F::functionModuleType,        &F::functionModuleLongPressTime,
    &F::functionModuleReserve1,      &F::functionModuleReserve2,    &F::functionModuleReserve3};

// Members 2 to 33 of a thermostat in use (member 1 is the sensor address).
inline constexpr std::array<TextMember<kThermostats>, 32> kThermostat = {
    &F::thermostatEnabled,
    &F::thermostatShowInWebApp,
    &F::thermostatSetpointLock,
    &F::thermostatName,
    &F::thermostatSensorText,
    &F::thermostatSensor2,
    &F::thermostatHeatCoolInput,
    &F::thermostatNightInput,
    &F::thermostatAbsenceInput,
    &F::thermostatComfortInput,
    &F::thermostatBoostInput,
    &F::thermostatWindowInput,
    &F::thermostatValveTestInput,
    &F::thermostatHysteresis,
    &F::thermostatValvePolarity,
    &F::thermostatValveFailState,
    &F::thermostatValveDeblock,
    &F::thermostatAbsenceSetbackTimeout,
    &F::thermostatHeatUpTimeout,
    &F::thermostatMeanWeight1,
    &F::thermostatAlarmLowerLimit,
    &F::thermostatAlarmUpperLimit,
    &F::thermostatSetTemperatureHeating,
    &F::thermostatSetTemperatureCooling,
    &F::thermostatNightSetbackTemperatureHeating,
    &F::thermostatNightSetbackTemperatureCooling,
    &F::thermostatAbsenceSetbackTemperatureHeating,
    &F::thermostatAbsenceSetbackTemperatureCooling,
    &F::thermostatSetRangeBottom,
    &F::thermostatSetRangeTop,
    &F::thermostatSetbackRangeBottom,
    &F::thermostatSetbackRangeTop};

// Members 15 and 21 to 33 (kThermostat[13] and kThermostat[19..31]) hold decimal numbers: the hysteresis,
// the weight of sensor 1, the alarm limits, the setpoints and the range limits.
constexpr bool IsThermostatDecimal(std::size_t index) { return index == 13 || index >= 19; }
static_assert(kThermostat[13] == &F::thermostatHysteresis && kThermostat[18] == &F::thermostatHeatUpTimeout &&
              kThermostat[19] == &F::thermostatMeanWeight1);
}  // namespace zav::fields
