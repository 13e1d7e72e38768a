/*
 * Moves one event's actions between the model and an editing buffer. LoadActionEditor copies the
 * event's rows from the action tables of its event source into an ActionEditorData, or for
 * thermostats the two per-event link arrays, together with the actuator and function names.
 * StoreActionEditor writes them back. Flags packed into values are split into separate fields on
 * load and added again on store: +16 on dimmer planes 0 and 1 of key events, and +256 on audio
 * volumes. ConfirmActionEditor refuses to store while a thermostat output is linked by another
 * event, and ConfirmCancelActionEditor asks before changes are discarded.
 */
#include "actions/action_editor.h"

#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "platform/services.h"

namespace zav {

namespace {

// An out-of-range event makes both load and store skip the tables. None has 0 events, so no event
// of it is ever in range.
bool eventInRange(EditorKind kind, int event) { return event >= 0 && event < EditorEventCount(kind); }

template <std::size_t N>
void loadRow(const LinkTable& t, int event, int plane, std::array<std::int16_t, N>& out) {
  // Copies targets 0..N-1 of one plane, so the buffer width decides how many targets are read.
  for (std::size_t i = 0; i < N; ++i) out[i] = t.get(event, static_cast<int>(i), plane);
}

template <std::size_t N>
void storeRow(LinkTable& t, int event, int plane, const std::array<std::int16_t, N>& in) {
  for (std::size_t i = 0; i < N; ++i) t.set(event, static_cast<int>(i), plane, in[i]);
}

// The +16 part of a key event's dimmer plane: 16 and 17 carry it, every other value stays as it is.
void splitFlag(std::int16_t& v, std::int16_t& flag) {
  flag = 0;
  // For example, 17 becomes 1 with flag 1, and 15 or 18 stay as they are with flag 0.
  if (v == 16 || v == 17) {
    flag = 1;
    v = static_cast<std::int16_t>(v - 16);
  }
}

}  // namespace

EditorKind EditorKindFromMode(std::string_view mode) {
  if (mode == "tasten") return EditorKind::Keys;
  if (mode == "wetter") return EditorKind::Weather;
  if (mode == "logic") return EditorKind::Logic;
  if (mode == "uhr") return EditorKind::Clocks;
  if (mode == "webcam") return EditorKind::Cameras;
  if (mode == "timer") return EditorKind::Timers;
  if (mode == "template") return EditorKind::FunctionModules;
  if (mode == "thermo") return EditorKind::Thermostats;
  // Any text not listed maps to None, which has no events.
  return EditorKind::None;
}

std::optional<EventSource> EventSourceOfKind(EditorKind kind) {
  switch (kind) {
    case EditorKind::Keys: return EventSource::Keys;
    case EditorKind::Weather: return EventSource::Weather;
    case EditorKind::Logic: return EventSource::Logic;
    case EditorKind::Clocks: return EventSource::Clocks;
    case EditorKind::Cameras: return EventSource::Cameras;
    case EditorKind::Timers: return EventSource::Timers;
    case EditorKind::FunctionModules: return EventSource::FunctionModules;
    // Thermostats and None have no event source. Thermostat links live in per-event arrays of the
    // functions data instead.
    default: return std::nullopt;
  }
}

int EditorEventCount(EditorKind kind) {
  // Thermostats are checked first because they have events without having a source.
  if (kind == EditorKind::Thermostats) return kThermostatEvents;
  auto source = EventSourceOfKind(kind);
  return source ? EventCount(*source) : 0;
}

int ActionEditorHandOver::eventOf(EditorKind kind) const {
  switch (kind) {
    case EditorKind::Keys: return currentKeyEvent;
    case EditorKind::Weather: return currentWeatherEvent;
    case EditorKind::Logic: return currentLogicEvent;
    case EditorKind::Clocks: return currentClockEntry;
    case EditorKind::Cameras: return currentCameraEvent;
    case EditorKind::Timers: return currentTimerStep;
    case EditorKind::FunctionModules: return currentFunctionModuleEvent;
    case EditorKind::Thermostats: return currentThermostatEvent;
    // None has no current event and gives 0.
    case EditorKind::None: return 0;
  }
  // Reached only when kind holds a value outside the enumerators.
  return 0;
}

std::unique_ptr<ActionEditorData> LoadActionEditor(const Model& m, EditorKind kind, int event) {
  auto d = std::make_unique<ActionEditorData>();
  d->kind = kind;
  d->event = event;
  ActionEditorBuffers& b = d->buffers;
  // When the event is out of range, the buffers keep their initial state, but the names below are
  // still copied.
  if (eventInRange(kind, event)) {
    if (auto source = EventSourceOfKind(kind)) {
      // Absent tables read 0, so a kind without a table loads zeros for it.
      const ActionTableSet& set = m.actions.of(*source);
      for (int p = 0; p < 3; ++p) loadRow(set.regSwitch, event, p, b.regSwitch[static_cast<std::size_t>(p)]);
      for (int p = 0; p < 3; ++p) loadRow(set.dezSwitch, event, p, b.dezSwitch[static_cast<std::size_t>(p)]);
      for (int p = 0; p < 4; ++p) loadRow(set.dimmer, event, p, b.dimmer[static_cast<std::size_t>(p)]);
      loadRow(set.timer, event, 0, b.timer);
      loadRow(set.functionModule, event, 0, b.functionModule);
      loadRow(set.audio, event, 0, b.audio);
      loadRow(set.audioVolume, event, 0, b.audioVolume);
      for (int i = 0; i < kEditorAudioDevices; ++i) {
        auto& v = b.audioVolume[static_cast<std::size_t>(i)];
        // Volumes of 256 or more carry the play-at-once flag. For example, 300 loads as volume 44
        // with flag 1.
        b.audioPlayAtOnce[static_cast<std::size_t>(i)] = v >= 256 ? 1 : 0;
        if (v >= 256) v = static_cast<std::int16_t>(v - 256);
      }
      loadRow(set.clockSelection, event, 0, b.clockSelection);
      // Only key events pack the +16 flag into dimmer planes 0 and 1; other kinds load those
      // values unchanged.
      if (kind == EditorKind::Keys)
        for (std::size_t c = 0; c < kEditorDimmerChannels; ++c) {
          splitFlag(b.dimmer[0][c], b.dimmerUm[c]);
          splitFlag(b.dimmer[1][c], b.dimmerMem[c]);
        }
    } else if (kind == EditorKind::Thermostats) {
      // Thermostats use only the first plane of each switch buffer.
      const auto e = static_cast<std::size_t>(event);
      b.regSwitch[0] = m.functions.thermostatRegSwitchLink[e];
      b.dezSwitch[0] = m.functions.thermostatDezSwitchLink[e];
    }
  }
  // The names are copied whole for every kind, and StoreActionEditor writes all of them back the
  // same way.
  const ActuatorsData& a = m.actuators;
  ActionEditorNames& n = d->names;
  n.switchText = a.switchOutputText;
  n.switchColour = a.switchOutputColour;
  n.switchTag = a.switchOutputTag;
  n.dezText = a.dezOutputText;
  n.dezColour = a.dezOutputColour;
  n.dezTag = a.dezOutputTag;
  n.dezRelayDriveEco = a.dezRelayDriveEco;
  n.dimmerText = a.dimmerOutputText;
  n.dimmerColour = a.dimmerOutputColour;
  n.dimmerTag = a.dimmerOutputTag;
  n.timerName = m.functions.timerName;
  n.functionModuleDescription = m.functions.functionModuleDescription;
  return d;
}

std::optional<std::string> FindThermostatConflict(const Model& m, const ActionEditorData& d) {
  if (d.kind != EditorKind::Thermostats) return std::nullopt;
  const auto check = [&](const auto& links, const std::array<std::int16_t, kThermostatOutputs>& mine)
      -> std::optional<std::string> {
    // The first match is reported by thermostat e / 2, so events pair up per thermostat: a hit in
    // event 5 names thermostat 2.
    for (int e = 0; e < kThermostatEvents; ++e) {
      // The edited event is skipped, so its own stored links never conflict with its buffer.
      if (e == d.event) continue;
      const auto& row = links[static_cast<std::size_t>(e)];
      for (std::size_t o = 0; o < kThermostatOutputs; ++o)
        if (row[o] > 0 && row[o] == mine[o])
          return "Dieser Ausgang wurde schon zugewiesen an Thermostat: " + Dec(e / 2) + " (" +
                 m.functions.thermostatName[static_cast<std::size_t>(e / 2)] + ")";
    }
    return std::nullopt;
  };
  // RegSwitch links are checked before DezSwitch links, and only the first conflict found is
  // returned.
  if (auto hit = check(m.functions.thermostatRegSwitchLink, d.buffers.regSwitch[0])) return hit;
  return check(m.functions.thermostatDezSwitchLink, d.buffers.dezSwitch[0]);
}

void StoreActionEditor(Model& m, const ActionEditorData& d) {
  const ActionEditorBuffers& b = d.buffers;
  const int event = d.event;
  if (eventInRange(d.kind, event)) {
    if (auto source = EventSourceOfKind(d.kind)) {
      ActionTableSet& set = m.actions.of(*source);
      // The flags are added on copies, so the buffers in d keep their split form.
      auto dimmer = b.dimmer;
      if (d.kind == EditorKind::Keys)
        for (std::size_t c = 0; c < kEditorDimmerChannels; ++c) {
          // For example, dimmer value 1 with the Um flag is stored as 17.
          if (b.dimmerUm[c] == 1) dimmer[0][c] = static_cast<std::int16_t>(dimmer[0][c] + 16);
          if (b.dimmerMem[c] == 1) dimmer[1][c] = static_cast<std::int16_t>(dimmer[1][c] + 16);
        }
      auto volume = b.audioVolume;
      // For example, volume 44 with play-at-once is stored as 300.
      for (std::size_t i = 0; i < kEditorAudioDevices; ++i)
        if (b.audioPlayAtOnce[i] == 1) volume[i] = static_cast<std::int16_t>(volume[i] + 256);
      // Absent tables refuse every write, so only the kind's own tables change.
      for (int p = 0; p < 3; ++p) storeRow(set.regSwitch, event, p, b.regSwitch[static_cast<std::size_t>(p)]);
      for (int p = 0; p < 3; ++p) storeRow(set.dezSwitch, event, p, b.dezSwitch[static_cast<std::size_t>(p)]);
      for (int p = 0; p < 4; ++p) storeRow(set.dimmer, event, p, dimmer[static_cast<std::size_t>(p)]);
      storeRow(set.timer, event, 0, b.timer);
      storeRow(set.functionModule, event, 0, b.functionModule);
      storeRow(set.audio, event, 0, b.audio);
      storeRow(set.audioVolume, event, 0, volume);
      storeRow(set.clockSelection, event, 0, b.clockSelection);
    } else if (d.kind == EditorKind::Thermostats) {
      const auto e = static_cast<std::size_t>(event);
      // Only the first plane of each switch buffer is written back to the thermostat arrays.
      m.functions.thermostatRegSwitchLink[e] = b.regSwitch[0];
      m.functions.thermostatDezSwitchLink[e] = b.dezSwitch[0];
    }
  }
  // The names are written back for every kind, even when the event is out of range.
  ActuatorsData& a = m.actuators;
  const ActionEditorNames& n = d.names;
  a.switchOutputText = n.switchText;
  a.switchOutputColour = n.switchColour;
  a.switchOutputTag = n.switchTag;
  a.dezOutputText = n.dezText;
  a.dezOutputColour = n.dezColour;
  a.dezOutputTag = n.dezTag;
  a.dezRelayDriveEco = n.dezRelayDriveEco;
  a.dimmerOutputText = n.dimmerText;
  a.dimmerOutputColour = n.dimmerColour;
  a.dimmerOutputTag = n.dimmerTag;
  m.functions.timerName = n.timerName;
  m.functions.functionModuleDescription = n.functionModuleDescription;
}

bool ConfirmActionEditor(Model& m, Services& s, const ActionEditorData& d) {
  // On a conflict the message is shown and false is returned, with the model unchanged.
  if (auto conflict = FindThermostatConflict(m, d)) {
    s.ui.message(*conflict, MsgButtons::Ok, MsgIcon::Exclamation, "Achtung!");
    return false;
  }
  StoreActionEditor(m, d);
  return true;
}

bool ConfirmCancelActionEditor(Services& s, bool changed) {
  // Cancelling without changes needs no question.
  if (!changed) return true;
  s.ui.beep();
  // Only Yes confirms the cancel; No and Cancel both return false.
  return s.ui.message(ansi("Alle Änderungen gehen verloren - möchten Sie das wirklich?") + "\r\n",
                      MsgButtons::YesNoCancel, MsgIcon::Question, "Abbrechen", 2) == MsgResult::Yes;
}

}  // namespace zav
