/*
 * Tests the program's shell offscreen: the greeting window that opens at start, the main window
 * with its caption, status-bar panels, notes box and command buttons, and the file window. Each
 * test builds a ProgramRun over a MemorySettingsStore, so what one run writes at exit can be read
 * by a second run over the same store. Modal windows are answered by a whenModal handler, and
 * message boxes by expectBox on the fake UI. Both are set before the call that shows them, because
 * that call blocks until the window is answered. startWithoutFile and writeProject prepare the two
 * usual starting points: an untitled project, or a saved file on disk.
 */
#include <QGroupBox>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <sys/stat.h>

#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "projectfile/save_project.h"
#include "shell/datei.h"
#include "shell/gruss.h"
#include "shell/haupt.h"
#include "shell_fixture.h"
#include "twips.h"
#include "ui/control_places.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"
#include "text.h"

using namespace zav;
using namespace zav::test;
using zav::ui::qs;

namespace {

// Fixed head of the main window's caption. The tests append the project's path or the untitled
// name to it, and for a read-only file also the suffix that says so.
const QString kCaptionHead = QStringLiteral("<<KELVARO Setup Lumera 11.104>>  -  Hauptmenu  -  ");

void click(QWidget* window, const char* name) {
  // The ASSERT fails the test but returns only from this helper. The caller goes on, and the
  // missing or greyed button is named in the failure.
  auto* b = child<QPushButton>(window, name);
  ASSERT_TRUE(b && b->isEnabled()) << name;
  b->click();
}

// Starts the program and goes on without a file.
bool startWithoutFile(ui::Haupt& haupt) {
  // The handler answers the greeting window by clicking OK, so startUp returns with the untitled
  // project and opens no file.
  whenModal([](QWidget* w) { click(w, "OK"); });
  return haupt.startUp();
}

// A saved project with notes, at `path` (without extension).
void writeProject(const std::string& path, const std::string& notes) {
  FakeServices s;
  // NewProject fills the model before the path and notes are set, so the saved file differs from a
  // fresh project in these two fields only. The tests then open it as the path plus ".zavnet".
  auto m = makeModel();
  NewProject(*m);
  m->project.path = path;
  m->project.notes = notes;
  ASSERT_TRUE(SaveProject(*m, s.services));
}

}  // namespace

// With an empty store the greeting window shows four recent-file rows. Each row is a button
// Command1_i and a label Label1_i, and all four are disabled and read "---".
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
  // The five panels hold the link as host:port, the two clones, the switch and the file version.
  // The trailing blanks are part of the expected text.
  const QStringList panels = {QStringLiteral("Ethernet, 192.168.000.000:5001  "), QStringLiteral("MSA-Klon 1: ---"),
                              QStringLiteral("MSA-Klon 2: ---"), QStringLiteral("MSA-Switch: ---"),
                              QStringLiteral("Dateiversion: 11.104  ")};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(haupt.statusPanels()[static_cast<std::size_t>(i)]->text(), panels[i]);
  // 50000 is the limit of the notes. An empty project leaves all of it free.
  EXPECT_EQ(child<QGroupBox>(&haupt, "NotesFrame")->title(), QStringLiteral("Notizen (noch 50000 Zeichen frei)"));
  // The commands of registered windows are enabled.
  EXPECT_TRUE(child<QPushButton>(&haupt, "Uhr_button")->isEnabled());
  EXPECT_TRUE(child<QPushButton>(&haupt, "Dateien")->isEnabled());
}

TEST(Shell, RegisteredWindowsEnableTheirCommands) {
  MemorySettingsStore store;
  ProgramRun run(store);
  int opened = 0;
  // The factory only counts its calls, so one click on Uhr_button must reach it exactly once.
  run.ctx.registerWindow("Uhr", [&](ui::AppContext&, QWidget*) { ++opened; });
  ui::Haupt haupt(run.ctx);
  child<QPushButton>(&haupt, "Uhr_button")->click();
  EXPECT_EQ(opened, 1);
}

