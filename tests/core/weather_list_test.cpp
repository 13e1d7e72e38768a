/*
 * Tests the weather-station descriptor generator. A fixture builds a fresh project model, switches
 * weather functions on, runs GenerateWeatherModuleList into DescriptorBuffers and compares the
 * Weather list text, which has CRLF line ends, with expected XML. The tests cover the byte mask
 * lookup tables, the threshold and hysteresis arithmetic for each sensor, the logic, gating,
 * failure and precipitation options, the station kinds, and the outcome assignments written for
 * each function event. Every generate call rebuilds the list from the current model, so a test can
 * change fields and generate again.
 */
#include <gtest/gtest.h>

#include <string>

#include "descriptor/assignments.h"
#include "descriptor/clock_weather_lists.h"
#include "descriptor/document.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "support/expected_text.h"

using namespace zav;

namespace {

using test::crlf;

// Appends CRLF, the line end of the generated text, so a search can be anchored to a whole line.
std::string line(std::string_view text) { return std::string(text) + "\r\n"; }

class WeatherList : public ::testing::Test {
 protected:
  // Each test starts from a new project with station type 0, which gives the E4001 weather module
  // that the expectations below assume; station type 2 would leave the buffers untouched.
  void SetUp() override {
    NewProject(*m);
    m->functions.weatherStationType = 0;
  }
  std::string generate() {
    // The trace collects messages, such as the one for a threshold that is not a number; only the
    // Weather list buffer is returned.
    GenerateWeatherModuleList(*m, b, trace);
    return b.list(DescriptorList::Weather).str();
  }
  // The logic module of function n, from its start tag to its end tag.
  std::string logicModule(int n) {
    const std::string text = generate();
    const std::string start = "<module class=\"masterLogicModule\" index=\"" + std::to_string(n) + "\"";
    // Searching backwards from the start tag for the preceding newline, plus one, gives the first
    // character of that line, so the indentation is kept; the end runs past the newline that
    // follows "</module>".
    const auto from = text.rfind('\n', text.find(start)) + 1;
    const auto to = text.find("</module>", from);
    return text.substr(from, text.find('\n', to) + 1 - from);
  }
  void activate(int n, std::string_view description = "") {
    // Function n counts as active when its enabled text is "1"; n is cast to size_t, so it must
    // lie within the function tables.
    m->functions.weatherEnabledText[static_cast<std::size_t>(n)] = "1";
    m->functions.weatherDescription[static_cast<std::size_t>(n)] = std::string(description);
  }
  // Each TEST_F gets a new fixture instance, so model, buffers and trace start fresh for every
  // test.
  std::unique_ptr<Model> m = makeModel();
  DescriptorBuffers b;
  TextDescriptorTrace trace;
};

}  // namespace

// Each mask byte yields two 64-hex-digit texts, one bit per byte value 0 to 255, plus a flag per
// value. The probes on 0x24 trace the rule: 0x04 shares a bit with 0x24 but lacks 0x20, so anyFlag
// is 1 and allFlag is 0; 0xFF holds both bits, so allFlag is 1; 0xDB shares no bit, so anyFlag is
// 0.
TEST(BuildMaskLookupTables, AnyAndAllTables) {
  const std::string a64(64, 'A'), f32(32, 'F'), z32(32, '0');
  const struct {
    std::uint8_t b;
    std::string any, all;
  } cases[] = {
      {0, std::string(64, '0'), std::string(64, 'F')},
      {1, a64, a64},
      {3, std::string(64, 'E'), std::string(64, '8')},
      {128, f32 + z32, f32 + z32},
      {65, "FFFFFFFFFFFFFFFFAAAAAAAAAAAAAAAAFFFFFFFFFFFFFFFFAAAAAAAAAAAAAAAA",
       "AAAAAAAAAAAAAAAA0000000000000000AAAAAAAAAAAAAAAA0000000000000000"},
  };
  // The streamed byte value names the failing case in the message.
  for (const auto& c : cases) {
    const ByteMatchMasks r = BuildMaskLookupTables(c.b);
    EXPECT_EQ(r.anyText, c.any) << int(c.b);
    EXPECT_EQ(r.allText, c.all) << int(c.b);
  }
  const ByteMatchMasks r = BuildMaskLookupTables(0x24);
  EXPECT_EQ(r.anyFlag[0x04], 1);
  EXPECT_EQ(r.allFlag[0x04], 0);
  EXPECT_EQ(r.allFlag[0xFF], 1);
  EXPECT_EQ(r.anyFlag[0xDB], 0);
}

