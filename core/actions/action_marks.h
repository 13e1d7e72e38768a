#pragma once
// Which targets of the edited event hold an action: the marks of the tabs, the first linked module of each
// list tab, and the rows of the module list.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "actions/action_editor.h"

namespace zav {

struct Model;

// Tab tags.
enum EditorTabTag : int {
  kTabReg = 1,
  kTabDimmer = 2,
  kTabTimer = 3,
  kTabFunctionModule = 4,
  kTabAudio = 5,
  kTabClockSelection = 6,
  kTabDez = 7,
};

// Whether target `index` of the tab holds an action: REG module, dimmer module, timer, function module,
// audio device, clock or DEZ address. Indices outside the tab's targets hold none.
bool TargetHasAction(const ActionEditorBuffers& b, int tag, int index);

struct TabMarks {
  std::array<bool, 8> hasActions{};      // by tag 1..7
  std::array<int, 8> firstLinked{};      // by tag 1, 2, 3, 4, 7; 0 when none
};
TabMarks MarkTabsWithActions(const ActionEditorBuffers& b);

// The DEZ addresses carried by an input slot of push-button generation 3 (a whole-number address 0..255),
// each once, ascending.
std::vector<int> DezActuatorAddresses(const Model& m);
bool HasDezActuators(const Model& m);

struct ModuleListRow {
  int number = 0;
  std::string key;                 // "Z " + column 1
  std::array<std::string, 3> columns;
  bool linked = false;
  bool msa = false;                // the REG module reserved for MSA feedback
};

struct ModuleListColumns {
  std::string frameCaption;
  std::array<std::string, 3> headers;
  std::array<int, 3> widths{};     // twips
};
// The list's frame caption and columns of a list tab (1, 2, 3, 4, 7); empty for the other tabs.
ModuleListColumns ModuleListLayout(int tag);

// The rows of a list tab in number order. `onlyLinked` lists only the targets with an action; when the tab
// holds no action at all every candidate is listed (and the caller unticks its filter box).
std::vector<ModuleListRow> ModuleListRows(const Model& m, const ActionEditorData& d, int tag, bool onlyLinked);

// The technology name of a coded list entry: the entry from its third character on.
std::string TechnologyName(const std::string& entry);

// The notice of the MSA feedback module, or nothing when `module` is not it.
std::optional<std::string> MsaNotice(const Model& m, int module);

}  // namespace zav
