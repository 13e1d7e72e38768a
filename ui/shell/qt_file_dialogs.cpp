#include "shell/qt_file_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>

#include "text.h"
#include "window.h"

namespace zav::ui {

QStringList qtNameFilters(const std::string& filter) {
  const QStringList parts = qs(filter).split(QLatin1Char('|'));
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    // The caption already names the patterns; Qt reads the patterns from the parentheses.
    out << parts[i];
  }
  return out;
}

namespace {

// The folder a file dialog starts in: the given one where it is a folder on this system, else (the default
// "C:" of a first start among them) the user's home folder.
QString FileDialogStartFolder(const std::string& folder) {
  const QString dir = qs(folder);
  return QFileInfo(dir).isDir() ? dir : QDir::homePath();
}

// The name a save dialog proposes: a name with a folder that does not exist is proposed without it, in the
// dialog's start folder.
QString ProposedFileName(const std::string& name) {
  const QFileInfo proposed(qs(name));
  if (proposed.isAbsolute() && !proposed.absoluteDir().exists()) return proposed.fileName();
  return qs(name);
}

// What both dialogs share: Qt's own dialog (German, alike on every platform), opened on its list of names, which
// shows every name whole (the columns of its detailed view keep widths made for Qt's English texts).
void PrepareFileDialog(QFileDialog& dlg, const std::string& filter) {
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  dlg.setViewMode(QFileDialog::List);
  dlg.setNameFilters(qtNameFilters(filter));
}

}  // namespace

std::optional<std::string> QtFileDialogs::saveAs(const std::string& initialDir, const std::string& filter,
                                                 const std::string& proposedName) {
  QFileDialog dlg(QApplication::activeWindow(), QStringLiteral("Speichern unter"),
                  FileDialogStartFolder(initialDir));
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  dlg.setFileMode(QFileDialog::AnyFile);
  PrepareFileDialog(dlg, filter);
  dlg.selectFile(ProposedFileName(proposedName));
  while (ExecModal(dlg) == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) {
    const QString chosen = dlg.selectedFiles().first();
    const QFileInfo info(chosen);
    if (info.exists() && !info.isWritable()) {
      QMessageBox::warning(&dlg, QStringLiteral("Speichern unter"),
                           QStringLiteral("%1 ist schreibgeschützt.\nWählen Sie einen anderen Namen.").arg(chosen));
      continue;
    }
    return fromQs(chosen);
  }
  return std::nullopt;
}

FileDialogs::OpenChoice QtFileDialogs::open(const std::string& initialDir, const std::string& filter) {
  QFileDialog dlg(QApplication::activeWindow(), QStringLiteral("Öffnen"), FileDialogStartFolder(initialDir));
  dlg.setAcceptMode(QFileDialog::AcceptOpen);
  dlg.setFileMode(QFileDialog::ExistingFile);
  PrepareFileDialog(dlg, filter);
  auto* readOnly = new QCheckBox(QStringLiteral("Schreibgeschützt öffnen"), &dlg);
  if (auto* grid = qobject_cast<QGridLayout*>(dlg.layout())) grid->addWidget(readOnly, grid->rowCount(), 0, 1, -1);
  OpenChoice choice;
  if (ExecModal(dlg) == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) {
    choice.fileName = fromQs(dlg.selectedFiles().first());
    choice.readOnlyTicked = readOnly->isChecked();
  }
  return choice;
}

}  // namespace zav::ui
