/*
 * Holds the two fixed marker category tables, for switch outputs (mode 1) and dimmer outputs (mode
 * 2), turns a chosen category row into a colour and tag, and reads or writes an output's marker in
 * the matching pair of colour and tag tables of the model. Lookups go by row number, not by
 * position in the table.
 */
#include "actuators/markers.h"

#include "model/actuators.h"
#include "model/model.h"
#include "platform/encoding.h"

namespace zav {

const std::vector<MarkerCategory>& MarkerCategories(int mode) {
  static const std::vector<MarkerCategory> kSwitch = {
      {0, "Neutral", kColourWindowBackground, "-"},
      {1, "Licht", 0x00FF00, "Licht"},
      {2, "Steckdose", 0x00FF00, "Steckdose"},
      {3, "Motor, Markise, Rolladen", 0xFFFF80, "Motor, Markise, Rolladen"},
      {4, "Heizung, Ventilantrieb", 0x80C0FF, "Heizung, Ventilantrieb"},
      {5, "Logik, Funktion, Virtuell", 0xFFC0FF, "Logik, Funktion, Virtuellkontakt"},
      {6, "Pendenz, Fehler", 0x8080FF, "Pendenz, Fehler"},
      {7, "", kFreeTextSwitchColour, ""},
  };
  // Dimmer rows 8 and 9 sit between rows 2 and 3, so table position and row number differ and
  // ChooseMarkerCategory searches by row.
  static const std::vector<MarkerCategory> kDimmer = {
      {0, "Neutral", kColourWindowBackground, "-"},
      {1, "An / Ab", 0x00FFFF, "An/Ab"},
      {2, "DALI", 0x00FFFF, "DALI"},
      {8, "DALI/Broadcast", 0x00FFFF, "DALI/Broadcast"},
      {9, "DALI/Gateway", 0x00FFFF, "DALI/Gateway"},
      {3, "1-10 V", 0x00FFFF, "1-10V"},
      {4, "PWM", 0x00FFFF, "PWM"},
      {5, "DMX", 0x00FFFF, "DMX"},
      {6, "Pendenz, Fehler", 0x8080FF, "Pendenz, Fehler"},
      {7, "", kFreeTextDimmerColour, ""},
  };
  static const std::vector<MarkerCategory> kNone;
  // Any mode other than 1 or 2 gets the empty table, so ChooseMarkerCategory returns nothing for
  // it.
  return mode == 1 ? kSwitch : mode == 2 ? kDimmer : kNone;
}

std::int32_t FreeTextColour(int mode) {
  return mode == 1 ? kFreeTextSwitchColour : mode == 2 ? kFreeTextDimmerColour : 0;
}

std::optional<Marker> ChooseMarkerCategory(int mode, int row, const std::string& freeText) {
  for (const MarkerCategory& c : MarkerCategories(mode))
    if (c.row == row) return Marker{c.colour, row == 7 ? freeText : ansi(c.tag)};
  return std::nullopt;
}

namespace {
template <typename Colours, typename Tags>
Marker Get(const Colours& colours, const Tags& tags, int output) {
  // Outside the colour table an empty Marker is returned.
  if (output < 0 || output >= static_cast<int>(colours.size())) return {};
  return {colours[static_cast<std::size_t>(output)], tags[static_cast<std::size_t>(output)]};
}
template <typename Colours, typename Tags>
void Set(Colours& colours, Tags& tags, int output, const Marker& marker) {
  // An output outside the colour table leaves the model unchanged.
  if (output < 0 || output >= static_cast<int>(colours.size())) return;
  colours[static_cast<std::size_t>(output)] = marker.colour;
  tags[static_cast<std::size_t>(output)] = marker.tag;
}
}  // namespace

Marker GetMarker(const Model& m, MarkerFamily family, int output) {
  const ActuatorsData& a = m.actuators;
  switch (family) {
    // The output index is the family's own output number, and each family reads its own pair of
    // tables.
    case MarkerFamily::RegSwitch: return Get(a.switchOutputColour, a.switchOutputTag, output);
    case MarkerFamily::RegDimmer: return Get(a.dimmerOutputColour, a.dimmerOutputTag, output);
    case MarkerFamily::Dez: return Get(a.dezOutputColour, a.dezOutputTag, output);
  }
  return {};
}

void SetMarker(Model& m, MarkerFamily family, int output, const Marker& marker) {
  ActuatorsData& a = m.actuators;
  switch (family) {
    case MarkerFamily::RegSwitch: Set(a.switchOutputColour, a.switchOutputTag, output, marker); break;
    case MarkerFamily::RegDimmer: Set(a.dimmerOutputColour, a.dimmerOutputTag, output, marker); break;
    case MarkerFamily::Dez: Set(a.dezOutputColour, a.dezOutputTag, output, marker); break;
  }
}

}  // namespace zav
