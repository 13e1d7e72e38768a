/*
 * Registers the event search window under the name "Backref", built with the context and its
 * parent.
 */
#include "app_context.h"
#include "reports/backref.h"
#include "window_registry.h"

namespace zav::ui {

void RegisterReportsWindows(AppContext& ctx) {
  ctx.registerWindow("Backref", [](AppContext& c, QWidget* parent) -> std::unique_ptr<QDialog> {
    return std::make_unique<Backref>(c, parent);
  });
}

}  // namespace zav::ui
