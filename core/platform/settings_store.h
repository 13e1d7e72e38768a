#pragma once
// The per-user settings store: string values under an application name, a section and a key.
#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace zav {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::string read(std::string_view app, std::string_view section, std::string_view key,
                           std::string_view defaultValue) = 0;
  virtual void write(std::string_view app, std::string_view section, std::string_view key,
                     std::string_view value) = 0;
};

// Keeps the values in memory: for tests and for runs that must not touch the user's settings.
class MemorySettingsStore : public SettingsStore {
 public:
  std::string read(std::string_view app, std::string_view section, std::string_view key,
                   std::string_view defaultValue) override {
    auto it = values_.find({std::string(app), std::string(section), std::string(key)});
    return it == values_.end() ? std::string(defaultValue) : it->second;
  }
  void write(std::string_view app, std::string_view section, std::string_view key,
             std::string_view value) override {
    values_[{std::string(app), std::string(section), std::string(key)}] = std::string(value);
  }
  const auto& values() const { return values_; }

 private:
  std::map<std::tuple<std::string, std::string, std::string>, std::string> values_;
};

}  // namespace zav
