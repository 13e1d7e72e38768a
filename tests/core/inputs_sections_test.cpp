/*
 * Checks writing and reading of the input sections of the project file, numbered as in
 * kInputSections. writeInputSection and writeAllInputSections write through a SetupWriter into a
 * text buffer. readSections feeds that text to a SetupReader and reads the listed sections, in the
 * given order, into a fresh new project. Values end in "\r" and lines in "\r\n". In stopping mode
 * a damaged value throws ProjectReadError; in skipping mode the reader passes over it and counts
 * it.
 */
#include <gtest/gtest.h>


#include "model/model.h"
#include "model/new_project.h"
#include "projectfile/sections.h"
#include "projectfile/setup_reader.h"
#include "projectfile/setup_writer.h"
#include "support/random_model.h"
#include "support/new_project_model.h"
#include "support/expected_text.h"

using namespace zav;

namespace {

// The writing order; reading consumes the text in sequence, so the sections must be read back in
// this same order.
constexpr int kInputSections[] = {6, 7, 24, 25, 26, 27, 28, 29, 32, 33, 34, 35};

std::string writeInputSection(const Model& m, int number) {
  TextBuffer out;
  SetupWriter w(out);
  WriteInputsSection(number, m, w);
  return out.str();
}

std::string writeAllInputSections(const Model& m) {
  TextBuffer out;
  SetupWriter w(out);
  for (int n : kInputSections) WriteInputsSection(n, m, w);
  return out.str();
}

// Reads the given sections from `text` into a new project; the reader is returned for its counters.
struct InputReadResult {
  std::unique_ptr<Model> model;
  // How many values the reader passed over; this can only be nonzero in skipping mode.
  int skipped = 0;
};
InputReadResult readSections(const std::string& text, std::initializer_list<int> sections,
                        ReadMode mode = ReadMode::Stopping) {
  InputReadResult result{test::NewProjectModel()};
  LineReader lines(text);
  SetupReader r(lines, mode, 11104);
  for (int n : sections) ReadInputsSection(n, *result.model, r);
  result.skipped = r.skipped();
  return result;
}

using test::repeat;

}  // namespace

TEST(InputSections, NewProjectWritesTheDefaultLines) {
  auto m = test::NewProjectModel();
  // One app property record of 22 values, the same defaults as AppKeyProperties.
  const std::string appDefaults = "0\r0\r0\r0\r0\r0\r0\r\r0\r0\r\r640\r0\r\rOK\rAbbrechen\r\rOK\rAbbrechen\r0\r\r\r";
  const std::pair<int, std::string> expected[] = {
      {6, repeat("\r", 256) + "\r\n\r\n"},
      {7, repeat("\r", 512) + "\r\n"},
      {24, repeat("0\r", 256) + "\r\n"},
      {25, repeat("640\r", 1024) + "\r\n"},
      {26, "\r\n"},
      {27, "\r\n"},
      {28, "204\r50176\r16711680\r16777215\r56575\r16711858\r" + repeat("16711680\r", 6) + "\r\n"},
      {29, "\r\n"},
      {32, "\r\n" + repeat("0\r0\r\r", 16) + "\r\n"},
      {33, repeat("\r\n", 10) + repeat(appDefaults, 1024) + "\r\n"},
      {34, repeat(repeat("\r", 8) + repeat("0\r", 6), 4) + "\r\n"},
      {35, repeat("0\r---\r0\r192.168.000.000\r80\r---\r---\r120\r", 8) + "\r\n"},
  };
  // Section 6 is two lines: 256 empty values, then an empty line. Section 33 has ten empty lines
  // before 1024 property records, section 34 holds four camera records of 14 values, and section
  // 35 eight records of 8. Section 32 starts with an empty line while no combination has an area
  // text.
  for (const auto& [number, text] : expected) EXPECT_EQ(writeInputSection(*m, number), text) << "section " << number;
}

TEST(InputSections, ProgressStepsFallInsideCombinationsAndRadio) {
  auto m = test::NewProjectModel();
  for (int n : kInputSections) {
    TextBuffer out;
    SetupWriter w(out);
    WriteInputsSection(n, *m, w);
    // Only sections 6 and 32 step the progress counter, once each.
    EXPECT_EQ(w.progressCount(), (n == 6 || n == 32) ? 1 : 0) << n;
  }
}

