// The project file as a whole: the new project's file byte for byte, and a project with every table filled
// through saving and opening, and texts that hold control characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/cameras.h"
#include "core/master_test_support.h"
#include "inputs/tree.h"
#include "model/model.h"
#include "model/new_project.h"
#include "projectfile/load_project.h"
#include "projectfile/project_writer.h"
#include "projectfile/save_project.h"
#include "support/fake_ui.h"
#include "support/large_installation.h"
#include "support/random_model.h"
#include "support/temp_dir.h"

using namespace zav;

namespace {

constexpr const char* kGoldenNewProject = ZAV_TEST_DATA "/new_project.zavnet";

// Saves the model as `name` in `dir` and returns the file's bytes.
std::string saveAs(Model& m, const test::TempDir& dir, const std::string& name) {
  test::FakeServices fx;
  m.project.path = dir.file(name);
  m.project.extension = ".zavnet";
  EXPECT_TRUE(SaveProject(m, fx.services));
  return test::readFileBytes(dir.file(name + ".zavnet"));
}

// The first line where two texts differ, for a readable failure.
std::string firstDifference(const std::string& a, const std::string& b) {
  const auto [pa, pb] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  const auto lineStart = [](const std::string& s, std::string::const_iterator at) {
    return s.rfind('\n', static_cast<std::size_t>(at - s.begin()) - (at == s.begin() ? 0 : 1));
  };
  const std::size_t from = a.empty() ? 0 : lineStart(a, pa) + 1;
  const std::size_t line = static_cast<std::size_t>(std::count(a.begin(), pa, '\n')) + 1;
  return "line " + std::to_string(line) + ": \"" + a.substr(from, 80) + "\" / \"" +
         b.substr(std::min(from, b.size()), 80) + "\"" + (pb == b.end() ? " (second text ends)" : "");
}

bool sameProjectGlobals(const ProjectGlobals& a, const ProjectGlobals& b) {
  return a.notes == b.notes && a.id == b.id && a.legacyCatchUpSwitch == b.legacyCatchUpSwitch &&
         a.legacyCatchUpDimmer == b.legacyCatchUpDimmer && a.legacyCatchUpTimer == b.legacyCatchUpTimer &&
         a.legacyManualSelectionFlag == b.legacyManualSelectionFlag &&
         a.legacyMidnightFlag == b.legacyMidnightFlag && a.legacyRestartFlag == b.legacyRestartFlag &&
         a.blindRunTime == b.blindRunTime && a.blindTiltUpTime == b.blindTiltUpTime &&
         a.blindTiltDownTime == b.blindTiltDownTime && a.blindTiltPause == b.blindTiltPause &&
         a.blindMaxTilts == b.blindMaxTilts;
}

}  // namespace

// The file of a new project, with its random identifier replaced by a fixed one, is the reference file byte
// for byte. ZAV_UPDATE_GOLDEN=1 writes the reference anew after an intended change of the format.
TEST(WholeProjectFile, NewProjectFileIsTheReferenceFile) {
  auto m = makeModel();
  NewProject(*m);
  m->project.id = "0123456789ABCDEF";
  test::TempDir dir;
  const std::string bytes = saveAs(*m, dir, "neu");
  if (std::getenv("ZAV_UPDATE_GOLDEN") != nullptr) test::writeFileBytes(kGoldenNewProject, bytes);
  const std::string golden = test::readFileBytes(kGoldenNewProject);
  EXPECT_TRUE(bytes == golden) << firstDifference(golden, bytes);
}

