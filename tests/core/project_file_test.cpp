// The project file writer, the general sections, saving, recent files and file names.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <regex>
#include <set>

#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "platform/text_file.h"
#include "projectfile/file_support.h"
#include "projectfile/notes_line.h"
#include "projectfile/project_writer.h"
#include "projectfile/save_project.h"
#include "projectfile/sections.h"
#include "projectfile/setup_reader.h"
#include "projectfile/setup_writer.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"
#include "support/new_project_model.h"

using namespace zav;

namespace {

// Each line is copied out of the reader's views so the result stays valid after the passed text is
// gone, which may be a temporary such as text.str().
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> out;
  LineReader r(text);
  std::string_view l;
  while (r.next(l)) out.emplace_back(l);
  return out;
}

}  // namespace

TEST(NewProjectFrame, ResetsProjectGlobalsButNotTheFileIdentity) {
  auto m = makeModel();
  ProjectGlobals& p = m->project;
  p.path = "/home/a/b";
  p.extension = ".zav";
  p.modified = 1;
  p.hasFile = 1;
  p.notes = "alt";
  p.fileVersionText = "10.500";
  p.blindRunTime = 5;
  m->login.userName = "admin";
  m->login.authFlag = "yes";
  // NewProject resets the globals and the login but leaves path, extension, modified and hasFile
  // alone.
  NewProject(*m);
  EXPECT_EQ(p.path, "/home/a/b");
  EXPECT_EQ(p.extension, ".zav");
  EXPECT_EQ(p.modified, 1);
  EXPECT_EQ(p.hasFile, 1);
  EXPECT_EQ(p.notes, "");
  EXPECT_EQ(p.fileVersionText, "11.104");
  EXPECT_EQ(p.blindRunTime, 120);
  // This last general line "X" is the line the truncation test looks for.
  EXPECT_EQ(p.legacyGeneralLine[99], "X");
  EXPECT_EQ(m->login.userName, "");
  EXPECT_EQ(m->login.authFlag, "no");
}

TEST(NewProjectFrame, ProjectIdIsFourGroupsOfAtMost752F) {
  auto m = makeModel();
  std::set<std::string> ids;
  for (int i = 0; i < 200; ++i) {
    MakeProjectId(*m);
    const std::string& id = m->project.id;
    // The id must be 16 upper-case hex digits.
    ASSERT_TRUE(std::regex_match(id, std::regex("[0-9A-F]{16}"))) << id;
    for (int g = 0; g < 4; ++g) {
      EXPECT_EQ(m->project.idPart[static_cast<std::size_t>(g)], id.substr(static_cast<std::size_t>(g) * 4, 4));
      // Each four-digit group, read as hex, is at most 29999, which is 0x752F: 7*4096 + 5*256 +
      // 2*16 + 15.
      EXPECT_LE(std::stoi(id.substr(static_cast<std::size_t>(g) * 4, 4), nullptr, 16), 29999) << id;
    }
    ids.insert(id);
  }
  // Allows a few repeats among 200 random ids without accepting a fixed id.
  EXPECT_GT(ids.size(), 195u);
}

TEST(ProjectWriter, NewProjectFileStartsWithHeaderAndGeneralSections) {
  auto m = test::NewProjectModel();
  TextBuffer text;
  BuildSetupText(*m, text);
  const auto lines = linesOf(text.str());
  // Header mark, version text, ETB, version number, two empty lines, the notes heading with an
  // empty notes line, the misc heading, the id, six flags and the blind values 120, 110, 110, 300,
  // 6.
  const std::vector<std::string> start = {
      "<<KELVARO Setup Lumera 11.104>>", "11.104", "ETB", "11104", "", "", "----- Notizen -----", "",
      "----- Diverses -----", m->project.id, "1", "1", "1", "0", "0", "0", "120", "110", "110", "300", "6"};
  ASSERT_GE(lines.size(), start.size());
  // 21 lines, the exact length of `start`.
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 21), start);
  EXPECT_EQ(m->project.id.size(), 16u);
}

