// The live operations on the master: output tests, motor tests, master information and audio devices, end
// to end against master-sim on 127.0.0.1 where a reply is involved.
#include <gtest/gtest.h>

#include <fstream>

#include "live/audio_devices.h"
#include "live/master_info.h"
#include "live/motor_test.h"
#include "live/output_test.h"
#include "master_test_support.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "support/temp_dir.h"

using namespace zav;
using namespace zav::test;

namespace {

// master-sim and a session on it; the first request logs in.
struct LiveRig {
  // Members are built in declaration order, so master is already running when s is built from
  // master.port(); putting s above master would hand the session the port of a simulator not yet
  // constructed.
  explicit LiveRig(mastersim::Options o = {}) : master(o), s(master.port()) {}
  // Returns the body of the newest request the simulator recorded, read right after a call to
  // check the exact envelope that call sent.
  std::string lastBody() { return master.sim().requests().back().body; }
  SimRunner master;
  SimSession s;
};

// Collects every "<u:channel" element up to its line end, each followed by "|", so a test can see
// which channel lines stand next to each other; `<u:channel index="0" .../>\r\n<u:channel
// index="1" .../>\r\n` gives `<u:channel index="0" .../>|<u:channel index="1" .../>|`.
std::string channelLinesOf(const std::string& body) {
  std::string out;
  // Each search starts one past the last match, so every element is taken once; a match with no
  // CRLF after it runs to the end of the body, because substr clamps the npos length.
  for (std::size_t p = body.find("<u:channel"); p != std::string::npos; p = body.find("<u:channel", p + 1))
    out += body.substr(p, body.find("\r\n", p) - p) + "|";
  return out;
}

}  // namespace

// Pins the text the request builders produce: the full setState envelope for a plain module, the
// output-channel list a module with a channel class gets, and the motor command attributes.
TEST(LiveBodies, ModulesAndChannelsOfEveryTestWindow) {
  // An empty third field gives the plain form: the channel line sits directly in the module, with
  // no class attribute.
  EXPECT_EQ(BuildLiveStateSoap("setState", {"masterOutModule", 7, ""}, LiveChannelLine({"masterOutModule", 7, ""}, 3, "perform=\"set\"")),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
            "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">\r\n<s:Body>\r\n"
            "<u:setState xmlns:u=\"urn:kelvaro-ch:service:zavnetRemote:1\" >\r\n<u:moduleList>\r\n"
            "<u:module class=\"masterOutModule\" index=\"7\">\r\n<u:channel index=\"3\" perform=\"set\" />\r\n"
            "</u:module>\r\n</u:moduleList>\r\n</u:setState>\r\n</s:Body>\r\n</s:Envelope>\r\n");
  // A non-empty channel class wraps the channel in physicalOutputChannelList and puts class="..."
  // before the other attributes.
  const LiveModule pushButton{"masterInModule", 5, "masterBlindModuleChannel"};
  EXPECT_NE(BuildLiveStateSoap("getState", pushButton, LiveChannelLine(pushButton, 1, ""))
                .find("<u:module class=\"masterInModule\" index=\"5\">\r\n<u:physicalOutputChannelList>\r\n"
                      "<u:channel index=\"1\" class=\"masterBlindModuleChannel\" />\r\n"
                      "</u:physicalOutputChannelList>\r\n</u:module>\r\n"),
            std::string::npos);
  // The blind commands keep the blank their attribute text ends with.
  EXPECT_EQ(LiveChannelLine({"masterBlindModule", 0, ""}, 2, BuildLiveMotorCommandAttrs(11, -1, -1)),
            "<u:channel index=\"2\" command=\"halt\" relativePosition=\"-1\" relativeTilt=\"-1\"  />\r\n");
  // Command 15 turns into autoTilt, as 11 turned into halt; with a channel class the line ends in
  // a single blank before "/>", not the two of the plain form above.
  EXPECT_EQ(LiveChannelLine(pushButton, 1, BuildLiveMotorCommandAttrs(15, -1, 700)),
            "<u:channel index=\"1\" class=\"masterBlindModuleChannel\" command=\"autoTilt\" relativePosition=\"-1\" "
            "relativeTilt=\"700\" />\r\n");
}

// AppendTraceText adds the text plus "\r\n\r\n" (4 characters); a trace of 60010 characters loses
// its first 59999 here, leaving only the 11 marked ones before "neu\r\n\r\n".
TEST(LiveTrace, KeepsNearSixtyThousandCharacters) {
  std::string trace(60010, 'x');
  trace.replace(60010 - 11, 11, "abcdefghijk");
  AppendTraceText(trace, "neu");
  EXPECT_EQ(trace, "abcdefghijkneu\r\n\r\n");
  // A trace of exactly 60000 is not cut: it grows by 1 + 4 to 60005.
  std::string exact(60000, 'y');
  AppendTraceText(exact, "z");
  EXPECT_EQ(exact.size(), 60005u);
}

