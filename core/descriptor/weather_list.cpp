/*
 * Writes the weather part of the descriptor: a station module list, whose signals are assigned to
 * one logic module per active weather function, and then the logic module list. run decides which
 * functions are active. While the station signals are written, their mask lambdas record in
 * conditions_ which conditions each function tests. writeLogicModule turns that byte into the
 * tables of BuildMaskLookupTables, so the station list must come first.
 */
#include <cmath>
#include <cstdio>
#include <optional>

#include "descriptor/assignments.h"
#include "descriptor/clock_weather_lists.h"
#include "descriptor/document.h"
#include "descriptor/motor_channel.h"
#include "descriptor/xml_text.h"
#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "time/sun_times.h"

namespace zav {

// Builds two 256-entry truth tables over a condition byte v. anyFlag is 1 when v shares a bit with
// b, and allFlag is 1 when v holds every bit of b. For b = 0, every allFlag is 1 and every anyFlag
// is 0.
ByteMatchMasks BuildMaskLookupTables(std::uint8_t b) {
  ByteMatchMasks r;
  for (int v = 0; v < 256; ++v) {
    r.anyFlag[static_cast<std::size_t>(v)] = (v & b) != 0 ? 1 : 0;
    r.allFlag[static_cast<std::size_t>(v)] = (v & b) == b ? 1 : 0;
  }
  // Packs a table into 32 groups of eight flags, group 31 first, with flag 8g+k at bit k. For b =
  // 3, group 0 (values 0..7) packs to 136 in allFlag (values 3 and 7) and to 238 in anyFlag
  // (values 1, 2, 3, 5, 6 and 7).
  const auto pack = [](const std::array<std::uint8_t, 256>& flags) {
    std::string text;
    for (int g = 31; g >= 0; --g) {
      int s = 0;
      for (int k = 0; k < 8; ++k) s += flags[static_cast<std::size_t>(8 * g + k)] << k;
      text += FormatHex8(s).substr(6);
    }
    return text;
  };
  r.anyText = pack(r.anyFlag);
  r.allText = pack(r.allFlag);
  return r;
}

namespace {

using W = FunctionsData;
constexpr std::string_view kNoMask = "00000000000";

// A tested condition: its bit in the condition byte, its weather-module signal and logic input, and where the
// model keeps its mode and thresholds.
struct Condition {
  int bit;
  int signal;  // -1: no signal of the weather module (the inside temperature comes from the input modules)
  std::string_view signalName;
  std::string_view mask;
  // input is the index of the logic input in writeLogicModule; ThresholdsOf also uses it to choose
  // the scaling.
  int input;
  std::string_view what;  // for notices
  // Members of FunctionsData reached through .*. upper and lower are null only for precipitation,
  // which makes writeLogicModule write no threshold for it.
  Table<std::int16_t, kWeatherFunctions> W::*mode;
  TextTable<kWeatherFunctions> W::*upper;
  TextTable<kWeatherFunctions> W::*lower;
};

// In the order of the logic inputs 3..10.
const Condition kConditions[] = {
    {0, 11, "Sonne Ost", "00000008000", 3, "Sonne Ost", &W::weatherSunEastMode, &W::weatherSunEastUpper,
     &W::weatherSunEastLower},
    {1, 12, "Sonne Sued", "00000080000", 4, "Sonne Sued", &W::weatherSunSouthMode, &W::weatherSunSouthUpper,
     &W::weatherSunSouthLower},
    {2, 13, "Sonne West", "00000800000", 5, "Sonne West", &W::weatherSunWestMode, &W::weatherSunWestUpper,
     &W::weatherSunWestLower},
    {3, 14, "Tageslicht", "00008000000", 6, "Tageslicht", &W::weatherTwilightMode, &W::weatherTwilightUpper,
     &W::weatherTwilightLower},
    {4, 1, "Aussentemperatur", "00080000000", 7, "Aussentemperatur", &W::weatherOutsideTempMode,
     &W::weatherOutsideTempUpper, &W::weatherOutsideTempLower},
    {5, -1, "", "", 8, "Innentemperatur", &W::weatherInsideTempMode, &W::weatherInsideTempUpper,
     &W::weatherInsideTempLower},
    {6, 7, "Windgeschwindigkeit", "08000000000", 9, "Windgeschwindigkeit", &W::weatherWindMode,
     &W::weatherWindUpper, &W::weatherWindLower},
    {7, 15, "Niederschlag", "70000000000", 10, "Niederschlag", &W::weatherRainMode, nullptr, nullptr},
};

std::int16_t modeOf(const W& f, const Condition& c, int n) { return (f.*c.mode)[static_cast<std::size_t>(n)]; }

// A single-precision number as the document writes it: at most seven significant digits, the shortest form,
// "." as decimal mark whatever the locale.
std::string SingleText(float v) {
  char buf[32];
  // %.7G keeps at most seven significant digits and drops trailing zeros: 7.5 gives "7.5", and
  // 12345678 gives "1.234568E+07".
  std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(v));
  std::string s = buf;
  if (s == "-0") s = "0";
  return s;
}

// Threshold and hysteresis of the logic input of a measured condition; nothing when a threshold text is not
// a whole number.
struct Thresholds {
  float threshold, hysteresis;
};

std::optional<Thresholds> ThresholdsOf(const W& f, const Condition& c, int n) {
  const auto i = static_cast<std::size_t>(n);
  // The sun values are scaled from kLux to Lux in 32 bits.
  const std::int64_t limit = c.input <= 5 ? 2147483 : 2147483647;
  const auto U = ParseWholeNumber((f.*c.upper)[i], -limit, limit);
  const auto L = ParseWholeNumber((f.*c.lower)[i], -limit, limit);
  if (!U || !L) return std::nullopt;
  float u, l;
  if (c.input <= 5) {
    u = static_cast<float>(*U * 1000);
    l = static_cast<float>(*L * 1000);
  } else if (c.input == 9) {
    u = static_cast<float>(static_cast<double>(*U) / 3.6);
    l = static_cast<float>(static_cast<double>(*L) / 3.6);
  } else {
    u = static_cast<float>(*U);
    l = static_cast<float>(*L);
  }
  // The input takes the midpoint and half the span of the two texts. Upper 30 and lower 10 give
  // threshold 20 and hysteresis 10. Sun values 5 and 3 become 5000 and 3000, giving 4000 and 1000.
  // Wind values 36 and 18 become 10 and 5, giving 7.5 and 2.5.
  Thresholds t{static_cast<float>((static_cast<double>(u) + static_cast<double>(l)) / 2),
               static_cast<float>((static_cast<double>(u) - static_cast<double>(l)) / 2)};
  // For the outside temperature only, a lower text above the upper one still gives a positive
  // hysteresis: 10 and 30 give threshold 20 and hysteresis 10.
  if (c.input == 7) t.hysteresis = std::fabs(t.hysteresis);
  return t;
}

std::string Milliseconds(std::string_view timeText) {
  return Dec(static_cast<std::int64_t>(ParseTimeSeconds(timeText)) * 1000);
}

// run leaves the list out for kind 2 before this is called. Any kind without a code gives an empty
// view, which writeStationList reports.
std::string_view StationTypeCode(std::int16_t kind) {
  switch (kind) {
    case 0: return "E4001";
    case 1: return "E4201";
    case 3: return "E4010";
    default: return {};
  }
}

class WeatherListWriter {
 public:
  WeatherListWriter(const Model& m, DescriptorBuffers& b, DescriptorTrace& trace)
      : m_(m), f_(m.functions), b_(b), out_(b.workText), trace_(trace) {}

