// Audio-device, radio-receiver, camera and room-climate lists; the whole document of a fully filled model.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include "core/function_lists_support.h"
#include "descriptor/complete_generation.h"
#include "descriptor/function_lists.h"
#include "platform/encoding.h"
#include "support/random_model.h"

using namespace zav;
using namespace zav::test;

namespace {

// Builds the expected text of a list that holds no module: the plus line, the class comment, the
// plus line again and an empty moduleList of the given class, passed through crlf like every other
// expected text here.
std::string emptyList(std::string_view classLine, std::string_view className) {
  return crlf(kPlusLine + std::string(classLine) + "\n" + kPlusLine + "    <moduleList class=\"" +
              std::string(className) + "\">\n    </moduleList>\n");
}

}  // namespace

TEST(UpnpList, LinkedSlotsAndTheLedsThatFollowThem) {
  auto m = newModel();
  DescriptorBuffers b;
  TextDescriptorTrace trace;
  // With a fresh model no slot has both a uuid and a location, so only the empty list is written.
  GenerateUpnpModuleList(*m, b, trace);
  EXPECT_EQ(b.list(DescriptorList::Upnp),
            emptyList("<!-- masterUpnpModule +++++++++++++++++++++++++++ -->", "masterUpnpModule"));

  ActuatorsData& a = m->actuators;
  // Slot 3 is the only slot with both uuid and location, so it is the only module; slots 4 and 5
  // show that either field alone is not enough.
  a.upnpSlotUuid[3] = "uuid:5f9ec1b3-ed59-79bb-4530-745e1d9e5a41";
  // The location is stored through ansi, and the expected moduleName holds the UTF-8 bytes C3 BC
  // for ü, so the generator converts the stored text to UTF-8.
  a.upnpSlotLocation[3] = ansi("Küche");
  a.upnpSlotUuid[4] = "uuid:x";  // no location: not written
  a.upnpSlotLocation[5] = "Bad";  // no uuid: not written
  auto& led = m->inputs.eventLedSource;
  // eventLedSource is indexed as 4 * address + key. The codes 642 + 18 + 2 and 642 + 18 + 5 come
  // out below as channels 2 and 5 of module 3. Each key sets a 7 in its own hex digit of the mask,
  // counted from the right: keys 0 and 2 of address 17 give 0x007 | 0x700 = 00000707, and key 3 of
  // address 200 gives 00007000.
  led[4 * 17 + 0] = led[4 * 17 + 2] = 642 + 18 + 2;  // keys 0 and 2 of address 17: mute state of slot 3
  led[4 * 200 + 3] = 642 + 18 + 2;
  led[4 * 9 + 1] = 642 + 18 + 5;  // loading favourite
  // Starting from 2 shows that the generator adds the modules it writes to the count instead of
  // resetting it.
  b.moduleCount = 2;
  // Same buffers and trace as the first run: the list text is replaced, not appended, while
  // moduleCount and the trace keep growing.
  GenerateUpnpModuleList(*m, b, trace);
  // Within a channel, assignments follow ascending address (17 before 200). The volume step of 5
  // is written although this test sets none for slot 3.
  EXPECT_EQ(b.list(DescriptorList::Upnp),
            crlf(kPlusLine + "<!-- masterUpnpModule +++++++++++++++++++++++++++ -->\n" + kPlusLine +
                 "    <moduleList class=\"masterUpnpModule\">\n"
                 "      <module class=\"masterUpnpModule\" index=\"3\" urn=\"urn:kelvaro-ch:zavnet:D0000:X\">\n"
                 "        <moduleName>K\xC3\xBC" "che</moduleName>\n"
                 "        <assignedDevice uuid=\"uuid:5f9ec1b3-ed59-79bb-4530-745e1d9e5a41\" />\n"
                 "        <volume step=\"5\" />\n"
                 "        <channel index=\"2\">\n"
                 "          <channelName>Mute state</channelName>\n"
                 "          <assignmentList>\n"
                 "            <assignment moduleClass=\"masterInModule\" moduleIndex=\"17\" mask=\"00000707\" />\n"
                 "            <assignment moduleClass=\"masterInModule\" moduleIndex=\"200\" mask=\"00007000\" />\n"
                 "          </assignmentList>\n"
                 "        </channel>\n"
                 "        <channel index=\"5\">\n"
                 "          <channelName>Loading Favorite</channelName>\n"
                 "          <assignmentList>\n"
                 "            <assignment moduleClass=\"masterInModule\" moduleIndex=\"9\" mask=\"00000070\" />\n"
                 "          </assignmentList>\n"
                 "        </channel>\n"
                 "      </module>\n"
                 "    </moduleList>\n"));
  EXPECT_EQ(b.moduleCount, 3) << "a single run adds to the count";
  // The trace gains one mark per module written; the first run on the empty model added none.
  EXPECT_EQ(trace.text(), "x");
}

