// The event search reports and the moving and clearing of a push-button actuator's output.
#include "reports/reports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/model.h"
#include "model/conversions.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "reports/backref_lists.h"

using namespace zav;

namespace {

// The closing line that the plain reports end with: the fixed words and then 76 dashes.
// Whole-report comparisons append it, so the report's output must match it byte for byte, dash
// count included.
const std::string kEnd = "-------- Listenende " + std::string(76, '-');

// Splits only on CR LF pairs, so a lone CR or LF stays inside a line. The text after the last pair
// is always pushed, so "a\r\n" gives {"a", ""} and an empty text gives one empty line. The tests
// index lines(...)[1] and rely on this.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  // start moves past the two-byte separator, so the next search begins on the first character of
  // the next line.
  for (std::size_t p; (p = text.find("\r\n", start)) != std::string::npos; start = p + 2)
    out.push_back(text.substr(start, p - start));
  out.push_back(text.substr(start));
  return out;
}

// The lines between the first heading (and its state lines) and the first empty line.
std::vector<std::string> eventLines(const std::string& text) {
  // The first heading does not start with "- ", so it is passed over. The restart-state line is
  // dropped by its "- Zustand" prefix. Stopping at the first empty line keeps the module block and
  // the end line out.
  std::vector<std::string> out;
  for (const std::string& l : lines(text)) {
    if (l.empty()) break;
    // rfind(x, 0) == 0 is a prefix test: it can only match at position 0.
    if (l.rfind("- ", 0) == 0 && l.rfind("- Zustand", 0) != 0) out.push_back(l);
  }
  return out;
}

// The "- " lines after the second heading.
std::vector<std::string> moduleLines(const std::string& text) {
  std::vector<std::string> out;
  // Turns true on the second heading. From then on only lines starting with "- " count, so the end
  // line is not collected: it starts with "--", and its second character is not a space.
  bool second = false;
  for (const std::string& l : lines(text)) {
    // The heading holds «», so the needle goes through ansi() to be in the same encoding as the
    // report text.
    if (l.find(ansi("» wirkt auf folgende aktiven Module:")) != std::string::npos) second = true;
    else if (second && l.rfind("- ", 0) == 0) out.push_back(l);
  }
  return out;
}

// Each test gets its own model from makeModel, filled by NewProject. Its defaults shape what a
// report lists, for example a logic module whose first input names switch output 0.
struct Reports : ::testing::Test {
  // The member initializer of m runs before this body, so NewProject always sees a built model.
  Reports() { NewProject(*m); }

  // Places a device: slot = combination*16 + position.
  void place(int combination, int position, int type, int address, int count) {
    // For example, place(0, 2, ...) writes slot 2, and place(255, 15, ...) writes slot 4095. Every
    // combination gets the same area, room and name texts, which is why expected lines always
    // carry "EG - Flur - Tür".
    const auto s = static_cast<std::size_t>(combination * 16 + position);
    in().combinationArea[static_cast<std::size_t>(combination)] = "EG";
    in().combinationRoom[static_cast<std::size_t>(combination)] = "Flur";
    in().combinationName[static_cast<std::size_t>(combination)] = "Tür";
    in().slotDeviceType[s] = static_cast<std::int16_t>(type);
    // The address and the address count are stored as decimal text through Dec, and the type as a
    // 16-bit number.
    in().slotAddress[s] = Dec(address);
    in().slotAddressCount[s] = Dec(count);
  }
  InputsData& in() { return m->inputs; }
  FunctionsData& fn() { return m->functions; }
  ActuatorsData& act() { return m->actuators; }

  std::unique_ptr<Model> m = makeModel();
};

}  // namespace

TEST_F(Reports, UnlinkedOutputsGiveTheirFrameOnly) {
  // An output with no links still gets the full frame: the heading, the default restart state
  // "Ausschalten", a blank line, the second heading, a blank line and the end line.
  EXPECT_EQ(ListSwitchOutputREGLinks(*m, 0),
            ansi("Schaltausgang o00-0: «» wird von folgenden Ereignissen gesteuert:\r\n"
                 "- Zustand bei Neustart: Ausschalten\r\n"
                 "\r\n"
                 "Schaltausgang o00-0: «» wirkt auf folgende aktiven Module:\r\n"
                 "\r\n") +
                kEnd);
  fn().timerName[4] = "Treppe";
  // The timer report has no restart-state line, so its first heading is followed straight by the
  // blank line.
  EXPECT_EQ(ListTimerLinks(*m, 4), ansi("Timer T04: «Treppe» wird von folgenden Ereignissen gesteuert:\r\n\r\n") + kEnd);
  // The defaults name switch output 0: an active logic module with its first input at "0".
  fn().logicActive[9] = "1";
  // The module's empty description leaves "L09 - :" in the line.
  EXPECT_EQ(moduleLines(ListSwitchOutputREGLinks(*m, 0)), std::vector<std::string>{"- Logikmodul L09 - : Logikeingang 0"});
  // The same default input does not match dimmer channel 0, so the dimmer report lists no module
  // here.
  EXPECT_TRUE(moduleLines(ListDimmerOutputREGLinks(*m, 0)).empty());
  // Unknown targets read nothing outside the tables.
  EXPECT_EQ(eventLines(ListSwitchOutputREGLinks(*m, 512)).size(), 0u);
  EXPECT_EQ(moduleLines(ListDimmerOutputREGLinks(*m, 128)).size(), 0u);  // 512 + 128 is "LED dauernd aus"
  // A negative index gives no event lines either.
  EXPECT_EQ(eventLines(ListTimerLinks(*m, -1)).size(), 0u);
}

