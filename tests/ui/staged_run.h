#pragma once
// A program run of the window check: one window opened on the staged project, everything it asks of the outside
// recorded.
#include <memory>
#include <optional>
#include <string>

#include "support/fake_platform.h"
#include "support/fake_ui.h"
#include "support/window_stage.h"
#include "shell_fixture.h"

namespace zav::test {

// File dialogs that count how often they are asked and answer as if cancelled.
struct RecordingFileDialogs : FileDialogs {
  std::optional<std::string> saveAs(const std::string&, const std::string&, const std::string&) override {
    ++shown;
    return std::nullopt;
  }
  OpenChoice open(const std::string&, const std::string&) override {
    ++shown;
    return {};
  }
  int shown = 0;
};

// One program run for one window on the staged project: message boxes are answered as they come and recorded, and
// every other outside service records what the window asks of it. `boxes`: how the message boxes treat the focus.
struct StagedRun {
  explicit StagedRun(const StageMaster& master, Boxes boxes = Boxes::LeaveTheFocus)
      : ctx(std::make_unique<MemorySettingsStore>(), scriptedServices(fake, boxes)) {
    fake.allowAnyBox();
    ctx.setFileDialogs(dialogs);
    ctx.setDesktop(desktop);
    ctx.setNetworkAdapters(adapters);
    StageProgram(ctx, master, login);
  }
  int outsideActs() const {
    return static_cast<int>(fake.shown.size() + desktop.urls.size()) + desktop.adapterReports + dialogs.shown +
           login.calls;
  }
  FakeUi fake;
  RecordingFileDialogs dialogs;
  RecordingDesktop desktop;
  ScriptedAdapters adapters;
  StageLogin login;
  ui::AppContext ctx;
};

}  // namespace zav::test