TEST(UpnpList, UuidAndVolumeStepAreCheckedBeforeTheyReachAnAttribute) {
  auto m = newModel();
  // A quote inside the uuid would end the attribute early; the generator drops the whole value
  // rather than escaping it.
  m->actuators.upnpSlotUuid[0] = "uuid:a\" evil=\"1";
  m->actuators.upnpSlotLocation[0] = "Flur";
  m->actuators.upnpSlotVolumeStep[0] = "5\"/><x";
  DescriptorBuffers b;
  TextDescriptorTrace trace;
  GenerateUpnpModuleList(*m, b, trace);
  // Both elements are still written, only without the rejected attribute, and each rejection is
  // noted under the slot label A00.
  EXPECT_EQ(lineWith(b.xmlText, "<assignedDevice"), "<assignedDevice />");
  EXPECT_EQ(lineWith(b.xmlText, "<volume"), "<volume />");
  // The injected text appears nowhere in the document.
  EXPECT_EQ(b.xmlText.find("evil"), std::string::npos);
  EXPECT_NE(trace.text().find(ansi("Audiogerät A00: uuid ungültig")), std::string::npos);
  EXPECT_NE(trace.text().find(ansi("Audiogerät A00: Schrittweite ungültig")), std::string::npos);
}

TEST(AirList, ReceiversAndTheirSenders) {
  auto m = newModel();
  DescriptorBuffers b;
  TextDescriptorTrace trace;
  GenerateAirModuleList(*m, b, trace);
  EXPECT_EQ(b.list(DescriptorList::Air),
            emptyList("<!-- masterAirModule ++++++++++++++++++++++++++++ -->", "masterAirModule"));
  EXPECT_EQ(b.moduleCount, 0);

  InputsData& in = m->inputs;
  // Receivers 2 and 5 get modules; receiver 8 is active but gets none.
  in.radioReceiverActive[2] = 1;
  in.radioReceiverLocation[2] = "Flur";
  in.radioReceiverActive[5] = 1;  // present, no senders
  in.radioReceiverActive[8] = 1;  // beyond the receivers written
  // Fills one sender slot. The slot number, not the call order, decides where the allocation
  // lands: the expected table lists slots 7, 9 and 40 in ascending order.
  auto sender = [&](int slot, const char* id, int receiver, const char* address, int threshold) {
    const auto s = static_cast<std::size_t>(slot);
    in.slotRadioId[s] = id;
    in.slotRadioReceiver[s] = static_cast<std::int16_t>(receiver);
    in.slotAddress[s] = address;
    in.slotLuxThreshold[s] = static_cast<std::int16_t>(threshold);
  };
  sender(40, "0180A3F2", 2, "45", 12);
  // IDs of seven and nine characters are dropped, while lowercase hex (slot 7) is kept as written.
  sender(3, "0180A3F", 2, "1", 0);      // 7 characters
  sender(4, "0180A3F21", 2, "1", 0);    // 9 characters
  // Receiver 255 and receiver 8 match no written module, so these senders appear in no table.
  sender(5, "0180A3F3", 255, "1", 0);   // no receiver
  sender(6, "0180A3F4", 8, "1", 0);     // receiver above 7
  // An empty address still writes moduleIndex="", while an address that is not a number (slot 9)
  // drops the attribute and is noted. Thresholds go out as upper-case hex without leading zeros:
  // 31 → 1F, 12 → C, and -10 as a 16-bit value → FFF6.
  sender(7, "0180a3f5", 2, "", 31);     // no bus address
  sender(8, "0180A3G6", 2, "2", 0);     // not hex: left out, noted
  sender(9, "0180A3F7", 2, "2x", -10);  // address not a number: attribute left out, noted
  GenerateAirModuleList(*m, b, trace);
  EXPECT_EQ(b.list(DescriptorList::Air),
            crlf(kPlusLine + "<!-- masterAirModule ++++++++++++++++++++++++++++ -->\n" + kPlusLine +
                 "    <moduleList class=\"masterAirModule\">\n"
                 "      <module class=\"masterAirModule\" index=\"2\" urn=\"urn:kelvaro-ch:zavnet:60000:X\">\n"
                 "        <moduleName>KELVARO Air Empf\xC3\xA4nger 2: Flur</moduleName>\n"
                 "        <allocationTable type=\"enoceanRx\">\n"
                 "          <allocation enoceanRxId=\"0180a3f5\" moduleIndex=\"\" thresholdBrightness=\"1F\" />\n"
                 "          <allocation enoceanRxId=\"0180A3F7\" thresholdBrightness=\"FFF6\" />\n"
                 "          <allocation enoceanRxId=\"0180A3F2\" moduleIndex=\"45\" thresholdBrightness=\"C\" />\n"
                 "        </allocationTable>\n"
                 "      </module>\n"
                 "      <module class=\"masterAirModule\" index=\"5\" urn=\"urn:kelvaro-ch:zavnet:60000:X\">\n"
                 "        <moduleName>KELVARO Air Empf\xC3\xA4nger 5: </moduleName>\n"
                 "        <allocationTable type=\"enoceanRx\">\n"
                 "        </allocationTable>\n"
                 "      </module>\n"
                 "    </moduleList>\n"));
  // Receiver 5 has no location, so its name ends after the colon, and it has no senders, so its
  // table is empty.
  EXPECT_EQ(b.moduleCount, 2);
  // Trace messages number senders by slot index and quote the rejected text.
  EXPECT_NE(trace.text().find(ansi("Funkempfänger 2, Sender 8: ID ungültig (\"0180A3G6\")")), std::string::npos);
  EXPECT_NE(trace.text().find(ansi("Funkempfänger 2, Sender 9: Adresse ungültig (\"2x\")")), std::string::npos);
}

