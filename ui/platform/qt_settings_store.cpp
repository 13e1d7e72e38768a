/*
 * Reads and writes single keys in INI files under the user scope, opening a fresh QSettings for
 * each call.
 */
#include "platform/qt_settings_store.h"

#include <QSettings>

#include "text.h"

namespace zav::ui {

std::string QtSettingsStore::read(std::string_view app, std::string_view section, std::string_view key,
                                  std::string_view defaultValue) {
  QSettings s(QSettings::IniFormat, QSettings::UserScope, org_, qs(app));
  s.beginGroup(qs(section));
  const QVariant v = s.value(qs(key));
  // Only a missing key falls back to the default; a stored empty value comes back as empty text.
  if (!v.isValid()) return std::string(defaultValue);
  return fromQs(v.toString());
}

void QtSettingsStore::write(std::string_view app, std::string_view section, std::string_view key,
                            std::string_view value) {
  QSettings s(QSettings::IniFormat, QSettings::UserScope, org_, qs(app));
  s.beginGroup(qs(section));
  // QSettings writes the change to the file no later than when s is destroyed at the end of this
  // call.
  s.setValue(qs(key), qs(value));
}

}  // namespace zav::ui
