/*
 * Edits the devices held in the slots of the input combinations: moving, cutting, copying, pasting
 * and deleting them, changing their button generation and changing their bus address. A slot's
 * fields live in parallel InputsData arrays indexed by combination * kSlotsPerCombination +
 * position. Its key records start at firstKey, and the events and app properties of its addresses
 * start at address * 4, four per address. A cut or copy only records the slot in DeviceClipboard,
 * and PasteDevice reads that slot when it runs. Address changes go through the project's dialog
 * fields: PrepareAddressChange or PasteDevice fills the current address and count, PickAddress
 * sets the chosen one, and ApplyAddressChange or PasteDevice acts on it.
 */
#include "inputs/device_ops.h"

#include <algorithm>
#include <vector>

#include "inputs/catalogue.h"
#include "inputs/keys/key_clipboard.h"
#include "inputs/tree.h"
#include "inputs/tree_edit.h"
#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "platform/services.h"
#include "reports/reports.h"

namespace zav {

namespace {

// Combination and position are checked separately, so a position past the last slot is refused
// instead of spilling into the next combination.
bool validSlot(int c, int p) { return c >= 0 && c < kCombinations && p >= 0 && p < kSlotsPerCombination; }

// The address count of a slot as a number 0..6; 0 for an empty or unsound text.
int countOf(const std::string& text) { return static_cast<int>(ParseWholeNumber(text, 0, 6).value_or(0)); }

// A snapshot of every per-slot field, so a whole device can be read out before any slot is
// overwritten and written back elsewhere as one unit.
struct SlotFields {
  std::int16_t type, receiver, radioLayout, lux, reserve1, reserve2, blinkOn, blinkOff, generation;
  std::string address, count, radioId, radioKey, radioReserve;

