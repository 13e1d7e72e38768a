#include "app_context.h"
#include "shell/datei.h"
#include "shell/eingabehilfe.h"
#include "shell/fotos.h"
#include "shell/gruss.h"
#include "shell/hilfefenster.h"
#include "shell/setup.h"
#include "shell/touchpanel_referenz.h"
#include "window_registry.h"

namespace zav::ui {

namespace {
template <class W>
std::unique_ptr<QDialog> make(AppContext& c, QWidget* parent) {
  return std::make_unique<W>(c, parent);
}
}  // namespace

void RegisterShellWindows(AppContext& ctx) {
  ctx.registerWindow("Hilfefenster", make<Hilfefenster>);
  ctx.registerWindow("Fotos", make<Fotos>);
  ctx.registerWindow("Setup", make<Setup>);
  ctx.registerWindow("Touchpanel_Referenz", make<Touchpanel_Referenz>);
  ctx.registerWindow("Eingabehilfe", make<Eingabehilfe>);
  // The main window opens these two itself and reads their outcome; by name they open as any other window.
  ctx.registerWindow("Gruss", make<Gruss>);
  ctx.registerWindow("Datei", make<Datei>);
}

}  // namespace zav::ui
