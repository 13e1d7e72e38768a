/*
 * Opens links with the desktop's default handler and shows the network adapter report in a
 * terminal window.
 */
#include "platform/qt_desktop.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace zav::ui {

bool QtDesktop::openUrl(const std::string& url) {
  // Gives false when no handler could open the URL.
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

bool QtDesktop::showAdapterReport() {
  // A fixed command line: nothing typed by the user goes into it.
  const QString script = QStringLiteral("ip address 2>/dev/null || ifconfig -a; echo; read -r _ -p 'Weiter mit Enter'");
  // The terminals are tried in this order. One that is not on the PATH, or that fails to start, is
  // skipped, and false is returned only when none starts.
  for (const char* terminal : {"x-terminal-emulator", "xterm", "konsole", "gnome-terminal"}) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(terminal));
    if (program.isEmpty()) continue;
    // gnome-terminal takes the command after "--"; the others take it after "-e".
    const QStringList args = QString::fromLatin1(terminal) == QStringLiteral("gnome-terminal")
                                 ? QStringList{QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"), script}
                                 : QStringList{QStringLiteral("-e"), QStringLiteral("sh"), QStringLiteral("-c"), script};
    if (QProcess::startDetached(program, args)) return true;
  }
  return false;
}

}  // namespace zav::ui
