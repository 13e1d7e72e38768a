#pragma once
// The input lists of logic and function modules: the named outputs an input can follow, each entry with its
// ModuleInputCode (0..511 switch output, 512 + dimmer channel, 834 + decentral output), and the list of
// function module types.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zav {

struct Model;

struct ListEntry {
  std::string text;
  int value = 0;
};

inline constexpr int kDimmerInputBase = 512;
inline constexpr int kDezInputBase = 834;

// Switch outputs of bus modules (motor modules left out), then the outputs of decentral actuators built
// into generation-3 push-buttons by address, then dimmer channels; only named outputs.
std::vector<ListEntry> BuildModuleInputList(const Model& m);

// "Typ 00: ..." to "Typ 16: ...", item values 0..16.
std::vector<ListEntry> BuildFunctionModuleTypeList(const Model& m);

// The first entry carrying the value; nothing when none does.
std::optional<int> FindEntryByValue(const std::vector<ListEntry>& list, int value);

// The entry a stored input selects: the first whose value equals the stored text as a 16-bit number;
// nothing when none does or the text is not a number.
std::optional<int> FindStoredEntry(const std::vector<ListEntry>& list, std::string_view stored);

// The entry whose text equals a typed text exactly (case-sensitive), the first one; nothing otherwise.
std::optional<int> FindTypedEntry(const std::vector<ListEntry>& list, std::string_view typed);

}  // namespace zav
