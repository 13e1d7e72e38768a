#include "shell/qt_file_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>

#include "text.h"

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

std::optional<std::string> QtFileDialogs::saveAs(const std::string& initialDir, const std::string& filter,
                                                 const std::string& proposedName) {
  QFileDialog dlg(QApplication::activeWindow(), QStringLiteral("Speichern unter"), qs(initialDir));
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  dlg.setFileMode(QFileDialog::AnyFile);
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  dlg.setNameFilters(qtNameFilters(filter));
  dlg.selectFile(qs(proposedName));
  while (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) {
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
  QFileDialog dlg(QApplication::activeWindow(), QStringLiteral("Öffnen"), qs(initialDir));
  dlg.setAcceptMode(QFileDialog::AcceptOpen);
  dlg.setFileMode(QFileDialog::ExistingFile);
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  dlg.setNameFilters(qtNameFilters(filter));
  auto* readOnly = new QCheckBox(QStringLiteral("Schreibgeschützt öffnen"), &dlg);
  if (auto* grid = qobject_cast<QGridLayout*>(dlg.layout())) grid->addWidget(readOnly, grid->rowCount(), 0, 1, -1);
  OpenChoice choice;
  if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) {
    choice.fileName = fromQs(dlg.selectedFiles().first());
    choice.readOnlyTicked = readOnly->isChecked();
  }
  return choice;
}

}  // namespace zav::ui
