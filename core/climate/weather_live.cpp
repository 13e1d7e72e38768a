/*
 * Reads the weather module's state from the master's SOAP reply and turns each value into a shown
 * label, a tool tip and a bar value clamped to that bar's scale, reporting any failure as a status
 * and a message text. FetchWeatherDisplay and FetchWeatherEditor first send the module request
 * through the session, test the raw reply with weatherReplyUsable, then pass it to
 * ReadWeatherReply. The editor also turns the chosen sensor entry into an address and asks for
 * that room temperature. Number parsing and rounding throw a local ConversionFailure whose number
 * becomes the ErrorEnd message; those paths return default values.
 */
#include "climate/weather_live.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "master/control_service.h"
#include "master/reply_parsers.h"
#include "model/conversions.h"
#include "platform/encoding.h"

namespace zav {

namespace {

constexpr int kConversionError = 13;
constexpr int kOverflowError = 6;

// Thrown only inside this file, by parseReplyNumber and roundChecked, and caught by
// ReadWeatherReply and SetInsideTemperature.
struct ConversionFailure {
  int number;
};

// A number text of the master ("." as decimal mark); anything else is a conversion failure.
float parseReplyNumber(std::string_view text) {
  // Outer blanks are trimmed; an empty text after trimming fails.
  std::string_view t = text;
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  double v = 0;
  const auto* end = t.data() + t.size();
  // The fixed format accepts only plain decimals with "." and no exponent, and the whole text must
  // be used: "12,5" stops at the comma and "1e5" stops at the "e", so both fail, as does any value
  // beyond the float range.
  const auto r = std::from_chars(t.data(), end, v, std::chars_format::fixed);
  if (t.empty() || r.ec != std::errc() || r.ptr != end || !std::isfinite(v) || std::fabs(v) > 3.4e38)
    throw ConversionFailure{kConversionError};
  return static_cast<float>(v);
}

// nearbyint uses the current rounding mode, by default half to even (2.5 gives 2); NaN fails the
// range test and throws too.
int roundChecked(double v) {
  const double r = std::nearbyint(v);
  if (!(r >= -32768.0 && r <= 32767.0)) throw ConversionFailure{kOverflowError};
  return static_cast<int>(r);
}

// An empty result is treated by ReadWeatherReply as a station failure.
std::string value(std::string_view reply, std::string_view element) {
  return GetQuotedValue(GetSoapElementText(reply, element), "value", 1);
}

const char* const kDegree = " \xB0" "C";

// The bar is the kLux value clamped to 0..95: 45600 lux gives "45,6 kLux" and bar 46. Above 32767
// kLux the rounding throws before any clamping.
void sunRow(WeatherRowView& row, std::string_view caption, float v) {
  const float k = v / 1000.0f;
  row.bar = std::clamp(roundChecked(k), 0, 95);
  row.label = FormatShownNumber(k) + " kLux";
  row.toolTip = std::string(caption) + FormatShownNumber(k) + " kLux";
}

}  // namespace

std::string StationFailureText() { return "Keine oder defekte Wetterstation"; }
std::string MissingSensorText() { return "Dieser Temperatursensor ist nicht vorhanden"; }

std::string WeatherErrorEndText(int number, std::string_view source) {
  return "Fehler: " + Dec(number) + ": " + std::string(source) + "       \r\n";
}

// "%.7g" gives at most seven significant digits and drops trailing zeros; the "-0" test keeps tiny
// negatives from showing a sign, and 21.5 becomes "21,5".
std::string FormatShownNumber(float v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
  std::string s = buf;
  if (s == "-0") s = "0";
  std::replace(s.begin(), s.end(), '.', ',');
  return s;
}

// The eight sectors cover 1..360; 0, negatives and values above 360 fall to the last key. Callers
// strip the two-character prefix, so 350 shows "Nord".
std::string WindSectorKey(int d) {
  if ((d >= 338 && d <= 360) || (d >= 1 && d <= 21)) return "@1Nord";
  if (d >= 22 && d <= 67) return "@2Nordost";
  if (d >= 68 && d <= 113) return "@3Ost";
  if (d >= 114 && d <= 157) return "@4Suedost";
  if (d >= 158 && d <= 203) return "@5Sued";
  if (d >= 204 && d <= 247) return "@6Suedwest";
  if (d >= 248 && d <= 293) return "@7West";
  if (d >= 294 && d <= 337) return "@8Nordwest";
  return "@9Undefiniert";
}

// Without a direction to read, the direction is set to "-" so the emptiness test below does not
// fail on it.
WeatherFetch ReadWeatherReply(std::string_view reply, int stationType, bool display) {
  WeatherFetch out;
  out.reply = std::string(reply);
  const bool withDirection = display && stationType == 3;
  const std::string air = value(reply, "temperatureAir"), wind = value(reply, "windSpeed"),
                    direction = withDirection ? value(reply, "windDirection") : std::string("-"),
                    east = value(reply, "sunBrightnessEast"), south = value(reply, "sunBrightnessSouth"),
                    west = value(reply, "sunBrightnessWest"), twilight = value(reply, "sunTwilight"),
                    rain = value(reply, "precipitation");
  // Any missing element fails the whole reply before a single value is converted.
  for (const auto* t : {&air, &wind, &direction, &east, &south, &west, &twilight, &rain})
    if (t->empty()) {
      out.status = WeatherFetchStatus::StationFailure;
      out.message = StationFailureText();
      return out;
    }
  WeatherValues& v = out.values;
  // A throw can leave some rows filled, which is why the catch resets the values.
  try {
    v.precipitation = rain == "yes" ? "Niederschlag" : "Trocken";
    sunRow(v.rows[0], "Sonne Ost: ", parseReplyNumber(east));
    sunRow(v.rows[1], ansi("Sonne Süd: "), parseReplyNumber(south));
    sunRow(v.rows[2], "Sonne West: ", parseReplyNumber(west));
    v.twilightTop = stationType == 3 ? 999 : 249;
    const float lux = parseReplyNumber(twilight);
    v.rows[3] = {FormatShownNumber(lux) + " Lux", "Tageslicht: " + FormatShownNumber(lux) + " Lux",
                 std::clamp(roundChecked(lux), 0, v.twilightTop)};
    const float temp = parseReplyNumber(air);
    v.rows[4] = {FormatShownNumber(temp) + kDegree, "Aussentemperatur: " + FormatShownNumber(temp) + kDegree,
                 std::clamp(roundChecked(static_cast<double>(temp) + 20.0), 0, 71)};
    const float w = std::clamp(parseReplyNumber(wind), 0.0f, 28.0f);
    // One decimal of km/h without a float product of 3.6: 5.3 m/s times 36 gives 190.8, rounded to
    // 191, then divided by 10 gives 19.1 km/h.
    const float kmh = static_cast<float>(roundChecked(static_cast<double>(w * 36.0f))) / 10.0f;
    v.windKmhLabel = FormatShownNumber(kmh) + " km/h";
    // The display's label shows m/s and the editor's shows km/h; the bar is tenths of m/s, at most
    // 280.
    v.rows[6] = {display ? FormatShownNumber(w) + " m/s" : v.windKmhLabel,
                 "Windgeschwindigkeit: " + FormatShownNumber(w) + " m/s = " + FormatShownNumber(kmh) + " km/h",
                 roundChecked(static_cast<double>(w * 10.0f))};
    if (withDirection) {
      const int d = roundChecked(parseReplyNumber(direction));
      // The sector comes from the rounded value, while the parentheses keep the raw reply text, so
      // "95.4" shows Ost with "95.4".
      v.direction = WindSectorKey(d).substr(2) + " (" + direction + " \xB0)";
      v.directionShown = true;
    }
  } catch (const ConversionFailure& f) {
    out.status = WeatherFetchStatus::ErrorEnd;
    out.message = WeatherErrorEndText(f.number, display ? "Wetterdisplay" : "Wetterlogik");
    out.values = {};
    return out;
  }
  out.status = WeatherFetchStatus::Ok;
  return out;
}

// The bar has no offset and is clamped to 0..70, so negative inside temperatures show an empty
// bar. On failure v is left unchanged, since the row is only assigned after every conversion has
// succeeded.
bool SetInsideTemperature(WeatherValues& v, std::string_view temperature) {
  try {
    const float t = parseReplyNumber(temperature);
    v.rows[5] = {FormatShownNumber(t) + kDegree, "Innentemperatur: " + FormatShownNumber(t) + kDegree,
                 std::clamp(roundChecked(t), 0, 70)};
    v.insideShown = true;
    return true;
  } catch (const ConversionFailure&) {
    return false;
  }
}

// Takes the text between the first "i" or "I" and the first ":", so "Sensor I7: x" gives "7".
// Without either mark the result is empty, and a ":" before the "i" gives nothing; the caller
// checks that the text is a number.
std::optional<std::string> SensorAddressText(std::string_view entry) {
  const auto i = entry.find_first_of("iI");
  const auto colon = entry.find(':');
  if (i == std::string_view::npos || colon == std::string_view::npos) return std::string();
  if (colon < i) return std::nullopt;
  return std::string(entry.substr(i + 1, colon - i - 1));
}

namespace {

// The first tests of the weather module's reply; true when the values may be read.
bool weatherReplyUsable(MasterSession& s, WeatherFetch& out) {
  const std::string& reply = s.link.httpReply;
  out.reply = reply;
  // A request that failed on the way has been reported by the link; what it left of a reply is not read.
  if (reply == "noanswer" || s.link.commFailed != 0) {
    out.status = WeatherFetchStatus::NoAnswer;
    return false;
  }
  if (reply == "inkompatibel" || GetHttpStatus(reply) == "401") {
    out.status = WeatherFetchStatus::StationFailure;
    out.message = StationFailureText();
    return false;
  }
  if (!ReplyIsSuccess(reply)) {
    out.status = WeatherFetchStatus::HttpFailure;
    out.message = "Fehler: " + ReplyStatusLine(reply);
    return false;
  }
  return true;
}

}  // namespace

WeatherFetch FetchWeatherDisplay(MasterSession& s, int stationType) {
  // The request leaves its reply in s.link.httpReply, which is read from there by the code that
  // follows.
  GetWeatherModuleState(s);
  WeatherFetch out;
  if (!weatherReplyUsable(s, out)) return out;
  return ReadWeatherReply(s.link.httpReply, stationType, true);
}

WeatherFetch FetchWeatherEditor(MasterSession& s, int stationType, std::string_view sensorEntry) {
  GetWeatherModuleState(s);
  WeatherFetch out;
  if (!weatherReplyUsable(s, out)) return out;
  out = ReadWeatherReply(s.link.httpReply, stationType, false);
  if (out.status != WeatherFetchStatus::Ok) return out;
  const auto address = SensorAddressText(sensorEntry);
  // A number is only sought for a non-empty address; a rejected one ends with the conversion error
  // below.
  const auto number = address && !address->empty() ? ToInt16(*address) : std::nullopt;
  if (!address || (!address->empty() && !number)) {
    out.status = WeatherFetchStatus::ErrorEnd;
    out.message = WeatherErrorEndText(kConversionError, "Wetterlogik");
    out.values = {};
    return out;
  }
  // An empty address, as from "---", shows the weather values alone, with no room temperature
  // request.
  if (!number) return out;
  const std::string t = GetRoomTemperature(s, *number);
  if (s.link.commFailed != 0) {
    // The link has reported the failed request: no sensor is judged missing on it, and nothing is shown.
    out.status = WeatherFetchStatus::NoAnswer;
    out.values = {};
    return out;
  }
  const std::string& reply = s.link.httpReply;
  // An empty reply, "inkompatibel" or a 401 is not counted as a refusal here; those cases go on to
  // the "999" test and the number parse.
  if (!reply.empty() && reply != "inkompatibel" && GetHttpStatus(reply) != "401" && !ReplyIsSuccess(reply)) {
    // The master refused the room temperature: its status line, not a missing sensor.
    out.status = WeatherFetchStatus::HttpFailure;
    out.message = "Fehler: " + ReplyStatusLine(reply);
    out.values = {};
    return out;
  }
  // The text "999" is taken as the master's report that the sensor is missing.
  if (t == "999") {
    out.status = WeatherFetchStatus::NoSensor;
    out.message = MissingSensorText();
    out.values = {};
  } else if (!SetInsideTemperature(out.values, t)) {
    out.status = WeatherFetchStatus::ErrorEnd;
    out.message = WeatherErrorEndText(kOverflowError, "Wetterlogik");
    out.values = {};
  }
  return out;
}

}  // namespace zav
