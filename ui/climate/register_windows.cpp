#include "app_context.h"
#include "climate/wetterdisplay.h"
#include "window_registry.h"

namespace zav::ui {

void RegisterClimateWindows(AppContext& ctx) {
  ctx.registerWindow("Wetterdisplay", [](AppContext& c, QWidget* parent) {
    Wetterdisplay w(c, parent);
    w.exec();
  });
}

}  // namespace zav::ui
