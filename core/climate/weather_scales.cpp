/*
 * Maps the weather threshold arrows between bar positions and signal values. WeatherSignalScale
 * gives each of the seven rows an offset, span, unit and input limits, and the position functions
 * and ThresholdValueAt convert in both directions with it. ThresholdBars holds the window's
 * per-row state. Its set method clamps a position, computes the value and, in modes 1 and 2,
 * pushes the opposite threshold one step away so the lower stays below the upper. It then updates
 * the arrow, split, value, text and label.
 */
#include "climate/weather_scales.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/conversions.h"
#include "platform/encoding.h"

namespace zav {

namespace {

bool validRow(int row) { return row >= 0 && row < kThresholdRows; }

std::int16_t roundToInt16(double v) {
  const double r = std::nearbyint(v);  // the default rounding mode: halves to the even neighbour
  // Clamping before the cast makes out-of-range values take the nearer bound, so 40000 gives
  // 32767.
  return static_cast<std::int16_t>(std::clamp(r, -32768.0, 32767.0));
}

}  // namespace

// The fields are offset, span, unit, then the upper and lower arrows' input limits. Row 4 spans
// -20..50. Any other row gets span 1 and all-zero limits.
SignalScale WeatherSignalScale(int row, int stationType) {
  switch (row) {
    case 0:
    case 1:
    case 2: return {0, 95, " kLux", 50, 6001, 20, 5950};
    case 3: return {0, stationType == 3 ? 999 : 249, " Lux", 20, 6001, 0, 5980};
    case 4: return {-20, 70, " \xB0" "C", 50, 6001, 0, 5900};
    case 5: return {0, 70, " \xB0" "C", 50, 6001, 20, 5950};
    case 6: return {0, 100, " km/h", 50, 6001, 0, 5900};
    default: return {};
  }
}

// Row 6, value 50: 6001 × 50 / 100 gives 3000.5.
double ThresholdInputPosition(int row, double value, int stationType) {
  const SignalScale s = WeatherSignalScale(row, stationType);
  return kBarInputWidth * (value - s.offset) / s.span;
}

double ThresholdDrawPosition(int row, double value, int stationType) {
  const SignalScale s = WeatherSignalScale(row, stationType);
  return kBarDrawWidth * (value - s.offset) / s.span;
}

// This is the inverse of the input position: row 4 at x 3000.5 gives 70 × 3000.5 / 6001 − 20,
// which is 15.
std::int16_t ThresholdValueAt(int row, bool upper, double x, int stationType) {
  const SignalScale s = WeatherSignalScale(row, stationType);
  const double lo = upper ? s.upperMin : s.lowerMin, hi = upper ? s.upperMax : s.lowerMax;
  if (!(x >= lo)) x = lo;  // NaN counts as below
  if (x > hi) x = hi;
  return roundToInt16(s.span * x / kBarInputWidth + s.offset);
}

// Only the twilight row is changed: with station type 3 the text "999" is stored as "998", and
// with other types "249" is stored as "248".
std::string StoredThresholdText(int row, std::string_view text, int stationType) {
  if (row == 3) {
    const int top = stationType == 3 ? 999 : 249;
    if (text == Dec(top)) return Dec(top - 1);
  }
  return std::string(text);
}

void ThresholdBars::setUpper(int row, int button, double x) { set(row, true, button, x); }
void ThresholdBars::setLower(int row, int button, double x) { set(row, false, button, x); }

void ThresholdBars::set(int row, bool upper, int button, double x) {
  // The row check also keeps the array indexes below in range.
  if (button != 1 || !validRow(row)) return;
  const auto r = static_cast<std::size_t>(row);
  const SignalScale s = WeatherSignalScale(row, stationType);
  const double lo = upper ? s.upperMin : s.lowerMin, hi = upper ? s.upperMax : s.lowerMax;
  if (!(x >= lo)) x = lo;
  if (x > hi) x = hi;
  const std::int16_t v = ThresholdValueAt(row, upper, x, stationType);
  // busy makes the push one level deep: the pushed call sees it set and does not push back. One
  // step is one value unit in input twips, 60.01 for row 6, so the other arrow lands about one
  // unit away.
  if (!busy && (mode[r] == 1 || mode[r] == 2)) {
    busy = true;
    const double step = kBarInputWidth / s.span;
    if (upper && lowerValue[r] >= v) set(row, false, 1, x - step);
    if (!upper && v >= upperValue[r]) set(row, true, 1, x + step);
    busy = false;
  }
  const double p = kBarDrawWidth * (v - s.offset) / s.span;
  (upper ? upperArrowLeft : lowerArrowLeft)[r] = p > 5960 ? 5960 : p - 50;
  (upper ? upperSplit : lowerSplit)[r] = p;
  (upper ? upperValue : lowerValue)[r] = v;
  (upper ? upperText : lowerText)[r] = Dec(v);
  // Row 0 rewrites its label only in modes 1 and 2; the other rows always do.
  if (row != 0 || mode[r] == 1 || mode[r] == 2)
    (upper ? upperLabel : lowerLabel)[r] = (upper ? ">= " : "<= ") + Dec(v) + s.unit;
}

void ThresholdBars::loadRow(int row, std::string_view upperStored, std::string_view lowerStored) {
  if (!validRow(row)) return;
  const auto r = static_cast<std::size_t>(row);
  const SignalScale s = WeatherSignalScale(row, stationType);
  upperText[r] = std::string(upperStored);
  lowerText[r] = std::string(lowerStored);
  // A text that ToInt16 rejects keeps the row's previous value, which resetValues sets to 0.
  if (auto v = ToInt16(upperStored)) upperValue[r] = *v;
  if (auto v = ToInt16(lowerStored)) lowerValue[r] = *v;
  upperLabel[r] = std::string(upperStored) + s.unit;
  lowerLabel[r] = std::string(lowerStored) + s.unit;
  // Both positions come from the stored values, before the first arrow can push the other value.
  const double upperAt = ThresholdInputPosition(row, upperValue[r], stationType);
  const double lowerAt = ThresholdInputPosition(row, lowerValue[r], stationType);
  // The upper arrow is placed first, then the lower. In modes 1 and 2, a stored lower not below
  // the upper ends with the lower at its stored value and the upper pushed one unit above it.
  setUpper(row, 1, upperAt);
  setLower(row, 1, lowerAt);
}

void ThresholdBars::resetValues() {
  upperValue.fill(0);
  lowerValue.fill(0);
}

}  // namespace zav
