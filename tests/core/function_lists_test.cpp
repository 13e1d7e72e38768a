// Timer, function-module and logic module lists, the sequencer events of the clocks, and the command
// attributes and assignment sections they share.
#include <gtest/gtest.h>

#include "core/function_lists_support.h"
#include "descriptor/function_lists.h"
#include "descriptor/output_command_attrs.h"
#include "platform/encoding.h"

using namespace zav;
using namespace zav::test;

// Runs both attribute builders over one table. The motor builder gives the blind attributes and
// the output builder the switch ones; where the output column is nullptr the two must agree. Codes
// 12 and 13 ignore the given position and tilt (300, 400) and write the fixed pairs 0/1000 and
// 1000/0. Code 14 writes tilt -1 and code 15 writes position -1, so each carries only one value.
TEST(OutputCommandAttrs, ByCode) {
  // A nullptr output means the output builder is expected to return the motor text for that code.
  struct Case {
    int code, position, tilt;
    const char* motor;
    const char* output;
  };
  // Codes 0, 5, 7, 19 and -1 give empty text from both builders. Code 16 passes position and tilt
  // through unchanged, negative values included.
  const Case cases[] = {
      {0, 0, 0, "", ""},
      {1, 0, 0, "", "command=\"off\" "},
      {2, 0, 0, "", "command=\"on\" "},
      {3, 0, 0, "", ""},  // an impulse has no command on either
      {4, 0, 0, "", "command=\"toggle\" "},
      {5, 0, 0, "", ""},
      {7, 0, 0, "", ""},
      {11, 1, 2, "command=\"halt\" ", "command=\"halt\" "},
      {12, 300, 400, "command=\"autoPositionAndTilt\" relativePosition=\"0\" relativeTilt=\"1000\" ", nullptr},
      {13, 300, 400, "command=\"autoPositionAndTilt\" relativePosition=\"1000\" relativeTilt=\"0\" ", nullptr},
      {14, 250, 999, "command=\"autoPosition\" relativePosition=\"250\" relativeTilt=\"-1\" ", nullptr},
      {15, 999, 250, "command=\"autoTilt\" relativePosition=\"-1\" relativeTilt=\"250\"", nullptr},
      {16, 500, 1000 - 300, "command=\"autoPositionAndTilt\" relativePosition=\"500\" relativeTilt=\"700\"", nullptr},
      {16, -5, -31767, "command=\"autoPositionAndTilt\" relativePosition=\"-5\" relativeTilt=\"-31767\"", nullptr},
      {17, 0, 0, "command=\"manualMoveUp\"", nullptr},
      {18, 0, 0, "command=\"manualMoveDown\"", nullptr},
      {19, 0, 0, "", ""},
      {-1, 0, 0, "", ""},
  };
  for (const Case& c : cases) {
    // Streaming the code names the failing row, since one test covers every case.
    EXPECT_EQ(BuildMotorCommandAttrs(c.code, c.position, c.tilt), c.motor) << c.code;
    EXPECT_EQ(BuildOutputCommandAttrs(c.code, c.position, c.tilt), c.output ? c.output : c.motor) << c.code;
  }
}

// TimerDurationMs reads hours, minutes and seconds, each closed by h, m or s in either case and of
// any width, then a dot and one tenths digit. For example, 00h05m30s.5 is 5*60000 + 30*1000 +
// 5*100 = 330500 ms, and empty text reads as 0.
TEST(TimerDuration, Milliseconds) {
  const std::pair<const char*, std::int32_t> ok[] = {
      {"00h05m30s.5", 330500}, {"01h00m00s.0", 3600000}, {"00h00m00s.1", 100}, {"23h59m59s.9", 86399900},
      {"1h2m3s.0", 3723000},   {"1H2M3S.0", 3723000},     {"", 0},             {"000h000m007s.0", 7000}};
  for (auto [text, ms] : ok) EXPECT_EQ(TimerDurationMs(text), ms) << text;
  // These are rejected: free text, a missing or non-digit tenths, fields out of order, a letter or
  // a space inside, and 999999 hours, whose 3.6e12 ms would not fit the std::int32_t result.
  for (const char* bad : {"5 Minuten", "1h2m3s", "1h2m3s.", "m1h3s.0", "ah2m3s.0", "1h 2m3s.0", "1h2m3s.x",
                          "999999h00m00s.0"})
    EXPECT_FALSE(TimerDurationMs(bad).has_value()) << bad;
}

