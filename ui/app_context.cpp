/*
 * Builds the program's services, model and window registry, hands out master sessions and opens
 * registered windows modally; runProgram ties the context to the Qt application and the main
 * window.
 */
#include "app_context.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "event_pump.h"
#include "keyboard.h"
#include "master/password.h"
#include "model/new_project.h"
#include "shell/haupt.h"
#include "shell/qt_file_dialogs.h"
#include "window.h"
#include "window_registry.h"

namespace zav::ui {

// Members are initialised in declaration order. ui_ and settingsStore_ precede services_, which is
// built from them, and the password prompt follows services_. A null argument is replaced by the
// program's own implementation.
AppContext::AppContext(std::unique_ptr<SettingsStore> settings, std::unique_ptr<QtUiServices> ui)
    : ui_(ui ? std::move(ui) : std::make_unique<QtUiServices>()),
      settingsStore_(settings ? std::move(settings) : std::make_unique<QtSettingsStore>()),
      services_{*ui_, *settingsStore_, clipboard_, log_},
      model_(makeModel()),
      files_(&DefaultProjectFiles()),
      qtDialogs_(std::make_unique<QtFileDialogs>()),
      dialogs_(qtDialogs_.get()),
      tcp_(&posixTcp_),
      passwordPrompt_(std::make_unique<PasswordLoginPrompt>(services_)),
      loginPrompt_(passwordPrompt_.get()) {
  NewProject(*model_);
  RegisterAllWindows(*this);
}

// Each call builds a new session from the current pointers, so a TCP client or prompt set later is
// used from then on.
MasterSession AppContext::masterSession() { return {masterLink, model_->login, *tcp_, services_, *loginPrompt_}; }

AppContext::~AppContext() = default;

std::vector<std::string> AppContext::windowNames() const {
  std::vector<std::string> names;
  // A std::map keeps its keys sorted, so the names come out in name order.
  for (const auto& [name, window] : windows_) names.push_back(name);
  return names;
}

std::unique_ptr<QDialog> AppContext::makeWindow(const std::string& name, QWidget* parent) {
  auto it = windows_.find(name);
  if (it == windows_.end() || !it->second.make) return nullptr;
  return it->second.make(*this, parent);
}

bool AppContext::openWindow(const std::string& name, QWidget* parent) {
  auto it = windows_.find(name);
  if (it == windows_.end()) return false;
  if (it->second.standIn) {
    it->second.standIn(*this, parent);
  } else {
    // A window of a large project takes a moment to build: the busy cursor shows until it is on the screen.
    UiServices& ui = services().ui;
    ui.setBusy(true);
    if (std::unique_ptr<QDialog> window = it->second.make(*this, parent)) {
      // The zero-delay timer fires once the modal loop runs and the window is up. It is tied to
      // the window, so it is dropped if the window is destroyed first.
      QTimer::singleShot(0, window.get(), [&ui] { ui.setBusy(false); });
      ExecModal(*window);
    }
    // This also clears the busy cursor when the maker returned nothing.
    ui.setBusy(false);
  }
  return true;
}

int runProgram(int argc, char** argv) {
  QApplication app(argc, argv);
  applyProgramLook();
  KeepDeferredDeletionsToTheOutermostLoop();
  KeepTheOriginalKeyboard();
  AppContext ctx;
  Haupt haupt(ctx);
  if (!haupt.startUp()) return 0;  // ended from the greeting window: nothing is written back
  haupt.showMaximized();
  return QApplication::exec();
}

}  // namespace zav::ui
