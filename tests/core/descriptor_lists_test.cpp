/*
 * Pins down the exact text the descriptor list generators write for small hand-built models. Each
 * test starts from a new project and edits single cells of the input, actuator, function and
 * action tables. It then runs one generator into shared DescriptorBuffers and compares excerpts
 * with expected CRLF text, or searches for fragments. The buffers and the trace live for the whole
 * test, so moduleCount adds up over repeated runs and notices about unusable values collect in the
 * trace. The push-button actuator channel builder and the key-event assignment writer are also
 * driven directly.
 */
#include <gtest/gtest.h>

#include <functional>

#include "descriptor/assignments.h"
#include "descriptor/document.h"
#include "descriptor/hardware_lists.h"
#include "descriptor/source_links.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "support/expected_text.h"

using namespace zav;

namespace {

using test::crlf;

// The text from the line holding `start` up to and including the first following line holding `end`.
std::string excerpt(const std::string& text, std::string_view start, std::string_view end) {
  auto from = text.find(start);
  if (from == std::string::npos) return "<missing " + std::string(start) + ">";
  // Starts at the beginning of the line that holds start, so expected texts include their
  // indentation. It ends after the newline following the first end found from there. A missing
  // start or end yields a marker string that no expected text matches.
  from = text.rfind('\n', from);
  from = from == std::string::npos ? 0 : from + 1;
  const auto to = text.find(end, from);
  if (to == std::string::npos) return "<unclosed " + std::string(start) + ">";
  return text.substr(from, text.find('\n', to) + 1 - from);
}

// Each helper runs one generator into b and returns only that list's text. Neither b nor trace is
// reset between calls, which is why one test sets moduleCount back to 0 by hand.
class DescriptorLists : public ::testing::Test {
 protected:
  void SetUp() override { NewProject(*m); }
  std::string inList() {
    GenerateInModuleList(*m, b, trace);
    return b.list(DescriptorList::In).str();
  }
  std::string out() {
    GenerateOutModuleList(*m, b, trace);
    return b.list(DescriptorList::Out).str();
  }
  std::string dim() {
    GenerateDimModuleList(*m, b, trace);
    return b.list(DescriptorList::Dim).str();
  }
  std::string blind() {
    GenerateBlindModuleList(*m, b, trace);
    return b.list(DescriptorList::Blind).str();
  }
  // A device in slot `slot` with its first address and count.
  void place(int slot, int address, int count, std::int16_t type, std::int16_t generation) {
    auto& in = m->inputs;
    const auto s = static_cast<std::size_t>(slot);
    // Sixteen slots share one combination, so slot / 16 picks the combination whose area, room and
    // name form moduleName. The room goes through ansi() and the name does not. The expected
    // moduleName shows the room in UTF-8 and the name's unconverted character as dots.
    in.combinationArea[static_cast<std::size_t>(slot / 16)] = "EG";
    in.combinationRoom[static_cast<std::size_t>(slot / 16)] = ansi("Küche");
    in.combinationName[static_cast<std::size_t>(slot / 16)] = "Tür";
    // Address and count are kept as text, which lets a test store a non-number such as "x".
    in.slotAddress[s] = std::to_string(address);
    in.slotAddressCount[s] = std::to_string(count);
    in.slotDeviceType[s] = type;
    in.slotButtonGeneration[s] = generation;
  }

