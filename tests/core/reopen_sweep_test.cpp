// A project the program saves opens again, whatever file it was opened from. A filled project file of every
// generation the opening reads (the current format in both error modes, the previous generation, the
// program versions 5 to 9.20, among them the files of the legacy input tables of versions 5 and 6) is cut at
// line boundaries and at byte positions and changed in single bytes; every opening must end with the project
// loaded, or refused with a German message and untitled, in time, and whatever it accepted must save to a
// file that opens again without a message and saves to the same file once more.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "model/conversions.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "projectfile/load_project.h"
#include "projectfile/project_writer.h"
#include "projectfile/save_project.h"
#include "support/fake_ui.h"
#include "support/new_project_model.h"
#include "support/older_version_file.h"
#include "support/previous_generation_file.h"
#include "support/random_model.h"
#include "support/reopen_property.h"
#include "support/temp_dir.h"

using namespace zav;

namespace {

// The time of the openings is held to its bound in the optimised build only: under the sanitizers (and the
// parallel test run of a small machine) a wall-clock bound says nothing about the reader.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kTimed = false;
#else
constexpr bool kTimed = true;
#endif

// A project with something in every domain: a few combinations with devices, keys and radio data, named
// outputs, links in every table, clocks, timers, weather functions, thermostats, logic and function modules.
std::unique_ptr<Model> filledModel() {
  auto m = makeModel();
  NewProject(*m);
  test::RandomFill r(25, 0, 8);
  test::FillProjectGlobals(*m, r);
  test::FillActionTables(*m, r, 2);
  test::FillInputs(*m, r);
  test::FillActuators(*m, r);
  test::FillFunctions(*m, r);
  InputsData& in = m->inputs;
  for (int c = 3; c < kCombinations; ++c) in.combinationArea[static_cast<std::size_t>(c)] = "";
  // Technologies from their list, and wind thresholds that the older files' factor 3.6 keeps in range.
  ActuatorsData& a = m->actuators;
  for (std::size_t mod = 0; mod < ActuatorsData::kSwitchModules; ++mod)
    a.switchModuleTechnology[mod] = a.technologyList[mod % 8];
  for (std::size_t mod = 0; mod < ActuatorsData::kDimmerModules; ++mod)
    a.dimmerModuleTechnology[mod] = a.technologyList[20 + mod % 4];
  FunctionsData& f = m->functions;
  for (std::size_t w = 0; w < kWeatherFunctions; ++w) {
    f.weatherWindUpper[w] = Dec(static_cast<std::int64_t>(w) * 7);
    f.weatherWindLower[w] = Dec(static_cast<std::int64_t>(w) * 5);
  }
  // The older layouts hold link rows for the marked events only.
  for (int e : {1, 6, 77}) in.keyEventLinkedFlag[static_cast<std::size_t>(e)] = 1;
  f.clockEntryLinkedFlag[3] = 1;
  f.timerStepLinkedFlag[2] = 1;
  return m;
}

std::string withVersion(std::string text, const std::string& line2, const std::string& line4) {
  const std::size_t l2 = text.find("\r\n") + 2;
  const std::size_t l3 = text.find("\r\n", l2) + 2;
  const std::size_t l4 = text.find("\r\n", l3) + 2;
  const std::size_t l5 = text.find("\r\n", l4) + 2;
  return text.substr(0, l2) + line2 + "\r\n" + text.substr(l3, l4 - l3) + line4 + "\r\n" + text.substr(l5);
}

// A file of program version 5 to 9.20 with texts, devices, links, durations and, where the layout has them,
// weather functions, radio data, app properties and a packed camera.
std::string olderFile(const std::string& version) {
  test::OlderVersionFile f;
  f.version = version;
  f.notes = "Notiz\xFAzweite Zeile";
  f.usedCombinations = {0, 3};
  f.linkedKeys = {4, 9};
  f.linkedClockEntries = {1};
  f.linkedOldSteps = {3};
  f.set("input texts", 0, "Eingang");
  f.set("key texts", 1, "Licht \xE4");
  f.set("switch names", 2, "Lampe");
  f.set("dimmer names", 0, "Spot");
  f.set("clock entry texts", 5, "Morgen");
  f.set("clock times", 5, "06:30");
  f.set("dates", 0, "24.12.");
  f.set("led", 4, "12");
  f.set("blind", 0, "150");
  if (version == "500") {
    f.set("key switch", 0, "6");
    f.set("key switch", 5, "1");
    f.set("key dimmer", 7, "17");
    f.set("staircase", 0, "20");
    f.set("clock switch", 200, "9");
    return f.text();
  }
  f.set("key switch 9", 0, "1");
  f.set("key switch 4", 3, "2");
  f.set("key dimmer 4", 2, "50");
  f.set("key timer 9", 1, "1");
  f.set("clock timer 1", 0, "2");
  f.set("timer names", 0, "Treppe");
  f.set("durations", 0, "01.02.03");
  f.set("step switch 3", 10, "1");
  f.set("clock switch 1", 8, "9");
  f.set("restart", 3, "1");
  f.set("thermo", 2, "1");
  if (version == "600") {
    f.set("staircase", 0, "20");
    return f.text();
  }
  if (version == "710" || version == "700") return f.text();
  f.set("id", 0, "P-1");
  f.set("weather", 0, "1");
  f.set("weather", 1, "Wind");
  f.set("weather", 8, "10");
  f.set("weather", 29 + 6, "-5");
  f.set("combination 0", 1, "Bad");
  f.set("combination 0", 3, "12");
  f.set("combination 0", 4, "10");
  f.set("combination 0", 5, "2");
  f.set("combination 0", 51, "Taste 1");
  f.set("combination 3", 6, "75");
  f.set("combination 3", 7, "20");
  f.set("combination 3", 8, "4");
  f.set("general", 1, "Kamera@01#Sub@02#1.2.3.4@03#80@04#81@05#P@06#T@07#R@08#1@09#3@10#a@11#b@12#c@13#d@14#");
  if (version != "800") {
    f.set("radio 0", 0, "0A0B0C0D");
    f.set("radio 0", 3, "2");
    f.set("receivers", 0, "1");
    f.set("receivers", 2, "Keller");
  }
  if (version == "910" || version == "911" || version == "920") f.set("app", 0, "Haus");
  if (version == "911" || version == "920") f.set("inversion 0", 3, "1");
  if (version == "920") {
    f.set("brightness 0", 0, "9");
    f.set("clock selection", 1, "3");
  }
  return f.text();
}

struct Generation {
  std::string name;
  std::string text;
  bool stopping = false;  // the current format of 11102 and later stops at its first error
};

// The filled file of a generation: "11104" and "11101" (the current format), "10532" and "10201" (the
// previous generation, before and after the change of the wind factor), or the program versions "920" to
// "500".
Generation generation(const std::string& name) {
  if (name.starts_with("11")) {
    TextBuffer text;
    BuildSetupText(*filledModel(), text);
    if (name == "11104") return {name, text.str(), true};
    return {name, withVersion(text.str(), "11.101", "11101")};
  }
  if (name.starts_with("10")) {
    // The general line of the function-module links alone would make a file ten times as long, and the
    // sweep as slow: it is left out ("X"); the tests of the previous generation read it. The older file with
    // its scaled wind thresholds leaves out the camera and logic links as well.
    test::PreviousGenerationLayout layout;
    layout.version = std::stoi(name);
    layout.emptyGeneralLines = {23};
    if (layout.version < 10202) {
      layout.emptyGeneralLines = {12, 13, 23};
      layout.emptyLowerThresholdLine = true;
    }
    return {name, test::WritePreviousGenerationFile(*filledModel(), layout)};
  }
  return {name, olderFile(name)};
}

// The installer's way: open the file, answer the backup question with "Nein", "Speichern", open the saved
// file again.
struct SaveAndReopen {
  test::TempDir dir;
  test::FakeServices fx;
  std::unique_ptr<Model> m = makeModel();

