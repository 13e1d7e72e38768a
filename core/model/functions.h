#pragma once
// Switching clocks and sequencer, timers, logic modules, function modules, weather functions, thermostats.
#include <cstdint>
#include <string>

namespace zav {

struct Model;

struct FunctionsData {};

// The steps of the new-project reset that concern these tables; called for every step number in order.
void FunctionsNewProjectStep(Model& m, int step);

}  // namespace zav
