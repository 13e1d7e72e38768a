#pragma once
// The action editor's working copy of one event: the event's cells of its source's action tables, the output
// names and markers, the timer names and function-module descriptions. Loading copies them out of the
// model, every edit changes only the copy, storing writes the whole copy back.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/action_tables.h"

namespace zav {

struct Model;
struct Services;

// The event sources that open the editor, by their kind literal.
enum class EditorKind { Keys, Weather, Logic, Clocks, Cameras, Timers, FunctionModules, Thermostats, None };

// "tasten", "wetter", "logic", "uhr", "webcam", "timer", "template", "thermo"; None for any other text.
EditorKind EditorKindFromMode(std::string_view mode);
// The action table set of a kind; nothing for "thermo" (its tables live with the thermostats) and None.
std::optional<EventSource> EventSourceOfKind(EditorKind kind);
// The number of events of a kind (0 for None).
int EditorEventCount(EditorKind kind);

// The values one window hands to the editor before it opens it.
struct ActionEditorHandOver {
  std::string mode;   // ActionEditorMode
  std::string title;  // ActionEditorTitle
  std::int16_t currentKeyEvent = 0, currentWeatherEvent = 0, currentLogicEvent = 0, currentClockEntry = 0,
               currentCameraEvent = 0, currentTimerStep = 0, currentFunctionModuleEvent = 0,
               currentThermostatEvent = 0;
  // The event global of the kind (0 for None).
  int eventOf(EditorKind kind) const;
};

inline constexpr int kEditorSwitchOutputs = 512;
inline constexpr int kEditorDezOutputs = 512;
inline constexpr int kEditorDimmerChannels = 128;
inline constexpr int kEditorTimers = 64;
inline constexpr int kEditorFunctionModules = 64;
inline constexpr int kEditorAudioDevices = 32;
inline constexpr int kEditorClocks = 4;

// The cells of one event (all values as stored, except the split parts named below).
struct ActionEditorBuffers {
  std::array<std::array<std::int16_t, kEditorSwitchOutputs>, 3> regSwitch{};  // [plane][output]
  std::array<std::array<std::int16_t, kEditorDezOutputs>, 3> dezSwitch{};     // [plane][output]
  std::array<std::array<std::int16_t, kEditorDimmerChannels>, 4> dimmer{};    // [plane][channel], without +16
  std::array<std::int16_t, kEditorDimmerChannels> dimmerUm{};                 // +16 of plane 0 ("Um"), keys only
  std::array<std::int16_t, kEditorDimmerChannels> dimmerMem{};                // +16 of plane 1 ("Mem"), keys only
  std::array<std::int16_t, kEditorTimers> timer{};
  std::array<std::int16_t, kEditorFunctionModules> functionModule{};
  std::array<std::int16_t, kEditorAudioDevices> audio{};
  std::array<std::int16_t, kEditorAudioDevices> audioVolume{};  // without +256
  std::array<std::uint8_t, kEditorAudioDevices> audioPlayAtOnce{};
  std::array<std::int16_t, kEditorClocks> clockSelection{};
};

// The working copies of the names and markers that the editor shows and OK copies back.
struct ActionEditorNames {
  std::array<std::string, kEditorSwitchOutputs> switchText, switchTag;
  std::array<std::int32_t, kEditorSwitchOutputs> switchColour{};
  std::array<std::string, kEditorDezOutputs> dezText, dezTag, dezRelayDriveEco;
  std::array<std::int32_t, kEditorDezOutputs> dezColour{};
  std::array<std::string, kEditorDimmerChannels> dimmerText, dimmerTag;
  std::array<std::int32_t, kEditorDimmerChannels> dimmerColour{};
  std::array<std::string, kEditorTimers> timerName;
  std::array<std::string, kEditorFunctionModules> functionModuleDescription;
};

struct ActionEditorData {
  EditorKind kind = EditorKind::None;
  int event = 0;  // EditorEventIndex
  ActionEditorBuffers buffers;
  ActionEditorNames names;
};

// The working copy of an event. An event outside the kind's range loads no cells (they stay 0); the names
// are loaded whatever the kind.
std::unique_ptr<ActionEditorData> LoadActionEditor(const Model& m, EditorKind kind, int event);

// For "thermo": the text of the first conflict of an output set for this event with the same output held
// by another thermostat event (REG outputs first, then decentral outputs; events rising, outputs rising);
// nothing when there is none, and for every other kind.
std::optional<std::string> FindThermostatConflict(const Model& m, const ActionEditorData& d);

// Writes the working copy back: the kind's tables for the event (for "tasten" with the dimmer flags merged,
// for "thermo" plane 0 of the two thermostat link tables), then the names and markers. An event outside the
// kind's range writes no cell.
void StoreActionEditor(Model& m, const ActionEditorData& d);

// OK: the thermostat check (its box, title "Achtung!") and the store; false when the check refused.
bool ConfirmActionEditor(Model& m, Services& s, const ActionEditorData& d);
// Abbrechen: true when the window may close (no changes, or the user answered Yes to the question).
bool ConfirmCancelActionEditor(Services& s, bool changed);

}  // namespace zav
