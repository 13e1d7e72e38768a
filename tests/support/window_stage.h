#pragma once
// The program's windows as the window check and the window pictures open them: on a model filled by
// FillForWindows, against master-sim on 127.0.0.1, with the hand-over values each window needs, shown
// offscreen at the window's opening size. No test framework here: tools/window-shot uses it too.
#include <QDialog>
#include <QScreen>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app_context.h"
#include "master_sim.h"

namespace zav::test {

// Qt's offscreen platform, where it is chosen (QT_QPA_PLATFORM unset or "offscreen"), gets the screens the windows
// are looked at on: a large one, as large as the X displays of the tests (2560 x 1600), where every window shows
// whole, and to its right a laptop's (1366 x 768, `LaptopScreen`). Call before the application object is made.
void UseStageScreens();
// The laptop's screen of the offscreen platform; nullptr on another platform.
QScreen* LaptopScreen();

// The login window as the staged program answers it: with master-sim's login.
class StageLogin : public LoginPrompt {
 public:
  void askLogin(MasterLoginState& login, const MasterLink& link) override;
  int calls = 0;
};

// master-sim serving on a thread of its own for the life of the object, on a free port.
class StageMaster {
 public:
  StageMaster();
  ~StageMaster();
  StageMaster(const StageMaster&) = delete;
  StageMaster& operator=(const StageMaster&) = delete;
  bool started() const { return started_; }
  int port() const { return sim_.port(); }
  std::size_t requestCount() { return sim_.requests().size(); }

 private:
  mastersim::MasterSim sim_;
  std::thread thread_;
  bool started_ = false;
};

// Fills the program's model, points it at `master` with its login (`login` answers where the master asks
// again), sets every hand-over value to one the windows open with, and stops the live windows' timers from
// ticking on their own while a window is looked at.
void StageProgram(ui::AppContext& ctx, const StageMaster& master, StageLogin& login);
// The same with the program's own login window, which shows where the master asks for a login the program
// does not hold (after "Abmelden").
void StageProgram(ui::AppContext& ctx, const StageMaster& master);

// The windows to look at: every registered window, then the main window "Haupt".
std::vector<std::string> StagedWindowNames(ui::AppContext& ctx);

// Builds the named window, shows it at its opening size and lets its first events run; nothing when the
// window does not open. On `screen`, where given, it opens at the top left of the screen's available area.
std::unique_ptr<QWidget> OpenStaged(ui::AppContext& ctx, const std::string& name, QScreen* screen = nullptr);

// A later state of a window, looked at besides its opening state: what it shows (a short name, fit for a file
// name) and the user's gestures that bring the freshly opened window there; they return false when the window
// lacks a control they work on.
struct StagedState {
  std::string name;
  std::function<bool(QWidget& window)> enter;
};

// The later states of the named window worth looking at: the panels and frames its buttons and menus show.
// None for most windows.
std::vector<StagedState> StagedStates(const std::string& window);

}  // namespace zav::test
