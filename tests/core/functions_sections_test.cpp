// The project-file sections of clocks, timers, logic and function modules, weather functions and
// thermostats: their form in a new project, the conversions of the reader and a round trip.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/conversions.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/message_log.h"
#include "projectfile/sections.h"
#include "projectfile/setup_reader.h"
#include "projectfile/setup_writer.h"
#include "support/random_model.h"
#include "support/new_project_model.h"
#include "support/expected_text.h"

using namespace zav;

namespace {

// Section numbers as the project file counts them, from 1. writeAll and readText both walk this
// list, so the reader meets the sections in the same order the writer put them down.
const int kFunctionSections[] = {3, 4, 5, 16, 17, 18, 19, 20, 21, 22, 23, 30, 31, 36, 37, 43, 44, 45};

// Writes one section's body with no heading line, so an expectation holds only the data lines of
// that section.
std::string writeFunctionSection(const Model& m, int n) {
  TextBuffer out;
  SetupWriter w(out);
  WriteFunctionsSection(n, m, w);
  return out.str();
}

// Every section of these tables with its heading, as the frame writes them.
std::string writeAll(const Model& m, int* progress = nullptr) {
  TextBuffer out;
  SetupWriter w(out);
  for (int n : kFunctionSections) {
    // ProjectSections is indexed from 0 while section numbers start at 1, hence n - 1.
    w.line(ProjectSections()[n - 1].heading);
    WriteFunctionsSection(n, m, w);
  }
  // The writer's progress count is read once all sections are written; a caller that passes no
  // pointer does without it.
  if (progress != nullptr) *progress = w.progressCount();
  return out.str();
}

// Outcome of one read. skipped counts the values the reader passed over, and an empty error means
// every listed section was read to its end.
struct FunctionReadResult {
  int skipped = 0;
  std::string error;  // heading of the section that stopped the reading
};

// Reads the given sections in order, each after its heading line, into m. The first
// ProjectReadError ends the loop and its message becomes the error, so later sections keep what
// the model already held.
FunctionReadResult readText(Model& m, const std::string& text, const std::vector<int>& sections,
                    ReadMode mode = ReadMode::Stopping, MessageLog* log = nullptr) {
  LineReader lines(text);
  SetupReader r(lines, mode, 11104);
  r.setLog(log);
  FunctionReadResult result;
  try {
    for (int n : sections) {
      // Consumes the heading line. The list passed in must follow the text's section order, or
      // each body is read as the wrong section.
      r.heading();
      ReadFunctionsSection(n, m, r);
    }
  } catch (const ProjectReadError& e) {
    result.error = e.what();
  }
  // Taken after the catch, so a read that stopped still reports what it skipped before stopping.
  result.skipped = r.skipped();
  return result;
}

using test::repeat;

}  // namespace

