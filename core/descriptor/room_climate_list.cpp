/*
 * Writes the RoomClimate module list, one module for each thermostat that has a sensor address.
 * Each module holds a thermostat element built from the stored texts, and those texts are checked
 * and reformatted through exact decimals, weekday times and durations. It also holds two signals
 * whose assignment lists are taken from the thermostat link tables. ThermostatWriter routes every
 * failed check to a trace note and leaves that attribute out, so one bad field never drops the
 * module.
 */
#include <array>
#include <cstdint>
#include <optional>

#include "descriptor/assignments.h"
#include "descriptor/document.h"
#include "descriptor/function_lists.h"
#include "descriptor/motor_channel.h"
#include "descriptor/xml_text.h"
#include "model/conversions.h"
#include "model/model.h"

namespace zav {

namespace {

// A decimal number held exactly: units / 10^scale.
struct Decimal {
  // The value is units divided by 10 to the power of scale, so 0.25 is held as 25 with scale 2.
  std::int64_t units = 0;
  int scale = 0;
};

// "-"? digits ("." digits)?, as the thermostat window stores its numbers (a decimal point, no grouping).
std::optional<Decimal> parseDecimal(std::string_view t) {
  Decimal d;
  bool negative = false;
  if (!t.empty() && t[0] == '-') {
    negative = true;
    t.remove_prefix(1);
  }
  const std::size_t dot = t.find('.');
  const std::string_view whole = t.substr(0, dot);
  const std::string_view fraction = dot == std::string_view::npos ? std::string_view() : t.substr(dot + 1);
  // Rejects an empty whole part (".5", "-"), a trailing dot ("1.") and more than 15 digits in
  // total, which keeps units well inside int64.
  if (whole.empty() || whole.size() + fraction.size() > 15 || (dot != std::string_view::npos && fraction.empty()))
    return std::nullopt;
  for (std::string_view part : {whole, fraction})
    for (char c : part) {
      if (c < '0' || c > '9') return std::nullopt;
      // Whole and fraction digits are read as one run, so "12.5" gives units 125.
      d.units = d.units * 10 + (c - '0');
    }
  d.scale = static_cast<int>(fraction.size());
  // The sign is applied last, so "-0.5" gives units -5 with scale 1.
  if (negative) d.units = -d.units;
  return d;
}

// The shortest decimal form: "0.3", "0.25", "1", "0".
std::string formatDecimal(Decimal d) {
  // Trailing fraction zeros are dropped first, so {300, 2} becomes {3, 0} and is written "3".
  while (d.scale > 0 && d.units % 10 == 0) {
    d.units /= 10;
    --d.scale;
  }
  const bool negative = d.units < 0;
  std::string digits = Dec(negative ? -d.units : d.units);
  if (d.scale > 0) {
    if (digits.size() <= static_cast<std::size_t>(d.scale))
      digits.insert(0, static_cast<std::size_t>(d.scale) + 1 - digits.size(), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(d.scale), ".");
  }
  return negative ? "-" + digits : digits;
}

bool isDigitAt(std::string_view t, std::size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; }

// "So 20:00:00 Uhr" -> "6.20:00:00", "--..." -> "off".
std::optional<std::string> deblockValue(std::string_view t) {
  // Any text starting with two dashes means off, whatever follows.
  if (t.substr(0, 2) == "--") return "off";
  static constexpr std::string_view kDays[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
  for (std::size_t day = 0; day < 7; ++day) {
    if (t.substr(0, 2) != kDays[day]) continue;
    // The time is the eight characters after the day and a separator. A text shorter than eleven
    // characters gives an empty time, which fails the first digit check before time[2] is read.
    const std::string_view time = t.size() >= 11 ? t.substr(3, 8) : std::string_view();
    for (std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u})
      if (!isDigitAt(time, i)) return std::nullopt;
    if (time[2] != ':' || time[5] != ':') return std::nullopt;
    // The day's index in kDays comes first, so "Mo 06:15:00" gives "0.06:15:00".
    return Dec(static_cast<std::int64_t>(day)) + "." + std::string(time);
  }
  return std::nullopt;
}

// "1 Tag, 00 Std, 00 Min, 00 Sek" -> "1.00:00:00" (characters 1, 8-9, 16-17 and 24-25).
std::optional<std::string> timeoutValue(std::string_view t) {
  // Only a single day digit is read, and the unit words between the digit pairs are never checked.
  for (std::size_t i : {0u, 7u, 8u, 15u, 16u, 23u, 24u})
    if (!isDigitAt(t, i)) return std::nullopt;
  std::string v;
  v += t[0];
  v += '.';
  v += t.substr(7, 2);
  v += ':';
  v += t.substr(15, 2);
  v += ':';
  v += t.substr(23, 2);
  return v;
}

class ThermostatWriter {
 public:
  // The where text names the thermostat in every note this writer records.
  ThermostatWriter(DescriptorTrace& trace, int t) : trace_(trace), where_("Thermostat TH" + Dec(t)) {}

