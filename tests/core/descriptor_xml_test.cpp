/*
 * Checks the helpers that write the control descriptor XML against exact expected strings, so any
 * change in spacing, quoting or the CRLF line ends fails a test. Text first passes through
 * EncodeXmlText and the indentation helpers. Module lists are then framed by a banner and
 * moduleList tags in DescriptorBuffers, and WrapControlDescriptor joins every list under one root
 * element. Assignment and motor channel lines are built from command codes and positional string
 * fields. A TextDescriptorTrace collects a note for each field that is rejected; the motor tests
 * expect it to stay empty for valid input.
 */
#include <gtest/gtest.h>

#include "descriptor/assignments.h"
#include "descriptor/document.h"
#include "descriptor/motor_channel.h"
#include "descriptor/xml_text.h"
#include "platform/encoding.h"

using namespace zav;

// The cases cover the empty string, the five markup characters (an existing entity is escaped
// again, so "&amp;" grows to "&amp;amp;"), CR, LF and tab (each becomes one dot), and printable
// ASCII up to 0x7F, which passes unchanged. Non-ASCII input has three outcomes: the letters of the
// long case are converted, the degree sign becomes a numeric reference, and ß, ô, €, § and µ
// become a dot each.
TEST(EncodeXmlText, Cases) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {ansi("Küche"), "K\xC3\xBC" "che"},
      {ansi("Straße"), "Stra.e"},
      {ansi("Côte"), "C.te"},
      {"Licht <Bad> & WC", "Licht &lt;Bad&gt; &amp; WC"},
      {ansi("21°C"), "21&#176;C"},
      {"Bad\r\nWC\t!", "Bad..WC.!"},
      {"&amp;", "&amp;amp;"},
      {"say \"hi\" it's", "say &quot;hi&quot; it&apos;s"},
      {"Abc 123 ,.;:-_()[]{}#*+/=?!%$\x7F", "Abc 123 ,.;:-_()[]{}#*+/=?!%$\x7F"},
      {ansi("äöüÄÖÜéèàêÉÈÀÊ"),
       "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x84\xC3\x96\xC3\x9C\xC3\xA9\xC3\xA8\xC3\xA0\xC3\xAA\xC3\x89\xC3\x88\xC3\x80"
       "\xC3\x8A"},
      {ansi("€§µ"), "..."},
  };
  // Streaming the input into the failure message shows which row of the table failed.
  for (const auto& [in, out] : cases) EXPECT_EQ(EncodeXmlText(in), out) << in;
}

// Each level adds one pair of spaces on top of a base pair, so 0 gives 2 spaces and 5 gives
// (5+1)*2 = 12; any negative level gives no indent at all.
TEST(MakeXmlIndent, LevelPlusOnePairs) {
  EXPECT_EQ(MakeXmlIndent(-1), "");
  EXPECT_EQ(MakeXmlIndent(-7), "");
  EXPECT_EQ(MakeXmlIndent(0), "  ");
  EXPECT_EQ(MakeXmlIndent(1), "    ");
  EXPECT_EQ(MakeXmlIndent(5), std::string(12, ' '));
  std::string s;
  // AppendXmlLine puts the indent for its level in front and CRLF after, so level 2 yields 6
  // spaces before the text.
  AppendXmlLine(s, 2, "<a />");
  EXPECT_EQ(s, "      <a />\r\n");
}

// The accepted form is minutes, "m", seconds, "s", a dot and a fraction, with m and s in either
// case: "01M30S.250" gives 60000 + 30000 + 250 = 90250. The fraction is read as a plain
// millisecond count and not scaled, so ".3" gives 3; only its first three digits count, so ".1234"
// gives 123. An empty string gives 1000.
TEST(ParseDurationMs, MotorTimes) {
  const std::pair<const char*, std::int32_t> ok[] = {
      {"02m00s.000", 120000}, {"00m02s.000", 2000}, {"00m00s.300", 300}, {"00m00s.500", 500},
      {"00m00s.100", 100},    {"00m00s.3", 3},      {"", 1000},          {"01M30S.250", 90250},
      {"00m00s.1234", 123}};
  for (auto [t, ms] : ok) EXPECT_EQ(ParseDurationMs(t), ms) << t;
  // Rejected: a colon form, missing minutes, a missing fraction, letters in place of digits,
  // swapped units and a non-digit fraction; each yields an empty optional.
  for (const char* bad : {"02:00", "m00s.000", "02m00s", "aam00s.000", "02m0x.000", "00s02m.000", "02m00s.abc"})
    EXPECT_FALSE(ParseDurationMs(bad).has_value()) << bad;
}

