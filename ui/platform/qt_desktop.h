#pragma once
#include "platform/desktop.h"

namespace zav::ui {

// The browser through QDesktopServices; the adapter report in the first terminal program found, with the
// system's address list, kept open until Enter.
class QtDesktop : public Desktop {
 public:
  bool openUrl(const std::string& url) override;
  bool showAdapterReport() override;
};

}  // namespace zav::ui
