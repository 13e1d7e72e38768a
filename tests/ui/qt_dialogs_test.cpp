// Qt's own dialogs as the program opens them: after the program's start-up setup they speak German and show
// their texts whole, and a file dialog whose folder does not exist on this system starts in the user's home
// folder.
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "inputs/setup_rgb.h"
#include "shell/haupt.h"
#include "shell/qt_file_dialogs.h"
#include "shell_fixture.h"
#include "support/temp_dir.h"
#include "text_fits.h"

using namespace zav;
using namespace zav::test;

namespace {

// The user's home folder (HOME) is `folder` for the life of the guard.
class HomeFolder {
 public:
  explicit HomeFolder(const std::string& folder) : before_(qgetenv("HOME")) {
    qputenv("HOME", QByteArray::fromStdString(folder));
  }
  ~HomeFolder() { qputenv("HOME", before_); }
  HomeFolder(const HomeFolder&) = delete;
  HomeFolder& operator=(const HomeFolder&) = delete;

 private:
  QByteArray before_;
};

// What a file dialog shows as it opens.
struct FileDialogView {
  QString folder;            // the folder it lists
  QString name;              // its file name box
  bool qtsOwn = false;       // Qt's own dialog, not the system's
  bool listOfNames = false;  // opened on its list of names, not on its columns
  QString lookIn, fileName, fileType, accept, cancel;
  std::string cut;           // the texts it does not show whole
};

// What a dialog shown does not show whole, a line each.
std::string cutTexts(QWidget* dialog) {
  std::string cut;
  for (QWidget* c : dialog->findChildren<QWidget*>())
    if (std::string detail; c->isVisible() && !TextFits(c, detail)) cut += detail + "\n";
  return cut;
}

QString canonical(const std::string& path) { return QFileInfo(QString::fromStdString(path)).canonicalFilePath(); }

// Takes what the next modal window, a file dialog, shows and cancels it.
void viewNextFileDialog(FileDialogView& view) {
  whenModal([&view](QWidget* w) {
    auto* dlg = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dlg, nullptr) << w->metaObject()->className();
    view.folder = QFileInfo(dlg->directory().absolutePath()).canonicalFilePath();
    view.name = child<QLineEdit>(dlg, "fileNameEdit")->text();
    view.qtsOwn = dlg->testOption(QFileDialog::DontUseNativeDialog);
    view.listOfNames = dlg->viewMode() == QFileDialog::List;
    view.cut = cutTexts(dlg);
    view.lookIn = child<QLabel>(dlg, "lookInLabel")->text();
    view.fileName = child<QLabel>(dlg, "fileNameLabel")->text();
    view.fileType = child<QLabel>(dlg, "fileTypeLabel")->text();
    auto* box = child<QDialogButtonBox>(dlg, "buttonBox");
    for (QAbstractButton* b : box->buttons()) {
      if (box->buttonRole(b) == QDialogButtonBox::AcceptRole) view.accept = b->text();
      if (box->buttonRole(b) == QDialogButtonBox::RejectRole) view.cancel = b->text();
    }
    dlg->reject();
  });
}

constexpr const char* kProjectFilter = "Setup (*.zav*)|*.zav*";

// Qt's dialogs keep what they last showed (folders, view, column widths) in the user's settings of Qt: the
// tests' dialogs keep it in a folder of the test, so that they neither read nor change the user's.
class QtDialogs : public ::testing::Test {
 protected:
  QtDialogs() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(state_.path()));
  }
  ~QtDialogs() override {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  }

 private:
  TempDir state_;
};

}  // namespace

