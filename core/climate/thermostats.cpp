/*
 * Implements the thermostat window's logic over the model's per-thermostat fields, each a column
 * indexed by thermostat number and checked against kThermostats. Three templates gather the input,
 * parameter and setpoint fields as pointer arrays in window order, so storing, reading and
 * swapping all walk the same order, and ThermostatControls' arrays line up with them. The model
 * holds values as texts, and the text helpers convert them to and from spinner or checkbox states.
 * Sensors are matched by SensorKey, the slot text up to its colon, which also ties a thermostat to
 * the weather functions that a deletion asks about.
 */
#include "climate/thermostats.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "climate/weather_functions.h"
#include "model/conversions.h"
#include "model/functions.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "platform/ui_services.h"

namespace zav {

namespace {

bool valid(int t) { return t >= 0 && t < kThermostats; }

// The fields of the seven inputs, the nine parameters and the ten setpoints and limits, in window order
// (const with a const model).
template <class F>
auto inputFields(F& f) {
  // Pointers let one loop read, store or swap all seven inputs by position, index k matching
  // ThermostatControls::inputs[k] and ThermostatInputTexts' output.
  return std::array{&f.thermostatHeatCoolInput, &f.thermostatNightInput,  &f.thermostatAbsenceInput,
                    &f.thermostatComfortInput,  &f.thermostatBoostInput,  &f.thermostatWindowInput,
                    &f.thermostatValveTestInput};
}
template <class F>
auto parameterFields(F& f) {
  // This order fixes the order of ThermostatControls::parameters and ThermostatParameterTexts;
  // changing one without the other stores texts in the wrong fields.
  return std::array{&f.thermostatHysteresis,   &f.thermostatValvePolarity,         &f.thermostatValveFailState,
                    &f.thermostatValveDeblock, &f.thermostatAbsenceSetbackTimeout, &f.thermostatHeatUpTimeout,
                    &f.thermostatMeanWeight1,  &f.thermostatAlarmLowerLimit,       &f.thermostatAlarmUpperLimit};
}
template <class F>
auto setpointFields(F& f) {
  // Positions 0..5 are the heating and cooling setpoints for day, night and absence; 6..9 are the
  // bottom and top of the two ranges.
  return std::array{&f.thermostatSetTemperatureHeating,            &f.thermostatSetTemperatureCooling,
                    &f.thermostatNightSetbackTemperatureHeating,   &f.thermostatNightSetbackTemperatureCooling,
                    &f.thermostatAbsenceSetbackTemperatureHeating, &f.thermostatAbsenceSetbackTemperatureCooling,
                    &f.thermostatSetRangeBottom,                   &f.thermostatSetRangeTop,
                    &f.thermostatSetbackRangeBottom,               &f.thermostatSetbackRangeTop};
}

// A whole number part of a time text: blanks around the digits are ignored.
std::optional<int> timePart(std::string_view text, std::size_t from, std::size_t count) {
  if (from >= text.size()) return std::nullopt;
  std::string_view p = text.substr(from, count);
  while (!p.empty() && p.front() == ' ') p.remove_prefix(1);
  while (!p.empty() && p.back() == ' ') p.remove_suffix(1);
  int v = 0;
  // The whole trimmed part must be one number: a trailing letter or an inner blank stops
  // from_chars early and the part is rejected. A leading minus is accepted and clamped later by
  // ParseTimeEntry.
  const auto r = std::from_chars(p.data(), p.data() + p.size(), v);
  if (p.empty() || r.ec != std::errc() || r.ptr != p.data() + p.size()) return std::nullopt;
  return v;
}

// Indices 0..6 are the weekday codes of the kind-0 day spinner, and index 7 is "--" for switched
// off.
const std::array<const char*, 8> kWeekdayCodes = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So", "--"};

}  // namespace

std::string TenthsText(int tenths) {
  // Integer division truncates toward zero, so for -5 the whole part is 0 and the minus must be
  // added by hand, giving "-0.5"; -15 gives whole -1 and "-1.5".
  const int whole = tenths / 10, rest = std::abs(tenths % 10);
  std::string s = (tenths < 0 && whole == 0 ? "-" : "") + Dec(whole);
  if (rest != 0) s += "." + Dec(rest);
  return s;
}

std::optional<int> ParseTenths(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  double v = 0;
  // The fixed format accepts no exponent, and the length check rejects trailing characters. The
  // 1e6 bound keeps v * 10 within int. Example: "20.25" gives 202.5, which nearbyint rounds to the
  // even 202 in the default mode.
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed);
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || !(std::fabs(v) < 1e6))
    return std::nullopt;
  return static_cast<int>(std::nearbyint(v * 10.0));
}

