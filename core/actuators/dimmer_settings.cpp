/*
 * Supplies what the dimmer settings panel needs for a module or channel: the mode and curve lists
 * and picture page of a technology, the restart value box with its out-of-limit colour, the
 * technology change that resets a module's four channels, and the stepping rules that keep the
 * lower and upper limits apart. Limits and speed are kept as decimal text, channels 0..127.
 */
#include "actuators/dimmer_settings.h"

#include "model/conversions.h"
#include "model/model.h"

namespace zav {

DimmerTechnologyInfo DimmerTechnology(int code) {
  const std::vector<std::string> phase{"Anschnitt", "Abschnitt"};
  const std::vector<std::string> normal{"Normal"};
  switch (code) {
    // Codes 20, 21 and 26 share the phase modes; 26 differs only in its picture page.
    case 20: case 21: return {phase, normal, 3};
    case 22: return {{"Broadcast"}, {"Normal", "Linear"}, 5};
    case 23: return {{"Gateway"}, normal, 5};
    case 24: return {{"1-10 Volt"}, normal, 4};
    case 25: return {{"PWM"}, normal, 10};
    case 26: return {phase, normal, 6};
    default: return {};
  }
}

int NumberOr(const std::string& text, int fallback) {
  // Bounds span the whole int range, so only text that is not a number falls back.
  const auto v = ParseWholeNumber(text, -2147483647 - 1, 2147483647);
  return v ? static_cast<int>(*v) : fallback;
}

RestartLevelDisplay RenderRestartLevel(const Model& m, int channel, int level) {
  RestartLevelDisplay d;
  if (level == 0) {
    d.text = "Aus";
  } else if (level == 1) {
    d.text = "Wie vorher";
    // "Wie vorher" widens the box from its default of 615 to 1100 twips.
    d.width = 1100;
  } else {
    d.text = Dec(level) + " %";
    // A channel outside 0..127 gets its text without the limit check.
    if (channel >= 0 && channel < 128) {
      const auto c = static_cast<std::size_t>(channel);
      const int lower = NumberOr(m.actuators.dimmerLowerLimit[c], 0);
      // Unreadable limits count as 0 and 100. Example: lower "10", upper "80", level 85 is shown
      // red.
      const int upper = NumberOr(m.actuators.dimmerUpperLimit[c], 100);
      if (level < lower || level > upper) d.colour = kLevelOutsideLimitsColour;
    }
  }
  return d;
}

bool ChangeDimmerTechnology(Model& m, int module, int code) {
  ActuatorsData& a = m.actuators;
  if (module < 0 || module >= 32 || code < 20 || code > 26) return false;
  const std::string entry = a.technologyList[static_cast<std::size_t>(code)];
  if (entry.empty()) return false;
  a.dimmerModuleTechnology[static_cast<std::size_t>(module)] = entry;
  // The module's channels are module*4..module*4+3; module 2 resets channels 8..11.
  for (int c = 0; c < 4; ++c) {
    const auto k = static_cast<std::size_t>(module * 4 + c);
    a.dimmerOperatingMode[k] = 0;
    a.dimmerCurveSetting[k] = "0";
  }
  return true;
}

int SettleLowerLimit(int wanted, int upper, int minimum) {
  int v = wanted;
  while (!(v + 1 < upper) && v > minimum) --v;
  return v;
}

int SettleUpperLimit(int wanted, int lower, int maximum) {
  int v = wanted;
  while (!(lower < v - 1) && v < maximum) ++v;
  return v;
}

namespace {
void StoreText(TextStore& table, int channel, int value) {
  // A channel outside 0..127 is ignored.
  if (channel >= 0 && channel < 128) table[static_cast<std::size_t>(channel)] = Dec(value);
}
}  // namespace

void StoreLowerLimit(Model& m, int channel, int value) { StoreText(m.actuators.dimmerLowerLimit, channel, value); }
void StoreUpperLimit(Model& m, int channel, int value) { StoreText(m.actuators.dimmerUpperLimit, channel, value); }
void StoreManualSpeed(Model& m, int channel, int value) { StoreText(m.actuators.dimmerManualSpeed, channel, value); }

void DimmerStandardValues(Model& m, int channel) {
  if (channel < 0 || channel >= 128) return;
  // Only the operating mode is reset here; the other standard values of this single channel come
  // from SetDimmerChannelDefaults.
  m.actuators.dimmerOperatingMode[static_cast<std::size_t>(channel)] = 0;
  SetDimmerChannelDefaults(m, channel, channel);
}

}  // namespace zav
