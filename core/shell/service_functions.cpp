#include "shell/service_functions.h"

#include "model/model.h"
#include "platform/settings_store.h"
#include "shell/startup_settings.h"

namespace zav {

std::string ServiceCode(SettingsStore& settings) {
  return settings.read(kSettingsApp, kSettingsSection, "ServiceCode", "6093");
}

bool ServiceCodeAccepted(SettingsStore& settings, std::string_view entry) {
  const std::string code = ServiceCode(settings);
  return entry == code || entry == code + "\r\n";
}

void ResetAllAppProperties(Model& m) {
  for (int e = 0; e < kInputEvents; ++e) SetAppPropertyDefaults(m, e);
  // The reset is a change of the project like any edit: leaving the program asks about it.
  m.project.modified = 1;
}

}  // namespace zav
