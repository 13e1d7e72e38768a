#pragma once
// Small rules the actuator window shares: rounding, the decentral actuators on the bus, which actuators
// restart anything, the marks of the module list and the restart-state bars above the tabs.
#include <cstdint>
#include <string>
#include <vector>

namespace zav {

struct Model;

// The nearest whole number, a half to the even neighbour (2.5 gives 2, 3.5 gives 4).
std::int64_t RoundHalfEven(double v);
// Divided by 10, rounded half to even, times 10 (115 and 125 give 120).
std::int64_t RoundToTens(std::int64_t v);

// The kind of a tab of the actuator window (its Tag).
enum class ActuatorTabKind : int { RegSwitch = 1, RegDimmer = 2, Dez = 3 };

// True when some input slot carries a push-button of generation 3.
bool AnyDezActuatorSlot(const Model& m);
// The distinct addresses 0..255 of the push-buttons of generation 3, ascending; a slot without a readable
// address is passed over.
std::vector<int> ListedDezAddresses(const Model& m);

// An actuator is active when one of its outputs restarts with anything but off.
bool SwitchModuleActive(const Model& m, int module);
bool DimmerModuleActive(const Model& m, int module);
bool DezActuatorActive(const Model& m, int address);
bool TabKindActive(const Model& m, ActuatorTabKind kind);

// The mark of a list entry: 0 grey, 1 bold black (active), 2 red (the module reporting the manual clock
// selection, REG tab only).
int ModuleEntryState(const Model& m, ActuatorTabKind kind, int number);

// The three restart-state bars (index = tab kind 1..3): true = light red.
struct RestartMarkers {
  bool regSwitch = false, regDimmer = false, dez = false;
};
RestartMarkers ComputeRestartMarkers(const Model& m);

// The number text of a list entry: "05" for REG modules, "007" for decentral actuators.
std::string ModuleNumberText(ActuatorTabKind kind, int number);

// The technology code of a decentral actuator (40..42), or -1.
int DezTechnologyCode(const Model& m, int address);

}  // namespace zav
