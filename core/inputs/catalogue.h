#pragma once
// The catalogue of input device types (InputDeviceTypeCode 1..138) and what the editor knows of each: the
// display name, the catalogue page, the number of bus addresses, the capability letters and the placement
// rules that protect the addresses already given out.
#include <cstdint>
#include <string>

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
// The catalogue page of a code: 0 "Favoriten", 1 "Air", 2 "Diverses", 3 "Altes"; -1 outside 1..138.
int CataloguePage(int code);

// The addresses the placement takes a code to occupy (0, 1, 2, 4 or 6).
int PlacementAddressGroup(int code);
// The addresses the device view stores for a code (SlotAddressCount).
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

// What the device view stores when it shows a slot: the project is modified, the slot becomes the current
// channel, its address count follows its type and a slot without address gets the default generation of its
// type (1 for the push-buttons with a generation list, else 0).
void StoreDeviceViewState(Model& m, int c, int position);

// The first thermostat whose sensor address is the slot's address; -1 when none (or no address).
int FindSlotThermostat(const Model& m, int slot);

}  // namespace zav
