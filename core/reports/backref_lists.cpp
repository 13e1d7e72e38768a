/*
 * Builds the event search window's lists and picks the report for a chosen target.
 * BackrefCategories gives the fixed coarse list of category numbers. BackrefFineList turns the
 * model's names into the entries of one category, each carrying a `data` number. BackrefReport
 * sends that same category number and an entry's `data` to that category's report function. The
 * three switches share the category numbers 1..8, so a number added to one must be added to the
 * others.
 */
#include "reports/backref_lists.h"

#include <algorithm>
#include <utility>

#include "model/actuators.h"
#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "reports/report_walks.h"
#include "reports/reports.h"

namespace zav {

// The entries are not in category order: 8 (DEZ outputs) comes second. Callers must read
// `category` from the entry and never use its index.
const std::vector<BackrefCategoryEntry>& BackrefCategories() {
  static const std::vector<BackrefCategoryEntry> kEntries = {
      {"Schaltausgänge REG", 1}, {"Schaltausgänge DEZ", 8}, {"Dimmerausgänge REG", 2}, {"Timer", 3},
      {"Funktionsmodule", 4},    {"Audiogeräte", 5},        {"Temperatursensoren", 6}, {"Schaltuhren", 7},
  };
  return kEntries;
}

namespace {

// Each switch module gives eight entries with data mod*8+c. With technology code 5 or 6, channel c
// names the terminal pair 2c/2c+1: module 3, c=2 gives "o03-4/5: name (Klemmen «Auf/Ab»)", and
// c=4..7 give "Reserviert". Any other code gives "o03-2: name".
void switchOutputs(const Model& m, std::vector<BackrefFineEntry>& list) {
  static const std::string kTerminals = ansi(" (Klemmen «Auf/Ab»)");
  const ActuatorsData& a = m.actuators;
  for (int mod = 0; mod < static_cast<int>(ActuatorsData::kSwitchModules); ++mod) {
    const std::string label = "o" + PadTwoDigits(mod);
    const int code = CodedListCode(a.switchModuleTechnology[static_cast<std::size_t>(mod)]);
    for (int c = 0; c < 8; ++c) {
      const int n = mod * 8 + c;
      const std::string& name = a.switchOutputText[static_cast<std::size_t>(n)];
      std::string text;
      if (code == 5 || code == 6) {
        const std::string pair = Dec(2 * c) + "/" + Dec(2 * c + 1);
        text = c < 4 ? label + "-" + pair + ": " + name + kTerminals : label + "-" + pair + " Reserviert";
      } else {
        text = label + "-" + Dec(c) + ": " + name;
      }
      list.push_back({std::move(text), n});
    }
  }
}

// Only slots of button generation 3 whose address parses within 0..kInputAddresses-1 are taken.
// The stable sort keeps slot order among equal addresses, so an address used by two slots is
// listed twice.
void dezOutputs(const Model& m, std::vector<BackrefFineEntry>& list) {
  static const std::string kTerminals = ansi(" (Klemmen «Auf/Ab»)");
  // The push-buttons with a built-in actuator, by address and then by slot.
  std::vector<std::pair<int, int>> placed;
  for (int s = 0; s < kSlots; ++s) {
    const auto i = static_cast<std::size_t>(s);
    if (m.inputs.slotButtonGeneration[i] != 3 || m.inputs.slotAddress[i].empty()) continue;
    if (const auto a = reports::NumberIn(m.inputs.slotAddress[i], 0, kInputAddresses - 1)) placed.emplace_back(*a, s);
  }
  std::stable_sort(placed.begin(), placed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  const ActuatorsData& act = m.actuators;
  for (const auto& [a, slot] : placed) {
    const int code = CodedListCode(act.dezActuatorTechnology[static_cast<std::size_t>(a)]);
    // Only technology codes 40..42 give entries, two per address with data 2a and 2a+1. For
    // example, a=5 with code 42 gives "i005-0: name0" (data 10) and "i005-2/3: name1 (Klemmen …)"
    // (data 11).
    if (code < 40 || code > 42) continue;
    const std::string label = "i" + PadThreeDigits(a);
    const std::string& name0 = act.dezOutputText[static_cast<std::size_t>(2 * a)];
    const std::string& name1 = act.dezOutputText[static_cast<std::size_t>(2 * a + 1)];
    list.push_back({code == 41 ? label + "-0/1: " + name0 + kTerminals : label + "-0: " + name0, 2 * a});
    list.push_back({code == 40 ? label + "-1: " + name1 : label + "-2/3: " + name1 + kTerminals, 2 * a + 1});
  }
}

}  // namespace

std::vector<BackrefFineEntry> BackrefFineList(const Model& m, int category) {
  std::vector<BackrefFineEntry> list;
  const FunctionsData& f = m.functions;
  // Data is the position, and the prefix is followed by two digits: timer 7 gives "T07: name".
  auto numbered = [&](const std::string& prefix, int count, const auto& names) {
    for (int n = 0; n < count; ++n)
      list.push_back({prefix + PadTwoDigits(n) + ": " + names[static_cast<std::size_t>(n)], n});
  };
  switch (category) {
    case 1: switchOutputs(m, list); break;
    case 2:
      // Four channels per dimmer module: n=9 gives "d02-1: name" with data 9.
      for (int n = 0; n < static_cast<int>(ActuatorsData::kDimmerChannels); ++n)
        list.push_back({"d" + PadTwoDigits(n / 4) + "-" + Dec(n % 4) + ": " +
                            m.actuators.dimmerOutputText[static_cast<std::size_t>(n)],
                        n});
      break;
    case 3: numbered("T", kTimers, f.timerName); break;
    case 4: numbered("F", kFunctionModules, f.functionModuleDescription); break;
    case 5: numbered("A", static_cast<int>(ActuatorsData::kAudioSlots), m.actuators.upnpSlotLocation); break;
    // Thermostats with empty sensor text are skipped, so data is the thermostat number rather than
    // the list position.
    case 6:
      for (int n = 0; n < kThermostats; ++n)
        if (!f.thermostatSensorText[static_cast<std::size_t>(n)].empty())
          list.push_back({f.thermostatSensorText[static_cast<std::size_t>(n)], n});
      break;
    case 7: {
      // Indexed by n, so kClocks must not exceed four.
      static const char* const kClockLabels[4] = {"S1 Wochenschaltuhr: ", "S2 Wochenschaltuhr: ", "S3 Tagesschaltuhr: ",
                                             "S4 Tagesschaltuhr: "};
      for (int n = 0; n < kClocks; ++n) list.push_back({kClockLabels[n] + f.clockName[static_cast<std::size_t>(n)], n});
      break;
    }
    case 8: dezOutputs(m, list); break;
    default: break;
  }
  return list;
}

// The category numbers match BackrefFineList, and `data` is an entry's data. For category 8 the
// other output is 0 and the mode is "Show".
std::string BackrefReport(Model& m, int category, int data) {
  switch (category) {
    case 1: return ListSwitchOutputREGLinks(m, data);
    case 2: return ListDimmerOutputREGLinks(m, data);
    case 3: return ListTimerLinks(m, data);
    case 4: return ListFunctionModuleLinks(m, data);
    case 5: return ListAudioDeviceLinks(m, data);
    case 6: return ListTemperatureSensorLinks(m, data);
    case 7: return ListClockSelectionLinks(m, data);
    case 8: return ProcessSwitchOutputDEZLinks(m, data, 0, "Show");
    default: return {};
  }
}

}  // namespace zav
