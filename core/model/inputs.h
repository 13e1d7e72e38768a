#pragma once
// Combinations, slots, keys, LEDs and colours, radio, app properties, cameras.
//
// Index rules: combination c 0..255; slot c·16 + p (position p 0..15); key record c·128 + p·8 + k. A device
// at position p owns the key records from c·128 + p·8 on; one with more than two addresses continues into the
// records of the positions after it. Input address a 0..255 carries the events a·4 + j (j 0..3), 0..1023.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/text_table.h"

namespace zav {

struct Model;

inline constexpr int kCombinations = 256;
inline constexpr int kSlotsPerCombination = 16;
inline constexpr int kKeysPerCombination = 128;
inline constexpr int kKeysPerSlot = 8;
inline constexpr int kSlots = kCombinations * kSlotsPerCombination;  // 4096
inline constexpr int kKeys = kCombinations * kKeysPerCombination;    // 32768
inline constexpr int kInputAddresses = 256;
inline constexpr int kInputEvents = kInputAddresses * 4;             // 1024
inline constexpr int kRadioReceivers = 16;                           // the editors use 0..7
inline constexpr int kLedPresetColours = 12;
inline constexpr int kButtonGenerationListSize = 10;                 // 0..3 filled
inline constexpr int kAppPropertyFields = 22;

// A table index from a number already known to be in range; the slot record of position p and the key record k
// of combination c.
inline constexpr std::size_t ix(int i) { return static_cast<std::size_t>(i); }
inline constexpr std::size_t slotOf(int c, int p) { return ix(c * kSlotsPerCombination + p); }
inline constexpr std::size_t keyOf(int c, int k) { return ix(c * kKeysPerCombination + k); }
inline constexpr int kAppCameras = 4;
inline constexpr int kWebAppCameras = 8;
inline constexpr int kWebAppReserveLines = 9;

inline constexpr std::int16_t kEmptySlotDeviceType = 80;  // "Leer"
inline constexpr std::int16_t kMaxSlotDeviceType = 138;
inline constexpr std::int16_t kNoFrameLayout = 16;        // CombinationLayout without a frame; 0..16
inline constexpr std::int16_t kMaxRadioLayout = 5;
inline constexpr std::int16_t kNoRadioReceiver = 255;
inline constexpr std::int16_t kMaxButtonGeneration = 3;

// LedFeedbackCode: 0..511 REG switch output, 512..639 REG dimmer channel (512 + channel), 640 LED always off,
// 641 LED always on, 642..833 audio device state (642 + device·6 + state), 834..1345 decentral output.
inline constexpr std::int16_t kLedAlwaysOff = 640;
inline constexpr std::int16_t kLedAlwaysOn = 641;
inline constexpr std::int16_t kMaxLedFeedbackCode = 1345;

// Device types that carry a thermostat function on one of their addresses.
inline constexpr std::int16_t kThermoPotType = 39;          // on its own address
inline constexpr std::int16_t kThermoDisplayType = 40;      // on its address + 2
inline constexpr std::int16_t kTouchPanelThermoType = 78;   // on its address + 2

// The web-app stream lifetime in seconds.
inline constexpr int kMinStreamLifetime = 120;
inline constexpr int kMaxStreamLifetime = 3600;
// Whether a lifetime text is a whole number of seconds in kMinStreamLifetime..kMaxStreamLifetime.
bool StreamLifetimeInRange(std::string_view text);

// One record of app properties of an input event: 22 text fields (numbers and flags as decimal text).
using AppKeyProperties = TextTable<kAppPropertyFields>;

struct InputsData {
  // Combination c.
  std::array<std::int16_t, kCombinations> combinationUsed{};
  TextTable<kCombinations> combinationArea;     // empty = the combination does not exist
  TextTable<kCombinations> combinationRoom;
  TextTable<kCombinations> combinationName;
  TextTable<kCombinations> combinationTreeKey;  // "a<n>b<m>c<k>"; empty ends the list
  std::array<std::int16_t, kCombinations> combinationLayout{};