  // Opens `bytes` as "alt.zav"; true after a completed opening.
  bool open(const std::string& bytes) {
    test::writeFileBytes(dir.file("alt.zav"), bytes);
    NewProject(*m);
    m->project.path = dir.file("alt.zav");
    fx.ui.expectBox("Diese Datei wurde mit KELVARO Setup ", MsgResult::No);
    const bool done = LoadProject(*m, fx.services);
    fx.ui.verifyAllShown();
    return done;
  }
  // Saves the project as "neu.zavnet" and opens that file: no message box may show.
  bool saveAndReopen() {
    m->project.path = dir.file("neu");
    m->project.extension = ".zavnet";
    if (!SaveProject(*m, fx.services)) return false;
    NewProject(*m);
    m->project.path = dir.file("neu.zavnet");
    return LoadProject(*m, fx.services);
  }
};

// The positions after every line (CR LF) of the text.
std::vector<std::size_t> lineEnds(const std::string& text) {
  std::vector<std::size_t> ends;
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
    ends.push_back(at + 2);
  return ends;
}

// `count` positions spread evenly over 0..size-1, each moved by `offset` so that they miss the round
// places.
std::vector<std::size_t> spread(std::size_t size, std::size_t count, std::size_t offset) {
  std::vector<std::size_t> out;
  if (size == 0) return out;
  for (std::size_t i = 0; i < count; ++i) out.push_back((size * i / count + offset) % size);
  return out;
}

class Sweep {
 public:
  explicit Sweep(const Generation& g) : g_(g) {
    // The untouched file opens completely, with no message but the question of a backup before a
    // conversion.
    test::OpeningTrace t;
    EXPECT_TRUE(test::OpenQuietly(*m_, g.text, &t)) << t.lastBox;
    EXPECT_EQ(t.boxes, g.stopping ? 0 : 1) << "the backup question alone: " << t.lastBox;
    EXPECT_EQ(t.log, "");
    expectReopens("untouched");
  }

