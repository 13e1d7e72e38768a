#include "app_context.h"
#include "time/setup_uhr_2.h"
#include "time/timer_trepp.h"
#include "time/uhr.h"
#include "time/uhr_astro.h"
#include "time/uhr_astro_rechner.h"
#include "window_registry.h"

namespace zav::ui {

void RegisterTimeWindows(AppContext& ctx) {
  ctx.registerWindow("Uhr", [](AppContext& c, QWidget* parent) {
    Uhr w(c, parent);
    w.exec();
  });
  ctx.registerWindow("Timer_trepp", [](AppContext& c, QWidget* parent) {
    TimerTrepp w(c, parent);
    w.exec();
  });
  ctx.registerWindow("Setup_Uhr_2", [](AppContext& c, QWidget* parent) {
    SetupUhr2 w(c, parent);
    w.exec();
  });
  ctx.registerWindow("Uhr_Astro", [](AppContext& c, QWidget* parent) {
    UhrAstro w(c, parent);
    w.exec();
  });
  ctx.registerWindow("Uhr_Astro_Rechner", [](AppContext& c, QWidget* parent) {
    UhrAstroRechner w(c, parent);
    w.exec();
  });
}

}  // namespace zav::ui