// A window opened by name is built under the busy cursor (a window of a large project takes a moment to build),
// which is gone once the window shows.
TEST(Shell, AWindowIsBuiltUnderTheBusyCursor) {
  MemorySettingsStore store;
  ProgramRun run(store);
  bool builtBusy = false, shownBusy = true;
  run.ctx.registerWindow("Probe", [&](ui::AppContext&, QWidget* parent) -> std::unique_ptr<QDialog> {
    // The override cursor is read while the factory builds the window, which is the moment it must
    // be the wait cursor.
    const QCursor* c = QApplication::overrideCursor();
    builtBusy = c != nullptr && c->shape() == Qt::WaitCursor;
    return std::make_unique<QDialog>(parent);
  });
  // This handler runs once the built dialog shows modally. It records whether any override cursor
  // is still set, then accepts the dialog so that openWindow returns.
  whenModal([&](QWidget* w) {
    shownBusy = QApplication::overrideCursor() != nullptr;
    static_cast<QDialog*>(w)->accept();
  });
  EXPECT_TRUE(run.ctx.openWindow("Probe", nullptr));
  EXPECT_TRUE(builtBusy);
  EXPECT_FALSE(shownBusy);
  // After openWindow no override cursor is left on the stack, so no busy cursor is carried into
  // what follows.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Shell, RecentFileOpensOnTheGreetingWindowWithoutUnsavedChanges) {
  TempDir dir;
  writeProject(dir.file("haus"), "Hallo\r\nWelt");
  writeProject(dir.file("gesperrt"), "");
  // Mode 0444 denies writing to the owner too, so the second file can only be opened read-only.
  ASSERT_EQ(::chmod(dir.file("gesperrt.zavnet").c_str(), 0444), 0);
  MemorySettingsStore store;
  // Recent files are stored in section Startup under last_file_0, last_file_1 and so on. Entry i
  // fills row i of the greeting window.
  store.write("ZAVlink", "Startup", "last_file_0", dir.file("haus.zavnet"));
  store.write("ZAVlink", "Startup", "last_file_1", dir.file("gesperrt.zavnet"));

  // Each entry gets a fresh run and main window over the same store, so both starts see the same
  // two recent files.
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
    // Only the two stored entries get enabled buttons; the two empty rows stay disabled.
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, false, false}));
    const auto& p = run.ctx.model().project;
    EXPECT_EQ(p.loadFromMainWindow, 0);
    EXPECT_EQ(p.modified, 0);  // although the notes went into their box
    // The greeting progress bar got a range and the main one stayed hidden, so the load was
    // reported on the greeting window.
    EXPECT_GT(run.ctx.uiServices().greetingProgress().maximum(), 0);
    EXPECT_FALSE(run.ctx.uiServices().mainProgress().visible());
    if (entry == 0) {
      EXPECT_EQ(haupt.windowTitle(), kCaptionHead + qs(dir.file("haus.zavnet")));
      // The box shows the file's CR LF as a single line break, while the model keeps the bytes as
      // they were read.
      EXPECT_EQ(child<QPlainTextEdit>(&haupt, "Notizen")->toPlainText(), QStringLiteral("Hallo\nWelt"));
      EXPECT_EQ(p.notes, "Hallo\r\nWelt");
    } else {
      EXPECT_EQ(haupt.windowTitle(),
                kCaptionHead + qs(dir.file("gesperrt.zavnet")) + QStringLiteral(" (Schreibgeschützt)"));
    }
  }
}

// While a recent file opens, the notice "Datei wird geöffnet ..." stands at top 240, left 480 twips in the frame,
// where the heading was, and the recent files stay where they are, the notice over none of them.
TEST(Shell, TheNoticeOfAFileThatOpensCoversNoRecentFile) {
  MemorySettingsStore store;
  store.write("ZAVlink", "Startup", "last_file_0", "/nirgends/haus.zavnet");
  store.write("ZAVlink", "Startup", "last_file_1", "/nirgends/garage.zavnet");
  ProgramRun run(store);
  ui::Gruss gruss(run.ctx);
  gruss.show();
  QApplication::processEvents();
  // A snapshot of every control's place before the open. MovedControls returns an empty string
  // when no control differs from it.
  const Places opening = ControlPlaces(&gruss);
  bool looked = false;
  // The checks run inside the callback of the message box that opening the file shows. At that
  // moment the notice is still up.
  run.fake.expectBox("", MsgResult::Ok, [&] {
    looked = true;
    const QWidget* notice = child<QLabel>(&gruss, "Label5");
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->pos(), QPoint(ui::px(480), ui::px(240)));
    Places now = ControlPlaces(&gruss);
    EXPECT_EQ(MovedControls(opening, now), "");
    // The notice must not overlap either of the two filled rows, neither their buttons nor their
    // labels.
    for (const char* row : {"Command1_0", "Label1_0", "Command1_1", "Label1_1"})
      EXPECT_FALSE(now.at("Label5").intersects(now.at(row))) << row;
  });
  gruss.openRecent(0);
  EXPECT_TRUE(looked);
}