// Camera 2 is set up as a shown camera of type 1 before each test. run() regenerates into the same
// buffers and trace, so within one test the trace accumulates while the camera list is rewritten.
class CgiList : public ::testing::Test {
 protected:
  std::unique_ptr<Model> m = newModel();
  // in and set refer into *m, which works because m is declared, and so initialized, before them.
  InputsData& in = m->inputs;
  ActionTableSet& set = m->actions.cameras;
  DescriptorBuffers b;
  TextDescriptorTrace trace;
  void SetUp() override {
    in.webAppCameraShown[2] = "1";
    in.webAppCameraTitle[2] = "Eingang";
    in.webAppCameraType[2] = "1";
    in.webAppCameraHost[2] = "10.0.0.7";
    in.webAppCameraPort[2] = "80";
    in.webAppCameraUser[2] = "admin";
    // The password holds & and a quote, and both come out as entities inside the attribute.
    in.webAppCameraPassword[2] = "p&ss\"word";
    in.webAppCameraStreamLifetime[2] = "300";
  }
  std::string run() {
    GenerateCgiModuleList(*m, b, trace);
    return b.list(DescriptorList::Cgi).str();
  }
};

TEST_F(CgiList, ShownCameraWithoutActions) {
  // Camera 3 has actions but is not shown, so it gets no module: the shown flag, not the actions,
  // decides.
  in.webAppCameraShown[3] = "0";
  // The events of camera k start at k * 8, so 3 * 8 is the first event of camera 3.
  set.regSwitch.set(3 * 8, 0, 0, 2);  // actions of a camera that is not shown
  EXPECT_EQ(run(), crlf(kPlusLine + "<!-- masterCgiModule ++++++++++++++++++++++++++++ -->\n" + kPlusLine +
                        "    <moduleList class=\"masterCgiModule\">\n"
                        "      <module class=\"masterCgiModule\" index=\"2\" urn=\"urn:kelvaro-ch:zavnet:C1000:X\">\n"
                        "        <moduleName>Eingang</moduleName>\n"
                        "        <netaccess ipaddress=\"10.0.0.7\" port=\"80\" username=\"admin\" "
                        "password=\"p&amp;ss&quot;word\" proxyStreamLifetime=\"300\" />\n"
                        "      </module>\n"
                        "    </moduleList>\n"));
  EXPECT_EQ(trace.text(), "x");
  // Hiding camera 2 leaves only the empty list; nothing of the earlier run remains in it.
  in.webAppCameraShown[2] = "0";
  EXPECT_EQ(run(), emptyList("<!-- masterCgiModule ++++++++++++++++++++++++++++ -->", "masterCgiModule"));
}

