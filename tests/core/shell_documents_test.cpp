// The documentation text of a project and the touch-panel reference built from the model.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "shell/documentation_export.h"
#include "shell/touchpanel_reference.h"
#include "support/fake_ui.h"
#include "support/scripted_file_dialogs.h"
#include "support/temp_dir.h"
#include "support/new_project_model.h"

using namespace zav;
using namespace zav::test;

namespace {

// Splits text at each CR LF. A trailing part without CR LF fails the test and is dropped, and text
// ending in CR LF gives no final empty line.
std::vector<std::string> crlfLinesOf(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    const auto end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "line without CR LF";
    if (end == std::string::npos) break;
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

// Returns the first matching index. If the line is missing it records a failure and returns
// lines.size(), so the test goes on with an index one past the end.
std::size_t indexOf(const std::vector<std::string>& lines, const std::string& line) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == line) return i;
  ADD_FAILURE() << "missing line: " << line;
  return lines.size();
}

// Like indexOf, but a missing line is not a failure, for lines whose position is not checked.
bool hasLine(const std::vector<std::string>& lines, const std::string& line) {
  for (const auto& l : lines)
    if (l == line) return true;
  return false;
}

}  // namespace

// A few entries in each table are set at known indices. Each table's rows start two lines below
// its heading, one row per entry in index order, so a row's position is heading + 2 + index.
TEST(DocumentationText, LaysOutHeadingTablesAndNotes) {
  auto m = test::NewProjectModel();
  auto& a = m->actuators;
  a.switchOutputText[17] = ansi("Küche");
  a.switchRestartState[17] = 2;
  a.switchRestartState[18] = 7;  // no word for an unknown state
  a.dimmerOutputText[127] = "Bad";
  a.dimmerOperatingMode[127] = 1;
  a.dimmerRestartState[127] = 75;
  a.dimmerRestartState[126] = 1;
  a.dimmerOperatingMode[125] = 3;
  m->functions.clockEntryText[255] = "Abend";
  m->functions.clockEntryTimeText[255] = "22.00.00";
  m->functions.timerName[63] = "Treppe";
  m->functions.sequencerDateText[5] = "01.05.";
  m->functions.legacySequenceClock[5] = 2;
  m->project.notes = "erste\r\nzweite";

  const std::string text = BuildDocumentationText(*m);
  const auto lines = crlfLinesOf(text);
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "");
  // The heading names the project path, here the new project's default.
  EXPECT_EQ(lines[2], "DOKUMENTATION PROJEKT Namenlos");
  EXPECT_EQ(lines[3], std::string(31, '='));
  EXPECT_EQ(lines[4], "<<KELVARO Setup Lumera 11.104>>");
  // There is one timer line per timer, starting right after the heading, so timer 63 sits 64 lines
  // below TIMER.
  EXPECT_EQ(lines[indexOf(lines, "TIMER") + 64], "Timer 63:Treppe");
  EXPECT_TRUE(hasLine(lines, "Timer 0:"));

  const std::size_t sw = indexOf(lines, "RELAISAUSGAENGE KELVARO Switch/Motor");
  EXPECT_EQ(lines[sw + 1], "Ausgangs-Nr.\tAusgangsbezeichnung\tBei Neustart");
  // Switch output k is labelled O<k/8>-<k%8>: 17 gives O2-1 and 511 gives O63-7. Restart state 0
  // reads aus, 2 gives a phrase, and the unknown 7 leaves the column empty.
  EXPECT_EQ(lines[sw + 2], "Ausgang O0-0\t\taus");
  EXPECT_EQ(lines[sw + 2 + 17], ansi("Ausgang O2-1\tKüche\tZustand wie vorher"));
  EXPECT_EQ(lines[sw + 2 + 18], "Ausgang O2-2\t\t");
  EXPECT_EQ(lines[sw + 2 + 511], "Ausgang O63-7\t\taus");

  const std::size_t dim = indexOf(lines, "DIMMERAUSGAENGE KELVARO Dim");
  // Dimmer outputs come four per module, so 127 is D31-3. Mode 0 reads anschnitt, 1 reads
  // ABSCHNITT and 3 leaves the column empty. Restart state 0 reads aus, 1 gives the same phrase as
  // for switches, and 75 prints as a percentage.
  EXPECT_EQ(lines[dim + 2], "Ausgang D0-0\t\tanschnitt\taus");
  EXPECT_EQ(lines[dim + 2 + 125], "Ausgang D31-1\t\t\taus");
  EXPECT_EQ(lines[dim + 2 + 126], "Ausgang D31-2\t\tanschnitt\tZustand wie vorher");
  EXPECT_EQ(lines[dim + 2 + 127], "Ausgang D31-3\tBad\tABSCHNITT\t75 %");

  const std::size_t clk = indexOf(lines, ansi("SCHALTUHR AUF RELAISAUSGÄNGE WIRKEND"));
  // The three leading fields of entries 0 and 255 are not set by this test; only the text and time
  // of entry 255 are.
  EXPECT_EQ(lines[clk + 2], "1\t0\t1\t\t");
  EXPECT_EQ(lines[clk + 2 + 255], "2\t7\t16\tAbend\t22.00.00");
  const std::size_t seq = indexOf(lines, "SCHALTUHR-SEQUENZER");
  // The sequencer heading follows the 256 clock rows with two lines between.
  EXPECT_EQ(seq, clk + 2 + 256 + 2);
  EXPECT_EQ(lines[seq + 2], "0\t\t0\t0\t0");
  // Row 5 sits five rows below the first one (seq + 2) and shows its date text and
  // legacySequenceClock value.
  EXPECT_EQ(lines[seq + 7], "5\t01.05.\t2\t0\t0");

  const std::size_t notes = indexOf(lines, "NOTIZEN");
  // NOTIZEN follows 12 lines after the sequencer heading.
  EXPECT_EQ(notes, seq + 8 + 4);
  EXPECT_EQ(lines[notes + 1], "erste");
  EXPECT_EQ(lines[notes + 2], "zweite");
  // Each line of the notes becomes one output line. A blank line and the ENDE line close the text,
  // and nothing comes after it.
  EXPECT_EQ(lines[notes + 3], "");
  EXPECT_EQ(lines[notes + 4], "ENDE *** ENDE *** ENDE *** ENDE *** ENDE *** ENDE *** ENDE *** ENDE *** ");
  EXPECT_EQ(lines.size(), notes + 5);
}