  // The text cut at `at`: where lines the reader takes are missing, the skipping readers say that the file
  // is incomplete and the stopping reader refuses it, naming the section where it ended.
  void cut(std::size_t at, std::size_t fullyRead) {
    SCOPED_TRACE(g_.name + " cut at byte " + std::to_string(at));
    test::OpeningTrace t;
    const bool opened = open(g_.text.substr(0, at), t);
    if (at >= fullyRead) return;
    if (g_.stopping) {
      EXPECT_FALSE(opened);
      EXPECT_TRUE(t.lastBox.starts_with(kStopped) || t.lastBox.starts_with(kTooNew)) << t.lastBox;
    } else if (opened) {
      EXPECT_NE(t.log.find(ansi("Datei unvollständig")), std::string::npos) << t.log;
    }
  }

  // The text with the byte at `at` replaced by `by`.
  void change(std::size_t at, char by) {
    std::string variant = g_.text;
    if (variant[at] == by) by = by == 'x' ? '7' : 'x';
    variant[at] = by;
    test::OpeningTrace t;
    SCOPED_TRACE(g_.name + " byte " + std::to_string(at) + " changed to " +
                 std::to_string(static_cast<unsigned char>(by)));
    open(variant, t);
  }

  // Every opening together must stay within a second per megabyte (plus a little for the reset of the
  // model and the header, which even an empty file costs).
  void expectInTime() const {
    if (!kTimed) return;
    const double allowed = bytes_ / 1e6 + 0.02 * openings_;
    EXPECT_LT(seconds_, allowed) << g_.name << ": " << openings_ << " openings of " << bytes_ << " bytes";
  }

  // The start of the last line that the reader of this generation takes from the file (the current format
  // does not read its end mark; the older layouts read to their last line): a cut before it leaves lines
  // unread.
  std::size_t fullyRead() const {
    const std::size_t end = g_.name.starts_with("11") ? g_.text.find("----- End Of File -----") : g_.text.size();
    return g_.text.rfind("\r\n", end - 3) + 2;
  }

 private:
  bool open(const std::string& variant, test::OpeningTrace& t) {
    const auto start = std::chrono::steady_clock::now();
    const bool opened = test::OpenQuietly(*m_, variant, &t);
    seconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    bytes_ += static_cast<double>(variant.size());
    ++openings_;
    if (opened) {
      EXPECT_EQ(m_->project.fileVersionText, "11.104");
      expectReopens("opened");
    } else {
      // Refused: a German message, and an untitled project that cannot overwrite the file.
      EXPECT_GE(t.boxes, 1);
      EXPECT_TRUE(t.lastBox.starts_with(kStopped) || t.lastBox.starts_with(kTooNew)) << t.lastBox;
      EXPECT_EQ(m_->project.path, "Namenlos");
    }
    return opened;
  }

  void expectReopens(const char* what) {
    const std::string problem = check_.problem(*m_);
    EXPECT_EQ(problem, "") << what;
  }

  inline static const std::string kStopped = ansi("Fehler beim Öffnen \"open_11_00\": ");
  inline static const std::string kTooNew = ansi("Öffnen nicht möglich: diese Datei wurde evtl.");

