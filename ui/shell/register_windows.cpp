#include "app_context.h"
#include "shell/eingabehilfe.h"
#include "shell/fotos.h"
#include "shell/hilfefenster.h"
#include "shell/setup.h"
#include "shell/touchpanel_referenz.h"
#include "window_registry.h"

namespace zav::ui {

namespace {
template <class W>
void open(AppContext& c, QWidget* parent) {
  W w(c, parent);
  w.exec();
}
}  // namespace

void RegisterShellWindows(AppContext& ctx) {
  ctx.registerWindow("Hilfefenster", open<Hilfefenster>);
  ctx.registerWindow("Fotos", open<Fotos>);
  ctx.registerWindow("Setup", open<Setup>);
  ctx.registerWindow("Touchpanel_Referenz", open<Touchpanel_Referenz>);
  ctx.registerWindow("Eingabehilfe", open<Eingabehilfe>);
}

}  // namespace zav::ui