// The states read while the window opens are the ones "EGAL" with the restore flag sends back
// later; commands made after the opening must not change them.
TEST(SwitchOutputTest, CapturesAtOpeningSwitchesAndRestores) {
  LiveRig r;
  OutputTestMembers members;
  OutputTest t(OutputTestKind::SwitchModule, members);
  t.setModule(7);
  // The trailing 0 sends the given perform word to channels from..to as it stands; channels 0 and
  // 5 are switched on in the simulator before the window opens.
  ASSERT_TRUE(t.sendCommand(r.s.session, 0, 0, "set", 0));
  ASSERT_TRUE(t.sendCommand(r.s.session, 5, 5, "set", 0));
  // Emptied so that every saved word checked below comes from the opening load.
  members.savedOutputState = {};

  // The opening load of channels 0..7 fills savedOutputState, then leaves capturing off and no
  // request to close the window.
  t.load(r.s.session, 0, 7);
  EXPECT_EQ(members.captureSavedState, 0);
  EXPECT_EQ(members.closeAfterLoadFailure, 0);
  EXPECT_EQ(t.display[0].colour, kStateOnColour);
  EXPECT_EQ(t.display[1].colour, kStateOffColour);
  // The saved words are the perform words "set" and "clear", ready to be sent back, not the
  // master's outState values.
  EXPECT_EQ(members.savedOutputState[5], "set");
  EXPECT_EQ(members.savedOutputState[6], "clear");

  ASSERT_TRUE(t.sendCommand(r.s.session, 0, 7, "clear", 0));  // "Alle aus"
  // "clear" over 0..7 sends no set line for any channel.
  EXPECT_EQ(channelLinesOf(r.lastBody()).find("perform=\"set\""), std::string::npos);
  EXPECT_EQ(t.display[5].colour, kStateOffColour);
  EXPECT_EQ(members.savedOutputState[5], "set");  // capturing ended with the opening

  // With restore flag 1 the perform word is ignored and each channel gets its saved word: 0 and 5
  // set, the others clear.
  t.sendCommand(r.s.session, 0, 7, "EGAL", 1);
  const std::string lines = channelLinesOf(r.lastBody());
  EXPECT_NE(lines.find("<u:channel index=\"0\" perform=\"set\" />|<u:channel index=\"1\" perform=\"clear\" />"),
            std::string::npos);
  EXPECT_NE(lines.find("<u:channel index=\"5\" perform=\"set\" />"), std::string::npos);
  EXPECT_EQ(lines.find("EGAL"), std::string::npos);
  // The simulator's own state shows the restore reached the master, not only the request text.
  EXPECT_EQ(r.master.sim().channelAttributes("masterOutModule", 7, 5), "outState=\"on\"");
  // Sent envelopes are also written to the window's trace.
  EXPECT_NE(t.trace.find("<u:setState"), std::string::npos);
  r.s.fakes.ui.verifyAllShown();
}

// Blink ticks alternate set and clear with the phase held in the shared members, so a new window
// over the same members carries on from the last phase.
TEST(SwitchOutputTest, BlinkPhaseCarriesOverAndPushButtonAddressesItsOutputs) {
  LiveRig r;
  OutputTestMembers members;
  OutputTest t(OutputTestKind::PushButtonSwitch, members);
  t.setModule(123);
  // A push-button module sends to masterInModule with class masterOutModuleChannel; the first tick
  // from fresh members sends set and shows channel 1 on.
  t.blinkTick(r.s.session, 1);
  EXPECT_NE(r.lastBody().find("<u:module class=\"masterInModule\" index=\"123\">\r\n<u:physicalOutputChannelList>\r\n"
                              "<u:channel index=\"1\" class=\"masterOutModuleChannel\" perform=\"set\" />\r\n"),
            std::string::npos);
  EXPECT_EQ(t.display[1].colour, kStateOnColour);
  // A later opening (the same members) goes on with the phase where it stopped.
  OutputTest again(OutputTestKind::PushButtonSwitch, members);
  again.setModule(7);
  // This tick, from another window and module, sends clear because the phase came along in
  // members.
  again.blinkTick(r.s.session, 0);
  EXPECT_NE(r.lastBody().find("<u:channel index=\"0\" class=\"masterOutModuleChannel\" perform=\"clear\" />"),
            std::string::npos);
  // A phase of 5 is outside the cycle: the tick puts it back to 0 and sends no request, so the
  // recorded request count stays the same.
  members.blinkPhase = 5;
  const auto sent = r.master.sim().requests().size();
  again.blinkTick(r.s.session, 0);
  EXPECT_EQ(members.blinkPhase, 0);
  EXPECT_EQ(r.master.sim().requests().size(), sent);
}