  static SlotFields load(const InputsData& in, int s) {
    return {in.slotDeviceType[s],    in.slotRadioReceiver[s], in.slotRadioLayout[s],  in.slotLuxThreshold[s],
            in.slotRadioReserve1[s], in.slotRadioReserve2[s], in.slotBlinkOnTime[s],  in.slotBlinkOffTime[s],
            in.slotButtonGeneration[s], in.slotAddress[s],    in.slotAddressCount[s], in.slotRadioId[s],
            in.slotRadioKey[s],      in.slotRadioReserveText[s]};
  }
  void store(InputsData& in, int s) const {
    in.slotDeviceType[s] = type;
    in.slotRadioReceiver[s] = receiver;
    in.slotRadioLayout[s] = radioLayout;
    in.slotLuxThreshold[s] = lux;
    in.slotRadioReserve1[s] = reserve1;
    in.slotRadioReserve2[s] = reserve2;
    in.slotBlinkOnTime[s] = blinkOn;
    in.slotBlinkOffTime[s] = blinkOff;
    in.slotButtonGeneration[s] = generation;
    in.slotAddress[s] = address;
    in.slotAddressCount[s] = count;
    in.slotRadioId[s] = radioId;
    in.slotRadioKey[s] = radioKey;
    in.slotRadioReserveText[s] = radioReserve;
  }
};

// Index of the slot's first key record. Each combination owns kKeysPerCombination records, and
// each position within it starts kKeysPerSlot further on.
int firstKey(int c, int p) { return c * kKeysPerCombination + p * kKeysPerSlot; }

// Copies the records into a vector, so they survive when the records at `first` are cleared or
// overwritten afterwards.
std::vector<KeyRecordData> loadKeys(const InputsData& in, int first, int n) {
  std::vector<KeyRecordData> keys;
  for (int k = 0; k < n; ++k) keys.push_back(KeyRecordData::load(in, first + k));
  return keys;
}

// The text of a sensor description up to and including its first ":"; empty when it has none.
std::string sensorPrefix(const std::string& text) {
  const auto p = text.find(':');
  return p == std::string::npos ? std::string() : text.substr(0, p + 1);
}

// Replaces everything before the first ':' with the new address. For example, "Thermo-Adresse i12:
// Küche" with address "40" becomes "Thermo-Adresse i40: Küche". A text without ':' is returned
// unchanged.
std::string withSensorAddress(const std::string& text, const std::string& address) {
  const auto p = text.find(':');
  if (p == std::string::npos) return text;
  return "Thermo-Adresse i" + address + text.substr(p);
}

// Appended to the delete warnings. DeleteDevice empties the device clipboard on every successful
// delete, which is the clipboard this text warns about.
const char* kDeleteTail =
    "\r\n\r\nDie Zwischenablage wird ebenfalls gelöscht!\r\n\r\nDer Vorgang kann nicht rückgängig gemacht "
    "werden!\r\n\r\nWenn Sie die Löschung ausführen möchten, wählen Sie \"Ja\".";

MsgResult askYesNoCancel(UiServices& ui, const std::string& prompt, std::string_view title) {
  return ui.message(prompt, MsgButtons::YesNoCancel, MsgIcon::Exclamation, title, 2);
}

// The input address that carries the actuator built into the slot's push-button; -1 when the slot's address
// is not one.
int actuatorAddress(const InputsData& in, int slot) {
  return static_cast<int>(ParseWholeNumber(in.slotAddress[slot], 0, kInputAddresses - 1).value_or(-1));
}

// Besides showing the report, it replaces the system clipboard's content with the same text, so
// the listed links can be pasted elsewhere while the question box is open.
void showReport(Services& s, ReportBox& box, const std::string& text) {
  box.show(text);
  s.clipboard.clear();
  s.clipboard.setText(text);
}

}  // namespace

// Binds the report, move and clear callbacks to ProcessSwitchOutputDEZLinks in its "Show", "Move"
// and "Clear" modes. Only "Show" returns a value, and that value serves as the report text.
DezOutputLinks EventSearchDezOutputLinks() {
  return {[](Model& m, int o) { return ProcessSwitchOutputDEZLinks(m, o, 0, "Show"); },
          [](Model& m, int from, int to) { ProcessSwitchOutputDEZLinks(m, from, to, "Move"); },
          [](Model& m, int o) { ProcessSwitchOutputDEZLinks(m, o, 0, "Clear"); }};
}

// The project is marked modified before the checks, so a refused move still counts as a change.
bool MoveDevice(Model& m, int sc, int sp, int tc, int tp) {
  m.project.modified = 1;
  if (!validSlot(sc, sp) || !validSlot(tc, tp)) return false;
  auto& in = m.inputs;
  const int s = sc * kSlotsPerCombination + sp, t = tc * kSlotsPerCombination + tp;
  // Each address carries four key records, so a device with a count of 3 moves 12 records. A
  // target whose type is empty contributes none, whatever its count text says.
  const int ns = 4 * countOf(in.slotAddressCount[s]);
  const bool targetEmpty = in.slotDeviceType[t] == kEmptySlotDeviceType;
  const int nt = targetEmpty ? 0 : 4 * countOf(in.slotAddressCount[t]);
  // Each device's key records must stay within the combination at its new place.
  if (!DeviceKeysFit(ns / 4, tp) || !DeviceKeysFit(nt / 4, sp)) return false;
  // Both slots and their key ranges are read before anything is written. The ranges can overlap
  // inside one combination, and a swap must not read data it has already overwritten.
  const SlotFields source = SlotFields::load(in, s);
  const SlotFields target = SlotFields::load(in, t);
  const auto sourceKeys = loadKeys(in, firstKey(sc, sp), ns);
  const auto targetKeys = loadKeys(in, firstKey(tc, tp), nt);
  // A move into an empty slot leaves the source empty. A move onto a device swaps the two. The
  // address travels with the slot fields, so the events stored under the address stay with the
  // device.
  if (targetEmpty) {
    ClearSlotRecord(m, s);
    for (int k = 0; k < ns; ++k) ClearKeyRecord(m, firstKey(sc, sp) + k);
  } else {
    target.store(in, s);
    for (int k = 0; k < nt; ++k) targetKeys[static_cast<std::size_t>(k)].store(in, firstKey(sc, sp) + k);
  }
  source.store(in, t);
  for (int k = 0; k < ns; ++k) sourceKeys[static_cast<std::size_t>(k)].store(in, firstKey(tc, tp) + k);
  return true;
}

// Only the slot's place and the cut flag are stored. The data is read when PasteDevice runs, so
// edits made to the source in between are what gets pasted.
bool CutOrCopyDevice(const Model& m, UiServices& ui, DeviceClipboard& clip, int c, int p, bool cut) {
  if (!validSlot(c, p)) return false;
  const int s = c * kSlotsPerCombination + p;
  if (m.inputs.slotAddressCount[s].empty()) {
    ShowInformation(ui, ansi(cut ? "Nichts auszuschneiden" : "Nichts zu kopieren"));
    return false;
  }
  if (m.inputs.slotDeviceType[s] == kEmptySlotDeviceType) {
    ShowInformation(ui, ansi(cut ? "Nichts zu auszuschneiden, kein Apparat an dieser Stelle"
                 : "Nichts zu kopieren, kein Apparat an dieser Stelle"));
    return false;
  }
  clip = {true, cut, c, p};
  return true;
}

// Checks run in a fixed order: clipboard and slots valid, layout "Diverse" when the type needs it,
// target empty, and key records fitting. Every refusal leaves the model and the clipboard
// unchanged.
PasteOutcome PasteDevice(Model& m, UiServices& ui, DeviceClipboard& clip, int c, int p,
                         const AddressChooser& chooser) {
  if (!clip.filled || !validSlot(c, p) || !validSlot(clip.combination, clip.position)) return PasteOutcome::Refused;
  auto& in = m.inputs;
  const int source = clip.combination * kSlotsPerCombination + clip.position;
  const int target = c * kSlotsPerCombination + p;
  if (PasteNeedsDiverse(in.slotDeviceType[source]) && in.combinationLayout[c] != kDiverseLayout) {
    ShowInformation(ui, ansi("Bitte wählen Sie für diesen Apparat die Kombination 'Diverse'"));
    return PasteOutcome::Refused;
  }
  if (in.slotDeviceType[target] != kEmptySlotDeviceType) {
    ShowInformation(ui, ansi("Einfügen nicht möglich, es ist schon ein Apparat an dieser Stelle"));
    return PasteOutcome::Refused;
  }
  const int count = countOf(in.slotAddressCount[source]);
  if (!DeviceKeysFit(count, p)) {
    ShowInformation(ui, ansi("Dieser Apparat hat an dieser Stelle keinen Platz, bitte wählen Sie eine Stelle weiter vorne."));
    return PasteOutcome::Refused;
  }
  // The target is known to be empty here, so MoveDevice clears the source; a cut pastes only once.
  if (clip.cut) {
    MoveDevice(m, clip.combination, clip.position, c, p);
    clip.filled = false;
    return PasteOutcome::Pasted;
  }
  const std::string a = in.slotAddress[source];
  std::string newAddress;
  // A device with an address needs a new one, since two slots must not hold the same address. A
  // device without an address is copied without one, and no events are copied.
  if (!a.empty()) {
    m.project.dialogCurrentAddress = a;
    m.project.dialogChosenAddress = a;
    m.project.dialogAddressCount = in.slotAddressCount[source];
    ui.message(ansi("Der Apparat in der Zwischenablage hat Adresse i") + a +
                   ansi(". Bitte wählen Sie für die einzufügende Kopie eine neue Adresse aus."),
               MsgButtons::Ok, MsgIcon::Information, "Information");
    chooser(m);
    // When the chooser leaves the chosen address equal to the current one, nothing is written. The
    // clipboard is still emptied.
    if (m.project.dialogChosenAddress == m.project.dialogCurrentAddress) {
      clip.filled = false;
      return PasteOutcome::NoAddress;
    }
    newAddress = m.project.dialogChosenAddress;
    const auto from = ParseWholeNumber(a, 0, kInputAddresses - 1);
    const auto to = ParseWholeNumber(newAddress, 0, kInputAddresses - 1);
    // Events and app properties are copied only when both ranges lie inside the input addresses.
    // For example, address 10 with a count of 2 copies events 40 to 47 to the new range.
    if (from && to && *from + count <= kInputAddresses && *to + count <= kInputAddresses) {
      for (int k = 0; k < 4 * count; ++k) {
        const int fe = static_cast<int>(*from) * 4 + k, te = static_cast<int>(*to) * 4 + k;
        m.actions.keys.copyEvent(fe, te);
        in.appKeyPropertyRecord[static_cast<std::size_t>(te)] = in.appKeyPropertyRecord[static_cast<std::size_t>(fe)];
      }
    }
  }
  // The copy keeps type, settings and key records. The address is replaced, and the radio identity
  // and receiver are dropped, so two slots never share the same radio device.
  SlotFields copy = SlotFields::load(in, source);
  copy.address = newAddress;
  copy.radioId.clear();
  copy.radioKey.clear();
  copy.radioReserve.clear();
  copy.receiver = kNoRadioReceiver;
  const auto keys = loadKeys(in, firstKey(clip.combination, clip.position), 4 * count);
  copy.store(in, target);
  for (int k = 0; k < 4 * count; ++k) keys[static_cast<std::size_t>(k)].store(in, firstKey(c, p) + k);
  clip.filled = false;
  return PasteOutcome::Pasted;
}

// The warning concerns thermostat t, the one currently selected. The reset further down is applied
// to whichever thermostat uses the slot's address as its sensor, and only to the first such
// thermostat.
void ReleaseTemperatureSensor(Model& m, UiServices& ui, int slot, int t) {
  if (slot < 0 || slot >= kSlots) return;
  auto& f = m.functions;
  if (t >= 0 && t < kThermostats && f.thermostatEnabled[t] == "1") {
    const std::string prefix = sensorPrefix(f.thermostatSensorText[t]);
    std::string list;
    // Weather functions are matched on the sensor text up to its first ':'. Entries reading "---"
    // are skipped, and a thermostat text without ':' lists none.
    for (int w = 0; w < kWeatherFunctions && !prefix.empty(); ++w) {
      if (f.weatherInsideSensor[w] == "---" || sensorPrefix(f.weatherInsideSensor[w]) != prefix) continue;
      list += "Wetterfunktion " + std::to_string(w) + ": " + f.weatherDescription[w] + "\r\n";
    }
    if (!list.empty()) {
      ui.message("Der Temperatursensor \"" + f.thermostatSensorText[t] + " (" + f.thermostatName[t] + ")\"" +
                     " wird jetzt von folgenden Wetterfunktionen getrennt:\r\n\r\n" + list,
                 MsgButtons::Ok, MsgIcon::Exclamation, ansi("Löschen"));
    }
  }
  // A slot without address has no sensor: the unused thermostats (empty sensor address) stay as they are.
  const std::string& address = m.inputs.slotAddress[slot];
  if (address.empty()) return;
  for (int i = 0; i < kThermostats; ++i) {
    if (f.thermostatSensorAddress[i] == address) {
      SetThermostatDefaults(m, i, 0);
      return;
    }
  }
}

// Only the kKeysPerSlot records of the slot's own position are reset, whatever its address count.
// Each reset record gets preset colour 2 and RGB text "0&0&0&" for both the on and off states.
void ResetSlotKeyColours(Model& m, int slot) {
  if (slot < 0 || slot >= kSlots) return;
  auto& in = m.inputs;
  const int first = (slot / kSlotsPerCombination) * kKeysPerCombination + (slot % kSlotsPerCombination) * kKeysPerSlot;
  for (int k = first; k < first + kKeysPerSlot; ++k) {
    in.keyColourValueOn[k] = in.ledPresetColour[2];
    in.keyColourValueOff[k] = in.ledPresetColour[2];
    in.keyRgbTextOn[k] = "0&0&0&";
    in.keyRgbTextOff[k] = "0&0&0&";
    in.keyColourNumberOn[k] = 2;
    in.keyColourNumberOff[k] = 2;
  }
}

// The built-in actuator of address a drives outputs a * 2 and a * 2 + 1. Both lose their links,
// and the actuator's site and technology are reset. An unreadable address changes nothing.
void RemoveBuiltInActuator(Model& m, int slot, const DezOutputLinks& links) {
  if (slot < 0 || slot >= kSlots) return;
  const auto a = ParseWholeNumber(m.inputs.slotAddress[slot], 0, kInputAddresses - 1);
  if (!a) return;
  const auto i = static_cast<std::size_t>(*a);
  m.actuators.dezActuatorSite[i].clear();
  m.actuators.dezActuatorTechnology[i] = m.actuators.technologyList[40];
  if (links.clear) {
    links.clear(m, static_cast<int>(*a) * 2);
    links.clear(m, static_cast<int>(*a) * 2 + 1);
  }
}

// For an address out of range, including the -1 that actuatorAddress returns, or without a report
// callback, only the blank separator comes back.
std::string BuiltInActuatorReport(Model& m, int address, const DezOutputLinks& links) {
  if (!links.report || address < 0 || address >= kInputAddresses) return "\r\n\r\n";
  return links.report(m, address * 2) + "\r\n\r\n" + links.report(m, address * 2 + 1);
}

// Deletion asks for confirmation only when the slot has an address and its generation is 0 to 3. A
// slot without an address, or with another generation, is cleared without a question.
bool DeleteDevice(Model& m, Services& s, DeviceClipboard& clip, int c, int p, int currentThermostat,
                  const DezOutputLinks& links, ReportBox& box) {
  if (!validSlot(c, p)) return false;
  auto& in = m.inputs;
  const int slot = c * kSlotsPerCombination + p;
  if (in.slotAddressCount[slot].empty()) {
    ShowInformation(s.ui, ansi("Nichts zu löschen"));
    return false;
  }
  if (in.slotDeviceType[slot] == kEmptySlotDeviceType) {
    ShowInformation(s.ui, ansi("Nichts zu löschen, kein Apparat an dieser Stelle"));
    return false;
  }
  if (!in.slotAddress[slot].empty()) {
    const int generation = in.slotButtonGeneration[slot];
    if (generation >= 0 && generation <= 2) {
      if (askYesNoCancel(s.ui,
                         ansi(std::string("ACHTUNG: Ihre Auswahl entfernt den Apparat und löscht sämtliche "
                                          "Verknüpfungen!") + kDeleteTail),
                         ansi("Apparat löschen")) != MsgResult::Yes) {
        return false;
      }
      ReleaseTemperatureSensor(m, s.ui, slot, currentThermostat);
    } else if (generation == 3) {
      // The link report goes into the box and onto the system clipboard before the question. The
      // box is hidden again whatever the answer.
      showReport(s, box, BuiltInActuatorReport(m, actuatorAddress(in, slot), links));
      const MsgResult answer = askYesNoCancel(
          s.ui,
          ansi(std::string("ACHTUNG: Ihre Auswahl entfernt auch den Aktor des Tasters und löscht sämtliche "
                           "Verknüpfungen mit diesem (siehe eingeblendete Liste)!") + kDeleteTail),
          ansi("Apparat löschen"));
      box.hide();
      if (answer != MsgResult::Yes) return false;
      ReleaseTemperatureSensor(m, s.ui, slot, currentThermostat);
      RemoveBuiltInActuator(m, slot, links);
    }
  }
  // Address and count are read before ClearSlotRecord wipes them. Both are still needed to clear
  // the key records and the events.
  const std::string address = in.slotAddress[slot];
  const int count = countOf(in.slotAddressCount[slot]);
  ClearSlotRecord(m, slot);
  const int first = firstKey(c, p);
  // The key range is capped at kKeys, so a device at the end of the last combination cannot run
  // past the records.
  for (int k = first; k < std::min(first + 4 * count, kKeys); ++k) ClearKeyRecord(m, k);
  const auto a = ParseWholeNumber(address, 0, kInputAddresses - 1);
  if (a) {
    // Events run from address * 4 through min(address * 4 + 4 * count, kInputEvents) - 1. Address
    // 5 with a count of 2, for example, clears events 20 to 27.
    const int lastEvent = std::min(static_cast<int>(*a) * 4 + 4 * count, kInputEvents) - 1;
    m.actions.keys.clearEvents(static_cast<int>(*a) * 4, lastEvent);
    for (int e = static_cast<int>(*a) * 4; e <= lastEvent; ++e) SetAppPropertyDefaults(m, e);
  }
  // The clipboard may point at the slot just cleared, so it is emptied after every successful
  // delete.
  clip.filled = false;
  return true;
}

// Only four transitions do extra work: 1 or 2 to 0, 3 to 0, 3 to 1 or 2, and anything to 3. Every
// other change stores the new generation without a question. Declining leaves the old generation
// in place, but the project is already marked modified.
GenerationOutcome ChangeButtonGeneration(Model& m, Services& s, int slot, int generation, int currentThermostat,
                                         const DezOutputLinks& links, ReportBox& box) {
  m.project.modified = 1;
  if (slot < 0 || slot >= kSlots || generation < 0 || generation > kMaxButtonGeneration) {
    return GenerationOutcome::Declined;
  }
  auto& in = m.inputs;
  if (in.slotAddress[slot].empty()) {
    ShowInformation(s.ui, ansi("Bitte Adresse auswählen"));
    return GenerationOutcome::NoAddress;
  }
  const int old = in.slotButtonGeneration[slot];
  const int a = actuatorAddress(in, slot);
  const char* title = "Tastertyp konvertieren";
  const std::string closing =
      "\r\n\r\nDer Vorgang kann nicht rückgängig gemacht werden!\r\n\r\nWenn Sie die Konvertierung ausführen "
      "möchten, wählen Sie \"Ja\".";
  // The box shows the actuator's link report during the question and is hidden again before the
  // answer is evaluated.
  const auto askActuator = [&](const char* line) {
    showReport(s, box, BuiltInActuatorReport(m, a, links));
    const MsgResult r = askYesNoCancel(
        s.ui,
        ansi("ACHTUNG: Ihre Auswahl entfernt den Aktor des Tasters und löscht sämtliche Verknüpfungen mit diesem "
             "(siehe eingeblendete Liste)!\r\n\r\n" + std::string(line) + closing),
        title);
    box.hide();
    return r == MsgResult::Yes;
  };
  if (generation == 0 && (old == 1 || old == 2)) {
    if (askYesNoCancel(s.ui,
                       ansi("ACHTUNG: Ihre Auswahl löscht die RGB-LEDs und einen allenfalls verwendeten "
                            "Thermostaten!" + closing + "\r\n\r\n"),
                       title) != MsgResult::Yes) {
      return GenerationOutcome::Declined;
    }
    ReleaseTemperatureSensor(m, s.ui, slot, currentThermostat);
    ResetSlotKeyColours(m, slot);
  } else if (generation == 0 && old == 3) {
    if (!askActuator("Die LED-Rückmeldungen und ein allenfalls verwendeter Thermostat werden ebenfalls gelöscht!")) {
      return GenerationOutcome::Declined;
    }
    ReleaseTemperatureSensor(m, s.ui, slot, currentThermostat);
    ResetSlotKeyColours(m, slot);
    RemoveBuiltInActuator(m, slot, links);
  } else if ((generation == 1 || generation == 2) && old == 3) {
    if (!askActuator("Die LED-Rückmeldungen werden ebenfalls gelöscht!")) return GenerationOutcome::Declined;
    RemoveBuiltInActuator(m, slot, links);
  } else if (generation == 3 && a >= 0) {
    m.actuators.dezActuatorSite[static_cast<std::size_t>(a)] = CombinationPlaceText(m, slot / kSlotsPerCombination);
  }
  in.slotButtonGeneration[slot] = static_cast<std::int16_t>(generation);
  return GenerationOutcome::Stored;
}

// Captions start as the bare address number. Each slot's range is marked occupied and labelled
// with area, room and combination name, and the dialog's current range is recoloured last.
std::array<AddressLabel, 256> BuildAddressLabels(const Model& m) {
  std::array<AddressLabel, 256> labels;
  for (int i = 0; i < 256; ++i) labels[static_cast<std::size_t>(i)].caption = std::to_string(i);
  const auto& in = m.inputs;
  const auto freeAgain = [&](int i) {
    if (i < 0 || i > 255) return;
    labels[static_cast<std::size_t>(i)].occupied = false;
    labels[static_cast<std::size_t>(i)].colour = kFreeAddressColour;
  };
  const auto narrow = [&](int i) {
    if (i >= 0 && i <= 255) labels[static_cast<std::size_t>(i)].width = 2100;
  };
  for (int s = 0; s < kSlots; ++s) {
    if (in.slotAddress[s].empty()) continue;
    const auto a = ParseWholeNumber(in.slotAddress[s], 0, 255);
    if (!a) continue;
    const int address = static_cast<int>(*a);
    const int c = s / kSlotsPerCombination;
    // A stored range that runs past 255 is shown up to 255.
    const int end = std::min(address + countOf(in.slotAddressCount[s]), 256);
    for (int i = address; i < end; ++i) {
      auto& l = labels[static_cast<std::size_t>(i)];
      l.occupied = true;
      l.colour = kUsedAddressColour;
      l.caption = std::to_string(i) + "   " + in.combinationArea[c] + " - " + in.combinationRoom[c] + " - " +
                  in.combinationName[c];
      l.toolTip = l.caption;
    }
    // For these thermostat types some addresses of the range are released again, so they can be
    // picked. Their caption and tool tip still name the combination.
    switch (in.slotDeviceType[s]) {
      case kThermoPotType: narrow(address); break;
      case kThermoDisplayType: freeAgain(address + 1); narrow(address + 2); break;
      case kTouchPanelThermoType: freeAgain(address); freeAgain(address + 1); narrow(address + 2); break;
      default: break;
    }
  }
  // Recolouring keeps the current device's addresses occupied. PickAddress therefore refuses a
  // range that overlaps the device's own addresses, except those released for the thermostat
  // types.
  const auto current = ParseWholeNumber(m.project.dialogCurrentAddress, 0, 255);
  if (current) {
    const int end = std::min(static_cast<int>(*current) + countOf(m.project.dialogAddressCount), 256);
    for (int i = static_cast<int>(*current); i < end; ++i) labels[static_cast<std::size_t>(i)].colour = kCurrentAddressColour;
  }
  return labels;
}

bool PickAddress(Model& m, UiServices& ui, const std::array<AddressLabel, 256>& labels, int i) {
  if (i < 0 || i > 255) return false;
  const int n = countOf(m.project.dialogAddressCount);
  // The whole range must fit below 256. With a count of 4, address 252 passes (252 to 255), while
  // 253 is refused. A count of 0 or an unreadable count checks no address at all.
  if (i + n - 1 >= 256) {
    ShowInformation(ui, ansi("Überschreitet Adressbereich, Vorgang wird nicht ausgeführt"));
    return false;
  }
  for (int k = i; k < i + n; ++k) {
    if (labels[static_cast<std::size_t>(k)].occupied) {
      ShowInformation(ui, ansi("Überschneidet besetzte Adressen, Vorgang wird nicht ausgeführt"));
      return false;
    }
  }
  const std::string& old = m.project.dialogCurrentAddress;
  // The confirmation is asked only when an address is being replaced. A first address is set
  // without a question.
  if (!old.empty()) {
    const bool single = m.project.dialogAddressCount == "1";
    const std::string prompt = single ? "Adresse " + old + " wirklich auf " + std::to_string(i) + " ändern?"
                                      : "Adressengruppe ab " + old + " wirklich auf " + std::to_string(i) + " ändern?";
    const std::string title =
        single ? "Adresse ändern für bestehende oder eingefügte Baugruppe" : "Ändern einer Adressengruppe";
    if (ui.message(ansi(prompt), MsgButtons::YesNoCancel, MsgIcon::Question, ansi(title), 0) != MsgResult::Yes) {
      return false;
    }
  }
  m.project.dialogChosenAddress = std::to_string(i);
  return true;
}

// The dialog fields are filled before the checks, so a refusal leaves them holding this slot's
// address and count.
bool PrepareAddressChange(Model& m, UiServices& ui, int slot) {
  m.project.modified = 1;
  if (slot < 0 || slot >= kSlots) return false;
  m.project.dialogCurrentAddress = m.inputs.slotAddress[slot];
  m.project.dialogAddressCount = m.inputs.slotAddressCount[slot];
  const std::string& count = m.inputs.slotAddressCount[slot];
  if (count == "0") {
    ShowInformation(ui, ansi("Apparat ohne Adresse"));
    return false;
  }
  if (countOf(count) == 0) {
    ShowInformation(ui, ansi("Ungültige Adressen-Anzahl"));
    return false;
  }
  return true;
}

// The chosen address is written as it stands in the dialog field, so PickAddress must have set it
// for this slot before this call.
void ApplyAddressChange(Model& m, int slot, const DezOutputLinks& links) {
  if (slot < 0 || slot >= kSlots) return;
  auto& in = m.inputs;
  auto& f = m.functions;
  const std::string old = m.project.dialogCurrentAddress;
  const std::string chosen = m.project.dialogChosenAddress;
  const bool moved = !old.empty() && chosen != old;
  if (moved) {
    // The thermostat is looked up while the slot still holds the old address, since the lookup
    // matches on it. The sensor prefix is taken from the old text before that text is rewritten.
    const int t = FindSlotThermostat(m, slot);
    if (t >= 0 && f.thermostatEnabled[t] == "1") {
      const std::string prefix = sensorPrefix(f.thermostatSensorText[t]);
      for (int w = 0; w < kWeatherFunctions && !prefix.empty(); ++w) {
        if (sensorPrefix(f.weatherInsideSensor[w]) == prefix) {
          f.weatherInsideSensor[w] = withSensorAddress(f.weatherInsideSensor[w], chosen);
        }
      }
      f.thermostatSensorAddress[t] = chosen;
      f.thermostatSensorText[t] = withSensorAddress(f.thermostatSensorText[t], chosen);
    }
  }
  in.slotAddress[slot] = chosen;
  // Giving a device its first address, or keeping the old one, moves no events.
  if (!moved) return;
  const auto from = ParseWholeNumber(old, 0, kInputAddresses - 1);
  const auto to = ParseWholeNumber(chosen, 0, kInputAddresses - 1);
  const int n = countOf(in.slotAddressCount[slot]);
  if (!from || !to || *from + n > kInputAddresses || *to + n > kInputAddresses) return;
  const int o = static_cast<int>(*from), d = static_cast<int>(*to);
  // Ascending reads every old cell before it is overwritten when the range moves down; a range that moves up
  // over itself is walked from the top.
  const auto moveEvent = [&](int e) {
    m.actions.keys.copyEvent(o * 4 + e, d * 4 + e);
    m.actions.keys.clearEvents(o * 4 + e, o * 4 + e);
  };
  // For example, moving from 10 to 11 with a count of 2 takes events 40 to 47 to 44 to 51. They
  // are walked from 47 down, so 44 to 47 are read before they are overwritten, and 40 to 43 end up
  // cleared.
  if (d < o) {
    for (int e = 0; e < 4 * n; ++e) moveEvent(e);
  } else {
    for (int e = 4 * n - 1; e >= 0; --e) moveEvent(e);
  }
  // A generation-3 device carries its built-in actuator along. Site, technology, links and motor
  // parameters of both outputs move to the new address, and the old site and technology are reset
  // as in RemoveBuiltInActuator.
  if (in.slotButtonGeneration[slot] == 3) {
    auto& act = m.actuators;
    act.dezActuatorSite[static_cast<std::size_t>(d)] = act.dezActuatorSite[static_cast<std::size_t>(o)];
    act.dezActuatorSite[static_cast<std::size_t>(o)].clear();
    act.dezActuatorTechnology[static_cast<std::size_t>(d)] = act.dezActuatorTechnology[static_cast<std::size_t>(o)];
    act.dezActuatorTechnology[static_cast<std::size_t>(o)] = act.technologyList[40];
    if (links.move) {
      links.move(m, o * 2, d * 2);
      links.move(m, o * 2 + 1, d * 2 + 1);
    }
    MoveMotorG2ParamsDEZ(m, o * 2, d * 2);
    MoveMotorG2ParamsDEZ(m, o * 2 + 1, d * 2 + 1);
  }
}

}  // namespace zav