TEST_F(CgiList, SignalsOfEventsWithActions) {
  // Type 4 keeps the module but changes the urn to C1040, where type 1 gave C1000.
  in.webAppCameraType[2] = "4";
  const int e0 = 2 * 8;
  // Switch outputs map to module n / 8 and channel n % 8: 10 → module 1 channel 2, 15 → module 1
  // channel 7, 42 → module 5 channel 2. Command 2 writes digit 2 and command 4 writes digit 3 in
  // the channel's hex digit, giving mask 30000200. Command 11 on output 42 becomes a blind halt
  // element instead of a mask.
  set.regSwitch.set(e0, 10, 0, 2);  // "Ein" on switch output 10
  set.regSwitch.set(e0, 15, 0, 4);  // "Um" on switch output 15
  set.regSwitch.set(e0, 42, 0, 11);  // halt on channel 2 of module 5
  set.dezSwitch.set(e0, 9, 0, 3);    // an impulse on a decentral output writes nothing
  // Dimmer outputs 4 and 5 land on channels 0 and 1 of dim module 1. Command 1 writes value 1 with
  // direction up, and the call with 2 and 60 writes value 60 with direction hold.
  set.dimmer.set(e0 + 3, 4, 0, 1);   // up with "Keine Änderung"
  set.dimmer.set(e0 + 3, 5, 2, 60);  // level 60, no direction
  // Event 4 carries only a volume and so yields no signal 4, while the timer action on event 6
  // yields signal 6.
  set.audioVolume.set(e0 + 4, 0, 0, 50);  // a volume alone opens no signal
  set.timer.set(e0 + 6, 63, 0, 6);
  const std::string& list = run();
  EXPECT_NE(list.find("urn=\"urn:kelvaro-ch:zavnet:C1040:X\""), std::string::npos);
  // Cuts from the first signal to the end of the module, so only the signals are compared.
  const std::string signals = list.substr(list.find("        <signal"), list.find("      </module>") - list.find("        <signal"));
  // The signal index is the event's offset within the camera (0, 3, 6). Signal 6 is written
  // without signalName and signalDescription.
  EXPECT_EQ(signals,
            crlf("        <signal index=\"0\">\n"
                 "          <signalName>StreamSubscribed</signalName>\n"
                 "          <signalDescription>Positive Flanke </signalDescription>\n"
                 "          <assignmentList>\n"
                 "            <assignment moduleClass=\"masterOutModule\" moduleIndex=\"1\" mask=\"30000200\" />\n"
                 "            <assignment moduleClass=\"masterBlindModule\" moduleIndex=\"5\">\n"
                 "              <blind channelIndex=\"2\" command=\"halt\" />\n"
                 "            </assignment>\n"
                 "          </assignmentList>\n"
                 "        </signal>\n"
                 "        <signal index=\"3\">\n"
                 "          <signalName>Doorbell</signalName>\n"
                 "          <signalDescription>T\xC3\xBCrklingel </signalDescription>\n"
                 "          <assignmentList>\n"
                 "            <assignment moduleClass=\"masterDimModule\" moduleIndex=\"1\">\n"
                 "              <dim channelIndex=\"0\" value=\"1\" speed=\"0\" direction=\"up\" callStoredValue=\"no\" "
                 "alternateValueZero=\"no\" />\n"
                 "              <dim channelIndex=\"1\" value=\"60\" speed=\"0\" direction=\"hold\" "
                 "callStoredValue=\"no\" alternateValueZero=\"no\" />\n"
                 "            </assignment>\n"
                 "          </assignmentList>\n"
                 "        </signal>\n"
                 "        <signal index=\"6\">\n"
                 "          <assignmentList>\n"
                 "            <assignment moduleClass=\"masterTimerModule\" moduleIndex=\"63\" mask=\"00000300\" />\n"
                 "          </assignmentList>\n"
                 "        </signal>\n"));

  // Only the impulse on the decentral output: the signal stands with an empty list.
  set.clearEvents(e0, e0 + 7);
  // A decentral-output action opens its signal even though it writes no assignment, unlike the
  // lone volume above.
  set.dezSwitch.set(e0 + 1, 9, 0, 3);
  EXPECT_NE(run().find(crlf("          <assignmentList>\n          </assignmentList>\n")), std::string::npos);
}