// A single active function, 4, with only the east sun sensor in mode 1 produces the full output:
// the weather module with all its signals, then the logic module for function 4.
TEST_F(WeatherList, OneFunctionWithSunEastInFull) {
  // The ANSI-encoded description appears in moduleName as UTF-8, with the ampersand escaped as
  // &amp;.
  activate(4, ansi("Beschattung Ost & Süd"));
  m->functions.weatherSunEastMode[4] = 1;
  // Upper 10 and lower 5 become threshold 7500 and hysteresis 2500, that is (10+5)/2 and (10-5)/2,
  // each times 1000.
  m->functions.weatherSunEastUpper[4] = "10";
  m->functions.weatherSunEastLower[4] = "5";
  const std::string plus = "<!-- ++++++++++++++++++++++++++++++++++++++++++++ -->\n";
  std::string expected = plus + "<!-- masterWeatherModule ++++++++++++++++++++++++ -->\n" + plus +
                         "    <moduleList class=\"masterWeatherModule\">\n"
                         "      <module class=\"masterWeatherModule\" index=\"0\" "
                         "urn=\"urn:kelvaro-ch:zavnet:E4001:X\">\n"
                         "        <setup rtcSync=\"no\" disableBasicTelegram=\"no\"/>\n";
  // Every signal assigns function 4's logic module. Only the sensor the function uses gets a
  // nonzero mask digit, so Sonne Ost carries 00000008000 and every other signal carries zeros.
  const auto signal = [](int s, std::string_view name, std::string_view mask) {
    return "        <signal index=\"" + std::to_string(s) + "\">\n          <signalName>" + std::string(name) +
           "</signalName>\n          <assignmentList>\n"
           "            <assignment moduleClass=\"masterLogicModule\" moduleIndex=\"4\" mask=\"" +
           std::string(mask) + "\" />\n          </assignmentList>\n        </signal>\n";
  };
  const std::string zero = "00000000000";
  // Signals appear in the order 0, 11–14, 1, 7, 15; the inside temperature has no weather signal
  // and gets only a comment line.
  expected += signal(0, "Fail", zero) + signal(11, "Sonne Ost", "00000008000") + signal(12, "Sonne Sued", zero) +
              signal(13, "Sonne West", zero) + signal(14, "Tageslicht", zero) +
              signal(1, "Aussentemperatur", zero) + "<!-- Innentemperatur nur logicMask -->\n" +
              signal(7, "Windgeschwindigkeit", zero) + signal(15, "Niederschlag", zero);
  expected += "      </module>\n    </moduleList>\n" + plus +
              "<!-- masterLogicModule WETTER +++++++++++++++++++ -->\n" + plus +
              "    <moduleList class=\"masterLogicModule\">\n"
              "      <module class=\"masterLogicModule\" index=\"4\" urn=\"urn:kelvaro-ch:zavnet:E3000:X\">\n"
              "        <moduleName>Wetterfunktion 4: Beschattung Ost &amp; S\xC3\xBC" "d</moduleName>\n"
              "        <logic lut=\"" + std::string(64, 'A') + "\" />\n"
              "        <filter riseDelay=\"0\" fallDelay=\"0\" />\n"
              "        <scheduler failMode=\"unused\" failRefresh=\"immediate\" enableMode=\"unused\" "
              "enableRefresh=\"immediate\" />\n"
              "        <input index=\"3\" threshold=\"7500\" hysteresis=\"2500\" polarity=\"inverse\" />\n"
              "        <signal index=\"0\" time=\"0\">\n        </signal>\n"
              "        <signal index=\"1\" time=\"0\">\n        </signal>\n"
              "      </module>\n    </moduleList>\n";
  EXPECT_EQ(generate(), crlf(expected));
  // After generation, xmlText equals the Weather list, and moduleCount stays 0.
  EXPECT_EQ(b.xmlText, b.list(DescriptorList::Weather));
  EXPECT_EQ(trace.text(), "x");
  EXPECT_EQ(b.moduleCount, 0);
}