  const Generation& g_;
  std::unique_ptr<Model> m_ = makeModel();
  test::ReopenCheck check_;
  double seconds_ = 0, bytes_ = 0;
  int openings_ = 0;
};

// Bytes put into the changed places: digits, letters, signs and the separators of the formats.
constexpr char kChanges[] = {'x', '0', '9', '-', '.', ',', '\r', '\n', ' ', '@', '#', '>', '\0', '\xFF', 'X', '5'};

// The spread of one generation: every line boundary of a file of up to `allLines` lines, otherwise those of
// its first and last lines and an even spread between; byte cuts and single-byte changes spread evenly.
struct Spread {
  std::size_t allLines = 0;
  std::size_t edgeLines = 40;
  std::size_t lineCuts = 40;
  std::size_t byteCuts = 12;
  std::size_t changes = 24;
};

void sweep(const std::string& name, const Spread& s) {
  const Generation g = generation(name);
  Sweep sw(g);
  const std::size_t fullyRead = sw.fullyRead();
  const std::vector<std::size_t> ends = lineEnds(g.text);
  std::vector<std::size_t> cuts;
  if (ends.size() <= s.allLines) {
    cuts = ends;
  } else {
    for (std::size_t i = 0; i < s.edgeLines; ++i) {
      cuts.push_back(ends[i]);
      cuts.push_back(ends[ends.size() - 1 - i]);
    }
    for (std::size_t i : spread(ends.size(), s.lineCuts, 7)) cuts.push_back(ends[i]);
  }
  cuts.push_back(0);
  for (std::size_t at : cuts) sw.cut(at, fullyRead);
  for (std::size_t at : spread(g.text.size(), s.byteCuts, 1009)) sw.cut(at, fullyRead);
  std::size_t k = 0;
  for (std::size_t at : spread(g.text.size(), s.changes, 613)) sw.change(at, kChanges[k++ % sizeof kChanges]);
  sw.expectInTime();
}

}  // namespace

// A file of version 11101 whose wind threshold of weather function 0 is "x": it opened with a notice but
// kept the "x", which the save wrote into a file that then failed to open ("Namenlos", data lost).
TEST(ReopenAfterSave, PassedOverWindThresholdOfAnOlderCurrentFile) {
  auto model = test::NewProjectModel();
  model->functions.weatherWindUpper[0] = "x";
  TextBuffer text;
  BuildSetupText(*model, text);
  SaveAndReopen s;
  ASSERT_TRUE(s.open(withVersion(text.str(), "11.101", "11101")));
  EXPECT_EQ(s.m->functions.weatherWindUpper[0], "1");  // the value of a new project
  EXPECT_NE(s.fx.log.text().find("Wetterparameter"), std::string::npos) << s.fx.log.text();
  ASSERT_TRUE(s.saveAndReopen());
  EXPECT_EQ(s.m->functions.weatherWindUpper[0], "1");
}

// The same with a previous-generation file (10532) holding "abc" in its wind thresholds.
TEST(ReopenAfterSave, PassedOverWindThresholdsOfThePreviousGeneration) {
  auto model = test::NewProjectModel();
  model->functions.weatherWindUpper[0] = "abc";
  model->functions.weatherWindLower[1] = "abc";
  SaveAndReopen s;
  ASSERT_TRUE(s.open(test::WritePreviousGenerationFile(*model)));
  EXPECT_EQ(s.m->functions.weatherWindUpper[0], "1");
  EXPECT_EQ(s.m->functions.weatherWindLower[1], "0");
  ASSERT_TRUE(s.saveAndReopen());
  EXPECT_EQ(s.m->functions.weatherWindUpper[0], "1");
  EXPECT_EQ(s.m->functions.weatherWindLower[1], "0");
}

TEST(ReopenSweep, CurrentFormatStoppingAtItsFirstError) { sweep("11104", {.allLines = 1000}); }
TEST(ReopenSweep, CurrentFormatPassingFailuresOver) { sweep("11101", {.edgeLines = 15, .lineCuts = 30, .byteCuts = 8}); }
TEST(ReopenSweep, PreviousGeneration) { sweep("10532", {.edgeLines = 10, .lineCuts = 25, .byteCuts = 8, .changes = 16}); }
TEST(ReopenSweep, PreviousGenerationWithScaledWind) {
  sweep("10201", {.edgeLines = 5, .lineCuts = 10, .byteCuts = 4, .changes = 8});
}
TEST(ReopenSweep, Version920) { sweep("920", {.edgeLines = 10, .lineCuts = 25, .byteCuts = 8, .changes = 16}); }
TEST(ReopenSweep, Versions800To911) {
  for (const char* v : {"911", "910", "900", "800"})
    sweep(v, {.edgeLines = 5, .lineCuts = 8, .byteCuts = 3, .changes = 6});
}
TEST(ReopenSweep, Versions7) {
  for (const char* v : {"710", "700"}) sweep(v, {.edgeLines = 8, .lineCuts = 15, .byteCuts = 6, .changes = 12});
}
TEST(ReopenSweep, LegacyInputTablesOfVersions6And5) {
  for (const char* v : {"600", "500"}) sweep(v, {.edgeLines = 8, .lineCuts = 15, .byteCuts = 6, .changes = 12});
}
