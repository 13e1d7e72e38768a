/*
 * Reads and writes the model's weather-function records for the weather function window: the
 * threshold and condition rows with their choice lists and summaries, the inside-sensor chooser,
 * storing options and conditions, the description check and deletion. Small templates build
 * pointer arrays over the per-row fields, so a row index picks a field and the function number
 * picks the record within it. Sensor texts are matched by SensorKey, which the thermostat code
 * shares.
 */
#include "climate/weather_functions.h"

#include "climate/weather_scales.h"
#include "model/conversions.h"
#include "model/functions.h"
#include "model/model.h"
#include "platform/encoding.h"

namespace zav {

namespace {

// The fields of the seven threshold rows and of the eleven condition rows, in row order (const with a const
// model).
template <class F>
auto upperFields(F& f) {
  // Row r means the same condition in upperFields, lowerFields and codeFields, so one row number
  // reaches both its thresholds and its mode.
  return std::array{&f.weatherSunEastUpper,     &f.weatherSunSouthUpper,   &f.weatherSunWestUpper,
                    &f.weatherTwilightUpper,    &f.weatherOutsideTempUpper, &f.weatherInsideTempUpper,
                    &f.weatherWindUpper};
}
template <class F>
auto lowerFields(F& f) {
  return std::array{&f.weatherSunEastLower,     &f.weatherSunSouthLower,   &f.weatherSunWestLower,
                    &f.weatherTwilightLower,    &f.weatherOutsideTempLower, &f.weatherInsideTempLower,
                    &f.weatherWindLower};
}
template <class F>
auto codeFields(F& f) {
  // Entries 0..6 are the mode codes of the threshold rows, and 7..10 are the wind direction, rain,
  // error and logic codes, matching WeatherConditionItems' rows.
  return std::array{&f.weatherSunEastMode,     &f.weatherSunSouthMode,   &f.weatherSunWestMode,
                    &f.weatherTwilightMode,    &f.weatherOutsideTempMode, &f.weatherInsideTempMode,
                    &f.weatherWindMode,        &f.weatherWindDirection,   &f.weatherRainMode,
                    &f.weatherErrorMode,       &f.weatherLogicMode};
}

bool validFunction(int n) { return n >= 0 && n < kWeatherFunctions; }

std::string itemOf(int row, int code) {
  const auto items = WeatherConditionItems(row);
  // A code outside the row's items, or a row with no items, gives an empty text.
  return code >= 0 && code < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(code)] : std::string();
}

}  // namespace

std::vector<std::string> WeatherConditionItems(int row) {
  // The seven threshold rows share one three-item list, and an item's index is the code stored for
  // that row.
  if (row >= 0 && row <= 6) return {ansi("Nicht prüfen"), ansi("Erfüllt, wenn"), ansi("Nicht erfüllt, wenn")};
  switch (row) {
    case 7:
      // Item 0 is the unchecked direction and items 1..8 are the directions, so each code equals
      // its item index.
      return {ansi("nicht prüfen"), "Ost", ansi("Süd"), "West", "Nord", ansi("Südost"), ansi("Südwest"), "Nordost",
              "Nordwest"};
    case 8: return {ansi("Nicht prüfen"), "Ja", "Nein"};
    case 9:
      return {ansi("Keine Auswertung, aktuelle Prüfbedingung weiter ausführen"),
              ansi("Prüfbedingung «erfüllt» sofort erzwingen"), ansi("Prüfbedingung «nicht erfüllt» sofort erzwingen"),
              ansi("Prüfbedingungen sofort sperren")};
    case 10:
      return {ansi("ODER: Prüfbedingung ist erfüllt, wenn 1 Vergleich erfüllt ist"),
              ansi("UND: Prüfbedingung ist erfüllt, wenn alle Vergleiche erfüllt sind")};
    default: return {};
  }
}

namespace {

template <class Fields>
std::array<std::string, 7> thresholdTexts(const Fields& fields, int n) {
  std::array<std::string, 7> out;
  if (!validFunction(n)) return out;
  for (std::size_t r = 0; r < out.size(); ++r) out[r] = std::string((*fields[r])[static_cast<std::size_t>(n)]);
  return out;
}

}  // namespace

