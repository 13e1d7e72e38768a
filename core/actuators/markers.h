#pragma once
// Output markers: the categories of the marker picker, its hand-over (MarkingExchange in the project
// globals) and the marker of each output family.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zav {

struct Model;

inline constexpr std::int32_t kFreeTextSwitchColour = 0x80FF80;  // light green
inline constexpr std::int32_t kFreeTextDimmerColour = 0x80FFFF;  // light yellow

struct MarkerCategory {
  int row;            // the square's index in its control array
  const char* label;  // UTF-8; empty for the free-text row 7
  std::int32_t colour;
  const char* tag;    // UTF-8; empty for the free-text row (its box's text is stored)
};
// Mode 1 switched outputs, mode 2 dimmer outputs, top to bottom; any other mode none.
const std::vector<MarkerCategory>& MarkerCategories(int mode);
// The free-text colour of a mode (0 for any other mode).
std::int32_t FreeTextColour(int mode);

// The output families that carry markers.
enum class MarkerFamily { RegSwitch, RegDimmer, Dez };
struct Marker {
  std::int32_t colour = 0;
  std::string tag;
  bool operator==(const Marker&) const = default;
};

// The picker's choice of `row` (7 = free text with `freeText`): the new MarkingColour and MarkingTag; a row the
// mode does not have gives nothing.
std::optional<Marker> ChooseMarkerCategory(int mode, int row, const std::string& freeText);
Marker GetMarker(const Model& m, MarkerFamily family, int output);
void SetMarker(Model& m, MarkerFamily family, int output, const Marker& marker);

}  // namespace zav