TEST_F(CgiList, UnknownTypeIsLeftOutWithoutNamingItsAccessData) {
  // Type 7 is rejected, and the camera is left out of the list entirely.
  in.webAppCameraType[2] = "7";
  EXPECT_EQ(run(), emptyList("<!-- masterCgiModule ++++++++++++++++++++++++++++ -->", "masterCgiModule"));
  // The trace numbers cameras from 1, so index 2 shows as "Kamera 3". The message leaves the
  // password out, since "word" is part of it.
  EXPECT_NE(trace.text().find("Kamera 3: Kameratyp"), std::string::npos);
  EXPECT_EQ(trace.text().find("word"), std::string::npos);
}

// run() rewrites the thermostat list in the same buffers each time, while the trace collects over
// all runs of a test.
class RoomClimateList : public ::testing::Test {
 protected:
  std::unique_ptr<Model> m = newModel();
  // f refers into m->functions, which works because m is initialized first.
  FunctionsData& f = m->functions;
  DescriptorBuffers b;
  TextDescriptorTrace trace;
  std::string run() {
    GenerateRoomClimateModuleList(*m, b, trace);
    return b.list(DescriptorList::RoomClimate).str();
  }
};

TEST_F(RoomClimateList, DefaultThermostatAndItsSignals) {
  EXPECT_EQ(run(), emptyList("<!-- masterRoomClimateModule ++++++++++++++++++++ -->", "masterRoomClimateModule"));
  // A sensor address decides whether a thermostat is written: index 3 appears though disabled, and
  // index 4 is enabled but has no address, so it is left out.
  f.thermostatSensorAddress[3] = "20";
  f.thermostatEnabled[3] = "0";  // written all the same
  // The name comes out escaped (&lt; &gt; &amp;) and converted to UTF-8 in moduleName.
  f.thermostatName[3] = ansi("Bad <oben> & Küche");
  // Output 17 is switch module 2 channel 1 (17 = 2 * 8 + 1), so a 7 in hex digit 1 gives mask
  // 00000070. Link row 6 feeds signal 0.
  f.thermostatRegSwitchLink[6][17] = 1;        // valve: module 2 channel 1
  // Decentral outputs 24 and 25 are the two channels of address 12 (24 = 12 * 2, 25 = 12 * 2 + 1).
  // Link row 7 feeds signal 1 with followState switches.
  f.thermostatDezSwitchLink[7][24] = 1;        // alarm: both outputs of address 12
  f.thermostatDezSwitchLink[7][25] = 1;
  f.thermostatEnabled[4] = "1";                // no sensor: not written
  // Index 127 has only an address, so it is written with an empty name, the values newModel
  // leaves, and both signals with empty assignment lists.
  f.thermostatSensorAddress[127] = "21";
  EXPECT_EQ(run(),
            crlf(kPlusLine + "<!-- masterRoomClimateModule ++++++++++++++++++++ -->\n" + kPlusLine +
                 "    <moduleList class=\"masterRoomClimateModule\">\n"
                 "      <module class=\"masterRoomClimateModule\" index=\"3\" urn=\"urn:kelvaro-ch:zavnet:E5000:X\">\n"
                 "        <moduleName>Bad &lt;oben&gt; &amp; K\xC3\xBC" "che</moduleName>\n"
                 "        <thermostat hystheresis=\"0.3\" valvePolarity=\"nc\" valveFailState=\"open\" "
                 "valveDeblock=\"6.20:00:00\" absenceSetbackTimeout=\"1.00:00:00\" heatUpTimeout=\"1.00:00:00\" >\n"
                 "          <temperature meanWeight1=\"1\" meanWeight2=\"0\" alarmLowerLimit=\"6.0\" "
                 "alarmUpperLimit=\"45.0\" setRangeBottom=\"16.0\" setRangeTop=\"28.0\" setbackRangeBottom=\"6.0\" "
                 "setbackRangeTop=\"28.0\" />\n"
                 "        </thermostat>\n"
                 "        <signal index=\"0\">\n"
                 "          <signalName>Thermostat Valve</signalName>\n"
                 "          <assignmentList>\n"
                 "            <assignment moduleClass=\"masterOutModule\" moduleIndex=\"2\" mask=\"00000070\" />\n"
                 "          </assignmentList>\n"
                 "        </signal>\n"
                 "        <signal index=\"1\">\n"
                 "          <signalName>Thermostat Alarm></signalName>\n"
                 "          <assignmentList>\n"
                 "            <assignment moduleClass=\"masterInModule\" moduleIndex=\"12\">\n"
                 "              <switch channelIndex=\"0\" command=\"followState\" />\n"
                 "              <switch channelIndex=\"1\" command=\"followState\" />\n"
                 "            </assignment>\n"
                 "          </assignmentList>\n"
                 "        </signal>\n"
                 "      </module>\n"
                 "      <module class=\"masterRoomClimateModule\" index=\"127\" urn=\"urn:kelvaro-ch:zavnet:E5000:X\">\n"
                 "        <moduleName></moduleName>\n"
                 "        <thermostat hystheresis=\"0.3\" valvePolarity=\"nc\" valveFailState=\"open\" "
                 "valveDeblock=\"6.20:00:00\" absenceSetbackTimeout=\"1.00:00:00\" heatUpTimeout=\"1.00:00:00\" >\n"
                 "          <temperature meanWeight1=\"1\" meanWeight2=\"0\" alarmLowerLimit=\"6.0\" "
                 "alarmUpperLimit=\"45.0\" setRangeBottom=\"16.0\" setRangeTop=\"28.0\" setbackRangeBottom=\"6.0\" "
                 "setbackRangeTop=\"28.0\" />\n"
                 "        </thermostat>\n"
                 "        <signal index=\"0\">\n"
                 "          <signalName>Thermostat Valve</signalName>\n"
                 "          <assignmentList>\n"
                 "          </assignmentList>\n"
                 "        </signal>\n"
                 "        <signal index=\"1\">\n"
                 "          <signalName>Thermostat Alarm></signalName>\n"
                 "          <assignmentList>\n"
                 "          </assignmentList>\n"
                 "        </signal>\n"
                 "      </module>\n"
                 "    </moduleList>\n"));
  EXPECT_EQ(b.moduleCount, 2);
  EXPECT_EQ(trace.text(), "xx");
}