TEST(InputSections, RgbParametersOfG1AndG2Slots) {
  auto m = test::NewProjectModel();
  InputsData& in = m->inputs;
  in.combinationArea[0] = "EG";
  in.slotDeviceType[0] = 1;
  in.slotButtonGeneration[0] = 2;  // G2 RGB at position 0, colours never changed
  // A G2 slot writes its generation, then its 8 key records, each with two colour values, two RGB
  // texts and two colour numbers.
  const std::string g2 = "2\r" + repeat("16711680\r16711680\r0&0&0&\r0&0&0&\r2\r2\r", 8) + "\r\n";
  EXPECT_EQ(writeInputSection(*m, 29), g2);

  in.slotButtonGeneration[0] = 0;  // G1 with blue LEDs: its generation only
  in.keyColourValueOn[0] = 204;
  // A G1 slot writes only its generation, so the changed colour is not written.
  EXPECT_EQ(writeInputSection(*m, 29), "0\r\r\n");
  auto back = readSections(writeAllInputSections(*m), {6, 7, 24, 25, 26, 27, 28, 29});
  // Reading the G1 slot back leaves its key colour at the new-project value.
  EXPECT_EQ(back.model->inputs.keyColourValueOn[0], 16711680);  // only the default survives
}

TEST(InputSections, GenerationLeftOnAnEmptySlotDoesNotShiftTheLine) {
  auto m = test::NewProjectModel();
  InputsData& in = m->inputs;
  in.combinationArea[0] = "EG";
  in.slotButtonGeneration[0] = 2;  // no device at position 0
  in.slotDeviceType[1] = 1;
  in.slotButtonGeneration[1] = 1;
  in.keyColourNumberOn[8] = 7;
  in.keyColourValueOn[8] = 123;
  const std::string text = writeAllInputSections(*m);
  auto back = readSections(text, {6, 7, 24, 25, 26, 27, 28, 29, 32, 33, 34, 35});
  // The stale generation of empty slot 0 is not written and reads back as 0. Slot 1's key data
  // (key 8) still lands on key 8 instead of shifting.
  EXPECT_EQ(back.model->inputs.slotButtonGeneration[0], 0);
  EXPECT_EQ(back.model->inputs.keyColourNumberOn[8], 7);
  EXPECT_EQ(back.model->inputs.keyColourValueOn[8], 123);
}

TEST(InputSections, LineBreaksInTextsBecomeBlanks) {
  auto m = test::NewProjectModel();
  m->inputs.combinationArea[0] = "E\r\nG";
  m->inputs.keyText[1] = "a\rb";
  m->inputs.installationTitle = "Haus\nTest";
  m->inputs.appKeyPropertyRecord[3][13] = "Licht\r aus?";
  auto back = readSections(writeAllInputSections(*m), {6, 7, 24, 25, 26, 27, 28, 29, 32, 33, 34, 35});
  // Each "\r" or "\n" becomes one blank, so "\r\n" gives two.
  EXPECT_EQ(back.model->inputs.combinationArea[0], "E  G");
  EXPECT_EQ(back.model->inputs.keyText[1], "a b");
  EXPECT_EQ(back.model->inputs.installationTitle, "Haus Test");
  EXPECT_EQ(back.model->inputs.appKeyPropertyRecord[3][13], "Licht  aus?");
  // The value after the changed one, and a camera host read later, keep their defaults, which
  // shows the lines kept their value counts.
  EXPECT_EQ(back.model->inputs.appKeyPropertyRecord[3][14], "OK");
  EXPECT_EQ(back.model->inputs.webAppCameraHost[0], "192.168.000.000");
}

TEST(InputSections, DataOfCombinationsWithoutAreaIsNotCarried) {
  auto m = test::NewProjectModel();
  InputsData& in = m->inputs;
  in.combinationArea[2] = "OG";  // in use 0, still carried
  in.combinationUsed[2] = 0;
  in.keyText[2 * 128 + 5] = "Licht";
  in.keyText[1 * 128 + 5] = "verloren";  // combination 1 has no area
  in.slotRadioId[1 * 16] = "0A0B0C0D";
  // Keys are indexed c*128+k and radio slots c*16+p. Combination 1 has no area text, so its key
  // text and radio ID are not written and come back empty. Combination 2 keeps its data despite
  // combinationUsed being 0.
  auto back = readSections(writeAllInputSections(*m), {6, 7, 24, 25, 26, 27, 28, 29, 32, 33, 34, 35});
  EXPECT_EQ(back.model->inputs.keyText[2 * 128 + 5], "Licht");
  EXPECT_EQ(back.model->inputs.keyText[1 * 128 + 5], "");
  EXPECT_EQ(back.model->inputs.slotRadioId[1 * 16], "");
}

