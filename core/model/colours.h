#pragma once
// The colours the windows paint their boxes with, as the project keeps them (ColourValue: red in the low byte;
// a value with the top bit set is a system colour).
#include <cstdint>

namespace zav {

// The system colour "window background" (top bit set, colour index 5), which new outputs get as marking.
inline constexpr std::int32_t kColourWindowBackground = -2147483643;
inline constexpr std::int32_t kColourLightRed = 255 + 192 * 256 + 192 * 65536;   // marks of tabs and audio boxes
inline constexpr std::int32_t kColourSilver = 192 + 192 * 256 + 192 * 65536;     // rows without an action
inline constexpr std::int32_t kColourRed = 255;                                  // the MSA feedback module's row
inline constexpr std::int32_t kColourYellow = 65535;                             // a highlighted or marked box
inline constexpr std::int32_t kColourLightGrey = 224 + 224 * 256 + 224 * 65536;  // locked and read-only boxes
inline constexpr std::int32_t kColourBrightRed = 255 + 128 * 256 + 128 * 65536;  // brightness beyond a limit

}  // namespace zav