TEST_F(RoomClimateList, ComputedAndConvertedValues) {
  f.thermostatSensorAddress[0] = "1";
  // Each case gives the four input texts and the expected thermostat attributes and start of the
  // temperature element.
  struct Case {
    const char* hysteresis;
    const char* weight;
    const char* deblock;
    const char* timeout;
    std::string thermostat;
    std::string weights;
  };
  // Hysteresis is written at half its input: 0.4 → 0.2, 0.7 → 0.35, 1.0 → 0.5, 2.0 → 1.
  // meanWeight1 keeps the input text, and meanWeight2 is one minus it: 0.7 → 0.3, 0.25 → 0.75, 0 →
  // 1, 1.0 → 0. The deblock weekday becomes a day count from Monday (Mo 0, Sa 5, So 6) before the
  // time, and "--" becomes off. Timeouts map "d Tag, hh Std, mm Min, ss Sek" to d.hh:mm:ss. In the
  // last case, a comma decimal, a non-number weight, an unknown day and one-digit hours each drop
  // their attributes.
  const Case cases[] = {
      {"0.4", "0.7", "Mo 06:30:00 Uhr", "0 Tag, 02 Std, 30 Min, 00 Sek",
       "hystheresis=\"0.2\" valvePolarity=\"nc\" valveFailState=\"open\" valveDeblock=\"0.06:30:00\" "
       "absenceSetbackTimeout=\"0.02:30:00\" heatUpTimeout=\"0.02:30:00\" ",
       "meanWeight1=\"0.7\" meanWeight2=\"0.3\""},
      {"0.7", "0", "-- 20:00:00 Uhr", "6 Tag, 23 Std, 59 Min, 59 Sek",
       "hystheresis=\"0.35\" valvePolarity=\"nc\" valveFailState=\"open\" valveDeblock=\"off\" "
       "absenceSetbackTimeout=\"6.23:59:59\" heatUpTimeout=\"6.23:59:59\" ",
       "meanWeight1=\"0\" meanWeight2=\"1\""},
      {"1.0", "0.25", "Sa 23:59:59 Uhr", "1 Tag, 00 Std, 00 Min, 00 Sek",
       "hystheresis=\"0.5\" valvePolarity=\"nc\" valveFailState=\"open\" valveDeblock=\"5.23:59:59\" "
       "absenceSetbackTimeout=\"1.00:00:00\" heatUpTimeout=\"1.00:00:00\" ",
       "meanWeight1=\"0.25\" meanWeight2=\"0.75\""},
      {"2.0", "1.0", "So 20:00:00 Uhr", "1 Tag, 00 Std, 00 Min, 00 Sek",
       "hystheresis=\"1\" valvePolarity=\"nc\" valveFailState=\"open\" valveDeblock=\"6.20:00:00\" "
       "absenceSetbackTimeout=\"1.00:00:00\" heatUpTimeout=\"1.00:00:00\" ",
       "meanWeight1=\"1.0\" meanWeight2=\"0\""},
      // Texts no window stores: left out of the document and noted.
      {"0,6", "x", "Xy 20:00:00 Uhr", "1 Tag, 0 Std, 00 Min, 00 Sek",
       "valvePolarity=\"nc\" valveFailState=\"open\" ", ""},
  };
  // All cases share thermostat 0 and one trace, so the messages of every run add up before the
  // check after the loop.
  for (const Case& c : cases) {
    f.thermostatHysteresis[0] = c.hysteresis;
    f.thermostatMeanWeight1[0] = c.weight;
    f.thermostatValveDeblock[0] = c.deblock;
    f.thermostatAbsenceSetbackTimeout[0] = c.timeout;
    // Both timeouts get the same text; among them, the trace check looks only for heatUpTimeout.
    f.thermostatHeatUpTimeout[0] = c.timeout;
    const std::string& list = run();
    EXPECT_EQ(lineWith(list, "<thermostat "), "<thermostat " + c.thermostat + ">") << c.hysteresis;
    // 13 is the length of "<temperature ". For the last case only that prefix is compared, so the
    // missing weights are shown by the trace rather than by this line.
    EXPECT_EQ(lineWith(list, "<temperature ").substr(0, 13 + c.weights.size()), "<temperature " + c.weights);
  }
  for (const char* what : {"hystheresis", "meanWeight1", "meanWeight2", "valveDeblock", "heatUpTimeout"})
    EXPECT_NE(trace.text().find(std::string("Thermostat TH0: ") + what + " " + ansi("ungültig")), std::string::npos)
        << what;

  // These German texts map to no and close, where the defaults wrote nc and open.
  f.thermostatValvePolarity[0] = "Stromlos offen";
  f.thermostatValveFailState[0] = "Geschlossen";
  EXPECT_NE(lineWith(run(), "<thermostat ").find("valvePolarity=\"no\" valveFailState=\"close\""), std::string::npos);
}

