#pragma once
// The function module types: which functions each uses, its long press and select inputs, its help text.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zav {

struct FunctionTypeLayout {
  std::array<bool, 5> functions{};  // F0..F4 used
  bool longPress = false;           // F5, F6 and the long-press seconds
  std::string longPressLine;        // "Langdruck ... nach x Sekunden ..."
  bool select = false;              // the select inputs choose among F0..F3
};

// The layout of a stored type: its first two characters must be a code "0".."16" as written without a
// leading zero; anything else has no layout.
std::optional<FunctionTypeLayout> FunctionTypeLayoutOf(std::string_view storedType);

// The help text of type 0..16 (lines ended by CR LF); empty for any other code.
std::string FunctionTypeHelpText(int code);

// The fixed table of the select inputs (Windows-1252).
std::string SelectInputTable();

}  // namespace zav
