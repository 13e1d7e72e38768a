// Weather functions and thermostats: threshold scales and coupling, the function window's texts and stores,
// the outcome links, the named output lists, the thermostat texts and records, and the live weather values
// (reply texts, and end to end against master-sim on 127.0.0.1).
#include <gtest/gtest.h>

#include "climate/output_lists.h"
#include "climate/thermostats.h"
#include "climate/weather_functions.h"
#include "climate/weather_live.h"
#include "climate/weather_scales.h"
#include "logic/event_clipboard.h"
#include "logic/time_entry.h"
#include "logic/usage_caption.h"
#include "master_test_support.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "support/new_project_model.h"

using namespace zav;
using namespace zav::test;

namespace {

// Wraps elements in an HTTP 200 reply carrying a getStateResponse envelope, as the master sends
// it.
std::string weatherReply(const std::string& elements) {
  return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n\r\n<s:Envelope><s:Body><u:getStateResponse>\r\n" + elements +
         "</u:getStateResponse></s:Body></s:Envelope>\r\n";
}

std::string element(const std::string& name, const std::string& value) {
  return "<u:" + name + " value=\"" + value + "\" />\r\n";
}

// Replaces default values by name; "<missing>" leaves an element out. Elements come in the map's
// key order.
std::string fullReply(std::map<std::string, std::string> overrides = {}) {
  std::map<std::string, std::string> v = {{"temperatureAir", "12.5"},    {"windSpeed", "3.3"},
                                          {"windDirection", "270"},      {"sunBrightnessEast", "12345"},
                                          {"sunBrightnessSouth", "500"}, {"sunBrightnessWest", "0"},
                                          {"sunTwilight", "100"},        {"precipitation", "yes"}};
  for (auto& [k, val] : overrides) v[k] = val;
  std::string e;
  for (auto& [k, val] : v)
    if (val != "<missing>") e += element(k, val);
  return weatherReply(e);
}

}  // namespace

// ---- Threshold bars ----

TEST(WeatherScales, ArrowsReachTheirLimitsOnEveryScale) {
  struct Case {
    int row, station;
    bool upper;
    double x;
    int value;
  };
  // Values clamp at the ends of each scale. The upper arrow starts one above the lower one's
  // minimum (1 against 0, -19 against -20), and the lower stops below the upper top (98 against
  // 100 for wind). The twilight row runs to 999 at station 3 and to 249 otherwise.
  const Case cases[] = {
      {1, 0, true, -500, 1},  {1, 0, false, 0, 0},   {1, 0, false, 9000, 94},  // sun south
      {6, 0, true, 9000, 100}, {6, 0, false, 9000, 98},                          // wind
      {4, 0, true, 0, -19},   {4, 0, false, 0, -20},  {4, 0, true, 9000, 50}, {4, 0, false, 9000, 49},
      {3, 3, true, 0, 3},     {3, 3, true, 9000, 999}, {3, 3, false, 9000, 996},
      {3, 0, true, 0, 1},     {3, 0, true, 9000, 249}, {3, 0, false, 9000, 248},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ThresholdValueAt(c.row, c.upper, c.x, c.station), c.value) << c.row << " " << c.x;
  // The input and draw positions of the same value differ.
  EXPECT_NEAR(ThresholdInputPosition(4, 0, 0), 1714.57, 0.01);
  EXPECT_NEAR(ThresholdDrawPosition(4, 0, 0), 1752.86, 0.01);
}

TEST(WeatherScales, CouplingPushesOnlyInModesOneAndTwo) {
  ThresholdBars b;
  b.mode[0] = 1;
  b.loadRow(0, "5", "10");  // the upper pushes the lower to 4, then the stored lower 10 pushes the upper to 11
  EXPECT_EQ(b.upperValue[0], 11);
  EXPECT_EQ(b.lowerValue[0], 10);
  EXPECT_EQ(b.upperText[0], "11");
  EXPECT_EQ(b.upperLabel[0], ">= 11 kLux");

  // Dragging with button 1 moves the upper arrow to 3, which pushes the coupled lower value down
  // to 2.
  b.setUpper(0, 1, ThresholdInputPosition(0, 3, 0));  // dragging the upper arrow down onto the lower one
  EXPECT_EQ(b.upperValue[0], 3);
  EXPECT_EQ(b.lowerValue[0], 2);
  // Button 2 leaves the value as it was.
  b.setLower(0, 2, 0);  // only the left button sets
  EXPECT_EQ(b.lowerValue[0], 2);

  ThresholdBars free;  // "Nicht prüfen": independent, and the sun east labels keep the plain stored value
  free.loadRow(0, "5", "10");
  EXPECT_EQ(free.upperValue[0], 5);
  EXPECT_EQ(free.lowerValue[0], 10);
  EXPECT_EQ(free.upperLabel[0], "5 kLux");
  free.loadRow(4, "-5", "-10");
  EXPECT_EQ(free.lowerLabel[4], ansi("<= -10 °C"));

  ThresholdBars limited;  // stored values beyond the reachable range are shown limited
  // Row 1 holds the lower value at 94 and the upper at 1. The arrow's left is taken from the shown
  // value, not from the stored one.
  limited.loadRow(1, "0", "95");
  EXPECT_EQ(limited.upperValue[1], 1);
  EXPECT_EQ(limited.lowerValue[1], 94);
  EXPECT_EQ(limited.upperArrowLeft[1], 6135.0 / 95 - 50);
  limited.setUpper(1, 1, 99999);
  EXPECT_EQ(limited.upperArrowLeft[1], 5960);
}

TEST(WeatherScales, TwilightTopIsStoredOneBelow) {
  // At station 0 the twilight top 249 is stored as 248, and at station 3 the top 999 as 998; other
  // values and rows are stored as given.
  EXPECT_EQ(StoredThresholdText(3, "249", 0), "248");
  EXPECT_EQ(StoredThresholdText(3, "249", 3), "249");
  EXPECT_EQ(StoredThresholdText(3, "999", 3), "998");
  EXPECT_EQ(StoredThresholdText(2, "95", 3), "95");
}

