#include "projectfile/legacy/older_conversions.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"

namespace zav {

namespace {

using Index = std::size_t;
using S = ActionTableSet;

constexpr std::int16_t kOldWeatherStationType = 75;
constexpr int kStationEvents = 16;

// The clock of a former sequencer line: week clock S1/S2, day clock S3/S4.
void migrateSequencerLine(Model& m, int line) {
  FunctionsData& f = m.functions;
  const ProjectGlobals& p = m.project;
  const int clock = f.legacySequenceClock[ix(line)];
  if (clock == 0) {
    f.sequencerClockMode.fill(0);
    return;
  }
  if (clock != 1 && clock != 2) return;
  const int week = clock - 1;  // S1 or S2
  const int day = clock + 1;   // S3 or S4
  const auto concern = [&](int k) {
    if (p.legacyManualSelectionFlag == 0) {
      f.sequencerClockMode[ix(k)] = 2;
    } else {
      f.sequencerClockMode[ix(k)] = 4;
      if (p.legacyMidnightFlag == 0) f.clockMidnightMode[ix(k)] = 1;
      if (p.legacyRestartFlag == 0) f.clockRestartMode[ix(k)] = 1;
    }
    f.clockDateState[ix(line)][ix(k)] = 2;
  };
  if (f.legacySequenceWeekClock[ix(line)] == 1) concern(week);
  if (f.legacySequenceDayClock[ix(line)] == 1) concern(day);
}

// Moves the links of key event `key` onto weather event `weather`: plane 0 of the switch links, all planes
// of the dimmer links and the timer links; the key's cells become 0.
void moveKeyLinksToWeather(ActionTables& a, int key, int weather) {
  // The first `count` cells of one plane, row by row: a cell outside a table reads 0 and is not written.
  const auto moveRow = [&](LinkTable& keys, LinkTable& to, int plane, int count) {
    const auto n = static_cast<std::size_t>(count);
    const std::span<const std::int16_t> from = std::as_const(keys).row(key, plane);
    const std::span<std::int16_t> target = to.row(weather, plane);
    for (std::size_t i = 0; i < n && i < target.size(); ++i) target[i] = i < from.size() ? from[i] : 0;
    const std::span<std::int16_t> cleared = keys.row(key, plane);
    std::fill_n(cleared.begin(), std::min(n, cleared.size()), std::int16_t{0});
  };
  moveRow(a.keys.regSwitch, a.weather.regSwitch, 0, S::kSwitchOutputs);
  for (int p = 0; p < S::kDimmerPlanes; ++p) moveRow(a.keys.dimmer, a.weather.dimmer, p, S::kDimmerChannels);
  moveRow(a.keys.timer, a.weather.timer, 0, S::kTimers);
}

// Whether a cell of one event and plane is not 0. A table never written holds only 0s.
bool anyNonZero(const LinkTable& table, int event, int plane) {
  if (table.untouched() || table.blank(event)) return false;  // every cell of a blank event is 0
  // One pass without a branch per cell (these walks cover whole link tables).
  int any = 0;
  for (std::int16_t v : table.row(event, plane)) any |= v;
  return any != 0;
}

// A dimmer link of the event holds a value above 0 in plane 0, 1 or 2.
bool anyDimmerLevel(const LinkTable& dimmer, int event) {
  if (dimmer.untouched() || dimmer.blank(event)) return false;
  for (int p = 0; p < 3; ++p) {
    const auto cells = dimmer.row(event, p);
    if (std::any_of(cells.begin(), cells.end(), [](std::int16_t v) { return v > 0; })) return true;
  }
  return false;
}

}  // namespace

void ConvertLegacyKeyDimmerCells(Model& m) {
  if (m.project.fileFormatMarker == "ETB") return;
  LinkTable& t = m.actions.keys.dimmer;
  for (int e = 0; e < kInputEvents; ++e) {
    if (m.inputs.keyEventLinkedFlag[ix(e)] != 1) continue;
    for (int d = 0; d < S::kDimmerChannels; ++d) {
      const std::int16_t p0 = t.get(e, d, 0);
      int p1 = t.get(e, d, 1);
      if (p0 == 1 || p0 == 17) p1 += 1;
      if (p1 == 2) p1 = 1;
      if (p1 == 18) p1 = 17;
      t.set(e, d, 1, static_cast<std::int16_t>(std::min(p1, static_cast<int>(INT16_MAX))));
    }
  }
}

void MigrateLegacyClockAndWeatherSettings(Model& m) {
  FunctionsData& f = m.functions;
  const ProjectGlobals& p = m.project;
  for (int line = 0; line < kLegacySequenceLines; ++line)
    if (!f.sequencerDateText[ix(line)].empty()) migrateSequencerLine(m, line);

  for (Index k = 0; k < kClocks; ++k) {
    if (p.legacyCatchUpSwitch == 1) f.clockCatchUpSwitch[k] = 1;
    if (p.legacyCatchUpDimmer == 1) f.clockCatchUpDimmer[k] = 1;
    if (p.legacyCatchUpTimer == 1) f.clockCatchUpTimer[k] = 1;
  }

  InputsData& in = m.inputs;
  bool found = false;
  std::optional<int> address;
  for (int c = 0; c < kCombinations; ++c) {
    const Index slot = ix(c * kSlotsPerCombination);
    if (in.slotDeviceType[slot] != kOldWeatherStationType) continue;
    found = true;
    // Only an address whose 16 key events all exist is used; the slot is emptied in any case.
    const auto a = ToInt16(in.slotAddress[slot]);
    if (a && *a >= 0 && *a * 4 + kStationEvents <= kInputEvents) address = *a;
    in.slotDeviceType[slot] = kEmptySlotDeviceType;
    in.slotAddress[slot].clear();
    in.slotAddressCount[slot].clear();
    in.combinationRoom[ix(c)] = ansi("--> Früher Wetterstation, bitte löschen");
    in.combinationLayout[ix(c)] = 0;
  }
  if (!found) {
    SetWeatherLogicDefaults(m, 0, kWeatherFunctions - 1);
    return;
  }
  if (address)
    for (int j = 0; j < kStationEvents; ++j) moveKeyLinksToWeather(m.actions, *address * 4 + j, j);
}

std::string ConvertLegacyTimeText(std::string& text) {
  if (text.empty() || text.size() == 1) return text;
  if (text[text.size() - 2] == '.') return text;
  // The pair at 0-based position `at`: its second character alone when the first is "0".
  const auto pair = [&](std::size_t at) -> std::string {
    if (at >= text.size()) return {};
    std::string two = text.substr(at, 2);
    if (two.size() == 2 && two[0] == '0') two.erase(0, 1);
    return two;
  };
  text = pair(0) + "h" + pair(3) + "m" + pair(6) + "s" + ".0";
  return text;
}

void RecomputeTimerStepFlags(Model& m, int steps) {
  const ActionTableSet& t = m.actions.timers;
  for (int step = 0; step < std::min(steps, kTimerSteps); ++step)
    m.functions.timerStepLinkedFlag[ix(step)] =
        anyNonZero(t.regSwitch, step, 0) || anyDimmerLevel(t.dimmer, step) ? 1 : 0;
}

void ConvertSetup5Links(Model& m) {
  ActionTables& a = m.actions;
  const ActionTables& read = a;  // reading a row through the writable one would mark the table changed
  FunctionsData& f = m.functions;
  for (int e = 0; e < kInputEvents; ++e) {
    std::uint8_t linked = anyNonZero(read.keys.regSwitch, e, 0) ? 1 : 0;
    for (int o = 0; o < S::kSwitchOutputs && linked == 1; ++o) {
      const std::int16_t v = read.keys.regSwitch.get(e, o, 0);
      if (v >= 10 && v <= 17) {
        const int n = v - 10;
        a.keys.timer.set(e, n, 0, 1);
        a.timers.regSwitch.set(5 * n, o, 0, 2);
        a.timers.regSwitch.set(5 * n + 4, o, 0, 1);
        a.keys.regSwitch.set(e, o, 0, 0);
      }
    }
    for (int p = 0; p < S::kDimmerPlanes; ++p)
      if (anyNonZero(read.keys.dimmer, e, p)) linked = 1;
    if (anyNonZero(read.keys.timer, e, 0)) linked = 1;
    m.inputs.keyEventLinkedFlag[ix(e)] = linked;
  }
  for (int k = 0; k < kClockEntries; ++k)
    f.clockEntryLinkedFlag[ix(k)] =
        anyNonZero(read.clocks.regSwitch, k, 0) || anyNonZero(read.clocks.timer, k, 0) ||
                anyDimmerLevel(read.clocks.dimmer, k)
            ? 1
            : 0;
  RecomputeTimerStepFlags(m, kTimerSteps);

  for (int n = 0; n < kStaircaseTimers; ++n) {
    const auto& time = f.legacyStaircaseTime[ix(n)];
    const auto two = [](std::int16_t v) {
      std::string s = Dec(v);
      return s.size() == 1 ? "0" + s : s;
    };
    const std::string hms = two(time[2]) + "." + two(time[1]) + "." + two(time[0]);
    if (hms == "00.00.01") {
      f.timerDuration[ix(4 * n)].clear();
      f.timerName[ix(n)].clear();
      continue;
    }
    // Characters at the fixed places 1-2, 4-5 and 7-8, whatever the parts' lengths.
    const auto at = [&](std::size_t pos) { return pos < hms.size() ? hms.substr(pos, 2) : std::string(); };
    f.timerDuration[ix(4 * n)] = at(0) + "h" + at(3) + "m" + at(6) + "s.0";
    f.timerName[ix(n)] = "Timer " + Dec(n);
  }
}

}  // namespace zav
