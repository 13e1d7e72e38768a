/*
 * Serves the "..." menus of the actuator window. BackrefForOutput maps an output row to the event
 * search's category and item. PrepareOutputTest sets the current module or address in
 * ProjectGlobals and copies that module's stored output names into the working array the test
 * window reads. Decentral actuators also get their first and last test outputs.
 */
#include "actuators/output_menus.h"

#include "actions/motor_actions.h"
#include "actuators/actuator_numbers.h"
#include "model/model.h"

namespace zav {

BackrefTarget BackrefForOutput(OutputRowKind kind, int n, int channel) {
  switch (kind) {
    case OutputRowKind::RegSwitch:
    // Items number outputs across modules. Example: dimmer module 3, channel 2 gives category 2,
    // item 14.
    case OutputRowKind::RegMotor: return {1, n * 8 + channel};
    case OutputRowKind::RegDimmer: return {2, n * 4 + channel};
    case OutputRowKind::Dez: return {8, n * 2 + channel};
  }
  return {};
}

std::string PrepareOutputTest(Model& m, OutputRowKind kind, int n, int channel) {
  ProjectGlobals& p = m.project;
  const ActuatorsData& a = m.actuators;
  // Indices outside either container are skipped, so an out-of-range module copies nothing.
  auto copy = [](auto& to, const auto& from, int first, int count) {
    for (int i = first; i < first + count; ++i)
      if (i >= 0 && i < static_cast<int>(from.size()) && i < static_cast<int>(to.size()))
        to[static_cast<std::size_t>(i)] = from[static_cast<std::size_t>(i)];
  };
  switch (kind) {
    case OutputRowKind::RegSwitch:
      p.currentSwitchModule = static_cast<std::int16_t>(n);
      copy(p.workingSwitchOutputText, a.switchOutputText, n * 8, 8);
      return "Ausgangssimulation_Switch";
    case OutputRowKind::RegMotor:
      p.currentSwitchModule = static_cast<std::int16_t>(n);
      // A motor module copies only its first four names, one per motor output.
      copy(p.workingSwitchOutputText, a.switchOutputText, n * 8, 4);
      return "Ausgangssimulation_Motor";
    case OutputRowKind::RegDimmer:
      p.currentDimmerModule = static_cast<std::int16_t>(n);
      copy(p.workingDimmerOutputText, a.dimmerOutputText, n * 4, 4);
      return "Ausgangssimulation_Dim";
    case OutputRowKind::Dez: {
      p.currentDezAddress = static_cast<std::int16_t>(n);
      copy(p.dezOutputTextEdit, a.dezOutputText, n * 2, 2);
      // Only the three technologies of a push-button actuator have a test window; any other opens none and
      // leaves the outputs of the last test as they were.
      const auto test = DezTestWindowOf(DezTechnologyCode(m, n), channel);
      if (!test) return {};
      p.dezTestFirstOutput = static_cast<std::int16_t>(test->firstOutput);
      p.dezTestLastOutput = static_cast<std::int16_t>(test->lastOutput);
      return test->window;
    }
  }
  return {};
}

}  // namespace zav