TEST_F(QtDialogs, SpeakGermanAfterTheProgramsStartUp) {
  TempDir folder;
  ui::QtFileDialogs dialogs;
  FileDialogView open;
  viewNextFileDialog(open);
  EXPECT_TRUE(dialogs.open(folder.path(), kProjectFilter).fileName.empty());
  FileDialogView save;
  viewNextFileDialog(save);
  EXPECT_FALSE(dialogs.saveAs(folder.path(), kProjectFilter, "Namenlos"));
  for (const FileDialogView* v : {&open, &save}) {
    EXPECT_TRUE(v->qtsOwn);
    EXPECT_TRUE(v->listOfNames);
    EXPECT_EQ(v->cut, "");
    EXPECT_EQ(v->lookIn, QStringLiteral("Suchen in:"));
    EXPECT_EQ(v->fileName, QStringLiteral("Datei&name:"));
    EXPECT_EQ(v->fileType, QStringLiteral("Dateien des Typs:"));
    EXPECT_EQ(v->cancel, QStringLiteral("Abbrechen"));
  }
  EXPECT_EQ(open.accept, QStringLiteral("&Öffnen"));
  EXPECT_EQ(save.accept, QStringLiteral("S&peichern"));

  // The colour dialog of the key LEDs' customer colours.
  MemorySettingsStore store;
  ProgramRun run(store);
  ui::Setup_RGB w(run.ctx);
  QString title;
  QStringList buttons;
  bool qtsOwn = false;
  std::string cut;
  whenModal([&](QWidget* shown) {
    auto* dlg = qobject_cast<QColorDialog*>(shown);
    ASSERT_NE(dlg, nullptr) << shown->metaObject()->className();
    title = dlg->windowTitle();
    qtsOwn = dlg->testOption(QColorDialog::DontUseNativeDialog);
    cut = cutTexts(dlg);
    for (const QPushButton* b : dlg->findChildren<QPushButton*>()) buttons << b->text();
    dlg->reject();
  });
  w.frame3Click(7);
  EXPECT_EQ(title, QStringLiteral("Farbauswahl"));
  EXPECT_TRUE(qtsOwn);
  EXPECT_EQ(cut, "");
  EXPECT_TRUE(buttons.contains(QStringLiteral("Abbrechen"))) << buttons.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(buttons.contains(QStringLiteral("Zu benutzerdefinierten Farben &hinzufügen")));
}

TEST_F(QtDialogs, FileDialogsStartInTheHomeFolderWhereTheirFolderIsNoneHere) {
  TempDir home;
  TempDir projects;
  writeFileBytes(projects.file("notiz.txt"), "x");
  const HomeFolder user(home.path());
  ui::QtFileDialogs dialogs;

  const struct {
    std::string folder;
    std::string startsIn;
  } folders[] = {
      {"C:", home.path()},                       // the setting's default on a first start
      {"", home.path()},                         // no folder at all
      {"/keine/solche/ablage", home.path()},     // a folder removed since
      {projects.file("notiz.txt"), home.path()}, // a file, no folder
      {projects.path(), projects.path()},        // a folder that exists is kept
  };
  for (const auto& c : folders) {
    SCOPED_TRACE(c.folder);
    FileDialogView open;
    viewNextFileDialog(open);
    dialogs.open(c.folder, kProjectFilter);
    EXPECT_EQ(open.folder, canonical(c.startsIn));
    FileDialogView save;
    viewNextFileDialog(save);
    dialogs.saveAs(c.folder, kProjectFilter, "Namenlos");
    EXPECT_EQ(save.folder, canonical(c.startsIn));
    EXPECT_EQ(save.name, QStringLiteral("Namenlos"));
  }

  // A proposed name with its folder starts the save dialog there; where that folder does not exist, the name
  // stands alone in the dialog's start folder.
  const struct {
    std::string proposed;
    std::string startsIn;
  } names[] = {
      {projects.file("anlage"), projects.path()},
      {"/keine/solche/ablage/anlage", home.path()},
  };
  for (const auto& c : names) {
    SCOPED_TRACE(c.proposed);
    FileDialogView save;
    viewNextFileDialog(save);
    dialogs.saveAs("C:", kProjectFilter, c.proposed);
    EXPECT_EQ(save.folder, canonical(c.startsIn));
    EXPECT_EQ(save.name, QStringLiteral("anlage"));
  }
}

TEST_F(QtDialogs, OnAFirstStartTheFileWindowsDialogsStartInTheHomeFolderAndTheSettingKeepsItsValue) {
  TempDir home;
  const HomeFolder user(home.path());
  MemorySettingsStore store;  // no settings yet
  ProgramRun run(store);
  ui::QtFileDialogs qtDialogs;
  run.ctx.setFileDialogs(qtDialogs);
  ui::Haupt haupt(run.ctx);
  whenModal([](QWidget* w) { child<QPushButton>(w, "OK")->click(); });  // on without a file
  ASSERT_TRUE(haupt.startUp());
  ASSERT_EQ(run.ctx.settings().standardDir, "C:");

  FileDialogView save;
  whenModal([&save](QWidget* datei) {
    viewNextFileDialog(save);
    child<QPushButton>(datei, "Command1")->click();  // "Projekt speichern unter..."
  });
  haupt.runFileCommand();
  FileDialogView open;
  whenModal([&open](QWidget* datei) {
    viewNextFileDialog(open);
    child<QPushButton>(datei, "Command2")->click();  // "Bestehendes Projekt öffnen..."
  });
  haupt.runFileCommand();

  EXPECT_EQ(save.folder, canonical(home.path()));
  EXPECT_EQ(save.name, QStringLiteral("Namenlos"));
  EXPECT_EQ(open.folder, canonical(home.path()));
  EXPECT_EQ(run.ctx.settings().standardDir, "C:");
}
