/*
 * Checks the actuator part of the project model: the defaults of a new project, the exact text
 * each actuator section writes, how those sections read back under different file versions and
 * read modes, and the helper routines that reset, move, label and convert actuator values.
 * Sections are written through a SetupWriter into a TextBuffer and read through a LineReader
 * wrapped in a SetupReader. The reader's mode follows from the file version, and its skipped()
 * count shows how many statements were passed over instead of stopping the read. Each test builds
 * its own model from NewProjectModel, so the tests share no state.
 */
#include "model/actuators.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "projectfile/sections.h"
#include "projectfile/setup_reader.h"
#include "projectfile/setup_writer.h"
#include "support/random_model.h"
#include "support/new_project_model.h"
#include "support/expected_text.h"

using namespace zav;

namespace {

// All actuator section numbers, in one fixed order. The round trip writes them back to back into
// one text and reads them with a single reader in the same order, so each section must take
// exactly its own lines.
constexpr int kActuatorSections[] = {8, 9, 10, 11, 12, 13, 14, 15, 38, 39, 40, 41, 42};

// The result holds only the section's data line or lines, with no heading. DezMotorShortForm and
// BadNumbersStopOrArePassedOver therefore put the heading in front themselves.
std::string writeActuatorSection(const Model& m, int number) {
  TextBuffer out;
  SetupWriter w(out);
  WriteActuatorsSection(number, m, w);
  return out.str();
}

// Versions from 11102 on read in Stopping mode, older ones in Skipping mode. For example, 11101
// passes a bad value over and counts it, while 11104 throws ProjectReadError at the same value.
ReadMode modeOf(int version) { return version >= 11102 ? ReadMode::Stopping : ReadMode::Skipping; }

// Reads one section's data line(s); returns the number of statements passed over.
int readSection(Model& m, int number, std::string text, int version) {
  // No heading is read here, so the text must start directly with the section's data.
  LineReader lines(std::move(text));
  SetupReader r(lines, modeOf(version), version);
  ReadActuatorsSection(number, m, r);
  // A result of 0 means every value of the text was taken. Each refused or missing value adds one.
  return r.skipped();
}

// The list line cut after `values` values, ended again by CR LF.
std::string truncateList(const std::string& line, std::size_t values) {
  // Every value ends in CR, so stepping past the n-th CR keeps exactly n values. For example,
  // values=2 on "a\rb\rc\r\r\n" gives "a\rb\r" plus CR LF.
  std::size_t pos = 0;
  for (std::size_t i = 0; i < values; ++i) pos = line.find('\r', pos) + 1;
  return line.substr(0, pos) + "\r\n";
}

using test::repeat;

}  // namespace

// Spot checks of the lists and tables a new project fills, including the gaps in the technology
// list and the exact ends of the run of flag texts.
TEST(ActuatorDefaults, NewProjectTablesAndLists) {
  auto m = test::NewProjectModel();
  const auto& a = m->actuators;
  EXPECT_EQ(a.technologyList[0], "00Switch 8");
  EXPECT_EQ(a.technologyList[6], "06Motor 4 x 24 VDC G2");
  EXPECT_EQ(a.technologyList[26], "26Dimmer 0917.2 (alt)");
  EXPECT_EQ(a.technologyList[42], "42Schaltaktor DEZ S/M");
  for (int empty : {8, 19, 27, 39, 43, 49}) EXPECT_EQ(a.technologyList[empty], "") << empty;
  // Entries with non-ASCII characters are compared through ansi(), while plain ASCII entries are
  // compared directly.
  EXPECT_EQ(a.driveTypeList[0], ansi("00Lamellenstore 90°/0°"));
  EXPECT_EQ(a.driveTypeList[8], ansi("08Lüftungsklappe"));
  EXPECT_EQ(a.driveTypeList[11], "11Poolabdeckung");

  // Entries 328 to 359 carry the numbered flag texts 0 to 31. Their neighbours 327 and 360 stay
  // empty, so the run is exactly 32 entries long.
  EXPECT_EQ(a.switchOutputText[327], "");
  EXPECT_EQ(a.switchOutputText[328], "Flag Wetterfunktion 0");
  EXPECT_EQ(a.switchOutputText[359], "Flag Wetterfunktion 31");
  EXPECT_EQ(a.switchOutputText[360], "");
  EXPECT_EQ(a.switchModuleTechnology[63], "00Switch 8");
  EXPECT_EQ(a.dimmerModuleTechnology[31], "20Dim 4 x 300 VA");
  EXPECT_EQ(a.dezActuatorTechnology[255], "40Schaltaktor DEZ S/S");
  EXPECT_EQ(a.regMotorParameters.driveType[507], ansi("00Lamellenstore 90°/0°"));
  EXPECT_EQ(a.dezMotorParameters.lowerLimitPosition[511], "1000");
  // The same value appears as the colour of every output in the section 39 line that a new project
  // writes.
  EXPECT_EQ(a.dezOutputColour[0], -2147483643);
}

