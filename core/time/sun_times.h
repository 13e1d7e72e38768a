#pragma once
// Sun times at the installation's site and the summer-time rule, and the seconds of a "hh.mm.ss" time text.
#include <cstdint>
#include <string_view>

namespace zav {

// A moment: days since 30 December 1899, the time of day as fraction (0.5 is noon).
using Moment = double;

// The moment of a calendar date at midnight.
Moment MomentFromDate(int year, int month, int day);

// The site every caller passes.
inline constexpr double SiteLatitude = 47.38;
inline constexpr double SiteLongitude = -8.53;

// H*3600 + M*60 + S from the characters 1-2, 4-5 and 7-8 of a time text; 0 when a field is not a number.
double ParseTimeSeconds(std::string_view text);

// 1 in summer time (last Sunday of March, 01:00, up to the last Sunday of October, 01:00), else 0.
std::int16_t IsSummerTime(Moment m);

// Raw sunrise and sunset as day fractions (not folded into 0..1).
double SunriseTime(double longitude, double latitude, Moment m);
double SunsetTime(double longitude, double latitude, Moment m);

// Sunrise and sunset of a day at the site as shown to the user: one hour earlier in winter time, in whole
// seconds of the day (rounded to the nearest second).
struct ShownSunTimes {
  int sunriseSeconds;
  int sunsetSeconds;
};
ShownSunTimes ShownSunTimesOf(int year, int month, int day);

}  // namespace zav
