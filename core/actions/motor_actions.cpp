/*
 * Builds the function lists, slider rules and live command values of the action editor's blind
 * motors and decentral switch outputs from plain codes and the motor parameter tables. The editor
 * kind is folded into a KindGroup and the drive code into a DriveGroup. MotorFunctionEntries
 * combines both with the key function into code and text pairs, and FunctionPosition maps a stored
 * code back to its list position. Every table reader goes through field, so an output outside the
 * tables reads as empty text instead of indexing past them. SlidersOfCode, SliderOfPlane,
 * LamellaLineEnd and the live helpers turn a stored code and its per-mille planes into what a row
 * shows and sends.
 */
#include "actions/motor_actions.h"

#include <cmath>

#include "actions/action_lists.h"
#include "actuators/actuator_numbers.h"
#include "model/actuators.h"
#include "model/conversions.h"
#include "platform/encoding.h"

namespace zav {

namespace {

// Editor kinds that share one motor list layout; None covers every kind not listed in KindGroupOf,
// thermostats included, and makes MotorFunctionEntries give no list.
enum class KindGroup { Keys, LogicAndFunctionModules, Others, None };

KindGroup KindGroupOf(EditorKind kind) {
  switch (kind) {
    case EditorKind::Weather:
    case EditorKind::Cameras:
    case EditorKind::Clocks:
    case EditorKind::Timers: return KindGroup::Others;
    case EditorKind::Logic:
    case EditorKind::FunctionModules: return KindGroup::LogicAndFunctionModules;
    case EditorKind::Keys: return KindGroup::Keys;
    default: return KindGroup::None;
  }
}

// Bounds check shared by every table reader; a negative output, as MotorViews::output gives for an
// invalid row, also fails here.
bool inOutputs(int output) { return output >= 0 && output < static_cast<int>(MotorParameterTables::kOutputs); }

// The field of a motor as a view of its text; the empty text for an output outside the tables.
std::string_view field(const MotorParameterTables::Table& t, int output) {
  if (!inOutputs(output)) return {};
  return t[static_cast<std::size_t>(output)];
}

}  // namespace

// A -1 from MotorDriveCode and any code of 12 or more fall to None.
DriveGroup DriveGroupOf(int driveCode) {
  if (driveCode == 0 || driveCode == 1) return DriveGroup::Lamella;
  if (driveCode >= 2 && driveCode <= 5) return DriveGroup::UpDown;
  if (driveCode >= 6 && driveCode <= 11) return DriveGroup::OpenClose;
  return DriveGroup::None;
}

// Example: a Keys event with drive 03 (UpDown), key function 1 and dez false gives -, Stop,
// Auf/Stop, Ab/Stop and Position anfahren; with dez true the same drive gets the two Wippen
// entries instead. Codes 12 and 13 carry different texts per group, while 17 and 18 appear only
// for logic and function modules.
std::optional<std::vector<MotorFunctionEntry>> MotorFunctionEntries(EditorKind kind, int driveCode, int keyFunction,
                                                                    bool dez) {
  const KindGroup group = KindGroupOf(kind);
  const DriveGroup drive = DriveGroupOf(driveCode);
  if (group == KindGroup::None || drive == DriveGroup::None) return std::nullopt;
  const bool opens = drive == DriveGroup::OpenClose;
  // The first word of a pair moves up or closes, the second down or opens.
  const std::string up = opens ? "Schliessen" : "Auf";
  const std::string down = opens ? ansi("Öffnen") : "Ab";
  // Every list starts with - (0) and Stop (11), so a stored 0 always finds position 0 in
  // FunctionPosition.
  std::vector<MotorFunctionEntry> e = {{0, "-"}, {11, "Stop"}};
  switch (group) {
    case KindGroup::Keys:
      // A key function other than 0, 1 or 2, including -1, adds no pair, leaving -, Stop and the
      // position entries.
      if (keyFunction == 0 || keyFunction == 1) {
        // Decentral up/down drives step like lamella blinds.
        if (drive == DriveGroup::Lamella || (dez && drive == DriveGroup::UpDown)) {
          e.push_back({12, "Auf/Stop + Wippen"});
          e.push_back({13, "Ab/Stop + Wippen"});
        } else {
          e.push_back({12, up + "/Stop"});
          e.push_back({13, down + "/Stop"});
        }
      } else if (keyFunction == 2) {
        // Open/close drives keep the capitalised words; the other drives read lower-case auf and
        // ab.
        e.push_back({12, ansi("Drücken = ") + (opens ? up : "auf")});
        e.push_back({13, ansi("Drücken = ") + (opens ? down : "ab")});
      }
      break;
    case KindGroup::LogicAndFunctionModules:
      e.push_back({17, up + "/Stop"});
      e.push_back({18, down + "/Stop"});
      e.push_back({12, up + " bis Endlage"});
      e.push_back({13, down + " bis Endlage"});
      break;
    case KindGroup::Others:
      e.push_back({12, up + " bis Endlage"});
      e.push_back({13, down + " bis Endlage"});
      break;
    case KindGroup::None: break;
  }
  // Position is offered for every drive, tilt codes 15 and 16 only for lamella drives, matching
  // SlidersOfCode, which shows tilt only there.
  e.push_back({14, "Position anfahren"});
  if (drive == DriveGroup::Lamella) {
    e.push_back({15, "Lamellen anfahren"});
    e.push_back({16, "Position + Lamellen anfahren"});
  }
  return e;
}

std::vector<MotorFunctionEntry> DezSwitchFunctionEntries(const Model& m, EditorKind kind, int event) {
  // Thermostat lists have a single function whose text alternates with the event index: even gives
  // Thermo, odd gives Alarm.
  if (kind == EditorKind::Thermostats) return {{0, "-"}, {1, event % 2 == 0 ? "Thermo" : "Alarm"}};
  std::vector<MotorFunctionEntry> e = {{0, "-"}};
  if (kind == EditorKind::None) return e;
  e.push_back({1, "Aus"});
  e.push_back({2, "Ein"});
  if (kind == EditorKind::Keys) {
    e.push_back({3, "Impuls"});
    e.push_back({4, "Um (Schrittschaltung)"});
  } else if (kind == EditorKind::FunctionModules) {
    // Function modules get no Impuls entry; code 4 stays selectable, but its text changes when
    // SteppingUnsupported holds for this event. Kinds other than Keys, FunctionModules and None
    // get only -, Aus and Ein.
    e.push_back({4, SteppingUnsupported(m, kind, event) ? ansi("Um NICHT UNTERSTÜZT") : "Um (Schrittschaltung)"});
  }
  return e;
}

// Linear search; the first match wins, so a code listed twice maps to its earlier position.
int FunctionPosition(const std::vector<MotorFunctionEntry>& entries, int code) {
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].code == code) return static_cast<int>(i);
  return -1;
}

