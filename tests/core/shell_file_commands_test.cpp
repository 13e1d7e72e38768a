#include <gtest/gtest.h>

#include "inputs/editor_session.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "shell/file_attributes.h"
#include "shell/file_commands.h"
#include "support/fake_ui.h"
#include "support/scripted_file_dialogs.h"
#include "support/temp_dir.h"

#include <sys/stat.h>

using namespace zav;

namespace {

// The project file routines as the shell sees them: results are scripted, calls recorded.
struct FakeFiles : ProjectFiles {
  bool saveSucceeds = true;
  bool loadSucceeds = true;
  std::uint32_t attributes = kFileAttributeArchive;
  std::vector<std::string> saved;  // path + extension of every save
  decltype(InputsData::eventLedSource) ledCopySaved{};  // the per-event LED copy the last save wrote
  int loads = 0;

  bool save(Model& m, Services& s) override {
    auto& p = m.project;
    if (p.path == "Namenlos") {
      s.ui.message("Der Speicherort ist unvollst");
      p.saveFailed = 1;
      return false;
    }
    saved.push_back(p.path + p.extension);
    ledCopySaved = m.inputs.eventLedSource;
    if (!saveSucceeds) {
      p.path = "Namenlos";
      p.extension = ".zavnet";
      p.saveFailed = 1;
      return false;
    }
    p.hasFile = 1;
    return true;
  }
  bool load(Model& m, Services&) override {
    ++loads;
    auto& p = m.project;
    if (p.path.empty()) {
      p.path = p.previousPath;
      return false;
    }
    p.path = loadSucceeds ? p.path.substr(0, p.path.size() - 7) : "Namenlos";
    p.modified = 0;
    return loadSucceeds;
  }
  std::string checkFileNameChars(std::string_view path, UiServices& ui) override {
    if (path.find(ansi("ä")) == std::string_view::npos) return "ok";
    ui.message("Bitte keine Umlaute");
    return "error";
  }
  std::uint32_t fileAttributes(const std::string&) override { return attributes; }
};

class FileCommands : public ::testing::Test {
 protected:
  void SetUp() override { NewProject(m); }
  void TearDown() override { fake.ui.verifyAllShown(); }
  std::unique_ptr<Model> model = makeModel();
  Model& m = *model;
  test::FakeServices fake;
  FakeFiles files;
  test::ScriptedFileDialogs dialogs;
  FileCommandEnv env{m, fake.services, files, dialogs, "/home/projekte"};
  ProjectGlobals& p = m.project;
};

constexpr const char* kUnsaved = "ungespeicherte Projektdaten";

}  // namespace

TEST_F(FileCommands, SaveAsTakesOnlyTheExactExtensions) {
  struct Case {
    const char* extBefore;
    const char* chosen;
    const char* path;
    const char* ext;
  } cases[] = {
      {".zavnet", "/p/haus", "/p/haus", ".zavnet"},       {".zav", "/p/haus", "/p/haus", ".zav"},
      {".zavnet", "/p/haus.zav", "/p/haus", ".zav"},      {".zav", "/p/haus.zavnet", "/p/haus", ".zavnet"},
      {".zavnet", "/p/haus.ZAVNET", "/p/haus.ZAVNET", ".zavnet"},
      {".zav", "/p/haus.Zav", "/p/haus.Zav", ".zav"},
  };
  for (const auto& c : cases) {
    p.extension = c.extBefore;
    dialogs.saveAnswers.push_back(std::string(c.chosen));
    EXPECT_EQ(SaveAsCommand(env), SaveAsOutcome::Saved);
    EXPECT_EQ(p.path, c.path) << c.chosen;
    EXPECT_EQ(p.extension, c.ext) << c.chosen;
    EXPECT_EQ(files.saved.back(), std::string(c.path) + c.ext);
  }
}

