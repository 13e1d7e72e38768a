#include "app_context.h"
#include "inputs/einmask8.h"
#include "window_registry.h"

namespace zav::ui {

void RegisterInputsWindows(AppContext& ctx) {
  ctx.registerWindow("Einmask8", [](AppContext& c, QWidget* parent) {
    Einmask8 window(c, parent);
    window.exec();
  });
}

}  // namespace zav::ui