TEST_F(Reports, TitlesNumberModulesAndChannels) {
  // Each case pairs a report with the title it must begin with. The title shows the module and
  // channel: switch output 13 is o01-5 (13 / 8 = 1, 13 % 8 = 5), dimmer channel 22 is d05-2 (22 /
  // 4 = 5, 22 % 4 = 2), clock selection 2 is shown one-based as S3, and sensor 5 is padded to
  // i005.
  struct Case {
    std::string report, title;
  } cases[] = {
      {ListSwitchOutputREGLinks(*m, 0), "Schaltausgang o00-0"}, {ListSwitchOutputREGLinks(*m, 511), "Schaltausgang o63-7"},
      {ListSwitchOutputREGLinks(*m, 13), "Schaltausgang o01-5"}, {ListDimmerOutputREGLinks(*m, 0), "Dimmerausgang d00-0"},
      {ListDimmerOutputREGLinks(*m, 127), "Dimmerausgang d31-3"}, {ListDimmerOutputREGLinks(*m, 22), "Dimmerausgang d05-2"},
      {ListAudioDeviceLinks(*m, 7), ansi("Audiogerät A07")},        {ListFunctionModuleLinks(*m, 12), "Funktionsmodul F12"},
      {ListClockSelectionLinks(*m, 2), "Schaltuhrauswahl S3"},     {ListTemperatureSensorLinks(*m, 5), "Temperatursensor i005"},
  };
  // The title must be followed straight by ": «", which opens the quoted name.
  for (const Case& c : cases) EXPECT_EQ(c.report.rfind(c.title + ansi(": «"), 0), 0u) << c.title;
}

TEST_F(Reports, RestartStateLines) {
  // Switch states 1 and 2 map to texts, and state 3 gives no state line, so line [1] is then the
  // blank separator.
  act().switchRestartState[1] = 1;
  act().switchRestartState[2] = 2;
  act().switchRestartState[3] = 3;
  EXPECT_EQ(lines(ListSwitchOutputREGLinks(*m, 1))[1], "- Zustand bei Neustart: Einschalten");
  EXPECT_EQ(lines(ListSwitchOutputREGLinks(*m, 2))[1], "- Zustand bei Neustart: Wie vorher");
  EXPECT_EQ(lines(ListSwitchOutputREGLinks(*m, 3))[1], "");  // no state line

  // Dimmer state 0 means off and 1 means as before. Any other value is printed as a percentage
  // exactly as stored: there is no clamping, so -5 and 150 show unchanged.
  const std::pair<int, std::string> dimmer[] = {{0, "Ausschalten"},          {1, "Wie vorher"},
                                                {2, "Einschalten mit 2 %"},  {100, "Einschalten mit 100 %"},
                                                {-5, "Einschalten mit -5 %"}, {150, "Einschalten mit 150 %"}};
  for (const auto& [level, text] : dimmer) {
    act().dimmerRestartState[9] = static_cast<std::int16_t>(level);
    EXPECT_EQ(lines(ListDimmerOutputREGLinks(*m, 9))[1], "- Zustand bei Neustart: " + text);
  }
}

// Every device layout of the key step, reported through the timer report.
TEST_F(Reports, KeyEventsFollowTheDeviceLayout) {
  // Events begin at address * 4: address 5 gives 20, address 10 gives 40, address 20 gives 80,
  // address 30 gives 120 and address 60 gives 240. How many events follow depends on the device
  // type and the address count.
  place(0, 0, 45, 5, 1);    // motion detector: events 20..23
  place(0, 1, 72, 10, 1);   // eight-input module: 40..55 edges, 56..63 static
  place(0, 2, 2, 20, 2);    // push-button with two addresses: 80..87
  place(0, 4, 75, 30, 6);   // weather station: 120..143
  place(0, 5, 69, 60, 1);   // four-input edge module: 240..247
  place(0, 6, 2, 70, 0);    // no addresses: no events
  // Slot 7 has a device type but an empty address, so no events can come from it.
  in().slotAddress[7] = "";  // a device without address is passed over
  in().slotDeviceType[7] = 2;
  // Key texts are indexed here as slot * 8 + key: slot 0 key 1, slot 1 key 3 (8 + 3 = 11) and slot
  // 2 key 5 (16 + 5 = 21).
  in().keyText[1] = "Bewegung";
  in().keyText[8 + 3] = "Klemme";
  in().keyText[16 + 5] = "Ab";
  // The arguments are set(event, target, plane, value), with timer 9 as the target. Events 280
  // (address 70 has count 0) and 28 (the slot without an address) fall in no layout, so they give
  // no line. The weather events show as key 1 + offset: 141 is offset 21, which is i030-22, W10
  // "nicht erfüllt" (2 * 10 + 1 = 21).
  for (int e : {23, 21 /* beyond nothing: 45's layout */, 59, 46, 85, 120, 121, 141, 247, 280, 28})
    m->actions.keys.timer.set(e, 9, 0, 1);
  const auto got = eventLines(ListTimerLinks(*m, 9));
  // This local string hides the member function place for the rest of the test.
  const std::string place = ": EG - Flur - " + std::string("Tür") + " - ";
  const std::vector<std::string> want = {
      "- Eingang i005" + place + "" + " (Funktion 1: negative Flanke)",
      "- Eingang i005" + place + "Bewegung (Funktion 2: negative Flanke)",
      "- Eingang i010" + place + "Klemme (Klemme 3: positive Flanke)",
      "- Eingang i010" + place + "Klemme (Klemme 3: statisch)",
      "- Eingang i020-6" + place + "Ab",
      "- Eingang i030-1" + place + ansi(" Wetterfunktion W00 - Prüfbedingung erfüllt"),
      "- Eingang i030-2" + place + ansi(" Wetterfunktion W00 - Prüfbedingung nicht erfüllt"),
      "- Eingang i030-22" + place + ansi(" Wetterfunktion W10 - Prüfbedingung nicht erfüllt"),
      "- Eingang i060" + place + " (Klemme T4: negative Flanke)",
  };
  // The expected lines follow the report's walk over devices and layouts, not the order in which
  // the events were set.
  EXPECT_EQ(got, want);

  // The clock selection names no weather function, and only keys count there.
  m->actions.keys.clockSelection.set(121, 1, 0, 2);
  // The logic link goes to the same selection 1 and gets a description, so it would be visible in
  // the report if logic events counted.
  m->actions.logic.clockSelection.set(0, 1, 0, 2);
  fn().logicDescription[0] = "Nacht";
  EXPECT_EQ(eventLines(ListClockSelectionLinks(*m, 1)),
            std::vector<std::string>{"- Eingang i030-2" + place});
}