TEST(ProjectWriter, HoldsEveryHeadingInOrderAndEndsWithTheEndMark) {
  auto m = test::NewProjectModel();
  TextBuffer text;
  BuildSetupText(*m, text);
  const auto lines = linesOf(text.str());
  // The headings follow each other in file order, whatever data lines the domains write between them.
  std::size_t at = 6;
  for (const SectionInfo& s : ProjectSections()) {
    while (at < lines.size() && lines[at] != s.heading) ++at;
    ASSERT_LT(at, lines.size()) << "heading missing: " << s.number;
    // Section 105 is followed by the lines "0" to "99".
    if (s.number == 105) {
      for (int i = 0; i < 100; ++i) EXPECT_EQ(lines[at + 1 + static_cast<std::size_t>(i)], std::to_string(i));
    }
    // Stepping past the heading keeps a repeated heading from matching the same line twice.
    ++at;
  }
  ASSERT_GE(text.size(), 25u);
  // The end mark is 23 characters plus CRLF, 25 bytes.
  EXPECT_EQ(text.substr(text.size() - 25), "----- End Of File -----\r\n");
  EXPECT_EQ(ProjectSections().size(), 106u);
}

TEST(ProjectWriter, ProgressBarEndsHidden) {
  auto m = test::NewProjectModel();
  test::FakeServices fx;
  // The text is built into project.setupFileText, which the final check reads.
  ASSERT_TRUE(generate_SetupFile_2(*m, fx.services));
  EXPECT_FALSE(fx.ui.mainBar.visible());
  EXPECT_EQ(fx.ui.mainBar.value(), 57);
  EXPECT_EQ(fx.ui.fileWindowCloses, 1);
  EXPECT_EQ(m->project.setupFileText.substr(0, 31), "<<KELVARO Setup Lumera 11.104>>");
}

TEST(NotesLine, LineBreaksTravelAsMarks) {
  struct Case {
    std::string notes, line, readBack;
  } cases[] = {
      {"a\r\nb", "a\xFD\xFA" "b", "a\r\nb"},
      {"", "", ""},
      {"x\ty", "x\ty", "x\ty"},
      {"p\xFAq\xFDr", "p\xFAq\xFDr", "p\nq\rr"},  // the marks themselves come back as line breaks
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeNotesLine(c.notes), c.line);
    EXPECT_EQ(DecodeNotesLine(EncodeNotesLine(c.notes)), c.readBack);
  }
}

// --- Saving -----------------------------------------------------------------------------------------------

TEST(SaveProject, WritesTheTextWithAnEmptyLastLine) {
  test::TempDir dir;
  test::FakeServices fx;
  auto m = test::NewProjectModel();
  // The path has no extension; saving adds ".zavnet".
  m->project.path = dir.file("haus");
  m->project.modified = 1;
  ASSERT_TRUE(SaveProject(*m, fx.services));
  const std::string bytes = test::readFileBytes(dir.file("haus.zavnet"));
  // The file is the built text plus one more CRLF, so its last line is empty, as the 27-byte tail
  // shows.
  EXPECT_EQ(bytes, m->project.setupFileText + "\r\n");
  EXPECT_EQ(bytes.substr(bytes.size() - 27), "----- End Of File -----\r\n\r\n");
  EXPECT_EQ(m->project.hasFile, 1);
  EXPECT_EQ(m->project.modified, 0);
  EXPECT_EQ(m->project.saveFailed, 0);
  // Slot 0 of the recent files now holds the saved file.
  EXPECT_EQ(fx.settings.read("ZAVlink", "Startup", "last_file_0", ""), dir.file("haus.zavnet"));
}

