/*
 * Reads and writes the startup values through a SettingsStore under one application and section,
 * converting numbers to and from decimal text. ReadStartupSettings fills a StartupSettings and the
 * master link at start. WriteStartupSettingsAtExit stores them back at exit under the same keys in
 * the same order.
 */
#include "shell/startup_settings.h"

#include "master/master_link.h"
#include "model/conversions.h"
#include "platform/settings_store.h"

namespace zav {

namespace {

std::string read(SettingsStore& store, const char* key, const char* def) {
  return store.read(kSettingsApp, kSettingsSection, key, def);
}

template <class Int, class Convert>
Int readNumber(SettingsStore& store, const char* key, Int def, Convert convert) {
  // The default goes to the store as decimal text, so a missing key returns that text. A stored
  // text that does not convert falls back to the default: "abc" under "comport" gives 1.
  const auto v = convert(read(store, key, Dec(def).c_str()));
  return v ? *v : def;
}

void write(SettingsStore& store, const char* key, const std::string& value) {
  store.write(kSettingsApp, kSettingsSection, key, value);
}

}  // namespace

StartupSettings ReadStartupSettings(SettingsStore& store, MasterLink& link) {
  // A default-constructed instance supplies each key's fallback, so the defaults live only in the
  // struct's initializers.
  const StartupSettings d;
  StartupSettings s;
  s.comPort = readNumber(store, "comport", d.comPort, ToInt16);
  s.standardDir = read(store, "standarddir", d.standardDir.c_str());
  s.epson = readNumber(store, "epson", d.epson, ToInt16);
  s.eventLock = readNumber(store, "EventSperr", d.eventLock, ToInt16);
  link.hostName = read(store, "HostName", kDefaultMasterAddress);
  link.ipAddress = read(store, "HostNameIP", kDefaultMasterAddress);
  // The port's default is given here because the link, not StartupSettings, holds it.
  link.port = readNumber(store, "HostPort", std::int32_t{5001}, ToInt32);
  s.appPort = readNumber(store, "AppPort", d.appPort, ToInt32);
  s.ipSave = read(store, "IPSave", d.ipSave.c_str());
  return s;
}

void WriteStartupSettingsAtExit(const StartupSettings& s, MasterLink& link, SettingsStore& store) {
  if (s.ipSave == "nein") {
    // The link itself is reset, so the program's link and the stored values below both hold the
    // defaults.
    link.hostName = kDefaultMasterAddress;
    link.ipAddress = kDefaultMasterAddress;
  }
  write(store, "comport", Dec(s.comPort));
  write(store, "standarddir", s.standardDir);
  write(store, "epson", Dec(s.epson));
  write(store, "EventSperr", Dec(s.eventLock));
  write(store, "HostName", link.hostName);
  write(store, "HostNameIP", link.ipAddress);
  write(store, "HostPort", Dec(link.port));
  write(store, "AppPort", Dec(s.appPort));
  write(store, "IPSave", s.ipSave);
}

std::string ReadRecentFile(SettingsStore& store, int index) {
  // Index 2 reads key "last_file_2"; a missing entry reads as "---".
  const std::string key = "last_file_" + std::to_string(index);
  return read(store, key.c_str(), kEmptyRecentFile);
}

}  // namespace zav
