/*
 * Drives the blind motor rows of the action editor over the session's working copy: the rows of a
 * G2 module and of one decentral actuator, looped as four and two in showG2Module and
 * showDezActuator. Each row resolves to an output number from the session's current module or
 * address, and each handler returns early when that number is -1, so invalid rows touch nothing. A
 * row keeps its function code in plane 0, position in plane 1 and tilt in plane 2 (per mille) of
 * the switch or decentral buffers. fillFunctions rebuilds a row's list and sliders from those
 * planes, and every user change writes back and sets the session's changed flag. pickUp and
 * applyCopy carry one row's settings to another row of equal drive type, and liveCode and
 * liveAttributes build the immediate command from the visible sliders.
 */
#include "actions/motor_views.h"

#include "actions/action_lists.h"
#include "actions/action_session.h"
#include "actuators/actuator_numbers.h"
#include "actuators/dez_actuator.h"
#include "model/actuators.h"
#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "platform/services.h"

namespace zav {

namespace {


}  // namespace

MotorViews::MotorViews(ActionEditorSession& s) : s_(s) {}

MotorRow& MotorViews::row(MotorFrame f, int k) { return f == MotorFrame::G2 ? g2[ix(k)] : dez[ix(k)]; }
const MotorRow& MotorViews::row(MotorFrame f, int k) const { return f == MotorFrame::G2 ? g2[ix(k)] : dez[ix(k)]; }

// Example: module 3, row 2 gives output 26, and address 10, row 1 gives 21. A module outside
// 0..63, an address outside 0..255 or a row outside rowCount gives -1.
int MotorViews::output(MotorFrame f, int k) const {
  if (k < 0 || k >= rowCount(f)) return -1;
  if (f == MotorFrame::G2) {
    const int m = s_.currentSwitchModule;
    return m >= 0 && m < 64 ? m * 8 + k : -1;
  }
  const int a = s_.currentDezAddress;
  return a >= 0 && a < 256 ? a * 2 + k : -1;
}

// Gives -1 for an address outside 0..255, which showDezActuator refuses because it lies outside
// 40..42.
int MotorViews::dezTechnology() const {
  const int a = s_.currentDezAddress;
  if (a < 0 || a >= 256) return -1;
  return DezTechnologyCode(s_.model(), a);
}

// Every G2 row is a motor; a decentral row is one only when its technology says so, and otherwise
// fillFunctions gives it the switch list.
bool MotorViews::isMotor(MotorFrame f, int k) const {
  return f == MotorFrame::G2 || DezOutputIsMotor(dezTechnology(), k);
}

const MotorParameterTables& MotorViews::parameters(MotorFrame f) const {
  return MotorTable(s_.model(), f == MotorFrame::Dez);
}

int MotorViews::driveCode(MotorFrame f, int k) const { return MotorDriveCode(parameters(f), output(f, k)); }

std::string MotorViews::driveType(MotorFrame f, int k) const {
  const int o = output(f, k);
  // The raw drive type text, code digits included; applyCopy compares it so that a copy only goes
  // between equal drives.
  return o < 0 ? std::string() : std::string(std::string_view(parameters(f).driveType[ix(o)]));
}

std::string MotorViews::rowLabel(MotorFrame f, int k) const {
  if (f == MotorFrame::Dez) return DezOutputLabelText(dezTechnology(), s_.currentDezAddress, k);
  // Example: module 5, row 1 gives o05-2/3, naming outputs 2k and 2k+1.
  return "o" + PadTwoDigits(s_.currentSwitchModule) + "-" + Dec(2 * k) + "/" + Dec(2 * k + 1);
}

std::string MotorViews::lockSummary(MotorFrame f, int k) const { return MotorLockSummary(parameters(f), output(f, k)); }

// A reference into plane p of the row's output, so callers write the working copy directly;
// callers must have checked that output is not -1.
std::int16_t& MotorViews::plane(MotorFrame f, int p, int k) {
  auto& planes = f == MotorFrame::G2 ? s_.buffers().regSwitch : s_.buffers().dezSwitch;
  return planes[ix(p)][ix(output(f, k))];
}

std::string& MotorViews::workingName(MotorFrame f, int k) {
  auto& names = f == MotorFrame::G2 ? s_.names().switchText : s_.names().dezText;
  return names[ix(output(f, k))];
}

// Writes both the shown name and the working name, so showNames afterwards finds them equal.
void MotorViews::name(MotorFrame f, int k, std::string_view text) {
  if (output(f, k) < 0) return;
  s_.changed = true;
  row(f, k).shownName = std::string(text);
  workingName(f, k) = std::string(text);
}

void MotorViews::showNames(MotorFrame f) {
  // A name box whose text changes runs its handling, which stores the text back and marks the editor.
  for (int k = 0; k < rowCount(f); ++k)
    if (row(f, k).shownName != workingName(f, k)) name(f, k, workingName(f, k));
}

// Unticking zeroes all three planes, dropping the function and both slider values. The name prompt
// is written only once the session is ready and the name is unset. The true result tells the
// caller to move focus to this row, and unticking clears an unset name to empty.
bool MotorViews::enableRule(MotorFrame f, int k, bool ticked) {
  s_.changed = true;
  MotorRow& r = row(f, k);
  r.ticked = ticked;
  if (!ticked)
    for (int p = 0; p < 3; ++p) plane(f, p, k) = 0;
  fillFunctions(f, k);
  if (!s_.ready || !IsUnsetName(workingName(f, k))) return false;
  name(f, k, ticked ? kNamePrompt : "");
  return ticked;
}

bool MotorViews::enable(MotorFrame f, int k, bool ticked) {
  if (output(f, k) < 0) return false;
  return enableRule(f, k, ticked);
}

// A nonzero plane 0 code ticks the row. Only the first prompted row is reported, and fillFunctions
// runs for every row so the lists match the current event even when the tick did not change.
int MotorViews::showG2Module() {
  if (output(MotorFrame::G2, 0) < 0) return -1;
  showNames(MotorFrame::G2);
  int prompted = -1;
  for (int k = 0; k < 4; ++k) {
    const bool tick = plane(MotorFrame::G2, 0, k) != 0;
    if (tick != g2[ix(k)].ticked && enableRule(MotorFrame::G2, k, tick) && prompted < 0) prompted = k;
    fillFunctions(MotorFrame::G2, k);
  }
  return prompted;
}

// Returns false with prompted -1 when the address has no technology 40..42, leaving the rows as
// they stand.
bool MotorViews::showDezActuator(int& prompted) {
  prompted = -1;
  const int t = dezTechnology();
  if (t < 40 || t > 42 || output(MotorFrame::Dez, 0) < 0) return false;
  showNames(MotorFrame::Dez);
  for (int k = 0; k < 2; ++k) {
    const bool tick = plane(MotorFrame::Dez, 0, k) != 0;
    if (tick != dez[ix(k)].ticked && enableRule(MotorFrame::Dez, k, tick) && prompted < 0) prompted = k;
    fillFunctions(MotorFrame::Dez, k);
  }
  return true;
}

void MotorViews::fillFunctions(MotorFrame f, int k) {
  const int o = output(f, k);
  if (o < 0) return;
  MotorRow& r = row(f, k);
  const int d = driveCode(f, k);
  const EditorKind kind = s_.kind();
  if (isMotor(f, k)) {
    if (f == MotorFrame::Dez) {
      // A motor output cannot follow a thermostat; a drive code outside the list leaves the box as it is.
      if (kind == EditorKind::Thermostats)
        r.enableBoxEnabled = false;
      else if (DriveGroupOf(d) != DriveGroup::None)
        r.enableBoxEnabled = true;
    }
    // No list keeps the row's previous entries.
    if (auto entries = MotorFunctionEntries(kind, d, MotorKeyFunction(parameters(f), o), f == MotorFrame::Dez))
      r.entries = std::move(*entries);
  } else {
    // Decentral switch outputs are always enabled and take their list from the event kind.
    r.enableBoxEnabled = true;
    r.entries = DezSwitchFunctionEntries(s_.model(), kind, s_.data().event);
  }
  std::int16_t& code = plane(f, 0, k);
  if (r.entries.empty()) {
    // An empty list (a G2 motor of a thermostat event) selects nothing; the G2 view drops the code.
    r.selected = -1;
    if (f == MotorFrame::G2) code = 0;
  } else {
    // A stored code missing from the list is reset to 0 (-) in the working copy, so a change of
    // event kind or drive type can clear a function.
    r.selected = FunctionPosition(r.entries, code);
    if (r.selected < 0) {
      r.selected = 0;
      code = 0;
    }
  }
  // The sliders are reloaded through the move handlers, which clamp them and write them back as
  // whole percent times ten; for example, a stored 455 becomes slider 46 and is stored again as
  // 460.
  r.visible = SlidersOfCode(code, d);
  if (r.visible.position) positionMoved(f, k, SliderOfPlane(plane(f, 1, k)));
  if (r.visible.tilt) tiltMoved(f, k, SliderOfPlane(plane(f, 2, k)));
}

// position is a list index, not a code, and out-of-range indexes are ignored; fillFunctions then
// refreshes the selection and the visible sliders.
void MotorViews::function(MotorFrame f, int k, int position) {
  if (output(f, k) < 0) return;
  MotorRow& r = row(f, k);
  if (position < 0 || ix(position) >= r.entries.size()) return;
  s_.changed = true;
  plane(f, 0, k) = static_cast<std::int16_t>(r.entries[ix(position)].code);
  fillFunctions(f, k);
}

// Clamps the value to 0..100 and stores it per mille, so 73 becomes 730 in plane 1.
void MotorViews::positionMoved(MotorFrame f, int k, int value) {
  if (output(f, k) < 0) return;
  s_.changed = true;
  const int v = value < 0 ? 0 : (value > 100 ? 100 : value);
  row(f, k).position = v;
  plane(f, 1, k) = static_cast<std::int16_t>(v * 10);
}

// Same scaling for the tilt, stored in plane 2.
void MotorViews::tiltMoved(MotorFrame f, int k, int value) {
  if (output(f, k) < 0) return;
  s_.changed = true;
  const int v = value < 0 ? 0 : (value > 100 ? 100 : value);
  row(f, k).tilt = v;
  plane(f, 2, k) = static_cast<std::int16_t>(v * 10);
}

// The caption uses the motor's run time text; an invalid row gives the default display.
SliderDisplay MotorViews::positionDisplay(MotorFrame f, int k) const {
  const int o = output(f, k);
  if (o < 0) return {};
  const std::string run(std::string_view(parameters(f).runTime[ix(o)]));
  return RenderSliderDisplay(driveCode(f, k), row(f, k).position, run);
}

SliderDisplay MotorViews::tiltDisplay(MotorFrame f, int k) const {
  const int o = output(f, k);
  if (o < 0) return {};
  const std::string tilt(std::string_view(parameters(f).tiltTime[ix(o)]));
  // The caption of the tilt reads alike for every drive; only its text is used.
  return RenderSliderDisplay(0, row(f, k).tilt, tilt);
}

std::string MotorViews::directionHint(MotorFrame f, int k) const {
  if (output(f, k) < 0) return {};
  return DirectionCaption(driveCode(f, k), MotorDriveName(parameters(f), output(f, k)));
}

// Takes the row's shown state, not its planes, together with its marker colour and tag, and sets
// the changed flag.
void MotorViews::pickUp(MotorFrame f, int k) {
  const int o = output(f, k);
  if (o < 0) return;
  s_.changed = true;
  const MotorRow& r = row(f, k);
  const ActionEditorNames& n = s_.names();
  copy.driveType = driveType(f, k);
  copy.enabled = r.ticked;
  copy.functionIndex = r.selected;
  copy.position = r.position;
  copy.tilt = r.tilt;
  copy.colour = f == MotorFrame::G2 ? n.switchColour[ix(o)] : n.dezColour[ix(o)];
  copy.tag = f == MotorFrame::G2 ? n.switchTag[ix(o)] : n.dezTag[ix(o)];
}

// Two cases show an information box and return false: dropping onto the source row itself, or a
// different drive type text. Otherwise the tick, the list position, both sliders and the marker
// follow the copy. The order matters because enableRule refills the list and zeroes the planes
// before the function is chosen.
bool MotorViews::applyCopy(MotorFrame f, int k, int source) {
  const int o = output(f, k);
  if (o < 0) return false;
  const auto info = [&](const char* text) {
    s_.services().ui.message(ansi(text), MsgButtons::Ok, MsgIcon::Information, "Information");
    return false;
  };
  if (k == source) return info("Zum Kopieren auf andere Schaltfläche oder in die Zwischenablage ziehen");
  if (copy.driveType != driveType(f, k))
    return info("Kopieren nicht möglich, da der Antrieb nicht vom gleichen Typ ist");
  MotorRow& r = row(f, k);
  if (copy.enabled != r.ticked) enableRule(f, k, copy.enabled);
  // A position beyond the end of this motor's list is not applied.
  if (copy.functionIndex >= 0 && ix(copy.functionIndex) < r.entries.size() && copy.functionIndex != r.selected)
    function(f, k, copy.functionIndex);
  // Sliders are applied even where the copied command shows none, so their planes still carry the
  // copied values.
  positionMoved(f, k, copy.position);
  tiltMoved(f, k, copy.tilt);
  s_.setMarker(f == MotorFrame::G2 ? ActionEditorSession::MarkerView::Switch : ActionEditorSession::MarkerView::Dez, o,
               copy.colour, copy.tag);
  return true;
}

std::string MotorViews::clipboardCaption(MotorFrame f, int source) const {
  if (output(f, source) < 0) return {};
  return rowLabel(f, source) + ": " + row(f, source).shownName;
}

// Gives 0 for an invalid row; otherwise the code of whichever sliders fillFunctions left visible.
int MotorViews::liveCode(MotorFrame f, int k) const {
  return output(f, k) < 0 ? 0 : LiveMotorCode(row(f, k).visible);
}

std::string MotorViews::liveAttributes(MotorFrame f, int k) const {
  if (output(f, k) < 0) return {};
  const MotorRow& r = row(f, k);
  return LiveMotorAttributes(liveCode(f, k), r.position, r.tilt);
}

}  // namespace zav
