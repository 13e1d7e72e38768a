// window-shot <folder>: draws the main window and the greeting window of a fresh start into
// <folder>/haupt.png and <folder>/gruss.png, and the device view of the input editor for a few device types
// into <folder>/geraet_<code>.png. Run it with QT_QPA_PLATFORM=offscreen.
#include <QApplication>
#include <QGroupBox>
#include <QTimer>
#include <cstdio>

#include "app_context.h"
#include "inputs/einmask8.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "model/model.h"
#include "platform/settings_store.h"
#include "shell/gruss.h"
#include "shell/haupt.h"

namespace {

// One combination of the layout "Diverse" holding each device in turn at slot 0, with a few key texts.
bool shootDeviceViews(zav::ui::AppContext& ctx, const QString& folder) {
  zav::Model& m = ctx.model();
  zav::NewProject(m);
  m.inputs.combinationUsed[0] = 1;
  m.inputs.combinationTreeKey[0] = "a1b1c1";
  m.inputs.combinationArea[0] = "Erdgeschoss";
  m.inputs.combinationRoom[0] = "Wohnen";
  m.inputs.combinationName[0] = zav::ansi("Bei Tür");
  m.inputs.combinationLayout[0] = 16;
  const char* texts[] = {"Decke", "Stehlampe", "Storen auf", "Storen ab", "Zentral aus", "Szene Abend", "Musik", "Alles aus"};
  for (int k = 0; k < 24; ++k) m.inputs.keyText[k] = k < 8 ? texts[k] : "Taste " + std::to_string(k);
  m.inputs.slotAddress[0] = "12";
  m.inputs.keyLedBrightnessOn[1] = 8;
  m.inputs.keyLedBlinkOn[1] = 1;
  m.inputs.keyLedInverse[0] = 1;
  zav::ui::Einmask8 editor(ctx);
  editor.resize(1480, 900);
  editor.show();
  editor.clickTreeNode(QStringLiteral("a1b1c1"));
  for (int code : {30, 71, 72, 89}) {
    m.inputs.slotDeviceType[0] = static_cast<std::int16_t>(code);
    editor.showDeviceView(0);
    QApplication::processEvents();
    QWidget* view = editor.deviceView().frame1;
    if (!view->grab().save(folder + QStringLiteral("/geraet_%1.png").arg(code))) return false;
  }
  return true;
}

}  // namespace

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
  if (!haupt.grab().save(folder + QStringLiteral("/haupt.png"))) return 1;
  return shootDeviceViews(ctx, folder) ? 0 : 1;
}