// ---- The weather function window ----

TEST(WeatherFunctions, SummariesCaptionsAndConditionStore) {
  auto m = test::NewProjectModel();
  auto& f = m->functions;
  f.weatherWindDirection[3] = 5;
  f.weatherRainMode[3] = 2;
  f.weatherLogicMode[3] = 1;
  // The column picks the part: 7 is the wind direction (5 gives "Südost"), 8 the rain mode, and 10
  // the logic mode's explanation. Function 4 has no direction set and shows "---".
  EXPECT_EQ(WeatherConditionSummary(*m, 3, 0), "1/0");
  EXPECT_EQ(WeatherConditionSummary(*m, 3, 7), ansi("Südost"));
  EXPECT_EQ(WeatherConditionSummary(*m, 3, 8), "nein");
  EXPECT_EQ(WeatherConditionSummary(*m, 4, 7), "---");
  EXPECT_EQ(WeatherConditionSummary(*m, 3, 10), ansi("UND: Prüfbedingung ist erfüllt, wenn alle Vergleiche erfüllt sind"));
  EXPECT_EQ(WeatherConditionButtonCaption(1), ansi("Prüfbedingung\r\ndefinieren\r\n\r\n«UND»"));

  WeatherConditions c;
  c.upper = {"10", "11", "12", "249", "-5", "30", "100"};
  c.lower = {"1", "2", "3", "249", "-20", "20", "0"};
  c.codes = {1, 2, 0, 1, 1, 0, 2, 8, 1, 3, 1};
  // The twilight texts go through the one-below rule, so both 249s are stored as 248. codes[7]
  // becomes the wind direction and codes[9] the error mode.
  StoreWeatherConditions(*m, 3, c);
  EXPECT_EQ(f.weatherTwilightUpper[3], "248");
  EXPECT_EQ(f.weatherTwilightLower[3], "248");
  EXPECT_EQ(f.weatherOutsideTempUpper[3], "-5");
  EXPECT_EQ(f.weatherWindDirection[3], 8);
  EXPECT_EQ(f.weatherErrorMode[3], 3);
  EXPECT_EQ(f.weatherSunSouthMode[3], 2);
}

TEST(WeatherFunctions, OptionsStoreAndClosingCheck) {
  auto m = test::NewProjectModel();
  WeatherOptions o;
  o.enabled = true;
  o.times = {"01h05m00s", "nicht wiederholen", "nicht warten", "00h00m07s"};
  o.gateOutput2 = 12;  // the first list had no selection: its stored output stays
  o.gateOption = 2;
  o.activationMode = 0;
  o.insideSensor = "Thermo-Adresse i12: A // B // C";
  // Times typed as 01h05m00s are stored as 01.05.00, while the choice texts are kept as they are.
  // Function 5 keeps its gate output 1, which by default is flag output 328 + 5 = 333.
  StoreWeatherOptions(*m, 5, o);
  const auto& f = m->functions;
  EXPECT_EQ(f.weatherWaitTime1[5], "01.05.00");
  EXPECT_EQ(f.weatherRepeatTime1[5], "nicht wiederholen");
  EXPECT_EQ(f.weatherRepeatTime2[5], "00.00.07");
  EXPECT_EQ(f.weatherGateOutput1[5], 333);
  EXPECT_EQ(f.weatherGateOutput2[5], 12);
  EXPECT_EQ(f.weatherEnabledText[5], "1");

  m->functions.weatherEnabledText[2] = "1";
  m->functions.weatherEnabledText[9] = "1";
  m->functions.weatherDescription[5] = "Sonnenschutz";
  // The search returns the lowest enabled function with an empty description (2 before 9), and
  // nothing once all have one.
  EXPECT_EQ(FirstEnabledWithoutDescription(*m), 2);
  EXPECT_EQ(MissingDescriptionText(2), ansi("Wetterfunktion W02: Das Feld «Beschreibung:» darf nicht leer sein!"));
  m->functions.weatherDescription[2] = "x";
  m->functions.weatherDescription[9] = "y";
  EXPECT_FALSE(FirstEnabledWithoutDescription(*m));
}

TEST(WeatherFunctions, InsideSensorIsFoundByItsAddressPart) {
  auto m = test::NewProjectModel();
  auto& f = m->functions;
  EXPECT_EQ(InsideSensorList(*m), (std::vector<std::string>{"", "---"}));  // no thermostat enabled
  f.thermostatSensorText[0] = "Thermo-Adresse i12: Haus // Bad // neu";
  f.thermostatSensorText[2] = "Thermo-Adresse i7: Haus // Flur // X";
  f.thermostatEnabled[2] = "1";
  const auto list = InsideSensorList(*m);
  ASSERT_EQ(list.size(), 4u);
  // Matching uses the sensor's address part, so a changed room name still finds the entry with
  // i12. i13, "---" and "" fall to index 3.
  EXPECT_EQ(ChooseInsideSensor(list, "Thermo-Adresse i12: Haus // Bad // alt"), 0);
  EXPECT_EQ(ChooseInsideSensor(list, "Thermo-Adresse i13: Haus // Bad // alt"), 3);
  EXPECT_EQ(ChooseInsideSensor(list, "---"), 3);
  EXPECT_EQ(ChooseInsideSensor(list, ""), 3);  // an empty sensor text never matches an empty entry
}

