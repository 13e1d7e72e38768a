/*
 * Builds what the input editor's device view shows for one slot, and writes back the few slot
 * fields the view owns. PrepareDeviceView first runs the common steps: key texts, bold marks from
 * MarkLinkedKeys, and the address, radio and lux texts. It then asks LayoutDevice for the type's
 * layout and applies that layout's generation rule, radio layout and extra key texts. A common
 * tail derives the generation list, the captions, the LED rows and the address count.
 * KeyEventHasActions, MarkLinkedKeys and LoadLedRows are also usable on their own.
 */
#include "inputs/deviceview/device_view.h"

#include <algorithm>
#include <cctype>

#include "inputs/catalogue.h"
#include "inputs/deviceview/device_layouts.h"
#include "inputs/radio/radio_receivers.h"
#include "model/conversions.h"
#include "model/model.h"

namespace zav {

namespace {

// Each letter is upper-cased before the comparison, so c must be given in upper case; a layout
// letter 'l' matches 'L'.
bool hasLetter(std::string_view letters, char c) {
  return std::any_of(letters.begin(), letters.end(),
                     [c](char x) { return std::toupper(static_cast<unsigned char>(x)) == c; });
}

// Returns true at the first nonzero link for the event on any target of any plane; zero planes or
// zero targets give false.
bool anyCell(const LinkTable& t, int event, int targets, int planes) {
  for (int p = 0; p < planes; ++p) {
    for (int target = 0; target < targets; ++target) {
      if (t.get(event, target, p) != 0) return true;
    }
  }
  return false;
}

// The devices whose event buttons share one key text per input (two edges per input).
bool edgePairs(int type) { return type == 45 || type == 69 || type == 89 || type == 103 || type == 118; }
// On these devices the first 16 events pair onto eight key texts and the last eight events get one
// text each (see MarkLinkedKeys).
bool eightInputs(int type) { return type == 72 || type == 76 || type == 94; }
// The devices whose event buttons show in bold with their key texts.
bool buttonsBold(int type) {
  return type == 39 || type == 40 || type == 41 || type == 68 || type == 70 || type == 77 || type == 78 ||
         type == 79 || type == 88 || type == 93 || between(type, 104, 117) || edgePairs(type) || eightInputs(type);
}

}  // namespace

std::string AddressDisplayText(std::string_view address, std::string_view count) {
  if (address.empty() || count.empty()) return {};
  // The count must parse in the 16-bit range; a count that does not parse, or is below 2, shows
  // the address as stored (address 12, count 1 gives "12").
  const auto n = ParseWholeNumber(count, -32768, 32767);
  if (!n || *n < 2) return std::string(address);
  const auto a = ParseWholeNumber(address, -32768, 32767);
  // An address that does not parse is shown unchanged; address 12, count 3 gives 12 + 3 - 1 = 14,
  // so "12...14".
  if (!a) return std::string(address);
  return std::to_string(*a) + "..." + std::to_string(*a + *n - 1);
}

bool KeyEventHasActions(const Model& m, int v) {
  // An out-of-range event has no actions, so callers may pass a computed event without checking it
  // first.
  if (v < 0 || v >= kInputEvents) return false;
  const auto& k = m.actions.keys;
  return anyCell(k.regSwitch, v, ActionTableSet::kSwitchOutputs, 1) ||
         anyCell(k.dezSwitch, v, ActionTableSet::kDezOutputs, 1) ||
         anyCell(k.dimmer, v, ActionTableSet::kDimmerChannels, ActionTableSet::kDimmerPlanes) ||
         anyCell(k.timer, v, ActionTableSet::kTimers, 1) ||
         anyCell(k.functionModule, v, ActionTableSet::kFunctionModules, 1) ||
         anyCell(k.audio, v, ActionTableSet::kAudioDevices, 1) ||
         anyCell(k.clockSelection, v, ActionTableSet::kClocks, 1);
}

LinkedKeyMarks MarkLinkedKeys(const Model& m, int slot) {
  LinkedKeyMarks marks;
  if (slot < 0 || slot >= kSlots) return marks;
  const auto& in = m.inputs;
  // Both values must parse, the address within the input address range; a zero count marks
  // nothing.
  const auto a = ParseWholeNumber(in.slotAddress[slot], 0, kInputAddresses - 1);
  const auto n = ParseWholeNumber(in.slotAddressCount[slot], 0, 32767);
  if (!a || !n || *n == 0) return marks;
  const int type = in.slotDeviceType[slot];
  // Each address carries four events and a device shows at most 24 buttons: count 2 checks events
  // a*4 to a*4+7, and a count of 6 or more stops at 24.
  for (int b = 0; b < std::min<int>(static_cast<int>(*n) * 4, 24); ++b) {
    if (!KeyEventHasActions(m, static_cast<int>(*a) * 4 + b)) continue;
    // Maps the event to its key text: edge pairs share one text (event 5 gives text 2);
    // eight-input devices pair the first 16 events (event 9 gives 4) and give the rest one text
    // each (event 18 gives 2).
    int text = b;
    if (edgePairs(type)) {
      text = b / 2;
    } else if (eightInputs(type)) {
      text = b < 16 ? b / 2 : b - 16;
    }
    marks.text[static_cast<std::size_t>(text)] = true;
    // Key texts are always marked; the event button is marked only on the types whose buttons show
    // bold.
    if (buttonsBold(type)) marks.button[static_cast<std::size_t>(b)] = true;
  }
  return marks;
}

int LedRowRecord(int slot, int type, int r) {
  // Types 40 and 78 read the slot's second group of eight key records; for example, row 2 on type
  // 40 uses slot*kKeysPerSlot + 10.
  const int record = slot * kKeysPerSlot + r + ((type == 40 || type == 78) ? 8 : 0);
  // A negative slot, an r outside 0..7, or a record at or past kKeys gives -1.
  return (slot >= 0 && r >= 0 && r < 8 && record < kKeys) ? record : -1;
}

std::array<LedRowValues, 8> LoadLedRows(const Model& m, int slot) {
  std::array<LedRowValues, 8> rows{};
  if (slot < 0 || slot >= kSlots) return rows;
  const auto& in = m.inputs;
  const int type = in.slotDeviceType[static_cast<std::size_t>(slot)];
  for (int r = 0; r < 8; ++r) {
    LedRowValues& row = rows[static_cast<std::size_t>(r)];
    row.record = LedRowRecord(slot, type, r);
    // A row without a record keeps the LedRowValues defaults, with record -1.
    if (row.record < 0) continue;
    const auto k = static_cast<std::size_t>(row.record);
    row.source = in.keyLedSource[k];
    row.inverse = in.keyLedInverse[k];
    row.brightnessOn = in.keyLedBrightnessOn[k];
    row.brightnessOff = in.keyLedBrightnessOff[k];
    row.blinkOn = in.keyLedBlinkOn[k];
    row.blinkOff = in.keyLedBlinkOff[k];
  }
  return rows;
}

DeviceViewState PrepareDeviceView(Model& m, int c, int position, TwipPoint picture) {
  DeviceViewState v;
  auto& in = m.inputs;
  // The project is marked modified before the range check, so even an out-of-range call sets it.
  m.project.modified = 1;
  if (c < 0 || c >= kCombinations || position < 0 || position >= kSlotsPerCombination) {
    v.deviceName = "Leer";
    return v;
  }
  m.project.currentChannel = static_cast<std::int16_t>(position);
  const int s = c * kSlotsPerCombination + position;
  v.slot = s;
  v.type = in.slotDeviceType[s];
  const bool addressed = !in.slotAddress[s].empty();

  // Common steps.
  for (int k = 0; k < 8; ++k) v.keyTexts[static_cast<std::size_t>(k)] = in.keyText[s * kKeysPerSlot + k];
  // The marks read the address count as stored before this call; the tail later overwrites that
  // count with the layout's.
  const LinkedKeyMarks marks = MarkLinkedKeys(m, s);
  v.textBold = marks.text;
  v.buttonBold = marks.button;
  v.addressText = AddressDisplayText(in.slotAddress[s], in.slotAddressCount[s]);
  v.radioId = in.slotRadioId[s];
  const int receiver = in.slotRadioReceiver[s];
  // The receiver caption is set only for an in-range receiver whose active flag is 0 or 1;
  // otherwise receiverText stays empty.
  if (receiver >= 0 && receiver < kRadioReceivers) {
    const int active = in.radioReceiverActive[static_cast<std::size_t>(receiver)];
    if (active == 0 || active == 1) v.receiverText = RadioReceiverCaption(m, receiver);
  }
  const int lux = in.slotLuxThreshold[s];
  // The stored threshold is scaled for display: 25 shows as 200 on types 89 and 103 and as 50 on
  // type 118, while the slider always gets the raw value.
  if (v.type == 89 || v.type == 103) v.luxText = std::to_string(lux * 8);
  if (v.type == 118) v.luxText = std::to_string(lux * 2);
  v.luxSlider = lux;
  // An unaddressed slot starts from generation 0; the layout's rule may then raise it to 1, or
  // force 0 for any slot.
  if (!addressed) in.slotButtonGeneration[s] = 0;

  // The type's branch.
  LayoutContext ctx;
  ctx.picture = picture;
  // ctx.address stays empty when the address is missing or out of range, and the actuator caption
  // below depends on it.
  if (const auto a = ParseWholeNumber(in.slotAddress[s], 0, kInputAddresses - 1)) ctx.address = static_cast<int>(*a);
  v.layout = LayoutDevice(v.type, ctx);
  const DeviceLayout& l = v.layout;
  if (l.generation == GenerationRule::OneWhenUnaddressed && !addressed) in.slotButtonGeneration[s] = 1;
  if (l.generation == GenerationRule::AlwaysZero) in.slotButtonGeneration[s] = 0;
  if (l.radioLayout != 0) in.slotRadioLayout[s] = static_cast<std::int16_t>(l.radioLayout);
  // Texts past the first eight load only up to the layout's count and only for records inside the
  // key table; the others stay empty, so the view keeps them.
  for (int k = 8; k < l.loadedTexts; ++k) {
    const int record = s * kKeysPerSlot + k;
    if (record < kKeys) v.keyTexts[static_cast<std::size_t>(k)] = in.keyText[record];
  }

  // Common tail.
  v.generation = in.slotButtonGeneration[s];
  const bool list = hasLetter(l.letters, 'L'), actuator = hasLetter(l.letters, 'A');
  // An actuator layout ('A') wins over a list ('L') when both letters are present, and it offers
  // four generations instead of two.
  if (actuator) {
    v.generationEntries = 4;
    v.command27Caption = "Eigenschaften Schaltaktor";
    if (ctx.address) {
      const std::string tech(m.actuators.dezActuatorTechnology[static_cast<std::size_t>(*ctx.address)]);
      // The technology text loses its first two characters; a text of two characters or fewer
      // leaves only the first line and the CR LF.
      v.command27Caption = "Eigenschaften\r\n" + (tech.size() > 2 ? tech.substr(2) : std::string());
    }
  } else if (list) {
    v.generationEntries = 2;
  }
  v.generationShown = list || actuator;
  // A generation outside the offered entries selects nothing; for example, generation 3 with a
  // two-entry list.
  if (v.generation >= 0 && v.generation < v.generationEntries) v.generationIndex = v.generation;
  // Only actuator layouts offer index 3, so only they can show Command27.
  v.command27Shown = v.generationIndex == 3;
  if (addressed) v.thermostat = FindSlotThermostat(m, s);
  // Generation 0 picks picture 0 and the between(1, 3) range picks picture 1; a generation in
  // neither leaves -1.
  if (v.generation == 0) v.ledLookPicture = 0;
  if (between(v.generation, 1, 3)) v.ledLookPicture = 1;
  const bool sensorAnyGeneration = v.type == 68 || v.type == 69 || between(v.type, 114, 117) || between(v.type, 119, 122);
  // 'T' shows the sensor button from generation 1 on, or in any generation for the sensor types
  // above; 'X' shows it regardless of generation.
  v.tempsensorShown = (hasLetter(l.letters, 'T') && (v.generation >= 1 || sensorAnyGeneration)) ||
                      hasLetter(l.letters, 'X');
  v.command36Shown = hasLetter(l.letters, 'R');
  v.ledRows = LoadLedRows(m, s);
  in.slotAddressCount[s] = std::to_string(l.addressCount);
  v.deviceName = v.type == kEmptySlotDeviceType ? std::string("Leer") : SlotPictureToolTip(m, v.type);
  return v;
}

}  // namespace zav
