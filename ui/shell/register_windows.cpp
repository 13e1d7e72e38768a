#include "app_context.h"
#include "window_registry.h"

namespace zav::ui {

// ctx.registerWindow("<Name>", [](AppContext& c, QWidget* parent) { <Name> w(c, parent); w.exec(); });
void RegisterShellWindows(AppContext& /*ctx*/) {}

}  // namespace zav::ui