TEST(WeatherOutcomes, SummaryLettersAndTitle) {
  auto m = test::NewProjectModel();
  auto& w = m->actions.weather;
  auto caption = [&](int event) { return EventUsageCaption(w, event).text; };
  EXPECT_EQ(caption(0), "Funktion leer");
  // Only plane 0 of a switch table counts, and a dimmer only in plane 3; volumes never count.
  w.timer.set(0, 5, 0, 1);
  EXPECT_EQ(caption(0), "Verwendet: T");
  w.dezSwitch.set(1, 7, 0, 2);
  w.clockSelection.set(1, 2, 0, 1);
  EXPECT_EQ(caption(1), "Verwendet: OU");
  w.audioVolume.set(2, 3, 0, 50);
  w.dimmer.set(2, 4, 1, -3);
  w.regSwitch.set(2, 9, 1, 400);  // only plane 0 of a switch output counts
  EXPECT_EQ(caption(2), "Funktion leer");
  w.dimmer.set(2, 4, 3, 2);
  EXPECT_EQ(caption(2), "Verwendet: D");
  // Logic result 1 names «nicht erfüllt» in the editor title.
  EXPECT_EQ(WeatherActionEditorTitle("Sonnenschutz", 1),
            ansi("Funktionen für Wetterfunktion «Sonnenschutz»: Prüfbedingungen = «nicht erfüllt»"));
  EXPECT_EQ(ParseTimeField("01h30m05s"), (SpinnerTime{1, 30, 5}));
  EXPECT_EQ(TimeFieldText(1, {}), "nicht wiederholen");
  EXPECT_EQ(TimeFieldText(2, {}), "nicht warten");
}

TEST(WeatherOutcomes, CutPasteTwiceAndDeleteFunction) {
  auto m = test::NewProjectModel();
  auto& w = m->actions.weather;
  w.regSwitch.set(6, 100, 0, 2);
  w.regSwitch.set(6, 100, 1, 500);
  w.dimmer.set(6, 3, 2, 70);
  w.timer.set(9, 1, 0, 1);  // the target event's own link is overwritten by the paste
  EventLinkClipboard clip;
  // Cut copies every link of event 6 and clears it there. The clipboard keeps its content after a
  // paste, so both targets get it, and a paste overwrites the target's own links.
  clip.cut(w, 6);
  EXPECT_EQ(EventUsageCaption(w, 6).text, "Funktion leer");
  clip.paste(w, 9);
  clip.paste(w, 40);
  for (int e : {9, 40}) {
    EXPECT_EQ(w.regSwitch.get(e, 100, 1), 500);
    EXPECT_EQ(w.dimmer.get(e, 3, 2), 70);
    EXPECT_EQ(w.timer.get(e, 1), 0);
  }

  m->functions.weatherDescription[4] = "x";
  m->functions.weatherEnabledText[4] = "1";
  m->functions.weatherGateOutput1[4] = 7;
  // Function n owns events 2n and 2n+1. Deleting also resets enabled to "0", clears the
  // description and sets the gate output back to 328 + 4 = 332; event 40 is untouched.
  DeleteWeatherFunction(*m, 4);  // events 8 and 9
  EXPECT_EQ(EventUsageCaption(w, 9).text, "Funktion leer");
  EXPECT_EQ(w.regSwitch.get(40, 100, 1), 500);
  EXPECT_EQ(m->functions.weatherEnabledText[4], "0");
  EXPECT_EQ(m->functions.weatherGateOutput1[4], 332);
  EXPECT_TRUE(m->functions.weatherDescription[4].empty());
}

// ---- Named output lists ----

TEST(NamedOutputs, NewProjectListsTheThirtyTwoFlags) {
  auto m = test::NewProjectModel();
  // A new project names the flag outputs 328 to 359. 328 is module 328/8 = 41, channel 0, giving
  // "o41-0", and 359 gives o44-7. Typed entries must match exactly, case included.
  const auto list = BuildModuleInputList(*m);
  ASSERT_EQ(list.size(), 32u);
  EXPECT_EQ(list.front().text, "o41-0: Flag Wetterfunktion 0");
  EXPECT_EQ(list.front().value, 328);
  EXPECT_EQ(list.back().text, "o44-7: Flag Wetterfunktion 31");
  EXPECT_EQ(FindEntryByValue(list, 333), 5);
  EXPECT_FALSE(FindTypedEntry(list, "o41-0: flag wetterfunktion 0"));
  EXPECT_EQ(FindTypedEntry(list, "o41-0: Flag Wetterfunktion 0"), 0);
  const auto inputs = BuildThermostatInputList(*m);
  // The thermostat list puts "Nicht verwendet ------" with value 9999 before the 32 flags.
  ASSERT_EQ(inputs.size(), 33u);
  EXPECT_EQ(inputs[0].value, 9999);
  EXPECT_EQ(FindTypedEntry(inputs, "Nicht verwendet ------"), 0);
}