TEST(SaveProject, UntitledProjectIsRefused) {
  test::FakeServices fx;
  auto m = test::NewProjectModel();
  // NewProjectModel has no path set, so the save is refused before anything is written.
  m->project.modified = 1;
  fx.ui.expectBox(ansi("Der Speicherort ist unvollständig."));
  EXPECT_FALSE(SaveProject(*m, fx.services));
  fx.ui.verifyAllShown();
  EXPECT_EQ(fx.ui.shown[0].title, ansi("Unvollständige Dateiinformation"));
  EXPECT_EQ(m->project.saveFailed, 1);
  EXPECT_EQ(m->project.modified, 1);
  EXPECT_EQ(m->project.hasFile, 0);
}

TEST(SaveProject, FailedWriteKeepsTheOldFileAndMakesTheProjectUntitled) {
  test::TempDir dir;
  ::mkdir(dir.file("ro").c_str(), 0755);
  test::writeFileBytes(dir.file("ro/alt.zavnet"), "old contents\r\n");
  ::chmod(dir.file("ro/alt.zavnet").c_str(), 0444);
  test::writeFileBytes(dir.file("locked.zavnet"), "locked folder\r\n");
  ::symlink("kreis2.zavnet", dir.file("kreis.zavnet").c_str());  // links that lead round in a circle
  ::symlink("kreis.zavnet", dir.file("kreis2.zavnet").c_str());

  struct Case {
    std::string path;     // without extension
    std::string oldFile;  // a file that must stay byte-identical ("" if none)
    std::string title;
    std::string error;    // the start of the message
  } cases[] = {
      {dir.file("ro/alt"), dir.file("ro/alt.zavnet"), "ZAVlink: Fehler 70", "Zugriff verweigert. "},
      {dir.file("fehlt/neu"), "", "ZAVlink: Fehler 76", "Pfad nicht gefunden. "},  // missing folder
      {dir.file("kreis"), "", "ZAVlink: Fehler 57",
       "Fehler beim Lesen/Schreiben: Zu viele Ebenen symbolischer Links. Die Datei"},  // German, all of it
      // A name of 256 bytes, one more than the file system takes.
      {dir.file(std::string(249, 'n')), "", "ZAVlink: Fehler 52", "Dateiname oder -nummer falsch. "},
  };
  // The last case's name is 249 bytes plus the 7 of ".zavnet", 256 bytes.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The old bytes are taken first so the test can prove a failed save leaves the existing file
    // as it was.
    const std::string before = c.oldFile.empty() ? "" : test::readFileBytes(c.oldFile);
    test::FakeServices fx;
    auto m = test::NewProjectModel();
    m->project.path = c.path;
    m->project.modified = 1;
    fx.ui.expectBox(ansi("Die Datei mit diesem Namen ist möglicherweise schreibgeschützt."));
    EXPECT_FALSE(SaveProject(*m, fx.services));
    fx.ui.verifyAllShown();
    EXPECT_EQ(fx.ui.shown[0].icon, MsgIcon::Critical);
    EXPECT_EQ(fx.ui.shown[0].title, c.title);
    EXPECT_EQ(fx.ui.shown[0].prompt.substr(0, c.error.size()), c.error);
    if (!c.oldFile.empty()) {
      EXPECT_EQ(test::readFileBytes(c.oldFile), before);
    }
    // A failed save makes the project untitled with the default extension, keeps it marked
    // modified and records no recent file.
    EXPECT_EQ(m->project.path, "Namenlos");
    EXPECT_EQ(m->project.extension, ".zavnet");
    EXPECT_EQ(m->project.saveFailed, 1);
    EXPECT_EQ(m->project.modified, 1);
    EXPECT_EQ(m->project.hasFile, 0);
    EXPECT_TRUE(fx.settings.values().empty());
  }
}

