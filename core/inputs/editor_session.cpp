/*
 * Carries out the input editor's session steps around saving and legacy import. TakeRadioSnapshot
 * copies the per-slot radio fields; SyncAirReceivers later compares the model with that copy and
 * flags each radio receiver whose slots changed. UpdateDerivedInputTables runs that comparison
 * after rebuilding the location texts and address tables, and marks the project modified only when
 * a watched table changed. Both save commands run it before writing. ImportLegacyInputs turns the
 * legacy per-address inputs into one combination per device, and only in an empty project.
 */
#include "inputs/editor_session.h"

#include <algorithm>

#include "inputs/tree.h"
#include "inputs/tree_edit.h"
#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "platform/services.h"
#include "shell/file_commands.h"

namespace zav {

// Copies each per-slot radio field and the address, kSlots entries each, as the baseline that
// SyncAirReceivers compares against.
RadioSnapshot TakeRadioSnapshot(const Model& m) {
  const auto& in = m.inputs;
  RadioSnapshot s;
  s.radioId.assign(in.slotRadioId.begin(), in.slotRadioId.end());
  s.radioKey.assign(in.slotRadioKey.begin(), in.slotRadioKey.end());
  s.radioReserveText.assign(in.slotRadioReserveText.begin(), in.slotRadioReserveText.end());
  s.address.assign(in.slotAddress.begin(), in.slotAddress.end());
  s.receiver.assign(in.slotRadioReceiver.begin(), in.slotRadioReceiver.end());
  s.radioLayout.assign(in.slotRadioLayout.begin(), in.slotRadioLayout.end());
  s.luxThreshold.assign(in.slotLuxThreshold.begin(), in.slotLuxThreshold.end());
  s.reserve1.assign(in.slotRadioReserve1.begin(), in.slotRadioReserve1.end());
  s.reserve2.assign(in.slotRadioReserve2.begin(), in.slotRadioReserve2.end());
  return s;
}

void SyncAirReceivers(Model& m, const RadioSnapshot& snap) {
  auto& in = m.inputs;
  // A snapshot without exactly kSlots receivers, such as a default-constructed one, is ignored and
  // nothing is flagged.
  if (snap.receiver.size() != static_cast<std::size_t>(kSlots)) return;
  // Only in-range receiver indexes are flagged, and flags are only ever set here, never cleared.
  const auto flag = [&](int r) {
    if (r >= 0 && r < kRadioReceivers) in.radioReceiverChanged[static_cast<std::size_t>(r)] = 1;
  };
  for (std::size_t s = 0; s < static_cast<std::size_t>(kSlots); ++s) {
    const int r = in.slotRadioReceiver[s];
    // A slot on a receiver flags that receiver when any of its radio fields, or its address,
    // differs from the snapshot.
    if (r >= 0 && r < kRadioReceivers &&
        (in.slotRadioId[s] != snap.radioId[s] || in.slotRadioKey[s] != snap.radioKey[s] ||
         in.slotRadioReserveText[s] != snap.radioReserveText[s] || in.slotRadioLayout[s] != snap.radioLayout[s] ||
         in.slotLuxThreshold[s] != snap.luxThreshold[s] || in.slotRadioReserve1[s] != snap.reserve1[s] ||
         in.slotRadioReserve2[s] != snap.reserve2[s] || in.slotAddress[s] != snap.address[s])) {
      flag(r);
    }
    // A slot that moved flags both receivers: moving from receiver 2 to receiver 5 flags 2 and 5,
    // while leaving or joining kNoRadioReceiver flags only the other one.
    if (r != snap.receiver[s]) {
      if (snap.receiver[s] != kNoRadioReceiver) flag(snap.receiver[s]);
      if (r != kNoRadioReceiver) flag(r);
    }
  }
}

void PrepareInputEditorModel(Model& m) {
  for (auto& record : m.inputs.appKeyPropertyRecord) {
    // An empty field 19 becomes "0"; other fields and non-empty values are untouched.
    if (record[19].empty()) record[19] = "0";
  }
}

void UpdateDerivedInputTables(Model& m, const RadioSnapshot& snapshot) {
  const InputsData& in = m.inputs;
  // These copies are taken before the rebuilds; `in` refers to the live model, so the comparison
  // below sees the rebuilt values.
  const auto ledBefore = in.eventLedSource;
  const auto thermoBefore = in.inputThermoFlag;
  const auto receiversBefore = in.radioReceiverChanged;
  const auto sitesBefore = m.actuators.dezActuatorSite;
  SetAllActuatorLocationTexts(m);
  RebuildAddressTables(m);
  SyncAirReceivers(m, snapshot);
  // Modified is set only when a rebuild or the sync actually changed one of these four tables.
  if (in.eventLedSource != ledBefore || in.inputThermoFlag != thermoBefore ||
      in.radioReceiverChanged != receiversBefore || !(m.actuators.dezActuatorSite == sitesBefore))
    m.project.modified = 1;
}

namespace {

struct LegacyDevice {
  int type;       // catalogue code
  int addresses;  // bus addresses it occupies
  int keys;       // key records copied
};

// The device a legacy type code (or the number of a text code) stands for.
LegacyDevice legacyDevice(int code) {
  switch (code) {
    case 0: return {49, 1, 4};
    case 1: return {51, 1, 4};
    case 2: return {53, 1, 4};
    case 3: return {50, 1, 4};
    case 4: return {52, 1, 4};
    case 5: return {54, 1, 4};
    case 31: return {55, 1, 4};
    case 32: return {57, 1, 4};
    case 33: return {56, 1, 4};
    case 34: return {58, 1, 4};
    case 6: return {66, 1, 4};
    case 8: return {77, 1, 4};
    case 9: return {73, 1, 4};
    case 10: case 16: return {59, 1, 4};
    case 11: case 17: return {61, 1, 4};
    case 12: case 18: return {63, 1, 4};
    case 13: case 19: return {60, 1, 4};
    case 14: case 20: return {62, 1, 4};
    case 15: case 21: return {64, 1, 4};
    case 22: return {46, 1, 4};
    case 23: return {47, 1, 4};
    case 24: return {48, 2, 8};
    case 26: return {71, 6, 24};
    case 35: return {1, 1, 4};
    case 43: return {2, 1, 4};
    case 37: return {5, 1, 4};
    case 45: return {6, 1, 4};
    case 39: return {9, 1, 4};
    case 47: return {10, 1, 4};
    case 41: return {13, 1, 4};
    case 49: return {14, 1, 4};
    case 36: return {17, 1, 4};
    case 44: return {18, 1, 4};
    case 38: return {21, 1, 4};
    case 46: return {22, 1, 4};
    case 40: return {25, 2, 8};
    case 48: return {26, 2, 8};
    case 70: return {65, 6, 24};   // "@me"
    case 90: return {70, 6, 24};   // "@pr"
    case 91: return {76, 6, 8};    // "@za"
    case 92: return {39, 1, 4};    // "@dr"
    case 93: return {40, 4, 4};    // "@di"
    case 94: return {67, 1, 4};    // "@wa"
    default: return {73, 1, 4};
  }
}

// Only the first three characters count; a shorter text is compared whole and gives -1.
int textCode(const std::string& text) {
  const std::string head = text.substr(0, 3);
  if (head == "@me") return 70;
  if (head == "@pr") return 90;
  if (head == "@za") return 91;
  if (head == "@dr") return 92;
  if (head == "@di") return 93;
  if (head == "@wa") return 94;
  return -1;
}

}  // namespace

bool ImportLegacyInputs(Model& m, UiServices& ui) {
  auto& in = m.inputs;
  // Import runs only when no combination exists (the next free one is 1) and the first slot is
  // empty.
  if (NextFreeCombination(m) != 1) {
    ui.message(ansi("Import nicht zulässig, wenn schon Kombinationen bestehen. Bitte löschen Sie alle Kombinationen "
                    "oder erstellen Sie ein neues Projekt."),
               MsgButtons::Ok, MsgIcon::Information, "Information");
    return false;
  }
  if (in.slotDeviceType[0] != kEmptySlotDeviceType) {
    ui.message(ansi("Import nicht zulässig, wenn schon Apparate definiert sind. Bitte löschen Sie alle "
                    "Kombinationen oder erstellen Sie ein neues Projekt."),
               MsgButtons::Ok, MsgIcon::Information, "Information");
    return false;
  }
  int c = 0;
  // Each legacy address with a text starts one device and one combination; the loop stops when
  // combinations run out, so later addresses are not imported.
  for (int a = 0; a < kInputAddresses && c < kCombinations; ++a) {
    const std::string& text = in.legacyInputText[static_cast<std::size_t>(a)];
    if (text.empty()) continue;
    int code = textCode(text);
    // A recognised text prefix takes precedence over the stored button type.
    if (code < 0) code = in.inputButtonType[static_cast<std::size_t>(a)];
    LegacyDevice d = legacyDevice(code);
    // For example, a 6-address device that starts four addresses before the end keeps 4 addresses
    // and at most 16 keys.
    d.addresses = std::min(d.addresses, kInputAddresses - a);
    d.keys = std::min(d.keys, 4 * d.addresses);
    // A device whose addresses would run past 255 is cut to what the tables hold: its count is not stored
    // beyond the last address and only the events that exist are copied.
    in.combinationArea[c] = "IMPORT";
    in.combinationUsed[c] = 1;
    in.combinationRoom[c] = "i" + PadThreeDigits(a) + ": " + text;
    in.combinationLayout[c] = kDiverseLayout;
    // The device always goes into the first slot of its combination.
    const int slot = c * kSlotsPerCombination;
    in.slotAddress[slot] = std::to_string(a);
    in.slotDeviceType[slot] = static_cast<std::int16_t>(d.type);
    in.slotAddressCount[slot] = std::to_string(d.addresses);
    const bool zaCode = code == 91;
    for (int k = 0; k < d.keys; ++k) {
      const int key = c * kKeysPerCombination + k;
      // Texts of the "@za" device are read 16 events further on than its LED sources; an event
      // past kInputEvents gives an empty text and leaves the LED source as it was.
      const int textEvent = a * 4 + (zaCode ? 16 : 0) + k;
      const int ledEvent = a * 4 + k;
      in.keyText[key] = textEvent < kInputEvents ? in.legacyKeyText[static_cast<std::size_t>(textEvent)] : std::string();
      if (ledEvent < kInputEvents) in.keyLedSource[key] = in.eventLedSource[static_cast<std::size_t>(ledEvent)];
    }
    // Together with the loop's ++a, this skips the addresses the device occupies: a 2-address
    // device at address 10 makes 12 the next address checked.
    a += d.addresses - 1;
    ++c;
  }
  AssignCombinationTreeKeys(m);
  return true;
}

void EditorSaveProject(FileCommandEnv& env, const RadioSnapshot& snapshot) {
  auto& p = env.m.project;
  // A read-only project is not written and keeps its modified flag.
  if (p.readOnly == 1) {
    env.s.ui.message(ansi("Diese Datei ist schreibgeschützt. Bitte speichern Sie sie unter anderem Namen mit "
                          "'Projekt speichern unter...'."),
                     MsgButtons::Ok, MsgIcon::Exclamation, "Achtung");
    return;
  }
  // Reset here so that the flag after the save reflects only this attempt.
  p.saveFailed = 0;
  // A path the name check rejects ends the save before any table is rebuilt.
  if (env.files.checkFileNameChars(p.path, env.s.ui) == "error") return;
  // The derived tables are rebuilt first, so the file holds the rebuilt values.
  UpdateDerivedInputTables(env.m, snapshot);
  env.s.ui.setBusy(true);
  const bool saved = env.files.save(env.m, env.s);
  // An untitled project was refused by the writer (its box said so) and stays modified.
  if (saved && p.saveFailed == 0) p.modified = 0;
  env.s.ui.setBusy(false);
}

bool EditorSaveProjectAs(FileCommandEnv& env, const RadioSnapshot& snapshot) {
  UpdateDerivedInputTables(env.m, snapshot);
  const SaveAsOutcome o = SaveAsCommand(env);
  // Returns true when save-as got as far as writing, whether the write succeeded or failed; any
  // other outcome gives false.
  return o == SaveAsOutcome::Saved || o == SaveAsOutcome::Failed;
}

}  // namespace zav