TEST_F(FileCommands, SaveAsCancelledOrRefusedChangesNothingElse) {
  p.path = "/p/alt";
  p.modified = 1;
  p.readOnly = 1;
  dialogs.saveAnswers.push_back(std::nullopt);
  EXPECT_EQ(SaveAsCommand(env), SaveAsOutcome::Cancelled);
  EXPECT_EQ(dialogs.proposed.back(), "/p/alt");
  EXPECT_EQ(p.path, "/p/alt");
  EXPECT_EQ(p.readOnly, 1);

  dialogs.saveAnswers.push_back(ansi("/p/häuser.zavnet"));
  fake.ui.expectBox("Bitte keine Umlaute");
  EXPECT_EQ(SaveAsCommand(env), SaveAsOutcome::NameRefused);
  EXPECT_EQ(p.path, ansi("/p/häuser"));  // the refused name stays in the path
  EXPECT_TRUE(files.saved.empty());
  EXPECT_EQ(p.modified, 1);
  EXPECT_EQ(p.readOnly, 1);
}

TEST_F(FileCommands, AFailedSaveKeepsTheChangesUnsaved) {
  p.path = "/p/haus";
  p.modified = 1;
  p.readOnly = 1;
  files.saveSucceeds = false;
  dialogs.saveAnswers.push_back(std::string("/nicht/da/haus.zavnet"));
  EXPECT_EQ(SaveAsCommand(env), SaveAsOutcome::Failed);
  EXPECT_EQ(p.modified, 1);
  EXPECT_EQ(p.readOnly, 0);

  // Save: the write fails, the project became untitled, so Save As is offered and fails as well.
  p.path = "/p/haus";
  dialogs.saveAnswers.push_back(std::string("/nicht/da/haus.zavnet"));
  EXPECT_EQ(SaveCommand(env), FileWindowAfter::Close);
  EXPECT_EQ(p.modified, 1);
}

TEST_F(FileCommands, SaveRefusesAReadOnlyProjectAndNamesAnUntitledOne) {
  p.path = "/p/haus";
  p.readOnly = 1;
  p.modified = 1;
  fake.ui.expectBox(ansi("Diese Datei ist schreibgeschützt"));
  EXPECT_EQ(SaveCommand(env), FileWindowAfter::StayOpen);
  EXPECT_TRUE(files.saved.empty());
  EXPECT_EQ(fake.ui.shown.back().title, "Achtung");

  p.readOnly = 0;
  p.path = "Namenlos";
  fake.ui.expectBox("Der Speicherort ist unvollst");
  dialogs.saveAnswers.push_back(std::string("/p/neu.zavnet"));
  EXPECT_EQ(SaveCommand(env), FileWindowAfter::Close);
  EXPECT_EQ(files.saved, std::vector<std::string>{"/p/neu.zavnet"});
  EXPECT_EQ(p.modified, 0);
  EXPECT_EQ(fake.ui.busyOn, fake.ui.busyOff);
}

TEST_F(FileCommands, InputEditorSaveRefusesWithoutOfferingSaveAs) {
  p.path = "/p/haus";
  p.readOnly = 1;
  p.modified = 1;
  fake.ui.expectBox(ansi("Diese Datei ist schreibgeschützt"));
  EditorSaveProject(env, TakeRadioSnapshot(m));
  EXPECT_TRUE(files.saved.empty());

  // Untitled: the writer's box, no file, no save dialog, and the project stays modified.
  p.readOnly = 0;
  p.path = "Namenlos";
  fake.ui.expectBox("Der Speicherort ist unvollst");
  EditorSaveProject(env, TakeRadioSnapshot(m));
  EXPECT_TRUE(files.saved.empty());
  EXPECT_EQ(p.modified, 1);

  p.path = "/p/haus";
  EditorSaveProject(env, TakeRadioSnapshot(m));
  EXPECT_EQ(files.saved, std::vector<std::string>{"/p/haus.zavnet"});
  EXPECT_EQ(p.modified, 0);
  EXPECT_EQ(fake.ui.busyOn, fake.ui.busyOff);
}

