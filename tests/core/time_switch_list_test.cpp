/*
 * Tests the generator of the time-switch module list. Each test fills clock entries and their
 * action tables in a fresh project model, then runs GenerateTimeSwitchModuleList into
 * DescriptorBuffers with a text trace. It compares either the TimeSwitch list text, or a single
 * time event cut out of it, against expected XML. The fixture's entry helper writes one entry's
 * text, time, active flag and astro mode. Because event regenerates the whole list on every call,
 * field changes made between lookups show up in the next one. Expected texts are written with LF
 * and passed through crlf before they are compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "descriptor/clock_weather_lists.h"
#include "descriptor/document.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "support/expected_text.h"

using namespace zav;

namespace {

using test::crlf;

// Fixture with one model, its descriptor buffers and a trace; the model is built by makeModel as a
// member initializer and SetUp resets it to a new project, so every test starts with no written
// entries.
class TimeSwitchList : public ::testing::Test {
 protected:
  void SetUp() override { NewProject(*m); }
  // Runs the generator and returns only the TimeSwitch list; the buffers and the trace keep what
  // this call wrote, so tests may read b.xmlText, b.moduleCount or trace afterwards.
  std::string generate() {
    GenerateTimeSwitchModuleList(*m, b, trace);
    return b.list(DescriptorList::TimeSwitch).str();
  }
  // Makes entry i a written, active entry; the active flag is stored as the text "1", and astro 0
  // is the mode the cases below pair with a plain clock time.
  void entry(int i, std::string_view text, std::string_view time, std::int16_t astro = 0) {
    const auto e = static_cast<std::size_t>(i);
    m->functions.clockEntryText[e] = std::string(text);
    m->functions.clockEntryTimeText[e] = std::string(time);
    m->functions.clockEntryActive[e] = "1";
    m->functions.clockAstroMode[e] = astro;
  }
  // The time event of entry `name`: from its comment line to </timeEvent>.
  std::string event(std::string_view name) {
    // Regenerates on each call, so changes made after an earlier lookup are seen.
    const std::string text = generate();
    const auto at = text.find("<timeEventName>" + std::string(name) + "</timeEventName>");
    // The "<missing>" marker lets a test compare directly against an entry the generator left out.
    if (at == std::string::npos) return "<missing>";
    // Walks back from the name to the "<!-- ***" comment that heads the event, then to the start
    // of that line so the indentation is kept; if no newline precedes it, npos + 1 wraps to 0, the
    // start of the text.
    auto from = text.rfind("<!-- ***", at);
    from = text.rfind('\n', from) + 1;
    // The cut ends after the newline of the </timeEvent> line, so the result is made of whole
    // lines.
    const auto to = text.find("</timeEvent>", at);
    return text.substr(from, text.find('\n', to) + 1 - from);
  }
  std::unique_ptr<Model> m = makeModel();
  DescriptorBuffers b;
  TextDescriptorTrace trace;
};

// The heading every list starts with, even an empty one; written with LF like the other expected
// texts.
const std::string kBanner =
    "<!-- ++++++++++++++++++++++++++++++++++++++++++++ -->\n"
    "<!-- masterTimeSwitchModule +++++++++++++++++++++ -->\n"
    "<!-- ++++++++++++++++++++++++++++++++++++++++++++ -->\n"
    "    <moduleList class=\"masterTimeSwitchModule\">\n";

}  // namespace

// A sequencer mode and an input address alone do not make a module: with no usable entry the list
// is only its heading and closing tag, and nothing is traced.
TEST_F(TimeSwitchList, NoWrittenEntryGivesAnEmptyList) {
  m->functions.sequencerClockMode[0] = 1;
  m->functions.msaInputAddress1 = 4;
  entry(0, "Aus", "06.00.00");
  // entry() set this flag to "1"; turning it back to "0" makes entry 0 inactive although it has
  // text and time.
  m->functions.clockEntryActive[0] = "0";
  entry(1, "", "06.00.00");
  entry(2, "Leer", "");
  EXPECT_EQ(generate(), crlf(kBanner + "    </moduleList>\n"));
  // When this generator ran alone, the document text is the same as this list.
  EXPECT_EQ(b.xmlText, b.list(DescriptorList::TimeSwitch));
  EXPECT_EQ(trace.text(), "");
}

// The modules follow the entries: S3 (entries 112..127) stands before S2 (128..239).
TEST_F(TimeSwitchList, DayClockS3BeforeWeekClockS2InFull) {
  auto& f = m->functions;
  // The name is stored through ansi and expected below as the byte sequence in moduleDescription,
  // so the generator recodes it for the document.
  f.clockName[1] = ansi("Woche Büro");
  // The angle brackets come out escaped as &lt; and &gt; in moduleDescription.
  f.clockName[2] = "Tag <2>";
  // Both addresses show up as moduleIndex in the signal assignments of each module: 17 for
  // masterInModule, 5 for masterOutModule.
  f.msaInputAddress1 = 17;
  f.msaSwitchAddress = 5;
  // With this mode the S2 module gets no SEQUENZER event, while S3, left in the new project's
  // mode, gets its "Dauernd aus" event.
  f.sequencerClockMode[1] = 7;  // S2: a mode without sequencer events
  // 128 + 6 * 16 + 3 = 227: S2 entries start at 128 with 16 rows per day; the weekly mask below
  // has one hexadecimal bit per day, so day 6 gives 1 << 6 = 0x40, written "40".
  entry(128 + 6 * 16 + 3, "Sonntag", "08.15.00");  // S2, Sunday, row 3
  // In astro mode 4 the stored time "22.00.00" is not written; the event reads time="sundown" and
  // is daily.
  entry(112, ansi("Nacht"), "22.00.00", 4);          // S3, sunset
  // Offset kind 1 gives the negative offset "-00:45:00"; kind 2 (further down) gives a positive
  // one. Dots in stored times become colons.
  f.clockOffsetKind[112] = 1;
  f.clockOffsetText[112] = "00.45.00";
  f.clockLateLimitText[112] = "23.30.00";
  // Late-limit action 1 is written "ignore/after/23:30:00"; the early side has no limit and reads
  // "no".
  f.clockLateLimitAction[112] = 1;
  // The second argument is output * 8 + bit. The event mask has eight hex digits, bit 7 at the
  // left and bit 0 at the right, so code 2 on bit 0 and code 1 on bit 1 give "00000012".
  m->actions.clocks.regSwitch.set(112, 5 * 8 + 0, 0, 2);  // o05-0 on
  m->actions.clocks.regSwitch.set(112, 5 * 8 + 1, 0, 1);  // o05-1 off

  // Every module opens with a separator of 111 plus signs.
  const std::string plus111 = "<!-- " + std::string(111, '+') + " -->\n";
  const std::string expected =
      kBanner + plus111 +
      "      <module class=\"masterTimeSwitchModule\" index=\"2\" urn=\"urn:kelvaro-ch:zavnet:E1000:X\">\n"
      "        <moduleName>S3: Tagesschaltuhr</moduleName>\n"
      "        <moduleDescription>Tag &lt;2&gt;</moduleDescription>\n"
      "        <signal index=\"0\">\n"
      "          <assignmentList>\n"
      "            <assignment moduleClass=\"masterInModule\" moduleIndex=\"17\" mask=\"00000700\" />\n"
      "            <assignment moduleClass=\"masterOutModule\" moduleIndex=\"5\" mask=\"00000700\" />\n"
      "          </assignmentList>\n"
      "        </signal>\n"
      "        <!-- *** SEQUENZER: Schaltuhr S3 - Dauernd aus ************************************ -->\n"
      "        <timeEvent affect=\"module\" periodicity=\"no\" date=\"reset\" state=\"disabled\" "
      "stateChange=\"notAllowed\" fallbackAtMidnight=\"unused\" fallbackAtStartup=\"unused\" catchUp=\"0\">\n"
      "          <timeEventName>Schaltuhr S3 - Dauernd aus</timeEventName>\n"
      "        </timeEvent>\n"
      "        <!-- *** S3: Tagesschaltuhr ************************************ -->\n"
      "        <timeEvent affect=\"system\" periodicity=\"daily\" time=\"sundown\" offset=\"-00:45:00\" "
      "limit=\"no;ignore/after/23:30:00\">\n"
      "          <timeEventName>Nacht</timeEventName>\n"
      "          <assignmentList>\n"
      "            <assignment moduleClass=\"masterOutModule\" moduleIndex=\"5\" mask=\"00000012\" />\n"
      "          </assignmentList>\n"
      "        </timeEvent>\n"
      "      </module>\n" +
      plus111 +
      "      <module class=\"masterTimeSwitchModule\" index=\"1\" urn=\"urn:kelvaro-ch:zavnet:E1000:X\">\n"
      "        <moduleName>S2: Wochenschaltuhr</moduleName>\n"
      "        <moduleDescription>Woche B\xC3\xBCro</moduleDescription>\n"
      "        <signal index=\"0\">\n"
      "          <assignmentList>\n"
      "            <assignment moduleClass=\"masterInModule\" moduleIndex=\"17\" mask=\"00000070\" />\n"
      "            <assignment moduleClass=\"masterOutModule\" moduleIndex=\"5\" mask=\"00000070\" />\n"
      "          </assignmentList>\n"
      "        </signal>\n"
      "        <!-- *** S2: Wochenschaltuhr, Sonntag ************************************ -->\n"
      "        <timeEvent affect=\"system\" periodicity=\"weekly;40\" time=\"08:15:00\">\n"
      "          <timeEventName>Sonntag</timeEventName>\n"
      "        </timeEvent>\n"
      "      </module>\n"
      "    </moduleList>\n";
  // S3, with index 2, comes before S2, with index 1, because the modules follow the entry order.
  EXPECT_EQ(generate(), crlf(expected));
  EXPECT_EQ(trace.text(), "xx");
  // b.moduleCount stays 0 after this list.
  EXPECT_EQ(b.moduleCount, 0);
}

TEST_F(TimeSwitchList, TimeAttributesByAstroMode) {
  auto& f = m->functions;
  const struct {
    int entry;
    std::int16_t astro;
    const char* time;
    const char* expected;
  } cases[] = {
      {0, 0, "06.30.00", "periodicity=\"weekly;01\" time=\"06:30:00\">"},
      {16 * 2, 1, "07.30.00 mit Zufall", "periodicity=\"weekly;04\" time=\"07:30:00\" random=\"-00:10:00;00:00:00\">"},
      {16 * 4, 2, "Aufgang", "periodicity=\"weekly;10\" time=\"sunrise\" offset=\"00:00:00\" limit=\"no;no\">"},
      {16 * 5, 3, "Aufgang", "time=\"sunrise\" offset=\"00:00:00\" random=\"-00:10:00;00:00:00\" limit=\"no;no\">"},
      {16 * 5 + 1, 2, "Aufgang", "periodicity=\"weekly;20\" time=\"sunrise\" offset=\"00:00:00\" limit=\"no;no\">"},
      {240, 5, "Untergang", "periodicity=\"daily\" time=\"sundown\" offset=\"00:00:00\" "
                            "random=\"-00:10:00;00:00:00\" limit=\"no;no\">"},
  };
  // Every case gets the same earlier random shift, yet only astro modes 1, 3 and 5 write a random
  // attribute; modes 0 and 2 leave it out.
  for (const auto& c : cases) {
    entry(c.entry, "E" + std::to_string(c.entry), c.time, c.astro);
    f.clockRandomEarlierText[static_cast<std::size_t>(c.entry)] = "00.10.00";
  }
  // Each event is found by its name "E<entry>", and only a part of its attribute line is matched.
  for (const auto& c : cases) EXPECT_NE(event("E" + std::to_string(c.entry)).find(c.expected), std::string::npos) << c.expected;

  // Offsets later, limits on both sides, random shifts on both sides; short texts give short parts.
  entry(3, "Astro", "Aufgang", 3);
  f.clockOffsetKind[3] = 2;
  f.clockOffsetText[3] = "01.02.03";
  f.clockEarlyLimitText[3] = "06.00.00";
  f.clockLateLimitText[3] = "08.30.00";
  // The early limit has no action set and is written "observe/before/…", while late action 1 is
  // written "ignore/after/…".
  f.clockLateLimitAction[3] = 1;
  f.clockRandomEarlierText[3] = "00.10.00";
  f.clockRandomLaterText[3] = "00.05";
  EXPECT_NE(event("Astro").find("offset=\"01:02:03\" random=\"-00:10:00;00:05:\" "
                                "limit=\"observe/before/06:00:00;ignore/after/08:30:00\">"),
            std::string::npos);

  // A stored time that is no time never reaches an attribute as it stands: the attribute is left out (the
  // entry itself, when its own time is broken) and the trace names it.
  entry(5, "Quote", "Aufgang", 5);
  f.clockOffsetKind[5] = 1;
  // An offset containing a quote and '<' and a random text containing '&' are both dropped, but
  // the limit attribute is still written.
  f.clockOffsetText[5] = "0\"<00";
  f.clockRandomLaterText[5] = "00.1&.00";
  EXPECT_NE(event("Quote").find("time=\"sundown\" limit=\"no;no\">"), std::string::npos);
  // This entry's own time contains a quote, so the whole entry is left out, not just one
  // attribute.
  entry(6, "Zeitlos", "06.3\".00");
  EXPECT_EQ(event("Zeitlos"), "<missing>");
  EXPECT_NE(trace.text().find("Offset ung"), std::string::npos);
  EXPECT_NE(trace.text().find("Zufall ung"), std::string::npos);
  EXPECT_NE(trace.text().find("Zeit ung"), std::string::npos);

  // A stored choice the clock editor never makes leaves the entry out, with a notice.
  entry(4, "Kaputt", "Aufgang", 9);
  EXPECT_EQ(event("Kaputt"), "<missing>");
  EXPECT_NE(trace.text().find("Astro-Modus"), std::string::npos);
}

TEST_F(TimeSwitchList, EntriesOfOneDayStayInRowOrderAndSelectionDevicesAreChecked) {
  // Row 2 is written before row 1 of the same day, yet the output follows row order.
  entry(7 * 16 + 2, "Zweite", "10.00.00");
  entry(7 * 16 + 1, "Erste", "10.00.00");
  m->functions.msaInputAddress2 = 300;  // outside the bus addresses: left out and noted
  const std::string text = generate();
  EXPECT_LT(text.find("Erste"), text.find("Zweite"));
  // With no usable selection device, the signal's assignment list is opened and closed with
  // nothing in it.
  EXPECT_NE(text.find(crlf("        <signal index=\"0\">\n          <assignmentList>\n          </assignmentList>\n")),
            std::string::npos);
  EXPECT_NE(trace.text().find("300"), std::string::npos);
  EXPECT_EQ(text.find("moduleIndex=\"300\""), std::string::npos);
}

// Clock entries convert their cells differently from key events.
TEST_F(TimeSwitchList, AssignmentsOfAnEntry) {
  entry(0, "Alles", "05.00.00");
  auto& t = m->actions.clocks;
  t.regSwitch.set(0, 0 * 8 + 7, 0, 3);   // impulse on o00-7: digit 5
  t.regSwitch.set(0, 0 * 8 + 6, 0, 7);   // old thermostat: digit 0
  t.regSwitch.set(0, 0 * 8 + 0, 0, 4);   // toggle: digit 3
  // Output 2 of the switch table becomes masterBlindModule 2; each bit is one blind channel.
  t.regSwitch.set(0, 2 * 8 + 0, 0, 17);  // G2 motor: move up without a trailing blank
  t.regSwitch.set(0, 2 * 8 + 1, 0, 12);  // up: position and tilt, no key function read
  t.regSwitch.set(0, 2 * 8 + 3, 0, 14);
  // Slot 1 of channel 3 carries the position 500, which is written as relativePosition="500".
  t.regSwitch.set(0, 2 * 8 + 3, 1, 500);
  // Decentral switches use two channels per module: 9 * 2 + 0 is module 9, channel 0, written as
  // masterInModule 9.
  t.dezSwitch.set(0, 9 * 2 + 0, 0, 13);  // decentral blind down
  t.dezSwitch.set(0, 9 * 2 + 1, 0, 3);   // decentral impulse: nothing
  t.dezSwitch.set(0, 10 * 2 + 1, 0, 5);  // alone: no container
  // Dimmers use four channels per module: 1 * 4 + 2 is module 1, channel 2; the value in slot 3
  // becomes speed="4".
  t.dimmer.set(0, 1 * 4 + 2, 2, 1);      // off: value 0
  t.dimmer.set(0, 1 * 4 + 2, 3, 4);
  t.dimmer.set(0, 1 * 4 + 3, 0, 17);     // flags only: nothing
  t.timer.set(0, 3, 0, 9);               // opens the list, writes nothing
  t.timer.set(0, 4, 0, 6);
  // Function module 1 with code 2 appears as a masterTemplateModule assignment.
  t.functionModule.set(0, 1, 0, 2);
  t.audio.set(0, 2, 0, 10);
  t.audioVolume.set(0, 2, 0, 306);
  const std::string expected =
      "          <assignmentList>\n"
      "            <assignment moduleClass=\"masterOutModule\" moduleIndex=\"0\" mask=\"50000003\" />\n"
      "            <assignment moduleClass=\"masterBlindModule\" moduleIndex=\"2\">\n"
      "              <blind channelIndex=\"0\" command=\"manualMoveUp\"/>\n"
      "              <blind channelIndex=\"1\" command=\"autoPositionAndTilt\" relativePosition=\"0\" "
      "relativeTilt=\"1000\" />\n"
      "              <blind channelIndex=\"3\" command=\"autoPosition\" relativePosition=\"500\" "
      "relativeTilt=\"-1\" />\n"
      "            </assignment>\n"
      "            <assignment moduleClass=\"masterInModule\" moduleIndex=\"9\">\n"
      "              <blind channelIndex=\"0\" command=\"autoPositionAndTilt\" relativePosition=\"1000\" "
      "relativeTilt=\"0\" />\n"
      "            </assignment>\n"
      "            <assignment moduleClass=\"masterDimModule\" moduleIndex=\"1\">\n"
      "              <dim channelIndex=\"2\" value=\"0\" speed=\"4\" />\n"
      "            </assignment>\n"
      "            <assignment moduleClass=\"masterTimerModule\" moduleIndex=\"4\" mask=\"00000300\" />\n"
      "            <assignment moduleClass=\"masterTemplateModule\" moduleIndex=\"1\" mask=\"00400000\" />\n"
      // The audio lines keep their own fixed levels.
      "          <assignment moduleClass=\"masterUpnpModule\" moduleIndex=\"2\" action=\"volume\">\n"
      "            <volume rel=\"true\">50</volume>\n"
      "          </assignment>\n"
      "          </assignmentList>\n"
      "        </timeEvent>\n";
  // On a mismatch the whole event is printed.
  EXPECT_NE(event("Alles").find(crlf(expected)), std::string::npos) << event("Alles");

  // Cells that yield nothing: the motor-only switch table and a neutral timer code still open the list;
  // a decentral impulse alone does not.
  NewProject(*m);
  entry(0, "Motor", "05.00.00");
  // Code 19 on o00-7 is the motor-only case of the comment above: the list is opened but stays
  // empty.
  m->actions.clocks.regSwitch.set(0, 7, 0, 19);
  entry(1, "Impuls", "05.00.00");
  // A decentral impulse, together with an audio volume that has no audio action, leaves the event
  // without any assignment list.
  m->actions.clocks.dezSwitch.set(1, 0, 0, 3);
  m->actions.clocks.audioVolume.set(1, 0, 0, 50);
  EXPECT_NE(event("Motor").find(crlf("</timeEventName>\n          <assignmentList>\n          </assignmentList>\n")),
            std::string::npos);
  EXPECT_NE(event("Impuls").find(crlf("</timeEventName>\n        </timeEvent>\n")), std::string::npos);
}
