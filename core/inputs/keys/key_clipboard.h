#pragma once
// The key clipboard of the input editor: one key with its key record (text and LED settings), the app
// properties of its event and the event's cells in the eight action tables of the keys. Private to the
// editor window; nothing to do with the system clipboard or the device clipboard.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/inputs.h"

namespace zav {

struct Model;
class UiServices;

// The thirteen fields of a key record that travel with a key.
struct KeyRecordData {
  std::string text;
  std::int16_t ledSource = kLedAlwaysOff, ledInverse = 0, brightnessOn = 15, brightnessOff = 0, blinkOn = 0,
               blinkOff = 0;
  std::int32_t colourValueOn = 0, colourValueOff = 0;
  std::string rgbTextOn = "0&0&0&", rgbTextOff = "0&0&0&";
  std::int16_t colourNumberOn = 2, colourNumberOff = 2;
  bool operator==(const KeyRecordData&) const = default;

  // The fields of key record k (0..32767, the caller keeps it in range).
  static KeyRecordData load(const InputsData& in, int k);
  void store(InputsData& in, int k) const;
};

// A key of the selected slot: its key record and its event.
struct KeyPlace {
  int record = 0;
  int event = 0;
};
// The key button `keyButton` of a slot: the box "Bitte Adresse auswählen" and nothing without address.
std::optional<KeyPlace> ResolveKeyPlace(const Model& m, UiServices& ui, int slot, int keyButton);

struct KeyData {
  KeyRecordData key;
  AppKeyProperties app{};
  std::array<std::vector<std::int16_t>, 8> actions;  // the event's cells of tables A..H, plane by plane
};
KeyData TakeKey(const Model& m, const KeyPlace& place);
// Writes a key's data into a place; the audio volumes too.
void WriteKey(Model& m, const KeyPlace& place, const KeyData& data);
// The event to its defaults: app properties, and every action but the audio volumes.
void ResetKeyEvent(Model& m, int event);

// What the editor's key clipboard holds and which of its commands it offers.
class KeyClipboard {
 public:
  // Each command works on key button `keyButton` of the slot and refuses a slot without address (its box;
  // nothing changes). Cut and Delete keep the shared key record of the device types with two events per
  // input. True when the model or the clipboard changed; the window then redraws the slot where the model
  // changed (all but Copy).
  bool cut(Model& m, UiServices& ui, int slot, int keyButton);
  bool copy(Model& m, UiServices& ui, int slot, int keyButton);
  bool paste(Model& m, UiServices& ui, int slot, int keyButton);
  bool remove(Model& m, UiServices& ui, int slot, int keyButton);
  bool swap(Model& m, UiServices& ui, int slot, int keyButton);

  // Withdraws Paste and Swap until the next Cut or Copy (the app properties frame closing).
  void closeOffers() { pasteOffered_ = swapOffered_ = false; }
  bool pasteOffered() const { return pasteOffered_; }
  bool swapOffered() const { return swapOffered_; }
  // The event of the last command (the window's KeyEventIndex and Label35).
  int lastEvent() const { return lastEvent_; }

 private:
  std::optional<KeyPlace> place(const Model& m, UiServices& ui, int slot, int keyButton);
  std::optional<KeyData> held_;
  std::optional<KeyPlace> source_;  // where the last Copy took the key from
  bool pasteOffered_ = false;
  bool swapOffered_ = false;
  int lastEvent_ = 0;
};

}  // namespace zav
