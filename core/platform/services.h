#pragma once
// The platform services a core routine may call, handed in by reference. The program fills it with the Qt
// implementations (ui/platform), tests with scripted fakes (tests/support). Further services are added as
// members here; a routine uses only those it needs.
#include "platform/clipboard.h"
#include "platform/message_log.h"
#include "platform/settings_store.h"
#include "platform/ui_services.h"

namespace zav {

struct Services {
  UiServices& ui;
  SettingsStore& settings;
  Clipboard& clipboard;
  MessageLog& log;
};

}  // namespace zav
