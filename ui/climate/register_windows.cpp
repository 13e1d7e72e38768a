#include "app_context.h"
#include "climate/wetterdisplay.h"
#include "climate/wetterlogik.h"
#include "window_registry.h"

namespace zav::ui {

void RegisterClimateWindows(AppContext& ctx) {
  ctx.registerWindow("Wetterdisplay", [](AppContext& c, QWidget* parent) {
    Wetterdisplay w(c, parent);
    w.exec();
  });
  ctx.registerWindow("Wetterlogik", [](AppContext& c, QWidget* parent) {
    Wetterlogik w(c, parent);
    w.exec();
  });
}

}  // namespace zav::ui
