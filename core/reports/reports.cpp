/*
 * Builds the event search reports. For each target it decides which steps of the driving-event
 * walk apply and supplies a predicate that tells whether an event's link cell is set, then hands
 * the title, any state lines and that walk to OutputReport or DrivenReport. Switch and dimmer
 * outputs also pass a source number, so the module inputs that feed on them are listed too. A
 * target number outside its table leaves the predicate unset. The temperature sensor report writes
 * its own lines and matches sensors by the reference text up to the first colon.
 */
#include "reports/reports.h"

#include "descriptor/source_links.h"
#include "platform/encoding.h"
#include "reports/report_walks.h"

namespace zav {

using namespace reports;

namespace {

// Half-open range [0, count): negative numbers fail as well as count itself.
bool inRange(int n, int count) { return n >= 0 && n < count; }

// Level 0 is off and 1 is "as before"; any other value is a brightness, e.g. 50 gives "Einschalten
// mit 50 %".
std::string dimmerRestartLine(int level) {
  const std::string what = level == 0 ? "Ausschalten" : level == 1 ? "Wie vorher" : "Einschalten mit " + Dec(level) + " %";
  return "- Zustand bei Neustart: " + what + "\r\n";
}

// The driving-event walk of a target whose links sit in one table of each source's action table set; a cell
// counts when it is not 0. Sources that have no such table are left out. No test at all for a target outside
// its table.
EventWalk tableWalk(const Model& m, LinkTarget target, int n, int count, unsigned steps) {
  EventWalk w;
  // Thermostats have no action table set, so they are dropped here and the loop below checks only
  // the other eight steps.
  w.steps = steps & ~StepBit(WalkStep::Thermostats);
  for (WalkStep s : {WalkStep::Keys, WalkStep::Weather, WalkStep::WeekClocks, WalkStep::DayClocks,
                     WalkStep::TimerSteps, WalkStep::FunctionModules, WalkStep::Cameras, WalkStep::Logic})
    if (!HasLinkTable(SourceOf(s), target)) w.steps &= ~StepBit(s);
  // The lambda captures the model by reference, so the returned walk must not outlive `m`.
  if (inRange(n, count))
    w.counts = [&m, target, n](WalkStep s, int event) {
      return m.actions.of(SourceOf(s)).table(target).get(event, n) != 0;
    };
  return w;
}

}  // namespace

std::string ListSwitchOutputREGLinks(const Model& m, int output) {
  const bool valid = inRange(output, ActionTableSet::kSwitchOutputs);
  // At yields empty text for an out-of-range output, so the title is still built; output 13 gives
  // "o01-5".
  const std::string title = "Schaltausgang o" + PadTwoDigits(output / 8) + "-" + Dec(output % 8) + NameOpen() +
                            At(m.actuators.switchOutputText, output);
  const std::string state =
      valid ? SwitchRestartLine(m.actuators.switchRestartState[static_cast<std::size_t>(output)]) : std::string();
  EventWalk w;
  if (valid)
    w.counts = [&m, output](WalkStep s, int event) {
      // A thermostat event indexes the thermostat's own link row by output number; every other
      // step reads plane 0 of its regSwitch table.
      if (s == WalkStep::Thermostats)
        return m.functions.thermostatRegSwitchLink[static_cast<std::size_t>(event)][static_cast<std::size_t>(output)] != 0;
      return m.actions.of(SourceOf(s)).regSwitch.get(event, output, 0) != 0;
    };
  // The output number itself (0..511) is the source that the dependants walk looks for.
  return OutputReport(m, title, state, w, output);
}

std::string ListDimmerOutputREGLinks(const Model& m, int channel) {
  const bool valid = inRange(channel, ActionTableSet::kDimmerChannels);
  const std::string title = "Dimmerausgang d" + PadTwoDigits(channel / 4) + "-" + Dec(channel % 4) + NameOpen() +
                            At(m.actuators.dimmerOutputText, channel);
  const std::string state =
      valid ? dimmerRestartLine(m.actuators.dimmerRestartState[static_cast<std::size_t>(channel)]) : std::string();
  EventWalk w;
  // The dimmer walk always leaves out the thermostats, whichever of the other steps are active.
  w.steps = kAllSteps & ~StepBit(WalkStep::Thermostats);
  if (valid)
    w.counts = [&m, channel](WalkStep s, int event) {
      const LinkTable& t = m.actions.of(SourceOf(s)).dimmer;
      // An event counts when any of the dimmer planes has a nonzero cell for this channel.
      for (int p = 0; p < ActionTableSet::kDimmerPlanes; ++p)
        if (t.get(event, channel, p) != 0) return true;
      return false;
    };
  // Dimmer sources are numbered after kDimmerSourceBase, so channel 5 is searched as
  // kDimmerSourceBase + 5.
  return OutputReport(m, title, state, w, kDimmerSourceBase + channel);
}

std::string ListTimerLinks(const Model& m, int timer) {
  const std::string title = "Timer T" + PadTwoDigits(timer) + NameOpen() + At(m.functions.timerName, timer);
  return DrivenReport(m, title, tableWalk(m, LinkTarget::Timer, timer, kTimers, kAllSteps));
}

std::string ListAudioDeviceLinks(const Model& m, int device) {
  // Converted only once, because the label holds a non-ASCII character that ansi has to encode.
  static const std::string kLabel = ansi("Audiogerät A");
  const std::string title = kLabel + PadTwoDigits(device) + NameOpen() + At(m.actuators.upnpSlotLocation, device);
  return DrivenReport(m, title, tableWalk(m, LinkTarget::Audio, device, ActionTableSet::kAudioDevices, kAllSteps));
}

std::string ListFunctionModuleLinks(const Model& m, int module) {
  const std::string title =
      "Funktionsmodul F" + PadTwoDigits(module) + NameOpen() + At(m.functions.functionModuleDescription, module);
  return DrivenReport(m, title, tableWalk(m, LinkTarget::FunctionModule, module, kFunctionModules, kAllSteps));
}

std::string ListClockSelectionLinks(const Model& m, int clock) {
  const std::string title = "Schaltuhrauswahl S" + Dec(clock + 1) + NameOpen() + At(m.functions.clockName, clock);
  // Only the key step is walked for a clock selection, and key lines carry no weather-function
  // suffix.
  EventWalk w = tableWalk(m, LinkTarget::ClockSelection, clock, kClocks, StepBit(WalkStep::Keys));
  w.weatherStationSuffix = false;
  return DrivenReport(m, title, w);
}

namespace {

// The text up to and including the first colon; empty without one.
std::string_view sensorPrefix(std::string_view reference) {
  const auto colon = reference.find(':');
  // "i012:Raum" gives "i012:"; a reference without a colon gives empty text.
  return colon == std::string_view::npos ? std::string_view() : reference.substr(0, colon + 1);
}

}  // namespace

std::string ListTemperatureSensorLinks(const Model& m, int thermostat) {
  const FunctionsData& f = m.functions;
  const std::string& reference = At(f.thermostatSensorText, thermostat);
  std::string out = "Temperatursensor i" + PadThreeDigits(thermostat) + NameOpen() + reference + DrivenByHeading();
  out += kCrLf;
  // The heading and end line are written in any case; the user lines appear only for an enabled
  // thermostat in range.
  if (inRange(thermostat, kThermostats) && f.thermostatEnabled[static_cast<std::size_t>(thermostat)] == "1") {
    const std::string_view prefix = sensorPrefix(reference);
    auto thermostatLine = [&](std::size_t i) {
      out += "- Thermostatenmodul TH" + PadThreeDigits(static_cast<int>(i)) + ": " + f.thermostatName[i];
      out += kCrLf;
    };
    // The queried thermostat matches itself here. A thermostat whose first and second sensors both
    // match is listed twice, once in each loop.
    for (std::size_t i = 0; i < kThermostats; ++i)
      if (sensorPrefix(f.thermostatSensorText[i]) == prefix) thermostatLine(i);
    for (std::size_t i = 0; i < kThermostats; ++i)
      if (sensorPrefix(f.thermostatSensor2[i]) == prefix) thermostatLine(i);
    for (std::size_t i = 0; i < kWeatherFunctions; ++i) {
      if (sensorPrefix(f.weatherInsideSensor[i]) != prefix) continue;
      out += "- Wetterfunktion W" + PadTwoDigits(static_cast<int>(i)) + ": " + f.weatherDescription[i];
      out += kCrLf;
    }
  }
  // The report ends with an empty line and an end line that has no line end.
  out += kCrLf;
  out += PlainEndLine();
  return out;
}

}  // namespace zav