std::array<std::string, 7> WeatherUpperThresholds(const Model& m, int n) {
  return thresholdTexts(upperFields(m.functions), n);
}

std::array<std::string, 7> WeatherLowerThresholds(const Model& m, int n) {
  return thresholdTexts(lowerFields(m.functions), n);
}

std::array<std::string, 4> WeatherShownTimes(const Model& m, int n) {
  std::array<std::string, 4> out;
  if (!validFunction(n)) return out;
  const auto& f = m.functions;
  const auto i = static_cast<std::size_t>(n);
  const std::array fields = {&f.weatherWaitTime1, &f.weatherRepeatTime1, &f.weatherWaitTime2, &f.weatherRepeatTime2};
  // Stored times are shown through FormatTimeHms in the order wait 1, repeat 1, wait 2, repeat 2,
  // the same order in which StoreWeatherOptions takes them from times.
  for (std::size_t k = 0; k < out.size(); ++k) out[k] = FormatTimeHms((*fields[k])[i]);
  return out;
}

std::int16_t WeatherConditionCode(const Model& m, int n, int row) {
  if (!validFunction(n) || row < 0 || row >= kConditionRows) return 0;
  return (*codeFields(m.functions)[static_cast<std::size_t>(row)])[static_cast<std::size_t>(n)];
}

std::string WeatherConditionSummary(const Model& m, int n, int row) {
  if (!validFunction(n)) return {};
  const auto i = static_cast<std::size_t>(n);
  // Threshold rows are summarised as the stored texts "upper/lower", for example "30/20".
  if (row >= 0 && row <= 6) {
    const auto r = static_cast<std::size_t>(row);
    return std::string((*upperFields(m.functions)[r])[i]) + "/" + std::string((*lowerFields(m.functions)[r])[i]);
  }
  const int code = WeatherConditionCode(m, n, row);
  switch (row) {
    // Direction code 0 shows "---" rather than its item text. Rain shows lower-case ja/nein, and
    // any other rain code "---". Rows 9 and 10 show the full item, or empty text for an unknown
    // code.
    case 7: return code == 0 ? "---" : itemOf(7, code);
    case 8: return code == 1 ? "ja" : code == 2 ? "nein" : "---";
    case 9:
    case 10: return itemOf(row, code);
    default: return {};
  }
}

std::string WeatherConditionButtonCaption(std::int16_t logicMode) {
  // Only logic mode 1 shows UND, matching item 1 of row 10; every other value shows ODER.
  return ansi("Prüfbedingung\r\ndefinieren\r\n\r\n") + (logicMode == 1 ? ansi("«UND»") : ansi("«ODER»"));
}

std::string WeatherListEntryText(const Model& m, int n) {
  return validFunction(n) ? PadTwoDigits(n) + ": " + m.functions.weatherDescription[static_cast<std::size_t>(n)]
                          : std::string();
}

std::string WeatherFrameCaption(int n) { return "Wetterfunktion W" + PadTwoDigits(n); }

std::vector<std::string> WeatherActivationItems() {
  return {ansi("Bei Aktivierung nächste Zustandsänderung ABWARTEN"), "Bei Aktivierung aktuellen Zustand SOFORT AUSWERTEN"};
}

// Option 0 disables all three gate lists, option 1 enables the first and third, and any other
// value enables all three.
std::array<bool, 3> WeatherGateListsEnabled(int option) {
  switch (option) {
    case 0: return {false, false, false};
    case 1: return {true, false, true};
    default: return {true, true, true};
  }
}

std::string SensorKey(std::string_view text) {
  // The key keeps the colon: "Thermo-Adresse i012: Area // ..." gives "Thermo-Adresse i012:". A
  // text without a colon, such as "---", gives an empty key, which the choosers treat as no match.
  const auto colon = text.find(':');
  return colon == std::string_view::npos ? std::string() : std::string(text.substr(0, colon + 1));
}

