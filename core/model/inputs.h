#pragma once
// Combinations, slots, keys, LEDs and colours, radio, app properties, cameras.
#include <cstdint>
#include <string>

namespace zav {

struct Model;

struct InputsData {};

// The steps of the new-project reset that concern these tables; called for every step number in order.
void InputsNewProjectStep(Model& m, int step);

}  // namespace zav
