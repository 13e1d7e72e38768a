#pragma once
// The program as the user at the X display starts it for a walk (window_walk.h): on the filled project, with
// master-sim on 127.0.0.1, the program's own message boxes, file dialogs and login window.
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "model/model.h"
#include "shell/haupt.h"
#include "support/fake_platform.h"
#include "support/window_stage.h"
#include "window_walk.h"
#include "x_user.h"

namespace zav::test {

// The program as the user starts it on the filled project: its own message boxes, file dialogs and login window;
// the outside world (settings, browser, network adapters) recorded.
struct WalkProgram {
  explicit WalkProgram(const StageMaster& master) : ctx(std::make_unique<MemorySettingsStore>()) {
    ctx.setDesktop(desktop);
    ctx.setNetworkAdapters(adapters);
    StageProgram(ctx, master);
    // The radio push-button beside the first push-button has an address of its own: the last one, which the
    // project's last device leaves free.
    InputsData& in = ctx.model().inputs;
    in.slotAddressCount[505] = "1";
    in.slotAddress[1] = "255";
    in.slotAddressCount[1] = "1";
    haupt = std::make_unique<ui::Haupt>(ctx);
    haupt->showProjectNotes();
    haupt->setCaptionFromProject();
    haupt->updateStatusBar();
    haupt->move(0, 0);
    haupt->showMaximized();
    haupt->activateWindow();
  }
  RecordingDesktop desktop;
  ScriptedAdapters adapters;
  ui::AppContext ctx;
  std::unique_ptr<ui::Haupt> haupt;
};

// One walk: master-sim, the program on the filled project and the user at the display with master-sim's login.
// `ready()` is false (the test then ends) where master-sim or the display's input is missing.
struct WalkRun {
  WalkRun() : program(master), walk(x) {
    walk.userName = mastersim::Options().user;
    walk.password = mastersim::Options().password;
  }
  bool ready() const { return master.started() && x.ok(); }
  StageMaster master;
  WalkProgram program;
  XUser x;
  WindowWalker walk;
};

// Runs `user` as the user at the display of a program started on the filled project, from its main window, and
// reports the walk's findings as failures; skips where the tests do not run on an X display.
inline void RunFromMainWindow(const std::function<void(WalkRun&)>& user) {
  if (!OnXDisplay()) GTEST_SKIP() << "the walk needs an X display";
  WalkRun run;
  ASSERT_TRUE(run.ready());
  RunUser([&] {
    if (run.walk.start("Haupt")) user(run);
  });
  for (const std::string& f : run.walk.findings) ADD_FAILURE() << f;
}

}  // namespace zav::test
