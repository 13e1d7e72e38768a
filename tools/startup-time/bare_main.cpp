// The floor of the start-up: a bare Qt main window, ending at its first paint.
#include <QApplication>
#include <QMainWindow>

#include "startup_probe.h"

int main(int argc, char** argv) {
  zav::startup::InstallProbe("QMainWindow");
  QApplication app(argc, argv);
  QMainWindow window;
  window.resize(1090, 507);
  window.show();
  return QApplication::exec();
}
