#pragma once
// The master's factory-default login, kept as a setting (application "ZAVlink", section "Startup") so that it
// is not built into the program; the login window fills it in on request and warns when it is still in use.
#include <string>

#include "platform/settings_store.h"

namespace zav {

struct FactoryLogin {
  std::string userName;
  std::string password;
};

FactoryLogin ReadFactoryLogin(SettingsStore& settings);

// True when the login equals the factory-default one (letter case counts).
bool IsFactoryLogin(SettingsStore& settings, const std::string& userName, const std::string& password);

// The warning shown when a login is confirmed that equals the factory-default one.
std::string FactoryLoginWarningText();

}  // namespace zav
