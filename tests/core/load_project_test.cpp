// Opening a project: extension handling, header, dispatch, backup question, the current-generation reader
// in its two error modes, and damaged files.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <vector>

#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "projectfile/decimal_comma.h"
#include "projectfile/load_project.h"
#include "platform/text_file.h"
#include "projectfile/project_writer.h"
#include "projectfile/reader_11.h"
#include "projectfile/save_project.h"
#include "projectfile/sections.h"
#include "projectfile/setup_reader.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

using namespace zav;

namespace {

// The saved file of a new project whose notes are "Notiz" and blind run time 77, with header lines 2 and 4
// as given.
std::string projectFile(const std::string& line2 = "11.104", const std::string& line4 = "11104") {
  static const std::string afterLine4 = [] {
    auto m = makeModel();
    NewProject(*m);
    m->project.notes = "Notiz";
    m->project.blindRunTime = 77;
    TextBuffer text;
    BuildSetupText(*m, text);
    text += "\r\n";
    std::size_t at = 0;
    for (int i = 0; i < 4; ++i) at = text.find("\r\n", at) + 2;
    return std::string(text.substr(at));
  }();
  return std::string(kFileBanner) + "\r\n" + line2 + "\r\nETB\r\n" + line4 + "\r\n" + afterLine4;
}

// The text up to (not including) the first occurrence of `mark`.
std::string cutBefore(const std::string& text, const std::string& mark) { return text.substr(0, text.find(mark)); }

struct Opening {
  test::TempDir dir;
  test::FakeServices fx;
  std::unique_ptr<Model> m = makeModel();

  Opening() {
    NewProject(*m);
    m->project.loadFromMainWindow = 1;
  }
  // Writes `bytes` as the file `name` and opens it.
  bool open(const std::string& bytes, const std::string& name = "p.zavnet") {
    test::writeFileBytes(dir.file(name), bytes);
    m->project.path = dir.file(name);
    return LoadProject(*m, fx.services);
  }
};

const std::string kTooNew = ansi("Öffnen nicht möglich: diese Datei wurde evtl. mit einer neueren Version");
std::string tooNew(const std::string& v) { return kTooNew + " von <<KELVARO Setup Lumera>> (" + v + ") erstellt"; }
const std::string kBackup = "Diese Datei wurde mit KELVARO Setup ";
const std::string kStopped = ansi("Fehler beim Öffnen \"open_11_00\": ");

}  // namespace

TEST(LoadProject, SavedProjectOpensAgainWithoutAMessage) {
  Opening o;
  auto saved = makeModel();
  NewProject(*saved);
  ProjectGlobals& p = saved->project;
  p.path = o.dir.file("haus");
  p.notes = "Zeile 1\r\nZeile 2 \xE4";
  p.legacyCatchUpDimmer = 0;
  p.legacyMidnightFlag = 1;
  p.blindRunTime = 100000;
  p.blindMaxTilts = 0;
  ASSERT_TRUE(SaveProject(*saved, o.fx.services));

  o.m->project.modified = 1;
  o.m->project.path = o.dir.file("haus.zavnet");
  ASSERT_TRUE(LoadProject(*o.m, o.fx.services));
  EXPECT_TRUE(o.fx.ui.shown.empty());
  const ProjectGlobals& q = o.m->project;
  EXPECT_EQ(q.path, o.dir.file("haus"));
  EXPECT_EQ(q.extension, ".zavnet");
  EXPECT_EQ(q.notes, p.notes);
  EXPECT_EQ(q.id, p.id);
  EXPECT_EQ(q.legacyCatchUpDimmer, 0);
  EXPECT_EQ(q.legacyMidnightFlag, 1);
  EXPECT_EQ(q.blindRunTime, 100000);
  EXPECT_EQ(q.blindMaxTilts, 0);
  EXPECT_EQ(q.modified, 0);
  EXPECT_EQ(q.hasFile, 1);
  EXPECT_EQ(q.fileFormatMarker, "ETB");
  EXPECT_EQ(q.fileVersionNumber, "11104");
  EXPECT_FALSE(o.fx.ui.mainBar.visible());
  EXPECT_EQ(o.fx.ui.busyOn, o.fx.ui.busyOff);
  EXPECT_TRUE(o.fx.log.text().empty());
  // Saving it again gives the same bytes.
  TextBuffer again;
  BuildSetupText(*o.m, again);
  EXPECT_EQ(again, saved->project.setupFileText);
}

