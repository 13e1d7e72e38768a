#pragma once
// The entry of the wait and repeat times of a logic module: the four fields show "HHhMMmSSs" or their zero
// text, and a frame of three spinners (hours 0..1, minutes and seconds 0..59) edits them.
#include <string>
#include <string_view>

namespace zav {

struct SpinnerTime {
  int hours = 0, minutes = 0, seconds = 0;
  bool operator==(const SpinnerTime&) const = default;
};

inline constexpr int kTimeEntryMaxHours = 1;

// The spinner values for a field text: hours before the first "h", minutes between it and the first "m",
// the two characters after the "m" as seconds. A text that is not such a time, or one whose parts exceed
// the spinners' ranges, gives 0, 0, 0.
SpinnerTime ParseTimeField(std::string_view text);

// The field text "OK" writes: "HHhMMmSSs", or for 0, 0, 0 "nicht warten" (fields 0 and 2, wait times) and
// "nicht wiederholen" (fields 1 and 3, repeat times).
std::string TimeFieldText(int field, const SpinnerTime& t);

}  // namespace zav
