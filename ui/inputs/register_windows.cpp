#include "app_context.h"
#include "inputs/einmask8.h"
#include "inputs/enocean_definition.h"
#include "inputs/setup_enocean.h"
#include "inputs/setup_rgb.h"
#include "window_registry.h"

namespace zav::ui {

namespace {
template <class W>
void open(AppContext& c, QWidget* parent) {
  W window(c, parent);
  window.exec();
}
}  // namespace

void RegisterInputsWindows(AppContext& ctx) {
  ctx.registerWindow("Einmask8", open<Einmask8>);
  ctx.registerWindow("Setup_RGB", open<Setup_RGB>);
  ctx.registerWindow("Setup_Enocean", open<Setup_Enocean>);
  ctx.registerWindow("Enocean_Definition", open<Enocean_Definition>);
}

}  // namespace zav::ui