// What a new project writes, byte for byte.
TEST(ActuatorSections, NewProjectLines) {
  auto m = test::NewProjectModel();
  // One audio slot as section 38 writes it: an empty field, 5, 28 empty fields, then five reserve
  // names. A new project repeats it for 32 slots.
  const std::string slot = "\r5\r" + std::string(28, '\r') + "Reserve_1\rReserve_2\rReserve_3\rReserve_4\rReserve_5\r";
  // One motor set as a new project writes it: 23 values starting with drive type entry 0. Section
  // 10 repeats it 256 times and section 41 repeats it 512 times.
  const std::string motorSet = ansi("00Lamellenstore 90°/0°") +
                               "\r02m00s.000\r00m02s.000\r6\r00m00s.300\r00m00s.300\r00m00s.300\r00m00s.500\r"
                               "00m00s.100\r00m00s.100\r00m02s.000\r0\r1000\r00\r00\r00\r00\r00\r0\r0\r0\r0\r0\r";
  const std::pair<int, std::string> cases[] = {
      {9, repeat("0\r", 512) + "\r\n"},
      {10, repeat(motorSet, 256) + "\r\n"},
      {11, repeat("\r00Switch 8\r", 64) + "\r\n"},
      {13, repeat("0\r", 128) + "\r\n"},
      {14, repeat("0\r0\r2\r100\r1\r", 128) + "\r\n"},
      {15, repeat("\r20Dim 4 x 300 VA\r", 32) + "\r\n"},
      {38, repeat(slot, 32) + "\r\n"},
      {39, repeat("\r-2147483643\r-\r0\r", 512) + "\r\n"},
      {41, repeat(motorSet, 512) + "\r\n"},
      {42, repeat("\r40Schaltaktor DEZ S/S\r", 256) + "\r\n"},
  };
  // Each list line ends with an empty last field followed by CR LF, which is why every expected
  // text closes with "\r\n" after the final CR.
  for (const auto& [section, expected] : cases) EXPECT_EQ(writeActuatorSection(*m, section), expected) << section;

  // Section 8 writes each output as text, colour and tag. A new project's first output is an empty
  // text, colour -2147483643 and tag "-". The last flag text is checked together with the colour
  // and tag that follow it.
  const std::string s8 = writeActuatorSection(*m, 8);
  EXPECT_EQ(s8.substr(0, 15), "\r-2147483643\r-\r");
  EXPECT_NE(s8.find("Flag Wetterfunktion 31\r-2147483643\r-\r"), std::string::npos);
}

// Every saved actuator table filled with random valid values comes back identical.
TEST(ActuatorSections, RandomModelRoundTrips) {
  auto src = test::NewProjectModel();
  // A fixed seed makes the random values the same on every run.
  test::RandomFill fill(20240611, 0, 11);
  test::FillActuators(*src, fill);
  auto& a = src->actuators;
  // The extremes check that colours keep the full 32-bit range and restart states the full 16-bit
  // range through their text form.
  a.switchOutputColour[0] = INT32_MIN, a.switchOutputColour[1] = INT32_MAX;
  a.dezRestartState[0] = INT16_MIN, a.dezRestartState[1] = INT16_MAX;

  std::string file;
  for (int s : kActuatorSections) file += writeActuatorSection(*src, s);
  auto dst = test::NewProjectModel();
  LineReader lines(file);
  // Stopping mode at 11104 turns any value that fails to read into a thrown error instead of a
  // silent default.
  SetupReader r(lines, ReadMode::Stopping, 11104);
  for (int s : kActuatorSections) ReadActuatorsSection(s, *dst, r);
  // atEnd() proves that the sections together consumed every line written and nothing was left
  // over.
  EXPECT_TRUE(lines.atEnd());
  EXPECT_TRUE(dst->actuators == src->actuators);
  // Besides model equality, writing the model that was read must give the same bytes again.
  for (int s : kActuatorSections) EXPECT_EQ(writeActuatorSection(*dst, s), writeActuatorSection(*src, s)) << s;
}