TEST(DescriptorFrame, BannersModuleTagAndWrap) {
  DescriptorBuffers b;
  TextDescriptorTrace trace;
  // A Begin/End pair with nothing in between writes the three banner lines and an empty moduleList
  // element into that list's buffer and into xmlText.
  BeginModuleList(b, DescriptorList::In, trace);
  EndModuleList(b, DescriptorList::In, trace);
  const std::string emptyIn =
      "<!-- ++++++++++++++++++++++++++++++++++++++++++++ -->\r\n"
      "<!-- masterInModule +++++++++++++++++++++++++++++ -->\r\n"
      "<!-- ++++++++++++++++++++++++++++++++++++++++++++ -->\r\n"
      "  <moduleList class=\"masterInModule\">\r\n"
      "  </moduleList>\r\n";
  EXPECT_EQ(b.list(DescriptorList::In), emptyIn);
  EXPECT_EQ(b.xmlText, emptyIn);

  // The Blind list has a longer class name and so a wider banner (57 bytes per line with CRLF);
  // its moduleList tags are indented one level deeper than those of the In list.
  BeginModuleList(b, DescriptorList::Blind, trace);
  EndModuleList(b, DescriptorList::Blind, trace);
  // xmlText starts with the Blind banner after this run, so it holds the latest run's output and
  // not the In text before it.
  EXPECT_EQ(b.xmlText.substr(0, 57 + 57), "<!-- ++++++++++++++++++++++++++++++++++++++++++++++ -->\r\n"
                                           "<!-- masterBlindModule ++++++++++++++++++++++++++++ -->\r\n");
  EXPECT_NE(b.xmlText.find("\r\n    <moduleList class=\"masterBlindModule\">\r\n    </moduleList>\r\n"),
            std::string::npos);
  EXPECT_EQ(b.list(DescriptorList::In), emptyIn) << "a single run leaves the other lists alone";

  // The class name comes from the list, the index is written as given, and the third argument is
  // placed inside the urn, followed by ":X".
  EXPECT_EQ(ModuleStartTag(DescriptorList::Dim, 3, "42200"),
            "<module class=\"masterDimModule\" index=\"3\" urn=\"urn:kelvaro-ch:zavnet:42200:X\">");

  // Every class line is exactly as long as the plus lines around it.
  for (std::size_t i = 0; i < kDescriptorListCount; ++i) {
    TextBuffer banner;
    AppendListBanner(banner, static_cast<DescriptorList>(i));
    // first is the length of the first banner line, and second - first - 2 is the length of the
    // second one, without its CRLF.
    const auto first = banner.find("\r\n");
    const auto second = banner.find("\r\n", first + 2);
    EXPECT_EQ(second - first - 2, first) << banner;
    EXPECT_NE(banner.find(std::string(ModuleClassName(static_cast<DescriptorList>(i)))), std::string::npos);
  }

  // One marker per list shows that the wrapper joins the lists in enum order, L0 to L12.
  for (std::size_t i = 0; i < kDescriptorListCount; ++i) b.lists[i] = "<L" + std::to_string(i) + "/>\r\n";
  const std::string doc = WrapControlDescriptor(b);
  // The first 9 bytes are three prefix bytes followed by the six characters "<?xml ".
  EXPECT_EQ(doc.substr(0, 9), "\xEF\xBB\xBF<?xml ");
  EXPECT_EQ(doc,
            "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
            "<controlDescriptor xmlns=\"urn:kelvaro-ch:controlDescriptor-1-0\">\r\n"
            "<L0/>\r\n<L1/>\r\n<L2/>\r\n<L3/>\r\n<L4/>\r\n<L5/>\r\n<L6/>\r\n<L7/>\r\n<L8/>\r\n<L9/>\r\n<L10/>\r\n"
            "<L11/>\r\n<L12/>\r\n</controlDescriptor>\r\n");

  b.xmlText = "kept";
  // Clearing empties only some of the lists: Logic, Cgi, Template and Blind keep their markers,
  // In, Weather and Air are emptied, and xmlText is left untouched.
  ClearDescriptorBuffers(b);
  EXPECT_EQ(b.xmlText, "kept");
  for (DescriptorList kept : {DescriptorList::Logic, DescriptorList::Cgi, DescriptorList::Template,
                              DescriptorList::Blind})
    EXPECT_FALSE(b.list(kept).empty());
  for (DescriptorList cleared : {DescriptorList::In, DescriptorList::Weather, DescriptorList::Air})
    EXPECT_TRUE(b.list(cleared).empty());
}

