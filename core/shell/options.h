#pragma once
// The options window's logic: the master's address and port, the standard folder, whether the address is
// kept at exit, and the weather-station option, with the address check and the restoring of the opening
// values on cancel.
#include <cstdint>
#include <string>

namespace zav {

struct Model;
struct MasterLink;
struct StartupSettings;
class TcpClient;
class UiServices;

struct OptionsEnv {
  Model& m;
  StartupSettings& settings;
  MasterLink& link;
  TcpClient& tcp;
  UiServices& ui;
};

// The window's state while it is open.
struct OptionsState {
  // The values at opening, restored by cancel.
  std::string hostName, ipAddress, standardDir;
  std::int32_t port = 0;
  std::int16_t comPort = 0, weatherStationType = 0;
  bool optionsChanged = false;  // the user has touched a setting
  bool addressPending = true;   // the typed address or port may differ from the last successful check
  std::string resultLine;       // "IP Adresse = " and the dotted address after a successful check
};

// Which entry field a failed check marks.
enum class FieldMark { None, Address, Port, Both };

OptionsState OpenOptions(const OptionsEnv& env);

// The address check of the typed texts (model texts). A success is taken: the typed text becomes the host
// name, the checked dotted form the address to connect, the port the number typed. The comparison with the
// PC's network runs only while the PC's address and mask are known.
FieldMark RunAddressCheck(OptionsEnv& env, OptionsState& st, const std::string& address, const std::string& port);

// "IP-Check (Hostname auflösen)": the check runs every time.
FieldMark IpCheckCommand(OptionsEnv& env, OptionsState& st, const std::string& address, const std::string& port);

// "Kommunikation prüfen": true when the connection test may open (the check, if one was due, succeeded).
bool CommunicationCheckCommand(OptionsEnv& env, OptionsState& st, const std::string& address,
                               const std::string& port, FieldMark& mark);

struct OptionsEntries {
  int weatherChoice = -1;  // the selected weather option 0..3, -1 for none
  bool saveTicked = true;  // "Einstellungen beim Beenden des Programms auf diesem PC speichern"
  std::string address, port, standardDir;
};

// "&OK": marks the project modified, takes the weather option and the save box, checks a pending address;
// FieldMark::None means the values are taken and the window closes.
FieldMark AcceptOptions(OptionsEnv& env, OptionsState& st, const OptionsEntries& entries);

// "&Abbrechen": after changes asks first; true when the opening values were restored and the window closes.
bool CancelOptions(OptionsEnv& env, OptionsState& st);

}  // namespace zav