std::vector<std::string> InsideSensorList(const Model& m) {
  const auto& f = m.functions;
  int last = 0;
  // Lists the sensor texts of thermostats 0 up to the highest enabled one, including disabled ones
  // below it, so a highest enabled 4 gives five texts plus "---". With none enabled, thermostat
  // 0's text still appears.
  for (int t = kThermostats - 1; t >= 0; --t)
    if (f.thermostatEnabled[static_cast<std::size_t>(t)] == "1") {
      last = t;
      break;
    }
  std::vector<std::string> list(f.thermostatSensorText.begin(), f.thermostatSensorText.begin() + last + 1);
  list.emplace_back("---");
  return list;
}

int ChooseInsideSensor(const std::vector<std::string>& list, std::string_view stored) {
  const std::string key = SensorKey(stored);
  // The last entry whose key equals the stored key wins; a stored "---" or any text with an empty
  // key falls back to the last entry.
  int chosen = -1;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string k = SensorKey(list[i]);
    if (!k.empty() && k == key) chosen = static_cast<int>(i);
  }
  return chosen >= 0 ? chosen : static_cast<int>(list.size()) - 1;
}

void StoreWeatherOptions(Model& m, int n, const WeatherOptions& o) {
  if (!validFunction(n)) return;
  auto& f = m.functions;
  const auto i = static_cast<std::size_t>(n);
  f.weatherEnabledText[i] = o.enabled ? "1" : "0";
  // An empty gate choice leaves the stored gate output unchanged.
  if (o.gateOutput1) f.weatherGateOutput1[i] = *o.gateOutput1;
  if (o.gateOutput2) f.weatherGateOutput2[i] = *o.gateOutput2;
  f.weatherActivationMode[i] = o.activationMode;
  f.weatherWaitTime1[i] = FormatTimeDotted(o.times[0]);
  f.weatherRepeatTime1[i] = FormatTimeDotted(o.times[1]);
  f.weatherWaitTime2[i] = FormatTimeDotted(o.times[2]);
  f.weatherRepeatTime2[i] = FormatTimeDotted(o.times[3]);
  f.weatherGateOption[i] = o.gateOption;
  f.weatherInsideSensor[i] = o.insideSensor;
}

void StoreWeatherConditions(Model& m, int n, const WeatherConditions& c) {
  if (!validFunction(n)) return;
  auto& f = m.functions;
  const auto i = static_cast<std::size_t>(n);
  const int station = f.weatherStationType;
  const auto up = upperFields(f), low = lowerFields(f);
  // Each threshold passes through StoredThresholdText with its row and the model's station type
  // before it is stored.
  for (std::size_t r = 0; r < 7; ++r) (*up[r])[i] = StoredThresholdText(static_cast<int>(r), c.upper[r], station);
  for (std::size_t r = 0; r < 7; ++r) (*low[r])[i] = StoredThresholdText(static_cast<int>(r), c.lower[r], station);
  const auto codes = codeFields(f);
  for (std::size_t r = 0; r < kConditionRows; ++r) (*codes[r])[i] = c.codes[r];
}

std::optional<int> FirstEnabledWithoutDescription(const Model& m) {
  for (int n = 0; n < kWeatherFunctions; ++n)
    if (m.functions.weatherEnabledText[static_cast<std::size_t>(n)] == "1" &&
        m.functions.weatherDescription[static_cast<std::size_t>(n)].empty())
      return n;
  return std::nullopt;
}

std::string MissingDescriptionText(int n) {
  return "Wetterfunktion W" + PadTwoDigits(n) + ansi(": Das Feld «Beschreibung:» darf nicht leer sein!");
}

std::string WeatherActionEditorTitle(std::string_view description, int outcome) {
  return ansi("Funktionen für Wetterfunktion «") + std::string(description) +
         (outcome == 0 ? ansi("»: Prüfbedingungen = «erfüllt»") : ansi("»: Prüfbedingungen = «nicht erfüllt»"));
}

void DeleteWeatherFunction(Model& m, int f) {
  if (!validFunction(f)) return;
  // Each function owns events 2f and 2f+1 in the weather actions; both are cleared before the
  // record is reset.
  m.actions.weather.clearEvents(f * 2, f * 2 + 1);
  SetWeatherLogicDefaults(m, f, f);
}

}  // namespace zav
