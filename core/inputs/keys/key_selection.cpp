#include "inputs/keys/key_selection.h"

#include <span>

#include "live/live_request.h"
#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"

namespace zav {

namespace {

struct KeyArea {
  int key, x1, x2, y1, y2;
};

// A square key area of 199 x 199 twips from its top left corner.
constexpr KeyArea square(int key, int x, int y) { return {key, x, x + 198, y, y + 198}; }

constexpr KeyArea kOne[] = {{2, 301, 3999, 301, 3999}};
constexpr KeyArea kTwoRows[] = {{2, 301, 3999, 301, 2114}, {3, 301, 3999, 2116, 3999}};
constexpr KeyArea kThreeRows[] = {{1, 301, 3999, 301, 2114}, {2, 301, 3999, 2116, 3089}, {3, 301, 3999, 3091, 3999}};
constexpr KeyArea kFourRows[] = {{0, 301, 3999, 301, 1169},
                                 {1, 301, 3999, 1171, 2114},
                                 {2, 301, 3999, 2116, 3089},
                                 {3, 301, 3999, 3091, 3999}};
constexpr KeyArea kTwoColumns[] = {{2, 301, 2099, 301, 3999}, {3, 2101, 3999, 301, 3999}};
constexpr KeyArea kFour[] = {{0, 301, 2099, 301, 2114},
                             {1, 2101, 3999, 301, 2114},
                             {2, 301, 2099, 2116, 3999},
                             {3, 2101, 3999, 2116, 3999}};
constexpr KeyArea kSix[] = {{2, 301, 2099, 301, 2114},  {3, 2101, 3999, 301, 2114}, {4, 301, 2099, 2116, 3089},
                            {5, 2101, 3999, 2116, 3089}, {6, 301, 2099, 3091, 3999}, {7, 2101, 3999, 3091, 3999}};
constexpr KeyArea kEight[] = {{0, 301, 2099, 301, 1169},   {1, 2101, 3999, 301, 1169},  {2, 301, 2099, 1171, 2114},
                              {3, 2101, 3999, 1171, 2114}, {4, 301, 2099, 2116, 3089},  {5, 2101, 3999, 2116, 3089},
                              {6, 301, 2099, 3091, 3999},  {7, 2101, 3999, 3091, 3999}};
constexpr KeyArea kWhole[] = {{0, 301, 3999, 301, 3999}};
constexpr KeyArea kThermoDisplay[] = {
    {0, 616, 1299, 3151, 3649}, {1, 1301, 2109, 3151, 3649}, {2, 2111, 2899, 3151, 3649}};
constexpr KeyArea kFourByColumns[] = {{0, 301, 2099, 301, 2114},
                                      {1, 301, 2099, 2116, 3999},
                                      {2, 2101, 3999, 301, 2114},
                                      {3, 2101, 3999, 2116, 3999}};
// The six-fold Levy push-button, numbered column by column like its device view.
constexpr KeyArea kLevySix[] = {{0, 301, 2099, 301, 1514},   {2, 2101, 3999, 301, 1514},  {1, 301, 2099, 1516, 2729},
                                {3, 2101, 3999, 1516, 2729}, {6, 301, 2099, 2731, 3999},  {7, 2101, 3999, 2731, 3999}};
constexpr KeyArea kFellerOne[] = {{2, 841, 3419, 841, 3419}};
constexpr KeyArea kFellerTwo[] = {{2, 841, 3419, 841, 2159}, {3, 841, 3419, 2161, 3419}};
constexpr KeyArea kFellerFour[] = {{0, 841, 2114, 841, 2159},
                                   {1, 841, 2114, 2161, 3419},
                                   {2, 2116, 3419, 841, 2159},
                                   {3, 2116, 3419, 2161, 3419}};
constexpr KeyArea kFellerThreeTop[] = {{1, 841, 2114, 2161, 3419}, {2, 841, 3419, 841, 2159}, {3, 2116, 3419, 2161, 3419}};
constexpr KeyArea kFellerThreeBottom[] = {{0, 841, 2114, 841, 2116}, {2, 2116, 3419, 841, 2116}, {3, 841, 3419, 2117, 3419}};
constexpr KeyArea kSender66[] = {{0, 1426, 2039, 736, 1349},
                                 {1, 2116, 2729, 736, 1349},
                                 {2, 1426, 2039, 1471, 2084},
                                 {3, 2116, 2729, 1471, 2084}};
constexpr KeyArea kSender67[] = {{0, 946, 2144, 961, 2159},
                                 {1, 2147, 3404, 961, 2159},
                                 {2, 946, 2144, 2162, 3404},
                                 {3, 2147, 3404, 2162, 3404}};
constexpr KeyArea kRadioTwo[] = {{0, 301, 3999, 301, 2114}, {1, 301, 3999, 2116, 3999}};
constexpr KeyArea kRadioFour[] = {{0, 2131, 3999, 301, 2129},
                                  {1, 2131, 3999, 2131, 3999},
                                  {2, 301, 2129, 301, 2129},
                                  {3, 301, 2129, 2131, 3999}};
constexpr KeyArea kHandSender[] = {{0, 2051, 3999, 301, 1589},
                                   {1, 2051, 3999, 1591, 3999},
                                   {2, 301, 2049, 301, 1589},
                                   {3, 301, 2049, 1591, 3999}};
constexpr KeyArea kQuorinOne[] = {{0, 1501, 2714, 1381, 2669}};
constexpr KeyArea kQuorinTwo[] = {{0, 1501, 2714, 661, 1889}, {1, 1501, 2714, 2326, 3524}};
constexpr KeyArea kQuorinFour[] = {{0, 661, 1814, 661, 1889},
                                   {1, 661, 1814, 2326, 3524},
                                   {2, 2326, 3549, 661, 1889},
                                   {3, 2326, 3549, 2326, 3524}};
constexpr KeyArea kJungTwo[] = {{0, 301, 2099, 301, 3999}, {1, 2101, 3999, 301, 3999}};
constexpr KeyArea kJungSix[] = {{0, 301, 2099, 301, 1514},   {1, 2101, 3999, 301, 1514},  {2, 301, 2099, 1516, 2729},
                                {3, 2101, 3999, 1516, 2729}, {4, 301, 2099, 2731, 3999},  {5, 2101, 3999, 2731, 3999}};
constexpr KeyArea kInfrared65[] = {
    square(0, 1686, 756),   square(1, 2016, 651),   square(2, 2361, 771),   square(3, 2391, 366),
    square(4, 1536, 1101),  square(5, 1536, 1311),  square(6, 1866, 1101),  square(7, 1866, 1311),
    square(8, 2196, 1101),  square(9, 2196, 1311),  square(10, 2511, 1116), square(11, 2511, 1341),
    square(12, 1581, 1761), square(13, 1581, 1986), square(14, 1896, 1761), square(15, 1896, 1986),
    square(16, 2196, 1761), square(17, 2196, 1986), square(18, 2481, 1776), square(19, 2481, 2001),
    square(20, 1746, 2361), square(21, 2061, 2466), square(22, 2346, 2346)};
constexpr KeyArea kInfrared71[] = {
    square(0, 2001, 2166),  square(1, 1626, 1866),  square(2, 2001, 1866),  square(3, 2376, 1866),
    square(4, 1626, 1586),  square(5, 2001, 1586),  square(6, 2376, 1586),  square(7, 1626, 1266),
    square(8, 2001, 1266),  square(9, 2376, 1266),  square(10, 2001, 261),  square(11, 2511, 2166),
    square(12, 2001, 2541), square(13, 2001, 3261), square(14, 1626, 2886), square(15, 2376, 2886),
    square(16, 1626, 2541), square(17, 1626, 3261), square(18, 2376, 2541), square(19, 2376, 3261)};

std::span<const KeyArea> keyAreas(int type) {
  switch (type) {
    case 1: case 2: case 3: case 4: case 59: case 60: case 123: case 124: return kOne;
    case 5: case 6: case 7: case 8: case 125: case 126: return kTwoRows;
    case 9: case 10: case 11: case 12: case 127: case 128: return kThreeRows;
    case 13: case 14: case 15: case 16: case 129: case 130: return kFourRows;
    case 17: case 18: case 19: case 20: case 131: case 132: case 46: case 61: case 62: return kTwoColumns;
    case 21: case 22: case 23: case 24: case 97: case 120: case 133: case 134: case 73: return kFour;
    case 25: case 26: case 27: case 28: case 135: case 136: return kSix;
    case 29: case 30: case 31: case 32: case 122: case 137: case 138: case 74: return kEight;
    case 39: case 42: return kWhole;
    case 40: return kThermoDisplay;
    case 47: case 63: case 64: return kFourByColumns;
    case 48: return kLevySix;
    case 49: case 50: return kFellerOne;
    case 51: case 52: return kFellerTwo;
    case 53: case 54: return kFellerFour;
    case 55: case 56: return kFellerThreeTop;
    case 57: case 58: return kFellerThreeBottom;
    case 65: return kInfrared65;
    case 66: return kSender66;
    case 67: return kSender67;
    case 71: return kInfrared71;
    case 81: case 82: case 83: case 96: case 98: case 99: return kRadioTwo;
    case 84: case 85: case 86: case 100: case 101: case 102: return kRadioFour;
    case 87: return kHandSender;
    case 90: return kQuorinOne;
    case 91: return kQuorinTwo;
    case 92: return kQuorinFour;
    case 119: return kJungTwo;
    case 121: return kJungSix;
    default: return {};
  }
}

bool isEdgeInputType(int type) { return type == 45 || type == 69 || type == 89 || type == 103 || type == 118; }
bool isEightInputType(int type) { return type == 72 || type == 76 || type == 94; }

}  // namespace

int KeyRecordNumber(int deviceType, int keyButton) {
  if (isEdgeInputType(deviceType)) return keyButton / 2;
  if (isEightInputType(deviceType)) {
    if (keyButton >= 0 && keyButton <= 15) return keyButton / 2;
    if (keyButton >= 16 && keyButton <= 23) return keyButton - 16;
    return 0;
  }
  return keyButton;
}

bool SharesKeyRecords(int deviceType) { return isEdgeInputType(deviceType) || isEightInputType(deviceType); }

std::optional<int> KeyRecordIndex(const Model& m, int slot, int keyButton) {
  if (slot < 0 || slot >= kSlots || keyButton < 0 || keyButton >= kKeyButtons) return std::nullopt;
  const int record = slot * kKeysPerSlot + KeyRecordNumber(m.inputs.slotDeviceType[static_cast<std::size_t>(slot)], keyButton);
  if (record < 0 || record >= kKeys) return std::nullopt;
  return record;
}

int LedRowKey(int deviceType, int row) {
  return deviceType == kThermoDisplayType || deviceType == kTouchPanelThermoType ? row + 8 : row;
}

std::optional<int> LedRecordIndex(const Model& m, int slot, int row) {
  if (slot < 0 || slot >= kSlots || row < 0 || row >= kLedRows) return std::nullopt;
  const int record = slot * kKeysPerSlot + LedRowKey(m.inputs.slotDeviceType[static_cast<std::size_t>(slot)], row);
  if (record >= kKeys) return std::nullopt;
  return record;
}

std::optional<int> SlotAddressNumber(const Model& m, int slot) {
  if (slot < 0 || slot >= kSlots) return std::nullopt;
  const auto a = ParseWholeNumber(m.inputs.slotAddress[static_cast<std::size_t>(slot)], 0, kInputAddresses - 1);
  if (!a) return std::nullopt;
  return static_cast<int>(*a);
}

std::optional<int> SlotKeyEvent(const Model& m, int slot, int key) {
  const auto a = SlotAddressNumber(m, slot);
  if (!a || key < 0) return std::nullopt;
  const int event = *a * 4 + key;
  if (event >= kInputEvents) return std::nullopt;
  return event;
}

bool RequireSlotAddress(const Model& m, UiServices& ui, int slot) {
  if (slot >= 0 && slot < kSlots && !m.inputs.slotAddress[static_cast<std::size_t>(slot)].empty()) return true;
  LiveInformation(ui, ansi("Bitte Adresse auswählen"));
  return false;
}

std::optional<int> RequireKeyEvent(const Model& m, UiServices& ui, int slot, int key) {
  if (!RequireSlotAddress(m, ui, slot)) return std::nullopt;
  return SlotKeyEvent(m, slot, key);
}

int KeyAtPicturePoint(int deviceType, int x, int y) {
  for (const KeyArea& a : keyAreas(deviceType))
    if (x >= a.x1 && x <= a.x2 && y >= a.y1 && y <= a.y2) return a.key;
  return kNoKey;
}

std::string KeyActionEditorTitle(const Model& m, int slot, int keyButton) {
  if (slot < 0 || slot >= kSlots) return {};
  const auto c = static_cast<std::size_t>(slot / kSlotsPerCombination);
  const auto& in = m.inputs;
  std::string title = std::string(in.combinationArea[c]) + " // " + std::string(in.combinationRoom[c]) + " // ";
  if (const auto record = KeyRecordIndex(m, slot, keyButton)) title += in.keyText[static_cast<std::size_t>(*record)];
  return title;
}

std::string KeyEventOutputText(const Model& m, int event) {
  if (event < 0 || event >= kInputEvents) return {};
  const auto& k = m.actions.keys;
  const auto& a = m.actuators;
  const auto& f = m.functions;
  // The name of the lowest target whose cell in the given plane is above 0; empty when none is.
  const auto first = [&](const LinkTable& t, int plane, const auto& names) -> std::string {
    const auto row = t.row(event, plane);
    for (std::size_t i = 0; i < row.size() && i < names.size(); ++i)
      if (row[i] > 0) return std::string(names[i]);
    return {};
  };
  const std::string names[] = {
      first(k.regSwitch, 0, a.switchOutputText),         first(k.dezSwitch, 0, a.dezOutputText),
      first(k.dimmer, 2, a.dimmerOutputText),            first(k.timer, 0, f.timerName),
      first(k.functionModule, 0, f.functionModuleDescription), first(k.audio, 0, a.upnpSlotLocation),
      first(k.clockSelection, 0, f.clockName),
  };
  for (const auto& n : names)
    if (!n.empty()) return n;
  return {};
}

}  // namespace zav