// Fills the action tables of signal 0 of timer 7 and compares the whole list text. A timer without
// a name is left out even with actions, and the sections follow the order switch outputs, blinds,
// inputs, dimmers, function modules, clocks, audio.
TEST(TimerList, NamedTimerWithEverySection) {
  auto m = newModel();
  FunctionsData& f = m->functions;
  f.timerName[7] = "Licht & Bad";
  // Indexes 28, 30 and 31 reach signals 0, 2 and 3 of timer 7 (7 * 4 + signal), as the expected
  // times show; signal 1 has no text and gets time 0.
  f.timerDuration[28] = "00h05m30s.5";
  f.timerDuration[30] = "1h2m3s.0";
  f.timerDuration[31] = "23h59m59s.9";
  ActionTableSet& t = m->actions.timers;
  // Action events run five per timer, one per written signal, which is why the timer number is
  // multiplied by 5.
  const int e = 7 * 5;  // step 0 of timer 7
  // Arguments are event, channel, slot and value. Switch channels count eight per module, so
  // channel 8 is blind module 1 motor 0 and channel 12 is that module's channel 4.
  t.regSwitch.set(e, 2, 0, 3);    // impulse on module 0 channel 2
  // Slot 0 holds the code, slot 1 the position and slot 2 the tilt. The tilt is written as 1000
  // minus the stored value, so 300 becomes relativeTilt 700.
  t.regSwitch.set(e, 8, 0, 16);   // motor 0 of module 1 to 500 / tilt 700
  t.regSwitch.set(e, 8, 1, 500);
  t.regSwitch.set(e, 8, 2, 300);
  t.regSwitch.set(e, 9, 0, 17);   // motor 1: up/stop
  t.regSwitch.set(e, 12, 0, 11);  // a blind code on channel 4: nowhere
  // Input-module entries go two per address: entry 4 is address 2 output 0 and entry 7 is address
  // 3 output 1. Code 11 here writes a blind halt child under the in-module.
  t.dezSwitch.set(e, 4, 0, 11);   // address 2 output 0: halt
  t.dezSwitch.set(e, 5, 0, 3);    // address 2 output 1: impulse gives nothing
  t.dezSwitch.set(e, 7, 0, 2);    // address 3 output 1: on
  // Dimmer channels go four per module, so channel 6 is module 1 channel 2. Channel 5, with only
  // slot 0 set, writes no dim child, while channel 6 takes its speed 3 from slot 3.
  t.dimmer.set(e, 5, 0, 1);       // flags alone are not read here
  t.dimmer.set(e, 6, 0, 1);
  t.dimmer.set(e, 6, 2, 1);       // off
  t.dimmer.set(e, 6, 3, 3);
  // The next three lines give the mask assignments of function module 4 and clock 1 and the mute
  // action of audio module 2.
  t.functionModule.set(e, 4, 0, 2);
  t.clockSelection.set(e, 1, 0, 3);
  t.audio.set(e, 2, 0, 7);
  t.regSwitch.set(8 * 5, 0, 0, 2);  // timer 8 has no name: not written

  DescriptorBuffers b;
  TextDescriptorTrace trace;
  // Set beforehand to show that the generator leaves the module count as found.
  b.moduleCount = 4;
  GenerateTimerModuleList(*m, b, trace);
  // crlf gives the expected text the CR LF line ends that the generator writes. The ampersand of
  // the name is escaped, and a signal without actions has no assignmentList.
  const std::string expected = crlf(
      kPlusLine +
      "<!-- masterTimerModule ++++++++++++++++++++++++++ -->\n" + kPlusLine +
      "    <moduleList class=\"masterTimerModule\">\n"
      "      <module class=\"masterTimerModule\" index=\"7\" urn=\"urn:kelvaro-ch:zavnet:E0000:X\">\n"
      "        <moduleName>Licht &amp; Bad</moduleName>\n"
      "        <signal index=\"0\" time=\"330500\">\n"
      "          <assignmentList>\n"
      "            <assignment moduleClass=\"masterOutModule\" moduleIndex=\"0\" mask=\"00000500\" />\n"
      "            <assignment moduleClass=\"masterBlindModule\" moduleIndex=\"1\">\n"
      "              <blind channelIndex=\"0\" command=\"autoPositionAndTilt\" relativePosition=\"500\" "
      "relativeTilt=\"700\"/>\n"
      "              <blind channelIndex=\"1\" command=\"manualMoveUp\"/>\n"
      "            </assignment>\n"
      "            <assignment moduleClass=\"masterInModule\" moduleIndex=\"2\">\n"
      "              <blind channelIndex=\"0\" command=\"halt\" />\n"
      "            </assignment>\n"
      "            <assignment moduleClass=\"masterInModule\" moduleIndex=\"3\">\n"
      "              <switch channelIndex=\"1\" command=\"on\" />\n"
      "            </assignment>\n"
      "            <assignment moduleClass=\"masterDimModule\" moduleIndex=\"1\">\n"
      "              <dim channelIndex=\"2\" value=\"0\" speed=\"3\" direction=\"hold\" callStoredValue=\"no\" "
      "alternateValueZero=\"no\" />\n"
      "            </assignment>\n"
      "            <assignment moduleClass=\"masterTemplateModule\" moduleIndex=\"4\" mask=\"00400000\" />\n"
      "            <assignment moduleClass=\"masterTimeSwitchModule\" moduleIndex=\"1\" mask=\"00000003\" />\n"
      "          <assignment moduleClass=\"masterUpnpModule\" moduleIndex=\"2\" action=\"mute\">\n"
      "            <mute>on</mute>\n"
      "          </assignment>\n"
      "          </assignmentList>\n"
      "        </signal>\n"
      "        <signal index=\"1\" time=\"0\">\n"
      "        </signal>\n"
      "        <signal index=\"2\" time=\"3723000\">\n"
      "        </signal>\n"
      "        <signal index=\"3\" time=\"86399900\">\n"
      "        </signal>\n"
      "        <signal index=\"4\" time=\"0\">\n"
      "        </signal>\n"
      "      </module>\n"
      "    </moduleList>\n");
  // The generator writes the same text to the timer list buffer and to the whole XML text.
  EXPECT_EQ(b.list(DescriptorList::Timer), expected);
  EXPECT_EQ(b.xmlText, expected);
  EXPECT_EQ(trace.text(), "x");
  EXPECT_EQ(b.moduleCount, 4) << "the timer list does not count";
}

