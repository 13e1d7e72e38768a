// The sections of the project file that hold the actuator tables: switch modules (8, 9, 11), their Motor-G2
// sets (10), dimmer modules (12..15), audio slots (38), decentral actuators (39, 40, 42) and their Motor-G2
// sets (41). Each is one value list line after its heading.
#include "model/model.h"
#include "projectfile/sections.h"
#include "projectfile/setup_reader.h"
#include "projectfile/setup_writer.h"

namespace zav {

namespace {

using A = ActuatorsData;
// Each switch module has four Motor-G2 sets. Section 10 writes entries mod*8+0..3, so entries
// mod*8+4..7 never appear in that section.
constexpr int kMotorsPerModule = 4;
// Section 38 has five reserve values after the fields of each audio slot.
constexpr int kAudioReserves = 5;
// Section 41 may end after the sets of addresses 0..127.
constexpr std::size_t kDezMotorShortFormValues = 128 * 2 * MotorParameterTables::kFields;
// From this file version on, the REG Motor-G2 sets of module m lie at m*8 + motor; before, at m*4 + motor.
constexpr int kFirstVersionWithModuleStride8 = 11103;

// Writes the kFields values of set n, one from each field table in field order.
// ActuatorCursor::motorSet reads them back in the same order, so the two must keep that order
// together.
void writeMotorSet(SetupWriter& w, const MotorParameterTables& t, std::size_t n) {
  for (int f = 0; f < MotorParameterTables::kFields; ++f) w.listText(t.field(f)[n]);
}

// The values of one list line in order; every value past the end of the line is a failing statement.
class ActuatorCursor : public ListValues {
 public:
  using ListValues::ListValues;
  // If passOverAfterEnd reports that the line ended before this set, no field is read and entry n
  // keeps its values. Otherwise each field table gets its next value at entry n.
  void motorSet(MotorParameterTables& t, std::size_t n) {
    if (passOverAfterEnd(MotorParameterTables::kFields)) return;
    for (int f = 0; f < MotorParameterTables::kFields; ++f) text(t.field(f)[n]);
  }
};

}  // namespace

// Writes the value list of one actuator section. Numbers outside 8..15 and 38..42 return before
// endList, so nothing is written for them. Each case's value order must match the same case in
// ReadActuatorsSection.
void WriteActuatorsSection(int number, const Model& m, SetupWriter& w) {
  const A& a = m.actuators;
  switch (number) {
    case 8:
      for (std::size_t n = 0; n < A::kSwitchOutputs; ++n) {
        w.listText(a.switchOutputText[n]);
        w.listNumber(a.switchOutputColour[n]);
        w.listText(a.switchOutputTag[n]);
      }
      break;
    case 9:
      for (auto v : a.switchRestartState) w.listNumber(v);
      break;
    case 10:
      // Entries are taken at mod*8 + motor, the layout that readers from
      // kFirstVersionWithModuleStride8 on expect. For example, module 2, motor 3 is entry 19.
      for (std::size_t mod = 0; mod < A::kSwitchModules; ++mod)
        for (std::size_t k = 0; k < kMotorsPerModule; ++k) writeMotorSet(w, a.regMotorParameters, mod * 8 + k);
      break;
    case 11:
      for (std::size_t mod = 0; mod < A::kSwitchModules; ++mod) {
        w.listText(a.switchModuleSite[mod]);
        w.listText(a.switchModuleTechnology[mod]);
      }
      break;
    case 12:
      for (std::size_t c = 0; c < A::kDimmerChannels; ++c) {
        w.listText(a.dimmerOutputText[c]);
        w.listNumber(a.dimmerOutputColour[c]);
        w.listText(a.dimmerOutputTag[c]);
      }
      break;
    case 13:
      for (auto v : a.dimmerRestartState) w.listNumber(v);
      break;
    case 14:
      for (std::size_t c = 0; c < A::kDimmerChannels; ++c) {
        w.listNumber(a.dimmerOperatingMode[c]);
        w.listText(a.dimmerCurveSetting[c]);
        w.listText(a.dimmerLowerLimit[c]);
        w.listText(a.dimmerUpperLimit[c]);
        w.listText(a.dimmerManualSpeed[c]);
      }
      break;
    case 15:
      for (std::size_t mod = 0; mod < A::kDimmerModules; ++mod) {
        w.listText(a.dimmerModuleSite[mod]);
        w.listText(a.dimmerModuleTechnology[mod]);
      }
      break;
    case 38:
      // The reserve texts are always written as these fixed words, whatever the slot holds.
      for (std::size_t s = 0; s < A::kAudioSlots; ++s) {
        // upnpSlotField counts its fields from 1, so the loop runs 1..kAudioSlotFields.
        for (int f = 1; f <= A::kAudioSlotFields; ++f) w.listText(a.upnpSlotField(f)[s]);
        for (int r = 1; r <= kAudioReserves; ++r) w.listRaw("Reserve_" + std::to_string(r));
      }
      break;
    case 39:
      for (std::size_t n = 0; n < A::kDezOutputs; ++n) {
        w.listText(a.dezOutputText[n]);
        w.listNumber(a.dezOutputColour[n]);
        w.listText(a.dezOutputTag[n]);
        w.listText(a.dezRelayDriveEco[n]);
      }
      break;
    case 40:
      for (auto v : a.dezRestartState) w.listNumber(v);
      break;
    case 41:
      // All kDezOutputs sets are written: the long form. The reader also accepts the short form.
      for (std::size_t n = 0; n < A::kDezOutputs; ++n) writeMotorSet(w, a.dezMotorParameters, n);
      break;
    case 42:
      for (std::size_t addr = 0; addr < A::kDezActuators; ++addr) {
        w.listText(a.dezActuatorSite[addr]);
        w.listText(a.dezActuatorTechnology[addr]);
      }
      break;
    default:
      return;
  }
  w.endList();
}

// Reads one actuator section's list line into the model. The range check returns before a cursor
// is made, so sections handled by other readers are left alone.
void ReadActuatorsSection(int number, Model& m, SetupReader& r) {
  if (!((number >= 8 && number <= 15) || (number >= 38 && number <= 42))) return;
  A& a = m.actuators;
  ActuatorCursor in(r);
  if (!in.open()) return;  // the file has ended (skipping mode): everything keeps its value
  switch (number) {
    case 8:
      for (std::size_t n = 0; n < A::kSwitchOutputs; ++n) {
        in.text(a.switchOutputText[n]);
        in.int32(a.switchOutputColour[n]);
        in.text(a.switchOutputTag[n]);
      }
      break;
    case 9:
      for (auto& v : a.switchRestartState) in.int16(v);
      break;
    case 10: {
      // Older files packed each module's four sets at stride 4. For example, module 2, motor 1 is
      // entry 9 there, and entry 17 from kFirstVersionWithModuleStride8 on.
      const std::size_t stride = r.version() >= kFirstVersionWithModuleStride8 ? 8 : 4;
      for (std::size_t mod = 0; mod < A::kSwitchModules; ++mod)
        for (std::size_t k = 0; k < kMotorsPerModule; ++k) in.motorSet(a.regMotorParameters, mod * stride + k);
      break;
    }
    case 11:
      for (std::size_t mod = 0; mod < A::kSwitchModules; ++mod) {
        in.text(a.switchModuleSite[mod]);
        in.text(a.switchModuleTechnology[mod]);
      }
      break;
    case 12:
      for (std::size_t c = 0; c < A::kDimmerChannels; ++c) {
        in.text(a.dimmerOutputText[c]);
        in.int32(a.dimmerOutputColour[c]);
        in.text(a.dimmerOutputTag[c]);
      }
      break;
    case 13:
      for (auto& v : a.dimmerRestartState) in.int16(v);
      break;
    case 14:
      for (std::size_t c = 0; c < A::kDimmerChannels; ++c) {
        in.int16(a.dimmerOperatingMode[c]);
        in.text(a.dimmerCurveSetting[c]);
        in.text(a.dimmerLowerLimit[c]);
        in.text(a.dimmerUpperLimit[c]);
        in.text(a.dimmerManualSpeed[c]);
      }
      break;
    case 15:
      for (std::size_t mod = 0; mod < A::kDimmerModules; ++mod) {
        in.text(a.dimmerModuleSite[mod]);
        in.text(a.dimmerModuleTechnology[mod]);
      }
      break;
    case 38:
      for (std::size_t s = 0; s < A::kAudioSlots; ++s) {
        for (int f = 1; f <= A::kAudioSlotFields; ++f) in.text(a.upnpSlotField(f)[s]);
        // The writer puts fixed Reserve_ words here, but the reader stores whatever the five
        // reserve values hold.
        in.text(a.upnpSlotReserve1[s]);
        in.text(a.upnpSlotReserve2[s]);
        in.text(a.upnpSlotReserve3[s]);
        in.text(a.upnpSlotReserve4[s]);
        in.text(a.upnpSlotReserve5[s]);
      }
      break;
    case 39:
      for (std::size_t n = 0; n < A::kDezOutputs; ++n) {
        in.text(a.dezOutputText[n]);
        in.int32(a.dezOutputColour[n]);
        in.text(a.dezOutputTag[n]);
        in.text(a.dezRelayDriveEco[n]);
      }
      break;
    case 40:
      for (auto& v : a.dezRestartState) in.int16(v);
      break;
    case 41:
      for (std::size_t n = 0; n < A::kDezOutputs; ++n) {
        // The short form ends right after the sets of address 127; addresses 128..255 keep their values.
        if (in.position() == kDezMotorShortFormValues && in.size() == kDezMotorShortFormValues) break;
        in.motorSet(a.dezMotorParameters, n);
      }
      break;
    case 42:
      for (std::size_t addr = 0; addr < A::kDezActuators; ++addr) {
        in.text(a.dezActuatorSite[addr]);
        in.text(a.dezActuatorTechnology[addr]);
      }
      break;
    default:
      break;
  }
}

}  // namespace zav
