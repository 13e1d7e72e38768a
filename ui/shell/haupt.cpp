#include "shell/haupt.h"

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include "app_context.h"

namespace zav::ui {

Haupt::Haupt(AppContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("Haupt"));
  setWindowTitle(QStringLiteral("<<KELVARO Setup Lumera 11.104>>"));
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  auto* bar = new QProgressBar(central);
  bar->setObjectName(QStringLiteral("ProgressBar1"));
  layout->addStretch(1);
  layout->addWidget(bar);
  setCentralWidget(central);
  ctx_.uiServices().mainProgress().attach(bar);
  resize(900, 640);
}

}  // namespace zav::ui
