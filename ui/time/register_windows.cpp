/*
 * Registers the five time windows under their names. Each factory builds its window with the
 * context and parent it is given and returns it as an owned QDialog.
 */
#include "app_context.h"
#include "time/setup_uhr_2.h"
#include "time/timer_trepp.h"
#include "time/uhr.h"
#include "time/uhr_astro.h"
#include "time/uhr_astro_rechner.h"
#include "window_registry.h"

namespace zav::ui {

void RegisterTimeWindows(AppContext& ctx) {
  // The name is the key by which the window is later opened; the factory runs anew for each
  // opening.
  ctx.registerWindow("Uhr", [](AppContext& c, QWidget* parent) -> std::unique_ptr<QDialog> {
    return std::make_unique<Uhr>(c, parent);
  });
  ctx.registerWindow("Timer_trepp", [](AppContext& c, QWidget* parent) -> std::unique_ptr<QDialog> {
    return std::make_unique<TimerTrepp>(c, parent);
  });
  ctx.registerWindow("Setup_Uhr_2", [](AppContext& c, QWidget* parent) -> std::unique_ptr<QDialog> {
    return std::make_unique<SetupUhr2>(c, parent);
  });
  ctx.registerWindow("Uhr_Astro", [](AppContext& c, QWidget* parent) -> std::unique_ptr<QDialog> {
    return std::make_unique<UhrAstro>(c, parent);
  });
  ctx.registerWindow("Uhr_Astro_Rechner", [](AppContext& c, QWidget* parent) -> std::unique_ptr<QDialog> {
    return std::make_unique<UhrAstroRechner>(c, parent);
  });
}

}  // namespace zav::ui
