#pragma once
// What the "..." menus of the actuator window hand over: the event search's category and item of an output,
// and the output test window of a module or of a decentral actuator with the outputs it shows.
#include <string>

namespace zav {

struct Model;

enum class OutputRowKind { RegSwitch, RegMotor, RegDimmer, Dez };

struct BackrefTarget {
  int category = 0;  // 1 switch outputs REG, 2 dimmer outputs REG, 8 switch outputs DEZ
  int item = 0;
  bool operator==(const BackrefTarget&) const = default;
};
BackrefTarget BackrefForOutput(OutputRowKind kind, int moduleOrAddress, int channel);

// Copies the stored names of the module into the working copy the test window reads and sets the hand-over
// (current module or address, and for a decentral actuator the outputs shown). Returns the window's name; the
// empty name for a decentral actuator whose technology has no test window.
std::string PrepareOutputTest(Model& m, OutputRowKind kind, int moduleOrAddress, int channel);

}  // namespace zav
