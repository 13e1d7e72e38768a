#pragma once
// The rules of the Motor-G2 parameter editor that need no window: the time entry and its limits, the
// position sliders and their displays, the lock sources with their checks, and the window's parameter
// clipboard.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zav {

struct Model;
struct MotorParameterTables;
class UiServices;

// The table of the tab: REG (by SwitchOutputNumber) or DEZ (by DezOutputNumber).
MotorParameterTables& MotorTable(Model& m, bool dez);
const MotorParameterTables& MotorTable(const Model& m, bool dez);

// --- time entry -------------------------------------------------------------------------------------------
struct TimeEntryParts {
  int minutes = 0, seconds = 0, milliseconds = 0;
  bool operator==(const TimeEntryParts&) const = default;
};
// Splits a MotorTimeText at the first "m", "s" and "." (case-sensitive); a missing or unreadable part, or one
// outside 0..59 / 0..59 / 0..990 gives 0, 0, 0.
TimeEntryParts SplitTimeEntry(const std::string& text);
// "MMmSSs.mmm" of the three parts.
std::string BuildTimeEntryText(const TimeEntryParts& p);
// The limit message of editor field 1..9 (Text20 index + 1) for a total in ms, or nothing when it passes.
// Fields without limits pass everything.
std::optional<std::string> CheckMotorTime(int field, std::int64_t totalMs);

// --- drive types and sliders -------------------------------------------------------------------------------
// Lamella blinds (00, 01) show the tilt time row.
bool DriveShowsTiltTime(int driveCode);
// The slider position 0..100 of a stored per-mille text (half to even); 0 for an unreadable text, at most 100.
int SliderFromPerMille(const std::string& text);

struct SliderDisplay {
  std::string text;      // two lines: "35 %", CR LF, the time text
  std::string timeText;  // the time equivalent alone
  int shape5 = 500, shape2 = 0, shape1 = 500;  // bar heights in twips
  bool operator==(const SliderDisplay&) const = default;
};
// The display of a slider at position v for a drive code and the stored run time (read at the first "m",
// "s" and "."; an unreadable run time counts as 0).
SliderDisplay RenderSliderDisplay(int driveCode, int position, const std::string& runTime);
// The direction caption of the sliders: drive name, CR LF, the direction words.
std::string DirectionCaption(int driveCode, const std::string& driveName);

// --- locks -------------------------------------------------------------------------------------------------
struct LockSourceEntry {
  std::string text;  // "o05-3: Name", "i007-0: Name", "d01-1: Name"
  int number = 0;    // LockSourceNumber
};
// The entries of the five source lists: named outputs of switch modules that are no motor modules, named
// switch outputs of the decentral actuators on the bus (40: both, 42: output 0), named dimmer channels.
std::vector<LockSourceEntry> BuildLockSourceEntries(const Model& m);
extern const std::array<const char*, 4> kCleaningLockModes;  // UTF-8
extern const std::array<const char*, 3> kWeatherLockModes;   // UTF-8

// The five lock rows in the order of their check boxes Check3(0..4).
enum LockRow { SoftEnd = 0, LowerLimit = 1, CleaningLock = 2, Lockout = 3, WeatherLock = 4 };
struct LockRowState {
  bool ticked = false;
  int selected = -1;  // the selected entry's LockSourceNumber, -1 = none
};
struct LockCheckInput {
  std::array<LockRowState, 5> rows;
  int cleaningMode = 0, weatherMode = 0;
};
// The rows the checks marked yellow, and whether they passed; a failure has shown its message.
struct LockCheckResult {
  bool passed = true;
  std::vector<int> markedRows;   // LockRow values whose source list turned yellow
  bool cleaningModeMarked = false, weatherModeMarked = false;
  bool clearedMarks = false;     // the completeness step passed: the lock lists lost their marks
};
LockCheckResult RunLockChecks(const LockCheckInput& in, UiServices& ui);

// --- clipboard ---------------------------------------------------------------------------------------------
using MotorParameterSnapshot = std::array<std::string, 23>;
MotorParameterSnapshot CopyMotorParameters(const MotorParameterTables& t, int record);
void PasteMotorParameters(MotorParameterTables& t, int record, const MotorParameterSnapshot& s);

}  // namespace zav