// In both text functions only 1 selects the second text; any other value, even an out-of-range
// one, shows the first.
std::string ValvePolarityText(int v) { return v == 1 ? "Stromlos offen" : "Stromlos geschlossen"; }
std::string ValveFailStateText(int v) { return v == 1 ? "Geschlossen" : "Offen"; }
std::optional<int> ValvePolarityValue(std::string_view t) {
  if (t == "Stromlos geschlossen") return 0;
  if (t == "Stromlos offen") return 1;
  return std::nullopt;
}
std::optional<int> ValveFailStateValue(std::string_view t) {
  if (t == "Offen") return 0;
  if (t == "Geschlossen") return 1;
  return std::nullopt;
}

std::string WeekdayCode(int day) { return day >= 0 && day < 8 ? kWeekdayCodes[static_cast<std::size_t>(day)] : "Mo"; }

TimeEntryValues ParseTimeEntry(int kind, std::string_view text) {
  std::optional<int> day, h, mi, s;
  // The kind-0 layout is "Mo 07:30:00 Uhr": a two-letter code at 0, then two-digit parts at 3, 6
  // and 9. An unknown code leaves day 0.
  if (kind == 0) {
    day = 0;
    for (int d = 0; d < 8; ++d)
      if (text.substr(0, 2) == kWeekdayCodes[static_cast<std::size_t>(d)]) day = d;
    h = timePart(text, 3, 2);
    mi = timePart(text, 6, 2);
    s = timePart(text, 9, 2);
  } else {
    // The timeout layout follows FormatTimeEntry with a one-digit day, for example "3 Tag, 05 Std,
    // 10 Min, 00 Sek": the parts sit at 0, 7, 15 and 23, and the day is read from "3 " and
    // trimmed.
    day = timePart(text, 0, 2);
    h = timePart(text, 7, 2);
    mi = timePart(text, 15, 2);
    s = timePart(text, 23, 2);
  }
  if (!day || !h || !mi || !s) return {};
  // Parts beyond the spinners' ranges (other program versions) are shown at the ends of the ranges.
  const int dayTop = kind == 0 ? 7 : 6;
  auto lim = [](int v, int top) { return v < 0 ? 0 : v > top ? top : v; };
  return {lim(*day, dayTop), lim(*h, 23), lim(*mi, 59), lim(*s, 59)};
}

std::string FormatTimeEntry(int kind, const TimeEntryValues& v) {
  if (kind == 0)
    return WeekdayCode(v.day) + " " + PadTwoDigits(v.hours) + ":" + PadTwoDigits(v.minutes) + ":" +
           PadTwoDigits(v.seconds) + " Uhr";
  return Dec(v.day) + " Tag, " + PadTwoDigits(v.hours) + " Std, " + PadTwoDigits(v.minutes) + " Min, " +
         PadTwoDigits(v.seconds) + " Sek";
}

std::string TimeEntryDayText(int kind, int day) { return kind == 0 ? WeekdayCode(day) : Dec(day); }

std::array<bool, 6> SetpointLockBoxes(std::string_view text) {
  std::array<bool, 6> boxes{};
  int n = ToInt16(text).value_or(0);
  // The text is read as a bit sum (unparsable text counts as 0) and the bits are peeled from 5
  // down. For 37, k=5 ticks box 5 (leaving 5), k=2 ticks box 2 (leaving 1), and box 0 is ticked.
  // For 64 every quotient is at least 2, so no box is ticked.
  for (int k = 5; k >= 1; --k)
    if (n / (1 << k) == 1) {
      boxes[static_cast<std::size_t>(k)] = true;
      n -= 1 << k;
    }
  boxes[0] = n == 1;
  return boxes;
}