TEST_F(RoomClimateList, LockedSetpoints) {
  f.thermostatSensorAddress[0] = "1";
  // Bit i of the lock mask locks entry i of this list; the values are those newModel leaves.
  const std::vector<std::string> all = {
      "<setTemperatureHeating value=\"21.0\" lock=\"yes\" />",
      "<setTemperatureCooling value=\"24.0\" lock=\"yes\" />",
      "<nightSetbackTemperatureHeating value=\"18.0\" lock=\"yes\" />",
      "<nightSetbackTemperatureCooling value=\"22.0\" lock=\"yes\" />",
      "<absenceSetbackTemperatureHeating value=\"16.0\" lock=\"yes\" />",
      "<absenceSetbackTemperatureCooling value=\"24.0\" lock=\"yes\" />"};
  auto setpointLines = [&] {
    std::vector<std::string> out;
    // substr(10) drops the ten spaces of indentation, and only lines with a lock set to yes are
    // collected.
    for (const std::string& l : lines(run()))
      if (l.find("lock=\"yes") != std::string::npos) out.push_back(l.substr(10));
    return out;
  };
  // 0 locks nothing, 63 (bits 0 to 5) locks all six, and 5 (bits 0 and 2) locks the heating
  // setpoint and the night heating setpoint.
  f.thermostatSetpointLock[0] = "0";
  EXPECT_TRUE(setpointLines().empty());
  f.thermostatSetpointLock[0] = "63";
  EXPECT_EQ(setpointLines(), all);
  f.thermostatSetpointLock[0] = "5";
  EXPECT_EQ(setpointLines(), (std::vector<std::string>{all[0], all[2]}));
  // A value containing a quote drops only the value attribute; the lock still applies.
  f.thermostatSetTemperatureHeating[0] = "21.0\" lock=\"no";
  EXPECT_EQ(setpointLines(), (std::vector<std::string>{"<setTemperatureHeating lock=\"yes\" />", all[2]}));
  // 64 needs a seventh bit, so the whole mask is rejected: no setpoint is locked, and the trace
  // notes it.
  f.thermostatSetpointLock[0] = "64";
  EXPECT_TRUE(setpointLines().empty());
  EXPECT_NE(trace.text().find("Thermostat TH0: Sperre"), std::string::npos);
}

