#pragma once
// The digit form of the thermostat link tables: per thermostat in use one text of 1024 digits, the valve and
// alarm cells of output 0, then those of output 1, and so on.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "model/functions.h"

namespace zav {

using ThermoLinkTable = Table<Table<std::int16_t, kThermostatOutputs>, kThermostatEvents>;

// Appends the 1024 digits of thermostat t. Cells hold single digits; a cell outside 0..9 would shift every
// later cell, so it is written as "1" when positive and "0" otherwise.
void AppendThermoMatrixDigits(const ThermoLinkTable& table, int t, std::string& out);

// Stores the digits of thermostat t into its two event rows, cell by cell. `alarmTwoToOne` turns an alarm
// digit 2 into 1 (the REG table). A position that holds no digit (also one beyond the end of a short text)
// leaves its cell unchanged and calls `badCell`, which may throw to end the reading there.
void ParseThermoMatrixDigits(std::string_view digits, ThermoLinkTable& table, int t, bool alarmTwoToOne,
                             const std::function<void()>& badCell);

}  // namespace zav
