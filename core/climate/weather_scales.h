#pragma once
// The threshold bars of the weather conditions: the scale of each measured signal, the mapping between a
// position on a bar (twips from its left edge) and a value, and the coupling of the upper and the lower
// threshold of a row into a hysteresis band.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zav {

inline constexpr int kThresholdRows = 7;  // sun east, south, west, twilight, outside, inside, wind
inline constexpr double kBarInputWidth = 6001.0;
inline constexpr double kBarDrawWidth = 6135.0;

struct SignalScale {
  int offset = 0;
  int span = 1;
  const char* unit = "";  // " kLux", " Lux", " °C" (UTF-8), " km/h"
  double upperMin = 0, upperMax = 0, lowerMin = 0, lowerMax = 0;  // input limits of the two arrows
};

// Row 0..6; the twilight span follows the station type (3: the station that reports up to 999 Lux).
SignalScale WeatherSignalScale(int row, int stationType);
double ThresholdInputPosition(int row, double value, int stationType);
double ThresholdDrawPosition(int row, double value, int stationType);
// The value an arrow takes at position x (limited to the arrow's input limits), rounded half to even.
std::int16_t ThresholdValueAt(int row, bool upper, double x, int stationType);
// The text stored for a threshold: a twilight value at the top of its scale is stored one below it.
std::string StoredThresholdText(int row, std::string_view text, int stationType);

// The state of the seven rows as the weather function window keeps it.
class ThresholdBars {
 public:
  std::array<std::int16_t, kThresholdRows> upperValue{}, lowerValue{};  // BarUpperValue, BarLowerValue
  std::array<std::int16_t, kThresholdRows> mode{};                       // the rows' mode lists
  std::array<std::string, kThresholdRows> upperText, lowerText;          // the value holders
  std::array<std::string, kThresholdRows> upperLabel, lowerLabel;        // the labels (Windows-1252)
  std::array<double, kThresholdRows> upperArrowLeft{}, lowerArrowLeft{};
  std::array<double, kThresholdRows> upperSplit{}, lowerSplit{};  // end of the start-side segment
  int stationType = 2;
  bool busy = false;  // the window's busy flag, set while one threshold pushes the other

  // Button 1 (left) alone sets the threshold at x; any other button does nothing.
  void setUpper(int row, int button, double x);
  void setLower(int row, int button, double x);
  // Showing a stored row: values and plain labels from the texts, then both arrows placed with coupling.
  void loadRow(int row, std::string_view upperStored, std::string_view lowerStored);
  void resetValues();

 private:
  void set(int row, bool upper, int button, double x);
};

}  // namespace zav
