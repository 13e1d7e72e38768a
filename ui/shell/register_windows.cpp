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

void RegisterShellWindows(AppContext& ctx) {
  ctx.registerWindow("Hilfefenster", MakeWindow<Hilfefenster>);
  ctx.registerWindow("Fotos", MakeWindow<Fotos>);
  ctx.registerWindow("Setup", MakeWindow<Setup>);
  ctx.registerWindow("Touchpanel_Referenz", MakeWindow<Touchpanel_Referenz>);
  ctx.registerWindow("Eingabehilfe", MakeWindow<Eingabehilfe>);
  // The main window opens these two itself and reads their outcome; by name they open as any other window.
  ctx.registerWindow("Gruss", MakeWindow<Gruss>);
  ctx.registerWindow("Datei", MakeWindow<Datei>);
}

}  // namespace zav::ui
