// Qt's own dialogs as the program opens them: after the program's start-up setup they speak German.
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "inputs/setup_rgb.h"
#include "shell/qt_file_dialogs.h"
#include "shell_fixture.h"
#include "support/temp_dir.h"

using namespace zav;
using namespace zav::test;

namespace {

// What a file dialog shows as it opens.
struct FileDialogView {
  QString folder;         // the folder it lists
  QString name;           // its file name box
  bool qtsOwn = false;    // Qt's own dialog, not the system's
  QString lookIn, fileName, fileType, accept, cancel;
};

// Takes what the next modal window, a file dialog, shows and cancels it.
void viewNextFileDialog(FileDialogView& view) {
  whenModal([&view](QWidget* w) {
    auto* dlg = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dlg, nullptr) << w->metaObject()->className();
    view.folder = QFileInfo(dlg->directory().absolutePath()).canonicalFilePath();
    view.name = child<QLineEdit>(dlg, "fileNameEdit")->text();
    view.qtsOwn = dlg->testOption(QFileDialog::DontUseNativeDialog);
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

}  // namespace

TEST(QtDialogs, SpeakGermanAfterTheProgramsStartUp) {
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
  whenModal([&](QWidget* shown) {
    auto* dlg = qobject_cast<QColorDialog*>(shown);
    ASSERT_NE(dlg, nullptr) << shown->metaObject()->className();
    title = dlg->windowTitle();
    qtsOwn = dlg->testOption(QColorDialog::DontUseNativeDialog);
    for (const QPushButton* b : dlg->findChildren<QPushButton*>()) buttons << b->text();
    dlg->reject();
  });
  w.frame3Click(7);
  EXPECT_EQ(title, QStringLiteral("Farbauswahl"));
  EXPECT_TRUE(qtsOwn);
  EXPECT_TRUE(buttons.contains(QStringLiteral("Abbrechen"))) << buttons.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(buttons.contains(QStringLiteral("Zu benutzerdefinierten Farben &hinzufügen")));
}