int MotorDriveCode(const MotorParameterTables& t, int output) { return CodedListCode(field(t.driveType, output)); }

int MotorKeyFunction(const MotorParameterTables& t, int output) {
  // Text that is not a whole number within the 16-bit range gives -1, which MotorFunctionEntries
  // treats as a key function without an entry pair.
  const auto v = ParseWholeNumber(field(t.keyFunction, output), -32768, 32767);
  return v ? static_cast<int>(*v) : -1;
}

// The first two characters hold the drive code, so a text of two characters or fewer has no name.
std::string MotorDriveName(const MotorParameterTables& t, int output) {
  const std::string_view type = field(t.driveType, output);
  return type.size() > 2 ? std::string(type.substr(2)) : std::string();
}

std::string MotorLockSummary(const MotorParameterTables& t, int output) {
  const auto line = [&](const char* label, const MotorParameterTables::Table& source) {
    const std::string_view v = field(source, output);
    // Only a first character '1' counts as linked; empty or any other text reads nein.
    return ansi(label) + (!v.empty() && v[0] == '1' ? "ja" : "nein") + "\r\n";
  };
  return MotorDriveName(t, output) + "\r\n" + line("- Reinigungssperre verknüpft: ", t.cleaningLockSource) +
         line("- Wettersperre verknüpft: ", t.weatherLockSource) +
         line("- Aussperrschutz verknüpft: ", t.lockoutSource);
}

MotorSliders SlidersOfCode(int code, int driveCode) {
  const bool lamella = DriveGroupOf(driveCode) == DriveGroup::Lamella;
  // Example: code 16 on drive 05 shows only the position slider, because tilt needs a lamella
  // drive.
  return {code == 14 || code == 16, (code == 15 || code == 16) && lamella};
}

int SliderOfPlane(int plane) {
  // Example: 455 per mille gives 45.5, which rounds to the even 46, while 445 gives 44.5 and so
  // 44; results below 0 or above 100 are clamped.
  const std::int64_t v = RoundHalfEven(plane / 10.0);
  return static_cast<int>(v < 0 ? 0 : (v > 100 ? 100 : v));
}

LamellaEnd LamellaLineEnd(int value) {
  // π as 3.1415, as the drawing has always been made.
  const double a = value * 0.8 * 3.1415 / 180.0;
  return {static_cast<int>(RoundHalfEven(180.0 * std::cos(a))), static_cast<int>(RoundHalfEven(180.0 * std::sin(a)))};
}

// The reverse of SlidersOfCode: the visible sliders of codes 14, 15 and 16 give those codes back,
// and no visible slider gives 0.
int LiveMotorCode(MotorSliders visible) {
  if (visible.position && visible.tilt) return 16;
  if (visible.position) return 14;
  if (visible.tilt) return 15;
  return 0;
}

std::string LiveMotorAttributes(int code, int positionSlider, int tiltSlider) {
  // Tilt is sent inverted: slider 0 becomes 1000 and slider 100 becomes 0, while position goes
  // straight to per mille, so 37 becomes 370.
  return BuildLiveMotorCommandAttrs(code, positionSlider * 10, 1000 - tiltSlider * 10);
}

// Technology 40 opens a switch window and 41 a motor window, both spanning outputs 0 to 1.
// Technology 42 splits by output: output 0 opens a switch window for output 0 alone, and any other
// output opens a motor window for output 1.
std::optional<DezTestWindow> DezTestWindowOf(int technology, int output) {
  switch (technology) {
    case 40: return DezTestWindow{"Ausgangssimu_Single_Switch", 0, 1};
    case 41: return DezTestWindow{"Ausgangssimu_Single_Motor", 0, 1};
    case 42:
      if (output == 0) return DezTestWindow{"Ausgangssimu_Single_Switch", 0, 0};
      return DezTestWindow{"Ausgangssimu_Single_Motor", 1, 1};
    default: return std::nullopt;
  }
}

}  // namespace zav