  // Slot c·16 + p.
  std::array<std::int16_t, kSlots> slotDeviceType{};          // 1..138, 80 = no device
  TextTable<kSlots> slotAddress;                // decimal text, empty = no address
  TextTable<kSlots> slotAddressCount;           // decimal text
  std::array<std::int16_t, kSlots> slotButtonGeneration{};    // PushButtonGeneration 0..3
  std::array<std::int16_t, kSlots> slotBlinkOnTime{};         // ms, 20..250
  std::array<std::int16_t, kSlots> slotBlinkOffTime{};
  TextTable<kSlots> slotRadioId;                // 8 hex digits, empty = no radio sender
  TextTable<kSlots> slotRadioKey;
  TextTable<kSlots> slotRadioReserveText;
  std::array<std::int16_t, kSlots> slotRadioReceiver{};       // 0..15, 255 = none
  std::array<std::int16_t, kSlots> slotRadioLayout{};         // 0, key layout 1..5
  std::array<std::int16_t, kSlots> slotLuxThreshold{};
  std::array<std::int16_t, kSlots> slotRadioReserve1{};
  std::array<std::int16_t, kSlots> slotRadioReserve2{};

  // Key record c·128 + p·8 + k.
  TextTable<kKeys> keyText;
  std::array<std::int16_t, kKeys> keyLedSource{};             // LedFeedbackCode
  std::array<std::int16_t, kKeys> keyLedInverse{};
  std::array<std::int16_t, kKeys> keyLedBrightnessOn{};       // 0..15
  std::array<std::int16_t, kKeys> keyLedBrightnessOff{};
  std::array<std::int16_t, kKeys> keyLedBlinkOn{};
  std::array<std::int16_t, kKeys> keyLedBlinkOff{};
  std::array<std::int32_t, kKeys> keyColourValueOn{};         // ColourValue (red in the low byte)
  std::array<std::int32_t, kKeys> keyColourValueOff{};
  TextTable<kKeys> keyRgbTextOn;                // RgbText "r&g&b&"
  TextTable<kKeys> keyRgbTextOff;
  std::array<std::int16_t, kKeys> keyColourNumberOn{};        // LedPresetColour index 0..11
  std::array<std::int16_t, kKeys> keyColourNumberOff{};

  // Per input event a·4 + j and per input address a.
  std::array<std::int16_t, kInputEvents> eventLedSource{};    // rebuilt by RebuildAddressTables
  std::array<std::int16_t, kInputAddresses> inputThermoFlag{};

  // Radio receivers.
  std::array<std::uint8_t, kRadioReceivers> radioReceiverActive{};
  std::array<std::uint8_t, kRadioReceivers> radioReceiverChanged{};
  TextTable<kRadioReceivers> radioReceiverLocation;
  std::int16_t radioHintHidden = 0;  // not saved

  // The twelve template colours: 0..5 system colours, 6..11 customer colours.
  std::array<std::int32_t, kLedPresetColours> ledPresetColour{};
  // CodedListEntry texts of the push-button generations ("00Taster-Generation G1 mit blauen LED" ...).
  TextTable<kButtonGenerationListSize> buttonGenerationList;

  // App properties per input event, and the web-app parameter lines.
  std::array<AppKeyProperties, kInputEvents> appKeyPropertyRecord;
  std::string installationTitle;
  TextTable<kWebAppReserveLines> webAppReserve;  // WebAppReserve1..9 at 0..8

  // Cameras of the older phone app (fields 1..14 of the file, all texts).
  TextTable<kAppCameras> appCameraTitle, appCameraSubtitle, appCameraIpAddress, appCameraPort,
      appCameraControlPort, appCameraStreamPool, appCameraType, appCameraReserve, appCameraActive,
      appCameraFeatureBits, appCameraKey1, appCameraKey2, appCameraKeyText1, appCameraKeyText2;