// Each case sets one sensor of function 0 to mode 1 and looks for its input line. The expected
// values follow threshold = (upper + lower) / 2 and hysteresis = (upper - lower) / 2. Sun values
// are scaled by 1000, so 1 and 0 give 500 and 500. Wind values are divided by 3.6, so 36 and 18
// give 27/3.6 = 7.5 and 9/3.6 = 2.5. Temperatures and twilight are unscaled, so 20 and 23 give
// 21.5 and -1.5.
TEST_F(WeatherList, ThresholdsAndHysteresisWithPoint) {
  activate(0);
  auto& f = m->functions;
  const struct {
    // Member pointers let one table drive the mode and both limits of any sensor.
    Table<std::int16_t, kWeatherFunctions> FunctionsData::*mode;
    TextTable<kWeatherFunctions> FunctionsData::*upper;
    TextTable<kWeatherFunctions> FunctionsData::*lower;
    const char *u, *l, *expected;
  } cases[] = {
      {&FunctionsData::weatherSunEastMode, &FunctionsData::weatherSunEastUpper,
       &FunctionsData::weatherSunEastLower, "1", "0",
       "<input index=\"3\" threshold=\"500\" hysteresis=\"500\" polarity=\"inverse\" />"},
      {&FunctionsData::weatherSunSouthMode, &FunctionsData::weatherSunSouthUpper,
       &FunctionsData::weatherSunSouthLower, "5", "10",
       "<input index=\"4\" threshold=\"7500\" hysteresis=\"-2500\" polarity=\"inverse\" />"},
      {&FunctionsData::weatherWindMode, &FunctionsData::weatherWindUpper, &FunctionsData::weatherWindLower,
       "36", "18", "<input index=\"9\" threshold=\"7.5\" hysteresis=\"2.5\" polarity=\"inverse\" />"},
      {&FunctionsData::weatherWindMode, &FunctionsData::weatherWindUpper, &FunctionsData::weatherWindLower,
       "10", "0", "<input index=\"9\" threshold=\"1.388889\" hysteresis=\"1.388889\" polarity=\"inverse\" />"},
      {&FunctionsData::weatherOutsideTempMode, &FunctionsData::weatherOutsideTempUpper,
       &FunctionsData::weatherOutsideTempLower, "5", "-3",
       "<input index=\"7\" threshold=\"1\" hysteresis=\"4\" polarity=\"inverse\" />"},
      {&FunctionsData::weatherOutsideTempMode, &FunctionsData::weatherOutsideTempUpper,
       &FunctionsData::weatherOutsideTempLower, "-3", "4",
       "<input index=\"7\" threshold=\"0.5\" hysteresis=\"3.5\" polarity=\"inverse\" />"},
      {&FunctionsData::weatherInsideTempMode, &FunctionsData::weatherInsideTempUpper,
       &FunctionsData::weatherInsideTempLower, "20", "23",
       "<input index=\"8\" threshold=\"21.5\" hysteresis=\"-1.5\" polarity=\"inverse\" />"},
      {&FunctionsData::weatherTwilightMode, &FunctionsData::weatherTwilightUpper,
       &FunctionsData::weatherTwilightLower, "248", "0",
       "<input index=\"6\" threshold=\"124\" hysteresis=\"124\" polarity=\"inverse\" />"},
  };
  for (const auto& c : cases) {
    // The model is reset for each case so that one sensor's settings do not carry into the next
    // case.
    NewProject(*m);
    f.weatherStationType = 0;
    activate(0);
    (f.*c.mode)[0] = 1;
    (f.*c.upper)[0] = c.u;
    (f.*c.lower)[0] = c.l;
    EXPECT_NE(generate().find("        " + line(c.expected)), std::string::npos) << c.expected;
  }

  // A threshold text that is no number leaves the attributes out and says so.
  NewProject(*m);
  f.weatherStationType = 0;
  activate(0);
  // Mode 2 writes polarity normal, where mode 1 writes inverse.
  f.weatherWindMode[0] = 2;
  f.weatherWindUpper[0] = "viel";
  // Because "viel" is not a number, threshold and hysteresis are dropped, but the input line
  // itself stays.
  EXPECT_NE(generate().find(line("        <input index=\"9\" polarity=\"normal\" />")), std::string::npos);
  // The trace names the sensor whose limit could not be read.
  EXPECT_NE(trace.text().find("Windgeschwindigkeit"), std::string::npos);
}