  void run() {
    trace_.setBusy(true);
    StartList(b_);
    AppendListBanner(out_, DescriptorList::Weather);
    // Kind 2 writes only the banner and then LeaveListOut; neither module list is written.
    if (f_.weatherStationType == 2) {
      LeaveListOut(b_);
      trace_.setBusy(false);
      return;
    }
    bool anyActive = false;
    for (int n = 0; n < kWeatherFunctions; ++n) {
      // A function is active only when its enabled text reads as exactly 1. Any other number, or
      // an unreadable text, keeps it out of every assignment and out of the logic list.
      active_[static_cast<std::size_t>(n)] = ParseWholeNumber(f_.weatherEnabledText[static_cast<std::size_t>(n)],
                                                              -32768, 32767) == std::optional<std::int64_t>(1);
      anyActive = anyActive || active_[static_cast<std::size_t>(n)];
    }
    writeStationList(anyActive);
    if (anyActive) writeLogicList();
    FinishList(b_, DescriptorList::Weather);
    trace_.setBusy(false);
  }

 private:
  bool active(int n) const { return active_[static_cast<std::size_t>(n)]; }

  void writeStationList(bool anyActive) {
    AppendXmlLine(out_, 1, "<moduleList class=\"masterWeatherModule\">");
    const std::string_view type = StationTypeCode(f_.weatherStationType);
    if (type.empty()) {
      // Only the reader's checked values reach here; any other kind has no module of the master.
      NoteInvalidValue(trace_, "Wetterstation", "Typ", Dec(f_.weatherStationType));
    } else {
      AppendXmlLine(out_, 2, ModuleStartTag(DescriptorList::Weather, 0, type));
      AppendXmlLine(out_, 3, f_.clockSyncMode == 1 ? "<setup rtcSync=\"yes\" disableBasicTelegram=\"no\"/>"
                                                    : "<setup rtcSync=\"no\" disableBasicTelegram=\"no\"/>");
      // With no active function, the station module gets its setup line but no signals, and
      // conditions_ is not filled.
      if (anyActive) writeSignals();
      AppendXmlLine(out_, 2, "</module>");
    }
    AppendXmlLine(out_, 1, "</moduleList>");
  }

