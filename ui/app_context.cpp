#include "app_context.h"

#include <QApplication>
#include <QLocale>

#include "shell/haupt.h"

namespace zav::ui {

AppContext::AppContext(std::unique_ptr<SettingsStore> settings)
    : settings_(settings ? std::move(settings) : std::make_unique<QtSettingsStore>()),
      services_{ui_, *settings_, clipboard_, log_} {}

void applyGermanLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

int runProgram(int argc, char** argv) {
  QApplication app(argc, argv);
  applyGermanLocale();
  AppContext ctx;
  Haupt haupt(ctx);
  haupt.show();
  return QApplication::exec();
}

}  // namespace zav::ui
