#include "app_context.h"
#include "legacy/einmask.h"
#include "window_registry.h"

namespace zav::ui {

void RegisterLegacyWindows(AppContext &ctx) {
  ctx.registerWindow("Einmask", [](AppContext &c, QWidget *parent) {
    Einmask w(c, parent);
    w.exec();
  });
}

} // namespace zav::ui
