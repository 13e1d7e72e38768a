/*
 * Converts between the text of a wait or repeat time field and the three spinner values.
 * ParseTimeField reads a field and TimeFieldText writes one back.
 */
#include "logic/time_entry.h"

#include <optional>

#include "model/conversions.h"

namespace zav {

namespace {

// Rejects empty text, non-digits, and any prefix above hi as soon as it exceeds it, so long digit
// runs cannot overflow.
std::optional<int> Digits(std::string_view s, int hi) {
  if (s.empty()) return std::nullopt;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
    if (v > hi) return std::nullopt;
  }
  return v;
}

}  // namespace

SpinnerTime ParseTimeField(std::string_view text) {
  const auto ph = text.find('h');
  const auto pm = text.find('m');
  // Both markers must be present, and the "h" must come before the "m".
  if (ph == std::string_view::npos || pm == std::string_view::npos || pm < ph) return {};
  const auto h = Digits(text.substr(0, ph), kTimeEntryMaxHours);
  const auto m = Digits(text.substr(ph + 1, pm - ph - 1), 59);
  // Only two characters after "m" count, so a trailing "s" is ignored. Example: "00h30m15s" gives
  // 0, 30, 15, while "2h00m00s" exceeds hour 1 and gives 0, 0, 0.
  const auto s = Digits(text.substr(pm + 1, 2), 59);
  if (!h || !m || !s) return {};
  return {*h, *m, *s};
}

std::string TimeFieldText(int field, const SpinnerTime& t) {
  // All zeros write the field's zero text instead of "00h00m00s".
  if (t.hours == 0 && t.minutes == 0 && t.seconds == 0)
    return (field == 0 || field == 2) ? "nicht warten" : "nicht wiederholen";
  return PadTwoDigits(t.hours) + "h" + PadTwoDigits(t.minutes) + "m" + PadTwoDigits(t.seconds) + "s";
}

}  // namespace zav
