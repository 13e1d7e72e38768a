/*
 * Builds the modal help dialog: one read-only text box per help text, all stacked at the same
 * spot, with only the box of the project's help topic visible, and a close button that accepts the
 * dialog.
 */
#include "shell/hilfefenster.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "app_context.h"
#include "shell/shell_widgets.h"
#include "shell/help_texts.h"
#include "text.h"

namespace zav::ui {

Hilfefenster::Hilfefenster(AppContext& ctx, QWidget* parent) : Window(parent) {
  setObjectName(QStringLiteral("Hilfefenster"));
  setWindowTitle(QStringLiteral("Hilfe"));
  setModal(true);
  setFixedSize(px(10830), px(8580));
  const int topic = ctx.model().project.helpTopic;
  // Any topic outside 1..kHelpTopics, such as 0 or a negative value, falls back to box 0.
  const int shown = topic >= 1 && topic <= kHelpTopics ? topic : 0;
  // Box 0 holds "Hilfe nicht verfügbar", boxes 1..10 the topics; only the one of the topic is visible.
  for (int i = 0; i <= kHelpTopics; ++i) {
    auto* box = new QPlainTextEdit(this);
    box->setObjectName(QStringLiteral("Text1_%1").arg(i));
    box->setReadOnly(true);
    // The help texts' "\r\n" line ends are turned into single newlines before they are shown.
    box->setPlainText(qs(HelpText(i)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box->setGeometry(px(120), px(120), width() - 2 * px(120), height() - px(120) - px(840));
    box->setVisible(i == shown);
  }
  auto* close = new QPushButton(QStringLiteral("Schliessen"), this);
  close->setObjectName(QStringLiteral("Command1"));
  close->setGeometry(width() - px(120) - px(1800), height() - px(720), px(1800), px(480));
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace zav::ui
