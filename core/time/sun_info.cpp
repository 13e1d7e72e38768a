/*
 * Builds the texts of the sun-info window from ShownSunTimesOf. Times are written with
 * ColonTimeOfSeconds, and the date format is left to the caller's formatDate.
 */
#include "time/sun_info.h"

#include "model/conversions.h"
#include "platform/encoding.h"

namespace zav {

std::string ColonTimeOfSeconds(int s) {
  // Hours are not wrapped: 3725 gives "01:02:05", and a value of a day or more gives an hour count
  // of 24 or above.
  return PadTwoDigits(s / 3600) + ":" + PadTwoDigits(s / 60 % 60) + ":" + PadTwoDigits(s % 60);
}

std::string SunYearList(int year, const std::function<std::string(const CivilDate&)>& formatDate) {
  static const char* const months[] = {"Januar ", "Februar ", "März ",     "April ",   "Mai ",      "Juni ",
                                       "Juli ",   "August ",  "September ", "Oktober ", "November ", "Dezember "};
  // Every month is tried up to its longest length, February with 29 days. The round trip below
  // drops days that roll into the next month, so 29 February appears only in leap years.
  static const int daysTried[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::string out = "Sonnenauf- und -untergang\r\n";
  for (int month = 1; month <= 12; ++month) {
    out += ansi(months[month - 1]) + std::to_string(year) + "\r\n";
    for (int day = 1; day <= daysTried[month - 1]; ++day) {
      const CivilDate d = DateOfMoment(MomentFromDate(year, month, day));
      if (d.month != month) continue;
      const ShownSunTimes t = ShownSunTimesOf(d.year, d.month, d.day);
      out += formatDate(d) + "   A: " + ColonTimeOfSeconds(t.sunriseSeconds) + "   U: " +
             ColonTimeOfSeconds(t.sunsetSeconds) + "\r\n";
    }
  }
  return out;
}

std::string SunInfoHintText() {
  return ansi(
      "Listet alle Schaltzeiten des ausgewählten Jahres auf (inkl. Schalttage in den Schaltjahren).\r\n\r\n"
      "Zum Ausdrucken: rechte Maustaste, alles markieren, kopieren und in Word oder"
      " anderen Texteditor einfügen, formatieren und ausdrucken.");
}

}  // namespace zav
