/*
 * Builds the masterTemplateModule list: one module per function module with a non-empty
 * description, each with its name, a behaviour line and seven signals. The behaviour line is
 * derived from the stored type, enable mode and long-press time. The type picks a table row that
 * gives the mode, store mode, long-press mode and optional toggle mode. Each signal's assignments
 * come from the function-module action table at event index module × 7 + signal. Values that fail
 * their check are left off and named in the trace.
 */
#include <array>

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

struct Behaviour {
  const char* mode;
  const char* storeMode;
  const char* longPressMode;
  const char* toggleMode;  // nullptr: the type has no toggle attribute
};

// Indexed by the parsed type, one row per type, so the row order must match the stored type
// numbers.
constexpr std::array<Behaviour, kFunctionModuleTypes> kBehaviours = {{
    {"basic", "disabled", "unused", nullptr},
    {"basic", "disabled", "trigger", nullptr},
    {"basic", "onAll", "store", nullptr},
    {"toggle", "disabled", "unused", "twoStateWithPrioFirst"},
    {"toggle", "disabled", "clear", "threeStateWithPrioFirst"},
    {"toggle", "onAll", "store", "twoStateWithPrioFirst"},
    {"toggle", "disabled", "unused", "twoStateWithPrioSecond"},
    {"toggle", "disabled", "clear", "threeStateWithPrioSecond"},
    {"toggle", "onAll", "store", "twoStateWithPrioSecond"},
    {"stepThroughLoop", "disabled", "unused", nullptr},
    {"stepThroughLoop", "disabled", "clear", nullptr},
    {"stepThroughLoop", "onAll", "store", nullptr},
    {"stepThrough", "disabled", "unused", nullptr},
    {"stepThrough", "disabled", "clear", nullptr},
    {"stepThrough", "onAll", "store", nullptr},
    {"select", "disabled", "unused", nullptr},
    {"select", "disabled", "clear", nullptr},
}};

// Appends name="value" with a leading space; the value is not escaped here, so callers pass only
// fixed texts or checked digits.
void attr(std::string& line, std::string_view name, std::string_view value) {
  line += ' ';
  line += name;
  line += "=\"";
  line += value;
  line += '"';
}

// A number of seconds as the function-module window stores it: digits, optionally with a decimal part.
bool isSecondsText(std::string_view text) {
  const std::size_t dot = text.find('.');
  const std::string_view whole = text.substr(0, dot);
  const std::string_view fraction = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
  auto digits = [](std::string_view s) { return s.find_first_not_of("0123456789") == std::string_view::npos; };
  return !whole.empty() && digits(whole) && digits(fraction) && (dot == std::string_view::npos || !fraction.empty());
}

std::string behaviourLine(const FunctionsData& f, int i, DescriptorTrace& trace) {
  const auto k = static_cast<std::size_t>(i);
  const std::string where = "Funktionsmodul " + Dec(i);
  // A type or enable mode that is not a number or lies outside its range parses to nothing and is
  // reported below.
  const auto type = ParseWholeNumber(f.functionModuleType[k], 0, kFunctionModuleTypes - 1);
  const auto enable = ParseWholeNumber(f.functionModuleEnableMode[k], 0, 3);
  const std::string& longPress = f.functionModuleLongPressTime[k];
  const Behaviour* b = type ? &kBehaviours[static_cast<std::size_t>(*type)] : nullptr;

  std::string line = "<behavior";
  // Without a valid type, the mode, storeMode, longPressMode and toggleMode attributes are all
  // left off, yet the type is noted only once.
  if (b)
    attr(line, "mode", b->mode);
  else
    NoteInvalidValue(trace, where, "Typ", f.functionModuleType[k]);
  if (enable)
    attr(line, "enableMode", *enable == 0 ? "unused" : *enable == 2 ? "and" : "or");
  else
    NoteInvalidValue(trace, where, "Enable-Modus", f.functionModuleEnableMode[k]);
  if (b) {
    attr(line, "storeMode", b->storeMode);
    attr(line, "longPressMode", b->longPressMode);
  }
  // The long-press time is written as its own text, which the check limits to digits and one dot.
  if (isSecondsText(longPress))
    attr(line, "longPressTimeout", longPress);
  else
    NoteInvalidValue(trace, where, "Langdruckzeit", longPress);
  if (b && b->toggleMode) attr(line, "toggleMode", b->toggleMode);
  line += " />";
  return line;
}

}  // namespace

void GenerateTemplateModuleList(const Model& m, DescriptorBuffers& b, DescriptorTrace& trace) {
  const FunctionsData& f = m.functions;
  const ActionTableSet& set = m.actions.functionModules;
  BeginModuleList(b, DescriptorList::Template, trace);
  TextBuffer& out = b.workText;
  // No CountModule call here: this list does not add to the module count.
  for (int i = 0; i < kFunctionModules; ++i) {
    const std::string& description = f.functionModuleDescription[static_cast<std::size_t>(i)];
    if (description.empty()) continue;
    AppendXmlLine(out, 2, ModuleStartTag(DescriptorList::Template, i, "E6000"));
    AppendXmlLine(out, 3, "<moduleName>Funktionsmodul " + Dec(i) + ": " + EncodeXmlText(description) +
                              "</moduleName>");
    AppendXmlLine(out, 3, behaviourLine(f, i, trace));
    trace.append("x");
    trace.processEvents();
    for (int fn = 0; fn < 7; ++fn) {
      AppendXmlLine(out, 3, "<signal index=\"" + Dec(fn) + "\">");
      AppendXmlLine(out, 4, "<signalName>Event " + Dec(fn) + "</signalName>");
      AssignmentListWriter w(out, 4);
      // Seven events per module: module 2, signal 3 reads event 17.
      WriteFunctionEventSections(w, set, i * 7 + fn, {});
      w.close();
      AppendXmlLine(out, 3, "</signal>");
    }
    AppendXmlLine(out, 2, "</module>");
  }
  EndModuleList(b, DescriptorList::Template, trace);
}

}  // namespace zav