// CR and LF inside a text each become one blank, so a text can never split the line, while a tab
// stays. For example, "Licht\r\nKueche" reads back as "Licht  Kueche" with two blanks.
TEST(ActuatorSections, LineBreaksInTextsAreWrittenAsBlanks) {
  auto m = test::NewProjectModel();
  m->actuators.upnpSlotFriendlyName[0] = "Wohn\rzimmer\n\tPlayer";
  m->actuators.upnpSlotModelName[0] = "Model";
  m->actuators.switchOutputText[5] = "Licht\r\nKueche";
  auto back = test::NewProjectModel();
  readSection(*back, 38, writeActuatorSection(*m, 38), 11104);
  readSection(*back, 8, writeActuatorSection(*m, 8), 11104);
  EXPECT_EQ(back->actuators.upnpSlotFriendlyName[0], "Wohn zimmer \tPlayer");
  EXPECT_EQ(back->actuators.upnpSlotModelName[0], "Model");
  // The neighbouring slot and the colour of output 5 show that the fields stayed aligned after the
  // characters were replaced.
  EXPECT_EQ(back->actuators.upnpSlotVolumeStep[1], "5");
  EXPECT_EQ(back->actuators.switchOutputText[5], "Licht  Kueche");
  EXPECT_EQ(back->actuators.switchOutputColour[5], -2147483643);
}

// Section 10: the module stride depends on the file version.
TEST(ActuatorSections, RegMotorSetsLandByFileVersion) {
  auto src = test::NewProjectModel();
  src->actuators.regMotorParameters.runTime[8] = "07m07s.007";    // module 1, motor 0: the 5th set of the line
  src->actuators.regMotorParameters.runTime[507] = "09m09s.009";  // module 63, motor 3: the last set
  const std::string line = writeActuatorSection(*src, 10);
  // From 11103 on, set k of the line lands at module*8+motor; before that it lands at
  // module*4+motor. For example, module 63, motor 3 gives 507 under the newer versions and 255
  // under the older ones.
  const struct {
    int version;
    std::size_t module1, module63;
  } cases[] = {{11104, 8, 507}, {11103, 8, 507}, {11102, 4, 255}, {11000, 4, 255}};
  for (const auto& c : cases) {
    auto m = test::NewProjectModel();
    // The line holds all 256 sets, so no version passes any value over.
    EXPECT_EQ(readSection(*m, 10, line, c.version), 0);
    const auto& run = m->actuators.regMotorParameters.runTime;
    EXPECT_EQ(run[c.module1], "07m07s.007") << c.version;
    EXPECT_EQ(run[c.module63], "09m09s.009") << c.version;
    // The slot the other stride would have filled keeps its default. Under the short stride, entry
    // 507 is never reached at all.
    const std::size_t other = c.module1 == 8 ? 4 : 8;
    EXPECT_EQ(run[other], "02m00s.000") << c.version;
    if (c.module63 == 255) {
      EXPECT_EQ(run[507], "02m00s.000");
    }
  }
}

// Section 41 may end right after address 127; anywhere else a short line is a read error.
TEST(ActuatorSections, DezMotorShortForm) {
  auto src = test::NewProjectModel();
  // Each set gets a distinct step count (n mod 7), so it is visible which sets were read. Sets cut
  // off from the line keep the default "6".
  for (std::size_t n = 0; n < 512; ++n) src->actuators.dezMotorParameters.stepCount[n] = std::to_string(n % 7);
  const std::string full = writeActuatorSection(*src, 41);
  const std::string heading = "----- Schaltaktoren DEZ: Motor-G2-Parameter -----";
  const struct {
    int addresses;
    int version;
    bool error;
  } cases[] = {{128, 11104, false}, {128, 11000, false}, {101, 11104, true},
               {129, 11104, true},  {101, 11101, false}, {256, 11104, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.addresses) + " addresses, version " + std::to_string(c.version));
    auto m = test::NewProjectModel();
    const std::size_t sets = static_cast<std::size_t>(c.addresses) * 2;
    // The line is cut after sets*23 values, 23 being the number of values in one motor set.
    LineReader lines(heading + "\r\n" + truncateList(full, sets * 23));
    SetupReader r(lines, modeOf(c.version), c.version);
    // The heading is consumed first, and a thrown read error carries this heading as its message.
    r.heading();
    if (c.error) {
      try {
        ReadActuatorsSection(41, *m, r);
        ADD_FAILURE() << "no read error";
      } catch (const ProjectReadError& e) {
        EXPECT_EQ(e.what(), heading);
      }
      continue;
    }
    ReadActuatorsSection(41, *m, r);
    // Only incomplete forms leave statements passed over. The 128 and 256 forms read without a
    // skip, even at 11000.
    EXPECT_EQ(r.skipped() > 0, c.addresses != 128 && c.addresses != 256);
    const auto& steps = m->actuators.dezMotorParameters.stepCount;
    for (std::size_t n = 0; n < 512; ++n)
      ASSERT_EQ(steps[n], n < sets ? std::to_string(n % 7) : "6") << n;
  }
}