// The writer holds back the assignmentList header until the first entry, so a writer that is
// closed without entries leaves the output empty.
TEST(Assignments, ListOpensLazilyAndContainersGroupChildren) {
  TextBuffer out;
  {
    AssignmentListWriter w(out, 3);
    w.close();
  }
  EXPECT_EQ(out, "") << "nothing written, no list";

  // Level 3 puts the list at 8 spaces, the assignments at 10 and the children at 12. mask() writes
  // a self-closing assignment. Successive child() calls for the same module share one open
  // assignment until endContainer(), and close() ends whatever is still open, including the last
  // container.
  AssignmentListWriter w(out, 3);
  w.mask("masterOutModule", 5, "20000001");
  w.child("masterBlindModule", 2, BlindChild(0, ChannelCommand::Halt));
  // For Tilt the position argument 0 is written as -1. This command's attributes end without a
  // trailing space, so the line closes as "/>" and not " />".
  w.child("masterBlindModule", 2, BlindChild(1, ChannelCommand::Tilt, 0, 250));
  w.endContainer();
  w.child("masterInModule", 9, SwitchChild(1, ChannelCommand::Impulse));
  w.close();
  EXPECT_EQ(out,
            "        <assignmentList>\r\n"
            "          <assignment moduleClass=\"masterOutModule\" moduleIndex=\"5\" mask=\"20000001\" />\r\n"
            "          <assignment moduleClass=\"masterBlindModule\" moduleIndex=\"2\">\r\n"
            "            <blind channelIndex=\"0\" command=\"halt\" />\r\n"
            "            <blind channelIndex=\"1\" command=\"autoTilt\" relativePosition=\"-1\" relativeTilt=\"250\"/>\r\n"
            "          </assignment>\r\n"
            "          <assignment moduleClass=\"masterInModule\" moduleIndex=\"9\">\r\n"
            "            <switch channelIndex=\"1\" command=\"manualImpulse\" />\r\n"
            "          </assignment>\r\n"
            "        </assignmentList>\r\n");

  // Position replaces the tilt argument 7 with -1 and leaves a trailing space; PositionAndTilt
  // keeps both values and has no trailing space.
  EXPECT_EQ(CommandAttributes(ChannelCommand::Position, 400, 7),
            "command=\"autoPosition\" relativePosition=\"400\" relativeTilt=\"-1\" ");
  EXPECT_EQ(CommandAttributes(ChannelCommand::PositionAndTilt, 400, 250),
            "command=\"autoPositionAndTilt\" relativePosition=\"400\" relativeTilt=\"250\"");
}

TEST(Assignments, UpnpBuilder) {
  // Action codes 0, 24 and -3 give an empty string.
  EXPECT_EQ(BuildUpnpAssignmentXml(0, 1, 0), "");
  EXPECT_EQ(BuildUpnpAssignmentXml(24, 1, 0), "");
  EXPECT_EQ(BuildUpnpAssignmentXml(-3, 1, 0), "");
  // Action 2 writes only the opening and closing assignment tags. With action 10, the value 306
  // comes out as a relative volume of 50.
  EXPECT_EQ(BuildUpnpAssignmentXml(2, 4, 0),
            "          <assignment moduleClass=\"masterUpnpModule\" moduleIndex=\"4\" action=\"play\">\r\n"
            "          </assignment>\r\n");
  EXPECT_EQ(BuildUpnpAssignmentXml(10, 0, 306),
            "          <assignment moduleClass=\"masterUpnpModule\" moduleIndex=\"0\" action=\"volume\">\r\n"
            "            <volume rel=\"true\">50</volume>\r\n"
            "          </assignment>\r\n");
  // Action 16 writes index 1, and action 23 (at 160) writes index 8. With value 20 it gives mute
  // off, a volume of 20 and autoplay false, while action 23 with value 300 gives autoplay true.
  EXPECT_EQ(BuildUpnpAssignmentXml(16, 31, 20),
            "          <assignment moduleClass=\"masterUpnpModule\" moduleIndex=\"31\" action=\"favorite\">\r\n"
            "            <index>1</index>\r\n"
            "            <mute>off</mute>\r\n"
            "            <volume rel=\"true\">20</volume>\r\n"
            "            <autoplay>false</autoplay>\r\n"
            "          </assignment>\r\n");
  // Action 7 sets mute on, action 8 sets mute off, and action 14 selects favoritePrevious.
  EXPECT_NE(BuildUpnpAssignmentXml(7, 0, 0).find("<mute>on</mute>"), std::string::npos);
  EXPECT_NE(BuildUpnpAssignmentXml(8, 0, 0).find("<mute>off</mute>"), std::string::npos);
  EXPECT_NE(BuildUpnpAssignmentXml(23, 0, 300).find("<index>8</index>"), std::string::npos);
  EXPECT_NE(BuildUpnpAssignmentXml(23, 0, 300).find("<autoplay>true</autoplay>"), std::string::npos);
  EXPECT_NE(BuildUpnpAssignmentXml(14, 0, 0).find("action=\"favoritePrevious\""), std::string::npos);
}