// Switch outputs: an unknown module asks for the window to close, a module off the bus still has
// its channels read, and failed replies show either the link's or the window's own message.
TEST(SwitchOutputTest, ReplyFailuresAndStatusWords) {
  LiveRig r;
  OutputTestMembers members;
  OutputTest t(OutputTestKind::SwitchModule, members);
  t.setModule(3);
  r.master.sim().setModuleStatus("masterOutModule", 3, "undefined");
  r.s.fakes.ui.expectBox("Diese Baugruppe ist im Master nicht bekannt");
  t.load(r.s.session, 0, 7);
  // Status "undefined" sets closeAfterLoadFailure and reads no channel, so channel 7 keeps the
  // no-state colour.
  EXPECT_EQ(members.closeAfterLoadFailure, 1);
  EXPECT_EQ(t.display[7].colour, kNoStateColour);

  // Not on the bus: the message, all orange, then the channels the reply carries are read all the same.
  r.master.sim().setModuleStatus("masterOutModule", 3, "notConnected");
  r.s.fakes.ui.expectBox("aber auf dem Bus nicht erreichbar (evtl. virtuell verwendet).");
  // With "notConnected" the message shows, the flag goes back to 0 and the one requested channel 2
  // is read from the reply; channel 3, outside 2..2, stays in the no-state colour.
  t.load(r.s.session, 2, 2);
  EXPECT_EQ(members.closeAfterLoadFailure, 0);
  EXPECT_EQ(t.display[2].colour, kStateOffColour);
  EXPECT_EQ(t.display[3].colour, kNoStateColour);

  r.master.sim().setFault(mastersim::Fault::Http500);
  r.s.fakes.ui.expectBox("Fehler: HTTP/1.1 500 Internal Server Error");
  // An HTTP error reply fails the refresh and again asks the window to close.
  EXPECT_FALSE(t.sendAktualisieren(r.s.session, 0, 7));
  EXPECT_EQ(members.closeAfterLoadFailure, 1);

  // A master that takes the request and answers nothing (silent, or closing before the first byte) gets the
  // window's own message in place of the link's.
  for (auto fault : {mastersim::Fault::Silent, mastersim::Fault::CloseAtOnce}) {
    r.master.sim().setFault(fault);
    // The shown list is emptied so the count below covers only this fault.
    r.s.fakes.ui.shown.clear();
    r.s.fakes.ui.expectBox("Keine Antwort erhalten");
    EXPECT_FALSE(t.sendAktualisieren(r.s.session, 0, 7));
    // The link marks a missing answer with httpReply "noanswer", and it is then the window that
    // shows its box titled "Information".
    EXPECT_EQ(r.s.link.httpReply, "noanswer");
    r.s.fakes.ui.verifyAllShown();
    EXPECT_EQ(r.s.fakes.ui.shown.size(), 1u);
    EXPECT_EQ(r.s.fakes.ui.shown.at(0).title, "Information");
  }
  // A reply cut off in its header is no reply either, but the link reports that one.
  r.master.sim().setFault(mastersim::Fault::EarlyClose);
  // EarlyClose ends with the link's TCP error text instead.
  r.s.fakes.ui.expectBox("TCP-Fehler -41");
  EXPECT_FALSE(t.sendAktualisieren(r.s.session, 0, 7));
  r.s.fakes.ui.verifyAllShown();
}

// readChannels works on the scripted httpReply alone; the indices come as 0, 2, 1 for the range
// 0..2.
TEST(SwitchOutputTest, ChannelsOutOfOrderStopTheReadingAndKeepCapturing) {
  FakeServices fakes;
  SimSession s(1);
  OutputTestMembers members;
  members.captureSavedState = 1;
  OutputTest t(OutputTestKind::SwitchModule, members);
  s.link.httpReply = "<u:channel index=\"0\" outState=\"on\" />\r\n<u:channel index=\"2\" outState=\"off\" />\r\n"
                     "<u:channel index=\"1\" />\r\n";
  s.fakes.ui.expectBox(ansi("«Channel index» nicht gefunden"));
  // The last argument is the function name that a parse error box names.
  t.readChannels(s.session, 0, 2, "sendAktualisieren");
  EXPECT_EQ(t.display[0].colour, kStateOnColour);
  EXPECT_EQ(t.display[1].colour, kNoStateColour);  // no outState: no state, captured as "clear"
  EXPECT_EQ(members.savedOutputState[1], "clear");
  // Index 2 arriving before index 1 stops the reading with the box, and a reading that stops early
  // leaves capturing on.
  EXPECT_EQ(members.captureSavedState, 1);
  s.fakes.ui.verifyAllShown();
}

