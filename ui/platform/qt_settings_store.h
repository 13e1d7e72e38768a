#pragma once
#include <QString>

#include "platform/settings_store.h"

namespace zav::ui {

// The settings store on QSettings: one settings file per application name in the user's configuration
// folder, the section as a group. The organisation name can be changed so that tests keep their own files.
class QtSettingsStore : public SettingsStore {
 public:
  explicit QtSettingsStore(QString organisation = QStringLiteral("ZAVnet")) : org_(std::move(organisation)) {}
  std::string read(std::string_view app, std::string_view section, std::string_view key,
                   std::string_view defaultValue) override;
  void write(std::string_view app, std::string_view section, std::string_view key, std::string_view value) override;

 private:
  QString org_;
};

}  // namespace zav::ui