// A name up to the file system's limit of 255 bytes is saved, as a new file and over an existing one: the
// temporary file of the atomic write keeps within the limit as well, in the same folder.
TEST(SaveProject, NamesUpToTheFileSystemsLimitAreSaved) {
  test::TempDir dir;
  // Each of the 123 bytes takes two bytes in the system's file name.
  const std::string umlauts(123, '\xE4');  // two bytes each in the system's file name
  for (const std::string& name : {std::string(238, 'a'), std::string(243, 'b'), std::string(248, 'c'),
                                  "x" + umlauts, "xy" + umlauts}) {
    const std::string file = SystemFileName(dir.file(name) + ".zavnet");
    // The file name's length is the full path minus the folder and its separator.
    SCOPED_TRACE(std::to_string(file.size() - dir.path().size() - 1) + " bytes");
    for (const bool exists : {false, true}) {
      // The second pass saves over the file the first pass left, after replacing its contents.
      if (exists) test::writeFileBytes(file, "old\r\n");
      test::FakeServices fx;
      auto m = test::NewProjectModel();
      m->project.path = dir.file(name);
      ASSERT_TRUE(SaveProject(*m, fx.services)) << (fx.ui.shown.empty() ? "" : fx.ui.shown[0].title);
      EXPECT_EQ(test::readFileBytes(file), m->project.setupFileText + "\r\n");
      EXPECT_EQ(m->project.path, dir.file(name));
    }
  }
  std::size_t files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
    ++files;
    EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
  }
  // One file per name and none left behind with ".tmp-" in its name, so each temporary file was
  // renamed into place.
  EXPECT_EQ(files, 5u);
}

TEST(SaveProject, ProjectOpenedThroughALinkIsSavedIntoTheLinkedFile) {
  test::TempDir dir;
  ::mkdir(dir.file("ablage").c_str(), 0755);
  test::writeFileBytes(dir.file("ablage/haus.zavnet"), "old\r\n");
  ASSERT_EQ(::symlink("ablage/haus.zavnet", dir.file("haus.zavnet").c_str()), 0);
  test::FakeServices fx;
  auto m = test::NewProjectModel();
  m->project.path = dir.file("haus");
  ASSERT_TRUE(SaveProject(*m, fx.services));
  struct stat st {};
  ASSERT_EQ(::lstat(dir.file("haus.zavnet").c_str(), &st), 0);
  // The link itself is still there, so the save wrote through the link rather than replacing it.
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_TRUE(test::readFileBytes(dir.file("ablage/haus.zavnet")) == m->project.setupFileText + "\r\n");
  // The recent file entry records the link's path, not the target's.
  EXPECT_EQ(fx.settings.read("ZAVlink", "Startup", "last_file_0", ""), dir.file("haus.zavnet"));
}

TEST(RecentFiles, NameMovesToTheFront) {
  struct Case {
    std::vector<std::string> before;
    std::string name;
    std::vector<std::string> after;
  } cases[] = {
      {{"C:\\x.zavnet", "C:\\a\\b.zavnet", "---", "---"},
       "C:\\a\\b.zavnet",
       {"C:\\a\\b.zavnet", "C:\\x.zavnet", "---", "---"}},
      {{"a", "b", "c", "d"}, "e", {"e", "a", "b", "c"}},  // a fifth name drops the oldest
      {{"a", "b", "c", "d"}, "d", {"d", "a", "b", "c"}},
      {{"a", "b", "c", "d"}, "a", {"a", "b", "c", "d"}},
      {{"x.zavnet", "---", "---", "---"}, "X.zavnet", {"X.zavnet", "x.zavnet", "---", "---"}},  // case counts
      {{}, "n", {"n", "---", "---", "---"}},  // missing values read as "---"
  };
  for (const Case& c : cases) {
    MemorySettingsStore st;
    for (std::size_t k = 0; k < c.before.size(); ++k)
      st.write("ZAVlink", "Startup", "last_file_" + std::to_string(k), c.before[k]);
    UpdateRecentFiles(c.name, st);
    std::vector<std::string> got;
    // Each of the four slots is read with "---" as the default, matching the missing values of the
    // last case.
    for (int k = 0; k < 4; ++k) got.push_back(st.read("ZAVlink", "Startup", "last_file_" + std::to_string(k), "---"));
    EXPECT_EQ(got, c.after) << c.name;
  }
}