TEST(InputSections, RandomTablesRoundTripUnchanged) {
  // A fixed seed gives every run the same tables; three rounds fill three fresh models.
  test::RandomFill fill(20240611, 0, 6);
  for (int round = 0; round < 3; ++round) {
    auto m = test::NewProjectModel();
    test::FillInputs(*m, fill);
    const std::string text = writeAllInputSections(*m);
    auto back = readSections(text, {6, 7, 24, 25, 26, 27, 28, 29, 32, 33, 34, 35});
    // The model read back equals the written one, and writing it again reproduces the text
    // exactly.
    EXPECT_TRUE(back.model->inputs == m->inputs) << "round " << round;
    EXPECT_EQ(writeAllInputSections(*back.model), text) << "round " << round;
  }
}

TEST(InputSections, StreamLifetimeOutsideItsRangeOpensAs120) {
  const std::pair<std::string, std::string> cases[] = {
      {"60", "120"}, {"3601", "120"}, {"3600", "3600"}, {"120", "120"}, {"119", "120"}, {"-5", "120"}};
  for (const auto& [inFile, opened] : cases) {
    auto m = test::NewProjectModel();
    m->inputs.webAppCameraStreamLifetime[2] = inFile;
    // Only section 35 holds the lifetimes, so it is written and read alone.
    auto back = readSections(writeInputSection(*m, 35), {35});
    EXPECT_EQ(back.model->inputs.webAppCameraStreamLifetime[2], opened) << inFile;
  }
}

namespace {

// A project with one combination holding a push-button at address 10 and a radio sender, for damaging its
// file lines.
std::string sampleText() {
  auto m = test::NewProjectModel();
  InputsData& in = m->inputs;
  in.combinationArea[0] = "EG";
  in.combinationRoom[0] = "Flur";
  in.combinationLayout[0] = 3;
  in.slotDeviceType[0] = 1;
  in.slotAddress[0] = "10";
  in.slotAddressCount[0] = "1";
  in.slotButtonGeneration[0] = 2;
  in.slotRadioId[3] = "0A0B0C0D";
  in.slotRadioReceiver[3] = 7;
  // Receiver 12's changed flag makes the receiver lines differ from the all-zero defaults.
  in.radioReceiverChanged[12] = 1;
  return writeAllInputSections(*m);
}

}  // namespace

TEST(InputSections, DamagedValuesStopTheReading) {
  const std::string good = sampleText();
  struct Case {
    const char* what;
    std::string from, to;
  };
  // Each case swaps the first occurrence of an undamaged snippet for a damaged one. For example,
  // address 250 with count 7 needs events past the 1024-entry table, receiver 16 names a record
  // beyond 0..15, and layout 17 lies beyond the frames.
  const Case cases[] = {
      {"receiver flag beyond a byte", "\r\n0\r0\r\r", "\r\n300\r0\r\r"},
      {"address beyond 255", "\r10\r1\r", "\r300\r1\r"},
      {"address no number", "\r10\r1\r", "\rzehn\r1\r"},
      {"events beyond the table", "\r10\r1\r", "\r250\r7\r"},
      {"radio receiver without a record", "0A0B0C0D\r\r\r7\r", "0A0B0C0D\r\r\r16\r"},
      {"colour number beyond the templates", "0&0&0&\r0&0&0&\r2\r2\r", "0&0&0&\r0&0&0&\r12\r2\r"},
      {"stream lifetime no number", "---\r---\r120\r", "---\r---\rlang\r"},
      {"device type beyond the catalogue", "Flur\r3\r1\r10\r", "Flur\r3\r139\r10\r"},
      {"layout beyond the frames", "Flur\r3\r", "Flur\r17\r"},
  };
  for (const Case& c : cases) {
    std::string text = good;
    const auto at = text.find(c.from);
    // A snippet missing from the text would leave the file undamaged, so the case fails here
    // instead.
    ASSERT_NE(at, std::string::npos) << c.what;
    text.replace(at, c.from.size(), c.to);
    EXPECT_THROW(readSections(text, {6, 7, 24, 25, 26, 27, 28, 29, 32, 33, 34, 35}), ProjectReadError) << c.what;
  }
  // The undamaged text reads without error, so each throw above comes from its damaged value.
  EXPECT_NO_THROW(readSections(good, {6, 7, 24, 25, 26, 27, 28, 29, 32, 33, 34, 35}));
}