TEST_F(Reports, DevicesAtTheEndOfTheTablesReadNothingBeyond) {
  // Slot 255 * 16 + 15 = 4095 is the last slot. Address 254 with count 6 starts its events at 254
  // * 4 = 1016.
  place(255, 15, 2, 254, 6);  // key records and events past the tables' ends
  // Only 1016 to 1023 are linked. The expected 8 lines end with i254-8, which is event 1023
  // (offset 7, shown one-based).
  for (int e = 1016; e < 1024; ++e) m->actions.keys.regSwitch.set(e, 0, 0, 1);
  in().keyLedSource[32767] = 0;
  const std::string r = ListSwitchOutputREGLinks(*m, 0);
  EXPECT_EQ(eventLines(r).size(), 8u);
  EXPECT_EQ(eventLines(r).back(), "- Eingang i254-8: EG - Flur - " + std::string("Tür") + " - ");
  // The test expects exactly one module line for output 0.
  EXPECT_EQ(moduleLines(r).size(), 1u);
}

TEST_F(Reports, SwitchOutputListsEverySourceInWalkOrder) {
  // Every source below targets switch output 42. The lambda writes plane 0 with the value 11.
  const int n = 42;
  auto link = [&](LinkTable& t, int event) { t.set(event, n, 0, 11); };
  place(1, 0, 2, 3, 1);
  link(m->actions.keys.regSwitch, 13);
  // Plane 1 alone, with plane 0 empty, counts as no action, so event 14 lists nothing.
  m->actions.keys.regSwitch.set(14, n, 1, 500);  // position without action: no line
  fn().weatherEnabledText[31] = "1";
  fn().weatherDescription[31] = "Wind";
  // Weather event 63 is function 31 "nicht erfüllt" (2 * 31 + 1). It is listed only because
  // function 31 is enabled.
  link(m->actions.weather.regSwitch, 63);
  link(m->actions.weather.regSwitch, 0);  // function 0 is not enabled
  fn().clockEntryText[128 + 16 * 6 + 2] = ansi("Sonntag früh");
  fn().clockEntryTimeText[128 + 16 * 6 + 2] = "07.00.00";
  link(m->actions.clocks.regSwitch, 128 + 16 * 6 + 2);
  link(m->actions.clocks.regSwitch, 128 + 112 + 3);  // S4, no time
  fn().timerName[7] = "Licht";
  // Event 39 = 7 * 5 + 4 is timer 7, step 4, shown one-based as T07-5.
  link(m->actions.timers.regSwitch, 7 * 5 + 4);
  fn().thermostatName[12] = "Bad";
  // Thermostat link row 25 shows as TH012-2 Alarmausgang, that is 12 * 2 + 1 with the sub-index
  // shown one-based.
  fn().thermostatRegSwitchLink[25][n] = 1;
  link(m->actions.functionModules.regSwitch, 7 * 2 + 6);
  fn().functionModuleDescription[2] = "Szene";
  in().webAppCameraShown[3] = "1";
  in().webAppCameraTitle[3] = "Eingang";
  // Camera event 8 * 3 + 5 is camera 3, function 5. It is listed only because camera 3 is marked
  // as shown.
  link(m->actions.cameras.regSwitch, 8 * 3 + 5);
  link(m->actions.cameras.regSwitch, 8 * 4);  // camera 4 not shown
  fn().logicDescription[1] = "Nacht";
  // Logic event 3 is L01 "nicht erfüllt" (2 * 1 + 1). Event 4 belongs to L02, which is left out
  // because it has no description.
  link(m->actions.logic.regSwitch, 3);
  link(m->actions.logic.regSwitch, 4);  // logic module 2 has no description

  // The order is keys, weather, clocks, timers, thermostats, function modules, cameras and logic,
  // whatever order the links were set in.
  const std::vector<std::string> want = {
      "- Eingang i003-2: EG - Flur - " + std::string("Tür") + " - ",
      ansi("- Wetterfunktion W31: Wind - Prüfbedingung nicht erfüllt"),
      ansi("- Schaltuhr S2, Sonntag, Zeit U02: Sonntag früh - 07.00.00"),
      ansi("- Schaltuhr S4, Täglich, Zeit U03:  - "),
      "- Timer T07-5: Licht",
      "- TH012-2 Alarmausgang: Bad",
      "- Funktionsmodul F02-6: Szene",
      "- Web-Cam 3: Eingang, Funktion: 5",
      ansi("- Logikmodul L01: Nacht - Prüfbedingung nicht erfüllt"),
  };
  EXPECT_EQ(eventLines(ListSwitchOutputREGLinks(*m, n)), want);
}

