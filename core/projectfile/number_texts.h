#pragma once
// Text fields of the model that the project file holds as numbers: the wind thresholds of the weather
// functions and the decimal values of the thermostats. Every reader of every file generation takes them
// through these routines, so that a value that is no number never lands in the model: the element keeps its
// value (after NewProject, the value of a new project) and the failure goes to the reader (an error in the
// stopping mode, a value passed over in the skipping mode). What these routines store, the writer writes and
// the reader of the current format takes back unchanged.
#include <cstddef>
#include <string_view>

#include "model/text_table.h"
#include "projectfile/functions_field_order.h"
#include "projectfile/setup_reader.h"

namespace zav {

// A wind threshold: a 16-bit whole number, multiplied by the reading's speed scale (3.6 for older files)
// and stored as plain decimal text ("007" is stored as "7", "12.5" as "12").
bool ReadWindThreshold(std::string_view value, float scale, TextRef target, SetupReader& r);

// A decimal value of a thermostat (temperatures, hysteresis, weight): its first comma becomes a point, with
// the notice of the decimal-comma repair; then it must be a number ("21.5", "-3"), which is stored as it
// stands.
bool ReadThermostatDecimal(std::string_view value, TextRef target, SetupReader& r);

// Members 2 to 33 of thermostat t from a run of values (`next(v)` gives the next value, false when there is
// none): texts as they stand, the decimal values through ReadThermostatDecimal.
template <class Values>
void ReadThermostatSettings(FunctionsData& f, std::size_t t, Values& values, SetupReader& r) {
  for (std::size_t k = 0; k < fields::kThermostat.size(); ++k) {
    std::string_view v;
    if (!values.next(v)) continue;
    auto target = (f.*fields::kThermostat[k])[t];
    if (fields::IsThermostatDecimal(k)) ReadThermostatDecimal(v, target, r);
    else target = v;
  }
}

}  // namespace zav
