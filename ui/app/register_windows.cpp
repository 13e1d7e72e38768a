#include "app/ip_kameras.h"
#include "app/ip_webapp_kameras.h"
#include "app/zavapp_form.h"
#include "app_context.h"
#include "window_registry.h"

namespace zav::ui {

void RegisterAppWindows(AppContext& ctx) {
  ctx.registerWindow("ZAVapp_Form", [](AppContext& c, QWidget* parent) -> std::unique_ptr<QDialog> {
    return std::make_unique<ZAVapp_Form>(c, parent);
  });
  ctx.registerWindow("IP_WebApp_Kameras", [](AppContext& c, QWidget* parent) -> std::unique_ptr<QDialog> {
    return std::make_unique<IP_WebApp_Kameras>(c, parent);
  });
  ctx.registerWindow("IP_Kameras", [](AppContext& c, QWidget* parent) -> std::unique_ptr<QDialog> {
    return std::make_unique<IP_Kameras>(c, parent);
  });
}

}  // namespace zav::ui
