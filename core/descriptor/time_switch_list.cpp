/*
 * Writes the TimeSwitch list by walking all clock entries in order. It groups them into the four
 * clocks of kClockRanges, opening a clock's module lazily at its first written entry and closing
 * it at that clock's last entry. Each written entry becomes a timeEvent whose time attributes come
 * from TimeAttributes and whose assignments come from the shared event sections of the clocks'
 * action tables. moduleOpen_ carries the open state across entries, so the closing tag relies on
 * entries being visited in increasing order.
 */
#include <array>
#include <optional>

#include "descriptor/assignments.h"
#include "descriptor/clock_weather_lists.h"
#include "descriptor/document.h"
#include "descriptor/function_lists.h"
#include "descriptor/motor_channel.h"
#include "descriptor/output_command_attrs.h"
#include "descriptor/xml_text.h"
#include "model/conversions.h"
#include "model/model.h"

namespace zav {

namespace {

// The clocks in entry order: S1 (week, entries 0..111), S3 (day, 112..127), S2 (week, 128..239),
// S4 (day, 240..255); a clock's module index is its number minus one.
struct ClockRange {
  int first, last, moduleIndex;
  std::string_view name;
};
// The table is ordered by entry range, not by clock number. Module indices therefore appear as 0,
// 2, 1, 3 in the output.
constexpr std::array<ClockRange, 4> kClockRanges = {{
    {0, 111, 0, "S1: Wochenschaltuhr"},
    {112, 127, 2, "S3: Tagesschaltuhr"},
    {128, 239, 1, "S2: Wochenschaltuhr"},
    {240, 255, 3, "S4: Tagesschaltuhr"},
}};

const ClockRange& ClockOf(int entry) {
  // Returns the first clock whose last entry is not below the entry, so entry 120 falls to S3.
  // Entries past 255 fall to the last clock.
  for (const ClockRange& c : kClockRanges)
    if (entry <= c.last) return c;
  return kClockRanges.back();
}

constexpr std::array<std::string_view, 7> kWeekdayNames = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                                       "Freitag", "Samstag",  "Sonntag"};

// The characters from position pos (1-based) on, at most len of them; shorter or empty near the end.
std::string_view Mid(std::string_view s, std::size_t pos, std::size_t len) {
  // A position past the end gives an empty view instead of throwing from substr.
  return pos - 1 < s.size() ? s.substr(pos - 1, len) : std::string_view();
}

// "06.30.00" -> "06:30:00": the characters 1-2, 4-5 and 7-8; whatever stands between or behind is dropped.
std::string ClockForm(std::string_view t) {
  std::string s(Mid(t, 1, 2));
  s += ':';
  s += Mid(t, 4, 2);
  s += ':';
  s += Mid(t, 7, 2);
  return s;
}

// The clock form of a stored time that goes into an attribute: its parts must be digits (short parts of a
// short text are kept); anything else is left out of the document and noted.
std::optional<std::string> CheckedClockForm(std::string_view t, DescriptorTrace& trace, std::string_view where,
                                            std::string_view what) {
  std::string s = ClockForm(t);
  for (char c : s) {
    // Only digits and colons pass. A stored "06.3x.00" gives "06:3x:00" and is noted.
    if (c != ':' && (c < '0' || c > '9')) {
      NoteInvalidValue(trace, where, what, t);
      return std::nullopt;
    }
  }
  return s;
}

// The time attributes of an entry (each with its leading blank), or nothing when a stored choice lies outside
// what the clock editor stores or the entry's own time is no time.
std::optional<std::string> TimeAttributes(const FunctionsData& f, int i, DescriptorTrace& trace,
                                          std::string_view where) {
  const auto e = static_cast<std::size_t>(i);
  const std::int16_t mode = f.clockAstroMode[e];
  const std::int16_t offsetKind = f.clockOffsetKind[e];
  const std::int16_t early = f.clockEarlyLimitAction[e], late = f.clockLateLimitAction[e];
  // A mode outside 0 to 5 drops the whole entry, and the offset and limit checks below apply only
  // to astro modes 2 to 5.
  if (mode < 0 || mode > 5) {
    NoteInvalidValue(trace, where, "Astro-Modus", Dec(mode));
    return std::nullopt;
  }
  const bool astro = mode >= 2;
  if (astro && (offsetKind < 0 || offsetKind > 2)) {
    NoteInvalidValue(trace, where, "Offset-Art", Dec(offsetKind));
    return std::nullopt;
  }
  if (astro && (early < 0 || early > 1 || late < 0 || late > 1)) {
    NoteInvalidValue(trace, where, "Grenzwert-Aktion", Dec(early) + "/" + Dec(late));
    return std::nullopt;
  }
  const auto clockForm = [&](std::string_view t, std::string_view what) {
    return CheckedClockForm(t, trace, where, what);
  };
  std::string s;
  if (!astro) {
    const auto time = clockForm(f.clockEntryTimeText[e], "Zeit");
    if (!time) return std::nullopt;
    s = " time=\"" + *time + "\"";
  } else {
    // Modes 2 and 3 use sunrise, and modes 4 and 5 use sundown.
    s = mode <= 3 ? " time=\"sunrise\"" : " time=\"sundown\"";
    // Offset kind 0 is a zero offset, 1 is negative and 2 is positive. A failing offset text drops
    // only the offset attribute, not the entry.
    const auto offset = offsetKind == 0 ? std::optional<std::string>("00:00:00") : clockForm(f.clockOffsetText[e], "Offset");
    if (offset) s += " offset=\"" + std::string(offsetKind == 1 ? "-" : "") + *offset + "\"";
  }
  // The odd modes add a random window, with an empty side counting as zero.
  if (mode == 1 || mode == 3 || mode == 5) {
    const std::string& earlier = f.clockRandomEarlierText[e];
    const std::string& later = f.clockRandomLaterText[e];
    const auto a = earlier.empty() ? std::optional<std::string>("00:00:00") : clockForm(earlier, "Zufall");
    const auto b = later.empty() ? std::optional<std::string>("00:00:00") : clockForm(later, "Zufall");
    // The earlier side always gets a minus sign, and either side failing drops the whole random
    // attribute.
    if (a && b) s += " random=\"-" + *a + ";" + *b + "\"";
  }
  if (astro) {
    const auto half = [&](const std::string& text, std::int16_t action, std::string_view side) -> std::optional<std::string> {
      if (text.empty()) return "no";
      const auto time = clockForm(text, "Grenzwert");
      if (!time) return std::nullopt;
      // Action 0 is observe and 1 is ignore. An early limit "05.00.00" with action 0 gives
      // "observe/before/05:00:00", and an empty side gives "no".
      return std::string(action == 0 ? "observe/" : "ignore/") + std::string(side) + "/" + *time;
    };
    const auto a = half(f.clockEarlyLimitText[e], early, "before");
    const auto b = half(f.clockLateLimitText[e], late, "after");
    // Mode 3 with offset kind 1, offset "00.15.00" and all other texts empty gives time="sunrise"
    // offset="-00:15:00" random="-00:00:00;00:00:00" limit="no;no".
    if (a && b) s += " limit=\"" + *a + ";" + *b + "\"";
  }
  return s;
}

class TimeSwitchListWriter {
 public:
  TimeSwitchListWriter(const Model& m, DescriptorBuffers& b, DescriptorTrace& trace)
      : m_(m), f_(m.functions), b_(b), out_(b.workText), trace_(trace) {}