// The underline follows the heading's length, so a longer path gives a longer rule, one character
// longer than the heading line.
TEST(DocumentationText, UnderlineFollowsThePathLength) {
  auto m = test::NewProjectModel();
  m->project.path = "/home/a/projekt";
  const auto lines = crlfLinesOf(BuildDocumentationText(*m));
  EXPECT_EQ(lines[2], "DOKUMENTATION PROJEKT /home/a/projekt");
  EXPECT_EQ(lines[3].size(), lines[2].size() + 1);
}

// Fixture for PrintToFileCommand: scripted save answers, a fake UI that records boxes and beeps,
// and a temporary directory. The command stores the path it wrote in documentationPath.
struct PrintFixture : ::testing::Test {
  std::unique_ptr<Model> m = test::NewProjectModel();
  FakeServices fakes;
  ScriptedFileDialogs dialogs;
  TempDir dir;
  std::string documentationPath;
  FileCommandEnv env{*m, fakes.services, DefaultProjectFiles(), dialogs, "/tmp"};
  FileWindowAfter run() { return PrintToFileCommand(env, documentationPath); }
};

// An existing file is replaced with the documentation text plus a closing CR LF. The dialog is
// offered the project name, and the project's modified flag and path stay at the new project's
// values.
TEST_F(PrintFixture, WritesTheTextWithAClosingLineBreakAndReplacesAnExistingFile) {
  const std::string target = dir.file("doku.txt");
  writeFileBytes(target, "alt");
  dialogs.saveAnswers.push_back(target);
  fakes.ui.expectBox("Die TXT-Datei kann nun in Excel oder Word");
  EXPECT_EQ(run(), FileWindowAfter::Close);
  EXPECT_EQ(dialogs.proposed, std::vector<std::string>{"Namenlos"});
  EXPECT_EQ(readFileBytes(target), BuildDocumentationText(*m) + "\r\n");
  EXPECT_EQ(documentationPath, target);
  EXPECT_EQ(fakes.ui.beeps, 1);
  EXPECT_EQ(m->project.modified, 0);
  EXPECT_EQ(m->project.path, "Namenlos");
}