// A duration the parser rejects drops only the time attribute of its signal. The trace names it
// counting from 1, so duration 1 of timer 0 is reported as Zeit 2, together with the stored text.
TEST(TimerList, UnreadableDurationIsLeftOutAndNoted) {
  auto m = newModel();
  m->functions.timerName[0] = "T";
  m->functions.timerDuration[1] = "5 Minuten";
  m->functions.timerDuration[2] = "00h00m01s.0";
  DescriptorBuffers b;
  TextDescriptorTrace trace;
  GenerateTimerModuleList(*m, b, trace);
  const std::string list = b.list(DescriptorList::Timer).str();
  EXPECT_NE(list.find("<signal index=\"1\">\r\n"), std::string::npos);
  EXPECT_NE(list.find("<signal index=\"2\" time=\"1000\">"), std::string::npos);
  EXPECT_NE(trace.text().find("Timer 0: Zeit 2 " + ansi("ungültig") + " (\"5 Minuten\")"), std::string::npos);
}

// Function module 5 is written with index 5 and a name prefixed with its number. The name is
// turned from the stored ANSI text into UTF-8 (ü becomes C3 BC), followed by its behaviour line
// and seven signals named Event 0 to Event 6.
TEST(TemplateList, ModuleNameBehaviourAndSevenSignals) {
  auto m = newModel();
  FunctionsData& f = m->functions;
  f.functionModuleDescription[5] = ansi("Licht Küche");
  f.functionModuleType[5] = "4";
  f.functionModuleEnableMode[5] = "2";
  f.functionModuleLongPressTime[5] = "5";
  f.functionModuleActive[6] = "1";  // active without a description: not written
  // There are seven events per function module: 6 * 7 is signal 0 of the unwritten module 6, and 5
  // * 7 + 1 is signal 1 of module 5, where timer 9 gets a mask assignment.
  m->actions.functionModules.regSwitch.set(6 * 7, 0, 0, 2);
  m->actions.functionModules.timer.set(5 * 7 + 1, 9, 0, 1);

  DescriptorBuffers b;
  TextDescriptorTrace trace;
  GenerateTemplateModuleList(*m, b, trace);
  // Type 4 gives a toggle behaviour with threeStateWithPrioFirst, enable mode 2 writes and, and
  // the long press text 5 is copied as the timeout.
  const std::string expected = crlf(
      "<!-- +++++++++++++++++++++++++++++++++++++++++++++++ -->\n"
      "<!-- masterTemplateModule ++++++++++++++++++++++++++ -->\n"
      "<!-- +++++++++++++++++++++++++++++++++++++++++++++++ -->\n"
      "    <moduleList class=\"masterTemplateModule\">\n"
      "      <module class=\"masterTemplateModule\" index=\"5\" urn=\"urn:kelvaro-ch:zavnet:E6000:X\">\n"
      "        <moduleName>Funktionsmodul 5: Licht K\xC3\xBC" "che</moduleName>\n"
      "        <behavior mode=\"toggle\" enableMode=\"and\" storeMode=\"disabled\" longPressMode=\"clear\" "
      "longPressTimeout=\"5\" toggleMode=\"threeStateWithPrioFirst\" />\n"
      "        <signal index=\"0\">\n"
      "          <signalName>Event 0</signalName>\n"
      "        </signal>\n"
      "        <signal index=\"1\">\n"
      "          <signalName>Event 1</signalName>\n"
      "          <assignmentList>\n"
      "            <assignment moduleClass=\"masterTimerModule\" moduleIndex=\"9\" mask=\"00000020\" />\n"
      "          </assignmentList>\n"
      "        </signal>\n"
      "        <signal index=\"2\">\n"
      "          <signalName>Event 2</signalName>\n"
      "        </signal>\n"
      "        <signal index=\"3\">\n"
      "          <signalName>Event 3</signalName>\n"
      "        </signal>\n"
      "        <signal index=\"4\">\n"
      "          <signalName>Event 4</signalName>\n"
      "        </signal>\n"
      "        <signal index=\"5\">\n"
      "          <signalName>Event 5</signalName>\n"
      "        </signal>\n"
      "        <signal index=\"6\">\n"
      "          <signalName>Event 6</signalName>\n"
      "        </signal>\n"
      "      </module>\n"
      "    </moduleList>\n");
  EXPECT_EQ(b.list(DescriptorList::Template), expected);
  EXPECT_EQ(trace.text(), "x");
}

