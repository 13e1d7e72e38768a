#pragma once
// Each window folder registers its windows with the program here, one function per folder, so that a new
// window touches only its own folder's registry file.

namespace zav::ui {

class AppContext;

void RegisterShellWindows(AppContext& ctx);
void RegisterInputsWindows(AppContext& ctx);
void RegisterActuatorsWindows(AppContext& ctx);
void RegisterActionsWindows(AppContext& ctx);
void RegisterMasterWindows(AppContext& ctx);
void RegisterTimeWindows(AppContext& ctx);
void RegisterClimateWindows(AppContext& ctx);
void RegisterLogicWindows(AppContext& ctx);
void RegisterAppWindows(AppContext& ctx);
void RegisterLiveWindows(AppContext& ctx);
void RegisterReportsWindows(AppContext& ctx);
void RegisterLegacyWindows(AppContext& ctx);

// All of them, in folder order.
void RegisterAllWindows(AppContext& ctx);

}  // namespace zav::ui