TEST_F(Reports, ModulesFedByAnOutputInWalkOrder) {
  // All module inputs below name output 330. The test checks which modules count each reference.
  const int n = 330;  // the default gate output of weather function 2
  place(0, 3, 2, 40, 2);
  in().keyText[3 * 8 + 5] = "Licht";
  // A key LED whose source is the output shows as a "Tasten-LED" line with the key's text.
  in().keyLedSource[3 * 8 + 5] = n;
  fn().weatherEnabledText[2] = "1";
  // Gate option 2 uses both gate outputs. Function 2 keeps its default gates, so it gives both
  // "Freigabeeingang 0" and "Freigabeeingang 1".
  fn().weatherGateOption[2] = 2;
  fn().weatherDescription[2] = "Sonne";
  fn().weatherEnabledText[3] = "1";
  fn().weatherGateOption[3] = 1;
  fn().weatherGateOutput1[3] = 330;
  fn().weatherGateOutput2[3] = 330;  // option 1 uses the first gate only
  fn().logicActive[4] = "1";
  fn().logicDescription[4] = "Nachtlicht";
  // With an input count of "1", the second input (shown as Logikeingang 1) is in use and the third
  // is not.
  fn().logicInputCount[4] = "1";
  fn().logicInput2[4] = "330";
  fn().logicInput3[4] = "330";  // the third input is not in use
  // An inactive logic module is not listed, even when its input matches.
  fn().logicActive[5] = "0";
  fn().logicInput1[5] = "330";
  fn().functionModuleActive[6] = "1";
  fn().functionModuleDescription[6] = "Szene";
  // Enable mode "0" ignores the enable inputs, so only the select input of module type 16 is
  // reported.
  fn().functionModuleEnableMode[6] = "0";
  fn().functionModuleEnable0[6] = "330";  // enable inputs not in use
  fn().functionModuleType[6] = "16";
  fn().functionModuleSelect1[6] = "330";
  fn().thermostatName[7] = "Bad";
  fn().thermostatWindowInput[7] = "330";
  // Both thermostat inputs match. The heat/cool line comes before the window contact line.
  fn().thermostatHeatCoolInput[7] = "330";
  act().switchModuleTechnology[5] = act().technologyList[5];
  act().switchOutputText[41] = "Storen";
  // A motor source string starts with an on/off digit and then the output number: "1330" is on and
  // refers to 330.
  act().regMotorParameters.lowerLimitSource[41] = "1330";
  act().regMotorParameters.weatherLockSource[41] = "0330";  // switched off
  // Module 6 gets a technology that is not a G2 motor module, so its limit source at output 48 is
  // ignored.
  act().switchModuleTechnology[6] = act().technologyList[7];
  act().regMotorParameters.lowerLimitSource[48] = "1330";  // not a G2 motor module
  act().dezActuatorTechnology[20] = act().technologyList[41];
  act().dezOutputText[41] = ansi("Storen Süd");
  // Output 41 of actuator 20 (20 * 2 + 1) is shown as the terminal pair i020-2/3.
  act().dezMotorParameters.weatherLockSource[41] = "1330";

  // The order is key LEDs, weather, logic, function modules, thermostats, switch-module motors and
  // push-button actuators.
  const std::vector<std::string> want = {
      "- Tasten-LED i040-6: EG - Flur - " + std::string("Tür") + " - Licht",
      "- Wetterfunktion W02 - Sonne: Freigabeeingang 0",
      "- Wetterfunktion W02 - Sonne: Freigabeeingang 1",
      "- Wetterfunktion W03 - : Freigabeeingang 0",
      "- Logikmodul L04 - Nachtlicht: Logikeingang 1",
      "- Funktionsmodul F06 - Szene: Selecteingang 1",
      ansi("- Thermostatenmodul TH007 - Bad: Heizen/Kühlen"),
      "- Thermostatenmodul TH007 - Bad: Fensterkontakt",
      "- Motor 4 x 230 VAC G2 o05-2/3 Storen: Fahrwegbegrenzung",
      ansi("- Schaltaktor DEZ M/M i020-2/3 Storen Süd: Wettersperre"),
  };
  EXPECT_EQ(moduleLines(ListSwitchOutputREGLinks(*m, n)), want);
}

TEST_F(Reports, DimmerCellsCountInAnyPlaneAndNeverFromThermostats) {
  place(0, 0, 2, 1, 1);
  // Events 4 and 5 reach channel 6 in planes 3 and 2. Both count, so a dimmer cell counts in any
  // plane, not only plane 0.
  m->actions.keys.dimmer.set(4, 6, 3, 5);  // speed only
  m->actions.keys.dimmer.set(5, 6, 2, 1);  // off
  // Event 6 goes to channel 7 and must not appear for channel 6.
  m->actions.keys.dimmer.set(6, 7, 0, 1);  // another channel of the module
  // This thermostat link points at index 6 but is not reported for a dimmer channel.
  fn().thermostatRegSwitchLink[0][6] = 1;
  in().keyLedSource[0] = 6;          // follows switch output 6
  // Key LED sources of 512 and above refer to dimmer channels (512 + channel). Source 6 alone is
  // switch output 6.
  in().keyLedSource[1] = 512 + 6;    // follows dimmer channel 6
  const std::string r = ListDimmerOutputREGLinks(*m, 6);
  EXPECT_EQ(eventLines(r).size(), 2u);
  // Address 1 starts its events at 4, so event 4 is key 1, shown as i001-1.
  EXPECT_EQ(eventLines(r)[0].rfind("- Eingang i001-1:", 0), 0u);
  EXPECT_EQ(moduleLines(r), std::vector<std::string>{"- Tasten-LED i001-2: EG - Flur - " + std::string("Tür") + " - "});
}