// The first output's colour "abc" is not a number. In Stopping mode it throws, and the text "A"
// stored before it stays. In Skipping mode only that colour is passed over and keeps its default,
// and reading continues with tag "T".
TEST(ActuatorSections, BadNumbersStopOrArePassedOver) {
  const std::string heading = "----- Schaltaktoren REG: Text, Farbe und Tag -----";
  const std::string line = "A\rabc\rT\rB\r7\rU\r" + repeat("\r0\r-\r", 510) + "\r\n";
  {
    auto m = test::NewProjectModel();
    LineReader lines(heading + "\r\n" + line);
    SetupReader r(lines, ReadMode::Stopping, 11104);
    r.heading();
    EXPECT_THROW(ReadActuatorsSection(8, *m, r), ProjectReadError);
    EXPECT_EQ(m->actuators.switchOutputText[0], "A");  // what was read before stays
  }
  auto m = test::NewProjectModel();
  EXPECT_EQ(readSection(*m, 8, line, 11101), 1);
  const auto& a = m->actuators;
  EXPECT_EQ(a.switchOutputColour[0], -2147483643);
  EXPECT_EQ(a.switchOutputTag[0], "T");
  EXPECT_EQ(a.switchOutputText[1], "B");
  EXPECT_EQ(a.switchOutputColour[1], 7);
  // Entry 328 holds a flag text in a new project. Here it is overwritten by the empty text from
  // the line, so every output was read.
  EXPECT_EQ(a.switchOutputText[328], "");

  // 16-bit restart states refuse what does not fit; the file ending early leaves everything as it was.
  auto n = test::NewProjectModel();
  // 70000 does not fit 16 bits. At 11101 it is skipped, so entry 0 keeps 0 while the other 511
  // entries read 2.
  EXPECT_EQ(readSection(*n, 9, "70000\r" + repeat("2\r", 511) + "\r\n", 11101), 1);
  EXPECT_EQ(n->actuators.switchRestartState[0], 0);
  EXPECT_EQ(n->actuators.switchRestartState[511], 2);
  // An empty text for section 40 counts as one passed-over statement in Skipping mode and throws
  // in Stopping mode.
  EXPECT_EQ(readSection(*n, 40, "", 11101), 1);
  EXPECT_THROW(readSection(*n, 40, "", 11104), ProjectReadError);
}

// Only the curve, the limits and the manual speed of channels first..last are set, to "0", "2",
// "100" and "1". Texts, tags, restart state and operating mode keep their values, and a reversed
// range resets nothing.
TEST(ActuatorRoutines, DimmerChannelDefaultsResetOnlyTheRange) {
  const struct {
    int first, last, lo, hi;  // channels lo..hi reset
  } cases[] = {{4, 7, 4, 7}, {124, 127, 124, 127}, {7, 4, 0, -1}};
  for (const auto& c : cases) {
    auto m = test::NewProjectModel();
    auto& a = m->actuators;
    for (auto* t : {&a.dimmerCurveSetting, &a.dimmerLowerLimit, &a.dimmerUpperLimit, &a.dimmerManualSpeed,
                    &a.dimmerOutputText, &a.dimmerOutputTag})
      t->fill("x");
    a.dimmerRestartState.fill(50);
    a.dimmerOperatingMode.fill(1);
    SetDimmerChannelDefaults(*m, c.first, c.last);
    for (int ch = 0; ch < 128; ++ch) {
      const auto i = static_cast<std::size_t>(ch);
      const bool reset = ch >= c.lo && ch <= c.hi;
      EXPECT_EQ(a.dimmerCurveSetting[i], reset ? "0" : "x") << c.first << ".." << c.last << " @" << ch;
      EXPECT_EQ(a.dimmerLowerLimit[i], reset ? "2" : "x");
      EXPECT_EQ(a.dimmerUpperLimit[i], reset ? "100" : "x");
      EXPECT_EQ(a.dimmerManualSpeed[i], reset ? "1" : "x");
      EXPECT_EQ(a.dimmerOutputText[i], "x");
      EXPECT_EQ(a.dimmerOutputTag[i], "x");
      EXPECT_EQ(a.dimmerRestartState[i], 50);
      EXPECT_EQ(a.dimmerOperatingMode[i], 1);
    }
  }
}