namespace {
// The fields are positional: 0 is the drive type with a two-digit prefix, 1 and 2 are durations
// for length and tiltRange, and 3 is stepCount. Fields 4 to 9 are durations for the step and
// response times, 12 holds the lower limit value and 14 switches it, and 18 to 20 select the
// behaviour modes.
MotorFields defaultMotor() {
  static const std::string drive = ansi("00Lamellenstore 90°/0°");
  return {drive, "02m00s.000", "00m02s.000", "6", "00m00s.300", "00m00s.300", "00m00s.300", "00m00s.500",
          "00m00s.100", "00m00s.100", "00m02s.000", "0", "1000", "00", "00", "00", "00", "00", "0", "0", "0",
          "0", "0"};
}
}  // namespace

TEST(MotorChannel, DefaultBlindLineAndBehaviour) {
  TextDescriptorTrace trace;
  MotorFields p = defaultMotor();
  EXPECT_EQ(MotorBlindLine(p, "o00-0", trace),
            "<blind type=\"0\" length=\"120000\" tiltRange=\"2000\" stepTimeUp=\"300\" stepTimeDown=\"300\" "
            "stepPause=\"300\" stepCount=\"6\" directionChangePause=\"500\" responseTimeUp=\"100\" "
            "responseTimeDown=\"100\" lowerLimit=\"-1\" />");
  // Field 18 = "0" gives tactileMode. A "0" in fields 19 and 20 leaves out cleaningLock and
  // weatherLock.
  EXPECT_EQ(MotorBehaviorLine(p, "o00-0", trace), "<behavior manualControl=\"tactileMode\" />");
  // The two-digit prefix is dropped and the rest is XML-encoded, so each degree sign becomes
  // &#176;.
  EXPECT_EQ(MotorDriveTypeName(p), "Lamellenstore 90&#176;/0&#176;");
  EXPECT_EQ(trace.text(), "");

  // Drive 02 with an empty length gives length 1000, which is the empty-string duration. tiltRange
  // becomes 0 although field 2 still holds two seconds.
  p[0] = "02Rolladen";
  p[1] = "";
  // A nonzero field 14 writes field 12 (850) as lowerLimit. "00" gives -1, as in the default line,
  // and an empty field leaves the attribute out.
  p[14] = "1834";
  p[12] = "850";
  // Field 18: "2" gives pressMode and "1" gives tactileMode. Field 19: "2" gives lockOverridable
  // and "3" gives lockOverridableAndRestore. Field 20: "1" gives lock and "2" gives
  // lockAndRestore.
  p[18] = "2";
  p[19] = "2";
  p[20] = "1";
  const std::string line = MotorBlindLine(p, "o00-0", trace);
  EXPECT_NE(line.find("length=\"1000\" tiltRange=\"0\" "), std::string::npos) << line;
  EXPECT_NE(line.find("lowerLimit=\"850\" />"), std::string::npos) << line;
  EXPECT_EQ(MotorBehaviorLine(p, "o00-0", trace),
            "<behavior manualControl=\"pressMode\" cleaningLock=\"lockOverridable\" weatherLock=\"lock\" />");
  p[14] = "";
  EXPECT_EQ(MotorBlindLine(p, "o00-0", trace).find("lowerLimit"), std::string::npos);
  p[18] = "1";
  p[19] = "3";
  p[20] = "2";
  EXPECT_EQ(MotorBehaviorLine(p, "o00-0", trace),
            "<behavior manualControl=\"tactileMode\" cleaningLock=\"lockOverridableAndRestore\" "
            "weatherLock=\"lockAndRestore\" />");
  EXPECT_EQ(trace.text(), "");
}

TEST(MotorChannel, InvalidFieldsAreLeftOutAndNoted) {
  TextDescriptorTrace trace;
  MotorFields p = defaultMotor();
  // A step count holding markup, a step time that is no duration and a lower limit that is not a
  // number are each left out of the line. Each one adds a "<channel>: <attribute>" note to the
  // trace.
  p[3] = "6\"><x";
  p[5] = "lang";
  p[14] = "1";
  p[12] = "viel";
  const std::string line = MotorBlindLine(p, "o02-1", trace);
  // No '<' after the first character shows that the markup from field 3 never reaches the output.
  EXPECT_EQ(line.find('<', 1), std::string::npos) << line;
  EXPECT_EQ(line.find("stepCount"), std::string::npos);
  EXPECT_EQ(line.find("stepTimeDown"), std::string::npos);
  EXPECT_EQ(line.find("lowerLimit"), std::string::npos);
  EXPECT_NE(trace.text().find("o02-1: stepCount"), std::string::npos) << trace.text();
  EXPECT_NE(trace.text().find("o02-1: stepTimeDown"), std::string::npos);
  EXPECT_NE(trace.text().find("o02-1: lowerLimit"), std::string::npos);
}