// The reader steps its progress 55 times on a bar of 57, at the writer's points but the one after the last link
// section: the link sections step before the first section of each source instead of after its last; the sections
// with a step inside step after their first line. The bar ends at 55 on the main window, hidden, and at its
// maximum on the greeting window.
TEST(LoadProject, ReaderStepsItsProgressAtItsPoints) {
  // The bar notes, at each value, how many lines of the file have been read.
  struct LineBar : PlainProgressBar {
    const LineReader* lines = nullptr;
    std::vector<std::pair<int, std::size_t>> steps;
    void setValue(double v) override {
      PlainProgressBar::setValue(v);
      steps.emplace_back(static_cast<int>(v), lines->lineNumber());
    }
  };
  const std::string text = projectFile();
  std::vector<std::size_t> headingLine(107);  // section number -> its line (counted from 0)
  {
    LineReader all(text);
    std::size_t n = 0, section = 1;
    for (std::string_view l; all.next(l) && section < headingLine.size(); ++n)
      if (l == ProjectSections()[section - 1].heading) headingLine[section++] = n;
  }
  // The points: after the first data line of a section, or after its last (the line of the next heading).
  const auto inside = [&](int s) { return headingLine[static_cast<std::size_t>(s)] + 2; };
  const auto end = [&](int s) { return headingLine[static_cast<std::size_t>(s) + 1]; };
  std::vector<std::size_t> points;
  for (int s = 1; s <= 44; ++s) {
    if (s == 6 || s == 21 || s == 22 || s == 32) points.push_back(inside(s));
    if (s != 16) points.push_back(end(s));
  }
  for (int first : {46, 55, 63, 71, 79, 88, 97}) points.push_back(headingLine[static_cast<std::size_t>(first)]);
  points.push_back(end(105));

  LineReader lines(text);
  for (int i = 0; i < 6; ++i) lines.next();
  LineBar bar;
  bar.lines = &lines;
  auto m = makeModel();
  NewProject(*m);
  SetupReader r(lines, ReadMode::Stopping, 11104, &bar);
  ReadProjectSections(*m, r);
  ASSERT_EQ(bar.steps.size(), points.size());
  EXPECT_EQ(points.size(), 55u);
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_EQ(bar.steps[i].first, static_cast<int>(i) + 1);
    EXPECT_EQ(bar.steps[i].second, points[i]) << "step " << i + 1;
  }

  for (int fromMain : {1, 0}) {
    SCOPED_TRACE(fromMain);
    Opening o;
    o.m->project.loadFromMainWindow = static_cast<std::int16_t>(fromMain);
    ASSERT_TRUE(o.open(text));
    const PlainProgressBar& shown = fromMain ? o.fx.ui.mainBar : o.fx.ui.greetingBar;
    EXPECT_EQ(shown.maximum(), 57);
    EXPECT_EQ(shown.value(), fromMain ? 55 : 57);
    EXPECT_FALSE(o.fx.ui.mainBar.visible());
  }
}

TEST(LoadProject, DispatchesByLine4ThenLine2) {
  struct Case {
    std::string line2, line4;
    std::string box;  // the first message box, "" for none
    float scale;
  } cases[] = {
      {"11.104", "11104", "", 1.0f},
      {"10.532", "10532", kBackup, 1.0f},
      {"10.202", "10202", kBackup, 1.0f},
      {"10.201", "10201", kBackup, 3.6f},
      {"10.000", "10000", kBackup, 3.6f},
      {"x", "10533", tooNew("10533"), 1.0f},
      {"x", "10999", tooNew("10999"), 1.0f},
      {"920", "", kBackup + "920", 3.6f},  // the older versions' questions, left without Yes or No
      {"800", "", kBackup + "800", 3.6f},
      {"710", "", kBackup + "7.100", 3.6f},
      {"500", "abc", kBackup + "5.xxx", 3.6f},  // a line 4 that is no number counts as 0
      {"9.20", "", tooNew("0"), 1.0f},
      {"x", "abc", tooNew("abc"), 1.0f},
      {"x", "11105", tooNew("11105"), 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line2 + " / " + c.line4);
    Opening o;
    if (!c.box.empty()) o.fx.ui.expectBox(c.box);
    const bool done = o.open(projectFile(c.line2, c.line4));
    o.fx.ui.verifyAllShown();
    EXPECT_EQ(o.fx.ui.shown.size(), c.box.empty() ? 0u : 1u);
    EXPECT_FLOAT_EQ(o.m->project.weatherSpeedScale, c.scale);
    EXPECT_EQ(done, c.box.empty());
    if (!done) {
      EXPECT_EQ(o.m->project.path, "Namenlos");
      EXPECT_EQ(o.m->project.extension, ".zavnet");
      EXPECT_EQ(o.m->project.hasFile, 0);
      EXPECT_EQ(o.m->project.notes, "");  // nothing of the file was read
    }
  }
}