TEST(ActuatorRoutines, MotorDefaultsAndMoves) {
  auto m = test::NewProjectModel();
  auto& reg = m->actuators.regMotorParameters;
  auto& dez = m->actuators.dezMotorParameters;
  // Every field of both tables gets a marker naming its table and field number, so any reset or
  // copy shows where each value came from.
  for (int f = 0; f < MotorParameterTables::kFields; ++f) {
    reg.field(f).fill("r" + std::to_string(f));
    dez.field(f).fill("d" + std::to_string(f));
  }
  dez.keyFunction[10] = "2";

  // The drive type default is the list's entry 0 as it stands.
  m->actuators.driveTypeList[0] = "00Neu";
  // Only REG set 8 is reset. Its neighbours 7 and 9 and the DEZ table keep their markers.
  SetMotorG2DefaultsREG(*m, 8, 8);
  EXPECT_EQ(reg.driveType[8], "00Neu");
  EXPECT_EQ(reg.awningTension[8], "00m02s.000");
  EXPECT_EQ(reg.softEndSource[8], "00");
  EXPECT_EQ(reg.reserve2[8], "0");
  EXPECT_EQ(reg.driveType[7], "r0");
  EXPECT_EQ(reg.driveType[9], "r0");
  EXPECT_EQ(dez.driveType[8], "d0");

  // Set 40 takes all of set 10's values, including keyFunction "2" and the reserve2 marker "d22".
  // Set 10 then gets defaults, with the drive type taken from the current list entry "00Neu".
  MoveMotorG2ParamsDEZ(*m, 10, 40);
  EXPECT_EQ(dez.keyFunction[40], "2");
  EXPECT_EQ(dez.reserve2[40], "d22");
  EXPECT_EQ(dez.driveType[10], "00Neu");
  EXPECT_EQ(dez.runTime[10], "02m00s.000");
  EXPECT_EQ(dez.keyFunction[10], "0");

  // A move onto itself keeps the set; numbers outside 0..511 change nothing.
  const MotorParameterTables before = dez;
  MoveMotorG2ParamsDEZ(*m, 40, 40);
  MoveMotorG2ParamsDEZ(*m, 40, 512);
  MoveMotorG2ParamsDEZ(*m, -1, 40);
  EXPECT_TRUE(dez == before);
}

// Slot 3 is reset. Slots 32 and -1 lie outside the slots and change nothing. The found-device list
// is separate and keeps its entry.
TEST(ActuatorRoutines, ResetAudioSlotKeepsOtherSlotsAndFoundDevices) {
  auto m = test::NewProjectModel();
  auto& a = m->actuators;
  // The slot fields are numbered from 1 to kAudioSlotFields. upnpSlotReserve3 is filled on its
  // own, yet the reset also clears it.
  for (int f = 1; f <= ActuatorsData::kAudioSlotFields; ++f) a.upnpSlotField(f).fill("v");
  a.upnpSlotReserve3.fill("r");
  a.upnpFoundUuid[3] = "uuid:3";
  ResetAudioSlot(*m, 3);
  ResetAudioSlot(*m, 32);
  ResetAudioSlot(*m, -1);
  EXPECT_EQ(a.upnpSlotLocation[3], "");
  EXPECT_EQ(a.upnpSlotVolumeStep[3], "5");
  EXPECT_EQ(a.upnpSlotHasVolumeDown[3], "");
  EXPECT_EQ(a.upnpSlotReserve3[3], "");
  EXPECT_EQ(a.upnpSlotUuid[2], "v");
  EXPECT_EQ(a.upnpSlotReserve3[4], "r");
  EXPECT_EQ(a.upnpFoundUuid[3], "uuid:3");
}

