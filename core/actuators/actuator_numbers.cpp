/*
 * Answers the actuator window's small questions straight from the model: the decentral addresses
 * among the input slots, whether an actuator or a whole tab has any output whose restart state is
 * non-zero, the mark of each module list entry and the three restart bars. Each function reads the
 * model and none of them changes it.
 */
#include "actuators/actuator_numbers.h"

#include <algorithm>
#include <cmath>

#include "model/conversions.h"
#include "model/model.h"

namespace zav {

// Floor and remainder give the half-to-even rule, negatives included: -2.5 floors to -3 with
// remainder 0.5, and -3 is odd, so the result is -2.
std::int64_t RoundHalfEven(double v) {
  const double down = std::floor(v);
  const double frac = v - down;
  auto whole = static_cast<std::int64_t>(down);
  if (frac > 0.5 || (frac == 0.5 && (whole % 2 != 0))) ++whole;
  return whole;
}

// Example: 135 gives 13.5, which rounds to 14, so the result is 140.
std::int64_t RoundToTens(std::int64_t v) { return RoundHalfEven(static_cast<double>(v) / 10.0) * 10; }

bool AnyDezActuatorSlot(const Model& m) {
  const auto& g = m.inputs.slotButtonGeneration;
  return std::any_of(g.begin(), g.end(), [](std::int16_t v) { return v == 3; });
}

std::vector<int> ListedDezAddresses(const Model& m) {
  // The 256 flags drop duplicate addresses, and the ascending walk below yields the sorted list
  // without a separate sort.
  std::vector<bool> seen(256, false);
  const InputsData& in = m.inputs;
  for (std::size_t s = 0; s < in.slotButtonGeneration.size(); ++s) {
    if (in.slotButtonGeneration[s] != 3 || in.slotAddress[s].empty()) continue;
    // The parse is bounded to 0..255, so only a result that holds a value can index the flags.
    const auto a = ParseWholeNumber(in.slotAddress[s], 0, 255);
    if (a) seen[static_cast<std::size_t>(*a)] = true;
  }
  std::vector<int> out;
  for (int a = 0; a < 256; ++a)
    if (seen[static_cast<std::size_t>(a)]) out.push_back(a);
  return out;
}

namespace {
// A range that is negative or runs past the table counts as inactive instead of reading outside
// it.
template <typename Table>
bool anyInRange(const Table& t, int first, int count) {
  if (first < 0 || first + count > static_cast<int>(t.size())) return false;
  for (int i = first; i < first + count; ++i)
    if (t[static_cast<std::size_t>(i)] != 0) return true;
  return false;
}
}  // namespace

// Module 3, for example, covers switch outputs 24..31; a decentral address covers its two outputs
// address*2 and address*2+1.
bool SwitchModuleActive(const Model& m, int module) { return anyInRange(m.actuators.switchRestartState, module * 8, 8); }
bool DimmerModuleActive(const Model& m, int module) { return anyInRange(m.actuators.dimmerRestartState, module * 4, 4); }
bool DezActuatorActive(const Model& m, int address) { return anyInRange(m.actuators.dezRestartState, address * 2, 2); }

bool TabKindActive(const Model& m, ActuatorTabKind kind) {
  switch (kind) {
    // Each tab checks its whole table counted in outputs; a table shorter than that count reports
    // false.
    case ActuatorTabKind::RegSwitch: return anyInRange(m.actuators.switchRestartState, 0, 512);
    case ActuatorTabKind::RegDimmer: return anyInRange(m.actuators.dimmerRestartState, 0, 128);
    case ActuatorTabKind::Dez: return anyInRange(m.actuators.dezRestartState, 0, 512);
  }
  return false;
}

int ModuleEntryState(const Model& m, ActuatorTabKind kind, int number) {
  switch (kind) {
    case ActuatorTabKind::RegSwitch:
      // The manual-clock module is tested first, so its red mark wins over the active mark.
      if (number == m.functions.msaSwitchAddress) return 2;
      return SwitchModuleActive(m, number) ? 1 : 0;
    case ActuatorTabKind::RegDimmer: return DimmerModuleActive(m, number) ? 1 : 0;
    case ActuatorTabKind::Dez: return DezActuatorActive(m, number) ? 1 : 0;
  }
  return 0;
}

RestartMarkers ComputeRestartMarkers(const Model& m) {
  RestartMarkers r;
  r.regSwitch = TabKindActive(m, ActuatorTabKind::RegSwitch);
  r.regDimmer = TabKindActive(m, ActuatorTabKind::RegDimmer);
  // The decentral bar also needs at least one generation-3 slot, so restart states alone do not
  // light it.
  r.dez = AnyDezActuatorSlot(m) && TabKindActive(m, ActuatorTabKind::Dez);
  return r;
}

std::string ModuleNumberText(ActuatorTabKind kind, int number) {
  return kind == ActuatorTabKind::Dez ? PadThreeDigits(number) : PadTwoDigits(number);
}

int DezTechnologyCode(const Model& m, int address) {
  if (address < 0 || address >= 256) return -1;
  return CodedListCode(m.actuators.dezActuatorTechnology[static_cast<std::size_t>(address)]);
}

}  // namespace zav
