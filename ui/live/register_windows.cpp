/*
 * Registers the live windows by name with the application context, each with a factory that builds
 * a new dialog for the parent it is given. The three output test names share one window class and
 * differ only in the kind passed in. The two motor test names work the same way.
 */
#include "app_context.h"
#include "live/infofenster.h"
#include "live/motor_test_window.h"
#include "live/output_test_window.h"
#include "live/upnp_fenster.h"
#include "window_registry.h"

namespace zav::ui {

void RegisterLiveWindows(AppContext& ctx) {
  // The helper holds the context by reference only while it registers. Each stored factory keeps
  // just the kind, by value, and receives its context as the argument c.
  auto output = [&ctx](const char* name, OutputTestKind kind) {
    ctx.registerWindow(name, [kind](AppContext& c, QWidget* parent) -> std::unique_ptr<QDialog> {
      return std::make_unique<OutputTestWindow>(c, kind, parent);
    });
  };
  output("Ausgangssimulation_Switch", OutputTestKind::SwitchModule);
  output("Ausgangssimu_Single_Switch", OutputTestKind::PushButtonSwitch);
  output("Ausgangssimulation_Dim", OutputTestKind::DimmerModule);
  auto motor = [&ctx](const char* name, MotorTestKind kind) {
    ctx.registerWindow(name, [kind](AppContext& c, QWidget* parent) -> std::unique_ptr<QDialog> {
      return std::make_unique<MotorTestWindow>(c, kind, parent);
    });
  };
  motor("Ausgangssimulation_Motor", MotorTestKind::BlindModule);
  motor("Ausgangssimu_Single_Motor", MotorTestKind::PushButtonMotor);
  ctx.registerWindow("Infofenster", [](AppContext& c, QWidget* parent) -> std::unique_ptr<QDialog> {
    return std::make_unique<Infofenster>(c, parent);
  });
  ctx.registerWindow("UPnP_Fenster", [](AppContext& c, QWidget* parent) -> std::unique_ptr<QDialog> {
    return std::make_unique<UPnP_Fenster>(c, parent);
  });
}

}  // namespace zav::ui