  void run() {
    BeginModuleList(b_, DescriptorList::TimeSwitch, trace_);
    for (int i = 0; i < kClockEntries; ++i) {
      const ClockRange& clock = ClockOf(i);
      if (written(i)) writeEntry(i, clock);
      // A clock whose entries were all skipped never opened its module, so it writes no closing
      // tag either.
      if (i == clock.last && moduleOpen_[static_cast<std::size_t>(clock.moduleIndex)])
        AppendXmlLine(out_, 2, "</module>");
    }
    EndModuleList(b_, DescriptorList::TimeSwitch, trace_);
  }

 private:
  bool written(int i) const {
    const auto e = static_cast<std::size_t>(i);
    // An entry needs a name, a time text and an active field that parses to exactly 1. A value
    // such as "2" or "01x" leaves the entry out.
    return !f_.clockEntryText[e].empty() && !f_.clockEntryTimeText[e].empty() &&
           ParseWholeNumber(f_.clockEntryActive[e], -32768, 32767) == std::optional<std::int64_t>(1);
  }

  // The day label of the entry's comment and its periodicity attribute.
  static std::pair<std::string, std::string> Day(int i, const ClockRange& clock) {
    // Each clock range restarts its pages at a multiple of 128, giving pages 0 to 6 for the
    // weekdays of S1 and S2 and page 7 for the whole of S3 and S4.
    const int page = (i % 128) / 16;
    if (page == 7) return {std::string(clock.name), " periodicity=\"daily\""};
    return {std::string(clock.name) + ", " + std::string(kWeekdayNames[static_cast<std::size_t>(page)]),
            " periodicity=\"weekly;" + FormatHex8(1 << page).substr(6) + "\""};
  }

