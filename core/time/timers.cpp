/*
 * Parses and formats timer durations written as hours, minutes, seconds and tenths
 * ("01h02m03s.4"), and clears a timer's entries in the model. durationParts finds the markers and
 * reads the numbers between them. ParseDurationParts adds the day-range check, while
 * DurationDisplayText only pads what it can read.
 */
#include "time/timers.h"

#include <cctype>

#include "model/conversions.h"
#include "model/model.h"

namespace zav {
namespace {

std::size_t findMarker(const std::string& t, char c, bool exactCase) {
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char x = t[i];
    // With exactCase false an upper-case marker also matches, since c is given in lower case; the
    // '.' marker is always searched exactly.
    if (x == c || (!exactCase && std::tolower(static_cast<unsigned char>(x)) == c)) return i;
  }
  return std::string::npos;
}

std::optional<int> part(const std::string& t, std::size_t from, std::size_t to) {
  // A missing marker, or one placed before the start of its part, fails, so markers out of order
  // make the whole text invalid.
  if (to == std::string::npos || to < from) return std::nullopt;
  const auto v = ParseWholeNumber(t.substr(from, to - from), 0, 32767);
  if (!v) return std::nullopt;
  return static_cast<int>(*v);
}

// The four parts at the first "h", "m", "s" and "."; with `inRange` only when each fits its place in a day.
std::optional<DurationParts> durationParts(const std::string& t, bool exactCase, bool inRange) {
  const std::size_t pH = findMarker(t, 'h', exactCase);
  const std::size_t pM = findMarker(t, 'm', exactCase);
  const std::size_t pS = findMarker(t, 's', exactCase);
  const std::size_t pD = findMarker(t, '.', true);
  if (pH == std::string::npos || pM == std::string::npos || pS == std::string::npos || pD == std::string::npos)
    return std::nullopt;
  const auto h = part(t, 0, pH);
  const auto m = part(t, pH + 1, pM);
  const auto s = part(t, pM + 1, pS);
  if (pD + 1 >= t.size()) return std::nullopt;
  // Only the one character after the first '.' is read as tenths. Example: "1h2m3s.4" gives 1, 2,
  // 3 and 4.
  const auto d = part(t, pD + 1, pD + 2);
  if (!h || !m || !s || !d) return std::nullopt;
  const int tenths = d.value_or(0);
  if (inRange && (*h > 23 || *m > 59 || *s > 59 || tenths > 9)) return std::nullopt;
  return DurationParts{*h, *m, *s, tenths};
}

}  // namespace

std::optional<DurationParts> ParseDurationParts(const std::string& t, bool exactCase) {
  return durationParts(t, exactCase, true);
}

std::string DurationDisplayText(const std::string& text) {
  if (text.empty()) return text;
  const auto p = durationParts(text, false, false);
  // Unreadable text is shown unchanged. Readable text is padded without a range check, e.g.
  // "1h2m3s.4" becomes "01h02m03s.4".
  if (!p) return text;
  return PadTwoDigits((*p)[0]) + "h" + PadTwoDigits((*p)[1]) + "m" + PadTwoDigits((*p)[2]) + "s." +
         std::to_string((*p)[3]);
}

std::string DurationTextOf(const DurationParts& p) {
  // All parts zero give an empty text rather than "00h00m00s.0".
  if (p[0] + p[1] + p[2] + p[3] == 0) return "";
  return PadTwoDigits(p[0]) + "h" + PadTwoDigits(p[1]) + "m" + PadTwoDigits(p[2]) + "s." + std::to_string(p[3]);
}

void ClearTimer(Model& m, int t) {
  if (t < 0 || t >= kTimers) return;
  m.functions.timerName[t].clear();
  // Timer t owns the four duration texts t*4..t*4+3 and the events passed to clearEvents as t*5
  // and t*5+4.
  for (int k = 0; k < 4; ++k) m.functions.timerDuration[t * 4 + k].clear();
  m.actions.timers.clearEvents(t * 5, t * 5 + 4);
}

}  // namespace zav
