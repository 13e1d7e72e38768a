/*
 * Turns the timer settings of the model into the timer module list of the descriptor.
 * TimerDurationMs reads a duration text into milliseconds. GenerateTimerModuleList writes one
 * module per named timer, each with five signals whose assignments come from the timer action
 * tables, between BeginModuleList and EndModuleList.
 */
#include <limits>

#include "descriptor/assignments.h"
#include "descriptor/document.h"
#include "descriptor/function_lists.h"
#include "descriptor/motor_channel.h"
#include "descriptor/output_command_attrs.h"
#include "descriptor/xml_text.h"
#include "model/conversions.h"
#include "model/model.h"

namespace zav {

namespace {

// Reads an unsigned decimal. It gives nothing for an empty text, for any non-digit, or for a value
// above the int32 maximum; that limit is checked after every digit, so the 64-bit sum cannot
// overflow.
std::optional<std::int64_t> digitsValue(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::int64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
    if (v > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  }
  return v;
}

std::size_t findEither(std::string_view text, char lower) {
  const char both[] = {lower, static_cast<char>(lower - 'a' + 'A'), '\0'};
  return text.find_first_of(both);
}

}  // namespace

std::optional<std::int32_t> TimerDurationMs(std::string_view d) {
  if (d.empty()) return 0;
  // Both letter cases are accepted. The first h, m and s must come in that order, and a dot must
  // have a character after it. Only that one character is read, as tenths: "0h1m30s.5" gives 0 +
  // 60000 + 30000 + 500 = 90500.
  const std::size_t h = findEither(d, 'h'), m = findEither(d, 'm'), s = findEither(d, 's'), dot = d.find('.');
  if (h == std::string_view::npos || m == std::string_view::npos || s == std::string_view::npos ||
      dot == std::string_view::npos || !(h < m && m < s && dot + 1 < d.size()))
    return std::nullopt;
  const auto hours = digitsValue(d.substr(0, h)), minutes = digitsValue(d.substr(h + 1, m - h - 1)),
             seconds = digitsValue(d.substr(m + 1, s - m - 1)), tenths = digitsValue(d.substr(dot + 1, 1));
  if (!hours || !minutes || !seconds || !tenths) return std::nullopt;
  const std::int64_t ms = *hours * 3600000 + *minutes * 60000 + *seconds * 1000 + *tenths * 100;
  if (ms > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(ms);
}

void GenerateTimerModuleList(const Model& m, DescriptorBuffers& b, DescriptorTrace& trace) {
  const FunctionsData& f = m.functions;
  const ActionTableSet& set = m.actions.timers;
  BeginModuleList(b, DescriptorList::Timer, trace);
  TextBuffer& out = b.workText;
  for (int t = 0; t < kTimers; ++t) {
    const std::string& name = f.timerName[static_cast<std::size_t>(t)];
    // A timer without a name writes no module, so its durations are never checked.
    if (name.empty()) continue;
    AppendXmlLine(out, 2, ModuleStartTag(DescriptorList::Timer, t, "E0000"));
    AppendXmlLine(out, 3, "<moduleName>" + EncodeXmlText(name) + "</moduleName>");
    trace.append("x");
    trace.processEvents();
    for (int s = 0; s < 5; ++s) {
      std::string line = "<signal index=\"" + Dec(s) + "\"";
      // The fifth signal has no duration text and always gets time 0. Signals 0..3 read duration
      // t*4+s, while the action tables are indexed t*5+s.
      if (s == 4) {
        line += " time=\"0\"";
      } else {
        const std::string& d = f.timerDuration[static_cast<std::size_t>(t * 4 + s)];
        // An unreadable duration leaves the time attribute out and records a notice whose number
        // counts from 1.
        if (const auto ms = TimerDurationMs(d))
          line += " time=\"" + Dec(*ms) + "\"";
        else
          NoteInvalidValue(trace, "Timer " + Dec(t), "Zeit " + Dec(s + 1), d);
      }
      AppendXmlLine(out, 3, line + ">");
      AssignmentListWriter w(out, 4);
      WriteFunctionEventSections(w, set, t * 5 + s, {});
      w.close();
      AppendXmlLine(out, 3, "</signal>");
    }
    AppendXmlLine(out, 2, "</module>");
  }
  EndModuleList(b, DescriptorList::Timer, trace);
}

}  // namespace zav