// Each case pairs a reply element with the display and saved word it must leave. Level 0 shows the
// off colour at the full width 735, 100 the on colour at 735, 55 gives 735*55/100 = 404.25; 3
// would give 22.05 and shows 50, while 7 keeps its computed 51.45.
TEST(DimmerOutputTest, LevelsAndTheirDisplay) {
  struct Case {
    const char* element;
    ChannelDisplay shown;
    const char* saved;
  };
  // A marker display: a case that must not touch the channel expects exactly this back.
  const ChannelDisplay unchanged{0x123456, "x", 1};
  // The text keeps the digits as sent ("055 %"); 150, above 100, leaves the display alone but is
  // still saved; an element without outState shows no state and saves "200".
  const Case cases[] = {
      {"<u:channel index=\"0\" outState=\"0\" />", {kStateOffColour, "0 %", 735}, "0"},
      {"<u:channel index=\"0\" outState=\"100\" />", {kStateOnColour, "100 %", 735}, "100"},
      {"<u:channel index=\"0\" outState=\"3\" />", {kStateOnColour, "3 %", 50}, "3"},
      {"<u:channel index=\"0\" outState=\"7\" />", {kStateOnColour, "7 %", 51.45}, "7"},
      {"<u:channel index=\"0\" outState=\"055\" />", {kStateOnColour, "055 %", 735 * 55 / 100.0}, "055"},
      {"<u:channel index=\"0\" outState=\"150\" />", unchanged, "150"},
      {"<u:channel index=\"0\" />", {kNoStateColour, "", 735}, "200"},
  };
  for (const Case& c : cases) {
    SimSession s(1);
    OutputTestMembers members;
    // With capturing on, every case also records its saved word.
    members.captureSavedState = 1;
    OutputTest t(OutputTestKind::DimmerModule, members);
    t.display[0] = unchanged;
    s.link.httpReply = c.element;
    t.readChannels(s.session, 0, 0, "sendCommand");
    EXPECT_EQ(t.display[0].colour, c.shown.colour) << c.element;
    EXPECT_EQ(t.display[0].levelText, c.shown.levelText) << c.element;
    EXPECT_DOUBLE_EQ(t.display[0].barWidth, c.shown.barWidth) << c.element;
    EXPECT_EQ(members.savedOutputState[0], c.saved) << c.element;
  }
  SimSession s(1);
  OutputTestMembers members;
  OutputTest t(OutputTestKind::DimmerModule, members);
  // A level that is not a number is a parse error, and the box names the function passed in.
  s.link.httpReply = "<u:channel index=\"0\" outState=\"abc\" />";
  s.fakes.ui.expectBox(ansi("Fehler in der Funktion «sendAktualisieren»"));
  t.readChannels(s.session, 0, 0, "sendAktualisieren");
  s.fakes.ui.verifyAllShown();
}

// Dimmer outputs go to masterDimModule as dimValue with dimSpeed 0; the opening load captures
// levels and the restore sends them back.
TEST(DimmerOutputTest, SetsBlinksAndRestoresLevels) {
  LiveRig r;
  OutputTestMembers members;
  OutputTest t(OutputTestKind::DimmerModule, members);
  t.setModule(5);
  ASSERT_TRUE(t.sendCommand(r.s.session, 2, 2, "100", 0));
  EXPECT_NE(r.lastBody().find("<u:module class=\"masterDimModule\" index=\"5\">\r\n"
                              "<u:channel index=\"2\" dimValue=\"100\" dimSpeed=\"0\" />\r\n</u:module>"),
            std::string::npos);
  // The reply to the command is read straight back, so the display shows 100 % with no separate
  // refresh.
  EXPECT_EQ(t.display[2].levelText, "100 %");
  t.load(r.s.session, 0, 3);
  // Saved dimmer words are the levels themselves, "100" and "0", not set or clear.
  EXPECT_EQ(members.savedOutputState[2], "100");
  EXPECT_EQ(members.savedOutputState[0], "0");
  members.blinkPhase = 1;
  t.blinkTick(r.s.session, 2);
  // With phase 1 the blink tick shows channel 2 at 30 %.
  EXPECT_EQ(t.display[2].levelText, "30 %");
  t.sendCommand(r.s.session, 0, 3, "EGAL", 1);
  // The restore line for a dimmer ends in two blanks before "/>".
  EXPECT_NE(r.lastBody().find("<u:channel index=\"2\" dimValue=\"100\" dimSpeed=\"0\"  />"), std::string::npos);
  EXPECT_EQ(r.master.sim().channelAttributes("masterDimModule", 5, 2), "outState=\"100\"");
}