TEST(LoadProject, ExtensionHandling) {
  Opening o;
  ASSERT_TRUE(o.open(projectFile(), "alt.zav"));
  EXPECT_EQ(o.m->project.extension, ".zav");
  EXPECT_EQ(o.m->project.path, o.dir.file("alt"));

  // Capitals are no known extension: the path is tried with the extension held so far.
  Opening caps;
  caps.fx.ui.expectBox(ansi("Datei nicht gefunden"));
  EXPECT_FALSE(caps.open(projectFile(), "GROSS.ZAVNET"));
  caps.fx.ui.verifyAllShown();
  EXPECT_EQ(caps.fx.ui.shown[0].icon, MsgIcon::Critical);
  EXPECT_EQ(caps.m->project.path, "Namenlos");
}

TEST(LoadProject, CancelledFileDialogKeepsTheProject) {
  Opening o;
  o.m->project.notes = "bleibt";
  o.m->project.previousPath = "/home/x/vorher";
  o.m->project.path = "";
  EXPECT_FALSE(LoadProject(*o.m, o.fx.services));
  EXPECT_EQ(o.m->project.path, "/home/x/vorher");
  EXPECT_EQ(o.m->project.notes, "bleibt");
  EXPECT_EQ(o.fx.ui.beeps, 1);
}