std::string SetpointLockText(const std::array<bool, 6>& ticked) {
  int sum = 0;
  // Box k adds 2^k, so boxes 0 and 2 give "5"; this reverses SetpointLockBoxes for sums 0..63.
  for (int k = 0; k < 6; ++k)
    if (ticked[static_cast<std::size_t>(k)]) sum += 1 << k;
  return Dec(sum);
}

std::string ThermostatCaption(const Model& m, int t) {
  if (!valid(t)) return "Thermostatenmodul";
  const std::string& address = m.functions.thermostatSensorAddress[static_cast<std::size_t>(t)];
  const auto a = ToInt16(address);
  return "Thermostatenmodul TH" + PadThreeDigits(t) + ", Adresse i" +
         (address.empty() || !a ? std::string("???") : PadThreeDigits(*a));
}

int ThermostatTreeLast(const Model& m) {
  for (int t = kThermostats - 1; t >= 0; --t)
    if (m.functions.thermostatEnabled[static_cast<std::size_t>(t)] == "1") return t;
  return 0;
}

std::string ThermostatNodeText(const Model& m, int t) {
  return valid(t) ? "TH" + Dec(t) + ": " + m.functions.thermostatName[static_cast<std::size_t>(t)] : std::string();
}

std::string SlotSensorText(const Model& m, int slot) {
  if (slot < 0 || slot >= static_cast<int>(m.inputs.slotAddress.size())) return {};
  // Each combination holds 16 slots, so slot 50 is channel 2 of combination 3, whose area, room
  // and name complete the text.
  const auto c = static_cast<std::size_t>(slot / 16);
  return "Thermo-Adresse i" + m.inputs.slotAddress[static_cast<std::size_t>(slot)] + ": " +
         m.inputs.combinationArea[c] + " // " + m.inputs.combinationRoom[c] + " // " + m.inputs.combinationName[c];
}

std::string InputFromLedSource(std::int16_t source) {
  return source == 640 || source == 641 ? std::string("9999") : Dec(source);
}

std::string ApplyOpenMode(Model& m, int t, int mode, int combination, int channel) {
  if (!valid(t)) return {};
  auto& f = m.functions;
  const auto i = static_cast<std::size_t>(t);
  // Any other mode, or a combination or channel outside 0..255 or 0..15, changes nothing and only
  // shows the stored name.
  if (mode != 0 && mode != 2) return f.thermostatName[i];
  if (combination < 0 || combination > 255 || channel < 0 || channel > 15) return f.thermostatName[i];
  const int slot = combination * 16 + channel;
  const auto c = static_cast<std::size_t>(combination);
  f.thermostatSensorText[i] = SlotSensorText(m, slot);
  const std::string place =
      m.inputs.combinationArea[c] + " // " + m.inputs.combinationRoom[c] + " // " + m.inputs.combinationName[c];
  // Keys are laid out 8 per channel and 128 per combination: combination 3, channel 2 gives key
  // 400, whose LED sources 401 and 402 feed the heat/cool and night inputs in mode 2.
  const auto key = static_cast<std::size_t>(combination * 128 + channel * 8);
  // By this point mode 0 has stored the sensor text but leaves the name alone, offering the place
  // only when the stored name is empty.
  if (mode == 0) return f.thermostatName[i].empty() ? place : f.thermostatName[i];
  f.thermostatName[i] = place + " // " + m.inputs.keyText[key];
  f.thermostatHeatCoolInput[i] = InputFromLedSource(m.inputs.keyLedSource[key + 1]);
  f.thermostatNightInput[i] = InputFromLedSource(m.inputs.keyLedSource[key + 2]);
  return f.thermostatName[i];
}

