/*
 * Registers the input mask and both picker dialogs by name with the context; each factory builds a
 * new dialog for the given parent, and the two picker names differ only in the second flag.
 */
#include "app_context.h"
#include "legacy/einmask.h"
#include "legacy/pickers.h"
#include "window_registry.h"

namespace zav::ui {

void RegisterLegacyWindows(AppContext &ctx) {
  ctx.registerWindow("Einmask", [](AppContext &c, QWidget *parent) -> std::unique_ptr<QDialog> {
    return std::make_unique<Einmask>(c, parent);
  });
  ctx.registerWindow("Auswahl_Taster", [](AppContext& c, QWidget* parent) -> std::unique_ptr<QDialog> {
    return std::make_unique<ButtonPicker>(c, false, parent);
  });
  ctx.registerWindow("Auswahl_Taster_2", [](AppContext& c, QWidget* parent) -> std::unique_ptr<QDialog> {
    return std::make_unique<ButtonPicker>(c, true, parent);
  });
}

} // namespace zav::ui
