#include "actuators/actmask_init.h"
#include "actuators/markierung.h"
#include "actuators/storentimer.h"
#include "app_context.h"
#include "window_registry.h"

namespace zav::ui {

void RegisterActuatorsWindows(AppContext& ctx) {
  ctx.registerWindow("Actmask_init", [](AppContext& c, QWidget* parent) -> std::unique_ptr<QDialog> {
    auto w = std::make_unique<Actmask_init>(c, parent);
    // A window that closed itself while loading (no or unknown address) is never shown.
    if (!w->loaded()) return nullptr;
    return w;
  });
  ctx.registerWindow("Markierung", [](AppContext& c, QWidget* parent) -> std::unique_ptr<QDialog> {
    return std::make_unique<Markierung>(c, parent);
  });
  ctx.registerWindow("Storentimer", [](AppContext& c, QWidget* parent) -> std::unique_ptr<QDialog> {
    return std::make_unique<Storentimer>(c, parent);
  });
}

}  // namespace zav::ui