  // Web-app cameras (fields 1..8 of the file, all texts); camera i owns the camera events 8·i .. 8·i + 7.
  TextTable<kWebAppCameras> webAppCameraShown, webAppCameraTitle, webAppCameraType,
      webAppCameraHost, webAppCameraPort, webAppCameraUser, webAppCameraPassword, webAppCameraStreamLifetime;

  // The per-address input model of older projects (memory only).
  TextTable<kInputAddresses> legacyInputText;
  TextTable<kInputEvents> legacyKeyText;
  std::array<std::uint8_t, kInputEvents> keyEventLinkedFlag{};
  std::array<std::uint8_t, kInputEvents> legacyKeyEventMark{};  // conversion of older projects only
  std::array<std::int16_t, kInputAddresses> inputButtonType{};
  std::int16_t pickedButtonType = 0;

  bool operator==(const InputsData&) const = default;
};

// The camera fields in file order, as pointers to their tables (14 old-app fields, 8 web-app fields).
using AppCameraField = TextTable<kAppCameras> InputsData::*;
using WebAppCameraField = TextTable<kWebAppCameras> InputsData::*;
const std::array<AppCameraField, 14>& AppCameraFields();
const std::array<WebAppCameraField, 8>& WebAppCameraFields();

// The steps of the new-project reset that concern these tables; called for every step number in order.
void InputsNewProjectStep(Model& m, int step);

// Sets the 22 fields of the app properties of one input event (0..1023) to their defaults; other events are
// left alone, as is an event outside the range.
void SetAppPropertyDefaults(Model& m, int event);
// The default record of the app properties.
const AppKeyProperties& DefaultAppKeyProperties();

// Empties one old-app camera (0..3): fields 1..8 empty, 9..14 "0".
void ClearAppCamera(Model& m, int camera);

// Resets the web-app cameras first..last (0..7) and clears the camera action-table columns of their events; a
// range with first > last or with a camera outside 0..7 changes nothing.
void SetWebAppCameraDefaults(Model& m, int first, int last);

// The address and address count of a placed device, when they are sound: a whole-number address 0..255, a
// count with address + count <= 256, and key records that stay within the combination. Nothing for a slot
// without an address or with unsound values.
struct SlotAddressRange {
  int address;
  int count;
};
std::optional<SlotAddressRange> PlacedSlotAddress(std::string_view address, std::string_view count, int position);
std::optional<SlotAddressRange> PlacedSlotAddress(const Model& m, int slot);

// Derives InputThermoFlag and the EventLedSource entries of placed devices from the slots and keys. Slots
// with unsound address values are passed over.
void RebuildAddressTables(Model& m);

// Gives the combinations a tree position by their area (older projects carry none).
void AssignCombinationTreeKeys(Model& m);

// The components of a ColourValue (0..255 each).
std::int16_t GetColorRed(std::int32_t colour);
std::int16_t GetColorGreen(std::int32_t colour);
std::int16_t GetColorBlue(std::int32_t colour);
// The fields of an RgbText "r&g&b&" as text; a field the text lacks gives "0".
std::string GetRgbTextRed(std::string_view rgb);
std::string GetRgbTextGreen(std::string_view rgb);
std::string GetRgbTextBlue(std::string_view rgb);

// The cameras of older files, packed one camera per general line (LegacyGeneralLine) as
// "field1@01#field2@02#...". Old-app cameras come from lines 0..3, web-app cameras from lines 4..11 ("X" marks
// an empty line; an empty web-app line resets its camera with SetWebAppCameraDefaults). A line with a missing
// marker stops the unpacking at once: fields cut before it stay stored, later cameras are not touched.
void UnpackIpCameraLines(Model& m);
void UnpackWebAppCameraLines(Model& m);

// Field k (1-based) of a packed text; nothing when its marker or the one before it is missing.
std::optional<std::string> PackedField(std::string_view packed, int k);

}  // namespace zav
