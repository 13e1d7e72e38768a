#pragma once
// The service functions behind the service code: the check of the code and the reset of every key event's
// app properties.
#include <string>
#include <string_view>

namespace zav {

struct Model;
class SettingsStore;

// The service code, kept as a setting (application "ZAVlink", section "Startup", key "ServiceCode") with
// the code the program has always used as its default.
std::string ServiceCode(SettingsStore& settings);

// True when the entry is the code, alone or followed by one CR LF (as Enter ends it).
bool ServiceCodeAccepted(SettingsStore& settings, std::string_view entry);

// Sets the app properties of every input event 0..1023 to their defaults, also of addresses without a device,
// and marks the project modified.
void ResetAllAppProperties(Model& m);

}  // namespace zav