// relativePosition and relativeTilt run from 0 to 1000: position shows value/10 and tilt (1000 -
// value)/10, both cut to whole percent, and -1 reads "Undefiniert". So 300 gives 30 % and 70 %,
// 995 gives 99 % and 0 %, 5 gives 0 % and 99 %.
TEST(BlindState, PositionTiltAndStatesOfAReply) {
  MotorTestMembers members;
  MotorTest t(MotorTestKind::BlindModule, members);
  struct Case {
    const char* value;
    const char* position;
    const char* tilt;
  };
  for (const Case& c : {Case{"300", "30 %", "70 %"}, Case{"1000", "100 %", "0 %"}, Case{"995", "99 %", "0 %"},
                        Case{"5", "0 %", "99 %"}, Case{"-1", "Undefiniert", "Undefiniert"}, Case{"0", "0 %", "100 %"}}) {
    const std::string reply = std::string("<u:channel index=\"0\" relativePosition=\"") + c.value +
                              "\" relativeTilt=\"" + c.value + "\" />";
    // The range is 0..0, so only channel 0's boxes are written.
    t.parseBlindState(reply, 0, 0);
    EXPECT_EQ(t.position[0], (MotorValueBox{c.position, kColourLightGrey})) << c.value;
    EXPECT_EQ(t.tilt[0], (MotorValueBox{c.tilt, kColourLightGrey})) << c.value;
  }
  // Channel 1 only, with no position attributes: its position box is emptied to the no-state
  // colour while its status cells are filled.
  t.parseBlindState("<u:channel index=\"1\" lowerLimit=\"enabled\" cleaningLock=\"dis\" weatherLock=\"ENABLED\" "
                    "manualyOverridden=\"yes\" positionUnreliable=\"no\" currentAction=\"halted\" />",
                    1, 1);
  EXPECT_EQ(t.position[1], (MotorValueBox{"", kNoStateColour}));
  // The status cells read, by column: lowerLimit 0, cleaningLock 1, weatherLock 2,
  // manualyOverridden 4, positionUnreliable 5, currentAction 6; "enabled" shows bold "aktiv" and
  // "dis" shows "aus".
  EXPECT_EQ(t.statusCell(1, 0).text, "aktiv");
  EXPECT_TRUE(t.statusCell(1, 0).bold);
  EXPECT_EQ(t.statusCell(1, 1).text, "aus");
  EXPECT_EQ(t.statusCell(1, 2).colour, kNoStateColour);  // capitals are not recognised
  EXPECT_EQ(t.statusCell(1, 4).text, "ja");
  // positionUnreliable "no" shows bold "sicher", and currentAction "halted" sets column 6 bold.
  EXPECT_EQ(t.statusCell(1, 5).text, "sicher");
  EXPECT_TRUE(t.statusCell(1, 5).bold);
  EXPECT_TRUE(t.statusCell(1, 6).bold);
  // A later reply without the motor, or with unknown values, keeps the texts of the state panel.
  t.parseBlindState("<u:channel index=\"1\" positionUnreliable=\"ye\" currentAction=\"spinning\" />", 0, 1);
  EXPECT_EQ(t.statusCell(1, 5).text, "unsicher");
  EXPECT_FALSE(t.statusCell(1, 5).bold);
  EXPECT_EQ(t.statusCell(1, 6).text, "steht");
  EXPECT_EQ(t.position[0], (MotorValueBox{"", kNoStateColour}));
}

// Blind commands go out as command attributes and their reply is read into the boxes; the
// push-button form addresses masterInModule, and the two failure statuses act the other way round
// from switch outputs.
TEST(MotorTest, CommandsAndReadingsAgainstTheMaster) {
  LiveRig r;
  MotorTestMembers members;
  MotorTest t(MotorTestKind::BlindModule, members);
  t.setModule(5);
  t.load(r.s.session, 0, 3);
  EXPECT_EQ(members.closeAfterLoadFailure, 0);
  // The simulator's untouched channel 3 reads as "Undefiniert".
  EXPECT_EQ(t.position[3].text, "Undefiniert");
  // Arguments are channel, command, position and tilt; 14 becomes autoPosition and the unused
  // value goes out as -1.
  t.sendBlindCommand(r.s.session, 2, 14, 700, -1);
  EXPECT_NE(r.lastBody().find("<u:channel index=\"2\" command=\"autoPosition\" relativePosition=\"700\" "
                              "relativeTilt=\"-1\"  />"),
            std::string::npos);
  // 700 read back as position is 70 %; the same 700 sent as tilt shows 30 %, by the 1000 - value
  // rule.
  EXPECT_EQ(t.position[2].text, "70 %");
  t.sendBlindCommand(r.s.session, 2, 15, -1, 700);
  EXPECT_EQ(t.tilt[2].text, "30 %");

  MotorTest pb(MotorTestKind::PushButtonMotor, members);
  pb.setModule(5);
  // Range 1..1 on the push-button module: the request carries class masterBlindModuleChannel and
  // the reply fills channel 1's status cells.
  pb.requestBlindState(r.s.session, 1, 1);
  EXPECT_NE(r.lastBody().find("<u:module class=\"masterInModule\" index=\"5\">\r\n<u:physicalOutputChannelList>\r\n"
                              "<u:channel index=\"1\" class=\"masterBlindModuleChannel\" />\r\n"),
            std::string::npos);
  EXPECT_EQ(pb.statusCell(1, 6).text, "steht");

  // Not configured: the reply is still read; not on the bus: closes after the opening, no reading.
  r.master.sim().setModuleStatus("masterBlindModule", 5, "undefined");
  r.s.fakes.ui.expectBox("nicht bekannt");
  t.load(r.s.session, 0, 3);
  // Unlike the switch window, "undefined" leaves the flag at 0 and the reply is still read,
  // emptying channel 2's position box.
  EXPECT_EQ(members.closeAfterLoadFailure, 0);
  EXPECT_EQ(t.position[2], (MotorValueBox{"", kNoStateColour}));
  r.master.sim().setModuleStatus("masterBlindModule", 5, "notConnected");
  r.s.fakes.ui.expectBox("aber auf dem Bus nicht erreichbar.");
  t.load(r.s.session, 0, 3);
  // Here "notConnected" is the status that asks the window to close.
  EXPECT_EQ(members.closeAfterLoadFailure, 1);
  r.s.fakes.ui.verifyAllShown();
}

