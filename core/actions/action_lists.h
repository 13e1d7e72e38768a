#pragma once
// The fixed texts of the action editor that depend on the event source: the tab captions, the function
// lists (the position of an entry is the code stored), the tool tips and the help texts. All texts are
// Windows-1252.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "actions/action_editor.h"
#include "model/colours.h"

namespace zav {

struct Model;

// The tab tags by tab position 1..7 (index 0..6): REG 1, DEZ 7, dimmers 2, timers 3, function modules 4,
// audio 5, clock selection 6.
inline constexpr std::array<int, 7> kEditorTabTags = {1, 7, 2, 3, 4, 5, 6};
// The tab position (0..6) of a tag 1..7; -1 for any other tag.
int EditorTabPosition(int tag);

// The seven captions by tab position; a tab the kind has no table for is in square brackets. A kind
// outside the eight gives the designed captions.
std::array<std::string, 7> EditorTabCaptions(EditorKind kind);
// Whether the tab of a tag is refused for the kind (its caption begins with "[").
bool EditorTabRefused(EditorKind kind, int tag);

// The function list of switch output `output` (0..7 within its module): "-", "Aus", "Ein", "Impuls", the
// stepping entry, "Auf/Stop" (even) or "Ab/Stop" (odd), "Stop", and for "tasten" the old thermostat entry.
// For "thermo" the two entries of the valve (even event) or alarm (odd event) event.
std::vector<std::string> SwitchActionEntries(const Model& m, EditorKind kind, int event, int output);
// Whether the stepping entry reads "Um NICHT UNTERSTÜZT": a function-module event of a module of type 3..8.
bool SteppingUnsupported(const Model& m, EditorKind kind, int event);

// Whether the kind has the clock-selection boxes filled ("tasten", "wetter", "logic", "timer", "template").
bool HasClockSelectionList(EditorKind kind);
const std::vector<std::string>& ClockSelectionActionEntries();
// "S1: Wochenschaltuhr «" + name + "»" for the kinds with the list; the designed caption otherwise.
std::string ClockSelectionLabel(EditorKind kind, int clock, std::string_view clockName);

const std::vector<std::string>& DimmerTempoEntries();
const std::vector<std::string>& TimerActionEntries();
const std::vector<std::string>& FunctionModuleActionEntries();

// The 24 entries of an audio device's function list: plain where the slot's flag for the entry is exactly
// "true", else in double square brackets.
std::vector<std::string> AudioFunctionEntries(const Model& m, int slot);

// The help text of a timer action code, lines ended by CR LF ("Keine Funktion" without line end for 0 and
// unknown codes).
std::string TimerHelpText(int code);
// The help text of a function-module action code and the module's type line.
std::string FunctionModuleHelpText(const Model& m, int code, int functionModule);

// The prompt written into an unset output name when its output is enabled.
inline constexpr std::string_view kNamePrompt = "Bitte Text eingeben";

}  // namespace zav
