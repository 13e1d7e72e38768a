/*
 * Builds the choice lists for module inputs and function module types, and finds entries in such
 * lists by stored value or by exact text. Every finder returns the position of the first matching
 * entry.
 */
#include "logic/module_inputs.h"

#include <cstddef>

#include "inputs/keys/led_feedback.h"
#include "model/actuators.h"
#include "model/conversions.h"
#include "model/model.h"

namespace zav {

std::vector<ListEntry> BuildModuleInputList(const Model& m) {
  // The LED feedback list with only named entries, without the two fixed entries at its head.
  auto list = BuildLedFeedbackList(m, true, false);
  // The LED feedback list starts with two fixed entries that are not module inputs, so both are
  // dropped.
  list.erase(list.begin(), list.begin() + 2);
  return list;
}

std::vector<ListEntry> BuildFunctionModuleTypeList(const Model& m) {
  std::vector<ListEntry> list;
  for (int code = 0; code < kFunctionModuleTypes; ++code) {
    const std::string& entry = m.functions.functionModuleTypeList[static_cast<std::size_t>(code)];
    // Text is "Typ ", the first two characters, ": " and the rest. Example: entry "03xyz" gives
    // "Typ 03: xyz".
    const std::string digits = entry.substr(0, 2);
    const int value = CodedListCode(entry);
    // A negative CodedListCode falls back to the entry's position as its value.
    list.push_back({"Typ " + digits + ": " + (entry.size() > 2 ? entry.substr(2) : std::string()),
                    value < 0 ? code : value});
  }
  return list;
}

std::optional<int> FindEntryByValue(const std::vector<ListEntry>& list, int value) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].value == value) return static_cast<int>(i);
  return std::nullopt;
}

std::optional<int> FindStoredEntry(const std::vector<ListEntry>& list, std::string_view stored) {
  const auto value = ToInt16(stored);
  // Text that is not a 16-bit number selects nothing, rather than matching value 0.
  if (!value) return std::nullopt;
  return FindEntryByValue(list, *value);
}

std::optional<int> FindTypedEntry(const std::vector<ListEntry>& list, std::string_view typed) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].text == typed) return static_cast<int>(i);
  return std::nullopt;
}

}  // namespace zav
