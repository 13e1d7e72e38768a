/*
 * Fills a model so that every hardware table has content. NewProject resets it first. Loops then
 * write each combination's texts, a device in every third slot, every key's text and LED fields,
 * cells in each key link table, the actuator outputs and motor parameters, and the weather,
 * function, logic and thermostat records. Values come from the loop index taken modulo a range, so
 * each field cycles through several codes instead of repeating one. Record texts come from one
 * `text` call per record. RebuildAddressTables runs once the slots and keys are written and before
 * the link tables are filled.
 */
#include "support/full_model.h"

#include <string>

#include "model/conversions.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"

namespace zav::test {

namespace {
// Each text starts with the table word, a space and Dec of the record number, followed by the same
// suffix passed through ansi for every record.
std::string hostile(std::string_view what, int i) {
  return std::string(what) + " " + Dec(i) + ansi(" <Küche> & \"Bad\" 'Süd' 21°C ß\x01\t€");
}
}  // namespace

void FillEveryHardwareTable(Model& m, RecordText text) {
  // A null callback falls back to hostile, so every record text then carries that suffix.
  if (text == nullptr) text = hostile;
  // The fill starts from a new project, so any field no loop below writes keeps what NewProject
  // left there.
  NewProject(m);
  InputsData& in = m.inputs;
  static constexpr std::int16_t kTypes[] = {5, 68, 114, 119, 39, 76, 45, 40, 94, 69};
  for (int c = 0; c < kCombinations; ++c) {
    const auto ci = static_cast<std::size_t>(c);
    in.combinationArea[ci] = text("Bereich", c);
    in.combinationRoom[ci] = text("Raum", c);
    in.combinationName[ci] = text("Kombination", c);
  }
  // 128 devices of two addresses each cover every address; a weather station ends one combination early.
  for (int d = 0; d < 128; ++d) {
    // Devices go four to a combination, at positions 0, 3, 6 and 9. Device 5, for example, lands
    // in combination 1 at position 3, which is slot kSlotsPerCombination + 3.
    const int slot = (d / 4) * kSlotsPerCombination + (d % 4) * 3;
    const auto si = static_cast<std::size_t>(slot);
    // Device 5 gets type kTypes[5] = 76, address Dec(10) with a count of 2 (addresses 10 and 11),
    // button generation 1 and blink time 25.
    in.slotDeviceType[si] = kTypes[d % 10];
    in.slotAddress[si] = Dec(d * 2);
    in.slotAddressCount[si] = "2";
    in.slotButtonGeneration[si] = static_cast<std::int16_t>(d % 4);
    in.slotBlinkOnTime[si] = static_cast<std::int16_t>(20 + d);
  }
  in.slotDeviceType[21] = 75;  // combination 1: the devices at positions 6 and 9 are not written
  in.slotAddress[21] = "0";
  for (int k = 0; k < kKeys; ++k) {
    const auto ki = static_cast<std::size_t>(k);
    in.keyText[ki] = text("Taste", k);
    // The on brightness cycles every key, but the off brightness changes only every 16 keys, so
    // on/off pairs differ across keys.
    in.keyLedSource[ki] = static_cast<std::int16_t>(k % 1346);
    in.keyLedInverse[ki] = static_cast<std::int16_t>(k % 3);
    in.keyLedBrightnessOn[ki] = static_cast<std::int16_t>(k % 16);
    in.keyLedBrightnessOff[ki] = static_cast<std::int16_t>((k / 16) % 16);
    in.keyLedBlinkOn[ki] = static_cast<std::int16_t>(k % 2);
    // The mask keeps 24 bits: key 3000 gives 23,757,000, minus 16,777,216, which is 6,979,784.
    in.keyColourValueOn[ki] = (k * 7919) & 0xFFFFFF;
    in.keyRgbTextOn[ki] = "5&-3&" + Dec(k % 7) + "&";
  }
  RebuildAddressTables(m);
  m.functions.msaInputAddress1 = 1;
  m.functions.msaInputAddress2 = 2;

  ActionTableSet& keys = m.actions.keys;
  static constexpr std::int16_t kSwitchCodes[] = {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 16, 17, 18};
  for (int e = 0; e < kInputEvents; ++e) {
    const auto code = kSwitchCodes[e % 15];
    for (int j = 0; j < 3; ++j) {
      // Each event gets three regular switch cells, 101 outputs apart and wrapped at 512. Event
      // 200 with j = 2 writes output (600 + 202) % 512 = 290, and its decentral cell goes to
      // output 297.
      const int o = (e * 3 + j * 101) % 512;
      keys.regSwitch.set(e, o, 0, code);
      keys.regSwitch.set(e, o, 1, 400);
      keys.regSwitch.set(e, o, 2, 250);
      keys.dezSwitch.set(e, (o + 7) % 512, 0, code);
    }
    // Plane 0 of the event's dimmer cell cycles 1, 16, 17 by e % 3, and plane 1 alternates 0 and
    // 17.
    keys.dimmer.set(e, e % 128, 0, static_cast<std::int16_t>((e % 3 == 0) ? 1 : (e % 3 == 1) ? 16 : 17));
    keys.dimmer.set(e, e % 128, 1, static_cast<std::int16_t>((e % 2) ? 17 : 0));
    keys.dimmer.set(e, e % 128, 2, static_cast<std::int16_t>(e % 101));
    keys.dimmer.set(e, e % 128, 3, static_cast<std::int16_t>(e % 16));
    keys.timer.set(e, e % 64, 0, static_cast<std::int16_t>(1 + e % 6));
    keys.functionModule.set(e, e % 64, 0, static_cast<std::int16_t>(1 + e % 2));
    keys.audio.set(e, e % 32, 0, static_cast<std::int16_t>(1 + e % 23));
    keys.audioVolume.set(e, e % 32, 0, static_cast<std::int16_t>(e % 357));
    keys.clockSelection.set(e, e % 4, 0, static_cast<std::int16_t>(1 + e % 3));
  }

  ActuatorsData& a = m.actuators;
  for (std::size_t i = 0; i < ActuatorsData::kSwitchModules; ++i) {
    a.switchModuleSite[i] = text("Standort", static_cast<int>(i));
    a.switchModuleTechnology[i] = a.technologyList[i % 8];
  }
  for (std::size_t o = 0; o < ActuatorsData::kSwitchOutputs; ++o) {
    a.switchOutputText[o] = text("Ausgang", static_cast<int>(o));
    a.switchRestartState[o] = static_cast<std::int16_t>(o % 4);
  }
  for (std::size_t d = 0; d < ActuatorsData::kDimmerModules; ++d) {
    a.dimmerModuleSite[d] = text("Dimmer", static_cast<int>(d));
    a.dimmerModuleTechnology[d] = a.technologyList[20 + d % 7];
  }
  for (std::size_t n = 0; n < ActuatorsData::kDimmerChannels; ++n) {
    a.dimmerOutputText[n] = text("Kanal", static_cast<int>(n));
    a.dimmerRestartState[n] = static_cast<std::int16_t>(n % 101);
    a.dimmerOperatingMode[n] = static_cast<std::int16_t>(n % 2);
    a.dimmerCurveSetting[n] = Dec(static_cast<int>(n % 2));
  }
  for (std::size_t i = 0; i < ActuatorsData::kDezActuators; ++i)
    a.dezActuatorTechnology[i] = a.technologyList[40 + i % 3];
  for (std::size_t n = 0; n < ActuatorsData::kDezOutputs; ++n) {
    a.dezOutputText[n] = text("DEZ", static_cast<int>(n));
    a.dezRelayDriveEco[n] = Dec(static_cast<int>(n % 2));
    a.dezRestartState[n] = static_cast<std::int16_t>(n % 3);
  }
  // Both motor tables, regular and decentral, receive identical values.
  for (MotorParameterTables* p : {&a.regMotorParameters, &a.dezMotorParameters}) {
    for (std::size_t n = 0; n < MotorParameterTables::kOutputs; ++n) {
      const int i = static_cast<int>(n);
      p->driveType[n] = a.driveTypeList[n % ActuatorsData::kDriveTypes];
      // A source text is a one-digit prefix before a number. Output 300 gives "1" + Dec(1500 %
      // 1346), that is 154.
      p->lowerLimitSource[n] = "1" + Dec((i * 5) % 1346);
      p->cleaningLockSource[n] = "1" + Dec((i * 3) % 1346);
      // The prefix alternates by parity: odd outputs get "1", even ones "0".
      p->weatherLockSource[n] = (i % 2 ? "1" : "0") + Dec(i);
      p->lockoutSource[n] = "1" + Dec(834 + i);
      p->lowerLimitPosition[n] = Dec(i % 1001);
      p->keyFunction[n] = Dec(i % 3);
      p->cleaningLockMode[n] = Dec(i % 4);
      p->weatherLockMode[n] = Dec(i % 3);
    }
  }

  FunctionsData& f = m.functions;
  for (int w = 0; w < kWeatherFunctions; ++w) {
    const auto wi = static_cast<std::size_t>(w);
    f.weatherEnabledText[wi] = "1";
    f.weatherInsideTempMode[wi] = static_cast<std::int16_t>(w % 3);
    f.weatherGateOption[wi] = static_cast<std::int16_t>(w % 4);
    f.weatherGateOutput1[wi] = static_cast<std::int16_t>(w * 16);
    f.weatherGateOutput2[wi] = static_cast<std::int16_t>(512 + w);
  }
  for (int i = 0; i < kFunctionModules; ++i) {
    const auto fi = static_cast<std::size_t>(i);
    f.functionModuleActive[fi] = "1";
    f.functionModuleDescription[fi] = text("Funktion", i);
    f.functionModuleEnableMode[fi] = Dec(i % 4);
    f.functionModuleType[fi] = Dec(14 + i % 3);
    f.functionModuleEnable0[fi] = Dec(i * 8);
    f.functionModuleEnable1[fi] = Dec(512 + i);
    f.functionModuleSelect0[fi] = Dec(834 + i);
    f.functionModuleSelect1[fi] = Dec(i * 8);
  }
  for (int l = 0; l < kLogicModules; ++l) {
    const auto li = static_cast<std::size_t>(l);
    f.logicActive[li] = "1";
    f.logicDescription[li] = text("Logik", l);
    f.logicInputCount[li] = Dec(l % 3);
    f.logicInput1[li] = Dec(l);
    f.logicInput2[li] = Dec(520 + l);
    f.logicInput3[li] = Dec(900 + l);
  }
  for (int t = 0; t < kThermostats; ++t) {
    const auto ti = static_cast<std::size_t>(t);
    f.thermostatSensorAddress[ti] = Dec(t * 2);
    f.thermostatName[ti] = text("Thermostat", t);
    f.thermostatSensor2[ti] = "Thermo-Adresse i" + Dec(t) + ":";
    // All seven input fields of thermostat t receive the same source, (t * 4) % 1346.
    for (auto* input : {&f.thermostatHeatCoolInput, &f.thermostatNightInput, &f.thermostatAbsenceInput,
                        &f.thermostatComfortInput, &f.thermostatBoostInput, &f.thermostatWindowInput,
                        &f.thermostatValveTestInput})
      (*input)[ti] = Dec((t * 4) % 1346);
  }
}

}  // namespace zav::test
