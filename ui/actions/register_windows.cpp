#include "actions/actmask_universal.h"
#include "app_context.h"
#include "window_registry.h"

namespace zav::ui {

void RegisterActionsWindows(AppContext& ctx) {
  ctx.registerWindow("Actmask_universal", [](AppContext& c, QWidget* parent) {
    Actmask_universal window(c, parent);
    window.exec();
  });
}

}  // namespace zav::ui
