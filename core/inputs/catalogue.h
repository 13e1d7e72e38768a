#pragma once
// The catalogue of input device types (InputDeviceTypeCode 1..138) and what the editor knows of each: the
// display name, the catalogue page, the number of bus addresses, the capability letters and the placement
// rules that protect the addresses already given out.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zav {

struct Model;
class UiServices;

inline constexpr int kCatalogueEntries = 138;

// The display name of a code (Windows-1252); empty outside 1..138.
std::string CatalogueDisplayName(int code);
// The catalogue tag "name@01#code@02#".
std::string CatalogueTag(int code);
// The code held by a catalogue tag (the number between "@01#" and "@02#"), -1 when it has none.
int CatalogueTagCode(std::string_view tag);
// The tool tip of a slot picture: the display name, for a web-app camera (106..113) followed by ": " and the
// camera's title in double quotes.
std::string SlotPictureToolTip(const Model& m, int code);
// The tool tip of a catalogue picture: the display name and " (Bild <code>)", for a web-app camera followed
// by ": " and the camera's title in double quotes.
std::string CataloguePictureToolTip(const Model& m, int code);
// The catalogue page of a code: 0 "Favoriten", 1 "Air", 2 "Diverses", 3 "Altes"; -1 outside 1..138.
int CataloguePage(int code);

// One row of pictures on a catalogue page: the codes from left to right, the row's caption (under its left
// edge, empty for none) and the captions under single pictures (code, text). Texts are Windows-1252.
struct CatalogueRow {
  int page;  // 0..3
  int top;   // twips
  std::vector<int> codes;
  std::string caption;
  std::vector<std::pair<int, std::string>> pictureCaptions;
};
// The rows of the four catalogue pages, page by page from the top.
const std::vector<CatalogueRow>& CatalogueRows();
// The captions of the catalogue tabs and of their frames: "Favoriten", "Air (Funk)", "Diverses aktuell",
// "Teile von früher" (Windows-1252); empty outside 0..3.
std::string CataloguePageCaption(int page);

// The addresses the placement takes a code to occupy (0, 1, 2, 4 or 6).
int PlacementAddressGroup(int code);
// The addresses the device view stores for a code (SlotAddressCount); 0 outside 1..138.
int DeviceAddressCount(int code);
// The capability letters of a code ("AT", "LT", "T", "R", "X" or "").
std::string DeviceCapabilityLetters(int code);
// Codes that need the layout "Diverse" when placed from the catalogue / when pasted.
bool PlacementNeedsDiverse(int code);
bool PasteNeedsDiverse(int code);

// Whether the key records of a device with `count` addresses in `position` stay within its combination.
bool DeviceKeysFit(int count, int position);

// "i007: Erdgeschoss // Korridor // Bei Tür": a device by address and place (slot 0..4095).
std::string DeviceLocationText(const Model& m, int slot);

// Puts catalogue device `code` into slot `position` of combination `c` after the placement rules; a refusal
// shows its box and changes nothing. True when the slot's type was written.
bool PlaceDevice(Model& m, UiServices& ui, int c, int position, int code);

// The first thermostat whose sensor address is the slot's address; -1 when none (or no address).
int FindSlotThermostat(const Model& m, int slot);

}  // namespace zav