// Function 2 combines logic mode 1, error mode 3, gate option 3, activation mode 0 and rain mode
// 2.
TEST_F(WeatherList, LogicGatingFailureAndPrecipitation) {
  auto& f = m->functions;
  activate(2);
  f.weatherLogicMode[2] = 1;
  f.weatherErrorMode[2] = 3;
  f.weatherGateOption[2] = 3;
  f.weatherActivationMode[2] = 0;
  f.weatherRainMode[2] = 2;
  // Read as hours.minutes.seconds, "00.01.30" is 90 s and becomes riseDelay 90000 ms; the repeat
  // time "01.00.00" becomes time 3600000 on signal 1.
  f.weatherWaitTime1[2] = "00.01.30";
  f.weatherRepeatTime1[2] = "01.00.00";
  std::string module = logicModule(2);
  // With fail, gate and rain inputs present, logic mode 1 gives a lut of 32 F digits followed by
  // 32 zeros.
  EXPECT_NE(module.find("<logic lut=\"" + std::string(32, 'F') + std::string(32, '0') + "\" />"), std::string::npos);
  EXPECT_NE(module.find("<filter riseDelay=\"90000\" fallDelay=\"0\" />"), std::string::npos);
  // Error mode 3 maps to failMode neutral, gate option 3 to enableMode or, and activation mode 0
  // to enableRefresh onNextChange.
  EXPECT_NE(module.find("<scheduler failMode=\"neutral\" failRefresh=\"immediate\" enableMode=\"or\" "
                        "enableRefresh=\"onNextChange\" />"),
            std::string::npos);
  // Gate option 3 adds gate inputs 1 and 2, and rain mode 2 adds input 10 as inverse; the input
  // lines come directly before the two event signals.
  EXPECT_NE(module.find(crlf("        <input index=\"1\" polarity=\"normal\" />\n"
                             "        <input index=\"2\" polarity=\"normal\" />\n"
                             "        <input index=\"10\" polarity=\"inverse\" />\n"
                             "        <signal index=\"0\" time=\"0\">\n        </signal>\n"
                             "        <signal index=\"1\" time=\"3600000\">\n")),
            std::string::npos);
  // In the weather module of the same list, the Fail signal assigns mask 00000000007 to function 2
  // because a fail mode is set, and another signal carries mask 70000000000.
  const std::string all = b.list(DescriptorList::Weather).str();
  EXPECT_NE(all.find(crlf("<signalName>Fail</signalName>\n          <assignmentList>\n            <assignment "
                          "moduleClass=\"masterLogicModule\" moduleIndex=\"2\" mask=\"00000000007\" />")),
            std::string::npos);
  EXPECT_NE(all.find("moduleIndex=\"2\" mask=\"70000000000\""), std::string::npos);

  // Options and modes outside their lists: gate 7 writes no enableMode and no gate input, logic mode 2 no
  // logic line, rain mode 3 an input without polarity.
  f.weatherGateOption[2] = 1;
  f.weatherErrorMode[2] = 1;
  module = logicModule(2);
  // Error mode 1 writes failMode on; gate option 1 keeps enableMode or but writes only gate input
  // 1.
  EXPECT_NE(module.find("failMode=\"on\" failRefresh=\"immediate\" enableMode=\"or\""), std::string::npos);
  EXPECT_NE(module.find("<input index=\"1\""), std::string::npos);
  EXPECT_EQ(module.find("<input index=\"2\""), std::string::npos);
  f.weatherGateOption[2] = 7;
  f.weatherLogicMode[2] = 2;
  f.weatherRainMode[2] = 3;
  f.weatherSunWestMode[2] = 4;
  module = logicModule(2);
  EXPECT_NE(module.find("failRefresh=\"immediate\" enableRefresh=\"onNextChange\" />"), std::string::npos);
  EXPECT_EQ(module.find("<input index=\"1\""), std::string::npos);
  EXPECT_EQ(module.find("<logic "), std::string::npos);
  // Sun west mode 4 keeps the sun arithmetic, with 1 and 0 giving 500 and 500, but drops the
  // polarity attribute.
  EXPECT_NE(module.find("<input index=\"5\" threshold=\"500\" hysteresis=\"500\" />"), std::string::npos);
  EXPECT_NE(module.find("<input index=\"10\" />"), std::string::npos);
}