// Codes 11 to 16 give the attributes of a live motor command, with position 300 and tilt 700
// passed in. Any other code gives empty text. Codes 15 and 16 end without the trailing blank the
// others have.
TEST(ActuatorRoutines, LiveMotorCommandAttributes) {
  const std::pair<int, const char*> cases[] = {
      {11, "command=\"halt\" relativePosition=\"-1\" relativeTilt=\"-1\" "},
      {12, "command=\"autoPositionAndTilt\" relativePosition=\"0\" relativeTilt=\"1000\" "},
      {13, "command=\"autoPositionAndTilt\" relativePosition=\"1000\" relativeTilt=\"0\" "},
      {14, "command=\"autoPosition\" relativePosition=\"300\" relativeTilt=\"-1\" "},
      {15, "command=\"autoTilt\" relativePosition=\"-1\" relativeTilt=\"700\""},
      {16, "command=\"autoPositionAndTilt\" relativePosition=\"300\" relativeTilt=\"700\""},
      {17, ""},
      {18, ""},
      {0, ""},
  };
  for (auto [code, expected] : cases) EXPECT_EQ(BuildLiveMotorCommandAttrs(code, 300, 700), expected) << code;
}

// Durations are written as minutes, seconds and milliseconds, with the minutes at least two digits
// and growing past 99. For example, 605020 ms is 10 min, 5 s and 20 ms, written "10m05s.020".
TEST(ActuatorConversions, MotorTimeText) {
  const std::pair<std::int32_t, const char*> both[] = {
      {605020, "10m05s.020"}, {120000, "02m00s.000"}, {300, "00m00s.300"},
      {3599999, "59m59s.999"}, {6000000, "100m00s.000"}, {0, "00m00s.000"}};
  for (auto [ms, text] : both) {
    EXPECT_EQ(FormatDurationMs(ms), text) << ms;
    EXPECT_EQ(ParseDurationMs(text), ms) << text;
  }
  EXPECT_EQ(FormatDurationMs(-5), "00m00s.000");

  // Empty text parses to 1000, and the unit letters are accepted in upper case. 35791 minutes,
  // which is 2147460000 ms, still fits 32 bits, but 35792 minutes, which is 2147520000 ms, does
  // not, so the parse fails.
  EXPECT_EQ(ParseDurationMs(""), 1000);
  EXPECT_EQ(ParseDurationMs("10M05S.020"), 605020);
  EXPECT_EQ(ParseDurationMs("35791m00s.000"), 2147460000);
  EXPECT_FALSE(ParseDurationMs("35792m00s.000"));  // beyond 32 bits
}

TEST(ActuatorConversions, LabelsAndCodes) {
  // Labels zero-pad their numbers: two digits for switch modules and dimmer channels, three digits
  // for DEZ outputs and actuators.
  EXPECT_EQ(SwitchOutputLabel(43), "o05-3");
  EXPECT_EQ(SwitchModuleLabel(63), "o63");
  EXPECT_EQ(DimmerChannelLabel(9), "d02-1");
  EXPECT_EQ(DezOutputLabel(15), "i007-1");
  EXPECT_EQ(DezActuatorLabel(255), "i255");
  EXPECT_EQ(AudioSlotLabel(0), "A00");
  // A code needs two leading digits: "4", "x1a" and empty text give -1, while "42" alone is
  // enough.
  const std::pair<const char*, int> codes[] = {{"05Motor 4 x 230 VAC G2", 5}, {"42", 42}, {"4", -1}, {"x1a", -1}, {"", -1}};
  for (auto [entry, code] : codes) EXPECT_EQ(CodedListCode(entry), code) << entry;
}

// The first character is the flag ("0" or "1") and the rest is the number. Only some numbers are
// accepted: 639 and 837 but not 640 or 833, and 1345 but not 1346. Flag "2", a single character,
// empty text, signs, blanks and overlong digit runs are refused.
TEST(ActuatorConversions, LockSourceText) {
  const std::pair<const char*, std::optional<LockSource>> cases[] = {
      {"00", LockSource{false, 0}},   {"1837", LockSource{true, 837}}, {"017", LockSource{false, 17}},
      {"1639", LockSource{true, 639}}, {"1345", LockSource{true, 345}}, {"11345", LockSource{true, 1345}},
      {"1640", std::nullopt},          {"1833", std::nullopt},          {"11346", std::nullopt},
      {"1", std::nullopt},             {"", std::nullopt},              {"25", std::nullopt},
      {"1-5", std::nullopt},           {"1 5", std::nullopt},           {"19999999999", std::nullopt}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseLockSource(text), expected) << text;
  EXPECT_EQ(FormatLockSource(true, 837), "1837");
  EXPECT_EQ(FormatLockSource(false, 0), "00");
}