// The editor's saves write the per-event LED copy as the keys give it now; bringing the copy up to date
// (as the closing does) marks the project modified when that changes what the file holds.
TEST_F(FileCommands, InputEditorSavesWriteTheRebuiltLedCopy) {
  auto& in = m.inputs;
  in.slotDeviceType[0] = 29;  // an eight-fold push-button at address 12: keys 0..7 are events 48..55
  in.slotAddress[0] = "12";
  in.slotAddressCount[0] = "2";
  const RadioSnapshot snapshot = TakeRadioSnapshot(m);
  ASSERT_EQ(in.eventLedSource[54], kLedAlwaysOff);
  in.keyLedSource[6] = 3;
  p.path = "/p/haus";
  p.modified = 1;
  EditorSaveProject(env, snapshot);
  EXPECT_EQ(files.ledCopySaved[54], 3);
  EXPECT_EQ(p.modified, 0);

  in.keyLedSource[7] = 4;
  dialogs.saveAnswers.push_back(std::string("/p/neu.zavnet"));
  EXPECT_TRUE(EditorSaveProjectAs(env, snapshot));
  EXPECT_EQ(files.ledCopySaved[55], 4);
  EXPECT_EQ(p.modified, 0);

  UpdateDerivedInputTables(m, snapshot);  // nothing left to change
  EXPECT_EQ(p.modified, 0);
  in.eventLedSource[54] = kLedAlwaysOff;  // a stale copy, as an earlier save left it in the file
  UpdateDerivedInputTables(m, snapshot);
  EXPECT_EQ(in.eventLedSource[54], 3);
  EXPECT_EQ(p.modified, 1);
}

TEST_F(FileCommands, OpenAsksAboutUnsavedData) {
  p.path = "/p/alt";
  p.modified = 1;
  // Cancel: back to the file window, no dialog.
  fake.ui.expectBox(kUnsaved, MsgResult::Cancel);
  EXPECT_EQ(OpenCommand(env), FileWindowAfter::StayOpen);
  EXPECT_EQ(dialogs.opens, 0);

  // Yes with a cancelled Save As asks again; No then goes on, and a cancelled open dialog keeps the changes
  // unsaved and the project as it was.
  p.readOnly = 1;
  fake.ui.expectBox(kUnsaved, MsgResult::Yes);
  dialogs.saveAnswers.push_back(std::nullopt);
  fake.ui.expectBox(kUnsaved, MsgResult::No);
  EXPECT_EQ(OpenCommand(env), FileWindowAfter::Close);
  EXPECT_EQ(dialogs.opens, 1);
  EXPECT_EQ(p.path, "/p/alt");
  EXPECT_EQ(p.modified, 1);
  EXPECT_EQ(p.readOnly, 1);
  EXPECT_EQ(p.loadFromMainWindow, 1);
  EXPECT_EQ(fake.ui.shown[0].title, "Noch speichern?");
}

TEST_F(FileCommands, OpenMarksReadOnlyFromAttributeOrTickedBox) {
  struct Case {
    std::uint32_t attributes;
    bool ticked;
    bool loads;
    std::int16_t readOnly;
  } cases[] = {{kFileAttributeArchive, false, true, 0},
               {kFileAttributeArchive | kFileAttributeReadOnly, false, true, 1},
               {kFileAttributeArchive, true, true, 1},
               {kFileAttributesFailed, false, false, 0}};  // a file that cannot be read is no read-only project
  for (const auto& c : cases) {
    files.attributes = c.attributes;
    files.loadSucceeds = c.loads;
    dialogs.openAnswer = {"/p/haus.zavnet", c.ticked};
    EXPECT_EQ(OpenCommand(env), FileWindowAfter::Close);
    EXPECT_EQ(p.readOnly, c.readOnly) << c.attributes << c.ticked;
    EXPECT_EQ(p.path, c.loads ? "/p/haus" : "Namenlos");
  }
}