TEST(MasterInfo, FileFirmwareAndDateTexts) {
  struct FileCase {
    const char* reply;
    const char* file;
  };
  for (const FileCase& c :
       {FileCase{"descriptors\\old\\a.xml\r\ndescriptors\\setup.xml\r\n", "setup.xml"},
        FileCase{"DESCRIPTORS\\Setup.XML\r\n", "Setup.XML"}, FileCase{"descriptors\\a.xml.bak\r\n", ""},
        FileCase{"descriptors\\a.xml.xml\r\ndescriptors\\b.xml\r\n", "b.xml"}, FileCase{"descriptors\\a.xml", ""}})
    EXPECT_EQ(DescriptorFileFromList(c.reply), c.file) << c.reply;
  // FirmwareFromReply returns the Server header value with five trailing blanks.
  EXPECT_EQ(FirmwareFromReply("HTTP/1.1 200 OK\r\nServer: ZAVnet-Master/1.6.2.1\r\n"), "ZAVnet-Master/1.6.2.1     ");
  // Weekday 6 gives Samstag, "no" daylight saving gives Winterzeit and "no" leap year gives
  // "Schaltjahr = nein".
  EXPECT_EQ(MasterDateTimeText("<u:date format=\"day.month.year\">03.01.2026</u:date>"
                               "<u:time format=\"hour:minute:second\">10:15:00</u:time><u:dayOfWeek>6</u:dayOfWeek>"
                               "<u:isDaylightSavingTime>no</u:isDaylightSavingTime><u:isLeapYear>no</u:isLeapYear>"),
            "Samstag, 03.01.2026, 10:15:00 Uhr, Winterzeit, Schaltjahr = nein");
  // Missing date, time and leap year give "-", weekday 0 stays as the digit, and "yes" gives
  // Sommerzeit.
  EXPECT_EQ(MasterDateTimeText("<u:dayOfWeek>0</u:dayOfWeek><u:isDaylightSavingTime>yes</u:isDaylightSavingTime>"),
            "0, -, - Uhr, Sommerzeit, -");
}

// ReadMasterInfo fills the file, firmware and date rows, passing its exchanges to the append
// callback; a weather station or a silent date request still leaves the file row read.
TEST(MasterInfo, ReadsTheMasterAndItsDeviceStateList) {
  TempDir store;
  mastersim::Options o;
  o.storeDir = store.path();
  LiveRig r(o);
  // The descriptor is written after the simulator starts and is still found by the reading.
  std::ofstream(store.path() + "/descriptors/haus.xml") << "<controlDescriptor />";
  MasterInfoRows rows;
  std::string trace;
  // The envelope is in the trace while its request waits: the master has seen only the list request then.
  std::vector<std::size_t> requestsSeen;
  // Records how many requests the simulator had seen at each append.
  const TraceAppend append = [&](const std::string& t) {
    trace += t;
    requestsSeen.push_back(r.master.sim().requests().size());
  };
  ReadMasterInfo(r.s.session, rows, append);
  EXPECT_EQ(rows.file, "haus.xml");
  EXPECT_EQ(rows.firmware, "ZAVnet-Master/1.6.2.1     ");
  EXPECT_NE(rows.dateTime.find(" Uhr, "), std::string::npos);
  // rfind at 0 is a starts-with check: the trace opens with the date envelope, a blank line and
  // the reply's status line.
  EXPECT_EQ(trace.rfind(BuildGetDateTimeSoap() + "\r\n\r\nHTTP/1.1 200 OK", 0), 0u);
  ASSERT_EQ(requestsSeen.size(), 2u);
  // Exactly one request reached the master between the two appends.
  EXPECT_EQ(requestsSeen[1], requestsSeen[0] + 1);
  // The device state list is appended to the same trace.
  EXPECT_TRUE(ShowDeviceStateList(r.s.session, trace));
  EXPECT_NE(trace.find("deviceStateList"), std::string::npos);

  mastersim::Options weather = o;
  weather.weatherStation = true;
  LiveRig w(weather);
  // A master with an active weather station shows this box, and the date row becomes "---".
  w.s.fakes.ui.expectBox("Im Master ist noch eine Wetterstation aktiv");
  ReadMasterInfo(w.s.session, rows, [&](const std::string& t) { trace += t; });
  EXPECT_EQ(rows.dateTime, "---");
  EXPECT_EQ(rows.file, "haus.xml");
  w.s.fakes.ui.verifyAllShown();

  // The date request answered with nothing: the window's message, and no other.
  mastersim::Options silent = o;
  silent.fault = mastersim::Fault::Silent;
  // The fault hits only requests to /control, so the listing works and the file row is read while
  // the date request gets no answer.
  silent.faultPath = "/control";
  LiveRig q(silent);
  q.s.fakes.ui.expectBox("Keine Antwort erhalten");
  ReadMasterInfo(q.s.session, rows, [&](const std::string& t) { trace += t; });
  q.s.fakes.ui.verifyAllShown();
  // Only the window's own message is shown; no second box from the link is added.
  EXPECT_EQ(q.s.fakes.ui.shown.size(), 1u);
  EXPECT_EQ(q.s.link.httpReply, "noanswer");
  EXPECT_EQ(rows.file, "haus.xml");
}

