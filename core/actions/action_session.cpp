/*
 * ActionEditorSession owns the working copy loaded at construction and applies each control event
 * of the editor window to it; the model changes only when ok() stores it. Row arguments address
 * the shown module, n 0..7 for switch outputs and k 0..3 for dimmer rows, and switchOutput and
 * dimmerChannel turn them into buffer indices. The show methods run after a module change: they
 * resync shown names and ticks with the buffers through the same enable rules, and return the
 * first row that received the name prompt. Edits set `changed`, which cancel uses to decide
 * whether to ask before discarding. Name prompting happens only while `ready` is set.
 */
#include "actions/action_session.h"

#include <cmath>

#include "actions/action_lists.h"
#include "model/actuators.h"
#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "platform/services.h"

namespace zav {

bool IsUnsetName(std::string_view name) {
  // Only up to three spaces or the prompt count as unset; four spaces is a real name and is never
  // overwritten or cleared.
  return name.empty() || name == " " || name == "  " || name == "   " || name == kNamePrompt;
}

std::string DimmerBrightnessText(int position) {
  // Slider 0 or below means no change and 1 means off; anything else is a percentage, so 40 gives
  // "40 %".
  if (position <= 0) return ansi("Keine Änderung");
  if (position == 1) return "Aus";
  return Dec(position) + " %";
}

bool DimmerBrightnessBeyondLimits(const Model& m, int channel, int position) {
  // Only percentages 2..100 are checked, so "no change" and "off" are never beyond the limits.
  if (position < 2 || position > 100 || channel < 0 || channel >= kEditorDimmerChannels) return false;
  const auto c = static_cast<std::size_t>(channel);
  // Limits that are no numbers leave the brightness inside.
  const auto lower = ParseWholeNumber(m.actuators.dimmerLowerLimit[c], -32768, 32767);
  const auto upper = ParseWholeNumber(m.actuators.dimmerUpperLimit[c], -32768, 32767);
  // With lower 10 and upper 90, a position of 9 is below, 10 and 90 are inside, and 91 is above.
  const bool below = lower && position <= *lower - 1;
  const bool above = upper && position >= *upper + 1;
  return below || above;
}

ActionEditorSession::ActionEditorSession(Model& m, Services& s, EditorKind kind, int event)
    : m_(m), s_(s), d_(LoadActionEditor(m, kind, event)) {}

// Returns false when the thermostat conflict check refuses; otherwise the copy is stored.
bool ActionEditorSession::ok() { return ConfirmActionEditor(m_, s_, *d_); }
// Asks the user only when `changed` is set.
bool ActionEditorSession::cancel() { return ConfirmCancelActionEditor(s_, changed); }

// ---- REG switch outputs ----

int ActionEditorSession::switchTechnology(int module) const {
  // Modules outside 0..63 give -1; otherwise the code comes from CodedListCode on the module's
  // technology entry.
  if (module < 0 || module >= 64) return -1;
  return CodedListCode(m_.actuators.switchModuleTechnology[u(module)]);
}

// Returns true only when ticking wrote the prompt and the shown module's technology is 0..4 or 7.
// Unticking clears all three planes of the output whether or not `ready` is set, and blanks an
// unset name.
bool ActionEditorSession::switchEnableRule(int n, bool ticked) {
  switchTicked[u(n)] = ticked;
  std::string& name = d_->names.switchText[u(switchOutput(n))];
  if (ticked) {
    if (!ready || !IsUnsetName(name)) return false;
    switchName(n, kNamePrompt);
    const int t = switchTechnology(currentSwitchModule);
    return (t >= 0 && t <= 4) || t == 7;
  }
  for (auto& plane : d_->buffers.regSwitch) plane[u(switchOutput(n))] = 0;
  if (ready && IsUnsetName(name)) switchName(n, "");
  return false;
}

int ActionEditorSession::showSwitchModule() {
  int prompted = -1;
  for (int n = 0; n < 8; ++n) {
    const std::string& name = d_->names.switchText[u(switchOutput(n))];
    // switchName also sets `changed`, so any name that differs from its shown copy marks the
    // session as changed.
    if (switchShownNames[u(n)] != name) switchName(n, name);
  }
  for (int n = 0; n < 8; ++n) {
    // A row counts as ticked when its plane-0 code is non-zero; a mismatch goes through the enable
    // rule, which may clear planes or prompt a name.
    const bool tick = d_->buffers.regSwitch[0][u(switchOutput(n))] != 0;
    if (tick != switchTicked[u(n)]) {
      changed = true;
      if (switchEnableRule(n, tick) && prompted < 0) prompted = n;
    }
  }
  return prompted;
}

bool ActionEditorSession::switchEnable(int n, bool ticked) {
  if (n < 0 || n > 7) return false;
  changed = true;
  return switchEnableRule(n, ticked);
}

void ActionEditorSession::switchFunction(int n, int v) {
  if (n < 0 || n > 7) return;
  changed = true;
  auto& codes = d_->buffers.regSwitch[0];
  codes[u(switchOutput(n))] = static_cast<std::int16_t>(v);
  // Pairs outputs 0/1, 2/3, 4/5 and 6/7; n = 3 has partner 2.
  const int o = n % 2 == 0 ? n + 1 : n - 1;
  auto& other = codes[u(switchOutput(o))];
  const auto info = [&](const char* text) {
    s_.ui.message(ansi(text), MsgButtons::Ok, MsgIcon::Information, "Information");
  };
  if (v == 2) {
    // Code 2 (on) is refused while the partner holds code 5, because the pair must never be on
    // together.
    if (other == 5) {
      codes[u(switchOutput(n))] = 0;
      info("Bei Storen nicht möglich: es dürfen nie beide Ausgänge gleichzeitig eingeschaltet sein.");
    }
  } else if (v == 6) {
    // Stop (6) on one output of the pair also puts stop on the other and ticks it if needed.
    other = 6;
    if (!switchTicked[u(o)]) switchEnableRule(o, true);
  } else if (v == 5 && other != 0) {
    other = 0;
    info("Desaktiviert den anderen Ausgang, damit nicht beide Ausgänge gleichzeitig eingeschaltet sind.");
  }
}

void ActionEditorSession::switchName(int n, std::string_view text) {
  if (n < 0 || n > 7) return;
  changed = true;
  // Keeps switchShownNames equal to the copy, which showSwitchModule relies on when it compares
  // names.
  switchShownNames[u(n)] = std::string(text);
  d_->names.switchText[u(switchOutput(n))] = std::string(text);
}

void ActionEditorSession::switchQuick(SwitchQuick q) {
  changed = true;
  const auto set = [&](int n, int c) {
    d_->buffers.regSwitch[0][u(switchOutput(n))] = static_cast<std::int16_t>(c);
    // The enable rule runs only when the tick state flips.
    if ((c != 0) != switchTicked[u(n)]) switchEnableRule(n, c != 0);
  };
  const auto setAll = [&](int c) {
    for (int n = 0; n < 8; ++n) set(n, c);
  };
  switch (q) {
    case SwitchQuick::AllOff: setAll(1); break;
    // Clearing first unticks every ticked row, which zeroes planes 1 and 2 and blanks unset names;
    // the second pass then ticks all eight with code 2 and re-prompts.
    case SwitchQuick::AllOn: setAll(0); setAll(2); break;
    case SwitchQuick::AllNeutral: setAll(0); break;
    case SwitchQuick::BlindsStop: setAll(6); break;
    case SwitchQuick::BlindsDown:
      setAll(0);
      // Odd outputs are the down outputs (code 5 is "Ab/Stop"); even outputs stay 0.
      for (int n = 1; n < 8; n += 2) set(n, 5);
      break;
    case SwitchQuick::BlindsUp:
      setAll(0);
      for (int n = 0; n < 8; n += 2) set(n, 5);
      break;
  }
}

bool ActionEditorSession::clearAllSwitchOutputs() {
  if (s_.ui.message(ansi("Sollen wirklich alle Ausgangsverknüpfungen gelöscht werden?"), MsgButtons::OkCancel,
                    MsgIcon::Question, "Achtung!", 1) != MsgResult::Ok)
    return false;
  changed = true;
  // Only plane 0 is cleared; planes 1 and 2 and the ticks keep their values.
  d_->buffers.regSwitch[0].fill(0);
  return true;
}

// ---- dimmer channels ----

bool ActionEditorSession::dimmerEnableRule(int k, bool ticked, bool clearFlags) {
  // Any tick change resets the group slider and hides the group tempo and both toggle sets.
  // Ticking only prompts a name; unticking zeroes the channel's slider, all four planes and, with
  // clearFlags, its Um and Mem flags.
  dimmerTicked[u(k)] = ticked;
  dimmerGroupSlider = 0;
  dimmerGroupTempoShown = false;
  dimmerUmMemTogglesShown = false;
  dimmerDirectionTogglesShown = false;
  const int c = dimmerChannel(k);
  std::string& name = d_->names.dimmerText[u(c)];
  if (ticked) {
    if (ready && IsUnsetName(name)) {
      dimmerName(k, kNamePrompt);
      return true;
    }
    return false;
  }
  if (ready && IsUnsetName(name)) dimmerName(k, "");
  if (clearFlags) {
    d_->buffers.dimmerUm[u(c)] = 0;
    d_->buffers.dimmerMem[u(c)] = 0;
  }
  dimmerSlider[u(k)] = 0;
  for (auto& plane : d_->buffers.dimmer) plane[u(c)] = 0;
  return false;
}

void ActionEditorSession::applyDimmerBrightness(int k) {
  changed = true;
  const int v = dimmerSlider[u(k)];
  // Plane 2 holds the brightness slider position, with negatives stored as 0, so 1 means off.
  d_->buffers.dimmer[2][u(dimmerChannel(k))] = static_cast<std::int16_t>(v <= 0 ? 0 : v);
}

int ActionEditorSession::showDimmerModule() {
  int prompted = -1;
  dimmerGroupSlider = 0;
  dimmerGroupTempoShown = false;
  for (int k = 0; k < 4; ++k) {
    const std::string& name = d_->names.dimmerText[u(dimmerChannel(k))];
    if (dimmerShownNames[u(k)] != name) dimmerName(k, name);
  }
  for (int k = 0; k < 4; ++k) {
    const std::size_t c = u(dimmerChannel(k));
    const auto& b = d_->buffers.dimmer;
    // The tempo plane 3 does not count towards enabling.
    const bool enabled = b[0][c] > 0 || b[1][c] > 0 || b[2][c] > 0;
    // While the rows are filled the option boxes do not run, so the Um and Mem flags stay.
    if (enabled != dimmerTicked[u(k)] && dimmerEnableRule(k, enabled, false) && prompted < 0) prompted = k;
    const int level = b[2][c];
    // Clamps the stored level and writes it back, so a stored 130 is stored as 100 and a negative
    // level as 0.
    dimmerSlider[u(k)] = level <= 0 ? 0 : (level > 100 ? 100 : level);
    applyDimmerBrightness(k);
  }
  changed = true;
  return prompted;
}

bool ActionEditorSession::dimmerEnable(int k, bool ticked) {
  if (k < 0 || k > 3) return false;
  changed = true;
  // Unticking from the row's box also clears the Um and Mem flags, unlike the resync in
  // showDimmerModule.
  return dimmerEnableRule(k, ticked, true);
}

void ActionEditorSession::dimmerSliderMoved(int k, int position) {
  if (k < 0 || k > 3) return;
  // Positions are clamped to 0..100; 130 becomes 100.
  dimmerSlider[u(k)] = position < 0 ? 0 : (position > 100 ? 100 : position);
  applyDimmerBrightness(k);
}

void ActionEditorSession::dimmerTempo(int k, int position) {
  // k = 4 is the group box and writes the tempo into plane 3 of all four rows; the position is not
  // clamped.
  if (k < 0 || k > 4) return;
  changed = true;
  for (int r = 0; r < 4; ++r)
    if (k == 4 || r == k) d_->buffers.dimmer[3][u(dimmerChannel(r))] = static_cast<std::int16_t>(position);
}

void ActionEditorSession::dimmerOption(int k, DimmerOption o, bool on) {
  if (k < 0 || k > 3) return;
  changed = true;
  const std::size_t c = u(dimmerChannel(k));
  const auto v = static_cast<std::int16_t>(on ? 1 : 0);
  switch (o) {
    // Up goes to plane 0 and Down to plane 1, each stored as 1 or 0.
    case DimmerOption::Up: d_->buffers.dimmer[0][c] = v; break;
    case DimmerOption::Down: d_->buffers.dimmer[1][c] = v; break;
    case DimmerOption::Um: d_->buffers.dimmerUm[c] = v; break;
    case DimmerOption::Mem: d_->buffers.dimmerMem[c] = v; break;
  }
}

void ActionEditorSession::dimmerColumn(DimmerOption o, bool on) {
  // Records the column box and applies the option to all four rows.
  dimmerToggleTicked[static_cast<std::size_t>(o)] = on;
  for (int k = 0; k < 4; ++k) dimmerOption(k, o, on);
}

void ActionEditorSession::dimmerGroupSliderMoved(int position) {
  changed = true;
  const int g = position < 0 ? 0 : (position > 100 ? 100 : position);
  dimmerGroupSlider = g;
  for (int k = 0; k < 4; ++k) {
    dimmerSlider[u(k)] = g;
    applyDimmerBrightness(k);
  }
  const bool keys = kind() == EditorKind::Keys;
  // Keys show both toggle sets while the group slider is non-zero; at 0 they keep only the
  // direction toggles.
  if (g != 0) {
    // Ticking a row puts the group slider back to 0; the group controls are shown all the same.
    for (int k = 0; k < 4; ++k)
      if (!dimmerTicked[u(k)]) dimmerEnableRule(k, true, true);
    if (keys) dimmerUmMemTogglesShown = dimmerDirectionTogglesShown = true;
    dimmerGroupTempoShown = true;
  } else {
    if (keys) {
      dimmerUmMemTogglesShown = false;
      dimmerDirectionTogglesShown = true;
    }
    dimmerGroupTempoShown = false;
  }
}

bool ActionEditorSession::dimmerAll128(bool off) {
  const char* question = off ? "Sollen wirklich alle Ausgangsverknüpfungen die Funktion «Aus» erhalten?"
                             : "Sollen wirklich alle Ausgangsverknüpfungen gelöscht werden?";
  if (s_.ui.message(ansi(question), MsgButtons::OkCancel, MsgIcon::Question, "Achtung!", 1) != MsgResult::Ok)
    return false;
  changed = true;
  auto& b = d_->buffers;
  for (std::size_t c = 0; c < kEditorDimmerChannels; ++c) {
    b.dimmer[0][c] = 0;
    b.dimmer[1][c] = 0;
    // Across all 128 channels, planes 0, 1 and 3 are zeroed and the brightness becomes 1 (off) or
    // 0.
    b.dimmer[2][c] = static_cast<std::int16_t>(off ? 1 : 0);
    b.dimmer[3][c] = 0;
  }
  for (int k = 0; k < 4; ++k)
    if (dimmerTicked[u(k)] != off) {
      dimmerEnableRule(k, off, false);
      if (off) b.dimmer[2][u(dimmerChannel(k))] = 1;
    }
  b.dimmerUm.fill(0);
  b.dimmerMem.fill(0);
  showDimmerModule();
  return true;
}

void ActionEditorSession::dimmerModuleOff() {
  changed = true;
  // Unticks ticked rows with their flags, ticks all four, then the group slider at 1 writes off to
  // every row of the module.
  for (int k = 0; k < 4; ++k)
    if (dimmerTicked[u(k)]) dimmerEnableRule(k, false, true);
  for (int k = 0; k < 4; ++k) dimmerEnableRule(k, true, true);
  dimmerGroupSliderMoved(1);
  if (kind() == EditorKind::Keys) dimmerToggleTicked.fill(false);
  showDimmerModule();
}

void ActionEditorSession::dimmerModuleNeutral() {
  changed = true;
  // Unticking here keeps the Um and Mem flags.
  for (int k = 0; k < 4; ++k)
    if (dimmerTicked[u(k)]) dimmerEnableRule(k, false, false);
  dimmerGroupSlider = 0;
  dimmerGroupTempoShown = false;
  if (kind() == EditorKind::Keys) dimmerToggleTicked.fill(false);
  showDimmerModule();
}

void ActionEditorSession::dimmerMenuLevel(int k, bool off) {
  // Ticks the row if needed; off sets the slider to 1 and otherwise to 0, written to plane 2.
  if (k < 0 || k > 3) return;
  changed = true;
  if (!dimmerTicked[u(k)]) dimmerEnableRule(k, true, true);
  dimmerSlider[u(k)] = off ? 1 : 0;
  applyDimmerBrightness(k);
}

void ActionEditorSession::dimmerName(int k, std::string_view text) {
  if (k < 0 || k > 3) return;
  changed = true;
  dimmerShownNames[u(k)] = std::string(text);
  d_->names.dimmerText[u(dimmerChannel(k))] = std::string(text);
}

// ---- timers, function modules, audio devices, clock selection ----

void ActionEditorSession::showTimer() { changed = true; }
// Only marks the copy as changed.
void ActionEditorSession::showFunctionModule() { changed = true; }

void ActionEditorSession::timerAction(int code) {
  changed = true;
  // `changed` is set even when editorTimer is out of range and nothing is written.
  if (editorTimer >= 0 && editorTimer < kEditorTimers) d_->buffers.timer[u(editorTimer)] = static_cast<std::int16_t>(code);
}

void ActionEditorSession::timerName(std::string_view text) {
  changed = true;
  if (editorTimer >= 0 && editorTimer < kEditorTimers) d_->names.timerName[u(editorTimer)] = std::string(text);
}

void ActionEditorSession::functionModuleAction(int code) {
  changed = true;
  // Same rule as for timers: out of range, the session is marked changed but nothing is written.
  if (editorFunctionModule >= 0 && editorFunctionModule < kEditorFunctionModules)
    d_->buffers.functionModule[u(editorFunctionModule)] = static_cast<std::int16_t>(code);
}

void ActionEditorSession::functionModuleDescription(std::string_view text) {
  changed = true;
  if (editorFunctionModule >= 0 && editorFunctionModule < kEditorFunctionModules)
    d_->names.functionModuleDescription[u(editorFunctionModule)] = std::string(text);
}

// Has no range check; every caller checks n first.
void ActionEditorSession::resetAudioVolume(int n) { d_->buffers.audioVolume[u(n)] = 10; }

void ActionEditorSession::audioEnable(int n, bool ticked) {
  if (n < 0 || n >= kEditorAudioDevices) return;
  changed = true;
  // Ticking alone leaves the function code as it was; only unticking clears it.
  if (!ticked) d_->buffers.audio[u(n)] = 0;
  // Rows without a volume function put their spinner back to 10, which is stored.
  if (!audioHasVolume(d_->buffers.audio[u(n)])) resetAudioVolume(n);
}

void ActionEditorSession::audioFunction(int n, int code) {
  if (n < 0 || n >= kEditorAudioDevices) return;
  changed = true;
  d_->buffers.audio[u(n)] = static_cast<std::int16_t>(code);
  if (!audioHasVolume(code)) resetAudioVolume(n);
}

void ActionEditorSession::audioVolume(int n, int volume) {
  if (n < 0 || n >= kEditorAudioDevices) return;
  changed = true;
  // Volume is clamped to 0..100 before it is stored.
  d_->buffers.audioVolume[u(n)] = static_cast<std::int16_t>(volume < 0 ? 0 : (volume > 100 ? 100 : volume));
}

void ActionEditorSession::audioPlayAtOnce(int n, bool on) {
  if (n < 0 || n >= kEditorAudioDevices) return;
  changed = true;
  d_->buffers.audioPlayAtOnce[u(n)] = on ? 1 : 0;
}

void ActionEditorSession::clockSelection(int clock, int code) {
  if (clock < 0 || clock >= kEditorClocks) return;
  changed = true;
  // The code is stored as given, without a check against the clock-selection list.
  d_->buffers.clockSelection[u(clock)] = static_cast<std::int16_t>(code);
}

// ---- markers ----

void ActionEditorSession::setMarker(MarkerView v, int output, std::int32_t colour, std::string_view tag) {
  // The lambda serves any view's colour and tag arrays: Switch and Dez have 512 outputs and Dimmer
  // has 128. An output outside them is ignored, but the session is still marked changed.
  changed = true;
  ActionEditorNames& n = d_->names;
  const auto put = [&](auto& colours, auto& tags) {
    if (output < 0 || u(output) >= colours.size()) return;
    colours[u(output)] = colour;
    tags[u(output)] = std::string(tag);
  };
  switch (v) {
    case MarkerView::Switch: put(n.switchColour, n.switchTag); break;
    case MarkerView::Dimmer: put(n.dimmerColour, n.dimmerTag); break;
    case MarkerView::Dez: put(n.dezColour, n.dezTag); break;
  }
}

void ActionEditorSession::copyFirstMarker(MarkerView v, int firstOutput, int count) {
  ActionEditorNames& n = d_->names;
  std::int32_t colour = 0;
  std::string tag;
  const auto read = [&](auto& colours, auto& tags) {
    // An out-of-range first output leaves `found` false, so nothing is copied.
    if (firstOutput < 0 || u(firstOutput) >= colours.size()) return false;
    colour = colours[u(firstOutput)];
    tag = tags[u(firstOutput)];
    return true;
  };
  bool found = false;
  switch (v) {
    case MarkerView::Switch: found = read(n.switchColour, n.switchTag); break;
    case MarkerView::Dimmer: found = read(n.dimmerColour, n.dimmerTag); break;
    case MarkerView::Dez: found = read(n.dezColour, n.dezTag); break;
  }
  changed = true;
  if (!found) return;
  // Copies to the following count-1 outputs; firstOutput 8 with count 8 fills 9..15. Targets past
  // the array are dropped by setMarker.
  for (int j = 1; j < count; ++j) setMarker(v, firstOutput + j, colour, tag);
}

int BackrefItem(int category, int module, int index) {
  // Category 1 uses 8 items per module, 2 uses 4 and 8 uses 2; (1, 3, 5) gives 29. Any other
  // category returns the index unchanged.
  switch (category) {
    case 1: return module * 8 + index;
    case 2: return module * 4 + index;
    case 8: return module * 2 + index;
    default: return index;
  }
}

}  // namespace zav