TEST_F(Reports, TimerStepsDriveAudioDevicesAndFunctionModules) {
  fn().timerName[7] = "Musik";
  fn().timerName[12] = "Szene";
  // Timer step 7 * 5 + 4 shows as T07-5, and function module event 2 shows as F00-2.
  m->actions.timers.audio.set(7 * 5 + 4, 3, 0, 2);
  // Event 12 * 5 is timer 12, step 0, shown as T12-1.
  m->actions.timers.functionModule.set(12 * 5, 9, 0, 1);
  m->actions.functionModules.audio.set(2, 3, 0, 1);
  fn().functionModuleDescription[0] = "Start";
  EXPECT_EQ(eventLines(ListAudioDeviceLinks(*m, 3)),
            (std::vector<std::string>{"- Timer T07-5: Musik", "- Funktionsmodul F00-2: Start"}));
  EXPECT_EQ(eventLines(ListFunctionModuleLinks(*m, 9)), std::vector<std::string>{"- Timer T12-1: Szene"});
}

TEST_F(Reports, TemperatureSensorUsersShareTheSensorPrefix) {
  // Sensors match on the text up to and including the first colon. So "i12:" matches other place
  // texts and the bare second sensor, but not "i120:".
  const std::string ref = "Thermo-Adresse i12: EG / Bad / Wand";
  fn().thermostatEnabled[5] = "1";
  fn().thermostatSensorText[5] = ref;
  fn().thermostatName[5] = "Bad";
  fn().thermostatSensorText[9] = "Thermo-Adresse i12: OG / Bad / Neu";  // same sensor, other place texts
  fn().thermostatName[9] = "Dusche";
  fn().thermostatSensorText[10] = "Thermo-Adresse i120: EG / Bad / Wand";
  fn().thermostatSensor2[5] = "Thermo-Adresse i12:";
  fn().weatherInsideSensor[7] = ref;
  fn().weatherDescription[7] = "Innen";
  // TH005 appears twice, once for its first sensor and once for its second. Thermostat 9 is listed
  // through its matching text even though it is not enabled.
  EXPECT_EQ(eventLines(ListTemperatureSensorLinks(*m, 5)),
            (std::vector<std::string>{"- Thermostatenmodul TH005: Bad", "- Thermostatenmodul TH009: Dusche",
                                      "- Thermostatenmodul TH005: Bad", "- Wetterfunktion W07: Innen"}));
  // Only an enabled thermostat's sensor can be the subject of a report, so index 9 lists nothing.
  EXPECT_TRUE(eventLines(ListTemperatureSensorLinks(*m, 9)).empty());  // not enabled

  // A reference without a colon matches every other reference without one ("0", "---", empty).
  fn().thermostatEnabled[3] = "1";
  fn().thermostatSensorText[3] = "frei";
  fn().thermostatSensor2[4] = "0";
  const auto noColon = eventLines(ListTemperatureSensorLinks(*m, 3));
  // The count is made of 128 - 3 first-sensor texts (all but 5, 9 and 10, which hold colons), 127
  // second-sensor texts (all but 5) and 31 weather inside sensors (all but 7).
  EXPECT_EQ(noColon.size(), 128u - 3u + 127u + 31u);
}

// ---- The output of a push-button actuator ----

namespace {

struct DezOutput : Reports {
  // The push-button actuator outputs are numbered actuator * 2 + output. kOut = 11 is shown as
  // i005-2/3 under technology 41.
  static constexpr int kOut = 2 * 5 + 1;  // actuator i005, output 1
  // kDest = 19 is actuator 9, output 1. It already holds a link and a motor run time, so a move
  // can be checked against existing data.
  static constexpr int kDest = 2 * 9 + 1;

