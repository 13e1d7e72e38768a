#pragma once
// A realistic large installation: the biggest project an installer makes, unlike the maximal model, which
// fills every cell. A four-storey building of 64 rooms holds all 256 combinations with the push-buttons,
// detectors, thermostats, radio senders and contact inputs of such rooms, their key texts and LEDs; every
// kind of actuator module is installed (switch, old and G2 motor, In/Out, virtual, every dimmer, decentral
// actuators in push-buttons) with named outputs; the keys act on a few targets each, as an installer links
// them one by one in the action editor, and so do the clocks, timers, weather functions, thermostats, logic
// and function modules and cameras in use. No test framework here: the benchmarks and tools use it too.
#include <memory>

#include "model/model.h"

namespace zav::test {

std::unique_ptr<Model> MakeLargeInstallation();

}  // namespace zav::test