void StoreThermostat(Model& m, int t, const ThermostatControls& c) {
  if (!valid(t)) return;
  auto& f = m.functions;
  const auto i = static_cast<std::size_t>(t);
  f.thermostatName[i] = c.name;
  // Only the sensor key, the entry text up to its colon, is stored; the not-used entry has no
  // colon, so it stores an empty key.
  f.thermostatSensor2[i] = SensorKey(c.sensor2Entry);
  const auto in = inputFields(f);
  for (std::size_t k = 0; k < in.size(); ++k)
    if (c.inputs[k]) (*in[k])[i] = Dec(*c.inputs[k]);
  const auto p = parameterFields(f);
  for (std::size_t k = 0; k < p.size(); ++k) (*p[k])[i] = c.parameters[k];
  const auto s = setpointFields(f);
  for (std::size_t k = 0; k < s.size(); ++k) (*s[k])[i] = c.setpoints[k];
  f.thermostatSetpointLock[i] = SetpointLockText(c.locks);
}

std::array<std::string, 9> ThermostatParameterTexts(const Model& m, int t) {
  std::array<std::string, 9> out;
  if (!valid(t)) return out;
  const auto p = parameterFields(m.functions);
  for (std::size_t k = 0; k < p.size(); ++k) out[k] = (*p[k])[static_cast<std::size_t>(t)];
  return out;
}

std::array<std::string, 10> ThermostatSetpointTexts(const Model& m, int t) {
  std::array<std::string, 10> out;
  if (!valid(t)) return out;
  const auto s = setpointFields(m.functions);
  for (std::size_t k = 0; k < s.size(); ++k) out[k] = (*s[k])[static_cast<std::size_t>(t)];
  return out;
}

std::array<std::string, 7> ThermostatInputTexts(const Model& m, int t) {
  std::array<std::string, 7> out;
  if (!valid(t)) return out;
  const auto in = inputFields(m.functions);
  for (std::size_t k = 0; k < in.size(); ++k) out[k] = (*in[k])[static_cast<std::size_t>(t)];
  return out;
}

void RaiseLowHysteresis(Model& m, int t) {
  if (!valid(t)) return;
  auto h = m.functions.thermostatHysteresis[static_cast<std::size_t>(t)];
  const auto v = ParseTenths(h);
  if (v && *v < 4) h = "0.4";
}

int ChooseInputEntry(const std::vector<ListEntry>& list, std::string_view stored) {
  return FindStoredEntry(list, stored).value_or(0);
}

std::vector<std::string> Sensor2List(const Model& m, int t) {
  std::vector<std::string> list;
  // A disabled or invalid thermostat offers only the not-used entry; otherwise every slot with a
  // non-empty address is listed in slot order.
  if (valid(t) && m.functions.thermostatEnabled[static_cast<std::size_t>(t)] == "1")
    for (int slot = 0; slot < static_cast<int>(m.inputs.slotAddress.size()); ++slot)
      if (!m.inputs.slotAddress[static_cast<std::size_t>(slot)].empty()) list.push_back(SlotSensorText(m, slot));
  list.push_back(InputNotUsedText());
  return list;
}

int ChooseSensor2(const std::vector<std::string>& list, std::string_view stored) {
  // The default is the last entry, the not-used one. Keys are compared rather than whole texts, so
  // a changed area or room still matches; the last matching entry wins, and an empty key never
  // matches.
  int chosen = static_cast<int>(list.size()) - 1;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (SensorKey(list[i]) == stored && !SensorKey(list[i]).empty()) chosen = static_cast<int>(i);
  return chosen;
}

std::string ThermostatOutputCaption(const Model& m, int event) {
  if (event < 0 || event >= kThermostatEvents) return "---";
  const auto e = static_cast<std::size_t>(event);
  int count = 0;
  std::string label;
  // The Reg table is indexed module * 8 + channel over 64 modules, and the Dez table address * 2 +
  // output over 256 addresses. Every nonzero cell counts, and the label of the last cell found is
  // kept; with only Reg cell 43 set, the result is "o05-3".
  for (int channel = 0; channel < 8; ++channel)
    for (int module = 0; module < 64; ++module)
      if (m.functions.thermostatRegSwitchLink[e][static_cast<std::size_t>(module * 8 + channel)] != 0) {
        ++count;
        label = "o" + PadTwoDigits(module) + "-" + Dec(channel);
      }
  for (int output = 0; output < 2; ++output)
    for (int address = 0; address < 256; ++address)
      if (m.functions.thermostatDezSwitchLink[e][static_cast<std::size_t>(address * 2 + output)] != 0) {
        ++count;
        label = "i" + PadThreeDigits(address) + "-" + Dec(output);
      }
  return count == 0 ? "---" : count == 1 ? label : "Mehrere ...";
}