  DezOutput() {
    act().dezActuatorTechnology[5] = act().technologyList[41];
    act().dezOutputText[kOut] = "Storen";
    act().dezRestartState[kOut] = 2;
    act().dezOutputColour[kOut] = 255;
    act().dezOutputTag[kOut] = "A";
    act().dezRelayDriveEco[kOut] = "1";
    act().dezMotorParameters.runTime[kOut] = "01m00s.000";
    act().dezMotorParameters.runTime[kDest] = "00m30s.000";
    place(0, 0, 45, 5, 1);  // motion detector: events 20..23 are its layout
    auto& keys = m->actions.keys.dezSwitch;
    // Event 21 lies in the motion detector's layout. It gets values in planes 0 and 1, so a move
    // has to carry both planes.
    keys.set(21, kOut, 0, 14);
    keys.set(21, kOut, 1, 300);
    keys.set(21, kDest, 0, 1);  // overwritten by a move
    keys.set(22, kDest, 0, 2);  // other events of the destination stay
    keys.set(25, kOut, 0, 1);   // outside the detector's layout: stays
    keys.set(26, kOut, 1, 500); // plane 0 empty: not live
    fn().timerName[7] = "Nachlauf";
    m->actions.timers.dezSwitch.set(7 * 5 + 4, kOut, 0, 2);
    fn().thermostatName[12] = "Bad";
    fn().thermostatDezSwitchLink[25][kOut] = 1;
    // Module inputs refer to this output as 834 + kOut: the key LED as a number, the thermostat
    // and logic inputs as decimal text, and the motor sources behind an on/off digit.
    in().keyLedSource[2] = static_cast<std::int16_t>(834 + kOut);
    fn().thermostatWindowInput[3] = Dec(834 + kOut);
    fn().logicActive[1] = "1";
    fn().logicDescription[1] = "Nacht";
    fn().logicInput1[1] = Dec(834 + kOut);
    act().dezMotorParameters.lockoutSource[40] = "1" + Dec(834 + kOut);
    act().dezMotorParameters.cleaningLockSource[40] = "0" + Dec(834 + kOut);  // switched off
  }
};

// Every cell, field and table a walk may touch, to compare whole models.
bool sameModel(const Model& a, const Model& b) {
  if (!(a.inputs == b.inputs) || !(a.actuators == b.actuators) || !(a.functions == b.functions)) return false;
  for (EventSource s : kEventSources)
    for (LinkTarget t : kLinkTargets) {
      const auto x = a.actions.of(s).table(t).cells();
      const auto y = b.actions.of(s).table(t).cells();
      if (!std::equal(x.begin(), x.end(), y.begin(), y.end())) return false;
    }
  return true;
}

}  // namespace

TEST_F(DezOutput, ShowReportsWithoutChangingAnything) {
  // A full copy of the model is taken before the call, so any write by "Show" would make sameModel
  // fail.
  const auto before = std::make_unique<Model>(*m);
  const std::string r = ProcessSwitchOutputDEZLinks(*m, kOut, 0, "Show");
  EXPECT_TRUE(sameModel(*m, *before));
  const auto l = lines(r);
  EXPECT_EQ(l[0], ansi("Schaltausgang i005-2/3: «Storen» wird von folgenden Ereignissen gesteuert:"));
  EXPECT_EQ(l[1], "- Zustand bei Neustart: Wie vorher");
  // Event 25 lies outside the detector's layout and event 26 has an empty plane 0, so neither
  // gives a line. Only event 21, the timer step and the thermostat alarm output remain.
  EXPECT_EQ(eventLines(r), (std::vector<std::string>{"- Eingang i005: EG - Flur - " + std::string("Tür") +
                                                         " -  (Funktion 1: negative Flanke)",
                                                     "- Timer T07-5: Nachlauf", "- TH012-2 Alarmausgang: Bad"}));
  EXPECT_EQ(moduleLines(r), (std::vector<std::string>{
                                "- Tasten-LED i005-3: EG - Flur - " + std::string("Tür") + " - ",
                                "- Logikmodul L01 - Nacht: Logikeingang 0",
                                "- Thermostatenmodul TH003 - : Fensterkontakt",
                                "- Schaltaktor DEZ S/S i020-0/1 : Aussperrschutz"}));
  EXPECT_EQ(l.back(), ansi("-------- Listenende, aktive Verknüpfungen = ja ") + std::string(50, '-'));
  // With "ja" and 50 dashes the end line is 97 characters long. The "keine" line pads with 47
  // dashes to the same length.
  EXPECT_EQ(l.back().size(), 97u);
}

TEST_F(DezOutput, UnreferencedOutputAndOtherTechnologies) {
  // Actuator 0 keeps its default technology, and output 0 has no links, so the frame ends in
  // "keine".
  const std::string r = ProcessSwitchOutputDEZLinks(*m, 0, 0, "Show");
  EXPECT_EQ(r, ansi("Schaltausgang i000-0: «» wird von folgenden Ereignissen gesteuert:\r\n"
                    "- Zustand bei Neustart: Ausschalten\r\n\r\n"
                    "Schaltausgang i000-0: «» wirkt auf folgende aktiven Module:\r\n\r\n"
                    "-------- Listenende, aktive Verknüpfungen = keine ") +
                   std::string(47, '-'));
  // A technology that is not a push-button actuator output leaves the title empty and drops the
  // restart-state line, even for a set state.
  act().dezActuatorTechnology[0] = "07Switch 8 G2";
  act().dezRestartState[0] = 9;
  const auto other = lines(ProcessSwitchOutputDEZLinks(*m, 0, 0, "Show"));
  EXPECT_EQ(other[0], ansi("» wird von folgenden Ereignissen gesteuert:"));
  EXPECT_EQ(other[1], "");
  EXPECT_EQ(other[2], ansi("» wirkt auf folgende aktiven Module:"));
  // The technology text begins with two digits. With "40" (S/S) output 1 is the single terminal
  // i000-1.
  act().dezActuatorTechnology[0] = "40Schaltaktor DEZ S/S";
  EXPECT_NE(ProcessSwitchOutputDEZLinks(*m, 1, 0, "Show").find(ansi("i000-1: «")), std::string::npos);
  // With "42" (S/M) output 1 becomes the terminal pair i000-2/3, while output 0 stays i000-0.
  act().dezActuatorTechnology[0] = "42Schaltaktor DEZ S/M";
  EXPECT_NE(ProcessSwitchOutputDEZLinks(*m, 1, 0, "Show").find(ansi("i000-2/3: «")), std::string::npos);
  EXPECT_NE(ProcessSwitchOutputDEZLinks(*m, 0, 0, "Show").find(ansi("i000-0: «")), std::string::npos);
}