TEST(InputSections, ShortLinesAndAMissingLineAreErrors) {
  // Section 24 needs 256 values, section 6 lacks its second line, and section 28 has 2 of its 12
  // colours.
  EXPECT_THROW(readSections(repeat("0\r", 255) + "\r\n", {24}), ProjectReadError);
  EXPECT_THROW(readSections(repeat("\r", 256) + "\r\n", {6}), ProjectReadError);
  EXPECT_THROW(readSections("204\r50176\r\r\n", {28}), ProjectReadError);
  // Whatever follows the last expected value is ignored.
  auto extra = readSections(repeat("1\r", 256) + "mehr\r\r\n", {24});
  // The 256th value is still read before the extra text.
  EXPECT_EQ(extra.model->inputs.inputThermoFlag[255], 1);
}

TEST(InputSections, SkippingPassesOverAFailingValue) {
  std::string text = sampleText();
  // 7 and 13 are the lengths of the replaced snippets; the first match of the receiver snippet
  // belongs to receiver 0.
  text.replace(text.find("\r\n0\r0\r\r"), 7, "\r\n300\r0\r\r");  // receiver 0 active flag
  text.replace(text.find("0A0B0C0D\r\r\r7\r"), 13, "0A0B0C0D\r\r\r99\r");
  auto back = readSections(text, {6, 7, 24, 25, 26, 27, 28, 29, 32, 33, 34, 35}, ReadMode::Skipping);
  // Both damaged values were passed over, and each keeps its new-project value: 0 for the flag,
  // 255 for the receiver.
  EXPECT_EQ(back.skipped, 2);
  const InputsData& in = back.model->inputs;
  EXPECT_EQ(in.radioReceiverActive[0], 0);
  EXPECT_EQ(in.slotRadioReceiver[3], 255);
  // The radio layout, the value right after the failed receiver, is still read (0 in the sample).
  EXPECT_EQ(in.slotRadioLayout[3], 0);
  EXPECT_EQ(in.radioReceiverChanged[12], 1);  // the values after the failing one are still read
  EXPECT_EQ(in.slotRadioId[3], "0A0B0C0D");
  EXPECT_EQ(in.slotAddress[0], "10");
  EXPECT_EQ(in.slotButtonGeneration[0], 2);
}

TEST(InputSections, RadioLinesOfOneCombination) {
  auto m = test::NewProjectModel();
  InputsData& in = m->inputs;
  in.combinationArea[4] = "Garten";
  in.slotRadioId[4 * 16 + 3] = "0A0B0C0D";
  in.slotRadioKey[4 * 16 + 3] = "k1";
  in.slotRadioReceiver[4 * 16 + 3] = 7;
  in.slotRadioLayout[4 * 16 + 3] = 2;
  in.slotLuxThreshold[4 * 16 + 3] = 12;
  in.radioReceiverChanged[12] = 1;
  in.radioReceiverLocation[12] = "Keller";
  std::string slots;
  // Per slot: ID, key, an empty value, receiver, layout, lux threshold and two zeros; an empty
  // slot writes receiver 255.
  for (int p = 0; p < 16; ++p) slots += p == 3 ? "0A0B0C0D\rk1\r\r7\r2\r12\r0\r0\r" : "\r\r\r255\r0\r0\r0\r0\r";
  std::string receivers;
  // Per receiver: active flag, changed flag and location text.
  for (int n = 0; n < 16; ++n) receivers += n == 12 ? "0\r1\rKeller\r" : "0\r0\r\r";
  const std::string text = writeInputSection(*m, 32);
  EXPECT_EQ(text, slots + "\r\n" + receivers + "\r\n");
  auto back = readSections(writeAllInputSections(*m), {6, 7, 24, 25, 26, 27, 28, 29, 32, 33, 34, 35});
  // The whole InputsData comes back equal, not just the radio fields.
  EXPECT_TRUE(back.model->inputs == in);
}