  // Writes one station signal with an assignment for each active function. maskOf is called
  // exactly once per active function, in function order, and may record condition bits as it goes.
  void writeSignal(int index, std::string_view name, const auto& maskOf) {
    AppendXmlLine(out_, 3, "<signal index=\"" + Dec(index) + "\">");
    AppendXmlLine(out_, 4, "<signalName>" + std::string(name) + "</signalName>");
    AppendXmlLine(out_, 4, "<assignmentList>");
    for (int n = 0; n < kWeatherFunctions; ++n) {
      if (!active(n)) continue;
      AppendXmlLine(out_, 5, "<assignment moduleClass=\"masterLogicModule\" moduleIndex=\"" + Dec(n) + "\" mask=\"" +
                                 std::string(maskOf(n)) + "\" />");
    }
    AppendXmlLine(out_, 4, "</assignmentList>");
    AppendXmlLine(out_, 3, "</signal>");
  }

  void writeSignals() {
    // conditions_ is rebuilt from zero on each call, as a side effect of the mask lambdas below.
    conditions_.fill(0);
    writeSignal(0, "Fail", [&](int n) {
      return f_.weatherErrorMode[static_cast<std::size_t>(n)] != 0 ? std::string_view("00000000007") : kNoMask;
    });
    for (const Condition& c : kConditions) {
      // The inside temperature has no station signal, so its bit is set here directly for active
      // functions with a mode above zero; the logic module's lookup table then still counts it.
      if (c.signal < 0) {
        AppendRawLine(out_, "<!-- Innentemperatur nur logicMask -->");
        for (int n = 0; n < kWeatherFunctions; ++n)
          if (active(n) && modeOf(f_, c, n) > 0) conditions_[static_cast<std::size_t>(n)] |= 1u << c.bit;
        continue;
      }
      writeSignal(c.signal, c.signalName, [&](int n) {
        if (modeOf(f_, c, n) <= 0) return kNoMask;
        conditions_[static_cast<std::size_t>(n)] |= static_cast<std::uint8_t>(1u << c.bit);
        return c.mask;
      });
    }
  }

  void writeLogicList() {
    AppendWeatherLogicBanner(out_);
    AppendXmlLine(out_, 1, "<moduleList class=\"masterLogicModule\">");
    for (int n = 0; n < kWeatherFunctions; ++n)
      if (active(n)) writeLogicModule(n);
    AppendXmlLine(out_, 1, "</moduleList>");
  }

