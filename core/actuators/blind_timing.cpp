/*
 * Maps the five blind timing globals to slider rows and back: kBlindSliders, ReadBlindTiming,
 * StoreBlindTiming and FormatBlindParameter all use the same row order, from run time through
 * maximum tilts.
 */
#include "actuators/blind_timing.h"

#include "actuators/actuator_numbers.h"
#include "model/conversions.h"
#include "model/model.h"

namespace zav {

// Columns in field order: min, max, smallStep, largeStep, tick, standard; row 0 is the run time in
// seconds, 1..600, standard 120.
const std::array<BlindSliderRange, 5> kBlindSliders = {{
    {1, 600, 1, 1, 60, 120},
    {30, 300, 1, 10, 10, 110},
    {30, 300, 1, 10, 10, 110},
    {300, 1000, 1, 10, 100, 300},
    {0, 16, 1, 1, 1, 6},
}};

std::string FormatBlindParameter(int row, int v) {
  switch (row) {
    case 0:
      if (v < 60) return Dec(v) + "  Sekunden";
      // Example: 130 gives "2  Minuten, 10  Sekunden".
      return Dec(v / 60) + "  Minuten, " + Dec(v % 60) + "  Sekunden";
    // The shown millisecond value is rounded to tens, so 115 reads as "120  Millisekunden".
    case 1: case 2: case 3: return Dec(RoundToTens(v)) + "  Millisekunden";
    case 4: return v == 0 ? std::string("Kein Wippen") : Dec(v) + "  Wippungen";
    default: return {};
  }
}

std::array<int, 5> ReadBlindTiming(const Model& m) {
  const ProjectGlobals& p = m.project;
  return {p.blindRunTime, p.blindTiltUpTime, p.blindTiltDownTime, p.blindTiltPause, p.blindMaxTilts};
}

void StoreBlindTiming(Model& m, const std::array<int, 5>& v) {
  ProjectGlobals& p = m.project;
  p.blindRunTime = v[0];
  // The run time is stored at full width; the other four globals are narrowed to 16 bits.
  p.blindTiltUpTime = static_cast<std::int16_t>(v[1]);
  p.blindTiltDownTime = static_cast<std::int16_t>(v[2]);
  p.blindTiltPause = static_cast<std::int16_t>(v[3]);
  p.blindMaxTilts = static_cast<std::int16_t>(v[4]);
}

}  // namespace zav