  // name="value" and a blank; a value that failed its check is left out and noted.
  void attr(std::string& line, std::string_view name, const std::optional<std::string>& value,
            std::string_view modelText) {
    if (!value) {
      NoteInvalidValue(trace_, where_, name, modelText);
      return;
    }
    line += name;
    line += "=\"";
    line += *value;
    line += "\" ";
  }
  // A number written as the model holds it.
  void number(std::string& line, std::string_view name, std::string_view text) {
    // The model text is written unchanged when it parses, so "21.50" stays "21.50" rather than
    // being shortened.
    attr(line, name, parseDecimal(text) ? std::optional<std::string>(text) : std::nullopt, text);
  }
  void note(std::string_view what, std::string_view value) { NoteInvalidValue(trace_, where_, what, value); }

 private:
  DescriptorTrace& trace_;
  std::string where_;
};

void writeSignal(TextBuffer& out, const FunctionsData& f, int e, int index) {
  AppendXmlLine(out, 3, "<signal index=\"" + Dec(index) + "\">");
  AppendXmlLine(out, 4, index == 0 ? "<signalName>Thermostat Valve</signalName>"
                                   : "<signalName>Thermostat Alarm></signalName>");
  AssignmentListWriter w(out, 4);
  // The list is opened before any mask, so a signal always carries an assignment list, even an
  // empty one.
  w.open();
  // Event e is 2*t for the valve signal and 2*t + 1 for the alarm signal. A cell value of exactly
  // 1 links the output, and every other value is ignored.
  const auto& reg = f.thermostatRegSwitchLink[static_cast<std::size_t>(e)];
  for (int m = 0; m < 64; ++m) {
    std::string mask = "00000000";
    for (int c = 0; c < 8; ++c)
      if (reg[static_cast<std::size_t>(m * 8 + c)] == 1) SetMaskDigit(mask, c, '7');
    if (mask != "00000000") w.mask("masterOutModule", m, mask);
  }
  const auto& dez = f.thermostatDezSwitchLink[static_cast<std::size_t>(e)];
  for (int a = 0; a < kInputAddresses; ++a) {
    for (int o = 0; o < 2; ++o)
      if (dez[static_cast<std::size_t>(a * 2 + o)] == 1)
        w.child("masterInModule", a, "<switch channelIndex=\"" + Dec(o) + "\" command=\"followState\" />");
    // Each input address gets its container ended after its two outputs, linked or not.
    w.endContainer();
  }
  w.close();
  AppendXmlLine(out, 3, "</signal>");
}

}  // namespace

void GenerateRoomClimateModuleList(const Model& m, DescriptorBuffers& b, DescriptorTrace& trace) {
  const FunctionsData& f = m.functions;
  BeginModuleList(b, DescriptorList::RoomClimate, trace);
  TextBuffer& out = b.workText;
  for (int t = 0; t < kThermostats; ++t) {
    const auto k = static_cast<std::size_t>(t);
    // A thermostat without a sensor address writes nothing, not even a note.
    if (f.thermostatSensorAddress[k].empty()) continue;
    ThermostatWriter tw(trace, t);
    AppendXmlLine(out, 2, ModuleStartTag(DescriptorList::RoomClimate, t, "E5000"));
    AppendXmlLine(out, 3, "<moduleName>" + EncodeXmlText(f.thermostatName[k]) + "</moduleName>");

    std::string th = "<thermostat ";
    std::optional<std::string> hysteresis;
    // Halves the stored hysteresis exactly: "0.6" gives {30, 2}, which is written "0.3".
    if (const auto h = parseDecimal(f.thermostatHysteresis[k])) hysteresis = formatDecimal({h->units * 5, h->scale + 1});
    tw.attr(th, "hystheresis", hysteresis, f.thermostatHysteresis[k]);
    // Both texts map to one of two values and so never fail. Any text other than the one matched
    // gives "nc" or "close".
    tw.attr(th, "valvePolarity", f.thermostatValvePolarity[k] == "Stromlos offen" ? "no" : "nc", {});
    tw.attr(th, "valveFailState", f.thermostatValveFailState[k] == "Offen" ? "open" : "close", {});
    tw.attr(th, "valveDeblock", deblockValue(f.thermostatValveDeblock[k]), f.thermostatValveDeblock[k]);
    tw.attr(th, "absenceSetbackTimeout", timeoutValue(f.thermostatAbsenceSetbackTimeout[k]),
            f.thermostatAbsenceSetbackTimeout[k]);
    tw.attr(th, "heatUpTimeout", timeoutValue(f.thermostatHeatUpTimeout[k]), f.thermostatHeatUpTimeout[k]);
    AppendXmlLine(out, 3, th + ">");

    std::string temp = "<temperature ";
    const std::string& weight = f.thermostatMeanWeight1[k];
    tw.number(temp, "meanWeight1", weight);
    std::optional<std::string> weight2;
    if (const auto w = parseDecimal(weight)) {
      std::int64_t one = 1;
      for (int i = 0; i < w->scale; ++i) one *= 10;
      // Weight 2 is one minus weight 1 at the same scale: "0.25" gives 100 - 25 = 75 at scale 2,
      // written "0.75".
      weight2 = formatDecimal({one - w->units, w->scale});
    }
    tw.attr(temp, "meanWeight2", weight2, weight);
    tw.number(temp, "alarmLowerLimit", f.thermostatAlarmLowerLimit[k]);
    tw.number(temp, "alarmUpperLimit", f.thermostatAlarmUpperLimit[k]);
    tw.number(temp, "setRangeBottom", f.thermostatSetRangeBottom[k]);
    tw.number(temp, "setRangeTop", f.thermostatSetRangeTop[k]);
    tw.number(temp, "setbackRangeBottom", f.thermostatSetbackRangeBottom[k]);
    tw.number(temp, "setbackRangeTop", f.thermostatSetbackRangeTop[k]);
    AppendXmlLine(out, 4, temp + "/>");

    const std::array<std::pair<const char*, std::string_view>, 6> setpoints = {{
        {"setTemperatureHeating", f.thermostatSetTemperatureHeating[k]},
        {"setTemperatureCooling", f.thermostatSetTemperatureCooling[k]},
        {"nightSetbackTemperatureHeating", f.thermostatNightSetbackTemperatureHeating[k]},
        {"nightSetbackTemperatureCooling", f.thermostatNightSetbackTemperatureCooling[k]},
        {"absenceSetbackTemperatureHeating", f.thermostatAbsenceSetbackTemperatureHeating[k]},
        {"absenceSetbackTemperatureCooling", f.thermostatAbsenceSetbackTemperatureCooling[k]},
    }};
    // The lock is a six-bit mask over the setpoints in array order. A text outside 0 to 63 is
    // noted, and then no setpoint line is written.
    const auto lock = ParseWholeNumber(f.thermostatSetpointLock[k], 0, 63);
    if (!lock) tw.note("Sperre", f.thermostatSetpointLock[k]);
    for (std::size_t bit = 0; lock && bit < setpoints.size(); ++bit) {
      // Bit i selects setpoints[i], so lock 5 writes setTemperatureHeating and
      // nightSetbackTemperatureHeating, each with lock="yes".
      if ((*lock & (std::int64_t{1} << bit)) == 0) continue;
      std::string line = std::string("<") + setpoints[bit].first + " ";
      tw.number(line, "value", setpoints[bit].second);
      AppendXmlLine(out, 4, line + "lock=\"yes\" />");
    }
    AppendXmlLine(out, 3, "</thermostat>");
    // The module is counted after its thermostat element is complete and before its two signals.
    trace.append("x");
    CountModule(b);
    trace.processEvents();
    writeSignal(out, f, 2 * t, 0);
    writeSignal(out, f, 2 * t + 1, 1);
    AppendXmlLine(out, 2, "</module>");
  }
  EndModuleList(b, DescriptorList::RoomClimate, trace);
}

}  // namespace zav
