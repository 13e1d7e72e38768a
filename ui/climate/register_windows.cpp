#include "app_context.h"
#include "climate/thermologik.h"
#include "climate/wetterdisplay.h"
#include "climate/wetterlogik.h"
#include "model/functions.h"
#include "window_registry.h"

namespace zav::ui {

void RegisterClimateWindows(AppContext& ctx) {
  ctx.registerWindow("Wetterdisplay", [](AppContext& c, QWidget* parent) -> std::unique_ptr<QDialog> {
    return std::make_unique<Wetterdisplay>(c, parent);
  });
  // The opener hands over the thermostat to show; the window opens only with one of the 128.
  ctx.registerWindow("Thermologik", [](AppContext& c, QWidget* parent) -> std::unique_ptr<QDialog> {
    if (c.handOver.currentThermostat < 0 || c.handOver.currentThermostat >= kThermostats) return nullptr;
    return std::make_unique<Thermologik>(c, parent);
  });
  ctx.registerWindow("Wetterlogik", [](AppContext& c, QWidget* parent) -> std::unique_ptr<QDialog> {
    return std::make_unique<Wetterlogik>(c, parent);
  });
}

}  // namespace zav::ui
