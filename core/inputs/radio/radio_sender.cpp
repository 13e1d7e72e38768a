/*
 * Copies a slot's radio record between the model's parallel per-slot arrays and a SlotRadioRecord,
 * and runs the sender window. OpenRadioSender takes the working copy, the opening ID and receiver,
 * and the per-receiver counts once. The controls then edit the session, and StoreRadioAssignment
 * checks it, asks its questions through the UI and only then writes the record back with
 * WriteSlotRadioRecord. The checks therefore compare against the model as it stood at opening, not
 * as it stands at OK.
 */
#include "inputs/radio/radio_sender.h"

#include "inputs/radio/radio_receivers.h"
#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "platform/ui_services.h"

namespace zav {

namespace {

bool validSlot(int slot) { return slot >= 0 && slot < kSlots; }

// Only Yes gives consent; No and Cancel both refuse.
bool askWarning(UiServices& ui, const std::string& prompt) {
  return ui.message(prompt, MsgButtons::YesNoCancel, MsgIcon::Question, "Warnung") == MsgResult::Yes;
}

}  // namespace

SlotRadioRecord ReadSlotRadioRecord(const Model& m, int slot) {
  if (!validSlot(slot)) return {};
  const InputsData& in = m.inputs;
  const auto s = static_cast<std::size_t>(slot);
  return {in.slotRadioId[s],       in.slotRadioKey[s],     in.slotRadioReserveText[s], in.slotRadioReceiver[s],
          in.slotRadioLayout[s],   in.slotLuxThreshold[s], in.slotRadioReserve1[s],    in.slotRadioReserve2[s]};
}

void WriteSlotRadioRecord(Model& m, int slot, const SlotRadioRecord& r) {
  if (!validSlot(slot)) return;
  InputsData& in = m.inputs;
  const auto s = static_cast<std::size_t>(slot);
  in.slotRadioId[s] = r.id;
  in.slotRadioKey[s] = r.key;
  in.slotRadioReserveText[s] = r.reserveText;
  in.slotRadioReceiver[s] = r.receiver;
  in.slotRadioLayout[s] = r.layout;
  in.slotLuxThreshold[s] = r.luxThreshold;
  in.slotRadioReserve1[s] = r.reserve1;
  in.slotRadioReserve2[s] = r.reserve2;
}

std::optional<RadioSenderSession> OpenRadioSender(const Model& m, int slot) {
  if (!validSlot(slot)) return std::nullopt;
  RadioSenderSession st;
  st.slot = slot;
  st.working = ReadSlotRadioRecord(m, slot);
  st.openingId = st.working.id;
  st.openingReceiver = st.working.receiver;
  // Counts every slot's receiver before the working receiver is clamped; values outside
  // 0..kRadioReceivers-1 are not counted.
  for (const std::int16_t r : m.inputs.slotRadioReceiver)
    if (r >= 0 && r < kRadioReceivers) ++st.sendersPerReceiver[static_cast<std::size_t>(r)];
  // The clamp runs after openingReceiver was taken. A slot with no receiver, or one above 7,
  // therefore shows receiver 0, and an OK that keeps it counts as a move.
  if (st.working.receiver < 0 || st.working.receiver >= kShownRadioReceivers) st.working.receiver = 0;
  for (std::size_t n = 0; n < st.poll.size(); ++n) st.poll[n] = m.inputs.radioReceiverActive[n] == 1 ? 1 : 0;
  return st;
}

std::string ReceiverAssignmentsText(const Model& m, int receiver) {
  std::string text = ansi("Sender-IDs, die diesem Empfänger bereits zugewiesen sind:") + "\r\n\r\n" +
                     RadioReceiverCaption(m, receiver) + "\r\n";
  // For a slot without a receiver, only the heading and caption come back, and no slots are
  // listed.
  if (receiver == kNoRadioReceiver) return text;
  const InputsData& in = m.inputs;
  int n = 0;
  for (std::size_t s = 0; s < kSlots; ++s)
    if (in.slotRadioReceiver[s] == receiver)
      text += Dec(++n) + ": " + in.slotRadioId[s] + "  " + in.slotRadioKey[s] + "\r\n";
  return text;
}

bool IsRadioSenderId(std::string_view id) {
  if (id.size() != 8) return false;
  for (const char c : id)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  return true;
}

bool StoreRadioAssignment(Model& m, UiServices& ui, RadioSenderSession& st) {
  SlotRadioRecord& w = st.working;
  if (w.id.empty()) {
    ShowInformation(ui, "Es muss eine ID definiert werden");
    return false;
  }
  if (w.receiver < 0 || w.receiver >= kShownRadioReceivers) {
    ShowInformation(ui, ansi("Es muss ein Empfänger definiert werden"));
    return false;
  }
  if (w.id.size() != 8) {
    ShowInformation(ui, "Die ID muss 8 Zeichen lang sein");
    return false;
  }
  if (!IsRadioSenderId(w.id)) {
    ShowInformation(ui, "Die ID ist nicht korrekt (falsches Zahlenformat)");
    return false;
  }
  // The change warning applies only to a slot that already had an ID; a slot opened without one
  // skips it.
  if (!st.openingId.empty() && st.openingId != w.id &&
      !askWarning(ui, ansi("Wenn Sie diese ID ändern, müssen Sie auch den entsprechenden Sender ersetzen. Soll "
                           "diese ID geändert werden?")))
    return false;
  const bool moved = w.receiver != st.openingReceiver;
  // The limit is checked before the move questions, so that a refusal never leaves other slots released.
  if (moved && st.sendersPerReceiver[static_cast<std::size_t>(w.receiver)] >= kMaxSendersPerReceiver) {
    ShowInformation(ui, ansi("Es können maximal 32 Sender-IDs zu einem Empfänger zugewiesen werden"));
    // Clearing the whole working copy means the next OK stops at the empty-ID check until the
    // controls fill it again.
    w = SlotRadioRecord{};
    return false;
  }
  if (moved) {
    InputsData& in = m.inputs;
    for (std::size_t s = 0; s < kSlots; ++s) {
      // Matches the exact ID text over all slots, including the edited slot itself when it already
      // carries this ID.
      if (in.slotRadioId[s] != w.id) continue;
      if (!askWarning(ui, ansi("Diese ID existiert zur Zeit im Empfänger ") + Dec(in.slotRadioReceiver[s]) +
                              ansi(". Soll diese auf den neuen Empfänger ") + Dec(w.receiver) +
                              " verschoben werden?"))
        return false;
      // Only the ID and receiver of the other slot are cleared; its key, layout and other fields
      // stay.
      in.slotRadioId[s].clear();
      in.slotRadioReceiver[s] = kNoRadioReceiver;
    }
  }
  WriteSlotRadioRecord(m, st.slot, w);
  return true;
}

std::optional<int> SetTwilightThreshold(Model& m, int slot, int value) {
  if (!validSlot(slot) || value < 0 || value > 255) return std::nullopt;
  const auto s = static_cast<std::size_t>(slot);
  m.inputs.slotLuxThreshold[s] = static_cast<std::int16_t>(value);
  m.project.modified = 1;
  // The threshold is stored and the project marked modified for every device type. Only the shown
  // Lux differs: a value of 100 gives 800 for types 89 and 103, 200 for type 118, and nothing
  // otherwise.
  switch (m.inputs.slotDeviceType[s]) {
    case 89:
    case 103: return value * 8;
    case 118: return value * 2;
    default: return std::nullopt;
  }
}

}  // namespace zav
