#pragma once
// The texts of the sun-info window: a day's sun times and the clock-change days, and the year list.
#include <functional>
#include <string>

#include "time/sun_times.h"

namespace zav {

// "hh:mm:ss" of whole seconds of the day.
std::string ColonTimeOfSeconds(int seconds);

// The year list: "Sonnenauf- und -untergang", then per month a heading and one line per day
// "<date>   A: hh:mm:ss   U: hh:mm:ss", all lines ended by CR LF. `formatDate` writes a date as the window
// shows dates.
std::string SunYearList(int year, const std::function<std::string(const CivilDate&)>& formatDate);

// The hint text shown before the first list.
std::string SunInfoHintText();

}  // namespace zav