TEST_F(FileCommands, NewResetsOnlyWhenConfirmed) {
  p.path = "/p/haus";
  p.fileVersionText = "910";
  p.modified = 1;
  p.readOnly = 1;
  p.hasFile = 1;
  p.notes = "alt";
  // No to saving, No to the reset: nothing replaced, the changes still count as unsaved.
  fake.ui.expectBox(kUnsaved, MsgResult::No);
  fake.ui.expectBox("Neues Projekt erstellen", MsgResult::No);
  EXPECT_EQ(NewCommand(env), FileWindowAfter::Close);
  EXPECT_EQ(p.fileVersionText, "11.104");
  EXPECT_EQ(p.notes, "alt");
  EXPECT_EQ(p.modified, 1);
  EXPECT_EQ(fake.ui.shown[1].defaultButton, 1);

  // Yes, then the naming dialog cancelled: an untitled new project without unsaved changes.
  fake.ui.expectBox(kUnsaved, MsgResult::No);
  fake.ui.expectBox("Neues Projekt erstellen", MsgResult::Yes);
  dialogs.saveAnswers.push_back(std::nullopt);
  EXPECT_EQ(NewCommand(env), FileWindowAfter::Close);
  EXPECT_EQ(p.path, "Namenlos");
  EXPECT_EQ(p.extension, ".zavnet");
  EXPECT_EQ(p.notes, "");
  EXPECT_EQ(p.modified, 0);
  EXPECT_EQ(p.readOnly, 1);
  EXPECT_EQ(p.hasFile, 1);
  EXPECT_EQ(dialogs.proposed.back(), "Namenlos");
}

TEST_F(FileCommands, AppExportRefusedForOldProgramVersions) {
  for (const char* v : {"800", "900", "910", "911"}) {
    p.fileVersionText = v;
    fake.ui.expectBox("Speichern unter");
    EXPECT_FALSE(NewFunctionsUsable(m, fake.ui)) << v;
  }
  for (const char* v : {"920", "11.104"}) {
    p.fileVersionText = v;
    EXPECT_TRUE(NewFunctionsUsable(m, fake.ui)) << v;
  }
}

TEST_F(FileCommands, RecentFileOpensOnTheGreetingWindow) {
  fake.settings.write("ZAVlink", "Startup", "last_file_1", "/p/haus.zavnet");
  // An empty entry does nothing at all.
  EXPECT_FALSE(OpenRecentFile(m, fake.services, files, 0));
  EXPECT_EQ(files.loads, 0);
  EXPECT_EQ(p.path, "Namenlos");
  EXPECT_EQ(p.readOnly, 0);

  files.attributes = kFileAttributeReadOnly;
  p.loadFromMainWindow = 1;
  EXPECT_TRUE(OpenRecentFile(m, fake.services, files, 1));
  EXPECT_EQ(p.path, "/p/haus");
  EXPECT_EQ(p.readOnly, 1);
  EXPECT_EQ(p.loadFromMainWindow, 0);

  // A recent file that is gone: the failed attribute query does not leave the new project read-only.
  files.attributes = kFileAttributesFailed;
  files.loadSucceeds = false;
  EXPECT_TRUE(OpenRecentFile(m, fake.services, files, 1));
  EXPECT_EQ(p.path, "Namenlos");
  EXPECT_EQ(p.readOnly, 0);
}

TEST_F(FileCommands, ExitQuestionLoop) {
  struct Case {
    std::vector<MsgResult> answers;
    bool exits;
  } cases[] = {{{MsgResult::Yes}, false},
               {{MsgResult::Cancel}, false},
               {{MsgResult::No, MsgResult::Yes}, false},
               {{MsgResult::No, MsgResult::No}, true}};
  for (const auto& c : cases) {
    p.modified = 1;
    for (auto a : c.answers) fake.ui.expectBox("", a);
    EXPECT_EQ(ConfirmExit(m, fake.ui), c.exits);
    EXPECT_EQ(p.modified, c.exits ? 0 : 1);
    fake.ui.verifyAllShown();
  }
  EXPECT_EQ(fake.ui.shown[0].title, "Setup-Datei");
  p.modified = 0;
  EXPECT_TRUE(ConfirmExit(m, fake.ui));
}

TEST(QueryFileAttributes, ReadOnlyMissingAndWritableFiles) {
  test::TempDir dir;
  const std::string writable = dir.file("a.zavnet"), locked = dir.file("b.zavnet");
  test::writeFileBytes(writable, "x");
  test::writeFileBytes(locked, "x");
  ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
  EXPECT_EQ(QueryFileAttributes(writable) & kFileAttributeReadOnly, 0u);
  EXPECT_EQ(QueryFileAttributes(locked) & kFileAttributeReadOnly, 1u);
  EXPECT_EQ(QueryFileAttributes(dir.file("fehlt.zavnet")), kFileAttributesFailed);
  EXPECT_EQ(QueryFileAttributes("Namenlos"), kFileAttributesFailed);
}