// A project whose every table is filled (every record in use, texts at random, link cells with the editors'
// codes in every table): the lists form a document that a real XML parser reads, and a second run gives the
// same bytes.
TEST(FunctionLists, FilledProjectGivesAWellFormedDocumentTwiceTheSame) {
  const auto m = newModel();
  // The model is filled once, outside generate, so both runs below see the same data.
  RandomFill r(20261213, 1, kMaximalTextLength, true);
  FillInputs(*m, r);
  FillActuators(*m, r);
  FillFunctions(*m, r);
  FillActionTables(*m, r, 4000);
  // Every camera is shown, and the types cycle through 0 to 5.
  for (std::size_t j = 0; j < kWebAppCameras; ++j) {
    m->inputs.webAppCameraShown[j] = "1";
    m->inputs.webAppCameraType[j] = std::to_string(j % 6);  // 5: a type no window stores
  }
  // Builds the document from fresh buffers and trace each time and appends the trace text, so the
  // equality check also covers the messages.
  const auto generate = [&] {
    DescriptorBuffers b;
    TextDescriptorTrace trace;
    for (auto* g : {GenerateTimerModuleList, GenerateUpnpModuleList, GenerateRoomClimateModuleList,
                    GenerateAirModuleList, GenerateCgiModuleList, GenerateLogicModuleList, GenerateTemplateModuleList})
      g(*m, b, trace);
    // Every clock writes its sequencer events into the one time-switch list.
    for (int c = 0; c < kClocks; ++c) BuildClockSequencerEvents(*m, c, b.list(DescriptorList::TimeSwitch), trace);
    // Each of the seven generated lists must hold at least one module, so the fill reaches every
    // generator.
    for (DescriptorList l : {DescriptorList::Timer, DescriptorList::Logic, DescriptorList::Upnp,
                             DescriptorList::RoomClimate, DescriptorList::Air, DescriptorList::Cgi,
                             DescriptorList::Template})
      EXPECT_NE(b.list(l).find("<module "), std::string::npos) << ModuleClassName(l);
    // The sequencer events stand inside a clock module of their own here.
    b.list(DescriptorList::TimeSwitch) = "<moduleList class=\"masterTimeSwitchModule\"><module>\r\n" +
                                         b.list(DescriptorList::TimeSwitch).str() + "</module></moduleList>\r\n";
    return WrapControlDescriptor(b) + trace.text();
  };
  const std::string first = generate();
  EXPECT_EQ(generate(), first);
  // 22 is the length of "</controlDescriptor>\r\n"; cutting there keeps the trace text out of what
  // the parser reads.
  const std::string doc = first.substr(0, first.find("</controlDescriptor>\r\n") + 22);

  // libxml2 reads the text from memory with network access off, its own error and warning output
  // off and size limits lifted; the unique_ptr frees the tree with xmlFreeDoc.
  std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> tree(
      xmlReadMemory(doc.data(), static_cast<int>(doc.size()), "descriptor.xml", nullptr,
                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE),
      xmlFreeDoc);
  // ASSERT stops the test before the root element is taken from a null tree.
  ASSERT_NE(tree, nullptr) << "the document is not well-formed";
  int lists = 0;
  // Counts only element children, skipping text and comment nodes; eight is the number of lists
  // generate fills.
  for (const xmlNode* n = xmlDocGetRootElement(tree.get())->children; n; n = n->next)
    if (n->type == XML_ELEMENT_NODE) ++lists;
  EXPECT_EQ(lists, 8);
}
