#pragma once
// The live weather values: the weather module's state read from the master, turned into the labels, bars and
// tool tips of the weather display and of the weather function window, and the inside temperature of the
// sensor chosen there.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "master/master_link.h"

namespace zav {

// One row of values: the value label, the bar value (already limited to the bar's scale) and the tool tip.
struct WeatherRowView {
  std::string label, toolTip;  // Windows-1252
  int bar = 0;
};

struct WeatherValues {
  std::array<WeatherRowView, 7> rows;  // 0 sun east .. 6 wind; row 5 only from a room temperature
  bool insideShown = false;            // row 5 was filled
  std::string windKmhLabel;            // the display's km/h label
  std::string direction = "---";       // row 7
  bool directionShown = false;         // the display read the direction (station type 3)
  std::string precipitation;           // row 8: "Niederschlag" or "Trocken"
  int twilightTop = 249;               // the scale of the daylight bar
};

enum class WeatherFetchStatus {
  Ok,
  NoAnswer,        // nothing came: no message, the values stay
  StationFailure,  // a value is missing, the version question was declined or the login refused
  HttpFailure,     // the master answered with a status other than 2xx
  ErrorEnd,        // a value or address could not be converted
  NoSensor,        // the master reports the chosen inside sensor as missing (editor only)
};

struct WeatherFetch {
  WeatherFetchStatus status = WeatherFetchStatus::NoAnswer;
  WeatherValues values;
  std::string reply;    // the whole reply (also for the failures)
  std::string message;  // the message box text of a failure (title "Fehler"); empty for Ok and NoAnswer
};

// Message texts of the failures.
std::string StationFailureText();
std::string MissingSensorText();
// "Fehler: " & number & ": " & source & seven blanks & CR LF.
std::string WeatherErrorEndText(int number, std::string_view source);

// A number as a window shows it: single precision, at most seven significant digits, decimal comma, no
// grouping, no trailing zeros.
std::string FormatShownNumber(float v);
// The wind sector key of a direction in degrees ("@1Nord" .. "@9Undefiniert").
std::string WindSectorKey(int degrees);

// Reads the weather module's values from a reply text (display: with the direction when stationType is 3).
WeatherFetch ReadWeatherReply(std::string_view reply, int stationType, bool display);
// Row 5 from a room temperature text; false when it is no number or does not fit.
bool SetInsideTemperature(WeatherValues& v, std::string_view temperature);
// The input address named by a sensor entry ("Thermo-Adresse i12: ..." gives "12"); empty for "---". Nothing
// when the first ":" stands before the first "i".
std::optional<std::string> SensorAddressText(std::string_view sensorEntry);

// The display's fetch: one weather module request.
WeatherFetch FetchWeatherDisplay(MasterSession& s, int stationType);
// The weather function window's fetch: the weather module, then the room temperature of the sensor entry.
WeatherFetch FetchWeatherEditor(MasterSession& s, int stationType, std::string_view sensorEntry);

}  // namespace zav
