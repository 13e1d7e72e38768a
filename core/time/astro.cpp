/*
 * Checks and corrects the astro dialog's time texts and computes the day preview chart.
 * ValidateAstroForm walks the fields the mode uses in a fixed order. It checks each with
 * CheckAstroTimeText, clamps values past their bound in place, and stops at the first malformed
 * field. ComputeDayPreview reads the same form to place the switching line, the random marks and
 * the limits on a chart where x = 500 + seconds / 9. Modes 0 and 1 use the typed time; modes 2..5
 * use the sunrise or sunset of the chosen day at the site.
 */
#include "time/astro.h"

#include <cstdio>
#include <string_view>

#include "model/conversions.h"
#include "platform/encoding.h"

namespace zav {
namespace {

// A field of a time text: one or two digits, blanks around them allowed. No sign and no decimal mark: a
// negative or broken field would let a time of day or a shift run past every bound.
std::optional<int> twoDigits(const std::string& t, std::size_t pos) {
  // The caller has already fixed the length, so substr always takes exactly this field's two
  // characters.
  const std::string_view f = std::string_view(t).substr(pos, 2);
  int v = 0, digits = 0;
  bool after = false;  // a blank after the digits
  for (const char c : f) {
    if (c == ' ') {
      // A blank after a digit closes the field, so " 7" and "7 " both pass. "  " has no digits and
      // fails.
      after = digits > 0;
    } else if (c >= '0' && c <= '9' && !after) {
      v = v * 10 + (c - '0');
      ++digits;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return std::nullopt;
  return v;
}

}  // namespace

std::string CheckAstroTimeText(const std::string& t) {
  // The text must be exactly eight characters with dots at positions 2 and 5, so "7.30.00" fails
  // with the form message.
  if (t.size() != 8 || t[2] != '.' || t[5] != '.') return "Richtig: hh.mm.ss";
  const auto h = twoDigits(t, 0);
  // Fields are checked as hours, minutes, then seconds, and the first failure gives the message. A
  // field that is not digits is also reported as too large.
  if (!h || *h > 23) return "Stunde zu gross";
  const auto m = twoDigits(t, 3);
  if (!m || *m > 59) return "Minute zu gross";
  const auto s = twoDigits(t, 6);
  if (!s || *s > 59) return "Sekunde zu gross";
  return "";
}

const std::vector<std::string>& AstroModeNames() {
  static const std::vector<std::string> names{"Normal",         "Normal + Zufall",        "Sonnenaufgang",
                                              "Sonnenaufgang + Zufall", "Sonnenuntergang", "Sonnenuntergang + Zufall"};
  return names;
}

std::string AstroSwitchTimeText(int mode, const std::string& typedTime) {
  switch (mode) {
    case 1: return typedTime + " mit Zufall";
    case 2: return "Aufgang";
    case 3: return "Aufgang + Zufall";
    case 4: return "Untergang";
    case 5: return "Untergang + Zufall";
    default: return typedTime;
  }
}

std::string& AstroFieldText(AstroForm& f, AstroField field) {
  switch (field) {
    case AstroField::Time: return f.time;
    case AstroField::RandomEarlier: return f.randomEarlier;
    case AstroField::RandomLater: return f.randomLater;
    case AstroField::Offset: return f.offset;
    case AstroField::EarlyLimit: return f.earlyLimit;
    case AstroField::LateLimit: return f.lateLimit;
  }
  // Reached only for a value outside the enumerators, which then falls back to the time field.
  return f.time;
}

std::string ValidateAstroForm(AstroForm& f, std::vector<AstroFieldNote>& notes) {
  struct Rule {
    AstroField field;
    bool taken;
    int bound;       // seconds; -1 none
    bool isMaximum;
  };
  // Modes 1, 3 and 5 add randomness. Modes 2..5 follow the sun: 2 and 3 the sunrise, 4 and 5 the
  // sunset.
  const int m = f.mode;
  const bool random = m == 1 || m == 3 || m == 5;
  const bool sun = m >= 2 && m <= 5;
  const bool rise = m == 2 || m == 3;
  // Bounds are in seconds. The random spreads may be at most 30 minutes and the offset at most 2
  // hours. The early limit has a minimum of 01:00 at sunrise or 13:00 at sunset. The late limit
  // has a maximum of 11:00 or 23:00.
  const Rule rules[] = {
      {AstroField::Time, m == 0 || m == 1, -1, true},
      {AstroField::RandomEarlier, random && f.randomEarlierOn, 1800, true},
      {AstroField::RandomLater, random && f.randomLaterOn, 1800, true},
      {AstroField::Offset, sun && f.offsetKind != 0, 7200, true},
      {AstroField::EarlyLimit, sun && f.earlyOn, rise ? 3600 : 46800, false},
      {AstroField::LateLimit, sun && f.lateOn, rise ? 39600 : 82800, true},
  };
  for (const Rule& r : rules) {
    if (!r.taken) continue;
    std::string& text = AstroFieldText(f, r.field);
    const std::string msg = CheckAstroTimeText(text);
    if (!msg.empty()) {
      // The malformed text is replaced by the message itself, and validation stops, so later
      // fields stay unchecked.
      text = msg;
      notes.push_back({r.field, "Bitte Eingabe korrigieren", true});
      return msg;
    }
    if (r.bound < 0) continue;
    const double v = ParseTimeSeconds(text);
    // A value past its bound is replaced by the bound in dotted form, and validation continues. An
    // offset of 03.00.00 becomes 02.00.00 with a "Maximalwert eingesetzt" note.
    if (r.isMaximum ? v > r.bound : v < r.bound) {
      text = DottedTimeOfSeconds(r.bound);
      notes.push_back({r.field, r.isMaximum ? "Maximalwert eingesetzt" : "Minimalwert eingesetzt", false});
    }
  }
  return "";
}

std::string DottedTimeOfSeconds(int seconds) {
  // 5025 seconds gives 01.23.45.
  return PadTwoDigits(seconds / 3600) + "." + PadTwoDigits(seconds / 60 % 60) + "." + PadTwoDigits(seconds % 60);
}

int TodayDayNumber(const CivilDate& today) {
  const int n = DayNumberInYear(today);
  return n <= 365 ? n : 366;
}

std::string GermanWeekdayName(int weekday) {
  static const char* const names[] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                      "Donnerstag", "Freitag", "Samstag"};
  // Any index outside 0..6 gives an empty name.
  return weekday >= 0 && weekday < 7 ? names[weekday] : "";
}

DayPreview ComputeDayPreview(const AstroForm& f, int year, int dayNumber) {
  DayPreview p;
  // A limit line gets a position only when its box is ticked; an unticked one stays at 0.
  if (f.earlyOn) p.earlyX = ChartX(ParseTimeSeconds(f.earlyLimit));
  if (f.lateOn) p.lateX = ChartX(ParseTimeSeconds(f.lateLimit));
  const double r1 = ParseTimeSeconds(f.randomEarlier);
  const double r2 = ParseTimeSeconds(f.randomLater);
  if (f.mode == 0 || f.mode == 1) {
    const double t = ParseTimeSeconds(f.time);
    p.switchX = ChartX(t);
    p.labelX = p.switchX;
    p.label = f.time;
    if (f.mode == 1) {
      // Spreads are in seconds, and dividing by 9 turns them into chart distance: 900 s earlier
      // puts the mark 100 twips left of the switch line.
      if (f.randomEarlierOn) p.randomEarlierX = p.switchX - r1 / 9;
      if (f.randomLaterOn) p.randomLaterX = p.switchX + r2 / 9;
    }
    return p;
  }
  p.sunModes = true;
  p.day = DayOfYear(year, dayNumber);
  const Moment d = MomentFromDate(p.day.year, p.day.month, p.day.day);
  double rise = SunriseTime(SiteLongitude, SiteLatitude, d);
  double set = SunsetTime(SiteLongitude, SiteLatitude, d);
  p.summer = IsSummerTime(d) != 0;
  // Outside summer time, both sun times move back one hour, which is 1/24 of a day.
  if (!p.summer) {
    rise -= 1.0 / 24;
    set -= 1.0 / 24;
  }
  p.sunriseText = DottedTimeOfSeconds(SecondsOfDayFraction(rise));
  p.sunsetText = DottedTimeOfSeconds(SecondsOfDayFraction(set));
  // The marks are placed from the same whole-second dotted texts that are shown.
  const double sR = ParseTimeSeconds(p.sunriseText);
  const double sS = ParseTimeSeconds(p.sunsetText);
  p.sunriseX = ChartX(sR);
  p.sunsetX = ChartX(sS);
  p.weekday = GermanWeekdayName(WeekdayOf(p.day));
  const double s0 = (f.mode == 2 || f.mode == 3) ? sR : sS;
  const double o = ParseTimeSeconds(f.offset);
  // offsetKind 1 moves the switch earlier, 2 later, and any other value not at all. An offset of
  // 01.30.00 shifts it by 5400/9 = 600 twips.
  const double shift = f.offsetKind == 1 ? -o / 9 : (f.offsetKind == 2 ? o / 9 : 0.0);
  p.switchX = ChartX(s0) + shift;
  p.labelX = s0 / 9 + shift;
  const double x11 = p.switchX;
  if (f.randomEarlierOn) p.randomEarlierX = x11 - r1 / 9;
  if (f.randomLaterOn) p.randomLaterX = x11 + r2 / 9;
  p.label = "Schaltzeit ok";
  auto limitText = [](int action) {
    return action == 0 ? std::string("Schaltzeit bei Limite") : ansi("Schaltzeit unterdrückt");
  };
  if (x11 > p.lateX && f.lateOn) {
    p.switchDotted = true;
    p.label = limitText(f.lateAction);
  }
  // The early check runs after the late one, so when both limits are crossed, the early limit's
  // text is shown.
  if (x11 < p.earlyX && f.earlyOn) {
    p.switchDotted = true;
    p.label = limitText(f.earlyAction);
  }
  auto beyond = [&](double x) { return (x > p.lateX && f.lateOn) || (x < p.earlyX && f.earlyOn); };
  // 10100 is ChartX of 86400 s, the end of the day, so a later spread running past midnight is
  // also drawn dotted.
  p.randomLaterDotted = beyond(p.randomLaterX) || p.randomLaterX > 10100;
  p.randomEarlierDotted = beyond(p.randomEarlierX);
  return p;
}

}  // namespace zav