// Byte-exact bodies of every function section in a new project. Each value ends with "\r" and each
// line with "\r\n", so an empty value is a bare "\r".
TEST(FunctionsSections, NewProjectWritesTheDefaults) {
  auto m = test::NewProjectModel();
  std::string weather3, weather4, weather5;
  for (int w = 0; w < 32; ++w) {
    // Each of the 32 weather records appends its run of values to the same line; the three strings
    // build the bodies of sections 3, 4 and 5 record by record.
    weather3 += "0\r\r" + repeat("1\r", 8) + "0\r0\rnicht warten\rnicht wiederholen\rnicht warten\rnicht wiederholen\r" +
                repeat("0\r", 12) + "1\r";
    // Gate outputs default to 328 plus the record index: record 0 writes "328\r328\r0\r" and
    // record 31 writes "359\r359\r0\r". The 2 on the second line of section 4 matches the default
    // station type.
    weather4 += Dec(328 + w) + "\r" + Dec(328 + w) + "\r0\r";
    weather5 += repeat("0\r", 7) + "---\r" + repeat("dummy\r", 8);
  }
  const std::pair<int, std::string> cases[] = {
      {3, weather3 + "\r\n"},
      {4, weather4 + "\r\n2\r\n"},
      {5, weather5 + "\r\n"},
      {16, "Dummy\r\n" + repeat("Zweck...\r\n", 4)},
      {17, repeat("\r\n", 4)},
      {18, repeat("\r", 512) + "\r\n"},
      {19, "0\r\n-1\r\n-1\r\n-1\r\n0\r\n"},
      {20, repeat("1\r", 256) + "\r\n"},
      {21, repeat("0\r", 1024) + "\r\n" + repeat("\r", 1280) + "\r\n"},
      {22, repeat("\r" + repeat("0\r", 5), 12) + "\r\n" + repeat("0\r", 24) + "\r\n"},
      {23, repeat("0\r", 18) + "\r\n"},
      {30, repeat("\r", 64) + "\r\n"},
      {31, repeat("\r", 256) + "\r\n"},
      {36, repeat("0\r\r0\r0\r0\r0\r00000100\rnicht warten\rnicht warten\rnicht wiederholen\rnicht wiederholen\r", 32) +
               "\r\n"},
      {37, repeat("0\r\r0\r0\r0\r0\r0\r0\r3\r0\r\r\r", 64) + "\r\n"},
      {43, repeat("\r", 128) + "\r\n"},
      {44, "\r\n"},
      {45, "\r\n"},
  };
  // Each section is compared on its own, so a failure names its section number.
  for (const auto& [n, expected] : cases) EXPECT_EQ(writeFunctionSection(*m, n), expected) << "section " << n;
}

TEST(FunctionsSections, WriterOrderAndProgress) {
  auto m = test::NewProjectModel();
  FunctionsData& f = m->functions;
  // Date states go date line by date line; function-module types are written as stored.
  f.clockDateState[0][3] = 2;
  f.clockDateState[1][0] = 1;
  f.functionModuleType[0] = "16";
  f.functionModuleType[1] = "5";
  f.clockEntryTimeText[1] = "Untergang + Zufall";
  f.clockRandomEarlierText[1] = "00.30.00";
  const std::string s22 = writeFunctionSection(*m, 22);
  EXPECT_EQ(s22.substr(0, 22), "\r0\r0\r0\r0\r2\r\r0\r1\r0\r0\r0\r");
  const std::string s37 = writeFunctionSection(*m, 37);
  // The stored type strings appear unchanged: "16" in module 0's record and "5" in module 1's.
  EXPECT_EQ(s37.substr(0, 22), "0\r\r0\r0\r0\r0\r0\r16\r3\r0\r\r\r");
  EXPECT_EQ(s37.substr(22, 21), "0\r\r0\r0\r0\r0\r0\r5\r3\r0\r\r\r");

  int progress = 0;
  const std::string text = writeAll(*m, &progress);
  EXPECT_EQ(progress, 2);  // one inside each of the two-line clock sections

  auto back = test::NewProjectModel();
  // Reading every section back in writeAll's order restores record 1's clock texts, and the
  // random-later text that was never set stays empty.
  ASSERT_EQ(readText(*back, text, {std::begin(kFunctionSections), std::end(kFunctionSections)}).error, "");
  EXPECT_EQ(back->functions.clockEntryTimeText[1], "Untergang + Zufall");
  EXPECT_EQ(back->functions.clockRandomEarlierText[1], "00.30.00");
  EXPECT_EQ(back->functions.clockRandomLaterText[1], "");
}

