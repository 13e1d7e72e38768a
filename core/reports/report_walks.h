#pragma once
// What the event search reports share: the text frame, the walk over the events that drive a target and the
// walk over the module inputs that a target feeds.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "model/actuators.h"
#include "model/conversions.h"
#include "model/inputs.h"
#include "model/model.h"

namespace zav::reports {

inline constexpr std::string_view kCrLf = "\r\n";

// "» wird von folgenden Ereignissen gesteuert:" and "» wirkt auf folgende aktiven Module:" (Windows-1252).
const std::string& DrivenByHeading();
const std::string& FeedsHeading();
// "-------- Listenende ---...": 96 characters, no line end.
const std::string& PlainEndLine();
// ": «" (Windows-1252).
const std::string& NameOpen();

// The restart-state line of a switch output (0 off, 1 on, 2 as before) with its line end; empty for any other
// state.
std::string SwitchRestartLine(int state);

// The element at `i`, or the empty/zero value when `i` lies outside the table.
template <class Array>
const typename Array::value_type& At(const Array& a, int i) {
  static const typename Array::value_type kNone{};
  return i >= 0 && static_cast<std::size_t>(i) < a.size() ? a[static_cast<std::size_t>(i)] : kNone;
}
inline TextView At(const TextStore& a, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < a.size() ? a[static_cast<std::size_t>(i)] : TextView();
}

// A decimal field of the model read as a number within [lo, hi]; nothing for any other text.
std::optional<int> NumberIn(std::string_view text, int lo, int hi);

// The event sources of the driving-event walk, in walk order.
enum class WalkStep { Keys, Weather, WeekClocks, DayClocks, TimerSteps, Thermostats, FunctionModules, Cameras, Logic };

constexpr unsigned StepBit(WalkStep s) { return 1u << static_cast<unsigned>(s); }
inline constexpr unsigned kAllSteps = 0x1FF;

// The action-table set of a step (the thermostats have none: they keep their tables with their data).
EventSource SourceOf(WalkStep s);

struct EventWalk {
  unsigned steps = kAllSteps;        // the steps walked (StepBit)
  bool weatherStationSuffix = true;  // general key lines of a weather station name the weather function
  // Called for every visited event of a walked step; true writes the step's line for it.
  std::function<bool(WalkStep, int event)> counts;
};

// Appends the lines of the events that count, in walk order: keys (by combination and slot, in the layout of
// each slot's device type), weather functions that are enabled, week clocks, day clocks, timer steps,
// thermostat signals, function modules, web-app cameras that are shown, logic modules that have a
// description. Slots whose address or address count is not a number are passed over, as are events and key
// records beyond the model's tables.
void WalkDrivingEvents(const Model& m, const EventWalk& walk, std::string& out);

// ---- The module inputs that take a source (LedFeedbackCode numbering) ----

// A module input field, as the dependants walk hands it over: an integer, a decimal text or a lock source
// (flag character and decimal number). S is std::int16_t / std::string, const when the model is.
template <class S>
struct NumberField {
  S& value;
};
template <class S>
struct TextField {
  S& value;
};
template <class S>
struct LockField {
  S& value;
};

namespace detail {
bool TextNames(std::string_view text, int source);
bool LockNames(std::string_view text, int source);
std::string Place(const Model& m, int combination, int key);
std::string After2(std::string_view text);
const std::string& ThermostatEnding(int input);
extern const char* const kLockEndings[4];
}  // namespace detail

// Walks every module input that names `source`, in this order: key LEDs (by combination, slot, address
// offset, key), gate inputs of enabled weather functions, inputs of active logic modules, enable and select
// inputs of active function modules, inputs of every thermostat, lock and limit sources of the G2 motors of
// bus modules (technology 05/06) and of decentral actuators (technology 40..42). For each it calls
// visit(field, line) with the field and its report line (without line end). M is Model or const Model.
template <class M, class Visit>
void WalkDependants(M& m, int source, Visit&& visit) {
  using Int = std::conditional_t<std::is_const_v<M>, const std::int16_t, std::int16_t>;
  using Str = std::conditional_t<std::is_const_v<M>, const std::string, std::string>;
  const Model& cm = m;
  auto& in = m.inputs;
  auto& fn = m.functions;
  auto& act = m.actuators;

  // Key LEDs.
  for (int c = 0; c < kCombinations; ++c) {
    for (int s = 0; s < kSlotsPerCombination; ++s) {
      const int slot = c * kSlotsPerCombination + s;
      if (in.slotAddress[static_cast<std::size_t>(slot)].empty()) continue;
      const auto address = NumberIn(in.slotAddress[static_cast<std::size_t>(slot)], 0, kInputAddresses - 1);
      const auto count = NumberIn(in.slotAddressCount[static_cast<std::size_t>(slot)], 0, kInputAddresses);
      if (!address || !count) continue;
      for (int x = 0; x < 4 * *count; ++x) {
        const int key = c * kKeysPerCombination + s * kKeysPerSlot + x;
        if (key >= kKeys) break;
        Int& led = in.keyLedSource[static_cast<std::size_t>(key)];
        if (led != source) continue;
        visit(NumberField<Int>{led},
              "- Tasten-LED i" + PadThreeDigits(*address) + "-" + Dec(x + 1) + detail::Place(cm, c, key));
      }
    }
  }

  // Gate inputs of weather functions.
  for (int w = 0; w < kWeatherFunctions; ++w) {
    const auto i = static_cast<std::size_t>(w);
    if (fn.weatherEnabledText[i] != "1") continue;
    const int option = fn.weatherGateOption[i];
    if (option < 1 || option > 3) continue;
    const std::string head = "- Wetterfunktion W" + PadTwoDigits(w) + " - " + fn.weatherDescription[i];
    if (fn.weatherGateOutput1[i] == source) visit(NumberField<Int>{fn.weatherGateOutput1[i]}, head + ": Freigabeeingang 0");
    if (option >= 2 && fn.weatherGateOutput2[i] == source)
      visit(NumberField<Int>{fn.weatherGateOutput2[i]}, head + ": Freigabeeingang 1");
  }

  // Inputs of logic modules.
  for (int l = 0; l < kLogicModules; ++l) {
    const auto i = static_cast<std::size_t>(l);
    if (fn.logicActive[i] != "1") continue;
    const std::string& count = fn.logicInputCount[i];
    const int inputs = count == "0" ? 1 : count == "1" ? 2 : count == "2" ? 3 : 0;
    Str* fields[3] = {&fn.logicInput1[i], &fn.logicInput2[i], &fn.logicInput3[i]};
    for (int k = 0; k < inputs; ++k) {
      if (!detail::TextNames(*fields[k], source)) continue;
      visit(TextField<Str>{*fields[k]},
            "- Logikmodul L" + PadTwoDigits(l) + " - " + fn.logicDescription[i] + ": Logikeingang " + Dec(k));
    }
  }

  // Enable and select inputs of function modules.
  for (int f = 0; f < kFunctionModules; ++f) {
    const auto i = static_cast<std::size_t>(f);
    if (fn.functionModuleActive[i] != "1") continue;
    const std::string& mode = fn.functionModuleEnableMode[i];
    const int enables = mode == "1" ? 1 : (mode == "2" || mode == "3") ? 2 : 0;
    const bool selects = fn.functionModuleType[i] == "15" || fn.functionModuleType[i] == "16";
    const std::string head = "- Funktionsmodul F" + PadTwoDigits(f) + " - " + fn.functionModuleDescription[i];
    Str* fields[4] = {&fn.functionModuleEnable0[i], &fn.functionModuleEnable1[i], &fn.functionModuleSelect0[i],
                      &fn.functionModuleSelect1[i]};
    const char* const endings[4] = {": Freigabeeingang 0", ": Freigabeeingang 1", ": Selecteingang 0",
                                    ": Selecteingang 1"};
    for (int k = 0; k < 4; ++k) {
      if (k < 2 ? k >= enables : !selects) continue;
      if (detail::TextNames(*fields[k], source)) visit(TextField<Str>{*fields[k]}, head + endings[k]);
    }
  }

  // Inputs of thermostats.
  for (int t = 0; t < kThermostats; ++t) {
    const auto i = static_cast<std::size_t>(t);
    Str* fields[7] = {&fn.thermostatHeatCoolInput[i], &fn.thermostatNightInput[i],   &fn.thermostatAbsenceInput[i],
                      &fn.thermostatComfortInput[i],  &fn.thermostatBoostInput[i],   &fn.thermostatWindowInput[i],
                      &fn.thermostatValveTestInput[i]};
    for (int k = 0; k < 7; ++k) {
      if (!detail::TextNames(*fields[k], source)) continue;
      visit(TextField<Str>{*fields[k]}, "- Thermostatenmodul TH" + PadThreeDigits(t) + " - " +
                                            fn.thermostatName[i] + detail::ThermostatEnding(k));
    }
  }

  // Lock and limit sources of G2 motors: bus modules, then decentral actuators.
  auto locks = [&](auto& params, int index, const std::string& head) {
    const auto i = static_cast<std::size_t>(index);
    Str* fields[4] = {&params.lowerLimitSource[i], &params.cleaningLockSource[i], &params.weatherLockSource[i],
                      &params.lockoutSource[i]};
    for (int k = 0; k < 4; ++k)
      if (detail::LockNames(*fields[k], source)) visit(LockField<Str>{*fields[k]}, head + detail::kLockEndings[k]);
  };
  for (int mod = 0; mod < static_cast<int>(ActuatorsData::kSwitchModules); ++mod) {
    const std::string& tech = act.switchModuleTechnology[static_cast<std::size_t>(mod)];
    const int code = CodedListCode(tech);
    if (code != 5 && code != 6) continue;
    for (int k = 0; k < 4; ++k) {
      const int n = mod * 8 + k;
      locks(act.regMotorParameters, n,
            "- " + detail::After2(tech) + " o" + PadTwoDigits(mod) + "-" + Dec(2 * k) + "/" + Dec(2 * k + 1) + " " +
                act.switchOutputText[static_cast<std::size_t>(n)]);
    }
  }
  for (int a = 0; a < static_cast<int>(ActuatorsData::kDezActuators); ++a) {
    const std::string& tech = act.dezActuatorTechnology[static_cast<std::size_t>(a)];
    const int code = CodedListCode(tech);
    if (code < 40 || code > 42) continue;
    for (int k = 0; k < 2; ++k) {
      const int n = a * 2 + k;
      locks(act.dezMotorParameters, n,
            "- " + detail::After2(tech) + " i" + PadThreeDigits(a) + "-" + Dec(2 * k) + "/" + Dec(2 * k + 1) + " " +
                act.dezOutputText[static_cast<std::size_t>(n)]);
    }
  }
}

// The report frame of an output: the heading "<title>» wird von ...", the state lines, the driving events,
// an empty line, "<title>» wirkt auf ...", the module lines that feed on `source`, an empty line and the end
// line.
std::string OutputReport(const Model& m, const std::string& title, const std::string& stateLines,
                         const EventWalk& walk, int source);

// The report frame of a driven target: "<title>» wird von ...", the driving events, an empty line and the end
// line.
std::string DrivenReport(const Model& m, const std::string& title, const EventWalk& walk);

}  // namespace zav::reports
