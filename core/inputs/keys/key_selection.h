#pragma once
// Which key of the device in a slot the user picked, and where that key's data lives: its key record (text
// and LED settings) and its input event (actions and app properties). The LED record of an LED row is
// LedRowRecord, the key under a point of the device picture PictureKeyAt (inputs/deviceview/).
#include <optional>
#include <string>

namespace zav {

struct Model;
class UiServices;

inline constexpr int kKeyButtons = 24;  // key buttons Command15 0..23 and text boxes TTxt 0..23

// KeyRecordNumber: the key record, counted from the slot's first, that holds the text and LED settings of key
// button b. Devices with two edge events per input (45, 69, 89, 103, 118) share one record per input (b \ 2);
// the eight-input modules (72, 76, 94) too for their edges 0..15 and b - 16 for their static inputs 16..23
// (0 for any other b); every other type b. The key text box TTxt of a key button is the same number.
int KeyRecordNumber(int deviceType, int keyButton);
// The device types whose key buttons share key records (a cut keeps the shared text and LED settings).
bool SharesKeyRecords(int deviceType);

// The key record of key button b of a slot (0..4095): slot*8 + KeyRecordNumber; nothing when it lies
// beyond the key table or b is no key button.
std::optional<int> KeyRecordIndex(const Model& m, int slot, int keyButton);

// The slot's bus address 0..255; nothing when it is empty or not a sound address.
std::optional<int> SlotAddressNumber(const Model& m, int slot);
// InputEventIndex of key number k of the device in a slot: address*4 + k; nothing without a sound address
// or beyond event 1023.
std::optional<int> SlotKeyEvent(const Model& m, int slot, int key);

// The common start of every key operation that needs the key's event: a slot without address gets the box
// "Bitte Adresse auswählen" (title "Information") and gives nothing. A key beyond the device's events gives
// nothing without a box.
std::optional<int> RequireKeyEvent(const Model& m, UiServices& ui, int slot, int key);
// The same box for operations that need only the address; true when the slot has one.
bool RequireSlotAddress(const Model& m, UiServices& ui, int slot);

// ActionEditorTitle of key button b: area, " // ", room, " // " and the text of the key's record.
std::string KeyActionEditorTitle(const Model& m, int slot, int keyButton);

// The name of the first target that the event drives, for "Ausgangstext auf Eingang übertragen": per table
// (REG switch outputs, decentral outputs, dimmer channels by their level, timers, function modules, audio
// devices, clock selection) the lowest driven target; its name ends the search unless it is empty. Empty
// when nothing is found.
std::string KeyEventOutputText(const Model& m, int event);

}  // namespace zav
