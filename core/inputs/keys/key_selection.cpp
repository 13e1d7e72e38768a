/*
 * Maps a slot and key button to a key record and an input event, and performs the address check
 * shared by key operations. The record is slot * kKeysPerSlot + KeyRecordNumber, and the event is
 * address * 4 + key. It also builds the action editor's title and the name of an event's first
 * driven target.
 */
#include "inputs/keys/key_selection.h"

#include "live/live_request.h"
#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"

namespace zav {

namespace {

bool isEdgeInputType(int type) { return type == 45 || type == 69 || type == 89 || type == 103 || type == 118; }
bool isEightInputType(int type) { return type == 72 || type == 76 || type == 94; }

}  // namespace

int KeyRecordNumber(int deviceType, int keyButton) {
  // Example: type 45, button 5 gives record 2.
  if (isEdgeInputType(deviceType)) return keyButton / 2;
  if (isEightInputType(deviceType)) {
    // Example for type 72: button 5 gives record 2 and button 18 gives record 2, so the two
    // buttons share one record.
    if (keyButton >= 0 && keyButton <= 15) return keyButton / 2;
    if (keyButton >= 16 && keyButton <= 23) return keyButton - 16;
    return 0;
  }
  return keyButton;
}

bool SharesKeyRecords(int deviceType) { return isEdgeInputType(deviceType) || isEightInputType(deviceType); }

std::optional<int> KeyRecordIndex(const Model& m, int slot, int keyButton) {
  if (slot < 0 || slot >= kSlots || keyButton < 0 || keyButton >= kKeyButtons) return std::nullopt;
  // KeyRecordNumber yields 0 for buttons that fall outside an eight-input module's range.
  const int record = slot * kKeysPerSlot + KeyRecordNumber(m.inputs.slotDeviceType[static_cast<std::size_t>(slot)], keyButton);
  if (record < 0 || record >= kKeys) return std::nullopt;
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
  // The key is not capped at 3. Example: address 10 with key 7 gives event 47, which belongs to
  // address 11.
  const int event = *a * 4 + key;
  if (event >= kInputEvents) return std::nullopt;
  return event;
}

bool RequireSlotAddress(const Model& m, UiServices& ui, int slot) {
  // Only a non-empty address is checked here. An address text that does not parse passes this
  // check, and then RequireKeyEvent gives nothing without a box.
  if (slot >= 0 && slot < kSlots && !m.inputs.slotAddress[static_cast<std::size_t>(slot)].empty()) return true;
  LiveInformation(ui, ansi("Bitte Adresse auswählen"));
  return false;
}

std::optional<int> RequireKeyEvent(const Model& m, UiServices& ui, int slot, int key) {
  if (!RequireSlotAddress(m, ui, slot)) return std::nullopt;
  return SlotKeyEvent(m, slot, key);
}

std::string KeyActionEditorTitle(const Model& m, int slot, int keyButton) {
  if (slot < 0 || slot >= kSlots) return {};
  const auto c = static_cast<std::size_t>(slot / kSlotsPerCombination);
  const auto& in = m.inputs;
  std::string title = std::string(in.combinationArea[c]) + " // " + std::string(in.combinationRoom[c]) + " // ";
  // If the record is out of range, the title ends after the room and its separator.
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
  // The order of the list sets the priority: a REG output name wins over every other table. The
  // dimmer table is read at plane 2, as firstSwitchedSource does.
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
