// The sections of the project file that hold the combinations, slots, keys, LEDs, radio data, app properties
// and cameras. Slot and key data are written for the existing combinations only (non-empty area), in
// ascending order; the reader decides existence by the areas it has just read.
#include "model/conversions.h"
#include "model/model.h"
#include "projectfile/sections.h"
#include "projectfile/setup_reader.h"
#include "projectfile/setup_writer.h"

namespace zav {

namespace {

using Index = std::size_t;

// A combination exists when its area text is non-empty. Sections 6, 26, 27, 29 and 32 hold values
// only for existing combinations, so their value counts follow these areas.
bool exists(const InputsData& in, int c) { return !in.combinationArea[static_cast<Index>(c)].empty(); }

// Colours travel in the file only for slots that hold a device of an RGB generation. The reader learns the
// generations only of slots with a device, so the writer asks for both; otherwise a generation left on an
// empty slot would shift every later value of the line.
bool carriesColours(const InputsData& in, Index s) {
  // For example, a slot with a device and generation 0 carries no colours, and neither does an
  // empty slot with generation 2.
  return in.slotDeviceType[s] != kEmptySlotDeviceType && in.slotButtonGeneration[s] > 0;
}

// Section 6: first the area of every combination, then, after a progress step, one line with each
// existing combination's used flag, room and layout, three values per slot and two per key.
void writeCombinations(const InputsData& in, SetupWriter& w) {
  for (const std::string& area : in.combinationArea) w.listText(area);
  w.endList();
  w.progressStep();
  for (int c = 0; c < kCombinations; ++c) {
    if (!exists(in, c)) continue;
    const Index ci = static_cast<Index>(c);
    w.listNumber(in.combinationUsed[ci]);
    w.listText(in.combinationRoom[ci]);
    w.listNumber(in.combinationLayout[ci]);
    for (int p = 0; p < kSlotsPerCombination; ++p) {
      const Index s = slotOf(c, p);
      w.listNumber(in.slotDeviceType[s]);
      w.listText(in.slotAddress[s]);
      w.listText(in.slotAddressCount[s]);
    }
    for (int i = 0; i < kKeysPerCombination; ++i) {
      w.listText(in.keyText[keyOf(c, i)]);
      w.listNumber(in.keyLedSource[keyOf(c, i)]);
    }
  }
  w.endList();
}

// The area line is read first, so exists() in the second part sees the areas just read. If that
// line cannot be opened, the areas already in the model decide.
void readCombinations(InputsData& in, SetupReader& r) {
  if (ListValues v(r); v.open()) {
    for (auto& area : in.combinationArea) v.text(area);
  }
  r.progressStep();
  ListValues v(r);
  if (!v.open()) return;
  for (int c = 0; c < kCombinations; ++c) {
    if (!exists(in, c)) continue;
    const Index ci = static_cast<Index>(c);
    v.int16(in.combinationUsed[ci]);
    v.text(in.combinationRoom[ci]);
    v.int16(in.combinationLayout[ci], 0, kNoFrameLayout);
    for (int p = 0; p < kSlotsPerCombination; ++p) {
      const Index s = slotOf(c, p);
      v.int16(in.slotDeviceType[s], 1, kMaxSlotDeviceType);
      std::string_view address, count;
      // Both values are taken raw before anything is stored, so a rejected pair still uses up its
      // two positions and the rest of the line stays aligned.
      const bool haveAddress = v.raw(address);
      const bool haveCount = v.raw(count);
      // If either value is missing, the slot keeps its old address and count.
      if (!haveAddress || !haveCount) continue;
      // Address and count decide event and key indices: a placed device must stay inside both tables.
      if (!address.empty() && !PlacedSlotAddress(address, count, p)) {
        // A non-empty address that fails the check is an error, and the slot keeps its old values.
        // An empty address skips the check and is stored.
        r.fail();
        continue;
      }
      in.slotAddress[s].assign(address);
      in.slotAddressCount[s].assign(count);
    }
    for (int i = 0; i < kKeysPerCombination; ++i) {
      v.text(in.keyText[keyOf(c, i)]);
      v.int16(in.keyLedSource[keyOf(c, i)], 0, kMaxLedFeedbackCode);
    }
  }
}

// Section 7 covers every combination, existing or not: its tree key, then its name.
void writeTreeKeys(const InputsData& in, SetupWriter& w) {
  for (Index c = 0; c < kCombinations; ++c) {
    w.listText(in.combinationTreeKey[c]);
    w.listText(in.combinationName[c]);
  }
  w.endList();
}

void readTreeKeys(InputsData& in, SetupReader& r) {
  ListValues v(r);
  if (!v.open()) return;
  for (Index c = 0; c < kCombinations; ++c) {
    v.text(in.combinationTreeKey[c]);
    v.text(in.combinationName[c]);
  }
}

// Writes a whole table as one list line, in index order.
template <typename Table>
void writeNumbers(const Table& table, SetupWriter& w) {
  for (auto n : table) w.listNumber(n);
  w.endList();
}

// Section 27: for each existing combination, four values per key, then two blink times per slot.
void writeKeyLedParameters(const InputsData& in, SetupWriter& w) {
  for (int c = 0; c < kCombinations; ++c) {
    if (!exists(in, c)) continue;
    for (int i = 0; i < kKeysPerCombination; ++i) {
      const Index k = keyOf(c, i);
      w.listNumber(in.keyLedBrightnessOn[k]);
      w.listNumber(in.keyLedBrightnessOff[k]);
      w.listNumber(in.keyLedBlinkOn[k]);
      w.listNumber(in.keyLedBlinkOff[k]);
    }
    for (int p = 0; p < kSlotsPerCombination; ++p) {
      w.listNumber(in.slotBlinkOnTime[slotOf(c, p)]);
      w.listNumber(in.slotBlinkOffTime[slotOf(c, p)]);
    }
  }
  w.endList();
}

void readKeyLedParameters(InputsData& in, SetupReader& r) {
  ListValues v(r);
  if (!v.open()) return;
  for (int c = 0; c < kCombinations; ++c) {
    if (!exists(in, c)) continue;
    for (int i = 0; i < kKeysPerCombination; ++i) {
      const Index k = keyOf(c, i);
      v.int16(in.keyLedBrightnessOn[k]);
      v.int16(in.keyLedBrightnessOff[k]);
      v.int16(in.keyLedBlinkOn[k]);
      v.int16(in.keyLedBlinkOff[k]);
    }
    for (int p = 0; p < kSlotsPerCombination; ++p) {
      v.int16(in.slotBlinkOnTime[slotOf(c, p)]);
      v.int16(in.slotBlinkOffTime[slotOf(c, p)]);
    }
  }
}

// For each existing combination, writes the generation of every slot with a device first. Then,
// for each slot that carries colours, it writes six values per key of that slot. Both parts use
// carriesColours or the device type, as the reader does.
void writeRgbParameters(const InputsData& in, SetupWriter& w) {
  for (int c = 0; c < kCombinations; ++c) {
    if (!exists(in, c)) continue;
    for (int p = 0; p < kSlotsPerCombination; ++p)
      if (in.slotDeviceType[slotOf(c, p)] != kEmptySlotDeviceType) w.listNumber(in.slotButtonGeneration[slotOf(c, p)]);
    for (int p = 0; p < kSlotsPerCombination; ++p) {
      if (!carriesColours(in, slotOf(c, p))) continue;
      for (int k = 0; k < kKeysPerSlot; ++k) {
        // Slot p's keys are p*kKeysPerSlot onwards within the combination. With 4 keys per slot,
        // slot 2 would use keys 8..11.
        const Index key = keyOf(c, p * kKeysPerSlot + k);
        w.listNumber(in.keyColourValueOn[key]);
        w.listNumber(in.keyColourValueOff[key]);
        w.listText(in.keyRgbTextOn[key]);
        w.listText(in.keyRgbTextOff[key]);
        w.listNumber(in.keyColourNumberOn[key]);
        w.listNumber(in.keyColourNumberOff[key]);
      }
    }
  }
  w.endList();
}

// Reads in the order writeRgbParameters writes. The generations of a combination are read before
// its colour part, so carriesColours sees them.
void readRgbParameters(InputsData& in, SetupReader& r) {
  ListValues v(r);
  if (!v.open()) return;
  for (int c = 0; c < kCombinations; ++c) {
    if (!exists(in, c)) continue;
    for (int p = 0; p < kSlotsPerCombination; ++p)
      if (in.slotDeviceType[slotOf(c, p)] != kEmptySlotDeviceType)
        v.int16(in.slotButtonGeneration[slotOf(c, p)], 0, kMaxButtonGeneration);
    for (int p = 0; p < kSlotsPerCombination; ++p) {
      if (!carriesColours(in, slotOf(c, p))) continue;
      for (int k = 0; k < kKeysPerSlot; ++k) {
        const Index key = keyOf(c, p * kKeysPerSlot + k);
        v.int32(in.keyColourValueOn[key]);
        v.int32(in.keyColourValueOff[key]);
        v.text(in.keyRgbTextOn[key]);
        v.text(in.keyRgbTextOff[key]);
        v.int16(in.keyColourNumberOn[key], 0, kLedPresetColours - 1);
        v.int16(in.keyColourNumberOff[key], 0, kLedPresetColours - 1);
      }
    }
  }
}

// Section 32: eight values per slot of each existing combination, then, after a progress step, one
// line with three values per receiver.
void writeRadio(const InputsData& in, SetupWriter& w) {
  for (int c = 0; c < kCombinations; ++c) {
    if (!exists(in, c)) continue;
    for (int p = 0; p < kSlotsPerCombination; ++p) {
      const Index s = slotOf(c, p);
      w.listText(in.slotRadioId[s]);
      w.listText(in.slotRadioKey[s]);
      w.listText(in.slotRadioReserveText[s]);
      w.listNumber(in.slotRadioReceiver[s]);
      w.listNumber(in.slotRadioLayout[s]);
      w.listNumber(in.slotLuxThreshold[s]);
      w.listNumber(in.slotRadioReserve1[s]);
      w.listNumber(in.slotRadioReserve2[s]);
    }
  }
  w.endList();
  w.progressStep();
  for (Index n = 0; n < kRadioReceivers; ++n) {
    w.listNumber(in.radioReceiverActive[n]);
    w.listNumber(in.radioReceiverChanged[n]);
    w.listText(in.radioReceiverLocation[n]);
  }
  w.endList();
}

void readRadio(InputsData& in, SetupReader& r) {
  if (ListValues v(r); v.open()) {
    for (int c = 0; c < kCombinations; ++c) {
      if (!exists(in, c)) continue;
      for (int p = 0; p < kSlotsPerCombination; ++p) {
        const Index s = slotOf(c, p);
        v.text(in.slotRadioId[s]);
        v.text(in.slotRadioKey[s]);
        v.text(in.slotRadioReserveText[s]);
        // A receiver number picks a receiver record: 0..15, or 255 for none.
        std::int16_t receiver = 0;
        // int16 accepts 0..kNoRadioReceiver, which includes numbers from kRadioReceivers up to
        // below kNoRadioReceiver. Those are refused here as an error and the old receiver stays;
        // for example, 20 fails and 255 is stored.
        if (v.int16(receiver, 0, kNoRadioReceiver)) {
          if (receiver < kRadioReceivers || receiver == kNoRadioReceiver) in.slotRadioReceiver[s] = receiver;
          else r.fail();
        }
        v.int16(in.slotRadioLayout[s], 0, kMaxRadioLayout);
        v.int16(in.slotLuxThreshold[s]);
        v.int16(in.slotRadioReserve1[s]);
        v.int16(in.slotRadioReserve2[s]);
      }
    }
  }
  // The receiver line is read even if the slot line could not be opened.
  r.progressStep();
  ListValues v(r);
  if (!v.open()) return;
  for (Index n = 0; n < kRadioReceivers; ++n) {
    v.byte(in.radioReceiverActive[n]);
    v.byte(in.radioReceiverChanged[n]);
    v.text(in.radioReceiverLocation[n]);
  }
}

void writeWebApp(const InputsData& in, SetupWriter& w) {
  w.textLine(in.installationTitle);
  for (const std::string& reserve : in.webAppReserve) w.textLine(reserve);
  for (const AppKeyProperties& record : in.appKeyPropertyRecord)
    for (const std::string& field : record) w.listText(field);
  w.endList();
}

// The title and the reserve texts are single lines; the app key records then share one list line.
void readWebApp(InputsData& in, SetupReader& r) {
  r.text(in.installationTitle);
  for (auto& reserve : in.webAppReserve) r.text(reserve);
  ListValues v(r);
  if (!v.open()) return;
  for (std::size_t e = 0; e < in.appKeyPropertyRecord.size(); ++e) {
    // Before record e, passOverAfterEnd is given the number of values that records e..end hold.
    // With 3 records, at e = 1 it gets 2*kAppPropertyFields. If it returns true, reading stops and
    // the remaining records keep their values.
    if (v.passOverAfterEnd(static_cast<int>(in.appKeyPropertyRecord.size() - e) * kAppPropertyFields)) return;
    for (auto& field : in.appKeyPropertyRecord[e]) v.text(field);
  }
}

// Field order comes from AppCameraFields, the same list readAppCameras walks.
void writeAppCameras(const InputsData& in, SetupWriter& w) {
  for (Index i = 0; i < kAppCameras; ++i)
    for (auto field : AppCameraFields()) w.listText((in.*field)[i]);
  w.endList();
}

void readAppCameras(InputsData& in, SetupReader& r) {
  ListValues v(r);
  if (!v.open()) return;
  for (Index i = 0; i < kAppCameras; ++i)
    for (auto field : AppCameraFields()) v.text((in.*field)[i]);
}

// Field order comes from WebAppCameraFields, the same list readWebAppCameras walks.
void writeWebAppCameras(const InputsData& in, SetupWriter& w) {
  for (Index i = 0; i < kWebAppCameras; ++i)
    for (auto field : WebAppCameraFields()) w.listText((in.*field)[i]);
  w.endList();
}

void readWebAppCameras(InputsData& in, SetupReader& r) {
  ListValues v(r);
  if (!v.open()) return;
  for (Index i = 0; i < kWebAppCameras; ++i) {
    for (auto field : WebAppCameraFields()) v.text((in.*field)[i]);
    // A lifetime outside 120..3600 s opens as 120; one that is no number is an error and also leaves 120.
    auto lifetime = in.webAppCameraStreamLifetime[i];
    std::int16_t seconds = 0;
    if (!r.toInt16(lifetime, seconds) || !StreamLifetimeInRange(lifetime)) lifetime = Dec(kMinStreamLifetime);
  }
}

}  // namespace

// Dispatches by section number; others write nothing. Section 26 writes one inverse flag per key
// of existing combinations only.
void WriteInputsSection(int number, const Model& m, SetupWriter& w) {
  const InputsData& in = m.inputs;
  switch (number) {
    case 6: writeCombinations(in, w); break;
    case 7: writeTreeKeys(in, w); break;
    case 24: writeNumbers(in.inputThermoFlag, w); break;
    case 25: writeNumbers(in.eventLedSource, w); break;
    case 26:
      for (int c = 0; c < kCombinations; ++c)
        if (exists(in, c))
          for (int i = 0; i < kKeysPerCombination; ++i) w.listNumber(in.keyLedInverse[keyOf(c, i)]);
      w.endList();
      break;
    case 27: writeKeyLedParameters(in, w); break;
    case 28: writeNumbers(in.ledPresetColour, w); break;
    case 29: writeRgbParameters(in, w); break;
    case 32: writeRadio(in, w); break;
    case 33: writeWebApp(in, w); break;
    case 34: writeAppCameras(in, w); break;
    case 35: writeWebAppCameras(in, w); break;
    default: break;
  }
}

// Sections 24, 25 and 28 read whole tables. Sections 26, 27, 29 and 32 take only the values of
// combinations that exist by the areas section 6 left in the model.
void ReadInputsSection(int number, Model& m, SetupReader& r) {
  InputsData& in = m.inputs;
  switch (number) {
    case 6: readCombinations(in, r); break;
    case 7: readTreeKeys(in, r); break;
    case 24:
      if (ListValues v(r); v.open()) {
        for (auto& flag : in.inputThermoFlag) v.int16(flag);
      }
      break;
    case 25:
      if (ListValues v(r); v.open()) {
        for (auto& source : in.eventLedSource) v.int16(source, 0, kMaxLedFeedbackCode);
      }
      break;
    case 26:
      if (ListValues v(r); v.open()) {
        for (int c = 0; c < kCombinations; ++c)
          if (exists(in, c))
            for (int i = 0; i < kKeysPerCombination; ++i) v.int16(in.keyLedInverse[keyOf(c, i)]);
      }
      break;
    case 27: readKeyLedParameters(in, r); break;
    case 28:
      if (ListValues v(r); v.open()) {
        for (auto& colour : in.ledPresetColour) v.int32(colour);
      }
      break;
    case 29: readRgbParameters(in, r); break;
    case 32: readRadio(in, r); break;
    case 33: readWebApp(in, r); break;
    case 34: readAppCameras(in, r); break;
    case 35: readWebAppCameras(in, r); break;
    default: break;
  }
}

}  // namespace zav