TEST(FunctionsSections, ReaderConversionsOfWeatherValues) {
  struct Case {
    const char* upper;
    const char* lower;
    float scale;
    const char* upperRead;
    const char* lowerRead;
  };
  const Case cases[] = {
      {"12.5", "13.5", 1.0f, "12", "14"},
      {"007", "-2", 1.0f, "7", "-2"},
      {"10", "25", 3.6f, "36", "90"},
  };
  for (const auto& c : cases) {
    auto m = test::NewProjectModel();
    m->functions.weatherWindUpper[3] = c.upper;
    m->functions.weatherWindLower[3] = c.lower;
    m->functions.weatherStationType = 3;
    const std::string text = writeAll(*m);
    auto back = test::NewProjectModel();
    back->project.weatherSpeedScale = c.scale;
    ASSERT_EQ(readText(*back, text, {3, 4, 5}).error, "");
    EXPECT_EQ(back->functions.weatherWindUpper[3], c.upperRead) << c.upper;
    EXPECT_EQ(back->functions.weatherWindLower[3], c.lowerRead) << c.lower;
    // Index 2 is not set here. It reads back as "1" at scale 1.0 and as "4" at scale 3.6, so the
    // reader converts every wind value it reads, not just the one that was changed.
    EXPECT_EQ(back->functions.weatherWindUpper[2], c.scale == 1.0f ? "1" : "4");
    EXPECT_EQ(back->functions.weatherStationType, 3);
  }
}

TEST(FunctionsSections, ThermostatMatrixLineForm) {
  auto m = test::NewProjectModel();
  FunctionsData& f = m->functions;
  f.thermostatSensorAddress[0] = "12";
  f.thermostatRegSwitchLink[1][511] = 1;
  // Only thermostat 0 has a sensor address, so only its two link rows (0 and 1) of 512 cells are
  // written, one digit per cell. That gives 1024 digits, with row 1 cell 511 as the last one.
  EXPECT_EQ(writeFunctionSection(*m, 44), std::string(1023, '0') + "1\r\r\n");
  // No cell of the second matrix is set yet, so its line is 1024 zeros.
  EXPECT_EQ(writeFunctionSection(*m, 45), std::string(1024, '0') + "\r\r\n");
  // A cell outside 0..9 keeps every later cell in its place.
  f.thermostatDezSwitchLink[0][0] = 12;
  f.thermostatDezSwitchLink[1][0] = -1;
  // Each cell is one character: 12 comes out as "1" and -1 as "0", and the line stays 1024 digits
  // long.
  EXPECT_EQ(writeFunctionSection(*m, 45), "10" + std::string(1022, '0') + "\r\r\n");
  // A thermostat with a name but no address is one empty value and comes back with defaults.
  f.thermostatName[5] = "Flur";
  f.thermostatRegSwitchLink[10][3] = 1;
  const std::string s43 = writeFunctionSection(*m, 43);
  // The section opens with thermostat 0's address "12" and its first value.
  EXPECT_EQ(s43.substr(0, 5), "12\r0\r");
  // 161 breaks down as the "\r" after the address, 32 more values of thermostat 0, one empty value
  // for each of the other 127 thermostats, and the "\r" of the line end.
  EXPECT_EQ(std::count(s43.begin(), s43.end(), '\r'), 1 + 32 + 127 + 1);
  // Thermostat 5, with a name but no address, is one of the 127 empty values at the end, written
  // just like the unused thermostats.
  EXPECT_EQ(s43.substr(s43.size() - 129), repeat("\r", 128) + "\n");
  auto back = test::NewProjectModel();
  ASSERT_EQ(readText(*back, writeAll(*m), {std::begin(kFunctionSections), std::end(kFunctionSections)}).error, "");
  // On reading back, thermostat 5's name and link row are gone. Thermostat 0's written link
  // returns, and the cell written from 12 reads as 1.
  EXPECT_EQ(back->functions.thermostatName[5], "");
  EXPECT_EQ(back->functions.thermostatRegSwitchLink[10][3], 0);
  EXPECT_EQ(back->functions.thermostatRegSwitchLink[1][511], 1);
  EXPECT_EQ(back->functions.thermostatDezSwitchLink[0][0], 1);
}

