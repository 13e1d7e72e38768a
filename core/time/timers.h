#pragma once
// Timer durations as the timer manager shows and enters them, and the clearing of a whole timer.
#include <array>
#include <optional>
#include <string>

namespace zav {

struct Model;

// The four parts of a duration text: hours, minutes, seconds, tenths.
using DurationParts = std::array<int, 4>;

// The parts of a duration text from the first "h", "m", "s" and "." (exact case when `exactCase`); nothing
// when a marker is missing or out of order, a part is no number, or a part leaves its range (23, 59, 59, 9).
std::optional<DurationParts> ParseDurationParts(const std::string& text, bool exactCase);
// The text the timer manager shows for a stored duration: "01h02m03s.4" for "1h2m3s.4", "25h00m00s.0" for
// "25h0m0s.0" (an older project's hours beyond a day); the empty text stays empty, and a text that cannot be
// read is shown as it stands.
std::string DurationDisplayText(const std::string& text);
// The text the duration entry stores: "" for all four parts 0, else "HHhMMmSSs.T".
std::string DurationTextOf(const DurationParts& parts);

// Empties the name and the four durations of timer t and every action cell of its five steps.
void ClearTimer(Model& m, int timer);

}  // namespace zav
