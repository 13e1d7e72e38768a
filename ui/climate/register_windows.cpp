#include "app_context.h"
#include "climate/thermologik.h"
#include "climate/wetterdisplay.h"
#include "climate/wetterlogik.h"
#include "model/functions.h"
#include "window_registry.h"

namespace zav::ui {

void RegisterClimateWindows(AppContext& ctx) {
  ctx.registerWindow("Wetterdisplay", [](AppContext& c, QWidget* parent) {
    Wetterdisplay w(c, parent);
    w.exec();
  });
  // The opener hands over the thermostat to show; the window opens only with one of the 128.
  ctx.registerWindow("Thermologik", [](AppContext& c, QWidget* parent) {
    if (c.handOver.currentThermostat < 0 || c.handOver.currentThermostat >= kThermostats) return;
    Thermologik w(c, parent);
    w.exec();
  });
  ctx.registerWindow("Wetterlogik", [](AppContext& c, QWidget* parent) {
    Wetterlogik w(c, parent);
    w.exec();
  });
}

}  // namespace zav::ui