  void writeEntry(int i, const ClockRange& clock) {
    const auto e = static_cast<std::size_t>(i);
    const std::string where = std::string(clock.name.substr(0, 2)) + ", Eintrag " + Dec(i);
    const auto attributes = TimeAttributes(f_, i, trace_, where);
    // An entry whose time attributes fail is dropped before anything is written, so it cannot open
    // its clock's module.
    if (!attributes) return;
    trace_.append("x");
    trace_.processEvents();
    auto& open = moduleOpen_[static_cast<std::size_t>(clock.moduleIndex)];
    if (!open) {
      writeModuleHead(clock);
      // The sequencer events are written right after the module head and before the first time
      // event of that clock.
      BuildClockSequencerEvents(m_, clock.moduleIndex, out_, trace_);
      open = true;
    }
    const auto [label, periodicity] = Day(i, clock);
    AppendXmlLine(out_, 3, "<!-- *** " + label + " " + std::string(36, '*') + " -->");
    AppendXmlLine(out_, 3, "<timeEvent affect=\"system\"" + periodicity + *attributes + ">");
    AppendXmlLine(out_, 4, "<timeEventName>" + EncodeXmlText(f_.clockEntryText[e]) + "</timeEventName>");
    AssignmentListWriter w(out_, 4);
    WriteFunctionEventSections(w, m_.actions.clocks, i, kClockEntryRules);
    w.close();
    AppendXmlLine(out_, 3, "</timeEvent>");
  }

  // A selection device of the manual clock selection: its assignment, when it names one.
  void selectionAssignment(std::string_view moduleClass, std::int32_t address, int highest, std::string_view mask,
                           std::string_view what) {
    // -1 names no device. Any other value outside 0 to highest is noted and skipped.
    if (address == -1) return;
    if (address < 0 || address > highest) {
      NoteInvalidValue(trace_, "Manuelle Uhrenwahl", what, Dec(address));
      return;
    }
    AppendXmlLine(out_, 5, "<assignment moduleClass=\"" + std::string(moduleClass) + "\" moduleIndex=\"" +
                               Dec(address) + "\" mask=\"" + std::string(mask) + "\" />");
  }

  void writeModuleHead(const ClockRange& clock) {
    const int k = clock.moduleIndex;
    AppendRawLine(out_, "<!-- " + std::string(111, '+') + " -->");
    AppendXmlLine(out_, 2, ModuleStartTag(DescriptorList::TimeSwitch, k, "E1000"));
    AppendXmlLine(out_, 3, "<moduleName>" + EncodeXmlText(clock.name) + "</moduleName>");
    AppendXmlLine(out_, 3, "<moduleDescription>" + EncodeXmlText(f_.clockName[static_cast<std::size_t>(k)]) +
                               "</moduleDescription>");
    AppendXmlLine(out_, 3, "<signal index=\"0\">");
    AppendXmlLine(out_, 4, "<assignmentList>");
    std::string mask(8, '0');
    // Digit k of the mask marks the clock selected by this device.
    SetMaskDigit(mask, k, '7');
    selectionAssignment("masterInModule", f_.msaInputAddress1, 255, mask, "Eingabeadresse 1");
    selectionAssignment("masterInModule", f_.msaInputAddress2, 255, mask, "Eingabeadresse 2");
    selectionAssignment("masterOutModule", f_.msaSwitchAddress, 63, mask, "Schaltmodul");
    AppendXmlLine(out_, 4, "</assignmentList>");
    AppendXmlLine(out_, 3, "</signal>");
  }

  // Clock entries open the list on any switch cell and write a dimmer channel by its level alone.
  static constexpr EventSectionRules kClockEntryRules{.switchOpensOnAnyCell = true, .dimmerLevelOnly = true};

  const Model& m_;
  const FunctionsData& f_;
  DescriptorBuffers& b_;
  TextBuffer& out_;
  DescriptorTrace& trace_;
  // Indexed by module index and set by the first written entry of each clock.
  std::array<bool, 4> moduleOpen_{};
};

}  // namespace

void GenerateTimeSwitchModuleList(const Model& m, DescriptorBuffers& buffers, DescriptorTrace& trace) {
  TimeSwitchListWriter(m, buffers, trace).run();
}

}  // namespace zav