TEST_F(WeatherList, StationKindsAndFunctionsWithoutSignals) {
  auto& f = m->functions;
  // No active function: module and setup only, no second list.
  f.clockSyncMode = 1;
  // Station type 3 selects urn E4010, and clockSyncMode 1 sets rtcSync yes. With no active
  // function, no signals and no logic module list are written.
  f.weatherStationType = 3;
  std::string text = generate();
  EXPECT_NE(text.find(crlf("      <module class=\"masterWeatherModule\" index=\"0\" "
                           "urn=\"urn:kelvaro-ch:zavnet:E4010:X\">\n"
                           "        <setup rtcSync=\"yes\" disableBasicTelegram=\"no\"/>\n"
                           "      </module>\n    </moduleList>\n")),
            std::string::npos);
  EXPECT_EQ(text.find("masterLogicModule"), std::string::npos);
  EXPECT_EQ(text.find("signal"), std::string::npos);

  // Station type 1 selects E4201, and clock sync mode 2 gives rtcSync no.
  f.clockSyncMode = 2;
  f.weatherStationType = 1;
  EXPECT_NE(generate().find("E4201:X\">\r\n        <setup rtcSync=\"no\""), std::string::npos);

  // An active function that tests nothing: every signal lists it with zeros; no inputs; lut by the logic.
  activate(31);
  f.weatherLogicMode[31] = 1;
  f.weatherInsideTempMode[30] = 1;  // inactive functions take no part
  // Logic mode 1 with no inputs gives an all-F lut. The empty description leaves the name ending
  // right after the colon and space.
  text = logicModule(31);
  EXPECT_NE(text.find("<moduleName>Wetterfunktion 31: </moduleName>"), std::string::npos);
  EXPECT_NE(text.find("<logic lut=\"" + std::string(64, 'F') + "\" />"), std::string::npos);
  EXPECT_EQ(text.find("<input "), std::string::npos);

  // Without a weather station the list text and the document keep what they held.
  b.list(DescriptorList::Weather) = "before";
  b.xmlText = "document";
  // Station type 2 writes nothing, so both buffers keep the text placed in them just before.
  f.weatherStationType = 2;
  generate();
  EXPECT_EQ(b.list(DescriptorList::Weather), "before");
  EXPECT_EQ(b.xmlText, "document");
}

