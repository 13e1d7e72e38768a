#pragma once
// The look of a key's LED: inversion, brightness and blinking while its source is on and off, the preset
// colour of each state with its fine correction (RgbText), and the bars that show it in the device view.
#include <cstdint>
#include <string>

namespace zav {

struct Model;

inline constexpr std::int32_t kInvertedLedButtonColour = 0x808080;
inline constexpr std::int32_t kJungLedBarColour = 0xFF;
inline constexpr std::int32_t kLedOffBarColour = 0;
inline constexpr const char* kNoRgbCorrection = "0&0&0&";

// The bar of one LED state: a level 1..15 gives level*45 twips in the key's colour (red for the JUNG push-
// buttons with LED, types 114..117 and 119..122); level 0 gives a full-height (675 twips) black bar.
struct LedBarShape {
  int height;
  std::int32_t colour;
};
LedBarShape LedBarLook(int deviceType, int level, std::int32_t keyColour);

// Which colour of a key the colour frame edits.
enum class LedState { On, Off };

// "Farbnummer 8: R=0  G=0   B=255": the tool tip of colour swatch i (0..11).
std::string ColourSwatchToolTip(int swatch, std::int32_t colour);

// Chooses preset colour `swatch` (0..11) for one state of a key record: its colour value, its number, and no
// fine correction; the project counts as modified. False (nothing changed) for a record or swatch outside the
// tables.
bool ChooseLedColour(Model& m, int record, LedState state, int swatch);

// One channel of the fine correction: the preset's component plus the correction stays within 0..255.
enum class RgbChannel { Red, Green, Blue };
struct RgbCorrection {
  int value;            // the correction kept (the limit when the asked one went beyond it)
  std::string message;  // "Rot ist schon auf Maximalwert 255" ...; empty when the asked value fits
};
RgbCorrection LimitRgbCorrection(RgbChannel channel, int component, int asked);
// The component of a colour value that a channel corrects.
int ColourComponent(std::int32_t colour, RgbChannel channel);
// The correction of one channel as stored in an RgbText; 0 for a field that is no whole number.
int RgbTextChannel(std::string_view rgbText, RgbChannel channel);
// "r&g&b&".
std::string FormatRgbText(int red, int green, int blue);

}  // namespace zav
