#pragma once
// Scripted platform services for tests: message boxes are answered from a script, and a box nobody expected
// fails the test.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/message_log.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "platform/ui_services.h"

namespace zav::test {

class FakeUi : public UiServices {
 public:
  // The next box must contain `promptPart` in its prompt (Windows-1252, or UTF-8 converted by the caller);
  // it is answered with `answer`. `whileShown`, where given, runs as the box shows, to look at the windows behind
  // it.
  void expectBox(std::string promptPart, MsgResult answer = MsgResult::Ok, std::function<void()> whileShown = {});
  // Boxes nobody scripted are answered with `answer` instead of failing the test.
  void allowAnyBox(MsgResult answer = MsgResult::Ok) {
    lenient_ = true;
    lenientAnswer_ = answer;
  }

  MsgResult messageBox(const MessageBoxRequest& request) override;
  void beep() override { ++beeps; }
  void setBusy(bool busy) override { busy ? ++busyOn : ++busyOff; }
  ProgressBar& progress(ProgressTarget target) override {
    return target == ProgressTarget::MainWindow ? mainBar : greetingBar;
  }
  void processEvents() override { ++eventPumps; }
  void closeFileWindow() override { ++fileWindowCloses; }

  // Fails the test when scripted boxes were not shown.
  void verifyAllShown() const;

  std::vector<MessageBoxRequest> shown;
  PlainProgressBar mainBar;
  PlainProgressBar greetingBar;
  int beeps = 0, busyOn = 0, busyOff = 0, eventPumps = 0, fileWindowCloses = 0;

 private:
  struct Expected {
    std::string part;
    MsgResult answer;
    std::function<void()> whileShown;
  };
  std::deque<Expected> expected_;
  bool lenient_ = false;
  MsgResult lenientAnswer_ = MsgResult::Ok;
};

// One set of fakes, bundled as the services a core routine takes.
struct FakeServices {
  FakeUi ui;
  MemorySettingsStore settings;
  MemoryClipboard clipboard;
  MessageLog log;
  Services services{ui, settings, clipboard, log};
};

}  // namespace zav::test
