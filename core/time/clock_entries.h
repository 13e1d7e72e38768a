#pragma once
// The switching-clock entries as the clock editor handles them: the action summary of an entry, the whole
// entry (row fields, actions, astro settings) for the clipboards, and the sort of one page.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/action_tables.h"

namespace zav {

struct Model;

inline constexpr int kClockPageRows = 16;

// The captions of the four clocks S1..S4 (tabs, columns, the feedback module's output names).
inline constexpr std::array<const char*, 4> kClockCaptions{"S1: Wochenschaltuhr", "S2: Wochenschaltuhr",
                                                          "S3: Tagesschaltuhr", "S4: Tagesschaltuhr"};

// ClockEntryIndex of row `row` on the page of clock pair p (0 S1/S3, 1 S2/S4) and day d (0..6, 7 day clocks).
constexpr int ClockEntryOf(int pair, int day, int row) { return 128 * pair + 16 * day + row; }

// The letters of the kinds of target the entry's actions address, in the order O, D, T, F, A.
std::string ClockEntrySummary(const Model& m, int entry);
// The letters of a timer step's actions, in the order O, D, F, A, U.
std::string TimerStepSummary(const Model& m, int step);

// Every cell of one event of an action table set, table by table (A..H, absent tables empty).
struct ActionColumn {
  std::array<std::vector<std::int16_t>, 8> cells;
  friend bool operator==(const ActionColumn&, const ActionColumn&) = default;
};
ActionColumn TakeActionColumn(const ActionTableSet& set, int event);
// Writes the column into the event (a column never filled writes zeros); nothing outside the set.
void PutActionColumn(ActionTableSet& set, int event, const ActionColumn& column);
// Exchanges every cell of two events.
void SwapActionColumns(ActionTableSet& set, int a, int b);

// The nine astro settings of one clock entry.
struct AstroSettings {
  std::int16_t mode = 0, offsetKind = 0, earlyLimitAction = 0, lateLimitAction = 0;
  std::string offsetText, earlyLimitText, lateLimitText, randomEarlierText, randomLaterText;
  friend bool operator==(const AstroSettings&, const AstroSettings&) = default;
};
AstroSettings TakeAstroSettings(const Model& m, int entry);
void PutAstroSettings(Model& m, int entry, const AstroSettings& a);

// The three fields of a row that the clock editor keeps in its controls.
struct ClockRowFields {
  std::string description, time, active;  // active: "1" or "0"
  friend bool operator==(const ClockRowFields&, const ClockRowFields&) = default;
};

// One slot of the clock editor's page clipboard.
struct ClockEntrySlot {
  ClockRowFields fields;
  ActionColumn actions;
  AstroSettings astro;
};

// Sorts the 16 rows of the page starting at `base` by their time texts (text order, entries without time
// last, equal texts keep their order); the row fields move in `rows`, actions and astro settings in the model.
void SortClockPage(Model& m, int base, std::array<ClockRowFields, kClockPageRows>& rows);

// The number a flag text reads as (0 when it is no number).
int ClockFlagValue(const std::string& flag);

}  // namespace zav
