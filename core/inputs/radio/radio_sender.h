#pragma once
// The radio record of one input slot and the sender window "Definition und Zuordnung für KELVARO Air": the
// working copy of the record, the senders each receiver holds, the sender list of a receiver, and the checks
// and questions of "&OK" that assign a sender ID to a receiver.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "master/control_service.h"
#include "model/inputs.h"

namespace zav {

struct Model;
class UiServices;

// A receiver holds at most this many sender IDs.
inline constexpr int kMaxSendersPerReceiver = 32;

// The eight fields of a slot's radio record.
struct SlotRadioRecord {
  std::string id, key, reserveText;
  std::int16_t receiver = kNoRadioReceiver, layout = 0, luxThreshold = 0, reserve1 = 0, reserve2 = 0;
  bool operator==(const SlotRadioRecord&) const = default;
};

// The record of slot 0..4095 (the default record for any other slot number); writing skips such a slot.
SlotRadioRecord ReadSlotRadioRecord(const Model& m, int slot);
void WriteSlotRadioRecord(Model& m, int slot, const SlotRadioRecord& r);

// The sender window's state while it is open.
struct RadioSenderSession {
  int slot = 0;
  SlotRadioRecord working;           // edited by the controls, written only by a successful OK
  std::string openingId;             // the slot's ID and receiver as they were at opening
  std::int16_t openingReceiver = kNoRadioReceiver;
  std::array<int, kRadioReceivers> sendersPerReceiver{};  // counted over all slots at opening
  AirModuleFlags poll{};             // the receivers the radio-log requests address: those active at opening
};

// Opens the window on a slot: the working copy (a receiver above 7 becomes 0), the counters and the receivers
// to poll. Nothing for a slot number outside 0..4095.
std::optional<RadioSenderSession> OpenRadioSender(const Model& m, int slot);

// ShowReceiverAssignments: the heading, the receiver's caption and, numbered from 1, "<ID>  <key>" of every
// slot assigned to it (as the model holds them); each line ends with CR LF.
std::string ReceiverAssignmentsText(const Model& m, int receiver);

// Whether a text is a sender ID: exactly eight of 0-9, A-F (upper case).
bool IsRadioSenderId(std::string_view id);

// StoreRadioAssignment ("&OK"): checks the working copy and asks the questions; on success writes the slot's
// record and returns true. A refusal shows its box and returns false (a full receiver also empties the working
// copy). A confirmed move releases the other slot at once.
bool StoreRadioAssignment(Model& m, UiServices& ui, RadioSenderSession& st);

// The twilight slider of the radio motion detectors: stores the slider value (0..255) as the slot's twilight
// threshold, marks the project modified and returns value × 8 for the device types 89 and 103, value × 2 for
// 118 (the Lux shown), nothing for any other type. A slot number outside 0..4095 changes nothing.
std::optional<int> SetTwilightThreshold(Model& m, int slot, int value);

}  // namespace zav
