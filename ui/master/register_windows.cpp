#include "app_context.h"
#include "master/init_flash.h"
#include "window_registry.h"

namespace zav::ui {

void RegisterMasterWindows(AppContext& ctx) {
  ctx.registerWindow("Init_flash", [](AppContext& c, QWidget* parent) {
    Init_flash window(c, parent);
    window.exec();
  });
}

}  // namespace zav::ui
