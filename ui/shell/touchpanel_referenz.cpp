/*
 * Opens a modal window with two read-only text boxes side by side, each under its caption, and a
 * close button below. The constructor builds the layout first. It then fills both boxes once from
 * BuildTouchpanelReference of the current model, while the busy state is set. Nothing is rebuilt
 * or stored afterwards.
 */
#include "shell/touchpanel_referenz.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app_context.h"
#include "shell/touchpanel_reference.h"
#include "text.h"

namespace zav::ui {

Touchpanel_Referenz::Touchpanel_Referenz(AppContext& ctx, QWidget* parent) : Window(parent) {
  setObjectName(QStringLiteral("Touchpanel_Referenz"));
  setWindowTitle(QStringLiteral("Touchpanel Adressen-Referenz"));
  setModal(true);
  resize(900, 600);
  // Row 0 holds the captions, row 1 the two text boxes, and row 2 the close button under the right
  // column.
  auto* grid = new QGridLayout(this);
  auto text = [&](const char* name, const char* label, int column) {
    auto* l = new QLabel(QString::fromUtf8(label), this);
    grid->addWidget(l, 0, column);
    auto* t = new QPlainTextEdit(this);
    t->setObjectName(QString::fromLatin1(name));
    t->setReadOnly(true);
    // In the program's font, which shows the rules and dash lines whole in each half of the window; a longer
    // line (a combination's names) scrolls sideways.
    t->setLineWrapMode(QPlainTextEdit::NoWrap);
    grid->addWidget(t, 1, column);
    return t;
  };
  QPlainTextEdit* left = text("Text1", "Eingänge, die Funktionen im System auslösen", 0);
  QPlainTextEdit* right = text("Text2", "Ausgänge für die Rückmeldungen", 1);
  auto* close = new QPushButton(QStringLiteral("&Schliessen"), this);
  close->setObjectName(QStringLiteral("Command2"));
  // Closing only accepts; the window has nothing to store.
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  grid->addWidget(close, 2, 1, Qt::AlignRight);

  ctx.uiServices().setBusy(true);
  const TouchpanelReference r = BuildTouchpanelReference(ctx.model());
  // CR LF becomes LF, as qsLines does, so each model line shows as one line in the box.
  const auto shown = [](const std::string& t) { return qs(t).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); };
  left->setPlainText(shown(r.inputs));
  right->setPlainText(shown(r.outputs));
  ctx.uiServices().setBusy(false);
}

}  // namespace zav::ui
