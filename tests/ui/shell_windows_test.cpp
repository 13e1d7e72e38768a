#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <sys/stat.h>

#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "projectfile/save_project.h"
#include "shell/datei.h"
#include "shell/gruss.h"
#include "shell/haupt.h"
#include "shell_fixture.h"
#include "support/temp_dir.h"
#include "text.h"

using namespace zav;
using namespace zav::test;
using zav::ui::qs;

namespace {

const QString kCaptionHead = QStringLiteral("<<KELVARO Setup Lumera 11.104>>  -  Hauptmenu  -  ");

void click(QWidget* window, const char* name) {
  auto* b = child<QPushButton>(window, name);
  ASSERT_TRUE(b && b->isEnabled()) << name;
  b->click();
}

// Starts the program and goes on without a file.
bool startWithoutFile(ui::Haupt& haupt) {
  whenModal([](QWidget* w) { click(w, "OK"); });
  return haupt.startUp();
}

// A saved project with notes, at `path` (without extension).
void writeProject(const std::string& path, const std::string& notes) {
  FakeServices s;
  auto m = makeModel();
  NewProject(*m);
  m->project.path = path;
  m->project.notes = notes;
  ASSERT_TRUE(SaveProject(*m, s.services));
}

}  // namespace

TEST(Shell, StartsWithTheGreetingWindowAndAnUntitledProject) {
  MemorySettingsStore store;
  ProgramRun run(store);
  ui::Haupt haupt(run.ctx);
  QString greetingTitle;
  std::vector<bool> enabled;
  whenModal([&](QWidget* w) {
    greetingTitle = w->windowTitle();
    for (int i = 0; i < 4; ++i) {
      enabled.push_back(child<QPushButton>(w, ("Command1_" + std::to_string(i)).c_str())->isEnabled());
      EXPECT_EQ(child<QLabel>(w, ("Label1_" + std::to_string(i)).c_str())->text(), QStringLiteral("---"));
    }
    click(w, "OK");
  });
  ASSERT_TRUE(haupt.startUp());
  EXPECT_EQ(greetingTitle, QStringLiteral("Willkommen bei Morlunda AG"));
  EXPECT_EQ(enabled, std::vector<bool>(4, false));
  EXPECT_EQ(haupt.windowTitle(), kCaptionHead + QStringLiteral("Namenlos.zavnet"));
  const auto& p = run.ctx.model().project;
  EXPECT_EQ(p.hasFile, 0);
  EXPECT_EQ(p.modified, 0);
  const QStringList panels = {QStringLiteral("Ethernet, 192.168.000.000:5001  "), QStringLiteral("MSA-Klon 1: ---"),
                              QStringLiteral("MSA-Klon 2: ---"), QStringLiteral("MSA-Switch: ---"),
                              QStringLiteral("Dateiversion: 11.104  ")};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(haupt.statusPanels()[static_cast<std::size_t>(i)]->text(), panels[i]);
  EXPECT_EQ(child<QGroupBox>(&haupt, "NotesFrame")->title(), QStringLiteral("Notizen (noch 50000 Zeichen frei)"));
  // The commands of registered windows are enabled.
  EXPECT_TRUE(child<QPushButton>(&haupt, "Uhr_button")->isEnabled());
  EXPECT_TRUE(child<QPushButton>(&haupt, "Dateien")->isEnabled());
}

TEST(Shell, RegisteredWindowsEnableTheirCommands) {
  MemorySettingsStore store;
  ProgramRun run(store);
  int opened = 0;
  run.ctx.registerWindow("Uhr", [&](ui::AppContext&, QWidget*) { ++opened; });
  ui::Haupt haupt(run.ctx);
  child<QPushButton>(&haupt, "Uhr_button")->click();
  EXPECT_EQ(opened, 1);
}

TEST(Shell, RecentFileOpensOnTheGreetingWindowWithoutUnsavedChanges) {
  TempDir dir;
  writeProject(dir.file("haus"), "Hallo\r\nWelt");
  writeProject(dir.file("gesperrt"), "");
  ASSERT_EQ(::chmod(dir.file("gesperrt.zavnet").c_str(), 0444), 0);
  MemorySettingsStore store;
  store.write("ZAVlink", "Startup", "last_file_0", dir.file("haus.zavnet"));
  store.write("ZAVlink", "Startup", "last_file_1", dir.file("gesperrt.zavnet"));

  for (int entry : {0, 1}) {
    ProgramRun run(store);
    ui::Haupt haupt(run.ctx);
    std::vector<bool> enabled;
    whenModal([&](QWidget* w) {
      for (int i = 0; i < 4; ++i)
        enabled.push_back(child<QPushButton>(w, ("Command1_" + std::to_string(i)).c_str())->isEnabled());
      click(w, entry == 0 ? "Command1_0" : "Command1_1");
    });
    ASSERT_TRUE(haupt.startUp());
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, false, false}));
    const auto& p = run.ctx.model().project;
    EXPECT_EQ(p.loadFromMainWindow, 0);
    EXPECT_EQ(p.modified, 0);  // although the notes went into their box
    EXPECT_GT(run.ctx.uiServices().greetingProgress().maximum(), 0);
    EXPECT_FALSE(run.ctx.uiServices().mainProgress().visible());
    if (entry == 0) {
      EXPECT_EQ(haupt.windowTitle(), kCaptionHead + qs(dir.file("haus.zavnet")));
      EXPECT_EQ(child<QPlainTextEdit>(&haupt, "Notizen")->toPlainText(), QStringLiteral("Hallo\nWelt"));
      EXPECT_EQ(p.notes, "Hallo\r\nWelt");
    } else {
      EXPECT_EQ(haupt.windowTitle(),
                kCaptionHead + qs(dir.file("gesperrt.zavnet")) + QStringLiteral(" (Schreibgeschützt)"));
    }
  }
}