// The type picks the mode: 0 and 2 give basic, 8 toggle, 9 stepThroughLoop and 16 select. Enable 0
// writes unused, and 1 and 3 write or. The cases with types 2 and 8 write storeMode onAll with
// longPressMode store, and the long press text is written as stored, 1.5 included.
TEST(TemplateList, BehaviourLineByTypeAndEnableMode) {
  struct Case {
    const char* type;
    const char* enable;
    const char* longPress;
    const char* line;
  };
  const Case cases[] = {
      {"0", "0", "3",
       "<behavior mode=\"basic\" enableMode=\"unused\" storeMode=\"disabled\" longPressMode=\"unused\" "
       "longPressTimeout=\"3\" />"},
      {"2", "1", "1.5",
       "<behavior mode=\"basic\" enableMode=\"or\" storeMode=\"onAll\" longPressMode=\"store\" "
       "longPressTimeout=\"1.5\" />"},
      {"8", "3", "3",
       "<behavior mode=\"toggle\" enableMode=\"or\" storeMode=\"onAll\" longPressMode=\"store\" "
       "longPressTimeout=\"3\" toggleMode=\"twoStateWithPrioSecond\" />"},
      {"9", "0", "3",
       "<behavior mode=\"stepThroughLoop\" enableMode=\"unused\" storeMode=\"disabled\" longPressMode=\"unused\" "
       "longPressTimeout=\"3\" />"},
      {"16", "0", "3",
       "<behavior mode=\"select\" enableMode=\"unused\" storeMode=\"disabled\" longPressMode=\"clear\" "
       "longPressTimeout=\"3\" />"},
      // Texts no window stores: the failing attributes are left out.
      {"17", "4", "3\"/>", "<behavior />"},
  };
  // A fresh model per case keeps earlier cases out. Module 0 gets a description because only
  // described modules are written.
  for (const Case& c : cases) {
    auto m = newModel();
    m->functions.functionModuleDescription[0] = "F";
    m->functions.functionModuleType[0] = c.type;
    m->functions.functionModuleEnableMode[0] = c.enable;
    m->functions.functionModuleLongPressTime[0] = c.longPress;
    DescriptorBuffers b;
    TextDescriptorTrace trace;
    GenerateTemplateModuleList(*m, b, trace);
    // lineWith drops the indentation, so the cases hold the bare line.
    EXPECT_EQ(lineWith(b.xmlText, "<behavior"), c.line) << c.type;
    // Only the case with unreadable texts leaves an ungültig note in the trace.
    EXPECT_EQ(trace.text().find(ansi("ungültig")) != std::string::npos, std::string_view(c.type) == "17");
  }
}

