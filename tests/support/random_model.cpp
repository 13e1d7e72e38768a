/*
 * Builds project models full of seeded random values for round trips through the project file. One
 * RandomFill owns the only random engine and a running byte count, and each Fill function draws
 * from it for one domain of the model, so a seed yields the same model only while the calls and
 * their draws stay in the same order. In maximal mode the fills choose values the editors and
 * windows accept and put every optional record in use; otherwise they draw wider ranges and skip
 * some records. MakeMaximalModel starts from a new project, runs the five fills in a fixed order
 * and can report the bytes filled.
 */
#include "support/random_model.h"

#include <vector>

#include "model/conversions.h"
#include "model/new_project.h"

namespace zav::test {

// The length is drawn from shortest_..longest_ first, then one draw per character; with both at 40
// a call always returns 40 characters and adds 40 to the payload.
std::string RandomFill::text() {
  std::string s(static_cast<std::size_t>(num(shortest_, longest_)), ' ');
  for (char& c : s) c = static_cast<char>(num(32, 255));
  payload_ += s.size();
  return s;
}

void FillProjectGlobals(Model& m, RandomFill& r) {
  ProjectGlobals& p = m.project;
  // Notes of several lines; a maximal project holds as much as the notes box takes.
  std::string notes = r.maximal() ? std::string() : r.text();
  while (r.maximal() && notes.size() < 50000) notes += r.text() + "\r\n";
  // With 40-character texts each piece is 42 characters (text plus CR LF), so 1191 pieces give
  // 50022 characters and the resize cuts the last 22.
  if (r.maximal()) notes.resize(50000);
  // The file carries line breaks as the characters 250 and 253, which therefore cannot stand for themselves.
  for (char& c : notes)
    if (c == '\xFA' || c == '\xFD') c = '.';
  // The notes are assigned only after the replacement, so neither reserved byte reaches the model.
  p.notes = notes;
  // A fixed hexadecimal text, not drawn, only counted in the payload.
  p.id = r.counted("0123456789ABCDEF");
  p.legacyCatchUpSwitch = r.i16();
  p.legacyCatchUpDimmer = r.i16();
  p.legacyCatchUpTimer = r.i16();
  // The three flags get only 0 or 1, unlike the catch-up values above, which span the whole 16-bit
  // range.
  p.legacyManualSelectionFlag = r.i16(0, 1);
  p.legacyMidnightFlag = r.i16(0, 1);
  p.legacyRestartFlag = r.i16(0, 1);
  // i32 takes the engine's raw 32-bit output, so every bit pattern can occur, and counts 4 payload
  // bytes.
  p.blindRunTime = r.i32();
  p.blindTiltUpTime = r.i16();
  p.blindTiltDownTime = r.i16();
  p.blindTiltPause = r.i16();
  p.blindMaxTilts = r.i16();
}

namespace {

// A value the action editor could store in a plane of a table.
std::int16_t validCell(RandomFill& r, LinkTarget target, int plane) {
  // Picks per target and per plane from the values the action editor offers; planes past those
  // listed fall to the last branch of their target.
  switch (target) {
    case LinkTarget::RegSwitch:
    case LinkTarget::DezSwitch: {
      if (plane > 0) return r.i16(0, 1000);
      // Fifteen action codes, picked by an index 0..14; 8, 9 and 10 are not among them.
      static constexpr std::int16_t kCodes[] = {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 16, 17, 18};
      return kCodes[r.num(0, 14)];
    }
    case LinkTarget::Dimmer:
      // Planes 0 and 1 each combine a low bit with bit 4, giving only 0, 1, 16 or 17.
      if (plane == 0) return static_cast<std::int16_t>(r.num(0, 1) + 16 * r.num(0, 1));
      if (plane == 1) return static_cast<std::int16_t>(r.num(0, 1) + 16 * r.num(0, 1));
      if (plane == 2) return r.i16(1, 100);
      return r.i16(0, 15);
    case LinkTarget::Timer: return r.i16(1, 6);
    case LinkTarget::FunctionModule: return r.i16(1, 2);
    case LinkTarget::Audio: return r.i16(1, 23);
    // Volume 1..100, with 256 added half the time: 1..100 or 257..356.
    case LinkTarget::AudioVolume: return static_cast<std::int16_t>(r.i16(1, 100) + 256 * r.num(0, 1));
    case LinkTarget::ClockSelection: return r.i16(1, 3);
  }
  // Reached only for a target outside the cases listed above.
  return 0;
}

}  // namespace

// Visits every table of every event source; tables that are not present are left as they are.
void FillActionTables(Model& m, RandomFill& r, int cellsPerTable) {
  for (EventSource s : kEventSources)
    for (LinkTarget target : kLinkTargets) {
      LinkTable& t = m.actions.of(s).table(target);
      if (!t.present()) continue;
      // Switch tables need a non-zero action code in plane 0, so the non-maximal branch below
      // draws plane 0 from 1.
      const bool switchTable = target == LinkTarget::RegSwitch || target == LinkTarget::DezSwitch;
      auto fill = [&](int e, int k) {
        for (int p = 0; p < t.planes(); ++p) {
          if (r.maximal()) {
            t.set(e, k, p, validCell(r, target, p));
          } else {
            // Any cell value; a switch cell's planes 1 and 2 are only kept beside a non-zero action code.
            t.set(e, k, p, r.i16((switchTable && p == 0) ? 1 : 0, 32767));
          }
        }
      };
      // A negative count fills every cell of every plane, as the maximal model uses it.
      if (cellsPerTable < 0) {
        for (int e = 0; e < t.events(); ++e)
          for (int k = 0; k < t.targets(); ++k) fill(e, k);
        continue;
      }
      // Random cells may repeat, so fewer than cellsPerTable distinct cells can be set; this
      // relies on a present table having at least one event and one target, since num(0, -1) is no
      // valid range.
      for (int i = 0; i < cellsPerTable; ++i) fill(r.num(0, t.events() - 1), r.num(0, t.targets() - 1));
      // The first and the last cell are always set, so both ends of each table are exercised.
      fill(0, 0);
      fill(t.events() - 1, t.targets() - 1);
    }
}

namespace {

// The place of combination c in the tree of a maximal project: eight areas of four rooms of eight
// combinations, numbered from 1 in index order, as the input editor numbers them.
constexpr int kMaximalRoomsPerArea = 4, kMaximalCombinationsPerRoom = 8;
// With 32 combinations per area, combination 45 lies in area 1.
int maximalArea(int c) { return c / (kMaximalRoomsPerArea * kMaximalCombinationsPerRoom); }
// Combination 45 lies in room 45 / 8 = 5, modulo 4 = 1, as the sixth of that room, so its tree key
// becomes "a2b2c6".
int maximalRoom(int c) { return c / kMaximalCombinationsPerRoom % kMaximalRoomsPerArea; }

}  // namespace

void FillInputs(Model& m, RandomFill& r) {
  InputsData& in = m.inputs;
  // A maximal project is one the input editor shows: every combination placed in the tree, the combinations of
  // an area (of a room) carrying its name.
  std::string areaName, roomName;
  // For each combination, the draws for its tree key and name come first; the rest depend on
  // whether the combination exists.
  for (int c = 0; c < kCombinations; ++c) {
    const auto ci = static_cast<std::size_t>(c);
    if (r.maximal()) {
      const int area = maximalArea(c), room = maximalRoom(c);
      const bool firstOfRoom = c % kMaximalCombinationsPerRoom == 0, firstOfArea = firstOfRoom && room == 0;
      in.combinationTreeKey[ci] = r.counted("a" + Dec(area + 1) + "b" + Dec(room + 1) + "c" +
                                            Dec(c % kMaximalCombinationsPerRoom + 1));
      in.combinationName[ci] = r.text();
      // The first combination of an area draws its name and keeps it in areaName; the following
      // ones copy it, so all combinations of one area share the same text. Rooms work the same way
      // below.
      in.combinationArea[ci] = firstOfArea ? (areaName = r.counted("B") + r.text()) : r.counted(areaName);
      // Always 1, but drawn through i16 so the value counts 2 payload bytes.
      in.combinationUsed[ci] = r.i16(1, 1);
      in.combinationRoom[ci] = firstOfRoom ? (roomName = r.text()) : r.counted(roomName);
    } else {
      in.combinationTreeKey[ci] = r.text();
      in.combinationName[ci] = r.text();
      // The continue skips the rest of the iteration too: layout, slots and keys of a combination
      // that does not exist keep the new project's values.
      if (r.num(0, 3) == 0) continue;  // about a quarter of the combinations do not exist
      in.combinationArea[ci] = r.counted("B") + r.text();
      in.combinationUsed[ci] = r.i16(0, 1);
      in.combinationRoom[ci] = r.text();
    }
    in.combinationLayout[ci] = r.i16(0, 16);
    for (int p = 0; p < 16; ++p) {
      const auto s = static_cast<std::size_t>(c * 16 + p);
      // About one slot in three is left empty.
      in.slotDeviceType[s] = r.num(0, 2) == 0 ? kEmptySlotDeviceType : r.i16(1, 138);
      // The count is drawn for every slot, even when no address is written, so later draws do not
      // shift.
      const int count = r.num(1, 2);
      if (r.maximal() || r.coin()) {
        // The address is at most 256 - count, so address plus count never passes 256; with count 2
        // the address stays within 0..254.
        in.slotAddress[s] = r.counted(std::to_string(r.num(0, 256 - count)));
        in.slotAddressCount[s] = r.counted(std::to_string(count));
      }
      // An empty slot keeps the button generation it held, which also decides below whether its
      // keys get colours.
      if (in.slotDeviceType[s] != kEmptySlotDeviceType) in.slotButtonGeneration[s] = r.i16(0, 3);
      in.slotBlinkOnTime[s] = r.i16(20, 250);
      in.slotBlinkOffTime[s] = r.i16(20, 250);
      in.slotRadioId[s] = r.text();
      in.slotRadioKey[s] = r.text();
      in.slotRadioReserveText[s] = r.text();
      in.slotRadioReceiver[s] = (r.maximal() || r.coin()) ? r.i16(0, 15) : kNoRadioReceiver;
      in.slotRadioLayout[s] = r.i16(0, 5);
      in.slotLuxThreshold[s] = r.i16(0, 255);
      in.slotRadioReserve1[s] = r.i16();
      in.slotRadioReserve2[s] = r.i16();
      for (int k = 0; k < 8; ++k) {
        // Each combination owns 16 slots of 8 keys, hence 128 keys per combination.
        const auto key = static_cast<std::size_t>(c * 128 + p * 8 + k);
        in.keyText[key] = r.text();
        in.keyLedSource[key] = r.i16(0, 1345);
        in.keyLedInverse[key] = r.i16(0, 1);
        in.keyLedBrightnessOn[key] = r.i16(0, 15);
        in.keyLedBrightnessOff[key] = r.i16(0, 15);
        in.keyLedBlinkOn[key] = r.i16(0, 1);
        in.keyLedBlinkOff[key] = r.i16(0, 1);
        if (in.slotButtonGeneration[s] == 0) continue;  // colours belong to the newer generations
        // A 24-bit colour value, 0..0xFFFFFF.
        in.keyColourValueOn[key] = r.num(0, 0xFFFFFF);
        in.keyColourValueOff[key] = r.num(0, 0xFFFFFF);
        // RGB texts in the form "-12&200&0&": two numbers from -255..255 and a fixed third field,
        // each ended by "&".
        in.keyRgbTextOn[key] =
            r.counted(std::to_string(r.num(-255, 255)) + "&" + std::to_string(r.num(-255, 255)) + "&0&");
        in.keyRgbTextOff[key] =
            r.counted(std::to_string(r.num(-255, 255)) + "&-3&" + std::to_string(r.num(-255, 255)) + "&");
        in.keyColourNumberOn[key] = r.i16(0, 11);
        in.keyColourNumberOff[key] = r.i16(0, 11);
      }
    }
  }
  for (auto& v : in.eventLedSource) v = r.i16(0, 1345);
  for (auto& v : in.inputThermoFlag) v = r.i16(0, 1);
  for (auto& v : in.ledPresetColour) v = r.num(0, 0xFFFFFF);
  for (std::size_t n = 0; n < kRadioReceivers; ++n) {
    in.radioReceiverActive[n] = static_cast<std::uint8_t>(r.num(0, 1));
    in.radioReceiverChanged[n] = static_cast<std::uint8_t>(r.num(0, 1));
    in.radioReceiverLocation[n] = r.text();
  }
  in.installationTitle = r.text();
  for (auto& line : in.webAppReserve) line = r.text();
  for (auto& record : in.appKeyPropertyRecord)
    for (auto& field : record) field = r.text();
  // AppCameraFields yields member pointers, and in.*field reaches each of those tables of this
  // model.
  for (auto field : AppCameraFields())
    for (auto& v : in.*field) v = r.text();
  for (auto field : WebAppCameraFields())
    for (auto& v : in.*field) v = r.text();
  for (auto& v : in.webAppCameraStreamLifetime) v = r.counted(std::to_string(r.num(120, 3600)));
  if (r.maximal()) {
    // Cameras the web-app cameras window accepts: shown or not, a type of its list, an address and a port.
    for (std::size_t k = 0; k < static_cast<std::size_t>(kWebAppCameras); ++k) {
      in.webAppCameraShown[k] = r.counted(Dec(r.num(0, 1)));
      in.webAppCameraType[k] = r.counted(Dec(r.num(0, 4)));
      in.webAppCameraHost[k] = r.counted("192.168." + Dec(r.num(0, 255)) + "." + Dec(r.num(1, 254)));
      // Half the ports are 80, the others 1024..65535.
      in.webAppCameraPort[k] = r.counted(Dec(r.coin() ? 80 : r.num(1024, 65535)));
    }
  }
}

void FillActuators(Model& m, RandomFill& r) {
  // Writes a fresh random text into every entry of the table it is given.
  auto texts = [&](auto& table) {
    for (auto& t : table) t = r.text();
  };
  auto ints = [&](auto& table) {
    using T = std::remove_reference_t<decltype(table[0])>;
    // The width of the element chooses the draw: two-byte elements take i16, all others i32, and
    // the payload grows by that width.
    for (auto& v : table) v = sizeof(T) == 2 ? static_cast<T>(r.i16()) : static_cast<T>(r.i32());
  };
  ActuatorsData& a = m.actuators;
  texts(a.switchModuleSite), texts(a.switchModuleTechnology), texts(a.switchOutputText);
  ints(a.switchOutputColour), texts(a.switchOutputTag), ints(a.switchRestartState);
  texts(a.dimmerModuleSite), texts(a.dimmerModuleTechnology), texts(a.dimmerOutputText);
  ints(a.dimmerOutputColour), texts(a.dimmerOutputTag), ints(a.dimmerRestartState);
  ints(a.dimmerOperatingMode), texts(a.dimmerCurveSetting), texts(a.dimmerLowerLimit);
  texts(a.dimmerUpperLimit), texts(a.dimmerManualSpeed);
  texts(a.dezActuatorSite), texts(a.dezActuatorTechnology), texts(a.dezOutputText);
  ints(a.dezOutputColour), texts(a.dezOutputTag), texts(a.dezRelayDriveEco), ints(a.dezRestartState);
  // The audio slot fields are numbered from 1 to kAudioSlotFields.
  for (int f = 1; f <= ActuatorsData::kAudioSlotFields; ++f) texts(a.upnpSlotField(f));
  for (int f = 0; f < MotorParameterTables::kFields; ++f) {
    texts(a.dezMotorParameters.field(f));
    for (std::size_t n = 0; n < MotorParameterTables::kOutputs; ++n)
      if (n % 8 < 4) a.regMotorParameters.field(f)[n] = r.text();  // channels 4..7 carry no motor, unsaved
  }
  // The reserve texts of the audio slots are always saved as these words (a new project's "" included).
  int reserve = 0;
  // The five reserve tables take the words "Reserve_1" to "Reserve_5" in this order.
  for (auto* t : {&a.upnpSlotReserve1, &a.upnpSlotReserve2, &a.upnpSlotReserve3, &a.upnpSlotReserve4,
                  &a.upnpSlotReserve5}) {
    const std::string word = "Reserve_" + std::to_string(++reserve);
    for (auto& v : *t) v = r.counted(word);
  }
}

void FillFunctions(Model& m, RandomFill& r) {
  FunctionsData& f = m.functions;
  for (auto* t : {&f.clockEntryText, &f.clockEntryTimeText, &f.clockEntryActive, &f.clockOffsetText,
                  &f.clockEarlyLimitText, &f.clockLateLimitText, &f.clockRandomEarlierText, &f.clockRandomLaterText})
    for (auto& s : *t) s = r.text();
  for (auto* t : {&f.clockAstroMode, &f.clockOffsetKind, &f.clockEarlyLimitAction, &f.clockLateLimitAction})
    for (auto& v : *t) v = r.i16();
  for (auto& s : f.clockName) s = r.text();
  for (auto* t : {&f.sequencerClockMode, &f.clockMidnightMode, &f.clockRestartMode, &f.clockCatchUpSwitch,
                  &f.clockCatchUpDimmer, &f.clockCatchUpTimer})
    for (auto& v : *t) v = r.i16();
  for (int n = 0; n < kSequencerDateLines; ++n) {
    f.sequencerDateText[n] = r.text();
    f.sequencerEveryYear[n] = r.i16();
    for (auto& v : f.clockDateState[n]) v = r.i16();
  }
  f.msaSpareValue = r.i32();
  f.msaInputAddress1 = r.i32();
  f.msaInputAddress2 = r.i32();
  f.msaSwitchAddress = r.i32();
  f.clockSyncMode = r.i16();
  for (int i = 0; i < 4; ++i) f.clockReserveText[i] = r.text();
  for (auto* t : {&f.legacySequenceClock, &f.legacySequenceWeekClock, &f.legacySequenceDayClock})
    for (auto& v : *t) v = r.i16();
  for (auto& s : f.timerName) s = r.text();
  for (auto& s : f.timerDuration) s = r.text();
  for (auto* t : {&f.logicActive, &f.logicDescription, &f.logicInputCount, &f.logicInput1, &f.logicInput2,
                  &f.logicInput3, &f.logicResultTable, &f.logicWaitTime1, &f.logicWaitTime2, &f.logicRepeatTime1,
                  &f.logicRepeatTime2})
    for (auto& s : *t) s = r.text();
  for (auto* t : {&f.functionModuleActive, &f.functionModuleDescription, &f.functionModuleSelect0,
                  &f.functionModuleSelect1, &f.functionModuleEnable0, &f.functionModuleEnable1,
                  &f.functionModuleEnableMode, &f.functionModuleType, &f.functionModuleLongPressTime,
                  &f.functionModuleReserve1, &f.functionModuleReserve2, &f.functionModuleReserve3})
    for (auto& s : *t) s = r.text();
  for (auto* t : {&f.weatherEnabledText, &f.weatherDescription, &f.weatherSunEastUpper, &f.weatherSunSouthUpper,
                  &f.weatherSunWestUpper, &f.weatherTwilightUpper, &f.weatherOutsideTempUpper,
                  &f.weatherInsideTempUpper, &f.weatherWindDirectionText, &f.weatherRainText, &f.weatherSpareText,
                  &f.weatherWaitTime1, &f.weatherRepeatTime1, &f.weatherWaitTime2, &f.weatherRepeatTime2,
                  &f.weatherSunEastLower, &f.weatherSunSouthLower, &f.weatherSunWestLower, &f.weatherTwilightLower,
                  &f.weatherOutsideTempLower, &f.weatherInsideTempLower, &f.weatherInsideSensor})
    for (auto& s : *t) s = r.text();
  for (int w = 0; w < kWeatherFunctions; ++w) {
    // Wind thresholds are decimal texts over the whole 16-bit range, not scaled.
    f.weatherWindUpper[w] = r.counted(Dec(r.num(-32768, 32767)));
    f.weatherWindLower[w] = r.counted(Dec(r.num(-32768, 32767)));
  }
  for (auto* t : {&f.weatherLogicMode, &f.weatherSunEastMode, &f.weatherSunSouthMode, &f.weatherSunWestMode,
                  &f.weatherTwilightMode, &f.weatherOutsideTempMode, &f.weatherInsideTempMode, &f.weatherWindMode,
                  &f.weatherWindDirection, &f.weatherRainMode, &f.weatherErrorMode, &f.weatherSpareValue,
                  &f.weatherActivationMode, &f.weatherGateOutput1, &f.weatherGateOutput2, &f.weatherGateOption})
    for (auto& v : *t) v = r.i16();
  f.weatherStationType = r.i16();
  // Thermostats: about half in use (all in a maximal project); the others keep their defaults, which is all
  // the file holds of them.
  for (int t = 0; t < kThermostats; ++t) {
    // Outside maximal mode one coin decides per thermostat; a skipped one draws nothing more,
    // which shifts all later draws.
    if (!r.maximal() && r.num(0, 1) == 0) continue;
    f.thermostatSensorAddress[t] = r.counted(Dec(r.num(0, 255)));
    for (auto* table : {&f.thermostatEnabled, &f.thermostatShowInWebApp, &f.thermostatSetpointLock,
                        &f.thermostatName, &f.thermostatSensorText, &f.thermostatSensor2,
                        &f.thermostatHeatCoolInput, &f.thermostatNightInput, &f.thermostatAbsenceInput,
                        &f.thermostatComfortInput, &f.thermostatBoostInput, &f.thermostatWindowInput,
                        &f.thermostatValveTestInput, &f.thermostatValvePolarity, &f.thermostatValveFailState,
                        &f.thermostatValveDeblock, &f.thermostatAbsenceSetbackTimeout, &f.thermostatHeatUpTimeout})
      (*table)[t] = r.text();
    // Decimal numbers, as the thermostat window stores them (a text that is no number does not open).
    for (auto* table : {&f.thermostatHysteresis, &f.thermostatMeanWeight1, &f.thermostatAlarmLowerLimit,
                        &f.thermostatAlarmUpperLimit, &f.thermostatSetTemperatureHeating,
                        &f.thermostatSetTemperatureCooling, &f.thermostatNightSetbackTemperatureHeating,
                        &f.thermostatNightSetbackTemperatureCooling, &f.thermostatAbsenceSetbackTemperatureHeating,
                        &f.thermostatAbsenceSetbackTemperatureCooling, &f.thermostatSetRangeBottom,
                        &f.thermostatSetRangeTop, &f.thermostatSetbackRangeBottom, &f.thermostatSetbackRangeTop})
      (*table)[t] = r.counted(Dec(r.num(-99, 99)) + "." + Dec(r.num(0, 9)));
    for (int o = 0; o < kThermostatOutputs; ++o) {
      // Thermostat t owns the two link rows 2t and 2t + 1; a maximal project draws the switch link
      // from 1..1 and the dez link from 1..9, the others allow 0 as well.
      f.thermostatRegSwitchLink[2 * t][o] = r.i16(r.maximal() ? 1 : 0, 1);
      f.thermostatRegSwitchLink[2 * t + 1][o] = r.i16(r.maximal() ? 1 : 0, 1);
      f.thermostatDezSwitchLink[2 * t][o] = r.i16(r.maximal() ? 1 : 0, 9);
      f.thermostatDezSwitchLink[2 * t + 1][o] = r.i16(r.maximal() ? 1 : 0, 9);
    }
  }
}

// The order of the fills is part of the result: changing it gives other values for the same seed.
std::unique_ptr<Model> MakeMaximalModel(std::uint32_t seed, std::size_t* payloadBytes) {
  auto m = makeModel();
  NewProject(*m);
  // Shortest and longest are both kMaximalTextLength, so every drawn text is exactly 40
  // characters.
  RandomFill r(seed, kMaximalTextLength, kMaximalTextLength, true);
  FillProjectGlobals(*m, r);
  // -1 selects every cell of every present table.
  FillActionTables(*m, r, -1);
  FillInputs(*m, r);
  FillActuators(*m, r);
  FillFunctions(*m, r);
  // The count covers the values drawn or counted through RandomFill, not the new project's own
  // contents.
  if (payloadBytes != nullptr) *payloadBytes = r.payloadBytes();
  return m;
}

}  // namespace zav::test