TEST(NamedOutputs, FiltersAndOrderOfTheThreeRanges) {
  auto m = test::NewProjectModel();
  auto& a = m->actuators;
  // Outputs without text are left out, so clearing the flags leaves only the texts set below.
  for (int o = 328; o < 360; ++o) a.switchOutputText[o].clear();
  a.switchOutputText[43] = "Pumpe";
  a.switchOutputText[16 + 1] = "Motor";  // module 2 becomes a motor module
  a.switchModuleTechnology[2] = "05Motor 4 x 230 VAC G2";
  a.dimmerOutputText[14] = "Licht Essen";
  a.dezOutputText[24] = "Flur";
  a.dezOutputText[25] = "Bad";
  a.dezActuatorTechnology[12] = "40Schaltaktor DEZ S/S";
  a.dezOutputText[26] = "K";
  a.dezOutputText[27] = "L";
  a.dezActuatorTechnology[13] = "42Schaltaktor DEZ S/M";
  a.dezOutputText[28] = "M";
  a.dezActuatorTechnology[14] = "41Schaltaktor DEZ M/M";
  auto& in = m->inputs;
  for (int slot : {3, 40}) {  // two slots carrying address 12: its entries twice
    in.slotAddress[slot] = "12";
    in.slotButtonGeneration[slot] = 3;
  }
  in.slotAddress[5] = "13";
  in.slotButtonGeneration[5] = 3;
  in.slotAddress[6] = "14";
  in.slotButtonGeneration[6] = 3;
  in.slotAddress[7] = "13";  // not a push-button with an actuator
  in.slotButtonGeneration[7] = 2;
  std::vector<std::pair<std::string, int>> got;
  for (const auto& e : BuildModuleInputList(*m)) got.emplace_back(e.text, e.value);
  // Switch outputs come first, then actuator inputs per slot, then dimmers. A slot carrying
  // address 12 lists actuator 12's outputs 24 and 25 as 834 + 24 = 858 and 859, once per slot.
  // Kind "42" (S/M) lists only output 0 and "41" (M/M) none. Slots of generation 2 are skipped,
  // and dimmer 14 is d03-2 with value 512 + 14 = 526.
  const std::vector<std::pair<std::string, int>> want = {
      {"o05-3: Pumpe", 43},  {"i012-0: Flur", 858}, {"i012-1: Bad", 859},         {"i012-0: Flur", 858},
      {"i012-1: Bad", 859}, {"i013-0: K", 860},    {"d03-2: Licht Essen", 526}};
  EXPECT_EQ(got, want);
  a.switchModuleTechnology[2] = "00Switch 8";
  // Output 17 is module 2, channel 1; it was left out while that module had motor technology.
  EXPECT_EQ(BuildModuleInputList(*m)[0].text, "o02-1: Motor");
}

// ---- Thermostats ----

TEST(ThermostatTexts, TenthsValveAndLocks) {
  // Whole tenths drop ".0", and parsing needs a dot. The lock text is a bit mask from 0 to 63,
  // with box i as bit i: "5" sets boxes 0 and 2, boxes 0 and 3 give 1 + 8 = 9, and values outside
  // the range set no box.
  EXPECT_EQ(TenthsText(6), "0.6");
  EXPECT_EQ(TenthsText(210), "21");
  EXPECT_EQ(TenthsText(215), "21.5");
  EXPECT_EQ(ParseTenths("21.0"), 210);
  EXPECT_EQ(ParseTenths("0.6"), 6);
  EXPECT_FALSE(ParseTenths("21,0"));
  EXPECT_FALSE(ParseTenths(""));
  EXPECT_EQ(ValvePolarityValue("Stromlos offen"), 1);
  EXPECT_FALSE(ValveFailStateValue("offen"));
  EXPECT_EQ(SetpointLockBoxes("5"), (std::array<bool, 6>{true, false, true, false, false, false}));
  EXPECT_EQ(SetpointLockBoxes("63"), (std::array<bool, 6>{true, true, true, true, true, true}));
  EXPECT_EQ(SetpointLockBoxes("64"), (std::array<bool, 6>{}));
  EXPECT_EQ(SetpointLockBoxes("-1"), (std::array<bool, 6>{}));
  EXPECT_EQ(SetpointLockText({true, false, false, true, false, false}), "9");
}