// Fixture for one clock at a time. f binds to the functions of the model built just above it, so m
// must stay declared before f.
class SequencerEvents : public ::testing::Test {
 protected:
  std::unique_ptr<Model> m = newModel();
  FunctionsData& f = m->functions;
  TextDescriptorTrace trace;
  // Each call writes into a new buffer and returns its text; the trace is shared across calls
  // unless a test resets it.
  std::string run(int clock) {
    TextBuffer out;
    BuildClockSequencerEvents(*m, clock, out, trace);
    return out.str();
  }
};

// A new project leaves clock 0 in mode 0: a disabled event titled Dauernd aus, with date reset and
// catchUp 0. Clocks 4 and -1 give no text.
TEST_F(SequencerEvents, ModeZeroOfANewProject) {
  f.clockCatchUpSwitch[0] = 1;  // not read in mode 0
  EXPECT_EQ(run(0), crlf("        <!-- *** SEQUENZER: Schaltuhr S1 - Dauernd aus ************************************ -->\n"
                         "        <timeEvent affect=\"module\" periodicity=\"no\" date=\"reset\" state=\"disabled\" "
                         "stateChange=\"notAllowed\" fallbackAtMidnight=\"unused\" fallbackAtStartup=\"unused\" "
                         "catchUp=\"0\">\n"
                         "          <timeEventName>Schaltuhr S1 - Dauernd aus</timeEventName>\n"
                         "        </timeEvent>\n"));
  EXPECT_EQ(run(4), "");
  EXPECT_EQ(run(-1), "");
}

// Mode 1 gives Dauernd ein with state enabled. The catchUp digit is 2 for a set switch flag plus 4
// for a set dimmer flag: both give 6, the dimmer alone 4 and the switch alone 2.
TEST_F(SequencerEvents, ModeOneCatchUpDigitAndModeThreeFallbacks) {
  f.sequencerClockMode[1] = 1;
  const std::tuple<int, int, const char*> flags[] = {{1, 1, "6"}, {0, 1, "4"}, {1, 0, "2"}, {0, 0, "0"}};
  for (auto [sw, dim, digit] : flags) {
    f.clockCatchUpSwitch[1] = static_cast<std::int16_t>(sw);
    f.clockCatchUpDimmer[1] = static_cast<std::int16_t>(dim);
    const std::string out = run(1);
    EXPECT_NE(out.find("catchUp=\"" + std::string(digit) + "\">"), std::string::npos) << out;
    EXPECT_NE(out.find("S2 Dauernd ein ****"), std::string::npos);
    EXPECT_NE(out.find("state=\"enabled\" stateChange=\"notAllowed\""), std::string::npos);
  }
  // Mode 3 starts asBefore and allows state changes. Midnight mode 2 writes fallbackAtMidnight
  // enabled and restart mode 1 writes fallbackAtStartup disabled.
  f.sequencerClockMode[2] = 3;
  f.clockMidnightMode[2] = 2;
  f.clockRestartMode[2] = 1;
  EXPECT_NE(run(2).find("state=\"asBefore\" stateChange=\"allowed\" fallbackAtMidnight=\"enabled\" "
                        "fallbackAtStartup=\"disabled\""),
            std::string::npos);
}