TEST_F(DezOutput, MoveCarriesSettingsLinksAndModuleInputs) {
  // The returned report is the emptied source's: it has no event or module lines, yet the end line
  // reads "ja".
  const std::string r = ProcessSwitchOutputDEZLinks(*m, kOut, kDest, "Move");
  EXPECT_TRUE(eventLines(r).empty());
  EXPECT_TRUE(moduleLines(r).empty());
  EXPECT_NE(r.find("= ja"), std::string::npos);

  const ActuatorsData& a = act();
  // The output's own settings move to the destination, and the source gets its defaults back: an
  // empty text, state 0, the window background colour, the tag "-" and eco "0".
  EXPECT_EQ(a.dezOutputText[kDest], "Storen");
  EXPECT_EQ(a.dezRestartState[kDest], 2);
  EXPECT_EQ(a.dezOutputColour[kDest], 255);
  EXPECT_EQ(a.dezOutputTag[kDest], "A");
  EXPECT_EQ(a.dezRelayDriveEco[kDest], "1");
  EXPECT_EQ(a.dezOutputText[kOut], "");
  EXPECT_EQ(a.dezRestartState[kOut], 0);
  EXPECT_EQ(a.dezOutputColour[kOut], kColourWindowBackground);
  EXPECT_EQ(a.dezOutputTag[kOut], "-");
  EXPECT_EQ(a.dezRelayDriveEco[kOut], "0");
  EXPECT_EQ(a.dezMotorParameters.runTime[kOut], "01m00s.000");  // the caller moves the Motor-G2 set
  EXPECT_EQ(a.dezMotorParameters.runTime[kDest], "00m30s.000");

  const LinkTable& keys = m->actions.keys.dezSwitch;
  // Both planes of event 21 move and overwrite the destination's old value. Event 22 of the
  // destination is not touched.
  EXPECT_EQ(keys.get(21, kDest, 0), 14);
  EXPECT_EQ(keys.get(21, kDest, 1), 300);
  EXPECT_EQ(keys.get(21, kOut, 0), 0);
  EXPECT_EQ(keys.get(21, kOut, 1), 0);
  EXPECT_EQ(keys.get(22, kDest, 0), 2);
  // Links outside the device's layout and links whose plane 0 is empty are neither moved nor
  // cleared.
  EXPECT_EQ(keys.get(25, kOut, 0), 1);    // not in the device's layout
  EXPECT_EQ(keys.get(26, kOut, 1), 500);  // not live
  EXPECT_EQ(keys.get(26, kDest, 1), 0);
  // Timer links (event 39) and thermostat links move the same way as key links.
  EXPECT_EQ(m->actions.timers.dezSwitch.get(39, kDest, 0), 2);
  EXPECT_EQ(m->actions.timers.dezSwitch.get(39, kOut, 0), 0);
  EXPECT_EQ(fn().thermostatDezSwitchLink[25][kDest], 1);
  EXPECT_EQ(fn().thermostatDezSwitchLink[25][kOut], 0);

  // Every active module reference is rewritten to 834 + kDest. The switched-off cleaning lock
  // keeps pointing at kOut.
  EXPECT_EQ(in().keyLedSource[2], 834 + kDest);
  EXPECT_EQ(fn().thermostatWindowInput[3], Dec(834 + kDest));
  EXPECT_EQ(fn().logicInput1[1], Dec(834 + kDest));
  EXPECT_EQ(act().dezMotorParameters.lockoutSource[40], "1" + Dec(834 + kDest));
  EXPECT_EQ(act().dezMotorParameters.cleaningLockSource[40], "0" + Dec(834 + kOut));

  // Nothing is left at the source.
  EXPECT_NE(ProcessSwitchOutputDEZLinks(*m, kOut, 0, "Show").find("= keine"), std::string::npos);
}

TEST_F(DezOutput, ClearDetachesAndResetsTheOneOutput) {
  // kOut - 1 is output 0 of the same actuator. It is given a text and a link to check that Clear
  // touches only output 1.
  act().dezOutputText[kOut - 1] = "Licht";
  m->actions.keys.dezSwitch.set(20, kOut - 1, 0, 2);
  // Clear resets the motor run time to "02m00s.000", which Move leaves alone. References to the
  // output are set to 640, and a motor source keeps its "1" flag.
  ProcessSwitchOutputDEZLinks(*m, kOut, 0, "Clear");
  EXPECT_EQ(act().dezOutputText[kOut], "");
  EXPECT_EQ(act().dezMotorParameters.runTime[kOut], "02m00s.000");
  EXPECT_EQ(m->actions.keys.dezSwitch.get(21, kOut, 0), 0);
  EXPECT_EQ(m->actions.keys.dezSwitch.get(21, kOut, 1), 0);
  EXPECT_EQ(fn().thermostatDezSwitchLink[25][kOut], 0);
  EXPECT_EQ(in().keyLedSource[2], 640);
  EXPECT_EQ(fn().thermostatWindowInput[3], "640");
  EXPECT_EQ(fn().logicInput1[1], "640");
  EXPECT_EQ(act().dezMotorParameters.lockoutSource[40], "1640");
  EXPECT_EQ(m->actions.keys.dezSwitch.get(25, kOut, 0), 1);  // not in the device's layout
  // The other output of the actuator keeps everything.
  EXPECT_EQ(act().dezOutputText[kOut - 1], "Licht");
  EXPECT_EQ(m->actions.keys.dezSwitch.get(20, kOut - 1, 0), 2);
}