// ReadFoundAudioDevices fills the found-device arrays, indices 0 to 31, from a device list reply,
// clearing what an earlier reading left.
TEST(AudioDevices, ReadsTheFoundDevicesOfAReply) {
  auto m = makeModel();
  NewProject(*m);
  ActuatorsData& a = m->actuators;
  // Builds one upnpDevice element with the given host, uuid and usableServices attributes.
  auto device = [](const char* host, const char* uuid, const char* services) {
    return std::string("      <u:upnpDevice host=\"") + host + "\" urn=\"urn:x\" uuid=\"" + uuid + "\">\r\n" +
           "  <u:friendlyName>Bad</u:friendlyName>\r\n  <u:manufacturer>M</u:manufacturer>\r\n" +
           "  <u:manufacturerURL>http://m/</u:manufacturerURL>\r\n  <u:usableServices " + services + " />\r\n" +
           "      </u:upnpDevice>\r\n";
  };
  // A stale entry past the reply's devices must be cleared by the reading.
  a.upnpFoundHost[5] = "stale";
  const std::string reply = "HTTP/1.1 200 OK\r\n\r\n<u:upnpDeviceList>\r\n" + device("10.0.0.1", "uuid:a", "hasPlay=\"false\" hasVolumeUp=\"true\"") +
                            device("10.0.0.2", "uuid:b", "hasPlay=\"false\"") + device("", "uuid:c", "") +
                            "</u:upnpDeviceList>\r\n";
  ReadFoundAudioDevices(reply, a);
  EXPECT_EQ(a.upnpFoundUuid[1], "uuid:b");
  EXPECT_EQ(a.upnpFoundManufacturer[0], "M");  // not the longer manufacturerURL
  // Device 0, with hasPlay false but hasVolumeUp true, counts as controllable; device 1, with only
  // hasPlay false, does not.
  EXPECT_EQ(a.upnpFoundControllable[0], "true");
  EXPECT_EQ(a.upnpFoundControllable[1], "false");
  EXPECT_EQ(a.upnpFoundHasVolumeUp[0], "true");
  // An attribute missing from usableServices reads as empty.
  EXPECT_EQ(a.upnpFoundHasVolumeDown[0], "");
  EXPECT_EQ(a.upnpFoundUuid[2], "uuid:c");
  EXPECT_EQ(a.upnpFoundHost[3], "");  // the last device is not read again
  EXPECT_EQ(a.upnpFoundHost[5], "");
  // Entries past the last device read "false" for controllable, up to index 31.
  EXPECT_EQ(a.upnpFoundControllable[31], "false");

  // Device 1 gives no block with the flag true.
  EXPECT_EQ(FoundAudioDeviceBlock(a, 1, true), "");
  EXPECT_EQ(FoundAudioDeviceBlock(a, 2, false), "");  // no host: never listed
  const std::string b = FoundAudioDeviceBlock(a, 0, true);
  // A block starts with CRLF, 49 dashes and CRLF, then the header with the device's index.
  EXPECT_EQ(b.rfind(std::string("\r\n") + std::string(49, '-') + "\r\n" + ansi("UPnP-Gerätenummer im Netzwerk: [0]"), 0), 0u);
  // Names are padded so values start at column 20: "upnpDeviceHost" is 14 characters plus 6
  // blanks.
  EXPECT_NE(b.find("upnpDeviceHost      10.0.0.1\r\n"), std::string::npos);
  // A name that begins a longer one reads whichever stands first: hasVolume takes hasVolumeUp's value.
  EXPECT_NE(b.find("hasPlay             false\r\nhasVolume           true\r\nhasVolumeUp         true\r\n"),
            std::string::npos);
  // hasMute appears nowhere in the reply and gets no line.
  EXPECT_EQ(b.find("hasMute"), std::string::npos);
}

