/*
 * Summarizes, moves and sorts the actions of clock entries and timer steps. An entry's actions are
 * the rows at its event index in each LinkTable of an ActionTableSet, across every plane of that
 * table. The summaries test rows for set cells. TakeActionColumn and PutActionColumn copy all of
 * an event's rows as flat lists, and SwapActionColumns exchanges two events in place.
 * SortClockPage sorts one page of rows by time text and moves each entry's action rows and astro
 * settings with its row.
 */
#include "time/clock_entries.h"

#include "model/conversions.h"
#include "model/model.h"

namespace zav {
namespace {

// Only the given plane is tested; every caller here passes plane 0.
bool rowHasCells(const LinkTable& t, int event, int plane) {
  for (std::int16_t v : t.row(event, plane))
    if (v != 0) return true;
  return false;
}

// Every plane of the dimmer table counts, but only a positive cell marks it, so negative cells
// alone give no 'D'.
bool anyDimmerPositive(const LinkTable& t, int event) {
  for (int plane = 0; plane < t.planes(); ++plane)
    for (std::int16_t v : t.row(event, plane))
      if (v > 0) return true;
  return false;
}

}  // namespace

std::string ClockEntrySummary(const Model& m, int entry) {
  const ActionTableSet& s = m.actions.clocks;
  std::string out;
  // Letters come in a fixed order: an entry with switch and audio cells gives "OA".
  if (rowHasCells(s.regSwitch, entry, 0) || rowHasCells(s.dezSwitch, entry, 0)) out += 'O';
  if (anyDimmerPositive(s.dimmer, entry)) out += 'D';
  if (rowHasCells(s.timer, entry, 0)) out += 'T';
  if (rowHasCells(s.functionModule, entry, 0)) out += 'F';
  if (rowHasCells(s.audio, entry, 0)) out += 'A';
  return out;
}

std::string TimerStepSummary(const Model& m, int step) {
  const ActionTableSet& s = m.actions.timers;
  std::string out;
  if (rowHasCells(s.regSwitch, step, 0) || rowHasCells(s.dezSwitch, step, 0)) out += 'O';
  if (anyDimmerPositive(s.dimmer, step)) out += 'D';
  if (rowHasCells(s.functionModule, step, 0)) out += 'F';
  if (rowHasCells(s.audio, step, 0)) out += 'A';
  // Timer steps get no 'T' but a 'U' when a clock selection is set.
  if (rowHasCells(s.clockSelection, step, 0)) out += 'U';
  return out;
}

ActionColumn TakeActionColumn(const ActionTableSet& set, int event) {
  ActionColumn c;
  const auto tables = set.tables();
  for (std::size_t i = 0; i < tables.size(); ++i) {
    const LinkTable& t = *tables[i];
    for (int plane = 0; plane < t.planes(); ++plane) {
      const auto row = t.row(event, plane);
      // Planes are appended in order, so cells[i] holds plane 0's row, then plane 1's, for table
      // i.
      c.cells[i].insert(c.cells[i].end(), row.begin(), row.end());
    }
  }
  return c;
}

void PutActionColumn(ActionTableSet& set, int event, const ActionColumn& column) {
  const auto tables = set.tables();
  for (std::size_t i = 0; i < tables.size(); ++i) {
    LinkTable& t = *tables[i];
    const auto& src = column.cells[i];
    std::size_t k = 0;
    for (int plane = 0; plane < t.planes(); ++plane)
      for (std::int16_t& v : t.row(event, plane)) v = k < src.size() ? src[k++] : std::int16_t{0};
  }
}

void SwapActionColumns(ActionTableSet& set, int a, int b) {
  for (LinkTable* t : set.tables())
    for (int plane = 0; plane < t->planes(); ++plane) {
      auto ra = t->row(a, plane);
      auto rb = t->row(b, plane);
      if (ra.size() != rb.size()) continue;
      for (std::size_t k = 0; k < ra.size(); ++k) std::swap(ra[k], rb[k]);
    }
}

AstroSettings TakeAstroSettings(const Model& m, int e) {
  const FunctionsData& f = m.functions;
  AstroSettings a;
  // An index outside the clock entries returns default settings.
  if (e < 0 || e >= kClockEntries) return a;
  a.mode = f.clockAstroMode[e];
  a.offsetKind = f.clockOffsetKind[e];
  a.earlyLimitAction = f.clockEarlyLimitAction[e];
  a.lateLimitAction = f.clockLateLimitAction[e];
  a.offsetText = f.clockOffsetText[e];
  a.earlyLimitText = f.clockEarlyLimitText[e];
  a.lateLimitText = f.clockLateLimitText[e];
  a.randomEarlierText = f.clockRandomEarlierText[e];
  a.randomLaterText = f.clockRandomLaterText[e];
  return a;
}

void PutAstroSettings(Model& m, int e, const AstroSettings& a) {
  FunctionsData& f = m.functions;
  if (e < 0 || e >= kClockEntries) return;
  f.clockAstroMode[e] = a.mode;
  f.clockOffsetKind[e] = a.offsetKind;
  f.clockEarlyLimitAction[e] = a.earlyLimitAction;
  f.clockLateLimitAction[e] = a.lateLimitAction;
  f.clockOffsetText[e] = a.offsetText;
  f.clockEarlyLimitText[e] = a.earlyLimitText;
  f.clockLateLimitText[e] = a.lateLimitText;
  f.clockRandomEarlierText[e] = a.randomEarlierText;
  f.clockRandomLaterText[e] = a.randomLaterText;
}

void SortClockPage(Model& m, int base, std::array<ClockRowFields, kClockPageRows>& rows) {
  // The whole page must lie inside the clock entries; otherwise nothing is sorted.
  if (base < 0 || base + kClockPageRows > kClockEntries) return;
  // This is a bubble sort, and one pass per row is enough to order any page.
  for (int pass = 0; pass < kClockPageRows; ++pass) {
    for (int j = 0; j + 1 < kClockPageRows; ++j) {
      const std::string& a = rows[j].time;
      const std::string& b = rows[j + 1].time;
      int r = a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
      if (a.empty()) r = 1;
      // Empty texts sort last: an empty a swaps with a non-empty b, and an empty b never swaps.
      // Times compare as plain text, so "08.00.00" after "07.30.00" swaps.
      if (b.empty()) r = 0;
      if (r != 1) continue;
      std::swap(rows[j], rows[j + 1]);
      // The model's action columns and astro settings are swapped along with the rows, so each
      // time keeps its own actions.
      SwapActionColumns(m.actions.clocks, base + j, base + j + 1);
      const AstroSettings lo = TakeAstroSettings(m, base + j);
      PutAstroSettings(m, base + j, TakeAstroSettings(m, base + j + 1));
      PutAstroSettings(m, base + j + 1, lo);
    }
  }
}

int ClockFlagValue(const std::string& flag) {
  // A flag text that does not convert counts as 0.
  const auto v = ToInt16(flag);
  return v ? *v : 0;
}

}  // namespace zav
