/*
 * Implements the options window's commands over a shared environment. OpenOptions snapshots the
 * master link, the startup settings and the weather option into an OptionsState. The check, OK and
 * cancel commands write into the environment, and CancelOptions writes the snapshot back.
 * RunAddressCheck is the only path by which a typed address and port reach the master link; a
 * success clears addressPending, so OK and the communication test skip a second check while it
 * stays false. optionsChanged, set by both check commands, decides whether cancel asks before
 * restoring.
 */
#include "shell/options.h"

#include "master/address_check.h"
#include "master/master_link.h"
#include "model/conversions.h"
#include "model/model.h"
#include "platform/ui_services.h"
#include "shell/startup_settings.h"

namespace zav {

OptionsState OpenOptions(const OptionsEnv& env) {
  OptionsState st;
  st.hostName = env.link.hostName;
  st.ipAddress = env.link.ipAddress;
  st.port = env.link.port;
  st.standardDir = env.settings.standardDir;
  st.comPort = env.settings.comPort;
  st.weatherStationType = env.m.functions.weatherStationType;
  return st;
}

FieldMark RunAddressCheck(OptionsEnv& env, OptionsState& st, const std::string& address, const std::string& port) {
  // Without the PC's own address nothing can be compared; the check of the address itself still runs.
  const std::int16_t compare = env.link.pcIpAddress.empty() || env.link.pcSubnetMask.empty() ? 0 : 1;
  // The result is either one of three error tokens, each mapped below to the field it marks, or
  // the checked dotted address.
  const std::string result = ValidateIpAddress(address, port, compare, env.link, env.tcp, env.ui);
  if (result == "errIP") return FieldMark::Address;
  if (result == "errDataPort") return FieldMark::Port;
  if (result == "errDIV") return FieldMark::Both;
  const auto number = ToInt32(port);
  if (!number) return FieldMark::Port;  // the check accepts only ports that convert
  st.resultLine = "IP Adresse = " + result;
  // The link is written only after every check has passed, so a failed check leaves the previous
  // host, address and port in place.
  env.link.hostName = address;
  env.link.ipAddress = result;
  env.link.port = *number;
  st.addressPending = false;
  return FieldMark::None;
}

FieldMark IpCheckCommand(OptionsEnv& env, OptionsState& st, const std::string& address, const std::string& port) {
  st.optionsChanged = true;
  st.resultLine.clear();
  return RunAddressCheck(env, st, address, port);
}

bool CommunicationCheckCommand(OptionsEnv& env, OptionsState& st, const std::string& address,
                               const std::string& port, FieldMark& mark) {
  st.optionsChanged = true;
  st.resultLine.clear();
  mark = FieldMark::None;
  // With no check due, mark stays None and the test may open at once.
  if (st.addressPending) mark = RunAddressCheck(env, st, address, port);
  return mark == FieldMark::None;
}

FieldMark AcceptOptions(OptionsEnv& env, OptionsState& st, const OptionsEntries& entries) {
  env.m.project.modified = 1;
  // A choice outside 0..3, such as -1 for no selection, keeps the current weather option.
  if (entries.weatherChoice >= 0 && entries.weatherChoice <= 3)
    env.m.functions.weatherStationType = static_cast<std::int16_t>(entries.weatherChoice);
  env.settings.ipSave = entries.saveTicked ? "ja" : "nein";
  if (st.addressPending) {
    st.resultLine.clear();
    const FieldMark mark = RunAddressCheck(env, st, entries.address, entries.port);
    // On a failed check the window stays open and the standard folder is unchanged, but the
    // modified flag, the weather option and the save setting are already written.
    if (mark != FieldMark::None) return mark;
  }
  env.settings.standardDir = entries.standardDir;
  return FieldMark::None;
}

bool CancelOptions(OptionsEnv& env, OptionsState& st) {
  // Without changes cancel restores at once; if the user declines the question, nothing is
  // restored and the window stays open.
  if (st.optionsChanged && !AskReallyCancel(env.ui, 1)) return false;
  env.link.hostName = st.hostName;
  env.link.ipAddress = st.ipAddress;
  env.link.port = st.port;
  env.settings.standardDir = st.standardDir;
  env.settings.comPort = st.comPort;
  env.m.functions.weatherStationType = st.weatherStationType;
  return true;
}

}  // namespace zav
