#include "app_context.h"
#include "logic/funktionsmodule.h"
#include "logic/logic_fenster.h"
#include "window_registry.h"

namespace zav::ui {

void RegisterLogicWindows(AppContext& ctx) {
  ctx.registerWindow("Logic_Fenster", [](AppContext& c, QWidget* parent) {
    Logic_Fenster window(c, parent);
    window.exec();
  });
  ctx.registerWindow("Funktionsmodule", [](AppContext& c, QWidget* parent) {
    Funktionsmodule window(c, parent);
    window.exec();
  });
}

}  // namespace zav::ui
