#pragma once
// The editing rules of the action editor's views, on the working copy of one event: the REG switch outputs
// with their pair rule and quick buttons, the dimmer channels, the timers, function modules, audio devices
// and the clock selection, and the markers. The window mirrors the state kept here.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "actions/action_editor.h"

namespace zav {

struct Model;
struct Services;

// A name counts as unset when it is empty, one to three blanks, or the name prompt.
bool IsUnsetName(std::string_view name);

// The brightness text of a dimmer slider position: "Keine Änderung", "Aus" or the percentage with " %".
std::string DimmerBrightnessText(int position);
// Whether a brightness 2..100 lies beyond the channel's limits (shown light red).
bool DimmerBrightnessBeyondLimits(const Model& m, int channel, int position);

enum class SwitchQuick { AllOff, AllOn, AllNeutral, BlindsStop, BlindsDown, BlindsUp };

class ActionEditorSession {
 public:
  // Loads the event's working copy; `ready` and `changed` start at false.
  ActionEditorSession(Model& m, Services& s, EditorKind kind, int event);

  Model& model() { return m_; }
  Services& services() { return s_; }
  const Model& model() const { return m_; }
  ActionEditorData& data() { return *d_; }
  const ActionEditorData& data() const { return *d_; }
  ActionEditorBuffers& buffers() { return d_->buffers; }
  ActionEditorNames& names() { return d_->names; }
  EditorKind kind() const { return d_->kind; }

  bool changed = false;  // EditorChanged
  bool ready = false;    // EditorReady
  int currentSwitchModule = 0, currentDimmerModule = 0, currentDezAddress = 0;
  int editorTimer = 0, editorFunctionModule = 0;

  // OK (false: the thermostat check refused) and Abbrechen (false: the user kept the window open).
  bool ok();
  bool cancel();

  // ---- REG switch outputs of currentSwitchModule, row n 0..7 ----
  std::array<bool, 8> switchTicked{};       // the enable boxes
  std::array<std::string, 8> switchShownNames;  // the name boxes
  // Shows the module: enable boxes follow plane 0, the names the working copy; a box or name that changes
  // runs its rule. Gives the row whose name prompt was just written (for the focus), or -1.
  int showSwitchModule();
  // The enable box of row n ticked or unticked by the user; gives true when the name prompt was written.
  bool switchEnable(int n, bool ticked);
  // Function v chosen for row n, with the pair rule and its messages.
  void switchFunction(int n, int v);
  void switchName(int n, std::string_view text);
  void switchQuick(SwitchQuick q);
  // "Alle 512 Ausgänge neutral": asks first; false when cancelled.
  bool clearAllSwitchOutputs();
  // The technology code of a REG module (-1 when the entry has no code).
  int switchTechnology(int module) const;

  // ---- dimmer channels of currentDimmerModule, row k 0..3 ----
  std::array<bool, 4> dimmerTicked{};
  std::array<int, 4> dimmerSlider{};
  std::array<std::string, 4> dimmerShownNames;
  int dimmerGroupSlider = 0;
  bool dimmerGroupTempoShown = false;
  // The column toggles (key events only): Um and Mem, and up and down, shown in pairs; their states by
  // DimmerOption.
  bool dimmerUmMemTogglesShown = false, dimmerDirectionTogglesShown = false;
  std::array<bool, 4> dimmerToggleTicked{};
  // Rebuilds the rows from the buffers (marks the editor as changed); gives the prompted row or -1.
  int showDimmerModule();
  bool dimmerEnable(int k, bool ticked);
  void dimmerSliderMoved(int k, int position);
  void dimmerTempo(int k, int position);  // k 4: the group box, all four channels
  enum class DimmerOption { Up, Down, Um, Mem };
  void dimmerOption(int k, DimmerOption o, bool on);
  // A column toggle released: the option of all four channels, hidden rows included.
  void dimmerColumn(DimmerOption o, bool on);
  void dimmerGroupSliderMoved(int position);
  // "Alle 128 Dimmer aus" (off true) / "neutral": asks first; false when cancelled.
  bool dimmerAll128(bool off);
  void dimmerModuleOff();      // "Alle 4 Ausgänge aus"
  void dimmerModuleNeutral();  // "Alle 4 Ausgänge neutral"
  // The menu entries "Dimmer «Aus»" (off true) and "Dimmer «Keine Änderung»" for row k.
  void dimmerMenuLevel(int k, bool off);
  void dimmerName(int k, std::string_view text);
  bool dimmerTempoVisible(int k) const { return dimmerTicked[u(k)] && dimmerSlider[u(k)] != 0; }
  bool dimmerDirectionVisible(int k) const { return kind() == EditorKind::Keys && dimmerTicked[u(k)]; }
  bool dimmerUmMemVisible(int k) const { return dimmerDirectionVisible(k) && dimmerSlider[u(k)] != 0; }

  // ---- timers, function modules, audio devices, clock selection ----
  void showTimer();           // marks the editor as changed
  void showFunctionModule();  // likewise
  void timerAction(int code);
  void timerName(std::string_view text);
  void functionModuleAction(int code);
  void functionModuleDescription(std::string_view text);
  void audioEnable(int n, bool ticked);
  void audioFunction(int n, int code);
  void audioVolume(int n, int volume);
  void audioPlayAtOnce(int n, bool on);
  void clockSelection(int clock, int code);
  // Which controls of an audio row its code shows.
  static bool audioHasVolume(int code) { return code == 10 || (code >= 15 && code <= 23); }
  static bool audioHasPlay(int code) { return code >= 15 && code <= 23; }

  // ---- markers: output numbers by view ----
  enum class MarkerView { Switch, Dimmer, Dez };
  void setMarker(MarkerView v, int output, std::int32_t colour, std::string_view tag);
  // The marker of the first output of a module copied to its other outputs.
  void copyFirstMarker(MarkerView v, int firstOutput, int count);

 private:
  static std::size_t u(int v) { return static_cast<std::size_t>(v); }
  int switchOutput(int n) const { return currentSwitchModule * 8 + n; }
  int dimmerChannel(int k) const { return currentDimmerModule * 4 + k; }
  // The rules that run when an enable box changes state.
  bool switchEnableRule(int n, bool ticked);
  bool dimmerEnableRule(int k, bool ticked, bool clearFlags);
  void applyDimmerBrightness(int k);
  void resetAudioVolume(int n);

  Model& m_;
  Services& s_;
  std::unique_ptr<ActionEditorData> d_;
};

// The item that the event search preselects for a target of the editor: switch outputs and G2 motors by
// SwitchOutputNumber (category 1), dimmer channels (2), timers (3), function modules (4), audio devices (5),
// clocks (7), decentral outputs by DezOutputNumber (8).
int BackrefItem(int category, int module, int index);

}  // namespace zav