  void writeLogicModule(int n) {
    const auto i = static_cast<std::size_t>(n);
    // conditions_ must already hold this function's bits from writeSignals. With no bit set, the
    // all table is true everywhere and the any table is false everywhere.
    const ByteMatchMasks lut = BuildMaskLookupTables(conditions_[i]);
    AppendXmlLine(out_, 2, ModuleStartTag(DescriptorList::Logic, n, "E3000"));
    AppendXmlLine(out_, 3, "<moduleName>Wetterfunktion " + Dec(n) + ": " + EncodeXmlText(f_.weatherDescription[i]) +
                               "</moduleName>");
    trace_.append("x");
    trace_.processEvents();
    // Logic mode 0 uses the any table and mode 1 the all table; any other mode writes no logic
    // line.
    if (f_.weatherLogicMode[i] == 0) AppendXmlLine(out_, 3, "<logic lut=\"" + lut.anyText + "\" />");
    if (f_.weatherLogicMode[i] == 1) AppendXmlLine(out_, 3, "<logic lut=\"" + lut.allText + "\" />");
    AppendXmlLine(out_, 3, "<filter riseDelay=\"" + Milliseconds(f_.weatherWaitTime1[i]) + "\" fallDelay=\"" +
                               Milliseconds(f_.weatherWaitTime2[i]) + "\" />");
    writeScheduler(i);

    const std::int16_t gate = f_.weatherGateOption[i];
    // Gate options 1 and 3 enable input 1, and options 2 and 3 also enable input 2; writeScheduler
    // writes the matching enable mode.
    if (gate >= 1 && gate <= 3) AppendXmlLine(out_, 3, "<input index=\"1\" polarity=\"normal\" />");
    if (gate == 2 || gate == 3) AppendXmlLine(out_, 3, "<input index=\"2\" polarity=\"normal\" />");

    for (const Condition& c : kConditions) {
      const std::int16_t mode = modeOf(f_, c, n);
      if (mode <= 0) continue;
      std::string line = "<input index=\"" + Dec(c.input) + "\"";
      // When a threshold text does not read, the input is still written, without threshold and
      // hysteresis, and a notice shows both texts.
      if (c.upper) {
        if (const auto t = ThresholdsOf(f_, c, n)) {
          line += " threshold=\"" + SingleText(t->threshold) + "\" hysteresis=\"" + SingleText(t->hysteresis) + "\"";
        } else {
          NoteInvalidValue(trace_, "Wetterfunktion " + Dec(n), std::string(c.what) + ansi(" Schwellwerte"),
                           (f_.*c.upper)[i] + " / " + (f_.*c.lower)[i]);
        }
        if (mode == 1) line += " polarity=\"inverse\"";
        if (mode == 2) line += " polarity=\"normal\"";
      } else {
        // Precipitation has no threshold and runs the other way round.
        if (mode == 1) line += " polarity=\"normal\"";
        if (mode == 2) line += " polarity=\"inverse\"";
      }
      AppendXmlLine(out_, 3, line + " />");
    }

    // Signal 0 is written first and carries outcome 1 with the second repeat time; signal 1
    // carries outcome 0 with the first.
    writeOutcome(n, 1, 0, f_.weatherRepeatTime2[i]);
    writeOutcome(n, 0, 1, f_.weatherRepeatTime1[i]);
    AppendXmlLine(out_, 2, "</module>");
  }

  void writeScheduler(std::size_t i) {
    const std::int16_t error = f_.weatherErrorMode[i];
    std::string line = "<scheduler failMode=\"";
    // Error modes 1..3 each name a fail mode; 0 and any other value write "unused".
    line += error == 1 ? "on" : error == 2 ? "off" : error == 3 ? "neutral" : "unused";
    line += "\" failRefresh=\"immediate\"";
    switch (f_.weatherGateOption[i]) {
      case 0: line += " enableMode=\"unused\""; break;
      case 1: case 3: line += " enableMode=\"or\""; break;
      case 2: line += " enableMode=\"and\""; break;
      default: break;
    }
    // Only activation mode 0 waits for the next change; every other value refreshes at once.
    line += f_.weatherActivationMode[i] == 0 ? " enableRefresh=\"onNextChange\"" : " enableRefresh=\"immediate\"";
    AppendXmlLine(out_, 3, line + " />");
  }

  // Outcome 0 (fulfilled) is signal 1, outcome 1 (not fulfilled) signal 0.
  void writeOutcome(int n, int outcome, int signal, std::string_view repeatTime) {
    AppendXmlLine(out_, 3, "<signal index=\"" + Dec(signal) + "\" time=\"" + Milliseconds(repeatTime) + "\">");
    AssignmentListWriter w(out_, 4);
    WriteWeatherOutcomeAssignments(w, m_, n, outcome);
    w.close();
    AppendXmlLine(out_, 3, "</signal>");
  }

  const Model& m_;
  const FunctionsData& f_;
  DescriptorBuffers& b_;
  TextBuffer& out_;
  DescriptorTrace& trace_;
  std::array<bool, kWeatherFunctions> active_{};
  // One condition byte per function, with bit c.bit set for each condition it tests. writeSignals
  // fills it and writeLogicModule reads it.
  std::array<std::uint8_t, kWeatherFunctions> conditions_{};
};

}  // namespace

void GenerateWeatherModuleList(const Model& m, DescriptorBuffers& buffers, DescriptorTrace& trace) {
  WeatherListWriter(m, buffers, trace).run();
}

}  // namespace zav