TEST(FunctionsSections, ThermostatDigitsAndDecimalCommas) {
  const std::string digits = "22" + std::string(1022, '0');  // valve and alarm of output 0 hold 2
  // Thermostat 0 in use: 19 texts from "enabled" to the heat-up timeout (the hysteresis "0,8" among them),
  // then the weight, the lower alarm limit and 11 more decimal values.
  const auto thermostatText = [&](const std::string& weight, const std::string& alarm) {
    // Builds sections 43 to 45 under the headings H43, H44 and H45. The reader's error messages
    // carry the heading, which the failing cases below search for.
    return "H43\r\n12\r" + repeat("x\r", 13) + "0,8\r" + repeat("x\r", 5) + weight + "\r" + alarm + "\r" +
           repeat("7.0\r", 11) + repeat("\r", 127) + "\r\nH44\r\n" + digits + "\r\r\nH45\r\n" + digits + "\r\r\n";
  };
  auto m = test::NewProjectModel();
  MessageLog log;
  // A decimal comma becomes a point, so "21,5" is stored as "21.5", while the blanks around the
  // alarm limit are kept as written.
  ASSERT_EQ(readText(*m, thermostatText("21,5", " -1.5 "), {43, 44, 45}, ReadMode::Stopping, &log).error, "");
  const FunctionsData& f = m->functions;
  EXPECT_EQ(f.thermostatHysteresis[0], "0.8");
  EXPECT_EQ(f.thermostatMeanWeight1[0], "21.5");
  EXPECT_EQ(f.thermostatAlarmLowerLimit[0], " -1.5 ");
  EXPECT_EQ(f.thermostatSetbackRangeTop[0], "7.0");
  // The valve polarity is one of the texts, not the decimal values, so "x" is stored as given.
  EXPECT_EQ(f.thermostatValvePolarity[0], "x");
  EXPECT_EQ(log.counter(), 3);  // two notices
  EXPECT_EQ(f.thermostatRegSwitchLink[0][0], 2);
  EXPECT_EQ(f.thermostatRegSwitchLink[1][0], 1);
  EXPECT_EQ(f.thermostatDezSwitchLink[0][0], 2);
  EXPECT_EQ(f.thermostatDezSwitchLink[1][0], 2);
  // Thermostat 1's record is a single empty value, so its address stays empty.
  EXPECT_EQ(f.thermostatSensorAddress[1], "");

  // A decimal value that is no number even with its comma repaired stops the reading, or keeps the value of
  // a new project when values are passed over.
  for (const char* bad : {"1,5,0", "x", "", "1e2"}) {
    // In Stopping mode a bad weight ends the read, and the error names H43. In Skipping mode a bad
    // alarm limit counts as one skipped value and keeps the new-project "6.0", while the weight
    // before it is still stored. "1e2" is rejected like the others.
    auto stopped = test::NewProjectModel();
    EXPECT_NE(readText(*stopped, thermostatText(bad, "6"), {43, 44, 45}).error.find("H43"), std::string::npos) << bad;
    auto skipped = test::NewProjectModel();
    const auto r = readText(*skipped, thermostatText("2", bad), {43, 44, 45}, ReadMode::Skipping);
    EXPECT_EQ(r.skipped, 1) << bad;
    EXPECT_EQ(skipped->functions.thermostatMeanWeight1[0], "2");
    EXPECT_EQ(skipped->functions.thermostatAlarmLowerLimit[0], "6.0") << bad;
  }
}