  std::unique_ptr<Model> m = makeModel();
  DescriptorBuffers b;
  TextDescriptorTrace trace;
};

TEST_F(DescriptorLists, DimmerModuleExample) {
  auto& a = m->actuators;
  // The first two characters of the technology text are left out of moduleDescription. Output 13
  // is channel 1 of module 3, with four outputs per dimmer module.
  a.dimmerModuleTechnology[3] = "22Dim 4 x DALI Broadcast";
  a.dimmerModuleSite[3] = "Keller";
  a.dimmerOutputText[13] = "Decke";
  a.dimmerRestartState[13] = 50;
  // 525 is 512 + 13, past the 512 switch outputs, and links key 0 of input address 17 (record 17 *
  // 4) to this channel. Key 0 is the last mask digit, hence 00000007.
  m->inputs.eventLedSource[17 * 4] = 525;
  EXPECT_EQ(excerpt(dim(), "<module ", "</module>"), crlf(R"(      <module class="masterDimModule" index="3" urn="urn:kelvaro-ch:zavnet:42200:X">
        <moduleName>Standort: Keller</moduleName>
        <moduleDescription>Baugruppe: Dim 4 x DALI Broadcast</moduleDescription>
        <channel index="1" preset="50" manualDimSpeed="1">
          <channelName>Decke</channelName>
          <powerLimiting method="cutFront" curve="basic" manualDimSpeed="1" valueRangeMinimum="2" valueRangeMaximum="100" />
          <assignmentList>
            <assignment moduleClass="masterInModule" moduleIndex="17" mask="00000007" />
          </assignmentList>
        </channel>
      </module>
)"));
  EXPECT_EQ(b.moduleCount, 1);
  // A trace text of just "x" means no notice was recorded.
  EXPECT_EQ(trace.text(), "x");
  EXPECT_EQ(b.xmlText, b.list(DescriptorList::Dim));
}

TEST_F(DescriptorLists, DimmerChannelValues) {
  auto& a = m->actuators;
  // The new project has no named dimmer channel, so no module is written or counted.
  EXPECT_EQ(dim().find("<module "), std::string::npos) << "no named channel, no module";
  EXPECT_EQ(b.moduleCount, 0);

  // Restart state 1 gives asBefore; other restart values are written as the number. Operating mode
  // 0 gives cutFront and any other mode gives cutBack. Only curve text exactly "1" gives linear,
  // so " 1" with its leading space gives basic.
  struct Case {
    std::int16_t restart, mode;
    const char* curve;
    const char* expect;
  } cases[] = {
      {0, 0, "0", R"(preset="0" manualDimSpeed="1">)"},
      {1, 0, "1", R"(preset="asBefore" manualDimSpeed="1">)"},
      {75, 1, " 1", R"(preset="75" manualDimSpeed="1">)"},
  };
  for (const auto& c : cases) {
    a.dimmerModuleTechnology[0] = "26Dimmer 0917.2 (alt)";
    a.dimmerModuleSite[0] = ansi("Küche");
    a.dimmerOutputText[2] = "Wand";
    a.dimmerRestartState[2] = c.restart;
    a.dimmerOperatingMode[2] = c.mode;
    a.dimmerCurveSetting[2] = c.curve;
    const std::string list = dim();
    EXPECT_NE(list.find(std::string("<channel index=\"2\" ") + c.expect), std::string::npos) << list;
    EXPECT_NE(list.find(c.mode ? "method=\"cutBack\"" : "method=\"cutFront\""), std::string::npos);
    EXPECT_NE(list.find(std::string(c.curve) == "1" ? "curve=\"linear\"" : "curve=\"basic\""), std::string::npos);
    EXPECT_NE(list.find("urn=\"urn:kelvaro-ch:zavnet:42200:X\""), std::string::npos);
    EXPECT_NE(list.find("<moduleName>Standort: K\xC3\xBC" "che</moduleName>"), std::string::npos);
    EXPECT_NE(list.find("<moduleDescription>Baugruppe: Dimmer 0917.2 (alt)</moduleDescription>"), std::string::npos);
    // Unnamed channels of the module are not written.
    EXPECT_EQ(list.find("<channel index=\"0\""), std::string::npos);
  }
  // Values written as numbers are checked; one that is not a number is left out and noted.
  a.dimmerManualSpeed[2] = "1\" evil=\"";
  a.dimmerUpperLimit[2] = "";
  // The loop left restart 75, mode 1 and curve " 1" in place, so the preset and cutBack still
  // show. The bad speed drops manualDimSpeed from both elements, and the empty upper limit drops
  // valueRangeMaximum from powerLimiting.
  const std::string list = dim();
  EXPECT_NE(list.find("<channel index=\"2\" preset=\"75\">"), std::string::npos) << list;
  EXPECT_NE(list.find("<powerLimiting method=\"cutBack\" curve=\"basic\" valueRangeMinimum=\"2\" />"),
            std::string::npos) << list;
  // Each notice names the module with two digits and the channel, here d00-2, followed by the
  // attribute that was left out.
  EXPECT_NE(trace.text().find("d00-2: manualDimSpeed"), std::string::npos) << trace.text();
  EXPECT_NE(trace.text().find("d00-2: valueRangeMaximum"), std::string::npos);
}

// Everything that takes a switch output as an input, written under the output's channel in its fixed order.
TEST_F(DescriptorLists, OutputChannelCarriesTheModulesItFeeds) {
  auto& a = m->actuators;
  auto& f = m->functions;
  const int o = 43;  // o05-3
  // Switch outputs are numbered module * 8 + channel, so 43 is channel 3 of module 5.
  a.switchOutputText[43] = "Licht";
  // Keys 0 and 2 of input address 17 refer to the output, giving mask 00000707: one digit per key,
  // counted from the right.
  m->inputs.eventLedSource[17 * 4 + 0] = o;
  m->inputs.eventLedSource[17 * 4 + 2] = o;
  f.weatherEnabledText[1] = "1";
  // Weather station 1 with option 2 reads both gate outputs, so logic module 1 gets two set
  // digits. Station 2 with option 1 reads only gate output 1, which is unset. Station 3 with
  // option 0 reads neither. Stations 2 and 3 therefore add nothing.
  f.weatherGateOption[1] = 2;
  f.weatherGateOutput1[1] = o;
  f.weatherGateOutput2[1] = o;
  f.weatherEnabledText[2] = "1";
  f.weatherGateOption[2] = 1;
  f.weatherGateOutput2[2] = o;  // option 1 reads only gate output 1
  f.weatherEnabledText[3] = "1";
  f.weatherGateOption[3] = 0;
  f.weatherGateOutput1[3] = o;
  // Blind sources are three characters: a leading 1 marks the link as set and the rest is the
  // output. So "143" links output 43 and "043" does not. Index 9 * 8 + 2 is channel 2 of blind
  // module 9.
  a.regMotorParameters.lowerLimitSource[9 * 8 + 2] = "143";
  a.regMotorParameters.weatherLockSource[9 * 8 + 2] = "143";
  a.regMotorParameters.cleaningLockSource[9 * 8 + 3] = "043";  // flag not set
  a.regMotorParameters.cleaningLockSource[9 * 8 + 0] = "143";
  // DEZ motor sources sit at address * 2 + channel, so this is channel 1 of the input module at
  // address 7.
  a.dezMotorParameters.lockoutSource[7 * 2 + 1] = "143";
  f.functionModuleActive[5] = "1";
  f.functionModuleDescription[5] = "F";
  f.functionModuleEnableMode[5] = "1";
  // Function module 5 has both enable input 0 and select input 0 on the output and gets one
  // template assignment for each. Module 6 has no description and is passed over.
  f.functionModuleType[5] = "16";
  f.functionModuleEnable0[5] = "43";
  f.functionModuleSelect0[5] = "43";
  f.functionModuleActive[6] = "1";  // no description: not used
  f.functionModuleEnableMode[6] = "1";
  f.functionModuleEnable0[6] = "43";
  f.logicActive[0] = "1";
  f.logicDescription[0] = "L";
  // Logic modules are written from index 32 on, so logic 0 and logic 4 appear as 32 and 36. Input
  // 1 sets the fourth digit from the right and input 2 the fifth.
  f.logicInputCount[0] = "0";
  f.logicInput1[0] = "43";
  f.logicActive[4] = "1";
  f.logicDescription[4] = "L";
  f.logicInputCount[4] = "2";
  f.logicInput2[4] = "43";
  f.thermostatSensorAddress[4] = "12";
  f.thermostatWindowInput[4] = "43";
  f.thermostatWindowInput[5] = "43";  // no sensor address: not in use
  // The expected order goes by kind of source, not by module index. It runs input keys, weather
  // logic, blind locks per channel, DEZ locks, function modules, logic, then room climate.
  EXPECT_EQ(excerpt(out(), "<channel index=\"3\"", "</channel>"), crlf(R"(        <channel index="3" preset="off">
          <channelName>Licht</channelName>
          <assignmentList>
            <assignment moduleClass="masterInModule" moduleIndex="17" mask="00000707" />
            <assignment moduleClass="masterLogicModule" moduleIndex="1" mask="00000000770" />
            <assignment moduleClass="masterBlindModule" moduleIndex="9">
              <blind channelIndex="0" command="enableCleaningLock" action="followState" relativePosition="-1" relativeTilt="-1" />
              <blind channelIndex="2" command="enableLowerLimit" action="followState" />
              <blind channelIndex="2" command="enableWeatherLock" action="followState" relativePosition="-1" relativeTilt="-1" />
            </assignment>
            <assignment moduleClass="masterInModule" moduleIndex="7">
              <blind channelIndex="1" command="enableLockoutProtection" action="followState" relativePosition="-1" relativeTilt="-1" />
            </assignment>
            <assignment moduleClass="masterTemplateModule" moduleIndex="5" mask="0000007" />
            <assignment moduleClass="masterTemplateModule" moduleIndex="5" mask="0000700" />
            <assignment moduleClass="masterLogicModule" moduleIndex="32" mask="00000007000" />
            <assignment moduleClass="masterLogicModule" moduleIndex="36" mask="00000070000" />
            <assignment moduleClass="masterRoomClimateModule" moduleIndex="4" mask="0000000070000000" />
          </assignmentList>
        </channel>
)"));
}

TEST_F(DescriptorLists, SwitchModules) {
  auto& a = m->actuators;
  // All 512 switch output texts are cleared so that only the outputs named below can make a
  // module.
  for (int i = 0; i < 512; ++i) a.switchOutputText[static_cast<std::size_t>(i)].clear();
  a.switchModuleSite[1] = "Keller";  // a site alone does not make a module
  // A G2 motor technology moves the module to the blind list, so module 2 is absent here even
  // though it has a named output.
  a.switchModuleTechnology[2] = "05Motor 4 x 230 VAC G2";
  a.switchOutputText[2 * 8] = "Motor";
  a.switchModuleTechnology[3] = "07Switch 8 G2";
  a.switchOutputText[3 * 8 + 6] = "Pumpe";
  // In the switch list, restart state 2 gives asBefore and 5 gives off.
  a.switchRestartState[3 * 8 + 6] = 2;
  a.switchOutputText[3 * 8 + 7] = "Licht";
  a.switchRestartState[3 * 8 + 7] = 5;
  const std::string list = out();
  // An empty site still writes the "Standort: " prefix. A switch module also carries a blind
  // element with fixed step timing.
  EXPECT_EQ(excerpt(list, "<module ", "</module>"), crlf(R"(      <module class="masterOutModule" index="3" urn="urn:kelvaro-ch:zavnet:40001:X">
        <moduleName>Standort: </moduleName>
        <moduleDescription>Baugruppe: Switch 8 G2</moduleDescription>
        <blind holdTime="120000" stepTimeOpen="110" stepTimeClose="110" stepTimePause="300" stepCount="6" />
        <channel index="6" preset="asBefore">
          <channelName>Pumpe</channelName>
        </channel>
        <channel index="7" preset="off">
          <channelName>Licht</channelName>
        </channel>
      </module>
)"));
  EXPECT_EQ(list.find("index=\"1\""), std::string::npos);
  EXPECT_EQ(list.find("index=\"2\""), std::string::npos) << "G2 motor modules are in the blind list";
  EXPECT_EQ(b.moduleCount, 1);
}

TEST_F(DescriptorLists, BlindModules) {
  auto& a = m->actuators;
  a.switchModuleTechnology[4] = "05Motor 4 x 230 VAC G2";
  a.switchModuleSite[4] = "Dach";
  a.switchOutputText[4 * 8 + 1] = "Ost";
  a.switchOutputText[4 * 8 + 3] = "West";
  a.switchOutputText[4 * 8 + 5] = "nie";  // outputs 4..7 of a motor module are not motors
  // A drive type's text after its two-character prefix becomes the channel description and sets
  // tiltRange 0. Channel 1 has no drive type and gets the default description with tiltRange 2000.
  a.regMotorParameters.driveType[4 * 8 + 3] = "02Rolladen";
  a.switchModuleTechnology[5] = "06Motor 4 x 24 VDC G2";  // no named motor
  a.switchModuleTechnology[6] = "00Switch 8";
  a.switchOutputText[6 * 8] = "Licht";
  const std::string list = blind();
  // The degree sign is written as the character reference &#176;.
  EXPECT_EQ(excerpt(list, "<module ", "</module>"), crlf(R"(      <module class="masterBlindModule" index="4" urn="urn:kelvaro-ch:zavnet:41001:X">
        <moduleName>Standort: Dach</moduleName>
        <moduleDescription>Baugruppe: Motor 4 x 230 VAC G2</moduleDescription>
        <channel index="1">
          <channelName>Ost</channelName>
          <channelDescription>Lamellenstore 90&#176;/0&#176;</channelDescription>
          <blind type="0" length="120000" tiltRange="2000" stepTimeUp="300" stepTimeDown="300" stepPause="300" stepCount="6" directionChangePause="500" responseTimeUp="100" responseTimeDown="100" lowerLimit="-1" />
          <behavior manualControl="tactileMode" />
        </channel>
        <channel index="3">
          <channelName>West</channelName>
          <channelDescription>Rolladen</channelDescription>
          <blind type="0" length="120000" tiltRange="0" stepTimeUp="300" stepTimeDown="300" stepPause="300" stepCount="6" directionChangePause="500" responseTimeUp="100" responseTimeDown="100" lowerLimit="-1" />
          <behavior manualControl="tactileMode" />
        </channel>
      </module>
)"));
  // Module 5 has no named motor and module 6 is not a motor module, so neither is written.
  EXPECT_EQ(list.find("index=\"5\""), std::string::npos);
  EXPECT_EQ(list.find("index=\"6\""), std::string::npos);
  EXPECT_EQ(b.moduleCount, 1);
  EXPECT_EQ(trace.text(), "x");
}

TEST_F(DescriptorLists, PushButtonActuatorChannels) {
  auto& a = m->actuators;
  // This index is built before any reference is set, and it is reused below to get channels
  // without an assignment list. The other calls rebuild the index so that they see the current
  // references.
  const SourceLinkIndex none = BuildSourceLinkIndex(*m);
  a.dezOutputText[2 * 17] = "";
  // DEZ outputs are indexed as address * 2 + channel in their table and counted from 834 on as
  // sources. So 834 + 34 is channel 0 of address 17.
  m->inputs.eventLedSource[17 * 4 + 2] = 834 + 34;
  EXPECT_EQ(BuildButtonActuatorChannels(*m, BuildSourceLinkIndex(*m), 17, 0, "switch", trace), "")
      << "an unnamed output has no channel, whatever refers to it";

  a.dezOutputText[34] = "Licht";
  a.dezRestartState[34] = 2;
  // Restart state 2 gives asBefore, and eco "1" gives relayDriveEco="on". Any other eco text, such
  // as "x", leaves the attribute out.
  a.dezRelayDriveEco[34] = "1";
  EXPECT_EQ(BuildButtonActuatorChannels(*m, BuildSourceLinkIndex(*m), 17, 0, "switch", trace),
            crlf(R"(        <channel index="0" channelClass="masterOutModule" preset="asBefore" relayDriveEco="on">
          <channelName>Licht</channelName>
          <channelDescription>Schaltaktor DEZ: Switch</channelDescription>
          <assignmentList>
            <assignment moduleClass="masterInModule" moduleIndex="17" mask="00000700" />
          </assignmentList>
        </channel>
)"));
  a.dezRelayDriveEco[34] = "x";
  EXPECT_EQ(BuildButtonActuatorChannels(*m, none, 17, 0, "switch", trace),
            crlf(R"(        <channel index="0" channelClass="masterOutModule" preset="asBefore">
          <channelName>Licht</channelName>
          <channelDescription>Schaltaktor DEZ: Switch</channelDescription>
        </channel>
)"));
  a.dezOutputText[35] = "Leinwand";
  a.dezMotorParameters.driveType[35] = "05Leinwand";
  // A drive type makes channel 1 a blind channel, with its description taken from after the prefix
  // and tiltRange 0.
  const std::string motor = BuildButtonActuatorChannels(*m, none, 17, 1, "blind", trace);
  EXPECT_NE(motor.find("<channel index=\"1\" channelClass=\"masterBlindModule\">"), std::string::npos) << motor;
  EXPECT_NE(motor.find("<channelDescription>Schaltaktor DEZ, Motor G2: Leinwand</channelDescription>"),
            std::string::npos);
  EXPECT_NE(motor.find("tiltRange=\"0\""), std::string::npos);
  // Asking for channel 1 as "dim", or for address 256, gives empty text.
  EXPECT_EQ(BuildButtonActuatorChannels(*m, none, 17, 1, "dim", trace), "");
  EXPECT_EQ(BuildButtonActuatorChannels(*m, none, 256, 0, "switch", trace), "");
  // Building channels directly never adds to moduleCount.
  EXPECT_EQ(b.moduleCount, 0);
}

// The conversion of one key event's cells into assignments.
TEST_F(DescriptorLists, EventCellsBecomeAssignments) {
  ActionTableSet& keys = m->actions.keys;
  auto& a = m->actuators;
  // run clears event 0 in every table, applies one setup and writes that event's cells through a
  // fresh writer. close() writes the closing tag only for a list that was opened, so an event with
  // nothing to write gives empty text.
  const auto run = [&](const std::function<void()>& setUp) {
    keys.clearEvents(0, 0);
    setUp();
    TextBuffer text;
    AssignmentListWriter w(text, 3);
    WriteEventAssignments(w, *m, keys, 0);
    w.close();
    return text;
  };
  // sw fills one switch cell: part 0 is the command code, part 1 the position and part 2 the tilt.
  const auto sw = [&](int output, int code, int pos = 0, int tilt = 0) {
    keys.regSwitch.set(0, output, 0, static_cast<std::int16_t>(code));
    keys.regSwitch.set(0, output, 1, static_cast<std::int16_t>(pos));
    keys.regSwitch.set(0, output, 2, static_cast<std::int16_t>(tilt));
  };
  const std::string open = "        <assignmentList>\r\n", close = "        </assignmentList>\r\n";
  const auto line = [](std::string_view l) { return "          " + std::string(l) + "\r\n"; };
  const auto child = [](std::string_view l) { return "            " + std::string(l) + "\r\n"; };

  EXPECT_EQ(run([] {}), "");
  // Outputs 40 and 47 are channels 0 and 7 of module 5. Channel 0 is the last mask digit, so codes
  // 1 and 2 give 20000001.
  EXPECT_EQ(run([&] { sw(40, 1); sw(47, 2); }),
            open + line(R"(<assignment moduleClass="masterOutModule" moduleIndex="5" mask="20000001" />)") + close);
  // Codes do not map to equal digits. Codes 3, 5 and 6 each give 4, code 4 gives 3 and code 7
  // gives 7, which reads right to left as 00073444.
  EXPECT_EQ(run([&] { sw(0, 3); sw(1, 5); sw(2, 6); sw(3, 4); sw(4, 7); }),
            open + line(R"(<assignment moduleClass="masterOutModule" moduleIndex="0" mask="00073444" />)") + close);
  // A non-zero cell opens the list before it is known whether it yields an assignment. So a motor
  // code on channel 4, or code 17 on output 9, leaves an open, empty list.
  EXPECT_EQ(run([&] { sw(4, 11); }), open + close) << "a motor code on channel 4 gives nothing, the list is open";
  EXPECT_EQ(run([&] { sw(9, 17); }), open + close);

  // Code 12 follows the key function stored for output 9: "1" steps up, "2" and "0" move up, and
  // "3" writes nothing.
  const std::pair<const char*, const char*> keyFunctions[] = {
      {"1", R"(<blind channelIndex="1" command="manualStepUp" />)"},
      {"2", R"(<blind channelIndex="1" command="manualMoveUp" />)"},
      {"0", R"(<blind channelIndex="1" command="manualMoveUp" />)"}};
  for (auto [fn, expect] : keyFunctions) {
    a.regMotorParameters.keyFunction[9] = fn;
    EXPECT_EQ(run([&] { sw(9, 12); }),
              open + line(R"(<assignment moduleClass="masterBlindModule" moduleIndex="1">)") + child(expect) +
                  line("</assignment>") + close)
        << fn;
  }
  a.regMotorParameters.keyFunction[9] = "3";
  EXPECT_EQ(run([&] { sw(9, 12); }), open + close);
  // Tilt is written as 1000 minus the stored value, so 750 gives 250 and 0 gives 1000. Code 15
  // sets only tilt, 14 only position, 16 both, and 11 halts. The spacing before "/>" differs
  // between commands and is matched as written.
  EXPECT_EQ(run([&] { sw(8, 15, 0, 750); sw(9, 14, 400, 750); sw(10, 16, 300, 0); sw(11, 11); }),
            open + line(R"(<assignment moduleClass="masterBlindModule" moduleIndex="1">)") +
                child(R"(<blind channelIndex="0" command="autoTilt" relativePosition="-1" relativeTilt="250"/>)") +
                child(R"(<blind channelIndex="1" command="autoPosition" relativePosition="400" relativeTilt="-1" />)") +
                child(R"(<blind channelIndex="2" command="autoPositionAndTilt" relativePosition="300" relativeTilt="1000"/>)") +
                child(R"(<blind channelIndex="3" command="halt" />)") + line("</assignment>") + close);

  EXPECT_EQ(run([&] {
              // DEZ cells are address * 2 + channel: 34 and 35 are channels 0 and 1 of address 17,
              // and 40 is channel 0 of address 20. Channels are written in index order, not in the
              // order the cells were set.
              keys.dezSwitch.set(0, 35, 0, 2);
              keys.dezSwitch.set(0, 34, 0, 5);
              keys.dezSwitch.set(0, 40, 0, 11);
            }),
            open + line(R"(<assignment moduleClass="masterInModule" moduleIndex="17">)") +
                child(R"(<switch channelIndex="0" command="manualImpulse" />)") +
                child(R"(<switch channelIndex="1" command="on" />)") + line("</assignment>") +
                line(R"(<assignment moduleClass="masterInModule" moduleIndex="20">)") +
                child(R"(<blind channelIndex="0" command="halt" />)") + line("</assignment>") + close);

  // dimCell fills the four parts of one dimmer cell. Channels 5, 6 and 7 are channels 1, 2 and 3
  // of dimmer module 1.
  const auto dimCell = [&](int ch, int p0, int p1, int p2, int p3) {
    for (int p = 0; p < 4; ++p)
      keys.dimmer.set(0, ch, p, static_cast<std::int16_t>(p == 0 ? p0 : p == 1 ? p1 : p == 2 ? p2 : p3));
  };
  EXPECT_EQ(run([&] { dimCell(5, 0, 0, 0, 5); }), "") << "a cell with only a speed is not written";
  EXPECT_EQ(run([&] { dimCell(5, 0, 0, 1, 5); dimCell(6, 17, 17, 0, 0); dimCell(7, 1, 0, 60, 2); }),
            open + line(R"(<assignment moduleClass="masterDimModule" moduleIndex="1">)") +
                child(R"(<dim channelIndex="1" value="0" speed="5" direction="hold" callStoredValue="no" alternateValueZero="no" />)") +
                child(R"(<dim channelIndex="2" value="1" speed="0" direction="alternateUpDown" callStoredValue="yes" alternateValueZero="yes" />)") +
                child(R"(<dim channelIndex="3" value="60" speed="2" direction="up" callStoredValue="no" alternateValueZero="no" />)") +
                line("</assignment>") + close);

  // Timer cell t points at timer module t. In this run, values 1 to 6 give masks and values 0 and
  // 7 give nothing. Function-module value 3, audio value 24 and clock-selection value 9 also give
  // nothing. The kinds are written timer first, then template, then time switch.
  EXPECT_EQ(run([&] {
              for (int t = 0; t < 8; ++t) keys.timer.set(0, t, 0, static_cast<std::int16_t>(t));
              keys.functionModule.set(0, 3, 0, 1);
              keys.functionModule.set(0, 4, 0, 2);
              keys.functionModule.set(0, 5, 0, 3);
              keys.audio.set(0, 2, 0, 24);
              keys.clockSelection.set(0, 1, 0, 3);
              keys.clockSelection.set(0, 2, 0, 9);
            }),
            open + line(R"(<assignment moduleClass="masterTimerModule" moduleIndex="1" mask="00000020" />)") +
                line(R"(<assignment moduleClass="masterTimerModule" moduleIndex="2" mask="00002000" />)") +
                line(R"(<assignment moduleClass="masterTimerModule" moduleIndex="3" mask="00003000" />)") +
                line(R"(<assignment moduleClass="masterTimerModule" moduleIndex="4" mask="00000002" />)") +
                line(R"(<assignment moduleClass="masterTimerModule" moduleIndex="5" mask="00000200" />)") +
                line(R"(<assignment moduleClass="masterTimerModule" moduleIndex="6" mask="00000300" />)") +
                line(R"(<assignment moduleClass="masterTemplateModule" moduleIndex="3" mask="00040000" />)") +
                line(R"(<assignment moduleClass="masterTemplateModule" moduleIndex="4" mask="00400000" />)") +
                line(R"(<assignment moduleClass="masterTimeSwitchModule" moduleIndex="1" mask="00000003" />)") +
                close);
}

TEST_F(DescriptorLists, EmptyInputListAndUnusedPushButton) {
  // Even without modules, the list keeps its banner comment and an empty moduleList element.
  EXPECT_EQ(inList(), crlf(R"(<!-- ++++++++++++++++++++++++++++++++++++++++++++ -->
<!-- masterInModule +++++++++++++++++++++++++++++ -->
<!-- ++++++++++++++++++++++++++++++++++++++++++++ -->
  <moduleList class="masterInModule">
  </moduleList>
)"));
  // A device with no names, LEDs or links is not written, yet its address is counted.
  place(0, 17, 1, 5, 0);
  EXPECT_EQ(inList().find("<module "), std::string::npos);
  EXPECT_EQ(b.moduleCount, 1) << "every address is counted, written or not";
  EXPECT_EQ(trace.text(), "x");
}

TEST_F(DescriptorLists, InputModuleWithOneLinkedKey) {
  place(0, 17, 1, 5, 0);
  // Slot 0's key records start at 0, so record 2 is key 2 of address 17.
  m->inputs.keyText[2] = "Licht";
  // Action rows are address * 4 + key, so row 70 is key 2 of address 17. Timer cell 5 with value 1
  // gives timer module 5 and mask 00000020.
  m->actions.keys.timer.set(17 * 4 + 2, 5, 0, 1);
  const std::string list = inList();
  EXPECT_EQ(excerpt(list, "<module ", "<channel index=\"0\""), crlf(R"(    <module class="masterInModule" index="17" urn="urn:kelvaro-ch:zavnet:30000:X">
      <moduleName>EG - K)" "\xC3\xBC" R"(che - T..r</moduleName>
      <moduleDescription>Diverse Eing)" "\xC3\xA4" R"(nge nicht n)" "\xC3\xA4" R"(her spezifiziert</moduleDescription>
      <channelLEDFlashing onStateTime="250" offStateTime="250" />
      <channel index="0" thermo="no" >
)"));
  // Button generation 0 writes only a b value for each LED state.
  EXPECT_EQ(excerpt(list, "<channel index=\"2\"", "</channel>"), crlf(R"(      <channel index="2" thermo="no" >
        <channelName>Licht</channelName>
        <channelLED preset="off" polarity="normal" />
        <channelLEDIntensity state="on" b="240" flashing="no" />
        <channelLEDIntensity state="off" b="0" flashing="no" />
        <assignmentList>
          <assignment moduleClass="masterTimerModule" moduleIndex="5" mask="00000020" />
        </assignmentList>
      </channel>
)"));
  std::size_t channels = 0, lists = 0;
  for (auto p = list.find("<channel "); p != std::string::npos; p = list.find("<channel ", p + 1)) ++channels;
  for (auto p = list.find("<assignmentList>"); p != std::string::npos; p = list.find("<assignmentList>", p + 1)) ++lists;
  // All four key channels are written, but only the linked key gets an assignment list.
  EXPECT_EQ(channels, 4u);
  EXPECT_EQ(lists, 1u);
}

TEST_F(DescriptorLists, LedColoursAndManualClockSelection) {
  // Generation 1 writes separate r, g and b values.
  place(0, 8, 1, 5, 1);
  auto& in = m->inputs;
  in.keyLedSource[0] = kLedAlwaysOn;
  in.keyLedInverse[0] = 1;
  in.keyLedBrightnessOn[0] = 15;
  in.keyColourValueOn[0] = (0x30 << 16) | (0x20 << 8) | 200;  // red 200, green 32, blue 48
  // Brightness 15 gives factor 15/30 + 225/450 = 1, so the colour is unscaled. The RGB text then
  // adds per-channel corrections: 200 + 10 = 210, 32 - 2 = 30 and 48 + 0 = 48.
  in.keyRgbTextOn[0] = "10&-2&0&";
  in.keyLedBlinkOn[0] = 1;
  // Brightness 0 gives factor 0, so even white comes out as 0, 0, 0.
  in.keyLedBrightnessOff[0] = 0;
  in.keyColourValueOff[0] = 0xFFFFFF;
  in.keyLedBrightnessOn[1] = 7;  // factor 7/30 + 49/450: 150 * 0.3422 = 51.33
  in.keyColourValueOn[1] = 150;
  in.keyRgbTextOn[1] = "0&0&0&";
  in.keyRgbTextOn[3] = "a&0&0&";
  in.keyColourValueOn[3] = 0;
  // Naming this device's address as the second manual clock-selection input adds time-switch
  // assignments: module 0 on channel 0, and module 3 elsewhere in the list.
  m->functions.msaInputAddress2 = 8;
  const std::string list = inList();
  EXPECT_EQ(excerpt(list, "<channel index=\"0\"", "</channel>"), crlf(R"(      <channel index="0" thermo="no" >
        <channelName></channelName>
        <channelLED preset="no" polarity="inverse" />
        <channelLEDIntensity state="on" r="210" g="30" b="48" flashing="yes" />
        <channelLEDIntensity state="off" r="0" g="0" b="0" flashing="no" />
        <assignmentList>
          <assignment moduleClass="masterTimeSwitchModule" moduleIndex="0" mask="00000003" />
        </assignmentList>
      </channel>
)"));
  EXPECT_NE(list.find(R"(<channelLEDIntensity state="on" r="51" g="0" b="0" flashing="no" />)"), std::string::npos);
  EXPECT_NE(list.find(R"(<assignment moduleClass="masterTimeSwitchModule" moduleIndex="3" mask="00000003" />)"),
            std::string::npos);
  // A correction that is not a number is left out and noted.
  EXPECT_NE(list.find(R"(<channelLEDIntensity state="on" g="0" b="0" flashing="no" />)"), std::string::npos);
  // The notice names the key as address-key, here 8-3, followed by the colour value that was left
  // out.
  EXPECT_NE(trace.text().find("Taste 8-3: r"), std::string::npos) << trace.text();
}

TEST_F(DescriptorLists, WeatherStationEndsItsCombination) {
  // The weather station occupies slot 2 of combination 0. Slot 3, after it in the same
  // combination, is neither written nor counted. Slot 19, in combination 1, is both written and
  // counted.
  place(2, 30, 1, 75, 0);
  place(3, 40, 1, 5, 0);
  place(16 + 3, 41, 1, 5, 0);
  // Key records are 8 per slot and 128 per combination, so 3 * 8 and 128 + 3 * 8 are the first
  // keys of the two push buttons. A non-default LED source gives each of them something to write.
  m->inputs.keyLedSource[3 * 8] = 5;
  m->inputs.keyLedSource[128 + 3 * 8] = 5;
  const std::string list = inList();
  EXPECT_EQ(list.find("index=\"40\""), std::string::npos);
  EXPECT_EQ(list.find("index=\"30\""), std::string::npos);
  // The weather station itself is not written, and only address 41 is counted.
  EXPECT_NE(list.find("index=\"41\""), std::string::npos);
  EXPECT_EQ(b.moduleCount, 1);
}

TEST_F(DescriptorLists, PushButtonWithBuiltInActuator) {
  place(0, 20, 2, 5, 3);
  // The actuator technology is indexed by the device's first address. It adds a second number to
  // the URN and its text to the description.
  m->actuators.dezActuatorTechnology[20] = "42Schaltaktor DEZ S/M";
  std::string list = inList();
  EXPECT_NE(list.find(R"(<module class="masterInModule" index="20" urn="urn:kelvaro-ch:zavnet:30070:43020:X">)"),
            std::string::npos);
  EXPECT_NE(list.find("<moduleDescription>KELVARO Taster RGB G2 mit Aktor DEZ S/M</moduleDescription>"),
            std::string::npos);
  EXPECT_EQ(list.find("index=\"21\""), std::string::npos) << "only the first address is always written";
  EXPECT_EQ(list.find("physicalOutputChannelList"), std::string::npos) << "both outputs unnamed";
  // Both addresses are counted, although only the first is written.
  EXPECT_EQ(b.moduleCount, 2);

  // DEZ output texts are address * 2 + channel, so 40 and 41 are the two outputs of address 20.
  // Naming them brings in the physical output list after the last key channel.
  m->actuators.dezOutputText[40] = "Licht";
  m->actuators.dezOutputText[41] = "Storen";
  list = inList();
  const std::string physical = excerpt(list, "<physicalOutputChannelList>", "</physicalOutputChannelList>");
  EXPECT_EQ(physical.find("      <physicalOutputChannelList>\r\n        <channel index=\"0\" channelClass=\"masterOutModule\""),
            0u)
      << physical;
  EXPECT_NE(physical.find("<channel index=\"1\" channelClass=\"masterBlindModule\">"), std::string::npos);
  EXPECT_LT(list.find("<channel index=\"3\" thermo"), list.find("<physicalOutputChannelList>"));
}

TEST_F(DescriptorLists, EightInputModuleNamesAndKeyRecords) {
  place(16 * 2 + 1, 100, 6, 76, 0);  // combination 2, position 1: its key records start at 2*128 + 8
  auto& in = m->inputs;
  const int first = 2 * 128 + 8;
  for (int r = 0; r < 24; ++r) {
    in.keyText[static_cast<std::size_t>(first + r)] = "K" + std::to_string(r);
    in.keyLedSource[static_cast<std::size_t>(first + r)] = kLedAlwaysOn;
  }
  // LED settings use four records per address from first, so record 9 is key 1 of address 102 (2 *
  // 4 + 1). Names use two records per address, so channel 1 of 102 shows record 4.
  in.keyLedSource[static_cast<std::size_t>(first + 9)] = 3;  // address 102, key 1
  const std::string list = inList();
  // Addresses 100 to 103 each show their two named records on two channels apiece. Addresses 104
  // and 105 read records 0 to 7 once each.
  const std::pair<int, const char*> names[] = {{100, "K0K0K1K1"}, {101, "K2K2K3K3"}, {102, "K4K4K5K5"},
                                               {103, "K6K6K7K7"}, {104, "K0K1K2K3"}, {105, "K4K5K6K7"}};
  for (auto [address, expected] : names) {
    const std::string module = excerpt(list, "index=\"" + std::to_string(address) + "\" urn", "</module>");
    std::string got;
    for (auto p = module.find("<channelName>"); p != std::string::npos; p = module.find("<channelName>", p + 1))
      got += module.substr(p + 13, module.find('<', p + 13) - p - 13);
    EXPECT_EQ(got, expected) << address;
  }
  const std::string third = excerpt(list, "index=\"102\" urn", "</module>");
  EXPECT_NE(third.find("<channel index=\"1\" thermo=\"no\" >\r\n        <channelName>K4</channelName>\r\n"
                       "        <channelLED preset=\"no\""),
            std::string::npos)
      << third;
}

TEST_F(DescriptorLists, KeyRecordsPastTheTableAreNotRead) {
  place(kSlots - 1, 250, 6, 5, 0);  // last position of the last combination: addresses 252.. have no records
  m->actions.keys.timer.set(253 * 4 + 1, 0, 0, 1);
  const std::string list = inList();
  // All six addresses, 250 to 255, are counted.
  EXPECT_EQ(b.moduleCount, 6);
  const std::string module = excerpt(list, "index=\"253\" urn", "</module>");
  // Address 253 has no key record, so channel 1 is written with no name and default LED settings,
  // even though an action row is set for it.
  EXPECT_NE(module.find("<channel index=\"1\" thermo=\"no\" >\r\n        <channelLED preset=\"off\" polarity=\"normal\" />"),
            std::string::npos)
      << module;
  EXPECT_EQ(module.find("<channelName>"), std::string::npos);

  // Addresses that do not exist, and texts that are no address, are passed over with a notice.
  place(0, 254, 4, 5, 0);
  // Addresses 256 and 257 do not exist, and "x" is no address. Each gives a notice naming the
  // combination and position.
  m->inputs.slotAddress[1] = "x";
  m->inputs.combinationArea[0] = "EG";
  // The count is reset by hand because b keeps it from the previous run. Only 254 and 255 are
  // added to the six addresses of the last slot.
  b.moduleCount = 0;
  inList();
  EXPECT_EQ(b.moduleCount, 2 + 6);
  EXPECT_NE(trace.text().find("Kombination 0 Position 0: Adresse"), std::string::npos) << trace.text();
  EXPECT_NE(trace.text().find("Kombination 0 Position 1: Adresse"), std::string::npos);
}

TEST_F(DescriptorLists, TemperatureSensorSignals) {
  place(0, 17, 1, 5, 2);
  auto& f = m->functions;
  // Each thermostat whose sensor address is 17 gets its own signal, named after the thermostat,
  // and every signal has index 0.
  f.thermostatSensorAddress[3] = "17";
  f.thermostatName[3] = "Bad";
  f.thermostatSensorAddress[9] = "17";
  f.thermostatName[9] = "WC";
  // A second sensor whose text names i17 adds room-climate module 5 to every signal of this
  // address. The text naming i18 adds nothing here.
  f.thermostatSensor2[5] = "Thermo-Adresse i17:";
  f.thermostatSensor2[6] = "Thermo-Adresse i18:";
  f.weatherEnabledText[2] = "1";
  // Weather station 2, which has an inside-temperature mode, adds logic module 2. Station 4 has no
  // such mode and adds nothing.
  f.weatherInsideTempMode[2] = 1;
  f.weatherEnabledText[4] = "1";  // no inside-temperature condition
  const std::string list = inList();
  const std::string signals = excerpt(list, "<signal ", "<channelLEDFlashing");
  EXPECT_EQ(signals, crlf(R"(      <signal index="0">
        <signalName>Bad</signalName>
        <assignmentList>
          <assignment moduleClass="masterRoomClimateModule" moduleIndex="3" mask="00000008" />
          <assignment moduleClass="masterRoomClimateModule" moduleIndex="5" mask="00000080" />
          <assignment moduleClass="masterLogicModule" moduleIndex="2" mask="00800000000" />
        </assignmentList>
      </signal>
      <signal index="0">
        <signalName>WC</signalName>
        <assignmentList>
          <assignment moduleClass="masterRoomClimateModule" moduleIndex="9" mask="00000008" />
          <assignment moduleClass="masterRoomClimateModule" moduleIndex="5" mask="00000080" />
          <assignment moduleClass="masterLogicModule" moduleIndex="2" mask="00800000000" />
        </assignmentList>
      </signal>
      <channelLEDFlashing onStateTime="250" offStateTime="250" />
)"));
}

TEST_F(DescriptorLists, OldThermostatInput) {
  // Device type 39 marks channel 0 as a thermostat input.
  place(0, 17, 1, 39, 0);
  // Row 17 * 4 is key 0 of address 17. Switch cell 2 * 8 + 3 is channel 3 of module 2, and code 7
  // writes digit 7 in that position.
  m->actions.keys.regSwitch.set(17 * 4, 2 * 8 + 3, 0, 7);
  const std::string list = inList();
  EXPECT_NE(list.find("<channel index=\"0\" thermo=\"yes\" >"), std::string::npos);
  EXPECT_NE(list.find(R"(<assignment moduleClass="masterOutModule" moduleIndex="2" mask="00007000" />)"),
            std::string::npos);
}

}  // namespace
