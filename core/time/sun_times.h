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

// Calendar dates (proleptic Gregorian).
struct CivilDate {
  int year = 0, month = 0, day = 0;
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};
// The date of a moment (its day part).
CivilDate DateOfMoment(Moment m);
// 0 = Sunday .. 6 = Saturday.
int WeekdayOf(const CivilDate& d);
// The last Sunday of a month (31 March or 31 October minus the days since the preceding Sunday).
CivilDate LastSundayOf(int year, int month);
// Day n of a year, counted from 1 January = 1; n beyond the year's end runs into the next year.
CivilDate DayOfYear(int year, int n);
// The day number of a date within its year, 1 January = 1.
int DayNumberInYear(const CivilDate& d);
// Whole seconds of a day fraction, rounded to the nearest second and folded into one day.
int SecondsOfDayFraction(double fraction);

}  // namespace zav