// A query that fails on the way has been reported by the link; nothing it left of a reply is read, and the
// master has reported no device.
TEST(AudioDevices, AFailedQueryReadsNothingOfThePartialReply) {
  // Unlike the output window, a silent master here shows the link's own TCP error, and host[0]
  // empties, so the devices of the first, good query are gone as well.
  for (auto [fault, box] : {std::pair{mastersim::Fault::Silent, "TCP-Fehler 0"},
                            std::pair{mastersim::Fault::EarlyClose, "TCP-Fehler -41"}}) {
    LiveRig r;
    auto m = makeModel();
    ActuatorsData& a = m->actuators;
    // A first good query fills the list, so that the emptying after the fault can be seen.
    ASSERT_TRUE(QueryAudioDevices(r.s.session, a));
    ASSERT_EQ(a.upnpFoundFriendlyName[0], "Wohnzimmer");
    r.master.sim().setFault(fault);
    r.s.fakes.ui.expectBox(box);
    QueryAudioDevices(r.s.session, a);
    r.s.fakes.ui.verifyAllShown();
    EXPECT_EQ(r.s.fakes.ui.shown.size(), 1u) << box;
    EXPECT_EQ(a.upnpFoundHost[0], "") << box;
  }
  // A master that falls silent after the first device and a half.
  const std::string device =
      "      <u:upnpDevice host=\"10.0.0.1\" urn=\"urn:x\" uuid=\"uuid:a\">\r\n  <u:friendlyName>Bad</u:friendlyName>\r\n"
      "      </u:upnpDevice>\r\n";
  FakeServices fakes;
  MasterLink link;
  MasterLoginState login;
  ScriptedTcp tcp;
  // A scripted transport with no simulator: one piece holding a full device and the first 60
  // characters of a second, then silence.
  tcp.pieces = {"HTTP/1.1 200 OK\r\n\r\n<u:upnpDeviceList>\r\n" + device + device.substr(0, 60)};
  tcp.silentAtEnd = true;
  ScriptedLogin prompt;
  MasterSession session{link, login, tcp, fakes.services, prompt};
  auto m = makeModel();
  fakes.ui.expectBox("TCP-Fehler 0");
  QueryAudioDevices(session, m->actuators);
  fakes.ui.verifyAllShown();
  // Even the complete first device is not kept: the failed query leaves the list empty.
  EXPECT_EQ(m->actuators.upnpFoundHost[0], "");
  EXPECT_EQ(m->actuators.upnpFoundUuid[1], "");
}

// LinkAudioDevice(model, slot, typed index, volume step) checks the typed found-device index and
// copies that device into the slot; the outcome carries a message and whether it shows yellow.
TEST(AudioDevices, LinksFoundDevicesIntoSlots) {
  LiveRig r;
  auto m = makeModel();
  NewProject(*m);
  ActuatorsData& a = m->actuators;
  ASSERT_TRUE(QueryAudioDevices(r.s.session, a));
  EXPECT_EQ(a.upnpFoundFriendlyName[1], "Kueche");
  a.upnpSlotLocation[4] = "Wohnen";
  m->project.modified = 0;

  struct Case {
    const char* typed;
    const char* message;
    bool yellow;
  };
  // Empty input, values outside 0..31 and a found entry without UUID are refused in yellow;
  // non-numeric text is refused without it.
  for (const Case& c : {Case{"", "Darf nicht leer sein", true}, Case{"abc", "Bitte Eingabe", false},
                        Case{"32", "Die Eingabe muss zwischen 0 und 31 sein", true},
                        Case{"-1", "Die Eingabe muss zwischen 0 und 31 sein", true},
                        Case{"7", "hat keine UUID", true}}) {
    const AudioLinkOutcome o = LinkAudioDevice(*m, 4, c.typed, "3");
    EXPECT_FALSE(o.linked) << c.typed;
    EXPECT_NE(o.message.find(c.message), std::string::npos) << c.typed << ": " << o.message;
    EXPECT_EQ(o.yellow, c.yellow) << c.typed;
  }
  // After these refused attempts the project counts as modified.
  EXPECT_EQ(m->project.modified, 1);
  // The typed index is trimmed, so " 1 " links found device 1.
  EXPECT_TRUE(LinkAudioDevice(*m, 4, " 1 ", "3").linked);
  EXPECT_EQ(a.upnpSlotUuid[4], a.upnpFoundUuid[1]);
  // The slot takes the given volume step and the device's service flags along with its UUID.
  EXPECT_EQ(a.upnpSlotVolumeStep[4], "3");
  EXPECT_EQ(a.upnpSlotHasVolumeUp[4], "true");
  // A device already linked is refused, naming its slot as A with two digits and the slot's
  // location.
  EXPECT_EQ(LinkAudioDevice(*m, 4, "1", "3").message,
            ansi("Verknüpfung nicht möglich! Dieses Gerät ist schon verknüpft mit A04: Wohnen"));
  const std::string details = AudioSlotDetails(a, 4);
  EXPECT_NE(details.find(ansi("UPnP-Gerätenummer im Master: A04")), std::string::npos);
  // The details list hasVolumeUp before hasVolumeDown.
  EXPECT_LT(details.find("hasVolumeUp"), details.find("hasVolumeDown"));

  // Unlinking clears the device fields but keeps the slot's location and volume step.
  UnlinkAudioDevice(*m, 4);
  EXPECT_EQ(a.upnpSlotUuid[4], "");
  EXPECT_EQ(a.upnpSlotControllable[4], "");
  EXPECT_EQ(a.upnpSlotLocation[4], "Wohnen");
  EXPECT_EQ(a.upnpSlotVolumeStep[4], "3");
}