std::string ThermostatActionEditorTitle(const Model& m, int t, bool alarm) {
  return "TH" + Dec(t) + ": " + (valid(t) ? m.functions.thermostatName[static_cast<std::size_t>(t)].str() : "") +
         (alarm ? " - Ausgang 'Alarm'" : " - Ausgang 'Ventil'");
}

bool SwapThermostats(Model& m, int t, int step) {
  // a is the neighbour step places away; a step of 0, or one that leaves 0..kThermostats-1,
  // returns before anything moves.
  const int a = t + step, b = t;
  if (!valid(a) || !valid(b) || a == b) return false;
  auto& f = m.functions;
  const auto ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b);
  const auto exchange = [&](auto* field) { field->swap(ia, ib); };
  for (auto* field : {&f.thermostatSensorAddress, &f.thermostatEnabled, &f.thermostatShowInWebApp,
                      &f.thermostatSetpointLock, &f.thermostatName, &f.thermostatSensorText, &f.thermostatSensor2})
    exchange(field);
  for (auto* field : inputFields(f)) exchange(field);
  for (auto* field : parameterFields(f)) exchange(field);
  for (auto* field : setpointFields(f)) exchange(field);
  // Each thermostat owns event columns 2t and 2t+1 in both link tables, and whole columns are
  // swapped so that its outputs move with it.
  for (auto* table : {&f.thermostatRegSwitchLink, &f.thermostatDezSwitchLink}) {
    std::swap((*table)[ia * 2], (*table)[ib * 2]);
    std::swap((*table)[ia * 2 + 1], (*table)[ib * 2 + 1]);
  }
  return true;
}

std::string WeatherFunctionsUsingSensor(const Model& m, int t) {
  std::string list;
  if (!valid(t) || m.functions.thermostatEnabled[static_cast<std::size_t>(t)] != "1") return list;
  const std::string key = SensorKey(m.functions.thermostatSensorText[static_cast<std::size_t>(t)]);
  for (int w = 0; w < kWeatherFunctions; ++w) {
    const std::string& sensor = m.functions.weatherInsideSensor[static_cast<std::size_t>(w)];
    // Weather functions whose sensor is "---" are skipped. The comparison uses keys, so a sensor
    // text whose area or room part changed still matches.
    if (sensor != "---" && SensorKey(sensor) == key)
      list += "Wetterfunktion " + Dec(w) + ": " + m.functions.weatherDescription[static_cast<std::size_t>(w)] + "\r\n";
  }
  return list;
}

std::string DeleteLinkedQuestion(const Model& m, int t, std::string_view list) {
  const auto i = static_cast<std::size_t>(valid(t) ? t : 0);
  return "Der Temperatursensor \"" + m.functions.thermostatSensorText[i] + " (" + m.functions.thermostatName[i] +
         ")\"" +
         ansi(" ist mit folgenden Wetterfunktionen verknüpft.\r\nDiese Verknüpfungen werden getrennt. Trotzdem "
              "löschen?\r\n\r\n") +
         std::string(list);
}

bool DeleteThermostat(Model& m, UiServices& ui, int t) {
  if (!valid(t)) return false;
  if (ui.message(ansi("Der Thermostat wird gelöscht, möchten Sie das?"), MsgButtons::YesNoCancel,
                 MsgIcon::Exclamation, ansi("Löschen bestätigen"), 2) != MsgResult::Yes)
    return false;
  // The second question appears only when a weather function uses this sensor; an empty list goes
  // straight to the reset.
  const std::string list = WeatherFunctionsUsingSensor(m, t);
  if (!list.empty() && ui.message(DeleteLinkedQuestion(m, t, list), MsgButtons::YesNoCancel, MsgIcon::Exclamation,
                                  ansi("Löschen"), 1) != MsgResult::Yes)
    return false;
  SetThermostatDefaults(m, t, 0);
  return true;
}

}  // namespace zav
