#include "app_context.h"
#include "legacy/einmask.h"
#include "legacy/pickers.h"
#include "window_registry.h"

namespace zav::ui {

void RegisterLegacyWindows(AppContext &ctx) {
  ctx.registerWindow("Einmask", [](AppContext &c, QWidget *parent) {
    Einmask w(c, parent);
    w.exec();
  });
  ctx.registerWindow("Auswahl_Taster", [](AppContext& c, QWidget* parent) {
    ButtonPicker w(c, false, parent);
    w.exec();
  });
  ctx.registerWindow("Auswahl_Taster_2", [](AppContext& c, QWidget* parent) {
    ButtonPicker w(c, true, parent);
    w.exec();
  });
}

} // namespace zav::ui
