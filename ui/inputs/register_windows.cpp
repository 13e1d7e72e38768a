/*
 * Registers the input windows with the context under their names, so that openWindow can later
 * build each one by name. Dialog_Kombination gets its own lambda because its constructor takes the
 * model and the UI services rather than the context.
 */
#include "app_context.h"
#include "inputs/dialog_kombination.h"
#include "inputs/einmask8.h"
#include "inputs/enocean_definition.h"
#include "inputs/setup_enocean.h"
#include "inputs/setup_rgb.h"
#include "window_registry.h"

namespace zav::ui {

void RegisterInputsWindows(AppContext& ctx) {
  ctx.registerWindow("Einmask8", MakeWindow<Einmask8>);
  ctx.registerWindow("Setup_RGB", MakeWindow<Setup_RGB>);
  ctx.registerWindow("Setup_Enocean", MakeWindow<Setup_Enocean>);
  ctx.registerWindow("Enocean_Definition", MakeWindow<Enocean_Definition>);
  // The address chooser of the input editor, on the program's model.
  ctx.registerWindow("Dialog_Kombination", [](AppContext& c, QWidget* parent) -> std::unique_ptr<QDialog> {
    // Model and services are read from the context handed in at opening time, not captured at
    // registration.
    return std::make_unique<Dialog_Kombination>(c.model(), c.services().ui, parent);
  });
}

}  // namespace zav::ui