TEST(LoadProject, BackupQuestionForOlderCurrentGenerationFiles) {
  const std::string file = projectFile("11.101", "11101");
  {  // Cancel: nothing read, no copy
    Opening o;
    o.fx.ui.expectBox(kBackup + "11.101 erstellt", MsgResult::Cancel);
    EXPECT_FALSE(o.open(file));
    o.fx.ui.verifyAllShown();
    EXPECT_EQ(o.fx.ui.shown[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(o.fx.ui.shown[0].defaultButton, 2);
    EXPECT_EQ(o.fx.ui.shown[0].title, "Datei sichern mit Erweiterung .zavxxx?");
    EXPECT_FALSE(fileExists(o.dir.file("p.zavxxx")));
    EXPECT_EQ(o.m->project.path, "Namenlos");
    EXPECT_EQ(o.m->project.notes, "");
  }
  {  // Yes: a copy, then the file is read
    Opening o;
    o.fx.ui.expectBox(kBackup, MsgResult::Yes);
    EXPECT_TRUE(o.open(file));
    EXPECT_EQ(test::readFileBytes(o.dir.file("p.zavxxx")), file);
    EXPECT_EQ(o.m->project.notes, "Notiz");
    EXPECT_EQ(o.m->project.fileVersionText, "11.104");
  }
  {  // No: read without a copy
    Opening o;
    o.fx.ui.expectBox(kBackup, MsgResult::No);
    EXPECT_TRUE(o.open(file));
    EXPECT_FALSE(fileExists(o.dir.file("p.zavxxx")));
  }
  {  // Yes onto a write-protected copy: the copy message, nothing read
    Opening o;
    test::writeFileBytes(o.dir.file("p.zavxxx"), "alte Kopie");
    ::chmod(o.dir.file("p.zavxxx").c_str(), 0444);
    o.fx.ui.expectBox(kBackup, MsgResult::Yes);
    o.fx.ui.expectBox(ansi(". Es wurden keine Daten geladen.\r\n\r\nMöglicherweise existiert die Sicherungsdatei"));
    EXPECT_FALSE(o.open(file));
    o.fx.ui.verifyAllShown();
    EXPECT_EQ(test::readFileBytes(o.dir.file("p.zavxxx")), "alte Kopie");
    EXPECT_EQ(o.m->project.path, "Namenlos");
    EXPECT_EQ(o.m->project.notes, "");
  }
  {  // a backup opened as such is not copied onto itself
    Opening o;
    o.fx.ui.expectBox(kBackup, MsgResult::Yes);
    EXPECT_TRUE(o.open(file, "p.zavxxx"));
    EXPECT_EQ(test::readFileBytes(o.dir.file("p.zavxxx")), file);
    EXPECT_EQ(o.m->project.extension, ".zavxxx");
  }
}

TEST(LoadProject, TruncatedFileInBothErrorModes) {
  // Cut inside "----- Diverses -----": the notes are read, the general values are not.
  const std::string cut = cutBefore(projectFile("11.103", "11104"), "\r\n77\r\n");
  {
    Opening o;
    o.m->project.modified = 1;
    o.fx.ui.expectBox(kStopped + "----- Diverses -----");
    EXPECT_FALSE(o.open(cut));
    o.fx.ui.verifyAllShown();
    EXPECT_EQ(o.m->project.notes, "Notiz");
    EXPECT_EQ(o.m->project.blindRunTime, 120);
    EXPECT_EQ(o.m->project.fileVersionText, "11.103");
    EXPECT_EQ(o.m->project.path, "Namenlos");  // saving cannot overwrite the good file
    EXPECT_EQ(o.m->project.modified, 1);
    EXPECT_EQ(o.m->project.hasFile, 0);
    EXPECT_TRUE(o.fx.settings.values().empty());
    EXPECT_TRUE(o.fx.ui.mainBar.visible());
  }
  {
    Opening o;
    o.fx.ui.expectBox(kBackup, MsgResult::No);
    std::string older = cut;
    older.replace(older.find("\r\n11104\r\n"), 9, "\r\n11101\r\n");
    EXPECT_TRUE(o.open(older));
    o.fx.ui.verifyAllShown();
    EXPECT_EQ(o.m->project.notes, "Notiz");
    EXPECT_EQ(o.m->project.blindRunTime, 120);
    EXPECT_EQ(o.m->project.hasFile, 1);
    // One notice for all values passed over, naming the first failing section.
    EXPECT_EQ(o.fx.log.counter(), 2);
    EXPECT_NE(o.fx.log.text().find("\"----- Diverses -----\""), std::string::npos) << o.fx.log.text();
    EXPECT_NE(o.fx.log.text().find(ansi("Datei unvollständig")), std::string::npos);
  }
}

TEST(LoadProject, HeadingTextsAndTheEndMarkAreNotCompared) {
  std::string file = projectFile();
  file.replace(file.find("----- Notizen -----"), 19, "Notizen umbenannt");
  file.replace(file.find("\r\n42\r\n", file.find("----- Erweiterungen -----")), 6, "\r\nzweiundvierzig\r\n");
  file = cutBefore(file, "----- End Of File -----");
  Opening o;
  EXPECT_TRUE(o.open(file));
  EXPECT_EQ(o.m->project.notes, "Notiz");
  EXPECT_EQ(o.m->project.blindRunTime, 77);
}

TEST(LoadProject, DamagedFilesGiveAMessageAndASoundModel) {
  std::string binary;
  for (int i = 0; i < 4096; ++i) binary.push_back(static_cast<char>((i * 7919) % 256));
  const std::string hugeLine(10 * 1024 * 1024, 'A');
  std::string badValue = projectFile();
  badValue.replace(badValue.find("\r\n77\r\n"), 6, "\r\n1e2\r\n");

  struct Case {
    const char* what;
    std::string bytes;
    std::string box;
  } cases[] = {
      {"empty", "", tooNew("0")},
      {"binary", binary, kTooNew},
      {"10 MB line 4", "a\r\nb\r\nc\r\n" + hugeLine + "\r\n", kTooNew},
      {"bad number", badValue, kStopped + "----- Diverses -----"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Opening o;
    o.fx.ui.expectBox(c.box);
    EXPECT_FALSE(o.open(c.bytes));
    o.fx.ui.verifyAllShown();
    EXPECT_LT(o.fx.ui.shown.at(0).prompt.size(), 400u);  // a file's text never floods the message
    EXPECT_EQ(o.m->project.path, "Namenlos");
    EXPECT_EQ(o.m->project.blindRunTime, 120);
  }

  // A 10 MB notes line is just long notes.
  std::string longNotes = projectFile();
  longNotes.replace(longNotes.find("\r\nNotiz\r\n") + 2, 5, hugeLine);
  Opening o;
  EXPECT_TRUE(o.open(longNotes));
  EXPECT_EQ(o.m->project.notes.size(), hugeLine.size());
  EXPECT_EQ(o.m->project.blindRunTime, 77);
}

TEST(DecimalComma, FirstCommaBecomesAPointWithOneNotice) {
  MessageLog log;
  std::string v = "0,6,1";
  EXPECT_EQ(FixDecimalComma(v, &log), "0.6,1");
  EXPECT_EQ(v, "0.6,1");
  EXPECT_EQ(log.text(), ansi("1\tDatei öffnen: Die Datei enthält das Dezimaltrennzeichen «Komma» (unüblich), wird "
                             "ersetzt mit «Punkt».\r\n"));
  std::string plain = "21.0";
  EXPECT_EQ(FixDecimalComma(plain, &log), "21.0");
  EXPECT_EQ(log.counter(), 2);
}
