#pragma once
// The settings of a dimmer module (d00..d31): its technology with the mode and curve lists it offers, the
// restart level display, the limit rules of the arrows and the standard values of a channel.
#include <cstdint>
#include <string>
#include <vector>

#include "model/colours.h"

namespace zav {

struct Model;

// What a dimmer technology 20..26 offers; empty lists and page -1 for any other code.
struct DimmerTechnologyInfo {
  std::vector<std::string> modes;   // Windows-1252 list texts
  std::vector<std::string> curves;
  int picturePage = -1;
};
DimmerTechnologyInfo DimmerTechnology(int code);

// The value box beside a restart slider: "Aus", "Wie vorher" (wide) or "35 %"; its width in twips and
// colour (red in the low byte).
struct RestartLevelDisplay {
  std::string text;
  int width = 615;
  std::int32_t colour = kColourLightGrey;
  bool operator==(const RestartLevelDisplay&) const = default;
};
inline constexpr std::int32_t kLevelOutsideLimitsColour = kColourBrightRed;
RestartLevelDisplay RenderRestartLevel(const Model& m, int channel, int level);

// Stores the technology code (TechnologyList entry) of dimmer module m and resets its four operating modes
// to 0 and curves to "0". A code without an entry changes nothing; returns whether it stored.
bool ChangeDimmerTechnology(Model& m, int module, int code);

// The arrow rules of the limits: the value the arrow ends on after the user set it to `wanted`, stepping
// away until the upper limit lies at least 2 above the lower one; the value stored is the one returned
// (it may equal the stored one, leaving it unchanged).
int SettleLowerLimit(int wanted, int upper, int minimum = 2);
int SettleUpperLimit(int wanted, int lower, int maximum = 100);
// Stores a settled limit or speed of channel k as decimal text.
void StoreLowerLimit(Model& m, int channel, int value);
void StoreUpperLimit(Model& m, int channel, int value);
void StoreManualSpeed(Model& m, int channel, int value);

// "S": mode 0, curve "0", limits "2"/"100", speed "1"; name, markers and restart level stay.
void DimmerStandardValues(Model& m, int channel);

// A text read as a whole number, or `fallback` when it is none.
int NumberOr(const std::string& text, int fallback);

}  // namespace zav