TEST(Shell, GreetingQuitEndsWithoutWritingAndEmptyEntriesDoNothing) {
  MemorySettingsStore store;
  store.write("ZAVlink", "Startup", "HostName", "10.0.0.9");
  const auto before = store.values();
  ProgramRun run(store);
  ui::Haupt haupt(run.ctx);
  whenModal([&](QWidget* w) {
    auto* gruss = qobject_cast<ui::Gruss*>(w);
    ASSERT_NE(gruss, nullptr);
    gruss->openRecent(2);  // a click on the label of an empty entry
    EXPECT_TRUE(gruss->isVisible());
    click(w, "Command5");
  });
  EXPECT_FALSE(haupt.startUp());
  EXPECT_EQ(store.values(), before);
  EXPECT_EQ(run.ctx.model().project.readOnly, 0);
}

TEST(Shell, SettingsAreWrittenAtExitAndReadAtTheNextStart) {
  struct Case {
    const char* ipSave;
    QString panel;
  } cases[] = {{"ja", QStringLiteral("Ethernet, 10.0.0.5:5002  ")},
               {"nein", QStringLiteral("Ethernet, 192.168.000.000:5002  ")}};
  for (const auto& c : cases) {
    MemorySettingsStore store;
    {
      ProgramRun run(store);
      ui::Haupt haupt(run.ctx);
      ASSERT_TRUE(startWithoutFile(haupt));
      auto& link = run.ctx.masterLink;
      link.hostName = link.ipAddress = "10.0.0.5";
      link.port = 5002;
      run.ctx.settings().ipSave = c.ipSave;
      EXPECT_TRUE(haupt.close());
    }
    ProgramRun next(store);
    ui::Haupt haupt(next.ctx);
    ASSERT_TRUE(startWithoutFile(haupt));
    EXPECT_EQ(haupt.statusPanels()[0]->text(), c.panel) << c.ipSave;
    EXPECT_EQ(next.ctx.settings().ipSave, c.ipSave);
  }
}

TEST(Shell, ExitWithUnsavedChangesAsksUntilTheUserDropsThem) {
  MemorySettingsStore store;
  ProgramRun run(store);
  ui::Haupt haupt(run.ctx);
  ASSERT_TRUE(startWithoutFile(haupt));
  haupt.show();
  run.ctx.model().project.modified = 1;
  run.fake.expectBox("Speichern?", MsgResult::No);
  run.fake.expectBox("Wirklich nicht speichern?", MsgResult::Yes);
  EXPECT_FALSE(haupt.close());
  EXPECT_TRUE(store.values().empty());
  run.fake.expectBox("Speichern?", MsgResult::No);
  run.fake.expectBox("Wirklich nicht speichern?", MsgResult::No);
  EXPECT_TRUE(haupt.close());
  EXPECT_EQ(store.read("ZAVlink", "Startup", "HostPort", "?"), "5001");
}

TEST(Shell, TypingIntoTheNotesCountsDownAndMarksTheProject) {
  MemorySettingsStore store;
  ProgramRun run(store);
  ui::Haupt haupt(run.ctx);
  ASSERT_TRUE(startWithoutFile(haupt));
  auto* notes = child<QPlainTextEdit>(&haupt, "Notizen");
  QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QApplication::sendEvent(notes, &press);
  EXPECT_EQ(child<QGroupBox>(&haupt, "NotesFrame")->title(), QStringLiteral("Notizen (noch 49999 Zeichen frei)"));
  EXPECT_EQ(child<QProgressBar>(&haupt, "ProgressBar2")->value(), 0);
  EXPECT_EQ(run.ctx.model().project.modified, 1);
  EXPECT_EQ(run.ctx.model().project.notes, "a");
}

TEST(Shell, FileWindowSavesOpensReadOnlyAndRefusesToSaveIt) {
  TempDir dir;
  MemorySettingsStore store;
  ProgramRun run(store);
  ui::Haupt haupt(run.ctx);
  ASSERT_TRUE(startWithoutFile(haupt));
  auto& p = run.ctx.model().project;

  // Save As from the file window: written, named in the caption, first recent file.
  run.dialogs.saveAnswers.push_back(dir.file("neu.zavnet"));
  whenModal([](QWidget* w) { click(w, "Command1"); });
  haupt.runFileCommand();
  EXPECT_EQ(haupt.windowTitle(), kCaptionHead + qs(dir.file("neu.zavnet")));
  EXPECT_FALSE(readFileBytes(dir.file("neu.zavnet")).empty());
  EXPECT_EQ(store.read("ZAVlink", "Startup", "last_file_0", "---"), dir.file("neu.zavnet"));

  // Open with the read-only box ticked: the caption says so and Save refuses.
  run.dialogs.openAnswer = {dir.file("neu.zavnet"), true};
  whenModal([](QWidget* w) { click(w, "Command2"); });
  haupt.runFileCommand();
  EXPECT_EQ(p.readOnly, 1);
  EXPECT_TRUE(haupt.windowTitle().endsWith(QStringLiteral(" (Schreibgeschützt)")));
  run.fake.expectBox(ansi("schreibgeschützt"));
  whenModal([](QWidget* w) {
    click(w, "Command3");
    EXPECT_TRUE(w->isVisible());  // the window stays open after the refusal
    click(w, "Cancel");
  });
  haupt.runFileCommand();
  EXPECT_TRUE(child<QPushButton>(&haupt, "Dateien")->isEnabled());
}
