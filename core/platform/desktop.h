#pragma once
// What the program starts outside itself: a web address in the default browser and a console window with
// the system's own report of the network adapters. The program uses the Qt implementation
// (ui/platform/qt_desktop.h); tests record the calls.
#include <string>

namespace zav {

class Desktop {
 public:
  virtual ~Desktop() = default;
  // Opens a web address (UTF-8) in the default browser; false when nothing could be started.
  virtual bool openUrl(const std::string& url) = 0;
  // Starts a console window showing the network adapters and does not wait for it.
  virtual bool showAdapterReport() = 0;
};

}  // namespace zav
