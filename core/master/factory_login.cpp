/*
 * Reads the master's factory-default login from the settings store, with a fallback value given to
 * each read, compares a typed login against it, and supplies the warning text shown when that
 * login is still in use.
 */
#include "master/factory_login.h"

#include "platform/encoding.h"

namespace zav {

FactoryLogin ReadFactoryLogin(SettingsStore& settings) {
  return {settings.read("ZAVlink", "Startup", "MasterFactoryUser", "servicekeeper"),
          settings.read("ZAVlink", "Startup", "MasterFactoryPassword", "mintcove")};
}

bool IsFactoryLogin(SettingsStore& settings, const std::string& userName, const std::string& password) {
  const FactoryLogin f = ReadFactoryLogin(settings);
  // Both fields must match exactly; std::string comparison is case-sensitive, so a user name
  // differing only in letter case is not taken as the factory login.
  return userName == f.userName && password == f.password;
}

std::string FactoryLoginWarningText() {
  return ansi("ACHTUNG\r\n\r\nDies ist immer noch der Benutzername und das Passwort, wie es ab Werk vordefiniert ist."
              "\r\n\r\nBitte unbedingt einen anderen Benutzernamen und ein starkes Passwort verwenden (keine "
              "Umlaute)!\r\n\r\nDie Eingabe erfolgt über die Webseite des KELVARO Masters: \"Einstellungen - "
              "Benutzer\".\r\n\r\n");
}

}  // namespace zav
