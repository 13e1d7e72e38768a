/*
 * Fills a Model as full as a planner might make it, so windows can be opened against it. The
 * hardware tables come from FillEveryHardwareTable, with plannerText as the namer. Then every
 * combination is marked used and placed in the tree, a few input slots and radio entries are set,
 * and the legacy texts, notes, clocks, timers, logic modules and weather functions are given long
 * values. pick and plannerText turn a kind and an index into a name by cycling through fixed
 * lists, so the same index always yields the same name.
 */
#include "support/window_model.h"

#include <array>
#include <string>
#include <string_view>

#include "model/conversions.h"
#include "inputs/radio/radio_receivers.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "support/full_model.h"

namespace zav::test {

namespace {

// The combination index splits as area, then room, then position: 4 areas × 8 rooms × 8
// combinations = 256 slots, one per combination.
constexpr int kWindowAreas = 4, kWindowRoomsPerArea = 8, kWindowCombinationsPerRoom = 8;
static_assert(kWindowAreas * kWindowRoomsPerArea * kWindowCombinationsPerRoom == kCombinations, "every combination has its room");

// Names as planners write them (Windows-1252), the longest of each kind first.
std::string pick(std::initializer_list<const char*> names, int i) {
  // Wraps any index, negative ones too, into the list. For example, with i = -1 and n = 4, ((-1 %
  // 4) + 4) % 4 = 3, which selects the last name.
  const int n = static_cast<int>(names.size());
  return ansi(names.begin()[((i % n) + n) % n]);
}

// i is zero-based, while nr shows it one-based. A kind not listed falls back to the kind followed
// by its number.
std::string plannerText(std::string_view what, int i) {
  const std::string nr = Dec(i + 1);
  if (what == "Bereich")
    return pick({"Erdgeschoss Einliegerwohnung", "Obergeschoss", "Dachgeschoss", "Untergeschoss"}, i / 64);
  if (what == "Raum")
    return pick({"Elternschlafzimmer", "Wohnzimmer", "Küche", "Badezimmer", "Kinderzimmer Süd", "Arbeitszimmer",
                 "Treppenhaus", "Hauswirtschaftsraum"},
                (i / kWindowCombinationsPerRoom) % kWindowRoomsPerArea);
  if (what == "Kombination")
    return pick({"Tür zum Flur rechts", "Bett links", "Bett rechts", "Terrassentür", "Fenster West"}, i);
  if (what == "Taste")
    return pick({"Deckenleuchte", "Storen auf", "Storen ab", "Zentral aus", "Szene Abend", "Leselicht"}, i);
  if (what == "Standort") return "Verteiler UG Feld " + nr;
  if (what == "Ausgang")
    return pick({"Wohnzimmer Deckenleuchte Mitte", "Küche Arbeitsplatte", "Bad Spiegelschrank",
                 "Flur Wandleuchten", "Terrasse Steckdosen"},
                i) + " " + nr;
  if (what == "Dimmer") return "Dimmer Verteiler OG " + nr;
  if (what == "Kanal")
    return pick({"Esstisch Pendelleuchte", "Wohnzimmer Stehleuchte", "Schlafzimmer Spots"}, i) + " " + nr;
  if (what == "DEZ") return pick({"Jalousie Kinderzimmer Süd", "Markise Terrasse", "Rollladen Küche"}, i) + " " + nr;
  if (what == "Funktion") return pick({"Zentral aus beim Verlassen", "Anwesenheitssimulation"}, i) + " " + nr;
  if (what == "Logik") return pick({"Storen bei Wind und Regen hoch", "Licht bei Dämmerung"}, i) + " " + nr;
  if (what == "Thermostat") return pick({"Elternschlafzimmer Boden", "Wohnzimmer Heizkörper"}, i) + " " + nr;
  return std::string(what) + " " + nr;
}

}  // namespace

void FillForWindows(Model& m) {
  // Names come from plannerText, so the table names agree with the combination areas and rooms
  // below.
  FillEveryHardwareTable(m, plannerText);
  InputsData& in = m.inputs;
  for (int c = 0; c < kCombinations; ++c) {
    // Worked example: c = 70 gives area 70 / 64 + 1 = 2, room (70 / 8) % 8 + 1 = 1 and position 70
    // % 8 + 1 = 7, so the key is "a2b1c7". Combination 0 gets "a1b1c1".
    const int area = c / (kWindowRoomsPerArea * kWindowCombinationsPerRoom) + 1;
    const int room = (c / kWindowCombinationsPerRoom) % kWindowRoomsPerArea + 1;
    in.combinationUsed[static_cast<std::size_t>(c)] = 1;
    in.combinationTreeKey[static_cast<std::size_t>(c)] =
        "a" + Dec(area) + "b" + Dec(room) + "c" + Dec(c % kWindowCombinationsPerRoom + 1);
  }
  // The first combination: its four-key push-button with LEDs at generation 3 names its built-in actuator;
  // beside it a radio push-button heard by a receiver (as are a few other slots) and a radio motion detector.
  in.combinationLayout[0] = 15;  // sixteen slots, under the longest layout name
  in.slotDeviceType[0] = 14;
  in.slotButtonGeneration[0] = 3;
  m.actuators.dezActuatorTechnology[0] = m.actuators.technologyList[41];  // "M/M", the widest name
  in.slotDeviceType[1] = 84;
  in.slotDeviceType[2] = 89;
  for (int r = 0; r < kShownRadioReceivers; ++r) {
    in.radioReceiverActive[static_cast<std::size_t>(r)] = r % 2 ? 0 : 1;
    in.radioReceiverLocation[static_cast<std::size_t>(r)] =
        pick({"Technikraum Untergeschoss Nord", "Korridor Obergeschoss", "Garage"}, r);
  }
  // Only every 97th slot gets radio data, starting at slot 1: slots 1, 98, 195 and so on.
  for (int s = 1; s < kSlots; s += 97) {
    const auto si = static_cast<std::size_t>(s);
    // Left-pads the slot number to four digits. For example, s = 98 gives "01A70098".
    in.slotRadioId[si] = "01A7" + std::string(4 - Dec(s).size(), '0') + Dec(s);
    in.slotRadioKey[si] = ansi("Schlüssel ") + Dec(s);
    in.slotRadioReceiver[si] = 3;
  }
  // The legacy inputs: descriptions and key texts, and the infrared multi-sender at the first six addresses.
  for (int a = 0; a < kInputAddresses; ++a)
    in.legacyInputText[static_cast<std::size_t>(a)] = plannerText("Raum", a * kWindowCombinationsPerRoom);
  for (int e = 0; e < kInputEvents; ++e) in.legacyKeyText[static_cast<std::size_t>(e)] = plannerText("Taste", e);
  for (int k = 0; k < 6; ++k) in.inputButtonType[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(70 + k);
  m.project.notes = ansi("Verteilung im Keller, Master in Feld 2.\r\nÄnderungen mit dem Bauherrn abgestimmt.");

  FunctionsData& f = m.functions;
  for (int k = 0; k < kClocks; ++k)
    f.clockName[k] = ansi(k % 2 ? "Wochenende Storen" : "Werktage Beleuchtung außen");
  for (int e = 0; e < kClockEntries; ++e) {
    f.clockEntryText[e] = plannerText("Ausgang", e);
    // The three kinds of switching time, each with the astro mode it comes from; the sunset entries use every
    // part of the astro dialog.
    f.clockEntryTimeText[e] = e % 3 == 0 ? "23.59.59 mit Zufall" : e % 3 == 1 ? "Untergang + Zufall" : "06.30.00";
    f.clockAstroMode[e] = static_cast<std::int16_t>(e % 3 == 0 ? 1 : e % 3 == 1 ? 5 : 0);
    f.clockOffsetKind[e] = static_cast<std::int16_t>(e % 3 == 1 ? 2 : 0);
    // Every fifth entry, starting with entry 0, is inactive.
    f.clockEntryActive[e] = e % 5 ? "1" : "0";
    f.clockOffsetText[e] = "01.30.00";
    f.clockEarlyLimitText[e] = "16.45.00";
    f.clockLateLimitText[e] = "22.15.00";
    f.clockRandomEarlierText[e] = "00.15.00";
    f.clockRandomLaterText[e] = "00.15.00";
  }
  for (int n = 0; n < kSequencerDateLines; ++n) f.sequencerDateText[n] = "24.12." + Dec(2024 + n % 3);
  // Clocks in the modes that show all their lists and boxes.
  f.sequencerClockMode = {4, 3, 2, 4};
  for (int t = 0; t < kTimers; ++t) f.timerName[t] = "Treppenhaus Licht Etage " + Dec(t + 1);
  // Every duration gets the longest form, so that each duration box shows its widest text.
  for (int d = 0; d < kTimerDurations; ++d) f.timerDuration[d] = "23h59m59s.9";
  for (int l = 0; l < kLogicModules; ++l) {
    // Every logic module gets the same result table and the same four times, mixing filled values
    // with the "nicht warten" and "nicht wiederholen" texts.
    f.logicResultTable[l] = "01101001";
    f.logicWaitTime1[l] = "23.59.59";
    f.logicWaitTime2[l] = "nicht warten";
    f.logicRepeatTime1[l] = "nicht wiederholen";
    f.logicRepeatTime2[l] = "12.30.45";
  }
  for (int w = 0; w < kWeatherFunctions; ++w) {
    // The description gets a one-based number, so each weather function differs.
    f.weatherDescription[w] = ansi("Storen Südseite bei Sonne ") + Dec(w + 1);
    f.weatherWaitTime1[w] = "23.59.59";
    f.weatherRepeatTime1[w] = "nicht wiederholen";
    f.weatherWaitTime2[w] = "nicht warten";
    f.weatherRepeatTime2[w] = "12.30.45";
  }
}

}  // namespace zav::test