TEST(Shell, GreetingQuitEndsWithoutWritingAndEmptyEntriesDoNothing) {
  MemorySettingsStore store;
  store.write("ZAVlink", "Startup", "HostName", "10.0.0.9");
  // A copy of every stored value. Comparing it after the quit shows that nothing was written or
  // removed.
  const auto before = store.values();
  ProgramRun run(store);
  ui::Haupt haupt(run.ctx);
  whenModal([&](QWidget* w) {
    auto* gruss = qobject_cast<ui::Gruss*>(w);
    ASSERT_NE(gruss, nullptr);
    gruss->openRecent(2);  // a click on the label of an empty entry
    EXPECT_TRUE(gruss->isVisible());
    // Command5 leaves the greeting window, and startUp returns false without opening the main
    // window.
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
      // Closing the main window writes the link and ipSave to the store.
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
  // No to "Speichern?" and then Yes to "Wirklich nicht speichern?" refuses the close, and the
  // store stays empty.
  run.fake.expectBox("Speichern?", MsgResult::No);
  run.fake.expectBox("Wirklich nicht speichern?", MsgResult::Yes);
  EXPECT_FALSE(haupt.close());
  EXPECT_TRUE(store.values().empty());
  run.fake.expectBox("Speichern?", MsgResult::No);
  run.fake.expectBox("Wirklich nicht speichern?", MsgResult::No);
  // No to the second question lets the window close. The close then writes the settings, including
  // HostPort, whose value here is 5001.
  EXPECT_TRUE(haupt.close());
  EXPECT_EQ(store.read("ZAVlink", "Startup", "HostPort", "?"), "5001");
}

TEST(Shell, TypingIntoTheNotesCountsDownMarksTheProjectAndStopsAtTheLimit) {
  MemorySettingsStore store;
  ProgramRun run(store);
  ui::Haupt haupt(run.ctx);
  ASSERT_TRUE(startWithoutFile(haupt));
  auto* notes = child<QPlainTextEdit>(&haupt, "Notizen");
  // Notes shown by the program stay as read, lone line breaks included.
  run.ctx.model().project.notes = "x\ny\rz";
  // Showing notes from the model puts them into the box without rewriting their line breaks and
  // without marking the project modified.
  haupt.showProjectNotes();
  EXPECT_EQ(run.ctx.model().project.notes, "x\ny\rz");
  EXPECT_EQ(run.ctx.model().project.modified, 0);
  run.ctx.model().project.notes.clear();
  haupt.showProjectNotes();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QApplication::sendEvent(notes, &press);
  // One typed character leaves 49999 free. The bar shows 0, because 1 of 50000 is far below one
  // percent.
  EXPECT_EQ(child<QGroupBox>(&haupt, "NotesFrame")->title(), QStringLiteral("Notizen (noch 49999 Zeichen frei)"));
  EXPECT_EQ(child<QProgressBar>(&haupt, "ProgressBar2")->value(), 0);
  EXPECT_EQ(run.ctx.model().project.modified, 1);
  EXPECT_EQ(run.ctx.model().project.notes, "a");

  // A long paste keeps what fits; a line break counts as its two characters CR LF.
  notes->insertPlainText(QString(49989, QLatin1Char('a')));
  // The paste adds 49989 characters to the one typed before, which makes 49990. The line break
  // counts as two in the model, so "12345\r\n" brings the total to 49997, and only three b's still
  // fit.
  notes->insertPlainText(QStringLiteral("12345\n") + QString(60000, QLatin1Char('b')));
  const std::string& text = run.ctx.model().project.notes;
  EXPECT_EQ(text.size(), 50000u);
  EXPECT_EQ(text.substr(49990), "12345\r\nbbb");
  EXPECT_EQ(child<QGroupBox>(&haupt, "NotesFrame")->title(), QStringLiteral("Notizen (noch 0 Zeichen frei)"));
  EXPECT_EQ(child<QProgressBar>(&haupt, "ProgressBar2")->value(), 100);
  // At the limit a typed character is refused.
  QApplication::sendEvent(notes, &press);
  EXPECT_EQ(run.ctx.model().project.notes.size(), 50000u);
  // The box holds one fewer character than the model: 1 + 49989 + 5 + 1 + 3 = 49999, because its
  // line break is a single character.
  EXPECT_EQ(notes->toPlainText().size(), 49999);

  // Longer notes from a file are kept whole: typing into them adds nothing, deleting shortens them.
  run.ctx.model().project.notes = std::string(50010, 'x');
  // Notes of 50010 characters are shown whole, even though they are above the limit.
  haupt.showProjectNotes();
  notes->moveCursor(QTextCursor::End);
  QApplication::sendEvent(notes, &press);
  EXPECT_EQ(run.ctx.model().project.notes, std::string(50010, 'x'));
  QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  // Backspace from the end removes one character, and the model shortens to match.
  QApplication::sendEvent(notes, &back);
  EXPECT_EQ(run.ctx.model().project.notes.size(), 50009u);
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
  // In the file window, Command1 is Save As. It takes the path queued in saveAnswers.
  whenModal([](QWidget* w) { click(w, "Command1"); });
  haupt.runFileCommand();
  EXPECT_EQ(haupt.windowTitle(), kCaptionHead + qs(dir.file("neu.zavnet")));
  EXPECT_FALSE(readFileBytes(dir.file("neu.zavnet")).empty());
  EXPECT_EQ(store.read("ZAVlink", "Startup", "last_file_0", "---"), dir.file("neu.zavnet"));

  // Open with the read-only box ticked: the caption says so and Save refuses.
  run.dialogs.openAnswer = {dir.file("neu.zavnet"), true};
  // Command2 opens a file. The second member of openAnswer ticks the read-only box of the open
  // dialog.
  whenModal([](QWidget* w) { click(w, "Command2"); });
  haupt.runFileCommand();
  EXPECT_EQ(p.readOnly, 1);
  EXPECT_TRUE(haupt.windowTitle().endsWith(QStringLiteral(" (Schreibgeschützt)")));
  run.fake.expectBox(ansi("schreibgeschützt"));
  whenModal([](QWidget* w) {
    // Command3 tries to save the read-only project and gets the refusal box expected above.
    click(w, "Command3");
    EXPECT_TRUE(w->isVisible());  // the window stays open after the refusal
    click(w, "Cancel");
  });
  haupt.runFileCommand();
  // Once the file window has closed, its command on the main window stays usable.
  EXPECT_TRUE(child<QPushButton>(&haupt, "Dateien")->isEnabled());
}

namespace {

void sendClick(QWidget* w, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers held = Qt::NoModifier) {
  // Press and release at the same point carry the same button and modifiers. The release reports
  // no button still held, just as a real release does.
  const QPointF at(3, 3);
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, held);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton, held);
  QApplication::sendEvent(w, &press);
  QApplication::sendEvent(w, &release);
}

}  // namespace