TEST_F(PrintFixture, ANameWithoutExtensionGetsTxt) {
  dialogs.saveAnswers.push_back(dir.file("doku"));
  fakes.ui.expectBox("Die TXT-Datei");
  run();
  EXPECT_EQ(documentationPath, dir.file("doku.txt"));
  EXPECT_FALSE(readFileBytes(dir.file("doku.txt")).empty());
}

// A cancelled dialog shows nothing. A path in a directory that does not exist cannot be written,
// which gives a critical box and keeps the file window open.
TEST_F(PrintFixture, CancelWritesNothingAndAFailedWriteKeepsTheFileWindowOpen) {
  dialogs.saveAnswers.push_back(std::nullopt);
  EXPECT_EQ(run(), FileWindowAfter::Close);
  EXPECT_TRUE(fakes.ui.shown.empty());

  dialogs.saveAnswers.push_back(dir.file("fehlt/doku.txt"));
  fakes.ui.expectBox(ansi("Die Datei mit diesem Namen ist möglicherweise schreibgeschützt"));
  EXPECT_EQ(run(), FileWindowAfter::StayOpen);
  EXPECT_EQ(fakes.ui.shown.back().icon, MsgIcon::Critical);
  EXPECT_EQ(m->project.path, "Namenlos");
}

// The text is GR, then e/16 in decimal, then e%16 as a hex digit: 37 gives 2 and 5 (GR25), and
// 1663 gives 103 and F (GR103F).
TEST(TouchpanelReference, GroupTexts) {
  const std::pair<int, const char*> cases[] = {
      {0, "GR00"}, {37, "GR25"}, {1024, "GR640"}, {1535, "GR95F"}, {1536, "GR960"}, {1663, "GR103F"}};
  for (auto [e, text] : cases) EXPECT_EQ(TouchpanelGroupText(e), text) << e;
}

// A new project names the flag outputs of the weather functions; these tests start without named outputs.
std::unique_ptr<Model> modelWithoutOutputNames() {
  auto m = test::NewProjectModel();
  m->actuators.switchOutputText.fill("");
  m->actuators.dimmerOutputText.fill("");
  return m;
}

// With no names, each output section is just its heading framed by rules, and the two sections are
// joined by two blank lines.
TEST(TouchpanelReference, EmptyInstallationGivesTheHeadingsOnly) {
  auto m = modelWithoutOutputNames();
  const auto r = BuildTouchpanelReference(*m);
  const std::string rule = "================================\r\n";
  EXPECT_EQ(r.inputs, rule + "TASTEN UND EINGAENGE\r\n" + rule);
  EXPECT_EQ(r.outputs, rule + ansi("Rückmeldungen SWITCH/MOTOR\r\n") + rule + "\r\n\r\n" + rule +
                           ansi("Rückmeldungen DIMMER\r\n") + rule);
}

// Only combinations with an area and a key of the form aNbNcN are listed. They are ordered by a,
// b, c compared as numbers, so c2 comes before c10, and a leading zero is rejected. Expected
// order: 3, 2, 1, 0, then 7.
TEST(TouchpanelReference, CombinationsInTreeOrderOnlyWithAreaAndAWellFormedKey) {
  auto m = test::NewProjectModel();
  auto& in = m->inputs;
  auto place = [&](int c, const char* area, const char* key) {
    in.combinationArea[static_cast<std::size_t>(c)] = area;
    in.combinationTreeKey[static_cast<std::size_t>(c)] = key;
  };
  place(0, "EG", "a2b1c1");
  place(1, "OG", "a1b2c1");
  place(2, "OG", "a1b1c10");
  place(3, "OG", "a1b1c2");
  place(4, "", "a1b1c1");       // no area: not listed
  place(5, "KG", "");           // no key: not listed
  place(6, "KG", "a01b1c1");    // not a key the tree writes
  // Large numbers are still accepted and sort last.
  place(7, "KG", "a99999b99999c99999");
  EXPECT_EQ(TouchpanelCombinationOrder(*m), (std::vector<int>{3, 2, 1, 0, 7}));
}

