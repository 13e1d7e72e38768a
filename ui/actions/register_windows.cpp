/*
 * Registers the window name "Actmask_universal" with the context; its factory builds that dialog
 * for the given parent.
 */
#include "actions/actmask_universal.h"
#include "app_context.h"
#include "window_registry.h"

namespace zav::ui {

void RegisterActionsWindows(AppContext& ctx) {
  ctx.registerWindow("Actmask_universal", [](AppContext& c, QWidget* parent) -> std::unique_ptr<QDialog> {
    return std::make_unique<Actmask_universal>(c, parent);
  });
}

}  // namespace zav::ui