TEST_F(DezOutput, UnknownModesAndMovesOntoItselfChangeNothing) {
  const auto before = std::make_unique<Model>(*m);
  // Lowercase "show" is not a known mode. Moving onto itself, onto 512 or onto -1 is not carried
  // out either.
  const std::pair<int, const char*> calls[] = {{0, "show"}, {kOut, "Move"}, {512, "Move"}, {-1, "Move"}};
  for (const auto& [other, mode] : calls) {
    const std::string r = ProcessSwitchOutputDEZLinks(*m, kOut, other, mode);
    EXPECT_TRUE(eventLines(r).empty()) << mode << other;
    EXPECT_TRUE(moduleLines(r).empty());
    // The state line still shows the source's data, but no event or module lines are produced for
    // these calls.
    EXPECT_EQ(lines(r)[1], "- Zustand bei Neustart: Wie vorher");
    EXPECT_NE(r.find("= ja"), std::string::npos);
    EXPECT_TRUE(sameModel(*m, *before));
  }
  // Clearing an output index past the end changes nothing and reports "keine".
  EXPECT_NE(ProcessSwitchOutputDEZLinks(*m, 512, 0, "Clear").find("= keine"), std::string::npos);
  EXPECT_TRUE(sameModel(*m, *before));
}

// ---- The event search window's lists ----

TEST_F(Reports, SwitchOutputListShowsMotorModulesByTerminalPairs) {
  // Module 1 holds outputs 8 to 15. Technology 6 makes it a motor module, so its outputs are shown
  // as terminal pairs.
  act().switchModuleTechnology[1] = act().technologyList[6];
  act().switchOutputText[9] = "Storen";
  act().switchOutputText[3] = "Licht";
  const auto list = BackrefFineList(*m, 1);
  // The list has one entry per switch output, and its data field equals the index.
  ASSERT_EQ(list.size(), 512u);
  EXPECT_EQ(list[3].text, "o00-3: Licht");
  // Output 9 is channel 1 of the module, shown as 2/3. Channels 4 and 7 show as 8/9 and 14/15 and
  // are marked "Reserviert".
  EXPECT_EQ(list[9].text, "o01-2/3: Storen" + ansi(" (Klemmen «Auf/Ab»)"));
  EXPECT_EQ(list[12].text, "o01-8/9 Reserviert");
  EXPECT_EQ(list[15].text, "o01-14/15 Reserviert");
  for (std::size_t i = 0; i < list.size(); ++i) ASSERT_EQ(list[i].data, static_cast<int>(i));
}

TEST_F(Reports, DecentralOutputListByAddressThenSlot) {
  // A slot counts as a push-button only with a button generation set. 3 is used here.
  auto pushButton = [&](int slot, int address) {
    in().slotAddress[static_cast<std::size_t>(slot)] = Dec(address);
    in().slotButtonGeneration[static_cast<std::size_t>(slot)] = 3;
  };
  pushButton(100, 7);
  pushButton(3, 9);
  pushButton(50, 7);  // the same address twice: listed twice
  pushButton(60, 12);
  // Address 12's technology has no actuator outputs, so it adds no entries.
  act().dezActuatorTechnology[12] = "07Switch 8 G2";  // no actuator outputs
  in().slotAddress[70] = "4";                          // generation 0: not listed
  act().dezActuatorTechnology[9] = act().technologyList[42];
  act().dezOutputText[14] = "Licht";
  std::vector<std::pair<std::string, int>> got;
  for (const auto& e : BackrefFineList(*m, 8)) got.emplace_back(e.text, e.data);
  const std::string terminals = ansi(" (Klemmen «Auf/Ab»)");
  // Entries are ordered by address, then by slot: address 7 appears for slots 50 and 100. The data
  // field is address * 2 + output, so address 7 gives 14 and 15. Under S/M, address 9 gives 18
  // (i009-0) and 19 (i009-2/3).
  EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>{{"i007-0: Licht", 14},
                                                           {"i007-1: ", 15},
                                                           {"i007-0: Licht", 14},
                                                           {"i007-1: ", 15},
                                                           {"i009-0: ", 18},
                                                           {"i009-2/3: " + terminals, 19}}));
}

TEST_F(Reports, SensorAndClockLists) {
  fn().thermostatSensorText[0] = "Thermo-Adresse i1: A / B / C";
  fn().thermostatSensorText[5] = "Thermo-Adresse i2: A / B / C";
  // List 6 holds only sensors with a reference text. Its data field is the thermostat index, and
  // BackrefReport turns it into that sensor's report.
  const auto sensors = BackrefFineList(*m, 6);
  ASSERT_EQ(sensors.size(), 2u);
  EXPECT_EQ(sensors[1].data, 5);
  EXPECT_EQ(BackrefReport(*m, 6, sensors[1].data).rfind("Temperatursensor i005", 0), 0u);
  fn().clockName[2] = "Garten";
  // List 7 shows clocks one-based, so index 2 is "S3".
  EXPECT_EQ(BackrefFineList(*m, 7)[2].text, "S3 Tagesschaltuhr: Garten");
  EXPECT_EQ(BackrefFineList(*m, 3)[10].text, "T10: ");
  // List 9 has no entries.
  EXPECT_TRUE(BackrefFineList(*m, 9).empty());
}
