/*
 * Registers the two logic windows under their names with the context; each factory builds a new
 * dialog for the given context and parent whenever one is requested.
 */
#include "app_context.h"
#include "logic/funktionsmodule.h"
#include "logic/logic_fenster.h"
#include "window_registry.h"

namespace zav::ui {

void RegisterLogicWindows(AppContext& ctx) {
  ctx.registerWindow("Logic_Fenster", [](AppContext& c, QWidget* parent) -> std::unique_ptr<QDialog> {
    return std::make_unique<Logic_Fenster>(c, parent);
  });
  ctx.registerWindow("Funktionsmodule", [](AppContext& c, QWidget* parent) -> std::unique_ptr<QDialog> {
    return std::make_unique<Funktionsmodule>(c, parent);
  });
}

}  // namespace zav::ui
