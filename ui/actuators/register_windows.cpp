#include "actuators/actmask_init.h"
#include "actuators/markierung.h"
#include "actuators/storentimer.h"
#include "app_context.h"
#include "window_registry.h"

namespace zav::ui {

void RegisterActuatorsWindows(AppContext& ctx) {
  ctx.registerWindow("Actmask_init", [](AppContext& c, QWidget* parent) {
    Actmask_init w(c, parent);
    // A window that closed itself while loading (no or unknown address) is never shown.
    if (w.loaded()) w.exec();
  });
  ctx.registerWindow("Markierung", [](AppContext& c, QWidget* parent) {
    Markierung w(c, parent);
    w.exec();
  });
  ctx.registerWindow("Storentimer", [](AppContext& c, QWidget* parent) {
    Storentimer w(c, parent);
    w.exec();
  });
}

}  // namespace zav::ui
