#include "app_context.h"
#include "inputs/dialog_kombination.h"
#include "inputs/einmask8.h"
#include "inputs/enocean_definition.h"
#include "inputs/setup_enocean.h"
#include "inputs/setup_rgb.h"
#include "window_registry.h"

namespace zav::ui {

namespace {
template <class W>
std::unique_ptr<QDialog> make(AppContext& c, QWidget* parent) {
  return std::make_unique<W>(c, parent);
}
}  // namespace

void RegisterInputsWindows(AppContext& ctx) {
  ctx.registerWindow("Einmask8", make<Einmask8>);
  ctx.registerWindow("Setup_RGB", make<Setup_RGB>);
  ctx.registerWindow("Setup_Enocean", make<Setup_Enocean>);
  ctx.registerWindow("Enocean_Definition", make<Enocean_Definition>);
  // The address chooser of the input editor, on the program's model.
  ctx.registerWindow("Dialog_Kombination", [](AppContext& c, QWidget* parent) -> std::unique_ptr<QDialog> {
    return std::make_unique<Dialog_Kombination>(c.model(), c.services().ui, parent);
  });
}

}  // namespace zav::ui
