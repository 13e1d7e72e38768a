/*
 * Computes how a key's LED looks and how its colour is chosen and corrected. LedBarLook sizes and
 * colours the bar of the device view; ChooseLedColour writes a preset colour into one state of a
 * key record. LimitRgbCorrection, ColourComponent, RgbTextChannel and FormatRgbText split, clamp
 * and rebuild the per-channel correction kept as "r&g&b&" text.
 */
#include "inputs/keys/led_look.h"

#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"

namespace zav {

namespace {

// These device types get the fixed red bar colour instead of the key's own colour.
bool redLedBars(int type) { return (type >= 114 && type <= 117) || (type >= 119 && type <= 122); }

}  // namespace

LedBarShape LedBarLook(int deviceType, int level, std::int32_t keyColour) {
  if (level == 0) return {675, kLedOffBarColour};
  // Level 3 gives a bar 135 high; level 15 gives 675, the same height as the off bar.
  return {level * 45, redLedBars(deviceType) ? kJungLedBarColour : keyColour};
}

std::string ColourSwatchToolTip(int swatch, std::int32_t colour) {
  // The swatch is shown 1-based: swatch 7 reads "Farbnummer 8".
  return "Farbnummer " + Dec(swatch + 1) + ": R=" + Dec(GetColorRed(colour)) + "  G=" + Dec(GetColorGreen(colour)) +
         "   B=" + Dec(GetColorBlue(colour));
}

bool ChooseLedColour(Model& m, int record, LedState state, int swatch) {
  if (record < 0 || record >= kKeys || swatch < 0 || swatch >= kLedPresetColours) return false;
  auto& in = m.inputs;
  const auto r = static_cast<std::size_t>(record);
  const std::int32_t colour = in.ledPresetColour[static_cast<std::size_t>(swatch)];
  const auto number = static_cast<std::int16_t>(swatch);
  if (state == LedState::On) {
    in.keyColourValueOn[r] = colour;
    in.keyColourNumberOn[r] = number;
    // A fresh preset drops any earlier fine correction of that state.
    in.keyRgbTextOn[r] = kNoRgbCorrection;
  } else {
    in.keyColourValueOff[r] = colour;
    in.keyColourNumberOff[r] = number;
    in.keyRgbTextOff[r] = kNoRgbCorrection;
  }
  m.project.modified = 1;
  return true;
}

int ColourComponent(std::int32_t colour, RgbChannel channel) {
  switch (channel) {
    case RgbChannel::Red: return GetColorRed(colour);
    case RgbChannel::Green: return GetColorGreen(colour);
    case RgbChannel::Blue: return GetColorBlue(colour);
  }
  return 0;
}

RgbCorrection LimitRgbCorrection(RgbChannel channel, int component, int asked) {
  static const char* const names[] = {"Rot", "Grün", "Blau"};
  // The name is picked by the enum's order Red, Green, Blue.
  const std::string name = ansi(names[static_cast<int>(channel)]);
  // Component 200 with asked 80 keeps 55 and reports the maximum; component 10 with asked -30
  // keeps -10 and reports the minimum.
  if (component + asked > 255) return {255 - component, name + " ist schon auf Maximalwert 255"};
  if (component + asked < 0) return {-component, name + " ist schon auf Minimalwert 0"};
  return {asked, {}};
}

int RgbTextChannel(std::string_view rgbText, RgbChannel channel) {
  const std::string field = channel == RgbChannel::Red     ? GetRgbTextRed(rgbText)
                            : channel == RgbChannel::Green ? GetRgbTextGreen(rgbText)
                                                           : GetRgbTextBlue(rgbText);
  // A field that does not parse as a whole number in -255..255 reads as 0.
  const auto v = ParseWholeNumber(field, -255, 255);
  return v ? static_cast<int>(*v) : 0;
}

std::string FormatRgbText(int red, int green, int blue) {
  // Each value is followed by "&", including the last: 1, 2, 3 gives "1&2&3&".
  return Dec(red) + "&" + Dec(green) + "&" + Dec(blue) + "&";
}

}  // namespace zav
