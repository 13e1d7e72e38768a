// window-shot <folder>: draws the main window and the greeting window of a fresh start into
// <folder>/haupt.png and <folder>/gruss.png. Run it with QT_QPA_PLATFORM=offscreen.
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "app_context.h"
#include "model/model.h"
#include "platform/settings_store.h"
#include "shell/gruss.h"
#include "shell/haupt.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: window-shot <folder>\n");
    return 2;
  }
  QApplication app(argc, argv);
  zav::ui::applyGermanLocale();
  const QString folder = QString::fromLocal8Bit(argv[1]);
  auto store = std::make_unique<zav::MemorySettingsStore>();
  store->write("ZAVlink", "Startup", "last_file_0", "/home/planer/projekte/einfamilienhaus.zavnet");
  store->write("ZAVlink", "Startup", "last_file_1", "/home/planer/projekte/buero_nord.zavnet");
  zav::ui::AppContext ctx(std::move(store));
  {
    zav::ui::Gruss gruss(ctx);
    gruss.show();
    QApplication::processEvents();
    if (!gruss.grab().save(folder + QStringLiteral("/gruss.png"))) return 1;
  }
  zav::ui::Haupt haupt(ctx);
  ctx.settings() = zav::ReadStartupSettings(ctx.services().settings, ctx.masterLink);
  ctx.model().project.notes = "Verteilung im Keller, Master in Feld 2.";
  haupt.showProjectNotes();
  haupt.setCaptionFromProject();
  haupt.updateStatusBar();
  haupt.resize(1400, 860);
  haupt.show();
  QApplication::processEvents();
  return haupt.grab().save(folder + QStringLiteral("/haupt.png")) ? 0 : 1;
}