TEST_F(WeatherList, OutcomeAssignments) {
  // The outcome writes the assignment list for result o of function n: o = 0 reads event 2n and o
  // = 1 reads event 2n + 1, so function 3 uses events 6 and 7.
  const auto outcome = [&](int n, int o) {
    TextBuffer out;
    AssignmentListWriter w(out, 4);
    WriteWeatherOutcomeAssignments(w, *m, n, o);
    // Closing the writer before reading emits the end tag, but only when a list was opened.
    w.close();
    return out.str();
  };
  auto& t = m->actions.weather;
  // Function 3, fulfilled (event 6).
  t.regSwitch.set(6, 5 * 8 + 2, 0, 2);   // o05-2 on
  t.regSwitch.set(6, 5 * 8 + 0, 0, 1);   // o05-0 off
  t.regSwitch.set(6, 0 * 8 + 7, 0, 3);   // o00-7 impulse: 5
  t.regSwitch.set(6, 0 * 8 + 0, 0, 4);   // o00-0 toggle: 3
  // Code 7 on bit 6 leaves a zero digit, as the mask 50000003 for module 0 shows.
  t.regSwitch.set(6, 0 * 8 + 6, 0, 7);   // old thermostat: 0
  // Code 14 on channel 17, which is module 2, motor 1, yields autoPosition and takes slot 1's
  // value 400 as relativePosition.
  t.regSwitch.set(6, 17, 0, 14);         // G2 motor: module 2, motor 1
  t.regSwitch.set(6, 17, 1, 400);
  // Decentral channels come in pairs per input module, so 3 * 2 + 1 is module 3, channel 1.
  t.dezSwitch.set(6, 3 * 2 + 1, 0, 4);   // decentral toggle
  t.dezSwitch.set(6, 3 * 2 + 0, 0, 3);   // decentral impulse: nothing
  // Dimmer code 17 in both slots gives the alternating up/down dim with the stored value.
  t.dimmer.set(6, 0, 0, 17);
  t.dimmer.set(6, 0, 1, 17);
  t.clockSelection.set(6, 2, 0, 3);
  t.audio.set(6, 0, 0, 16);
  t.audioVolume.set(6, 0, 0, 20);
  // Out modules come first in ascending index, then blind, input, dim, time switch and audio
  // assignments.
  EXPECT_EQ(outcome(3, 0),
            crlf("          <assignmentList>\n"
                 "            <assignment moduleClass=\"masterOutModule\" moduleIndex=\"0\" mask=\"50000003\" />\n"
                 "            <assignment moduleClass=\"masterOutModule\" moduleIndex=\"5\" mask=\"00000201\" />\n"
                 "            <assignment moduleClass=\"masterBlindModule\" moduleIndex=\"2\">\n"
                 "              <blind channelIndex=\"1\" command=\"autoPosition\" relativePosition=\"400\" "
                 "relativeTilt=\"-1\" />\n"
                 "            </assignment>\n"
                 "            <assignment moduleClass=\"masterInModule\" moduleIndex=\"3\">\n"
                 "              <switch channelIndex=\"1\" command=\"toggle\" />\n"
                 "            </assignment>\n"
                 "            <assignment moduleClass=\"masterDimModule\" moduleIndex=\"0\">\n"
                 "              <dim channelIndex=\"0\" value=\"1\" speed=\"0\" direction=\"alternateUpDown\" "
                 "callStoredValue=\"yes\" alternateValueZero=\"yes\" />\n"
                 "            </assignment>\n"
                 "            <assignment moduleClass=\"masterTimeSwitchModule\" moduleIndex=\"2\" mask=\"00000003\" />\n"
                 "          <assignment moduleClass=\"masterUpnpModule\" moduleIndex=\"0\" action=\"favorite\">\n"
                 "            <index>1</index>\n"
                 "            <mute>off</mute>\n"
                 "            <volume rel=\"true\">20</volume>\n"
                 "            <autoplay>false</autoplay>\n"
                 "          </assignment>\n"
                 "          </assignmentList>\n"));

  // Function 3, not fulfilled (event 7): a decentral impulse alone opens nothing; a neutral timer code opens
  // an empty list; a motor code 17 closes its element without a blank.
  t.dezSwitch.set(7, 0, 0, 3);
  // Event 7 with only a decentral impulse yields an empty string: no list is opened at all.
  EXPECT_EQ(outcome(3, 1), "");
  // Timer code 7 opens the list even though it adds no entry.
  t.timer.set(7, 0, 0, 7);
  EXPECT_EQ(outcome(3, 1), crlf("          <assignmentList>\n          </assignmentList>\n"));
  // Register code 17 on channel 0 becomes manualMoveUp on blind channel 0, and its element ends
  // with "/>" and no blank before it.
  t.regSwitch.set(7, 0, 0, 17);
  EXPECT_NE(outcome(3, 1).find("<blind channelIndex=\"0\" command=\"manualMoveUp\"/>"), std::string::npos);
  // Function 32 yields no output.
  EXPECT_EQ(outcome(32, 0), "");

  // In the logic module, signal 1 («erfüllt») carries event 2n and signal 0 event 2n + 1.
  activate(3);
  // The generated logic module embeds both outcome lists: event 7's motor move sits between signal
  // 0 and signal 1, and event 6's out-module mask follows signal 1.
  const std::string module = logicModule(3);
  const auto signal0 = module.find("<signal index=\"0\""), signal1 = module.find("<signal index=\"1\"");
  EXPECT_LT(signal0, module.find("<blind channelIndex=\"0\" command=\"manualMoveUp\"/>"));
  EXPECT_LT(module.find("<blind channelIndex=\"0\" command=\"manualMoveUp\"/>"), signal1);
  EXPECT_LT(signal1, module.find("mask=\"00000201\""));
}
