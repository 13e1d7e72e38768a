/*
 * Registers every window of the program by calling each folder's own registration function once,
 * one after another, passing each the same application context.
 */
#include "window_registry.h"

namespace zav::ui {

void RegisterAllWindows(AppContext& ctx) {
  RegisterShellWindows(ctx);
  RegisterInputsWindows(ctx);
  RegisterActuatorsWindows(ctx);
  RegisterActionsWindows(ctx);
  RegisterMasterWindows(ctx);
  RegisterTimeWindows(ctx);
  RegisterClimateWindows(ctx);
  RegisterLogicWindows(ctx);
  RegisterAppWindows(ctx);
  RegisterLiveWindows(ctx);
  RegisterReportsWindows(ctx);
  RegisterLegacyWindows(ctx);
}

}  // namespace zav::ui
