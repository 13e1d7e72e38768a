#pragma once
// The rules of the action editor's blind motors (the four motors of a G2 motor module, the motor outputs of
// a decentral actuator) and of the decentral switch outputs: the function lists by event source, drive
// type and key function, the lock summary, which sliders a command shows, the slider values and the small
// drawing of the blind, the live command of the visible sliders and the test window of a decentral output.
// All texts are Windows-1252.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actions/action_editor.h"

namespace zav {

struct Model;
struct MotorParameterTables;

// One entry of a motor's or decentral output's function list: the ActionCode it stores and its text.
struct MotorFunctionEntry {
  int code = 0;
  std::string text;
  bool operator==(const MotorFunctionEntry&) const = default;
};

// The drive groups: lamella blinds 00, 01 (the only ones with tilt), up/down drives 02..05, open/close
// drives 06..11; None for any other code.
enum class DriveGroup { Lamella, UpDown, OpenClose, None };
DriveGroup DriveGroupOf(int driveCode);

// The function list of a G2 motor (`dez` false) or of a decentral motor output (`dez` true) for the event
// source, the drive code and the key function (-1 when the key function text is not a number). Nothing
// when the list is left as it stands: thermostat events, a kind outside the eight, a drive code outside
// 00..11.
std::optional<std::vector<MotorFunctionEntry>> MotorFunctionEntries(EditorKind kind, int driveCode, int keyFunction,
                                                                    bool dez);

// The function list of a decentral switch output; `event` is the editor's event index (the function-module
// type and the thermostat event's parity come from it).
std::vector<MotorFunctionEntry> DezSwitchFunctionEntries(const Model& m, EditorKind kind, int event);

// The first list position that stores `code`; -1 when the list has none.
int FunctionPosition(const std::vector<MotorFunctionEntry>& entries, int code);

// The motor's drive code (the first two characters of its drive type; -1 when they are no digits), its key
// function (-1 when not a number) and the drive type's name (from the third character on).
int MotorDriveCode(const MotorParameterTables& t, int output);
int MotorKeyFunction(const MotorParameterTables& t, int output);
std::string MotorDriveName(const MotorParameterTables& t, int output);

// The display-only summary of a motor: the drive type's name and the three lock links, each line ended by
// CR LF ("- Reinigungssperre verknüpft: ja").
std::string MotorLockSummary(const MotorParameterTables& t, int output);

// The slider groups a command shows: the position for 14 and 16, the tilt for 15 and 16 on lamella drives.
struct MotorSliders {
  bool position = false, tilt = false;
  bool operator==(const MotorSliders&) const = default;
};
MotorSliders SlidersOfCode(int code, int driveCode);

// The slider position of a stored per-mille plane: plane / 10, halves to even, within 0..100.
int SliderOfPlane(int plane);

// The end of a lamella line drawn at tilt slider value v (0..80 degrees), relative to its start, in twips.
struct LamellaEnd {
  int dx = 0, dy = 0;
  bool operator==(const LamellaEnd&) const = default;
};
LamellaEnd LamellaLineEnd(int value);

// The live command of the visible sliders: 14 position, 15 tilt, 16 both, 0 none.
int LiveMotorCode(MotorSliders visible);
// Its channel attributes: the position slider × 10 and the master's relativeTilt 1000 − tilt slider × 10.
std::string LiveMotorAttributes(int code, int positionSlider, int tiltSlider);

// The test window of a decentral actuator's output `output` by its technology, with the outputs it shows;
// nothing for a technology outside 40..42.
struct DezTestWindow {
  const char* window = "";
  int firstOutput = 0, lastOutput = 0;
};
std::optional<DezTestWindow> DezTestWindowOf(int technology, int output);

}  // namespace zav
