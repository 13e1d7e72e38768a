#pragma once
// Platform services without a screen and without a script, for the fuzz targets, benchmarks and tools:
// every question is answered "Nein" (so an older file is read without a backup copy), every other box "OK".
#include <string>

#include "platform/clipboard.h"
#include "platform/message_log.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "platform/ui_services.h"

namespace zav::test {

class QuietUi : public UiServices {
 public:
  MsgResult messageBox(const MessageBoxRequest& request) override {
    ++boxes;
    lastPrompt = request.prompt;
    return request.buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::No;
  }
  void beep() override {}
  void setBusy(bool) override {}
  ProgressBar& progress(ProgressTarget target) override {
    return target == ProgressTarget::MainWindow ? mainBar : greetingBar;
  }
  void processEvents() override {}

  PlainProgressBar mainBar, greetingBar;
  int boxes = 0;
  std::string lastPrompt;  // the text of the last box
};

struct QuietServices {
  QuietUi ui;
  MemorySettingsStore settings;
  MemoryClipboard clipboard;
  MessageLog log;
  Services services{ui, settings, clipboard, log};
};

}  // namespace zav::test
