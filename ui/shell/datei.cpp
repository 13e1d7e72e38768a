/*
 * Builds the modal file window: one button for each file operation and the current file version
 * below them. Each handler builds an environment from the context, runs its file command, and
 * closes the window with accept() only when the command's outcome asks for it. The export entry is
 * enabled only when a "ZAVapp_Form" window is known to the context. For its whole lifetime the
 * window is set as the file window of the UI services, so that writing and opening can close it
 * first.
 */
#include "shell/datei.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app_context.h"
#include "shell/documentation_export.h"
#include "shell/file_commands.h"
#include "shell/shell_pictures.h"
#include "shell/shell_widgets.h"
#include "text.h"

namespace zav::ui {

Datei::Datei(AppContext& ctx, QWidget* parent) : Window(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("Datei"));
  setWindowTitle(QStringLiteral("Datei"));
  setModal(true);
  auto* outer = new QVBoxLayout(this);
  auto* frame = new QGroupBox(QStringLiteral("Dateioperationen"), this);
  auto* grid = new QGridLayout(frame);
  // Each button goes into column 0 of the grid at its row. A null handler leaves the button
  // unconnected, as for Cancel.
  auto button = [&](const char* name, const char* caption, int row, void (Datei::*handler)()) {
    auto* b = new QPushButton(QString::fromUtf8(caption), frame);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumHeight(34);
    grid->addWidget(b, row, 0);
    if (handler) connect(b, &QPushButton::clicked, this, handler);
    return b;
  };
  button("New", "&Neues Projekt erstellen...", 0, &Datei::newProject);
  button("Command2", "&Bestehendes Projekt öffnen...", 1, &Datei::openProject);
  button("Command3", "Projekt &speichern", 2, &Datei::save);
  button("Command1", "P&rojekt speichern unter...", 3, &Datei::saveAs);
  button("Drucken", "&Drucken in Datei...", 4, &Datei::printToFile);
  const bool appWindow = ctx_.hasWindow("ZAVapp_Form");
  auto* exportButton = button("Command4", "Exportieren für die App", 5, &Datei::exportForApp);
  exportButton->setEnabled(appWindow);
  auto* image9 = new ClickLabel(QString(), frame);
  image9->setObjectName(QStringLiteral("Image9"));
  image9->setPixmap(drawAppExportSchematic(QSize(64, 48)));
  image9->setEnabled(appWindow);
  // The check keeps a click on the disabled picture from exporting.
  connect(image9, &ClickLabel::clicked, this, [this, image9] {
    if (image9->isEnabled()) exportForApp();
  });
  grid->addWidget(image9, 5, 1);
  auto* cancel = button("Cancel", "&Abbrechen", 6, nullptr);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  outer->addWidget(frame);

  auto* versionRow = new QHBoxLayout;
  auto* label2 = new QLabel(QStringLiteral("Aktuelle Dateiversion:"), this);
  label2->setObjectName(QStringLiteral("Label2"));
  auto* label1 = new QLabel(qs(ctx_.model().project.fileVersionText), this);
  label1->setObjectName(QStringLiteral("Label1"));
  // Plain text, so the version text is shown as it is, never as markup.
  label1->setTextFormat(Qt::PlainText);
  versionRow->addWidget(label2);
  versionRow->addWidget(label1);
  versionRow->addStretch(1);
  outer->addLayout(versionRow);

  // The writer and the opening close this window before they show their progress on the main window.
  ctx_.uiServices().setFileWindow(this);
}

// The UI services are left without a file window once this one is destroyed.
Datei::~Datei() { ctx_.uiServices().setFileWindow(nullptr); }

void Datei::after(bool close) {
  // A false outcome keeps the window open for another choice.
  if (close) accept();
}

namespace {
FileCommandEnv envOf(AppContext& ctx) {
  // A fresh environment is built for each command, with the context's current model, services,
  // files, dialogs and standard directory.
  return FileCommandEnv{ctx.model(), ctx.services(), ctx.projectFiles(), ctx.fileDialogs(), ctx.settings().standardDir};
}
}  // namespace

void Datei::newProject() {
  auto env = envOf(ctx_);
  after(NewCommand(env) == FileWindowAfter::Close);
}

void Datei::openProject() {
  auto env = envOf(ctx_);
  after(OpenCommand(env) == FileWindowAfter::Close);
}

void Datei::save() {
  auto env = envOf(ctx_);
  after(SaveCommand(env) == FileWindowAfter::Close);
}

void Datei::saveAs() {
  auto env = envOf(ctx_);
  // Unlike the other commands, Save As closes the window on every outcome but a refused name.
  after(SaveAsCommand(env) != SaveAsOutcome::NameRefused);
}

void Datei::printToFile() {
  auto env = envOf(ctx_);
  std::string documentationPath;
  after(PrintToFileCommand(env, documentationPath) == FileWindowAfter::Close);
}

void Datei::exportForApp() {
  // When the new functions are not usable, the window stays open and nothing opens; otherwise the
  // app window opens over this one, which then closes.
  if (!NewFunctionsUsable(ctx_.model(), ctx_.services().ui)) return;
  ctx_.openWindow("ZAVapp_Form", this);
  accept();
}

}  // namespace zav::ui
