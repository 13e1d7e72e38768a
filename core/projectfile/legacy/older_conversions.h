#pragma once
// The conversions that every import of a file of program versions 5 to 9.20 runs on the model it has read.
#include <string>

namespace zav {

struct Model;

// Files without the marker "ETB" in header line 3 kept a key's "up" without its "down" bit: for every key
// event whose KeyEventLinkedFlag is 1, each dimmer cell whose plane 0 holds 1 or 17 gets 1 added to plane 1,
// and then a plane 1 of 2 becomes 1 and one of 18 becomes 17.
void ConvertLegacyKeyDimmerCells(Model& m);

// The former clock sequencer (lines 0..5 with their clock, week- and day-clock values and the three global
// flags), the former catch-up flags, and the former weather station placed as an input device at position 0
// of a combination: its slot is emptied, its combination marked, and the links of its 16 key events move to
// the weather events 0..15. Without such a station the 32 weather functions go back to their defaults.
void MigrateLegacyClockAndWeatherSettings(Model& m);

// An old time "HH.MM.SS" as a timer duration ("01.30.05" gives "1h30m5s.0"), in place; the result is also
// returned. An empty text, a text that already is a duration (next-to-last character ".") and a text of one
// character stay as they are.
std::string ConvertLegacyTimeText(std::string& text);

// Version-5 files: staircase links (codes 10..17 in plane 0 of the key switch links) become a key link to
// timer n that starts it and the two links of timer n's start and end steps to the output; the link flags of
// key events, clock entries and timer steps are recomputed from the tables; the eight staircase times become
// the names and first durations of timers 0..7.
void ConvertSetup5Links(Model& m);

// TimerStepLinkedFlag of the steps 0..steps-1 from the timer links: 1 when plane 0 of a switch link is not 0
// or a dimmer link holds a value above 0 in plane 0, 1 or 2 (the speed of plane 3 does not count).
void RecomputeTimerStepFlags(Model& m, int steps);

}  // namespace zav
