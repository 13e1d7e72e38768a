#pragma once
// The weather function window's logic: condition lists and summaries, the options of a function, the inside
// temperature sensor, the action editor's title and the deletion of a function.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zav {

struct Model;

inline constexpr int kConditionRows = 11;  // 7 thresholds, wind direction, rain, data errors, logic

// The items of the mode list of condition row 0..10 (Windows-1252), code = position.
std::vector<std::string> WeatherConditionItems(int row);
// The summary box of row 0..10 for function n: "upper/lower", the direction, the rain word, the chosen items.
std::string WeatherConditionSummary(const Model& m, int n, int row);
// The stored upper and lower thresholds of the seven threshold rows.
std::array<std::string, 7> WeatherUpperThresholds(const Model& m, int n);
std::array<std::string, 7> WeatherLowerThresholds(const Model& m, int n);
// The four wait and repeat times as the time fields show them ("01h30m05s", "nicht warten" ...).
std::array<std::string, 4> WeatherShownTimes(const Model& m, int n);
// The stored mode or code of row 0..10.
std::int16_t WeatherConditionCode(const Model& m, int n, int row);
// The caption of "Prüfbedingung UND/ODER" for a logic mode (lines joined by CR LF).
std::string WeatherConditionButtonCaption(std::int16_t logicMode);
// The list entry of function n: two digits, ": ", the description.
std::string WeatherListEntryText(const Model& m, int n);
// "Wetterfunktion W" and the two digits.
std::string WeatherFrameCaption(int n);
// The two activation behaviour items.
std::vector<std::string> WeatherActivationItems();
// The gating option's effect on the lists: {first output, second output, activation behaviour} enabled.
std::array<bool, 3> WeatherGateListsEnabled(int option);

// The sensor part of a sensor text: up to and including the first ":", empty when it has none.
std::string SensorKey(std::string_view text);
// The inside sensor list: the sensor texts of thermostats 0..m (m the highest enabled one, 0 when none),
// then "---".
std::vector<std::string> InsideSensorList(const Model& m);
// The entry chosen for a stored sensor: the last whose sensor part is not empty and matches, else "---".
int ChooseInsideSensor(const std::vector<std::string>& list, std::string_view stored);

// What the options store writes (the window's controls, read by the window).
struct WeatherOptions {
  bool enabled = false;
  std::optional<std::int16_t> gateOutput1, gateOutput2;  // only from a selected entry
  std::int16_t activationMode = 1;
  std::array<std::string, 4> times;  // the four time fields as shown
  std::int16_t gateOption = 0;
  std::string insideSensor = "---";
};
void StoreWeatherOptions(Model& m, int n, const WeatherOptions& o);

// What the condition editor's "OK" writes: thresholds from the value holders, codes of the eleven rows.
struct WeatherConditions {
  std::array<std::string, 7> upper, lower;
  std::array<std::int16_t, kConditionRows> codes{};
};
void StoreWeatherConditions(Model& m, int n, const WeatherConditions& c);

// The first enabled function without description, if any, and the message that stops the closing.
std::optional<int> FirstEnabledWithoutDescription(const Model& m);
std::string MissingDescriptionText(int n);

// ---- Outcomes ----
// The wait and repeat times, the outcome summaries and the outcome link clipboard are those of the logic
// modules (`ParseTimeField`, `TimeFieldText`, `EventUsageCaption`, `EventLinkClipboard`).
// The title handed to the action editor for function description and outcome 0 or 1.
std::string WeatherActionEditorTitle(std::string_view description, int outcome);
// Clears both outcomes' links and resets the function to its defaults.
void DeleteWeatherFunction(Model& m, int f);

}  // namespace zav
