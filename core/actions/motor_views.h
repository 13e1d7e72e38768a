#pragma once
// The editing rules of the action editor's two motor views on the working copy of one event: the four
// motors of a G2 motor module (by SwitchOutputNumber module*8 + motor) and the two outputs of a decentral
// actuator (by DezOutputNumber address*2 + output, switch or motor outputs by its technology); their enable
// boxes, function lists, names and sliders, and the copy of one motor's function onto another. The window
// mirrors the rows kept here; the rows belong to the controls, so they keep their state from one module to
// the next as the controls do.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "actions/motor_actions.h"
#include "actuators/motor_parameters.h"

namespace zav {

class ActionEditorSession;

enum class MotorFrame { G2, Dez };

// One row of a motor view as the window shows it.
struct MotorRow {
  bool ticked = false;              // the enable box
  bool enableBoxEnabled = true;     // false for a decentral motor output of a thermostat event
  std::string shownName;            // the name box
  std::vector<MotorFunctionEntry> entries;  // the function list
  int selected = -1;                // its selected position, -1 none
  MotorSliders visible;             // the slider groups shown
  int position = 0, tilt = 0;       // the slider values 0..100
};

// The function picked up by the last press on a motor's copy button; one record serves both views.
struct MotorCopyRecord {
  std::string driveType;  // the whole drive type text
  bool enabled = false;
  int functionIndex = -1;  // the list position, not the code
  int position = 0, tilt = 0;
  std::int32_t colour = 0;  // the marker
  std::string tag;
};

class MotorViews {
 public:
  explicit MotorViews(ActionEditorSession& s);

  std::array<MotorRow, 4> g2;
  std::array<MotorRow, 2> dez;
  MotorCopyRecord copy;

  static int rowCount(MotorFrame f) { return f == MotorFrame::G2 ? 4 : 2; }
  // Row k (0..rowCount - 1) of a view.
  MotorRow& row(MotorFrame f, int k);
  const MotorRow& row(MotorFrame f, int k) const;
  // The SwitchOutputNumber (G2) or DezOutputNumber of row k of the module or actuator shown.
  int output(MotorFrame f, int k) const;
  // The technology of the decentral actuator shown (40..42), -1 when its entry has no code.
  int dezTechnology() const;
  bool isMotor(MotorFrame f, int k) const;
  int driveCode(MotorFrame f, int k) const;
  std::string driveType(MotorFrame f, int k) const;
  // The enable box caption: "o05-2/3" for motor 1 of module 5, "i007-0", "i007-2/3".
  std::string rowLabel(MotorFrame f, int k) const;
  std::string lockSummary(MotorFrame f, int k) const;

  // Shows the module currentSwitchModule; gives the first row whose name prompt was written, or -1.
  int showG2Module();
  // Shows the actuator currentDezAddress; false (nothing done) for a technology outside 40..42. `prompted`
  // gets the first row whose name prompt was written, or -1.
  bool showDezActuator(int& prompted);

  // The enable box of row k changed state; true when the name prompt was written.
  bool enable(MotorFrame f, int k, bool ticked);
  // Function list position chosen by the user.
  void function(MotorFrame f, int k, int position);
  void name(MotorFrame f, int k, std::string_view text);
  // The sliders moved (or set by code, which runs the same handling): the stored plane becomes value × 10.
  void positionMoved(MotorFrame f, int k, int value);
  void tiltMoved(MotorFrame f, int k, int value);
  // Rebuilds the function list of row k, selects the stored code and shows the sliders it needs.
  void fillFunctions(MotorFrame f, int k);

  // The captions and drawings of the sliders (position with the run time, tilt with the tilt time).
  SliderDisplay positionDisplay(MotorFrame f, int k) const;
  SliderDisplay tiltDisplay(MotorFrame f, int k) const;
  // The direction hint over a position slider: drive name, CR LF, the direction words.
  std::string directionHint(MotorFrame f, int k) const;

  // A press on the copy button of row k fills the copy record.
  void pickUp(MotorFrame f, int k);
  // A drop on the copy button of row k from button `source` (a row, or the clipboard button); false, after
  // its message, when refused.
  bool applyCopy(MotorFrame f, int k, int source);
  // The clipboard buttons' caption after a drop of row `source`: its label, ": ", its name.
  std::string clipboardCaption(MotorFrame f, int source) const;

  // The live command of row k: its code by the visible sliders (0: none visible) and its attributes.
  int liveCode(MotorFrame f, int k) const;
  std::string liveAttributes(MotorFrame f, int k) const;

 private:
  std::int16_t& plane(MotorFrame f, int p, int k);
  std::string& workingName(MotorFrame f, int k);
  const MotorParameterTables& parameters(MotorFrame f) const;
  bool enableRule(MotorFrame f, int k, bool ticked);
  void showNames(MotorFrame f);

  ActionEditorSession& s_;
};

}  // namespace zav
