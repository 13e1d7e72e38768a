#include "app_context.h"
#include "master/init_flash.h"
#include "master/password.h"
#include "master/progress_form.h"
#include "window_registry.h"

namespace zav::ui {

void RegisterMasterWindows(AppContext& ctx) {
  ctx.registerWindow("Init_flash", [](AppContext& c, QWidget* parent) -> std::unique_ptr<QDialog> {
    return std::make_unique<Init_flash>(c, parent);
  });
  // The login window on the program's login, as a master request opens it.
  ctx.registerWindow("Password", [](AppContext& c, QWidget* parent) -> std::unique_ptr<QDialog> {
    return std::make_unique<Password>(c.model().login, c.masterLink, c.services(), parent);
  });
  // The restart countdown for the modules handed over, as the transfer opens it.
  ctx.registerWindow("Progress_Form", [](AppContext& c, QWidget* parent) -> std::unique_ptr<QDialog> {
    return std::make_unique<Progress_Form>(c.handOver.restartModules, c.model(), c.services().ui, 1000, parent);
  });
}

}  // namespace zav::ui
