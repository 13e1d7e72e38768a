#pragma once
// The device view of the input editor per device type: where the key texts, event buttons, connector lines,
// LED combos and labels of each InputDeviceTypeCode stand, with their captions and tool tips, the address
// count, the capability letters and what else the type's branch of the view sets. Places are twips of the
// view (the frame that holds the device picture at 5280, 480); texts are Windows-1252.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string>

namespace zav {

// Device type codes: in the range lo..hi, one of a list.
inline bool between(int v, int lo, int hi) { return v >= lo && v <= hi; }
inline bool isAnyOf(int v, std::initializer_list<int> list) { return std::find(list.begin(), list.end(), v) != list.end(); }

struct TwipPoint {
  int left = 0;
  int top = 0;
  bool operator==(const TwipPoint&) const = default;
};

// KeyTextGrid: the 16 places of key texts and LED combos beside the device picture. Cells 0..7 form the left
// column (left 360), cells 8..15 the right one (left 9960); in each column cell c has the top 840, 1200,
// 1800, 2160, 2760, 3120, 3720, 4080 for c mod 8 = 0..7. An even cell holds a key text, the odd cell below
// it that key's LED combo.
inline constexpr std::array<TwipPoint, 16> kKeyTextGrid = {{{360, 840},
                                                            {360, 1200},
                                                            {360, 1800},
                                                            {360, 2160},
                                                            {360, 2760},
                                                            {360, 3120},
                                                            {360, 3720},
                                                            {360, 4080},
                                                            {9960, 840},
                                                            {9960, 1200},
                                                            {9960, 1800},
                                                            {9960, 2160},
                                                            {9960, 2760},
                                                            {9960, 3120},
                                                            {9960, 3720},
                                                            {9960, 4080}}};

// The design place of the device picture Image2 in the view.
inline constexpr TwipPoint kDevicePicturePlace{5280, 480};

// An event button (Command15) as a branch shows it: place, size, caption and tool tip (empty: none).
struct KeyButtonPlace {
  int left = 0, top = 0, width = 0, height = 0;
  std::string caption;
  std::string toolTip;
  bool operator==(const KeyButtonPlace&) const = default;
};

// A connector line (Line1) from (x1, y1) to (x2, y2).
struct LinePlace {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const LinePlace&) const = default;
};

// One of the labels Label10..Label13: place, height and caption (the width stays 3495).
struct LabelPlace {
  int left = 0, top = 0, height = 255;
  std::string caption;
  bool operator==(const LabelPlace&) const = default;
};

// What a branch does with the key pop-up item "LED-Rückmeldung finden" (mnuRucksuch).
enum class MenuSwitch { Keep, Enable, Disable };

// What a branch does with the slot's SlotButtonGeneration after the common steps (which set 0 for a slot
// without address): keep it, make an unaddressed slot generation 1, or set 0 always.
enum class GenerationRule { Keep, OneWhenUnaddressed, AlwaysZero };

// What the branch of one device type shows and sets.
struct DeviceLayout {
  std::string letters;        // CapabilityLetters: "AT", "LT", "T", "R", "X" or ""
  int addressCount = 0;       // written into Text5 and stored as SlotAddressCount
  int loadedTexts = 8;        // TTxt(0..n-1) show the slot's key records 0..n-1 (8, or 24 for the senders)
  std::array<std::optional<TwipPoint>, 24> keyTexts{};          // TTxt shown at
  std::array<std::optional<TwipPoint>, 8> ledCombos{};          // Combo_LED shown at
  std::array<std::optional<KeyButtonPlace>, 24> keyButtons{};   // Command15 shown
  std::array<std::optional<LinePlace>, 20> lines{};             // Line1 shown
  std::array<std::optional<LabelPlace>, 4> labels{};            // Label10..Label13 shown
  bool radioFields = false;                   // "Air zuordnen", Air-ID, Air-Empfänger shown
  std::optional<TwipPoint> slider20;          // the twilight slider shown at
  std::optional<TwipPoint> text20;            // the twilight threshold in Lux shown at
  int radioLayout = 0;                        // SlotRadioLayout written (1..5); 0 writes none
  bool moduleButton = false;                  // Command28(0), the module photos
  MenuSwitch ledSearch = MenuSwitch::Keep;    // mnuRucksuch
  GenerationRule generation = GenerationRule::Keep;
};

// What a layout reads of the slot and the window: the slot's address (the touch-panel captions) and the
// picture's current place (the connector lines of the eight-input modules end on it).
struct LayoutContext {
  std::optional<int> address;
  TwipPoint picture = kDevicePicturePlace;
};

// The branch of the device view for `type` (1..138). A type outside 1..138 has no branch: nothing is shown,
// the address count is 0 and the menu item keeps its state.
DeviceLayout LayoutDevice(int type, const LayoutContext& ctx = {});

// The page of the module photo window that the module-photo button opens for a device type: 9 for "KELVARO
// In 8 x Dry Contact" (72), 7 for "KELVARO In 8 x 230 VAC" (76), 12 for "KELVARO In 8 / Out 8" (94), -1
// for every other type.
int ModulePhotoPage(int type);

}  // namespace zav