TEST(FunctionsSections, DamagedLinesAreReadErrors) {
  // Thermostat 2 gets an address, so both matrix lines carry 1024 digits that can then be damaged.
  auto base = test::NewProjectModel();
  base->functions.thermostatSensorAddress[2] = "40";
  const std::string good = writeAll(*base);
  // Replaces the data line after the first occurrence of heading and keeps that line's "\r\n". The
  // heading text must first appear as a heading line, not inside the data.
  const auto replaceLine = [&](const std::string& heading, const std::string& data) {
    const std::size_t h = good.find(heading);
    const std::size_t start = good.find("\r\n", h) + 2;
    const std::size_t end = good.find("\r\n", start);
    return good.substr(0, start) + data + good.substr(end);
  };
  const std::string h44 = "Thermo ----> Switch-Matrix (REG)";
  struct Case {
    const char* what;
    std::string text;
    std::string heading;
  };
  // Each case damages one line or cuts the file, and the error must contain the heading of the
  // affected section. 40000 is above 32767. In the cut file the text stops before the timer-times
  // heading, yet the error names "Timer: Texte".
  const Case cases[] = {
      {"short digit text", replaceLine(h44, std::string(1023, '0') + "\r"), h44},
      {"blank in digits", replaceLine(h44, "0 " + std::string(1022, '0') + "\r"), h44},
      {"logic line short", replaceLine("Logic: Parameter", repeat("0\r", 351)), "Logic: Parameter"},
      {"weather mode not a number", replaceLine("Wetterparameter", "0\r\r" + repeat("1\r", 14) + "x\r"), "Wetterparameter"},
      {"wind not a number", replaceLine("Wetterparameter", "0\r\r" + repeat("1\r", 6) + "abc\r"), "Wetterparameter"},
      {"sync mode beyond 16 bits", replaceLine("Manuelle Schaltuhrauswahl", "0\r\n-1\r\n-1\r\n-1\r\n40000"), "Manuelle"},
      {"file ends", good.substr(0, good.find("----- Timer: Zeiten")), "Timer: Texte"},
  };
  for (const auto& c : cases) {
    auto m = test::NewProjectModel();
    const auto r = readText(*m, c.text, {std::begin(kFunctionSections), std::end(kFunctionSections)});
    EXPECT_NE(r.error.find(c.heading), std::string::npos) << c.what << ": " << r.error;
  }
  // Surplus values at the end of a list line are ignored.
  auto m = test::NewProjectModel();
  // Extra values after the last timer name do not stop the read, and timer 63 still gets its name.
  EXPECT_EQ(readText(*m, replaceLine("Timer: Texte", repeat("T\r", 70)), {std::begin(kFunctionSections), std::end(kFunctionSections)}).error,
            "");
  EXPECT_EQ(m->functions.timerName[63], "T");
  // Skipping mode: the failing values keep their defaults and the reading goes on.
  auto s = test::NewProjectModel();
  // In Skipping mode the damaged logic line counts two skipped values but does not stop the read.
  // The description in it is stored, record 31's repeat time keeps its default, and later sections
  // such as thermostat 2's address are still read.
  const auto r = readText(*s, replaceLine("Logic: Parameter", "1\rA\r" + repeat("0\r", 348)),
                          {std::begin(kFunctionSections), std::end(kFunctionSections)}, ReadMode::Skipping);
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.skipped, 2);
  EXPECT_EQ(s->functions.logicDescription[0], "A");
  EXPECT_EQ(s->functions.logicRepeatTime2[31], "nicht wiederholen");
  EXPECT_EQ(s->functions.thermostatSensorAddress[2], "40");
}

// A fixed seed fills the same tables on every run. Writing, reading and writing again must give
// identical text and an equal model, with nothing in the log.
TEST(FunctionsSections, RandomTablesRoundTrip) {
  auto m = test::NewProjectModel();
  test::RandomFill fill(20240611, 0, 12);
  test::FillFunctions(*m, fill);

  const std::string written = writeAll(*m);
  auto back = test::NewProjectModel();
  MessageLog log;
  ASSERT_EQ(readText(*back, written, {std::begin(kFunctionSections), std::end(kFunctionSections)}, ReadMode::Stopping, &log).error, "");
  EXPECT_EQ(writeAll(*back), written);
  EXPECT_TRUE(back->functions == m->functions);
  EXPECT_EQ(log.text(), "");
}