// The day mask is 46 bytes in 92 hex digits, with the last byte holding bits 0 to 7. Bits follow a
// 366-day year, so 31 December is bit 365 even in 1999: byte 45, value 20, written first.
TEST_F(SequencerEvents, DayMasks) {
  const std::string zeros(92, '0');
  // 1 January is bit 0, giving final digits 01. 24 December is bit 358, which is byte 44 with
  // value 40, the second byte from the left.
  EXPECT_EQ(SequencerDayMask("01.01.2024"), std::string(90, '0') + "01");
  EXPECT_EQ(SequencerDayMask("24.12.2024"), "0040" + std::string(88, '0'));
  EXPECT_EQ(SequencerDayMask("31.12.1999"), "20" + std::string(90, '0'));
  // Bit 59 (29 February) and bit 60 (1 March, leap year or not): bytes 45 - 7 = 38 and 45 - 7.
  std::string feb29 = zeros, mar1 = zeros;
  // Bit 59 is value 08 in byte 7 and bit 60 is value 10 in the same byte; both occupy hex digits
  // 76 and 77.
  feb29[2 * 38] = '0', feb29[2 * 38 + 1] = '8';
  mar1[2 * 38] = '1';
  EXPECT_EQ(SequencerDayMask("29.02.2024"), feb29);
  EXPECT_EQ(SequencerDayMask("01.03.2025"), mar1);
  // 1 March gives bit 60 in a leap year and a common year alike, so 29 February keeps its own bit.
  EXPECT_EQ(SequencerDayMask("01.03.2024"), mar1);
  // Texts without a two-digit day and month and a four-digit year, impossible dates and non-digits
  // all give the zero mask.
  for (const char* bad : {"", "1.3.2024", "30.02.2024", "00.01.2024", "01.13.2024", "ab.cd.efgh"})
    EXPECT_EQ(SequencerDayMask(bad), zeros) << bad;
}

// Mode 2 writes nothing without a date text. It then writes each date line with text and a nonzero
// state as four lines. clockDateState is indexed by date line, then clock; state 2 writes enabled
// and state 1 writes disabled.
TEST_F(SequencerEvents, DateLinesInModesTwoAndFour) {
  f.sequencerClockMode[0] = 2;
  EXPECT_EQ(run(0), "") << "no date line";
  f.sequencerDateText[0] = "24.12.2024";
  f.sequencerDateText[1] = "01.01.2025";
  // An every-year line writes periodicity annually with its day mask and an empty date; 01.01
  // gives the final digits 01.
  f.sequencerEveryYear[1] = 1;
  f.sequencerDateText[2] = "06.01.2025";  // state 0 for S1
  f.clockDateState[0][0] = 2;
  f.clockDateState[1][0] = 1;
  const auto out = lines(run(0));
  // Two events of four lines each; ASSERT stops the test before the indexed reads could run past
  // the end.
  ASSERT_EQ(out.size(), 8u);
  EXPECT_EQ(out[0], "        <!-- *** SEQUENZER: Schaltuhr S1 - Nur Datum ************************************ -->");
  EXPECT_EQ(out[1], "        <timeEvent affect=\"module\" periodicity=\"no\" date=\"24.12.2024\" state=\"enabled\" "
                    "stateChange=\"notAllowed\" fallbackAtMidnight=\"unused\" fallbackAtStartup=\"unused\" "
                    "catchUp=\"0\">");
  // The event name keeps the placeholder dd.mm.yyyy rather than the date.
  EXPECT_EQ(out[2], "          <timeEventName>Schaltuhr S1 ab Datum dd.mm.yyyy</timeEventName>");
  EXPECT_EQ(out[5], "        <timeEvent affect=\"module\" periodicity=\"annually;" + std::string(90, '0') +
                        "01\" date=\"\" state=\"disabled\" stateChange=\"notAllowed\" fallbackAtMidnight=\"unused\" "
                        "fallbackAtStartup=\"unused\" catchUp=\"0\">");

  // Mode 4: the line in state 0 qualifies too; "Letztes Datum" at midnight takes the line's state.
  f.sequencerClockMode[0] = 4;
  // Mode 4 adds the state-0 line as a third event (12 lines), writes stateChange allowed and maps
  // state 0 to asBefore. With midnight mode 1, each event's fallbackAtMidnight repeats its own
  // state.
  f.clockMidnightMode[0] = 1;
  const std::string four = run(0);
  EXPECT_EQ(lines(four).size(), 12u);
  EXPECT_NE(four.find("date=\"24.12.2024\" state=\"enabled\" stateChange=\"allowed\" fallbackAtMidnight=\"enabled\" "
                      "fallbackAtStartup=\"asBefore\""),
            std::string::npos);
  EXPECT_NE(four.find("date=\"06.01.2025\" state=\"asBefore\" stateChange=\"allowed\" fallbackAtMidnight=\"asBefore\""),
            std::string::npos);
  EXPECT_NE(four.find("Schaltuhr S1 - Datum und manuell</timeEventName>"), std::string::npos);
}

