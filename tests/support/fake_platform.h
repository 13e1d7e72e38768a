#pragma once
// Scripted stand-ins for the desktop (browser and console windows) and the PC's network adapters.
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/network_adapters.h"

namespace zav::test {

// Records what would have been started.
class RecordingDesktop : public Desktop {
 public:
  bool openUrl(const std::string& url) override {
    urls.push_back(url);
    return true;
  }
  bool showAdapterReport() override {
    ++adapterReports;
    return true;
  }
  std::vector<std::string> urls;
  int adapterReports = 0;
};

class ScriptedAdapters : public NetworkAdapterSource {
 public:
  bool available() override { return present; }
  std::vector<NetworkAdapter> query(std::optional<NetworkQueryError>& error) override {
    error = failure;
    return failure ? std::vector<NetworkAdapter>{} : adapters;
  }
  std::string computerName() override { return "WERKSTATT"; }

  bool present = true;
  std::optional<NetworkQueryError> failure;
  std::vector<NetworkAdapter> adapters;
};

}  // namespace zav::test