// The maximal project (every table filled, every link cell set, texts at their longest) and the large
// installation of the benchmarks: saving and opening gives the same model, and saving that again gives the
// same bytes.
TEST(WholeProjectFile, MaximalAndLargeProjectsSurviveSaveAndOpen) {
  const std::pair<const char*, std::unique_ptr<Model> (*)()> projects[] = {
      {"voll", [] { return test::MakeMaximalModel(20240611); }},
      {"gross", &test::MakeLargeInstallation},
  };
  for (const auto& [name, make] : projects) {
    SCOPED_TRACE(name);
    auto src = make();
    test::TempDir dir;
    const std::string first = saveAs(*src, dir, name);

    test::FakeServices fx;
    auto back = makeModel();
    NewProject(*back);
    back->project.path = dir.file(std::string(name) + ".zavnet");
    ASSERT_TRUE(LoadProject(*back, fx.services));
    EXPECT_EQ(fx.log.text(), "");
    EXPECT_TRUE(sameProjectGlobals(back->project, src->project));
    EXPECT_TRUE(back->inputs == src->inputs);
    EXPECT_TRUE(back->actuators == src->actuators);
    EXPECT_TRUE(back->functions == src->functions);
    for (EventSource s : kEventSources)
      for (LinkTarget t : kLinkTargets) {
        const auto a = src->actions.of(s).table(t).cells();
        const auto b = back->actions.of(s).table(t).cells();
        EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end()))
            << static_cast<int>(s) << "/" << static_cast<int>(t);
      }

    const std::string second = saveAs(*back, dir, "wieder");
    EXPECT_TRUE(second == first) << firstDifference(first, second);
    EXPECT_EQ(first.size(), second.size());
  }
}

// The maximal project is one a user could have where the windows check it: the input editor's tree holds every
// combination (eight areas of four rooms of eight combinations), and every web-app camera passes the check that
// closes the cameras window.
TEST(WholeProjectFile, MaximalProjectPassesTheChecksOfTheWindows) {
  const auto m = test::MakeMaximalModel(20240611);
  EXPECT_EQ(UsedCombinationCount(*m), kCombinations);
  int areas = 0, rooms = 0, combinations = 0;
  for (const TreeNode& n : BuildCombinationTree(*m)) {
    areas += n.level == TreeLevel::Area;
    rooms += n.level == TreeLevel::Room;
    combinations += n.level == TreeLevel::Combination;
  }
  EXPECT_EQ(areas, 8);
  EXPECT_EQ(rooms, 32);
  EXPECT_EQ(combinations, kCombinations);
  test::FakeServices fx;
  MasterLink link;
  test::ScriptedTcp tcp;
  for (int k = 0; k < kWebAppCameras; ++k) EXPECT_FALSE(CheckWebAppCamera(*m, k, link, tcp, fx.ui).fault()) << k;
}

// Only CR and LF can cut a line or a value of the file: they are written as blanks, while every other byte of a
// text (TAB and the other control characters included) is written and read back as typed.
TEST(WholeProjectFile, TextsComeBackAsTypedExceptLineBreaks) {
  auto m = makeModel();
  NewProject(*m);
  m->inputs.combinationArea[0] = "EG";
  m->inputs.keyText[3] = "Licht\tK\xFC" "che\x01";
  m->functions.timerName[5] = "\tTreppe\x1F";
  m->actuators.upnpSlotFriendlyName[2] = "Wohn\tzimmer\x7F";
  m->actuators.switchOutputText[7] = "Flur\r\nOst\n\t";
  TextBuffer text;
  BuildSetupText(*m, text);

  test::FakeServices fx;
  auto back = makeModel();
  NewProject(*back);
  ASSERT_TRUE(OpenProjectText(*back, fx.services, text.str() + "\r\n"));
  EXPECT_EQ(back->inputs.keyText[3], "Licht\tK\xFC" "che\x01");
  EXPECT_EQ(back->functions.timerName[5], "\tTreppe\x1F");
  EXPECT_EQ(back->actuators.upnpSlotFriendlyName[2], "Wohn\tzimmer\x7F");
  EXPECT_EQ(back->actuators.switchOutputText[7], "Flur  Ost \t");
  EXPECT_EQ(back->actuators.switchOutputText[8], "");
}
