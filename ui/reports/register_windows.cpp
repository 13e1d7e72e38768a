#include "app_context.h"
#include "reports/backref.h"
#include "window_registry.h"

namespace zav::ui {

void RegisterReportsWindows(AppContext& ctx) {
  ctx.registerWindow("Backref", [](AppContext& c, QWidget* parent) {
    Backref window(c, parent);
    window.exec();
  });
}

}  // namespace zav::ui
