#pragma once
// The thermostat window's logic: the text forms of its values, the caption, the tree, the sensor texts, the
// inputs and the second sensor, the output summaries, moving and deleting a thermostat, and the help texts.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "climate/output_lists.h"

namespace zav {

struct Model;
class UiServices;

// ---- Value texts ----
// A value held in tenths as text: "." as decimal mark, no trailing zeros or point (6 -> "0.6", 210 -> "21").
std::string TenthsText(int tenths);
// The value of a decimal text ("21.0", "21", "0.6") in tenths, rounded; nothing for any other text.
std::optional<int> ParseTenths(std::string_view text);
// "Stromlos geschlossen"/"Stromlos offen" and "Offen"/"Geschlossen": the spinner value of a text, or nothing.
std::string ValvePolarityText(int v);
std::string ValveFailStateText(int v);
std::optional<int> ValvePolarityValue(std::string_view text);
std::optional<int> ValveFailStateValue(std::string_view text);

// The time entry: 0 the anti-scale protection (day 0..6 Mo..So, 7 "--"), 1 and 2 the two timeouts (days).
struct TimeEntryValues {
  int day = 0, hours = 0, minutes = 0, seconds = 0;
};
std::string WeekdayCode(int day);  // "Mo".."So", "--" for 7
// Reads a box text by position; a part that is no number gives all zeros.
TimeEntryValues ParseTimeEntry(int kind, std::string_view text);
std::string FormatTimeEntry(int kind, const TimeEntryValues& v);
// The day field's text: a weekday code for kind 0, the number for a timeout.
std::string TimeEntryDayText(int kind, int day);

// The lock boxes of a stored lock text (a value of 64 or more, or below 0, ticks none) and back.
std::array<bool, 6> SetpointLockBoxes(std::string_view text);
std::string SetpointLockText(const std::array<bool, 6>& ticked);

// ---- The shown thermostat ----
std::string ThermostatCaption(const Model& m, int t);
// The tree lists thermostats 0..n: n the highest enabled, 0 when none.
int ThermostatTreeLast(const Model& m);
std::string ThermostatNodeText(const Model& m, int t);
// "Thermo-Adresse i" + address + ": " + area + " // " + room + " // " + combination name of a slot.
std::string SlotSensorText(const Model& m, int slot);
// The input taken from a key's LED feedback source: "9999" for the fixed LED states 640 and 641.
std::string InputFromLedSource(std::int16_t source);
// What showing the thermostat does with the opening mode (0, 2: the slot of the input editor) and the text
// the name box gets. Mode 2 also stores the name and the first two inputs.
std::string ApplyOpenMode(Model& m, int t, int mode, int combination, int channel);

// The controls' values that "Speichern" stores.
struct ThermostatControls {
  std::string name, sensor2Entry;
  std::array<std::optional<int>, 7> inputs;  // the chosen entries' numbers; nothing leaves the field as it is
  std::array<std::string, 9> parameters;  // Text10..Text16, Text18, Text19 in model order
  std::array<std::string, 10> setpoints;  // txtBoxSetTemp(0..9)
  std::array<bool, 6> locks{};
};
void StoreThermostat(Model& m, int t, const ThermostatControls& c);
// The nine parameter texts and ten setpoint texts of a record, in the order above.
std::array<std::string, 9> ThermostatParameterTexts(const Model& m, int t);
std::array<std::string, 10> ThermostatSetpointTexts(const Model& m, int t);
// A stored hysteresis below 0.4 becomes "0.4" at once.
void RaiseLowHysteresis(Model& m, int t);
// The stored input texts of the seven inputs.
std::array<std::string, 7> ThermostatInputTexts(const Model& m, int t);
// The entry chosen for a stored input: the first carrying its number, else entry 0 ("Nicht verwendet").
int ChooseInputEntry(const std::vector<ListEntry>& list, std::string_view stored);

// The second sensor list: every slot with an address (only for an enabled thermostat), then "Nicht verwendet".
std::vector<std::string> Sensor2List(const Model& m, int t);
int ChooseSensor2(const std::vector<std::string>& list, std::string_view stored);

// "---", the one output's label ("o05-3", "i012-1") or "Mehrere ..." for a thermostat event.
std::string ThermostatOutputCaption(const Model& m, int event);
// "TH5: Bad - Ausgang 'Ventil'" / "... 'Alarm'".
std::string ThermostatActionEditorTitle(const Model& m, int t, bool alarm);

// Exchanges every field and link cell of t and t + step; false (nothing changed) at the ends.
bool SwapThermostats(Model& m, int t, int step);
// The weather functions whose inside sensor is the sensor of t (only for an enabled t): one line each.
std::string WeatherFunctionsUsingSensor(const Model& m, int t);
// The second question of a deletion.
std::string DeleteLinkedQuestion(const Model& m, int t, std::string_view list);
// "Löschen": asks first, then (for an enabled thermostat whose sensor weather functions use) asks again with
// their list, then resets the whole record and its link columns. False, with nothing changed, unless every
// answer was Yes. The weather functions keep their own sensor texts.
bool DeleteThermostat(Model& m, UiServices& ui, int t);

// Help topic 0..16: title and text (Windows-1252).
struct HelpTopic {
  std::string title, text;
};
HelpTopic ThermostatHelp(int topic);

}  // namespace zav
