#pragma once
// The per-user settings of the program (application "ZAVlink", section "Startup"): nine values read once at
// start and written once at a completed exit, and the four recent files.
#include <cstdint>
#include <string>

namespace zav {

class SettingsStore;
struct MasterLink;

inline constexpr const char* kSettingsApp = "ZAVlink";
inline constexpr const char* kSettingsSection = "Startup";
inline constexpr const char* kDefaultMasterAddress = "192.168.000.000";
inline constexpr const char* kEmptyRecentFile = "---";
inline constexpr int kRecentFileCount = 4;

struct StartupSettings {
  std::int16_t comPort = 1;                          // "comport"
  std::string standardDir = "C:";                    // "standarddir"
  std::int16_t epson = 0;                            // "epson", carried unchanged
  std::int16_t eventLock = 0;                        // "EventSperr", carried unchanged
  // "HostName", "HostNameIP" and "HostPort" live in the master link (hostName, ipAddress, port).
  std::int32_t appPort = 5003;                       // "AppPort"
  std::string ipSave = "ja";                         // "IPSave": "nein" forgets the master's address at exit
};

// Reads the nine values in their fixed order, the master's address and port into `link`; a missing value, or
// a number that does not convert, gives the default.
StartupSettings ReadStartupSettings(SettingsStore& store, MasterLink& link);

// The exit steps: with "IPSave" exactly "nein" the master's address returns to its default; then the nine
// values are written in their fixed order.
void WriteStartupSettingsAtExit(const StartupSettings& settings, MasterLink& link, SettingsStore& store);

// Recent file `index` (0..3, 0 the newest): a full path with extension, or "---" for an empty entry.
std::string ReadRecentFile(SettingsStore& store, int index);

}  // namespace zav