// A single date is written as stored, made safe for the attribute; one in an unusual form is noted in the
// trace.
TEST_F(SequencerEvents, SingleDateIsWrittenAsStored) {
  // Clock 3 appears as S4 in the note.
  f.sequencerClockMode[3] = 2;
  struct Case {
    const char* stored;
    const char* written;
    bool noted;
  } cases[] = {
      {"24.12.2024", "24.12.2024", false},
      {"1.3.2024", "1.3.2024", true},
      {"24.12.2024\" state=\"x", "24.12.2024&quot; state=&quot;x", true},
  };
  for (const auto& c : cases) {
    f.sequencerDateText[0] = c.stored;
    f.clockDateState[0][3] = 2;
    // The trace is reset per case so that each case sees only its own note.
    trace = TextDescriptorTrace{};
    const std::string out = run(3);
    // A quote in the stored date is written as &quot;, so the text cannot end the attribute early.
    EXPECT_NE(out.find("periodicity=\"no\" date=\"" + std::string(c.written) + "\" state=\"enabled\""),
              std::string::npos)
        << out;
    EXPECT_EQ(trace.text().find("Sequenzer Schaltuhr S4: Datum") != std::string::npos, c.noted) << c.stored;
  }
}

// Fixture for the logic list. The references bind to the model declared above them, so declaration
// order matters, and b and trace are shared by every run call within one test.
class LogicList : public ::testing::Test {
 protected:
  std::unique_ptr<Model> m = newModel();
  FunctionsData& f = m->functions;
  ActionTableSet& set = m->actions.logic;
  DescriptorBuffers b;
  TextDescriptorTrace trace;
  // Each run regenerates the logic list into b. AssignmentSectionsOfThisList runs it three times
  // and expects each read to show only the current tables.
  std::string run() {
    GenerateLogicModuleList(*m, b, trace);
    return b.list(DescriptorList::Logic).str();
  }
  // The text between the start tag of signal s of the only module and its end tag.
  std::string signalBody(int s) {
    const std::string& list = run();
    const std::size_t start = list.find("<signal index=\"" + std::to_string(s) + "\"");
    // Skips the rest of the start tag line and its CR LF, then cuts before the signal's end tag,
    // found by its eight-space indentation.
    const std::size_t from = list.find("\r\n", start) + 2;
    return list.substr(from, list.find("        </signal>", from) - from);
  }
};

// Logic module 5 is written with index 37, which is 32 plus its number. Result table 00000110 has
// positions 6 and 7 set; these become bits 2 and 1 of the last lut byte, 06, after 62 zero digits.
TEST_F(LogicList, WorkedExampleModuleFive) {
  f.logicActive[5] = "1";
  f.logicDescription[5] = ansi("Licht & Tür");
  f.logicResultTable[5] = "00000110";
  // Times read hh.mm.ss: wait time 1 of 00.01.30 is 90 seconds, giving riseDelay 90000 ms, and
  // repeat time 2 of ten seconds becomes the 10000 ms of signal 0.
  f.logicWaitTime1[5] = "00.01.30";
  f.logicRepeatTime2[5] = "00.00.10";
  // An input count of two gives two input lines, both with normal polarity.
  f.logicInputCount[5] = "2";
  b.moduleCount = 9;
  EXPECT_EQ(run(), crlf(kPlusLine + "<!-- masterLogicModule LOGIC ++++++++++++++++++++ -->\n" + kPlusLine +
                        "    <moduleList class=\"masterLogicModule\">\n"
                        "      <module class=\"masterLogicModule\" index=\"37\" urn=\"urn:kelvaro-ch:zavnet:E3000:X\">\n"
                        "        <moduleName>Logikfunktion 5: Licht &amp; T\xC3\xBCr</moduleName>\n"
                        "        <logic lut=\"" + std::string(62, '0') + "06\" />\n"
                        "        <filter riseDelay=\"90000\" fallDelay=\"0\" />\n"
                        "        <scheduler failMode=\"unused\" failRefresh=\"immediate\" enableMode=\"unused\" "
                        "enableRefresh=\"immediate\" />\n"
                        "        <input index=\"1\" polarity=\"normal\" />\n"
                        "        <input index=\"2\" polarity=\"normal\" />\n"
                        "        <signal index=\"0\" time=\"10000\">\n"
                        "        </signal>\n"
                        "        <signal index=\"1\" time=\"0\">\n"
                        "        </signal>\n"
                        "      </module>\n"
                        "    </moduleList>\n"));
  // The logic list leaves the module count as found.
  EXPECT_EQ(b.moduleCount, 9);
  EXPECT_EQ(trace.text(), "x");
}

