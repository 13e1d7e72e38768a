#include "app/ip_kameras.h"
#include "app/ip_webapp_kameras.h"
#include "app/zavapp_form.h"
#include "app_context.h"
#include "window_registry.h"

namespace zav::ui {

void RegisterAppWindows(AppContext& ctx) {
  ctx.registerWindow("ZAVapp_Form", [](AppContext& c, QWidget* parent) {
    ZAVapp_Form window(c, parent);
    window.exec();
  });
  ctx.registerWindow("IP_WebApp_Kameras", [](AppContext& c, QWidget* parent) {
    IP_WebApp_Kameras window(c, parent);
    window.exec();
  });
  ctx.registerWindow("IP_Kameras", [](AppContext& c, QWidget* parent) {
    IP_Kameras window(c, parent);
    window.exec();
  });
}

}  // namespace zav::ui