TEST(Shell, InputEditorButtonActsOnTheReleaseOfAnyMouseButton) {
  MemorySettingsStore store;
  ProgramRun run(store);
  std::vector<std::string> opened;
  QString notice;
  Places whileOpening;
  ui::Haupt* window = nullptr;
  for (const char* name : {"Einmask8", "Einmask"})
    run.ctx.registerWindow(name, [&, name](ui::AppContext&, QWidget*) {
      opened.push_back(name);
      // The factory runs while the input window opens. It reads the notice in Text3 at that
      // moment, and processEvents lets the layout settle before the places are taken.
      auto* text3 = child<QLineEdit>(window, "Text3");
      notice = text3->isHidden() ? QString() : text3->text();
      QApplication::processEvents();
      whileOpening = ControlPlaces(window);
    });
  ui::Haupt haupt(run.ctx);
  window = &haupt;
  haupt.show();
  QApplication::processEvents();
  const Places opening = ControlPlaces(&haupt);
  auto* button = child<QPushButton>(&haupt, "Eingaenge");
  // Either mouse button acts alike. Ctrl+Alt alone chooses Einmask, while no modifier, Alt alone,
  // or Ctrl+Alt+Shift chooses Einmask8.
  const struct {
    Qt::MouseButton button;
    Qt::KeyboardModifiers held;
    const char* window;
  } cases[] = {
      {Qt::LeftButton, Qt::NoModifier, "Einmask8"},
      {Qt::RightButton, Qt::NoModifier, "Einmask8"},
      {Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier, "Einmask"},
      {Qt::RightButton, Qt::ControlModifier | Qt::AltModifier, "Einmask"},
      {Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, "Einmask8"},
      {Qt::LeftButton, Qt::AltModifier, "Einmask8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + std::to_string(c.held.toInt()));
    opened.clear();
    notice.clear();
    sendClick(button, c.button, c.held);
    EXPECT_EQ(opened, std::vector<std::string>{c.window});
    EXPECT_EQ(notice, QStringLiteral("Eingabefenster wird geöffnet..."));
    // Once the window factory has returned, the notice is hidden again.
    EXPECT_TRUE(child<QLineEdit>(&haupt, "Text3")->isHidden());
    // The notice shows in its place: nothing of the window moves for it.
    EXPECT_EQ(MovedControls(opening, whileOpening), "");
  }
  // The keyboard does not open it.
  opened.clear();
  button->setFocus();
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QApplication::sendEvent(button, &down);
  QApplication::sendEvent(button, &up);
  // click() emits the button's signal without any mouse event. Nothing opens, so the command hangs
  // on the mouse release only.
  button->click();
  EXPECT_TRUE(opened.empty());
}

TEST(Shell, MainWindowGuardsLoginAndStatusBarPanel) {
  MemorySettingsStore store;
  ProgramRun run(store);
  test::RecordingDesktop desktop;
  // The recording desktop counts adapter reports, so the menu command below can be checked without
  // starting anything.
  run.ctx.setDesktop(desktop);
  std::vector<std::string> opened;
  for (const char* name : {"Wetterlogik", "Wetterdisplay"})
    run.ctx.registerWindow(name, [&, name](ui::AppContext&, QWidget*) { opened.push_back(name); });
  run.ctx.registerWindow("Setup", [&](ui::AppContext& ctx, QWidget*) {
    opened.push_back("Setup");
    ctx.masterLink.hostName = "10.0.0.5";
    ctx.masterLink.port = 5001;
  });
  ui::Haupt haupt(run.ctx);
  Model& m = run.ctx.model();

  // Without a weather station both weather commands only say so.
  ASSERT_EQ(m.functions.weatherStationType, 2);
  run.fake.expectBox("In den Optionen ist keine Wetterstation definiert");
  run.fake.expectBox("In den Optionen ist keine Wetterstation definiert");
  child<QPushButton>(&haupt, "Command2")->click();
  sendClick(child<QLabel>(&haupt, "Label3"));
  run.fake.verifyAllShown();
  EXPECT_TRUE(opened.empty());
  // With type 0, the button opens Wetterlogik and the label opens Wetterdisplay.
  m.functions.weatherStationType = 0;
  child<QPushButton>(&haupt, "Command2")->click();
  sendClick(child<QLabel>(&haupt, "Label3"));
  EXPECT_EQ(opened, (std::vector<std::string>{"Wetterlogik", "Wetterdisplay"}));

  // "Abmelden": No keeps the login, Yes makes the next request ask for it again.
  m.login.userName = "admin";
  m.login.password = "geheim";
  m.login.versionCheck = 1;
  QAction* logout = haupt.findChild<QAction*>(QStringLiteral("mnu_AbmeldenPasswort"));
  ASSERT_NE(logout, nullptr);
  run.fake.expectBox(ansi("wieder nach Benutzername und Passwort gefragt. Wollen Sie das?"), MsgResult::No);
  logout->trigger();
  // The last box shown has the title "Löschen", the buttons Yes, No and Cancel, and button 1 as
  // its default.
  EXPECT_EQ(run.fake.shown.back().title, ansi("Löschen"));
  EXPECT_EQ(run.fake.shown.back().buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(run.fake.shown.back().defaultButton, 1);
  EXPECT_EQ(m.login.userName, "admin");
  run.fake.expectBox("Wollen Sie das?", MsgResult::Yes);
  logout->trigger();
  // Yes clears the user name and password and resets versionCheck, so the next request asks for
  // the login again.
  EXPECT_EQ(m.login.userName, "");
  EXPECT_EQ(m.login.password, "");
  EXPECT_EQ(m.login.versionCheck, 0);

  // A click on the first status-bar panel opens the options and shows their result; the others open nothing.
  opened.clear();
  sendClick(haupt.statusPanels()[1]);
  EXPECT_TRUE(opened.empty());
  // Only panel 0 opens Setup. The factory changes the host, and the panel and the tooltip of
  // Label1 then show the new host:port.
  sendClick(haupt.statusPanels()[0]);
  EXPECT_EQ(opened, std::vector<std::string>{"Setup"});
  EXPECT_EQ(haupt.statusPanels()[0]->text(), QStringLiteral("Ethernet, 10.0.0.5:5001  "));
  EXPECT_EQ(child<QLabel>(&haupt, "Label1")->toolTip(), QStringLiteral("10.0.0.5:5001"));

  // The link under the mouse is bold until the mouse moves over the window's free surface.
  auto moveOver = [](QWidget* w) {
    // A move with no button held, at (2, 2) inside the widget, as the mouse makes when it passes
    // over.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
  };
  moveOver(child<QLabel>(&haupt, "Label4"));
  for (const char* link : {"Label1", "Label2", "Label3", "Label4"})
    EXPECT_EQ(child<QLabel>(&haupt, link)->font().bold(), std::string(link) == "Label4") << link;
  // The free surface is the content of the view in which the window's content scrolls.
  moveOver(qobject_cast<QScrollArea*>(haupt.centralWidget())->widget());
  EXPECT_FALSE(child<QLabel>(&haupt, "Label4")->font().bold());

  // "Anzeige IPCONFIG" starts the system's adapter report and does not wait for it.
  haupt.findChild<QAction*>(QStringLiteral("mnu_Cmd"))->trigger();
  EXPECT_EQ(desktop.adapterReports, 1);
}

TEST(Shell, GreetingTextsAndHover) {
  MemorySettingsStore store;
  ProgramRun run(store);
  ui::Gruss gruss(run.ctx);
  // isHidden is used rather than isVisible because the first checks run before the window is
  // shown.
  auto shownNow = [&](const char* name) { return !child<QWidget>(&gruss, name)->isHidden(); };
  // The load hides the two texts and the notice only: "Verbergen" stands beside the buttons from the start.
  EXPECT_FALSE(shownNow("Text1"));
  EXPECT_FALSE(shownNow("Text4"));
  EXPECT_FALSE(shownNow("Label5"));
  EXPECT_TRUE(shownNow("Command3"));
  EXPECT_EQ(child<QLabel>(&gruss, "Label2")->text(), QStringLiteral("03.02.2022"));
  gruss.show();
  QApplication::processEvents();
  const Places opening = ControlPlaces(&gruss);
  // Command2 shows Text1 and Command4 switches to Text4. Command3 hides both texts and itself,
  // which leaves Command2 and Command4.
  click(&gruss, "Command2");
  EXPECT_TRUE(shownNow("Text1"));
  EXPECT_TRUE(shownNow("Command3"));
  click(&gruss, "Command4");
  EXPECT_FALSE(shownNow("Text1"));
  EXPECT_TRUE(shownNow("Text4"));
  click(&gruss, "Command3");
  EXPECT_FALSE(shownNow("Text1"));
  EXPECT_FALSE(shownNow("Text4"));
  EXPECT_FALSE(shownNow("Command3"));
  EXPECT_TRUE(shownNow("Command2"));
  EXPECT_TRUE(shownNow("Command4"));
  // The buttons beside "Verbergen" stay where they were.
  QApplication::processEvents();
  EXPECT_EQ(MovedControls(opening, ControlPlaces(&gruss)), "");

  // Exactly one recent-file label is bold while the mouse is over it or its button, none over the frame.
  auto boldLabels = [&] {
    std::vector<int> bold;
    // Collects the indexes of the recent-file labels whose font is bold. Exactly one is expected
    // while the mouse is over a row.
    for (int i = 0; i < 4; ++i)
      if (child<QLabel>(&gruss, ("Label1_" + std::to_string(i)).c_str())->font().bold()) bold.push_back(i);
    return bold;
  };
  auto moveOver = [](QWidget* w) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
  };
  moveOver(child<QLabel>(&gruss, "Label1_2"));
  EXPECT_EQ(boldLabels(), std::vector<int>{2});
  moveOver(child<QPushButton>(&gruss, "Command1_0"));
  EXPECT_EQ(boldLabels(), std::vector<int>{0});
  // Moving over Frame2, outside any row, leaves no label bold.
  moveOver(child<QWidget>(&gruss, "Frame2"));
  EXPECT_TRUE(boldLabels().empty());
}
