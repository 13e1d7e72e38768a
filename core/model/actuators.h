#pragma once
// Switch and dimmer modules, Motor-G2 parameter sets, decentral actuators, audio devices.
#include <cstdint>
#include <string>

namespace zav {

struct Model;

struct ActuatorsData {};

// The steps of the new-project reset that concern these tables; called for every step number in order.
void ActuatorsNewProjectStep(Model& m, int step);

}  // namespace zav
