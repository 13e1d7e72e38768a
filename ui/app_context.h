#pragma once
// What the running program holds once: the platform services and, as the model grows, the installation.
#include <memory>

#include "platform/qt_clipboard.h"
#include "platform/qt_settings_store.h"
#include "platform/qt_ui_services.h"
#include "platform/services.h"

namespace zav::ui {

class AppContext {
 public:
  explicit AppContext(std::unique_ptr<SettingsStore> settings = nullptr);
  QtUiServices& uiServices() { return ui_; }
  Services& services() { return services_; }

 private:
  QtUiServices ui_;
  std::unique_ptr<SettingsStore> settings_;
  QtClipboard clipboard_;
  MessageLog log_;
  Services services_;
};

// Sets the German locale for everything a window shows.
void applyGermanLocale();

// The whole program: start-up, the main window, the event loop and shut-down.
int runProgram(int argc, char** argv);

}  // namespace zav::ui