TEST_F(LogicList, SelectionAndShortResultTables) {
  // With no module active, the list is only its frame and empty moduleList.
  EXPECT_EQ(run(), crlf(kPlusLine + "<!-- masterLogicModule LOGIC ++++++++++++++++++++ -->\n" + kPlusLine +
                        "    <moduleList class=\"masterLogicModule\">\n    </moduleList>\n"));
  // Inactive but described modules are written once any module is in use.
  f.logicActive[1] = "1";
  f.logicDescription[1] = "A";
  f.logicActive[2] = "0";
  f.logicDescription[2] = "B";
  f.logicResultTable[2] = "1";  // position 1 only: bit 7
  f.logicActive[3] = "1";       // no description: not written
  const std::string& list = run();
  // Modules 1 and 2 appear as 33 and 34; module 3, active but undescribed, does not.
  EXPECT_NE(list.find("index=\"33\""), std::string::npos);
  EXPECT_NE(list.find("index=\"34\""), std::string::npos);
  EXPECT_EQ(list.find("index=\"35\""), std::string::npos);
  // A one-character table sets only position 1, the top bit of the last byte, giving 80.
  EXPECT_NE(list.find("<logic lut=\"" + std::string(62, '0') + "80\" />"), std::string::npos);
}

TEST_F(LogicList, AssignmentSectionsOfThisList) {
  f.logicActive[0] = "1";
  f.logicDescription[0] = "L";
  // Result 1 (event 0, signal 1): a code 7 opens the list but writes nothing; a blind code on channel 0
  // gives a motor child and a "0" digit.
  set.regSwitch.set(0, 4, 0, 7);
  // Code 12 on switch channel 0 gives motor 0 of blind module 0 the fixed autoPositionAndTilt 0
  // and 1000, as in the attribute table.
  set.regSwitch.set(0, 0, 0, 12);
  EXPECT_EQ(signalBody(1), crlf("          <assignmentList>\n"
                                "            <assignment moduleClass=\"masterBlindModule\" moduleIndex=\"0\">\n"
                                "              <blind channelIndex=\"0\" command=\"autoPositionAndTilt\" "
                                "relativePosition=\"0\" relativeTilt=\"1000\" />\n"
                                "            </assignment>\n"
                                "          </assignmentList>\n"));
  // Result 0 (event 1, signal 0): dimmer flags and audio.
  set.dimmer.set(1, 9, 0, 17);
  set.dimmer.set(1, 9, 3, 5);
  set.dimmer.set(1, 10, 3, 7);  // a speed alone is not written
  // Audio module 31 with code 4 writes action stop with no child.
  set.audio.set(1, 31, 0, 4);
  EXPECT_EQ(signalBody(0), crlf("          <assignmentList>\n"
                                "            <assignment moduleClass=\"masterDimModule\" moduleIndex=\"2\">\n"
                                "              <dim channelIndex=\"1\" value=\"1\" speed=\"5\" direction=\"up\" "
                                "callStoredValue=\"no\" alternateValueZero=\"yes\" />\n"
                                "            </assignment>\n"
                                "          <assignment moduleClass=\"masterUpnpModule\" moduleIndex=\"31\" "
                                "action=\"stop\">\n"
                                "          </assignment>\n"
                                "          </assignmentList>\n"));
  // With the blind code cleared, only the code 7 on channel 4 remains, and it still opens and
  // closes an empty assignmentList.
  set.regSwitch.set(0, 0, 0, 0);
  EXPECT_EQ(signalBody(1), crlf("          <assignmentList>\n          </assignmentList>\n"));
}