TEST(FileNames, UmlautsAndSpecialCharactersInTheNameAreRefused) {
  struct Case {
    std::string path;  // UTF-8
    std::string result;
    std::string shown;  // the offending character, UTF-8
  } cases[] = {
      {"/home/k/Müller.zavnet", "error", "ü"},
      {"/home/Müller/haus.zavnet", "ok", ""},
      {"C:\\Müller\\haus.zavnet", "ok", ""},
      {"/p/a;b.zavnet", "error", ";"},
      {"/p/a+b,c.zavnet", "error", "+"},
      {"/p/Ver: \"1\" | 2.zavnet", "ok", ""},
      {"/p/tab\there.zavnet", "error", "\t"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    test::FakeUi ui;
    if (!c.shown.empty()) ui.expectBox(ansi("Bitte keine Umlaute und Sonderzeichen im Dateinamen verwenden (" + c.shown + ")"));
    // Only the last path part is checked, with "/" and "\\" both taken as separators; quotes,
    // colon, pipe and spaces pass, and the first offending character is the one shown, "+" in
    // "a+b,c".
    EXPECT_EQ(CheckFileNameChars(ansi(c.path), ui), c.result) << c.path;
    ui.verifyAllShown();
    EXPECT_EQ(ui.shown.size(), c.shown.empty() ? 0u : 1u) << c.path;
  }
}

// The values of a list line are cut as they are asked for: in order, out of order, past the end.
TEST(SetupReader, ValueListLineInAndOutOfOrder) {
  const std::string text = "a\r\rlonger than a word\r7\rrest without CR";
  const ListLine l(text);
  std::string_view v;
  ASSERT_TRUE(l.value(0, v));
  EXPECT_EQ(v, "a");
  ASSERT_TRUE(l.value(2, v));
  EXPECT_EQ(v, "longer than a word");
  ASSERT_TRUE(l.value(1, v));
  EXPECT_EQ(v, "");
  ASSERT_TRUE(l.value(3, v));
  EXPECT_EQ(v, "7");
  EXPECT_FALSE(l.value(4, v));
  EXPECT_FALSE(l.value(9, v));
  // Only values ended by CR count: "a", "", the long one and "7" make four, and "rest without CR"
  // is not a value.
  EXPECT_EQ(l.size(), 4u);
  ASSERT_TRUE(l.value(0, v));
  EXPECT_EQ(v, "a");
  // Each CR ends one value, so 20 CRs give 20 empty values.
  EXPECT_EQ(ListLine(std::string(20, '\r')).size(), 20u);
  EXPECT_EQ(ListLine("").size(), 0u);
}

// The section readers take the values of a list line in order through ListValues, which reads the usual
// number at a glance; over random lines of numbers in every form, texts and damage, every statement must give
// what reading value i of the line gives: the same answer, the same element and the same count of failures,
// past the end of the line too; in stopping mode the same statement stops.
TEST(SetupReader, ValuesInOrderReadAsEachValueByIndex) {
  // The fixed seed makes every run draw the same lines.
  std::mt19937 random(35);
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const std::vector<std::string> forms = {"0", "7", "12", "255", "256", "4095", "32767", "32768", "99999", "1234567",
                                          "12345678", "00012", "-5", "-0", " 3", "4 ", "2.5", "3.5", "1e2", "+1",
                                          "12,5", "", "x", "0&0&0&", "Licht ein", "\xff", "65535", "-32768",
                                          "16711680", "-2147483643", "123456789012345678", "1234567890123456789",
                                          "-", "-12345678901234567", "2147483648"};
  for (int round = 0; round < 400; ++round) {
    std::string line;
    const int values = below(40);
    for (int i = 0; i < values; ++i) line += forms[static_cast<std::size_t>(below(static_cast<int>(forms.size())))] + '\r';
    // In one line of three the last value has no CR, which ListLine does not count as a value.
    if (below(3) == 0) line += forms[static_cast<std::size_t>(below(static_cast<int>(forms.size())))];  // no CR
    const std::string text = line + "\r\n";
    for (ReadMode mode : {ReadMode::Skipping, ReadMode::Stopping}) {
      LineReader linesA(text), linesB(text);
      SetupReader a(linesA, mode, 11104), b(linesB, mode, 11104);
      ListValues inOrder(a);
      ListLine byIndex;
      ASSERT_TRUE(inOrder.open());
      ASSERT_TRUE(b.list(byIndex));
      // One to four statements past the last value, so reading past the end is compared as well.
      const int statements = values + 1 + below(4);
      for (int i = 0; i < statements; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // One read in four gets a narrow random range, the others the full int16 range, so range
        // failures come up too.
        const std::int64_t lo = below(4) == 0 ? below(20) : INT16_MIN, hi = below(4) == 0 ? 100 + below(300) : INT16_MAX;
        const int kind = below(5);
        // Both outputs start at 1, so a read that leaves its output alone still compares equal.
        std::int16_t shortA = 1, shortB = 1;
        std::int32_t wideA = 1, wideB = 1;
        std::uint8_t byteA = 1;
        std::string textA, textB;
        bool readA = false, readB = false, stoppedA = false, stoppedB = false;
        try {
          readA = kind == 0   ? inOrder.int16(shortA, lo, hi)
                  : kind == 1 ? inOrder.int32(wideA)
                  : kind == 2 ? inOrder.byte(byteA)
                              : inOrder.text(textA);
        } catch (const ProjectReadError&) {
          stoppedA = true;
        }
        try {
          readB = kind == 0   ? b.listInt16(byIndex, index, shortB, lo, hi)
                  : kind == 1 ? b.listInt32(byIndex, index, wideB)
                  : kind == 2 ? b.listInt16(byIndex, index, shortB, 0, 255)
                              : b.listText(byIndex, index, textB);
        } catch (const ProjectReadError&) {
          stoppedB = true;
        }
        ASSERT_EQ(stoppedA, stoppedB) << i << " in " << line;
        // After a stop the readers' line is abandoned, so later statements are not compared.
        if (stoppedA) break;
        ASSERT_EQ(readA, readB) << i << " in " << line;
        // The failure counts must match after each statement, not only at the end.
        ASSERT_EQ(a.skipped(), b.skipped()) << i << " in " << line;
        switch (kind) {
          case 0: ASSERT_EQ(shortA, shortB) << i << " in " << line; break;
          case 1: ASSERT_EQ(wideA, wideB) << i << " in " << line; break;
          case 2: ASSERT_EQ(int{byteA}, int{shortB}) << i << " in " << line; break;
          default: ASSERT_EQ(textA, textB) << i << " in " << line; break;
        }
      }
      EXPECT_EQ(inOrder.size(), byIndex.size()) << line;
    }
  }
}

// The writer gathers the values of a line and hands the line to the text when it ends; texts of any length
// lose their CR and LF.
TEST(SetupWriter, LinesReachTheTextWhenTheyEnd) {
  TextBuffer out;
  const std::string longText = std::string(5000, 'x') + "\r\n" + std::string(5000, 'y');
  {
    SetupWriter w(out);
    w.listNumber(-12);
    w.listNumber(32767);
    w.listText("a\rb\nc");
    w.listText(longText);
    w.listRaw("r");
    w.endList();
    // Each value ends with CR, CR and LF in texts turn into spaces ("a\rb\nc" gives "a b c"), and
    // endList adds the CRLF after the last CR.
    EXPECT_EQ(out, "-12\r32767\ra b c\r" + std::string(5000, 'x') + "  " + std::string(5000, 'y') + "\rr\r\r\n");
    // The writer keeps writing into `out`, so clearing it drops only what is already there.
    out.clear();
    w.numberLine(1234567890123);
    w.line("heading");
    w.textLine("t\n");
    // This value is still pending when the block ends and reaches `out` from the writer's
    // destructor, without CRLF.
    w.listNumber(5);
  }
  EXPECT_EQ(out, "1234567890123\r\nheading\r\nt \r\n5\r");  // the rest at the writer's end
}