TEST(TouchpanelReference, KeyAndInputLinesPerDeviceKind) {
  auto m = test::NewProjectModel();
  auto& in = m->inputs;
  in.combinationArea[0] = "EG";
  in.combinationRoom[0] = "Flur";
  in.combinationName[0] = "Eingang";
  in.combinationTreeKey[0] = "a1b1c1";
  // The helper sets a slot's type and address; keyText is indexed slot*8 + key.
  auto device = [&](std::size_t slot, std::int16_t type, const char* address) {
    in.slotDeviceType[slot] = type;
    in.slotAddress[slot] = address;
  };
  device(0, 45, "9");   // motion detector with edges
  in.keyText[0] = "Bewegung";
  device(1, 72, "10");  // eight-input module
  device(2, 1, "9");    // push-button
  in.keyText[2 * 8 + 1] = "Licht";
  in.keyText[2 * 8 + 3] = "Rollo";
  device(3, 1, "");     // push-button without address
  in.keyText[3 * 8 + 0] = "Ohne";
  device(4, 45, "");    // motion detector without address: nothing
  in.keyText[4 * 8 + 0] = "Nie";
  device(5, 1, "300");  // an address outside the bus range counts as none
  in.keyText[5 * 8 + 0] = "Weit";

  const auto lines = crlfLinesOf(BuildTouchpanelReference(*m).inputs);
  const std::size_t head = indexOf(lines, "EG // Flur // Eingang");
  // The motion detector gives six lines: two keys, each with a name line and two edge lines. Input
  // 0 of the eight-input module gives four lines, ending in a single ----> arrow.
  const std::vector<std::string> expected = {
      "   Bewegung", " /---> GR24", " \\---> GR25", "   ", " /---> GR26", " \\---> GR27",
      "   ", " /---> GR28", " \\---> GR29", " ----> GR38"};
  ASSERT_GE(lines.size(), head + 1 + expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[head + 1 + i], expected[i]) << i;
  // Inputs 1..7 of the eight-input module follow, four lines each.
  EXPECT_EQ(lines[head + 1 + 6 + 4 * 7 + 3], " ----> GR3F");
  // Push-button lines come after 6 motion-detector lines and 32 eight-input lines. Only named keys
  // appear, and a key gets an arrow only when its slot has an address in range. The motion
  // detector without an address adds nothing.
  const std::size_t button = head + 1 + 6 + 32;
  EXPECT_EQ(lines[button], "   Licht ---> GR25");
  EXPECT_EQ(lines[button + 1], "   Rollo ---> GR27");
  EXPECT_EQ(lines[button + 2], "   Ohne");
  EXPECT_EQ(lines[button + 3], "   Weit");
  // The combination block ends with the dashed separator, and since only one combination is
  // placed, the text ends there.
  EXPECT_EQ(lines[button + 4], "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -");
  EXPECT_EQ(lines.size(), button + 5);
}

// Only named outputs are listed, as o or d plus a two-digit module and the output. Switch output k
// matches group 1024 + k (511 gives GR95F) and dimmer output k matches 1536 + k (5 gives GR965). A
// separator follows each named module except the last one in its section, and the dimmer section
// uses a longer one.
TEST(TouchpanelReference, OutputLinesWithSeparatorsAfterEachNamedModule) {
  auto m = modelWithoutOutputNames();
  auto& a = m->actuators;
  a.switchOutputText[0] = "Licht";
  a.switchOutputText[1] = "Lampe";
  a.switchOutputText[511] = "X";
  a.dimmerOutputText[5] = "Z";
  a.dimmerOutputText[127] = "Y";
  const auto lines = crlfLinesOf(BuildTouchpanelReference(*m).outputs);
  const std::string sep = "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -";
  const std::string longSep = "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -";
  const std::vector<std::string> expected = {
      "================================", ansi("Rückmeldungen SWITCH/MOTOR"), "================================",
      "o00-0: Licht ---> GR640", "o00-1: Lampe ---> GR641", sep, "o63-7: X ---> GR95F", "", "",
      "================================", ansi("Rückmeldungen DIMMER"), "================================",
      "d01-1: Z ---> GR965", longSep, "d31-3: Y ---> GR103F"};
  EXPECT_EQ(lines, expected);
}