TEST(ThermostatTexts, TimeEntryReadAndWrite) {
  struct Case {
    int kind;
    const char* text;
    TimeEntryValues v;
  };
  // Kind 0 reads a weekday with Mo as 0, so "So" is 6 and "--" is 7. An unknown day reads as 0 but
  // keeps its time, and a non-number field zeroes the whole entry.
  const Case cases[] = {
      {0, "So 20:00:00 Uhr", {6, 20, 0, 0}},
      {0, "-- 20:00:00 Uhr", {7, 20, 0, 0}},
      {0, "Xy 10:00:00 Uhr", {0, 10, 0, 0}},
      {0, "", {0, 0, 0, 0}},
      {1, "3 Tag, 12 Std, 30 Min, 05 Sek", {3, 12, 30, 5}},
      {2, "1 Tag, xx Std, 00 Min, 00 Sek", {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const auto v = ParseTimeEntry(c.kind, c.text);
    EXPECT_EQ(std::tie(v.day, v.hours, v.minutes, v.seconds),
              std::tie(c.v.day, c.v.hours, c.v.minutes, c.v.seconds))
        << c.text;
  }
  EXPECT_EQ(FormatTimeEntry(0, {6, 5, 0, 0}), "So 05:00:00 Uhr");
  EXPECT_EQ(FormatTimeEntry(0, {7, 0, 0, 0}), "-- 00:00:00 Uhr");
  EXPECT_EQ(FormatTimeEntry(1, ParseTimeEntry(1, "3 Tag, 12 Std, 30 Min, 05 Sek")), "3 Tag, 12 Std, 30 Min, 05 Sek");
  EXPECT_EQ(TimeEntryDayText(0, 1), "Di");
  EXPECT_EQ(TimeEntryDayText(1, 1), "1");
}

TEST(Thermostats, CaptionTreeAndOpenModes) {
  auto m = test::NewProjectModel();
  auto& f = m->functions;
  f.thermostatSensorAddress[4] = "12";
  EXPECT_EQ(ThermostatCaption(*m, 4), "Thermostatenmodul TH004, Adresse i012");
  EXPECT_EQ(ThermostatCaption(*m, 5), "Thermostatenmodul TH005, Adresse i???");
  // The tree ends at the highest enabled thermostat, or 0 when none is enabled.
  EXPECT_EQ(ThermostatTreeLast(*m), 0);
  EXPECT_EQ(ThermostatNodeText(*m, 0), "TH0: ");
  f.thermostatEnabled[5] = "1";
  EXPECT_EQ(ThermostatTreeLast(*m), 5);

  auto& in = m->inputs;
  in.combinationArea[2] = "Haus";
  in.combinationRoom[2] = "Bad";
  in.combinationName[2] = "Tür";
  in.slotAddress[2 * 16 + 3] = "12";
  // Combination 2, slot 3 has its keys at 2*128 + 3*8. The key's LED sources at +1 and +2 feed the
  // heat/cool and night inputs.
  const int key = 2 * 128 + 3 * 8;
  in.keyText[key] = "Heizung";
  in.keyLedSource[key + 1] = 641;
  in.keyLedSource[key + 2] = 17;
  // Mode 0 stores only the sensor text and returns the name as a proposal. Mode 2 stores the name
  // with the key text, maps source 641 to 9999 and keeps 17.
  EXPECT_EQ(ApplyOpenMode(*m, 4, 0, 2, 3), "Haus // Bad // Tür");  // a proposal, not stored
  EXPECT_TRUE(f.thermostatName[4].empty());
  EXPECT_EQ(f.thermostatSensorText[4], "Thermo-Adresse i12: Haus // Bad // Tür");
  EXPECT_EQ(ApplyOpenMode(*m, 4, 2, 2, 3), "Haus // Bad // Tür // Heizung");
  EXPECT_EQ(f.thermostatName[4], "Haus // Bad // Tür // Heizung");
  EXPECT_EQ(f.thermostatHeatCoolInput[4], "9999");
  EXPECT_EQ(f.thermostatNightInput[4], "17");
}

TEST(Thermostats, StoreInputsSensor2AndHysteresis) {
  auto m = test::NewProjectModel();
  auto& f = m->functions;
  const auto list = BuildThermostatInputList(*m);
  // "330" is index 3, after 9999, 328 and 329. A value not in the list, or not a number, selects
  // entry 0.
  EXPECT_EQ(ChooseInputEntry(list, "9999"), 0);
  EXPECT_EQ(ChooseInputEntry(list, "330"), 3);
  EXPECT_EQ(ChooseInputEntry(list, "640"), 0);
  EXPECT_EQ(ChooseInputEntry(list, "abc"), 0);

  m->inputs.slotAddress[17] = "12";
  m->inputs.slotAddress[33] = "12";
  EXPECT_EQ(Sensor2List(*m, 1), (std::vector<std::string>{"Nicht verwendet ------"}));  // not enabled
  f.thermostatEnabled[1] = "1";
  const auto sensors = Sensor2List(*m, 1);
  ASSERT_EQ(sensors.size(), 3u);
  // Two slots carrying address 12 give two equal entries, and the later one is chosen.
  EXPECT_EQ(ChooseSensor2(sensors, "Thermo-Adresse i12:"), 1);  // the later of two equal entries
  EXPECT_EQ(ChooseSensor2(sensors, "0"), 2);

  ThermostatControls c;
  c.name = "Bad";
  c.sensor2Entry = sensors[2];
  c.inputs[0] = 43;
  c.inputs[1] = 9999;
  // Only the inputs chosen in the controls are written: the heat/cool and night inputs change, the
  // absence input keeps 17, and the third sensor-2 entry stores an empty text.
  f.thermostatAbsenceInput[1] = "17";  // a box without a chosen entry leaves its input as it is
  c.parameters = ThermostatParameterTexts(*m, 1);
  c.setpoints = ThermostatSetpointTexts(*m, 1);
  c.setpoints[0] = "21";
  c.locks = {true, false, false, true, false, false};
  StoreThermostat(*m, 1, c);
  EXPECT_EQ(f.thermostatSensor2[1], "");
  EXPECT_EQ(f.thermostatHeatCoolInput[1], "43");
  EXPECT_EQ(f.thermostatNightInput[1], "9999");
  EXPECT_EQ(f.thermostatAbsenceInput[1], "17");
  EXPECT_EQ(f.thermostatSetTemperatureHeating[1], "21");
  EXPECT_EQ(f.thermostatSetpointLock[1], "9");

  f.thermostatHysteresis[1] = "0.2";
  // A hysteresis of 0.2 is raised to 0.4; 0.4 stays as it is.
  RaiseLowHysteresis(*m, 1);
  EXPECT_EQ(f.thermostatHysteresis[1], "0.4");
  f.thermostatHysteresis[1] = "0.4";
  RaiseLowHysteresis(*m, 1);
  EXPECT_EQ(f.thermostatHysteresis[1], "0.4");
}

TEST(Thermostats, OutputCaptionsAndTitles) {
  auto m = test::NewProjectModel();
  auto& f = m->functions;
  EXPECT_EQ(ThermostatOutputCaption(*m, 10), "---");
  // Link rows 2n and 2n+1 belong to thermostat n, so row 10 is TH5. One link shows its output's
  // label, and links in two tables show "Mehrere ...".
  f.thermostatRegSwitchLink[10][43] = 1;
  EXPECT_EQ(ThermostatOutputCaption(*m, 10), "o05-3");
  f.thermostatDezSwitchLink[11][25] = 1;
  EXPECT_EQ(ThermostatOutputCaption(*m, 11), "i012-1");
  f.thermostatDezSwitchLink[10][25] = 1;
  EXPECT_EQ(ThermostatOutputCaption(*m, 10), "Mehrere ...");
  f.thermostatName[5] = "Bad";
  EXPECT_EQ(ThermostatActionEditorTitle(*m, 5, false), "TH5: Bad - Ausgang 'Ventil'");
  EXPECT_EQ(ThermostatActionEditorTitle(*m, 12, true), "TH12:  - Ausgang 'Alarm'");
}

TEST(Thermostats, SwapExchangesRecordsAndLinksBothWays) {
  auto m = test::NewProjectModel();
  auto& f = m->functions;
  f.thermostatName[3] = "drei";
  f.thermostatSetbackRangeTop[3] = "30";
  f.thermostatRegSwitchLink[6][100] = 1;
  f.thermostatDezSwitchLink[5][7] = 1;
  const auto before = f;
  // Direction -1 swaps thermostat 3 with 2. The records swap, including 2's default "28.0", and so
  // do both link rows: 6 goes to 4 and 5 goes to 7. Swapping back restores the copy, and a swap
  // beyond either end is refused without change.
  ASSERT_TRUE(SwapThermostats(*m, 3, -1));
  EXPECT_EQ(f.thermostatName[2], "drei");
  EXPECT_EQ(f.thermostatSetbackRangeTop[2], "30");
  EXPECT_EQ(f.thermostatSetbackRangeTop[3], "28.0");
  EXPECT_EQ(f.thermostatRegSwitchLink[4][100], 1);
  EXPECT_EQ(f.thermostatRegSwitchLink[6][100], 0);
  EXPECT_EQ(f.thermostatDezSwitchLink[7][7], 1);
  ASSERT_TRUE(SwapThermostats(*m, 2, 1));
  EXPECT_TRUE(f == before);
  EXPECT_FALSE(SwapThermostats(*m, 0, -1));
  EXPECT_FALSE(SwapThermostats(*m, 127, 1));
  EXPECT_TRUE(f == before);
}

TEST(Thermostats, DeletionListsWeatherFunctionsOfTheSensor) {
  auto m = test::NewProjectModel();
  auto& f = m->functions;
  f.thermostatSensorText[2] = "Thermo-Adresse i12: Haus // Bad // Tuer";
  f.thermostatName[2] = "Bad";
  f.weatherInsideSensor[1] = "Thermo-Adresse i12: Alt // Raum // X";
  f.weatherDescription[1] = "Frost";
  f.weatherInsideSensor[7] = "Thermo-Adresse i12: Haus // Bad // Tuer";
  f.weatherInsideSensor[8] = "Thermo-Adresse i120: Haus";
  // The list is only built for an enabled thermostat. The sensor must match up to the colon, so
  // i120 is not listed and a different room name is.
  EXPECT_EQ(WeatherFunctionsUsingSensor(*m, 2), "");  // not enabled: only the first question
  f.thermostatEnabled[2] = "1";
  const std::string list = WeatherFunctionsUsingSensor(*m, 2);
  EXPECT_EQ(list, "Wetterfunktion 1: Frost\r\nWetterfunktion 7: \r\n");
  EXPECT_EQ(DeleteLinkedQuestion(*m, 2, list),
            ansi("Der Temperatursensor \"Thermo-Adresse i12: Haus // Bad // Tuer (Bad)\" ist mit folgenden "
                 "Wetterfunktionen verknüpft.\r\nDiese Verknüpfungen werden getrennt. Trotzdem löschen?\r\n\r\n") +
                list);
}

TEST(Thermostats, DeletionAsksAndResetsRecordAndLinks) {
  FakeServices fakes;
  auto m = test::NewProjectModel();
  auto& f = m->functions;
  f.thermostatEnabled[2] = "1";
  f.thermostatName[2] = "Bad";
  f.thermostatSensorAddress[2] = "12";
  f.thermostatSensorText[2] = "Thermo-Adresse i12: Haus // Bad // Tuer";
  f.thermostatRegSwitchLink[5][40] = 1;
  f.weatherInsideSensor[7] = "Thermo-Adresse i12: Haus // Bad // Tuer";
  // The first box asks with button 2 as default; Cancel ends with false. After Yes, the
  // linked-question box (default 1) answered with No also stops, and the record is left as it was.
  fakes.ui.expectBox("Der Thermostat wird gel\xF6scht", MsgResult::Cancel);
  EXPECT_FALSE(DeleteThermostat(*m, fakes.ui, 2));
  fakes.ui.expectBox("Der Thermostat wird gel\xF6scht", MsgResult::Yes);
  fakes.ui.expectBox("Wetterfunktion 7: ", MsgResult::No);
  EXPECT_FALSE(DeleteThermostat(*m, fakes.ui, 2));
  EXPECT_EQ(f.thermostatName[2], "Bad");
  EXPECT_EQ(fakes.ui.shown[0].title, ansi("Löschen bestätigen"));
  EXPECT_EQ(fakes.ui.shown[0].defaultButton, 2);
  EXPECT_EQ(fakes.ui.shown[2].defaultButton, 1);
  fakes.ui.expectBox("Der Thermostat wird gel\xF6scht", MsgResult::Yes);
  fakes.ui.expectBox("Wetterfunktion 7: ", MsgResult::Yes);
  // With both answers Yes the record and its links are reset, but the weather function's sensor
  // text stays.
  EXPECT_TRUE(DeleteThermostat(*m, fakes.ui, 2));
  EXPECT_EQ(f.thermostatEnabled[2], "0");
  EXPECT_TRUE(f.thermostatSensorAddress[2].empty());
  EXPECT_EQ(f.thermostatRegSwitchLink[5][40], 0);
  EXPECT_EQ(f.weatherInsideSensor[7], "Thermo-Adresse i12: Haus // Bad // Tuer");
  fakes.ui.verifyAllShown();
}

TEST(Thermostats, HelpTopicsShareTexts) {
  // Topics 15 and 1 share a text, as do 14 and 5; every topic from 0 to 16 has a title.
  EXPECT_EQ(ThermostatHelp(15).text, ThermostatHelp(1).text);
  EXPECT_EQ(ThermostatHelp(14).text, ThermostatHelp(5).text);
  EXPECT_NE(ThermostatHelp(9).text.find("\r\n\r\n"), std::string::npos);
  for (int i = 0; i <= 16; ++i) EXPECT_FALSE(ThermostatHelp(i).title.empty()) << i;
}

// ---- Live weather values ----

TEST(WeatherLive, ReplyValuesBecomeLabelsAndBars) {
  // Station 3 in display mode. Labels use a decimal comma. Bars round half to even: 12.345 kLux
  // gives 12, and 12.5 °C + 20 = 32.5 gives 32. Wind bars are tenths of m/s (3.3 gives 33), and
  // 3.3 m/s * 3.6 = 11.88 shows as 11,9 km/h.
  auto r = ReadWeatherReply(fullReply(), 3, true);
  ASSERT_EQ(r.status, WeatherFetchStatus::Ok);
  const auto& v = r.values;
  EXPECT_EQ(v.rows[0].label, "12,345 kLux");
  EXPECT_EQ(v.rows[0].bar, 12);
  EXPECT_EQ(v.rows[1].toolTip, ansi("Sonne Süd: 0,5 kLux"));
  EXPECT_EQ(v.rows[4].label, ansi("12,5 °C"));
  EXPECT_EQ(v.rows[4].bar, 32);  // 32.5 rounds to the even neighbour
  EXPECT_EQ(v.rows[6].label, "3,3 m/s");
  EXPECT_EQ(v.windKmhLabel, "11,9 km/h");
  EXPECT_EQ(v.rows[6].bar, 33);
  EXPECT_EQ(v.precipitation, "Niederschlag");
  EXPECT_EQ(v.direction, ansi("West (270 °)"));
  EXPECT_FALSE(v.insideShown);

  struct Case {
    const char* name;
    const char* value;
    int row;
    int bar;
    const char* label;
  };
  // Bars clamp at their ends: sun at 95 and temperature at 0 and 71. Wind is clamped to 28 m/s
  // before the label, bar and km/h are made, so 30 m/s shows 28, bar 280 and 28 * 3.6 = 100,8
  // km/h.
  const Case cases[] = {
      {"sunBrightnessEast", "12500", 0, 12, "12,5 kLux"}, {"sunBrightnessEast", "13500", 0, 14, "13,5 kLux"},
      {"sunBrightnessEast", "96000", 0, 95, "96 kLux"},   {"temperatureAir", "-25", 4, 0, "-25 \xB0" "C"},
      {"temperatureAir", "0", 4, 20, "0 \xB0" "C"},       {"temperatureAir", "51.6", 4, 71, "51,6 \xB0" "C"},
      {"windSpeed", "30", 6, 280, "28 m/s"},            {"windSpeed", "-2", 6, 0, "0 m/s"},
      {"sunTwilight", "1200", 3, 999, "1200 Lux"},
  };
  for (const auto& c : cases) {
    const auto one = ReadWeatherReply(fullReply({{c.name, c.value}}), 3, true);
    ASSERT_EQ(one.status, WeatherFetchStatus::Ok) << c.value;
    EXPECT_EQ(one.values.rows[static_cast<std::size_t>(c.row)].bar, c.bar) << c.name << " " << c.value;
    EXPECT_EQ(one.values.rows[static_cast<std::size_t>(c.row)].label, c.label) << c.name << " " << c.value;
  }
  EXPECT_EQ(ReadWeatherReply(fullReply({{"windSpeed", "30"}}), 0, true).values.windKmhLabel, "100,8 km/h");
  EXPECT_EQ(ReadWeatherReply(fullReply({{"sunTwilight", "1200"}}), 0, true).values.rows[3].bar, 249);
  // The editor shows km/h in the wind row and never reads the direction.
  const auto editor = ReadWeatherReply(fullReply({{"windDirection", "<missing>"}}), 3, false);
  ASSERT_EQ(editor.status, WeatherFetchStatus::Ok);
  EXPECT_EQ(editor.values.rows[6].label, "11,9 km/h");
  EXPECT_EQ(editor.values.direction, "---");
}

TEST(WeatherLive, SectorsPrecipitationAndFailures) {
  struct Sector {
    int d;
    const char* key;
  };
  // Sectors are 45° wide around the compass: 338 to 22 is north. 0, values over 360 and negatives
  // are undefined.
  for (const auto& s : {Sector{0, "@9Undefiniert"}, Sector{21, "@1Nord"}, Sector{22, "@2Nordost"},
                        Sector{337, "@8Nordwest"}, Sector{338, "@1Nord"}, Sector{360, "@1Nord"},
                        Sector{361, "@9Undefiniert"}, Sector{-4, "@9Undefiniert"}})
    EXPECT_EQ(WindSectorKey(s.d), s.key) << s.d;
  EXPECT_EQ(ReadWeatherReply(fullReply({{"windDirection", "0"}}), 3, true).values.direction, ansi("Undefiniert (0 °)"));

  // Only the exact text "yes" means precipitation.
  for (const char* rain : {"no", "YES", "0"})
    EXPECT_EQ(ReadWeatherReply(fullReply({{"precipitation", rain}}), 0, true).values.precipitation, "Trocken");

  struct Failure {
    const char* name;
    const char* value;
    WeatherFetchStatus status;
  };
  // An empty precipitation or a missing twilight means a station failure; an unreadable,
  // comma-decimal or oversized number ends with an error.
  for (const auto& c : {Failure{"precipitation", "", WeatherFetchStatus::StationFailure},
                        Failure{"sunTwilight", "<missing>", WeatherFetchStatus::StationFailure},
                        Failure{"temperatureAir", "warm", WeatherFetchStatus::ErrorEnd},
                        Failure{"temperatureAir", "12,5", WeatherFetchStatus::ErrorEnd},
                        Failure{"sunTwilight", "99999999", WeatherFetchStatus::ErrorEnd}}) {
    const auto r = ReadWeatherReply(fullReply({{c.name, c.value}}), 0, true);
    EXPECT_EQ(r.status, c.status) << c.name << " " << c.value;
    EXPECT_FALSE(r.message.empty());
  }
  EXPECT_EQ(ReadWeatherReply(fullReply({{"sunTwilight", "<missing>"}}), 0, true).message,
            "Keine oder defekte Wetterstation");
  // The text is padded after the name and ends with CRLF.
  EXPECT_EQ(WeatherErrorEndText(13, "Wetterdisplay"), "Fehler: 13: Wetterdisplay       \r\n");

  // A sensor text that does not start with "Thermo-Adresse i" gives nothing, while "---" gives an
  // empty address.
  EXPECT_EQ(SensorAddressText("Thermo-Adresse i12: Haus // Bad"), "12");
  EXPECT_EQ(SensorAddressText("---"), "");
  EXPECT_FALSE(SensorAddressText("Haus: Thermo-Adresse i12"));
}

TEST(WeatherLive, FetchesAgainstTheMaster) {
  SimRunner master;
  SimSession s(master.port());
  auto display = FetchWeatherDisplay(s.session, 0);
  ASSERT_EQ(display.status, WeatherFetchStatus::Ok);
  // 250 lux at station 0 clamps to the small scale's bar end of 249; the request names weather
  // module 0.
  EXPECT_EQ(display.values.rows[3].bar, 249);  // 250 Lux on the small scale
  EXPECT_EQ(display.values.precipitation, "Trocken");
  EXPECT_NE(display.reply.find("HTTP/1.1 200"), std::string::npos);
  const auto body = master.sim().requests().back().body;
  EXPECT_NE(body.find("<u:module class=\"masterWeatherModule\" index=\"0\">\r\n</u:module>"), std::string::npos);

  auto editor = FetchWeatherEditor(s.session, 0, "Thermo-Adresse i12: Haus // Bad // Tür");
  ASSERT_EQ(editor.status, WeatherFetchStatus::Ok);
  EXPECT_TRUE(editor.values.insideShown);
  EXPECT_EQ(editor.values.rows[5].label, ansi("21,5 °C"));
  EXPECT_EQ(editor.values.rows[5].bar, 22);
  // The editor fetch sends a second request for input module 12 and shows its room temperature in
  // row 5.
  EXPECT_NE(master.sim().requests().back().body.find("class=\"masterInModule\" index=\"12\""), std::string::npos);

  const auto requests = master.sim().requests().size();
  EXPECT_EQ(FetchWeatherEditor(s.session, 0, "Haus: i12").status, WeatherFetchStatus::ErrorEnd);
  EXPECT_EQ(FetchWeatherEditor(s.session, 0, "---").values.insideShown, false);
  // A sensor text without an address ends with an error, and "---" hides the inside row; neither
  // sends a request.
  EXPECT_EQ(master.sim().requests().size(), requests + 2);  // no room temperature request for either

  // The master reports the sensor as missing; a temperature beyond 16 bits is an error end; a refused room
  // temperature request names its status line.
  master.sim().setElementAttributes("masterInModule", 12, "roomTemperature", "value=\"999\"");
  master.sim().setElementAttributes("masterInModule", 13, "roomTemperature", "value=\"40000\"");
  const auto missing = FetchWeatherEditor(s.session, 0, "Thermo-Adresse i12: Haus");
  // A reported value of 999 means the sensor is missing, and 40000 does not fit 16 bits.
  EXPECT_EQ(missing.status, WeatherFetchStatus::NoSensor);
  EXPECT_EQ(missing.message, "Dieser Temperatursensor ist nicht vorhanden");
  EXPECT_EQ(FetchWeatherEditor(s.session, 0, "Thermo-Adresse i13: Haus").status, WeatherFetchStatus::ErrorEnd);

  master.sim().setFault(mastersim::Fault::Http500);
  auto failed = FetchWeatherDisplay(s.session, 0);
  EXPECT_EQ(failed.status, WeatherFetchStatus::HttpFailure);
  // An HTTP error reply starts the message with its status line.
  EXPECT_EQ(failed.message.rfind("Fehler: HTTP/1.1 500", 0), 0u);
}

TEST(WeatherLive, RefusedRoomTemperatureNamesTheStatusLine) {
  mastersim::Options o;
  // faultBody limits the fault to the request whose body names input modules, so the weather
  // request itself succeeds.
  o.faultBody = "masterInModule";
  SimRunner master(o);
  SimSession s(master.port());
  master.sim().setFault(mastersim::Fault::Http500);
  const auto r = FetchWeatherEditor(s.session, 0, "Thermo-Adresse i12: Haus");
  EXPECT_EQ(r.status, WeatherFetchStatus::HttpFailure);
  EXPECT_EQ(r.message.rfind("Fehler: HTTP/1.1 500", 0), 0u);
  EXPECT_NE(master.sim().requests().back().body.find("masterInModule"), std::string::npos);
}

// A fetch that fails on the way (silent master, reply cut off) has been reported by the link: it counts as no
// answer (no message of its own, values and poll unchanged), and nothing of what it left is read.
TEST(WeatherLive, AFailedRequestIsNoAnswer) {
  for (auto [fault, box] : {std::pair{mastersim::Fault::Silent, "TCP-Fehler 0"},
                            std::pair{mastersim::Fault::EarlyClose, "TCP-Fehler -41"}}) {
    mastersim::Options o;
    o.fault = fault;
    SimRunner master(o);
    SimSession s(master.port());
    s.fakes.ui.expectBox(box);
    const auto display = FetchWeatherDisplay(s.session, 0);
    EXPECT_EQ(display.status, WeatherFetchStatus::NoAnswer) << box;
    EXPECT_EQ(display.message, "");
    s.fakes.ui.verifyAllShown();
    // The link shows its TCP error box once, and the fetch adds no box or message of its own.
    EXPECT_EQ(s.fakes.ui.shown.size(), 1u) << box;

    // Only the room temperature request fails: no sensor is judged missing on it.
    o.faultBody = "masterInModule";
    SimRunner sensorFails(o);
    SimSession e(sensorFails.port());
    e.fakes.ui.expectBox(box);
    const auto editor = FetchWeatherEditor(e.session, 0, "Thermo-Adresse i12: Haus");
    EXPECT_EQ(editor.status, WeatherFetchStatus::NoAnswer) << box;
    EXPECT_EQ(editor.message, "");
    e.fakes.ui.verifyAllShown();
    EXPECT_EQ(e.fakes.ui.shown.size(), 1u) << box;
  }
}
