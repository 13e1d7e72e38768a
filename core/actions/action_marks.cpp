/*
 * Decides which targets of the edited event hold an action by reading only the working-copy
 * buffers, and turns that into tab marks and module-list rows. targetCount fixes each tab's target
 * count so that modules group the flat buffers: 8 REG outputs per module, 4 dimmer channels per
 * module, 2 DEZ outputs per address. ModuleListRows takes its candidates either as every index or
 * as the DEZ addresses carried by input slots. It fills the columns from the model's actuator data
 * for hardware tabs and from the working copy's names for timers and function modules.
 */
#include "actions/action_marks.h"

#include "actions/action_lists.h"
#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"

namespace zav {

namespace {


// 64 REG modules × 8 cover the 512 switch outputs, 32 dimmer modules × 4 cover the 128 channels,
// and 256 DEZ addresses × 2 cover the 512 DEZ outputs. An unknown tag gives 0, so it has no
// targets.
int targetCount(int tag) {
  switch (tag) {
    case kTabReg: return 64;
    case kTabDimmer: return 32;
    case kTabTimer: return kEditorTimers;
    case kTabFunctionModule: return kEditorFunctionModules;
    case kTabAudio: return kEditorAudioDevices;
    case kTabClockSelection: return kEditorClocks;
    case kTabDez: return 256;
    default: return 0;
  }
}

}  // namespace

bool TargetHasAction(const ActionEditorBuffers& b, int tag, int index) {
  // The range check comes first so that the multiplied indices stay inside the arrays; REG index
  // 63 reads outputs 504..511.
  if (index < 0 || index >= targetCount(tag)) return false;
  switch (tag) {
    case kTabReg:
      // Only plane 0 counts for a REG module; codes in planes 1 or 2 alone do not mark it.
      for (int k = 0; k < 8; ++k)
        if (b.regSwitch[0][ix(index * 8 + k)] != 0) return true;
      return false;
    case kTabDimmer:
      // Dimmer module 5 checks channels 20..23 in all four planes; the Um and Mem flags are not
      // consulted.
      for (int k = 0; k < 4; ++k)
        for (int p = 0; p < 4; ++p)
          if (b.dimmer[ix(p)][ix(index * 4 + k)] != 0) return true;
      return false;
    case kTabTimer: return b.timer[ix(index)] != 0;
    case kTabFunctionModule: return b.functionModule[ix(index)] != 0;
    case kTabAudio: return b.audio[ix(index)] != 0;
    case kTabClockSelection: return b.clockSelection[ix(index)] != 0;
    // DEZ address a covers plane-0 outputs 2a and 2a+1.
    case kTabDez: return b.dezSwitch[0][ix(index * 2)] != 0 || b.dezSwitch[0][ix(index * 2 + 1)] != 0;
    default: return false;
  }
}

TabMarks MarkTabsWithActions(const ActionEditorBuffers& b) {
  TabMarks marks;
  for (int tag = 1; tag <= 7; ++tag)
    for (int i = targetCount(tag) - 1; i >= 0; --i)
      if (TargetHasAction(b, tag, i)) {
        marks.hasActions[ix(tag)] = true;
        // Audio and clock tabs get only the has-actions mark, because they have no module list.
        if (tag != kTabAudio && tag != kTabClockSelection) marks.firstLinked[ix(tag)] = i;
      }
  return marks;
}

std::vector<int> DezActuatorAddresses(const Model& m) {
  // Collecting into a 256-entry flag table removes duplicate addresses shared by several slots and
  // yields them in ascending order.
  std::array<bool, 256> carried{};
  for (int slot = 0; slot < kSlots; ++slot) {
    if (m.inputs.slotButtonGeneration[ix(slot)] != 3) continue;
    // A slot whose address is empty or not a number carries no actuator.
    if (auto a = ParseWholeNumber(m.inputs.slotAddress[ix(slot)], 0, 255)) carried[ix(static_cast<int>(*a))] = true;
  }
  std::vector<int> out;
  for (int a = 0; a < 256; ++a)
    if (carried[ix(a)]) out.push_back(a);
  return out;
}

bool HasDezActuators(const Model& m) {
  // Checks only the generation, so this can be true while DezActuatorAddresses is empty because no
  // address parses.
  for (int slot = 0; slot < kSlots; ++slot)
    if (m.inputs.slotButtonGeneration[ix(slot)] == 3) return true;
  return false;
}

ModuleListColumns ModuleListLayout(int tag) {
  switch (tag) {
    case kTabReg: return {"Schaltaktoren REG, Adressen: oxx", {"oxx", "Standort", "Technologie"}, {500, 3000, 2300}};
    case kTabDimmer:
      return {"Dimmeraktoren REG, Adressen: dxx", {"dxx", "Standort", "Technologie"}, {500, 3000, 2300}};
    case kTabTimer: return {"Timer 00...63", {"xx", "Bezeichnung, Verwendung", "Funktion"}, {500, 3400, 2800}};
    case kTabFunctionModule:
      return {"Funktionsmodule 00...63", {"xx", "Bezeichnung, Verwendung", "Funktion"}, {500, 3400, 2800}};
    case kTabDez:
      return {"Schaltaktoren DEZ, Adressen: ixxx", {"ixxx", "Standort", "Technologie"}, {500, 3000, 2300}};
    default: return {};
  }
}

// For example "03Relais" gives "Relais"; entries of two characters or fewer give an empty string.
std::string TechnologyName(const std::string& entry) { return entry.size() > 2 ? entry.substr(2) : std::string(); }

std::vector<ModuleListRow> ModuleListRows(const Model& m, const ActionEditorData& d, int tag, bool onlyLinked) {
  std::vector<int> candidates;
  if (tag == kTabDez) {
    candidates = DezActuatorAddresses(m);
  } else {
    for (int i = 0; i < targetCount(tag); ++i) candidates.push_back(i);
  }
  // Audio, clock-selection and unknown tabs have no list and get no rows.
  if (tag != kTabReg && tag != kTabDimmer && tag != kTabTimer && tag != kTabFunctionModule && tag != kTabDez)
    return {};
  bool any = false;
  // `any` scans every target index, not just the candidates, so a DEZ action on an address no slot
  // carries still switches the filter on.
  for (int i = 0; i < targetCount(tag); ++i) any = any || TargetHasAction(d.buffers, tag, i);
  const ActuatorsData& a = m.actuators;
  std::vector<ModuleListRow> rows;
  for (int i : candidates) {
    ModuleListRow r;
    r.number = i;
    r.linked = TargetHasAction(d.buffers, tag, i);
    if (any && onlyLinked && !r.linked) continue;
    const std::size_t k = ix(i);
    switch (tag) {
      case kTabReg:
        r.columns = {PadTwoDigits(i), a.switchModuleSite[k], TechnologyName(a.switchModuleTechnology[k])};
        // Only the REG row whose number equals msaSwitchAddress is flagged.
        r.msa = i == m.functions.msaSwitchAddress;
        break;
      case kTabDimmer:
        r.columns = {PadTwoDigits(i), a.dimmerModuleSite[k], TechnologyName(a.dimmerModuleTechnology[k])};
        break;
      case kTabTimer: {
        const auto& e = TimerActionEntries();
        const auto code = d.buffers.timer[k];
        r.columns = {PadTwoDigits(i), d.names.timerName[k],
                     code >= 0 && ix(code) < e.size() ? e[ix(code)] : std::string()};
        break;
      }
      case kTabFunctionModule: {
        const auto& e = FunctionModuleActionEntries();
        const auto code = d.buffers.functionModule[k];
        r.columns = {PadTwoDigits(i), d.names.functionModuleDescription[k],
                     code >= 0 && ix(code) < e.size() ? e[ix(code)] : std::string()};
        break;
      }
      case kTabDez:
        r.columns = {PadThreeDigits(i), a.dezActuatorSite[k], TechnologyName(a.dezActuatorTechnology[k])};
        break;
      default: break;
    }
    // The key is "Z " followed by the padded number from column 1.
    r.key = "Z " + r.columns[0];
    rows.push_back(std::move(r));
  }
  return rows;
}

std::optional<std::string> MsaNotice(const Model& m, int module) {
  // A negative msaSwitchAddress means no module is reserved.
  if (m.functions.msaSwitchAddress < 0 || module != m.functions.msaSwitchAddress) return std::nullopt;
  return "Der KELVARO Switch mit der Adresse " + Dec(module) + ansi(" ist für Rückmeldung MSA besetzt");
}

}  // namespace zav
