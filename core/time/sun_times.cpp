/*
 * Converts between calendar dates and Moment day counts with integer era arithmetic, then uses
 * Moment values for a sun model at a fixed site and for the summer-time rule. ShownSunTimesOf
 * combines both: it computes raw sunrise and sunset for a day, shifts them by the summer-time flag
 * and rounds to seconds. All date helpers go through daysFromCivil and civilFromDays, so Moment
 * 25569 is 1 January 1970.
 */
#include "time/sun_times.h"

#include <cmath>
#include <optional>

#include "model/conversions.h"

namespace zav {
namespace {

// The sun model works with this truncated value of pi; its results depend on it.
constexpr double kPi = 3.141592653;

// Days from 1 March of year 0 style civil calendar (proleptic Gregorian) to 1970-01-01 based count.
long daysFromCivil(int y, int m, int d) {
  // Example: 1 January 1970 counts as month 1 of 1969 here and returns 0, so MomentFromDate(1970,
  // 1, 1) equals kEpochOffset.
  y -= m <= 2 ? 1 : 0;
  // The era is floored for negative years so that yoe stays in 0..399.
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Days between 30 December 1899 and 1 January 1970.
constexpr long kEpochOffset = 25569;

void civilFromDays(long z, int& y, int& m, int& d) {
  // This is the inverse of daysFromCivil: day 0 yields 1970-01-01, and the era is floored the same
  // way for very early days.
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

int yearOf(Moment m) {
  int y = 0, mo = 0, d = 0;
  // Flooring drops the time of day, so every moment of a day maps to that day's date.
  civilFromDays(static_cast<long>(std::floor(m)) - kEpochOffset, y, mo, d);
  return y;
}

// The last Sunday on or before the given day.
Moment lastSundayUpTo(int year, int month, int day) {
  const Moment end = MomentFromDate(year, month, day);
  // 1970-01-01 was a Thursday: weekday 0 = Sunday.
  const long days = static_cast<long>(end) - kEpochOffset;
  // Adding 7 keeps the remainder non-negative for days before 1970, and adding 4 puts day 0, a
  // Thursday, at weekday 4. Example: 1 January 1970 gives 4, so the result is 28 December 1969.
  const long weekday = ((days % 7) + 7 + 4) % 7;
  return end - static_cast<double>(weekday);
}

// A field of a time text: the two characters at `pos` (fewer at the end of the text), read by the program's
// whole-number conversion; nothing when the field is empty or no number.
std::optional<std::int64_t> readField(std::string_view t, std::size_t pos) {
  if (pos >= t.size()) return std::nullopt;
  return ParseWholeNumber(t.substr(pos, 2), -9, 99);
}

struct SunTerms {
  double t, e, k;
};

SunTerms sunTerms(double longitude, double latitude, Moment m) {
  // n counts days from 31 December of the previous year, so midnight of 1 January gives 1, with
  // the time of day as a fraction.
  const double n = m - MomentFromDate(yearOf(m) - 1, 12, 31);
  const double h0 = (-50.0 / 60.0) * kPi / 180.0;
  const double b = latitude * kPi / 180.0;
  const double l = longitude * kPi / 180.0;
  const double decl = 0.40954 * std::sin((n - 79.35) * 0.0172);
  const double x = (std::sin(h0) - std::sin(decl) * std::sin(b)) / (std::cos(decl) * std::cos(b));
  // atan(-x/sqrt(1-x*x)) + pi/2 is the arc cosine of x, turned into hours by 12/pi.
  const double t = (std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0)) * 12 / kPi;
  const double e = -0.1752 * std::sin(0.03343 * n + 0.5474) - 0.134 * std::sin(0.018234 * n - 0.1939);
  // Converts l back to degrees; for the site longitude -8.53 this is (15 + 8.53) * 4 / 60, about
  // 1.57 hours.
  const double k = (15 - l * 180 / kPi) * 4 / 60;
  return {t, e, k};
}

}  // namespace

Moment MomentFromDate(int year, int month, int day) {
  return static_cast<double>(daysFromCivil(year, month, day) + kEpochOffset);
}

double ParseTimeSeconds(std::string_view text) {
  const auto h = readField(text, 0);
  const auto m = readField(text, 3);
  const auto s = readField(text, 6);
  if (!h || !m || !s) return 0;
  return std::floor(static_cast<double>(*h * 3600 + *m * 60 + *s));
}

std::int16_t IsSummerTime(Moment m) {
  // The year is taken from the moment one hour later, so 31 December at 23:30 is judged by the
  // next year's Sundays. Both bounds get the same hour added as the moment.
  const Moment shifted = m + 1.0 / 24.0;
  const int y = yearOf(shifted);
  const Moment start = lastSundayUpTo(y, 3, 31) + 1.0 / 24.0;
  const Moment end = lastSundayUpTo(y, 10, 31) + 1.0 / 24.0;
  return (start <= shifted && shifted < end) ? 1 : 0;
}

double SunriseTime(double longitude, double latitude, Moment m) {
  const SunTerms s = sunTerms(longitude, latitude, m);
  return (s.k + (12 - s.t - s.e)) / 24;
}

double SunsetTime(double longitude, double latitude, Moment m) {
  const SunTerms s = sunTerms(longitude, latitude, m);
  return (s.k + (s.t + 12 - s.e)) / 24;
}

ShownSunTimes ShownSunTimesOf(int year, int month, int day) {
  const Moment d = MomentFromDate(year, month, day);
  double rise = SunriseTime(SiteLongitude, SiteLatitude, d);
  double set = SunsetTime(SiteLongitude, SiteLatitude, d);
  // Outside summer time both times move one hour earlier; the results are not folded into one day.
  if (IsSummerTime(d) == 0) {
    rise -= 1.0 / 24;
    set -= 1.0 / 24;
  }
  return {static_cast<int>(std::lround(rise * 86400)), static_cast<int>(std::lround(set * 86400))};
}

CivilDate DateOfMoment(Moment m) {
  CivilDate d;
  civilFromDays(static_cast<long>(std::floor(m)) - kEpochOffset, d.year, d.month, d.day);
  return d;
}

int WeekdayOf(const CivilDate& d) {
  const long days = daysFromCivil(d.year, d.month, d.day);
  return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

CivilDate LastSundayOf(int year, int month) {
  const int last = month == 2 ? 28 : (month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31);
  return DateOfMoment(lastSundayUpTo(year, month, last));
}

// Example: DayOfYear(2023, 366) is 1 January 2024, and n = 0 gives 31 December of the year before.
CivilDate DayOfYear(int year, int n) { return DateOfMoment(MomentFromDate(year, 1, 1) + (n - 1)); }

int DayNumberInYear(const CivilDate& d) {
  // Example: 1 March 2024 gives 61.
  return static_cast<int>(daysFromCivil(d.year, d.month, d.day) - daysFromCivil(d.year, 1, 1)) + 1;
}

int SecondsOfDayFraction(double fraction) {
  // The remainder keeps its sign, so negative fractions are lifted by a day: -0.25 gives 64800,
  // and 1.5 gives 43200.
  long s = std::lround(fraction * 86400.0) % 86400;
  if (s < 0) s += 86400;
  return static_cast<int>(s);
}

}  // namespace zav
