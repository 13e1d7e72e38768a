/*
 * Resets, derives and reads the input-side tables of the model. NewProject calls
 * InputsNewProjectStep once per step number, and each table group is filled at its own step. Step
 * order matters: the key colours at step 36 copy preset colour 2, which step 35 has just set. The
 * camera fields are member pointers kept in file order, so clearing, defaulting and unpacking a
 * camera each walk its fields in one loop. PlacedSlotAddress checks a slot's address texts, and
 * RebuildAddressTables uses it to copy key LED sources into the per-event table and to mark
 * thermostat addresses.
 */
#include "model/inputs.h"

#include <unordered_map>
#include <vector>

#include "model/action_tables.h"
#include "model/conversions.h"
#include "model/model.h"
#include "model/record_range.h"

namespace zav {

namespace {

// Puts red in the low byte, green in the next and blue in the third, which GetColorRed/Green/Blue
// take apart again; for example rgb(1, 2, 3) is 1 + 512 + 196608 = 197121.
constexpr std::int32_t rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

constexpr std::array<std::int32_t, kLedPresetColours> kDefaultPresetColours = {
    rgb(204, 0, 0), rgb(0, 196, 0),   rgb(0, 0, 255),   rgb(255, 255, 255), rgb(255, 220, 0), rgb(178, 0, 255),
    rgb(0, 0, 255), rgb(0, 0, 255),   rgb(0, 0, 255),   rgb(0, 0, 255),     rgb(0, 0, 255),   rgb(0, 0, 255)};

// Each component ends with its own "&", the form rgbField expects.
constexpr const char* kRgbTextZero = "0&0&0&";

void resetRadio(InputsData& in) {
  in.slotRadioId.fill({});
  in.slotRadioKey.fill({});
  in.slotRadioReserveText.fill({});
  in.slotRadioReceiver.fill(kNoRadioReceiver);
  in.slotRadioLayout.fill(0);
  in.slotLuxThreshold.fill(0);
  in.slotRadioReserve1.fill(0);
  in.slotRadioReserve2.fill(0);
  in.radioReceiverActive.fill(0);
  in.radioReceiverChanged.fill(0);
  in.radioReceiverLocation.fill({});
}

void resetCombinations(InputsData& in) {
  in.combinationUsed.fill(0);
  in.combinationTreeKey.fill({});
  in.combinationArea.fill({});
  in.combinationRoom.fill({});
  in.combinationName.fill({});
  in.combinationLayout.fill(0);
}

void resetSlots(InputsData& in) {
  in.slotDeviceType.fill(kEmptySlotDeviceType);
  in.slotAddress.fill({});
  in.slotAddressCount.fill({});
  in.slotBlinkOnTime.fill(250);
  in.slotBlinkOffTime.fill(250);
}

void resetKeys(InputsData& in) {
  in.keyText.fill({});
  in.keyLedSource.fill(kLedAlwaysOff);
  in.keyLedInverse.fill(0);
  in.keyLedBrightnessOn.fill(15);
  in.keyLedBrightnessOff.fill(0);
  in.keyLedBlinkOn.fill(0);
  in.keyLedBlinkOff.fill(0);
}

void resetKeyColours(InputsData& in) {
  in.slotButtonGeneration.fill(0);
  // Reads preset colour 2, so this must run after step 35 has set the presets, or it copies
  // whatever they held before; colour number 2 below points at the same preset.
  const std::int32_t colour = in.ledPresetColour[2];
  in.keyColourValueOn.fill(colour);
  in.keyColourValueOff.fill(colour);
  in.keyRgbTextOn.fill(kRgbTextZero);
  in.keyRgbTextOff.fill(kRgbTextZero);
  in.keyColourNumberOn.fill(2);
  in.keyColourNumberOff.fill(2);
}

}  // namespace

// Built once on first call; ClearAppCamera depends on this order, emptying the first 8 tables and
// setting the last 6 to "0".
const std::array<AppCameraField, 14>& AppCameraFields() {
  static const std::array<AppCameraField, 14> fields = {
      &InputsData::appCameraTitle,       &InputsData::appCameraSubtitle,   &InputsData::appCameraIpAddress,
      &InputsData::appCameraPort,        &InputsData::appCameraControlPort, &InputsData::appCameraStreamPool,
      &InputsData::appCameraType,        &InputsData::appCameraReserve,    &InputsData::appCameraActive,
      &InputsData::appCameraFeatureBits, &InputsData::appCameraKey1,       &InputsData::appCameraKey2,
      &InputsData::appCameraKeyText1,    &InputsData::appCameraKeyText2};
  return fields;
}

const std::array<WebAppCameraField, 8>& WebAppCameraFields() {
  static const std::array<WebAppCameraField, 8> fields = {
      &InputsData::webAppCameraShown, &InputsData::webAppCameraTitle, &InputsData::webAppCameraType,
      &InputsData::webAppCameraHost,  &InputsData::webAppCameraPort,  &InputsData::webAppCameraUser,
      &InputsData::webAppCameraPassword, &InputsData::webAppCameraStreamLifetime};
  return fields;
}

// Steps without a case change nothing here, so one call per step number is enough.
void InputsNewProjectStep(Model& m, int step) {
  InputsData& in = m.inputs;
  switch (step) {
    case 1:
      in.buttonGenerationList.fill({});
      in.buttonGenerationList[0] = "00Taster-Generation G1 mit blauen LED";
      in.buttonGenerationList[1] = "01Taster-Generation G1 mit RGB-LED";
      in.buttonGenerationList[2] = "02Taster-Generation G2 mit RGB-LED";
      in.buttonGenerationList[3] = "03Taster-Generation G2 mit RGB-LED und eingebautem Schaltaktor";
      break;
    case 3: resetRadio(in); break;
    // Also clears the camera events of all eight web-app cameras in the action tables.
    case 6: SetWebAppCameraDefaults(m, 0, kWebAppCameras - 1); break;
    case 9: resetCombinations(in); break;
    case 10: resetSlots(in); break;
    case 11: resetKeys(in); break;
    case 13:
      in.legacyInputText.fill({});
      in.legacyKeyText.fill({});
      in.keyEventLinkedFlag.fill(0);
      in.legacyKeyEventMark.fill(0);
      break;
    case 16: in.eventLedSource.fill(kLedAlwaysOff); break;
    case 22: in.inputThermoFlag.fill(0); break;
    case 26: in.inputButtonType.fill(5); break;
    case 27: in.pickedButtonType = 5; break;
    case 28:
      for (int e = 0; e < kInputEvents; ++e) SetAppPropertyDefaults(m, e);
      break;
    case 29:
      in.installationTitle.clear();
      in.webAppReserve.fill({});
      break;
    case 30:
      for (int i = 0; i < kAppCameras; ++i) ClearAppCamera(m, i);
      break;
    case 35: in.ledPresetColour = kDefaultPresetColours; break;
    case 36: resetKeyColours(in); break;
    case 43: in.radioHintHidden = 0; break;
    default: break;
  }
}

const AppKeyProperties& DefaultAppKeyProperties() {
  static const AppKeyProperties defaults = {"0", "0", "0", "0",  "0", "0",  "0",         "",  "0",  "0",         "",
                                            "640", "0", "", "OK", "Abbrechen", "", "OK", "Abbrechen", "0", "", ""};
  return defaults;
}

void SetAppPropertyDefaults(Model& m, int event) {
  // An event outside 0..1023 is ignored.
  if (event < 0 || event >= kInputEvents) return;
  m.inputs.appKeyPropertyRecord[static_cast<std::size_t>(event)] = DefaultAppKeyProperties();
}

void ClearAppCamera(Model& m, int camera) {
  if (camera < 0 || camera >= kAppCameras) return;
  const auto& fields = AppCameraFields();
  // The first eight tables in AppCameraFields become empty and the remaining six become "0".
  for (std::size_t f = 0; f < fields.size(); ++f)
    (m.inputs.*fields[f])[static_cast<std::size_t>(camera)] = f < 8 ? "" : "0";
}

void SetWebAppCameraDefaults(Model& m, int first, int last) {
  static const std::array<const char*, 8> defaults = {"0", "---", "0", "192.168.000.000", "80", "---", "---", "120"};
  const auto& fields = WebAppCameraFields();
  // The range is checked before anything is written, so a bad range changes neither the camera
  // texts nor the action tables.
  if (!RecordRangeInTable(first, last, kWebAppCameras)) return;
  for (int i = first; i <= last; ++i) {
    for (std::size_t f = 0; f < fields.size(); ++f) (m.inputs.*fields[f])[static_cast<std::size_t>(i)] = defaults[f];
    // Camera i owns events 8·i to 8·i + 7; camera 2, for example, clears events 16..23.
    ClearActionEvents(m, EventSource::Cameras, 8 * i, 8 * i + 7);
  }
}

std::optional<SlotAddressRange> PlacedSlotAddress(std::string_view address, std::string_view count, int position) {
  // An empty address means no placed device, not address 0.
  if (address.empty()) return std::nullopt;
  const auto a = ParseWholeNumber(address, 0, kInputAddresses - 1);
  const auto n = ParseWholeNumber(count, 0, kInputAddresses);
  if (!a || !n) return std::nullopt;
  // Example: address 250 with count 7 reaches 257 and is refused; count 6 ends at 256 and passes.
  if (*a + *n > kInputAddresses) return std::nullopt;
  // Each address carries four key records from position·8 on; at position 15 a count of 2 ends at
  // 128 and fits, while a count of 3 reaches 132 and is refused. A count of 0 passes every check.
  if (position * kKeysPerSlot + *n * 4 > kKeysPerCombination) return std::nullopt;
  return SlotAddressRange{static_cast<int>(*a), static_cast<int>(*n)};
}

std::optional<SlotAddressRange> PlacedSlotAddress(const Model& m, int slot) {
  if (slot < 0 || slot >= kSlots) return std::nullopt;
  const auto s = static_cast<std::size_t>(slot);
  return PlacedSlotAddress(m.inputs.slotAddress[s], m.inputs.slotAddressCount[s], slot % kSlotsPerCombination);
}

void RebuildAddressTables(Model& m) {
  InputsData& in = m.inputs;
  // Only the thermostat flags are cleared; eventLedSource entries that no placed slot covers keep
  // their earlier values.
  in.inputThermoFlag.fill(0);
  for (int s = 0; s < kSlots; ++s) {
    const auto placed = PlacedSlotAddress(m, s);
    if (!placed) continue;
    const int c = s / kSlotsPerCombination;
    const int p = s % kSlotsPerCombination;
    // Example: slot 35 is combination 2, position 3, so its keys start at 2·128 + 3·8 = 280; with
    // address 10 and count 2, events 40..47 take the LED sources of keys 280..287.
    const int firstKey = c * kKeysPerCombination + p * kKeysPerSlot;
    for (int j = 0; j < placed->count * 4; ++j)
      in.eventLedSource[static_cast<std::size_t>(placed->address * 4 + j)] =
          in.keyLedSource[static_cast<std::size_t>(firstKey + j)];
    int thermoAddress = -1;
    const std::int16_t type = in.slotDeviceType[static_cast<std::size_t>(s)];
    if (type == kThermoPotType) thermoAddress = placed->address;
    else if (type == kThermoDisplayType || type == kTouchPanelThermoType) thermoAddress = placed->address + 2;
    // A display type at address 254 or 255 would point at 256 or 257, so no flag is set for it.
    if (thermoAddress >= 0 && thermoAddress < kInputAddresses)
      in.inputThermoFlag[static_cast<std::size_t>(thermoAddress)] = 1;
  }
}

void AssignCombinationTreeKeys(Model& m) {
  InputsData& in = m.inputs;
  // Area k (from 0, in the order the areas first appear among the named combinations) becomes node a<k+1>;
  // its combinations up to the first one without an area become its rooms c1, c2, ... in index order.
  std::unordered_map<std::string, std::size_t> areaNumber;
  // Combinations without an area keep 0 here; the second loop never reads them because it stops at
  // the first empty area.
  std::vector<std::size_t> areaOf(kCombinations);
  for (std::size_t c = 0; c < kCombinations; ++c) {
    const TextView area = in.combinationArea[c];
    // try_emplace offers the current map size, which is kept only for a new area, so areas are
    // numbered by first appearance and repeats reuse their number.
    if (!area.empty()) areaOf[c] = areaNumber.try_emplace(area.str(), areaNumber.size()).first->second;
  }
  std::vector<int> rooms(areaNumber.size(), 0);
  for (std::size_t c = 0; c < kCombinations && !in.combinationArea[c].empty(); ++c) {
    const std::size_t k = areaOf[c];
    const int r = ++rooms[k];
    // The room text moves into the name before the room is overwritten; swapping these lines would
    // lose it.
    in.combinationName[c] = in.combinationRoom[c];
    in.combinationRoom[c] = "Raum " + Dec(static_cast<std::int64_t>(k));
    // Example: the third room of area 1 (counted from 0) gets "a2b1c3".
    in.combinationTreeKey[c] = "a" + Dec(static_cast<std::int64_t>(k + 1)) + "b1c" + Dec(r);
  }
}

std::int16_t GetColorRed(std::int32_t colour) { return static_cast<std::int16_t>(colour & 0xFF); }
std::int16_t GetColorGreen(std::int32_t colour) { return static_cast<std::int16_t>((colour >> 8) & 0xFF); }
std::int16_t GetColorBlue(std::int32_t colour) { return static_cast<std::int16_t>((colour >> 16) & 0xFF); }

namespace {
// Field n (0..2) of an RgbText: the characters after the n-th "&" up to the next one.
std::string rgbField(std::string_view rgb, int n) {
  std::size_t start = 0;
  for (int i = 0; i < n; ++i) {
    const std::size_t amp = rgb.find('&', start);
    if (amp == std::string_view::npos) return "0";
    start = amp + 1;
  }
  const std::size_t end = rgb.find('&', start);
  // A field must be closed by its own "&": in "12&34&56" the blue field gives "0", and "12&&56&"
  // gives an empty green field.
  if (end == std::string_view::npos) return "0";
  return std::string(rgb.substr(start, end - start));
}
}  // namespace

std::string GetRgbTextRed(std::string_view rgb) { return rgbField(rgb, 0); }
std::string GetRgbTextGreen(std::string_view rgb) { return rgbField(rgb, 1); }
std::string GetRgbTextBlue(std::string_view rgb) { return rgbField(rgb, 2); }

}  // namespace zav
