#pragma once
// What one drawing of the input editor's device view shows of a slot and what it writes into the model: the
// common steps, the branch of the device type (device_layouts.h) and the common tail, as a pure function of
// the model. The window shows the result.
#include <array>
#include <optional>
#include <string>

#include "inputs/deviceview/device_layouts.h"

namespace zav {

struct Model;

// The values one LED row shows (LedRow r: key record r of the slot, r + 8 for the device types 40 and 78).
struct LedRowValues {
  int record = -1;  // the key record; -1 when it lies beyond the key table (the row shows the defaults)
  int source = 640;
  int inverse = 0;
  int brightnessOn = 15;
  int brightnessOff = 0;
  int blinkOn = 0;
  int blinkOff = 0;
};

struct DeviceViewState {
  int slot = 0;  // combination*16 + position
  int type = 80;
  DeviceLayout layout;
  std::string deviceName;                  // Label3: "Leer" or the slot picture's tool tip
  std::string addressText;                 // Text4: "", "12" or "12...13"
  std::string radioId;                     // Text8
  std::optional<std::string> receiverText; // Text9; nothing: the box keeps what it shows
  std::optional<std::string> luxText;      // Text20 for the radio motion detectors; nothing: kept
  int luxSlider = 0;                       // Slider20
  std::array<std::optional<std::string>, 24> keyTexts{};  // TTxt(k) loaded with; nothing: kept
  std::array<bool, 24> textBold{};         // MarkLinkedKeys
  std::array<bool, 24> buttonBold{};
  std::array<LedRowValues, 8> ledRows{};
  int generation = 0;                      // SlotButtonGeneration after the branch
  int generationEntries = 0;               // Combo5 offers the first 2 or 4 generations; 0: no list
  std::optional<int> generationIndex;      // the Combo5 entry selected; nothing: none
  bool generationShown = false;            // Combo5 and "Unterschiede G1/G2"
  std::string command27Caption;            // "Eigenschaften" + CR LF + technology, or "... Schaltaktor"
  bool command27Shown = false;
  bool tempsensorShown = false;            // buttonTempsensor
  bool command36Shown = false;             // "Konvertieren nach virtuellem Thermostaten"
  std::optional<int> thermostat;           // CurrentThermostat, found when the slot has an address
  int ledLookPicture = -1;                 // B_Invert pictures: 0 Command38, 1 Command39, -1 unchanged
};

// Draws slot `position` (0..15) of combination `c` from the model, writing what the view writes: the project
// becomes modified, the position becomes CurrentChannel, the generation follows the type's rule (0 for a slot
// without address unless the type says 1), the radio types write their SlotRadioLayout and the slot's address
// count becomes its type's. `picture` is the device picture's place in the view. Nothing is written for a
// combination or position out of range (the state then shows an empty slot).
DeviceViewState PrepareDeviceView(Model& m, int c, int position, TwipPoint picture = kDevicePicturePlace);

// The address display: empty without address or count; the address for a count below 2; otherwise the first
// and the last address joined by "..." (address 12, count 2: "12...13").
std::string AddressDisplayText(std::string_view address, std::string_view count);

// Whether input event `event` (0..1023) acts on anything: a switch or decentral output (plane 0), a dimmer
// channel (any plane), a timer, a function module, an audio device or a clock selection. The volume table is
// not consulted.
bool KeyEventHasActions(const Model& m, int event);

struct LinkedKeyMarks {
  std::array<bool, 24> text{};    // TTxt bold
  std::array<bool, 24> button{};  // Command15 bold
};
// MarkLinkedKeys: which key texts and event buttons of the slot's device show in bold because their input
// event has actions. Reads the slot's stored address and address count.
LinkedKeyMarks MarkLinkedKeys(const Model& m, int slot);

// The eight LED rows of a slot (0..4095) as the model holds them; the defaults outside the tables.
std::array<LedRowValues, 8> LoadLedRows(const Model& m, int slot);

// The key record of LED row r (0..7) of a slot: slot*8 + r, + 8 for the device types 40 and 78; -1 when it
// lies beyond the key table.
int LedRowRecord(int slot, int type, int r);

}  // namespace zav
