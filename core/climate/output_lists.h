#pragma once
// The named output list that a weather function can be gated by and that a thermostat input can follow: the
// same list as the inputs of logic and function modules (`BuildModuleInputList`), each entry carrying its
// output code in the numbering of the LED feedback sources. The thermostat inputs put one entry of their own
// in front of it.
#include <string>
#include <vector>

#include "logic/module_inputs.h"

namespace zav {

struct Model;

inline constexpr int kInputNotUsed = 9999;

// "Nicht verwendet ------": the thermostat inputs' entry for no output (9999), and the second sensor's.
std::string InputNotUsedText();
// That entry followed by the named output list.
std::vector<ListEntry> BuildThermostatInputList(const Model& m);

}  // namespace zav
