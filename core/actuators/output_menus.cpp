#include "actuators/output_menus.h"

#include "actuators/actuator_numbers.h"
#include "model/model.h"

namespace zav {

BackrefTarget BackrefForOutput(OutputRowKind kind, int n, int channel) {
  switch (kind) {
    case OutputRowKind::RegSwitch:
    case OutputRowKind::RegMotor: return {1, n * 8 + channel};
    case OutputRowKind::RegDimmer: return {2, n * 4 + channel};
    case OutputRowKind::Dez: return {8, n * 2 + channel};
  }
  return {};
}

DezTestChoice ChooseDezTest(int code, int channel) {
  if (code == 41) return {0, 1, "Ausgangssimu_Single_Motor"};
  if (code == 42) {
    if (channel == 1) return {1, 1, "Ausgangssimu_Single_Motor"};
    return {0, 0, "Ausgangssimu_Single_Switch"};
  }
  return {0, 1, "Ausgangssimu_Single_Switch"};
}

std::string PrepareOutputTest(Model& m, OutputRowKind kind, int n, int channel) {
  ProjectGlobals& p = m.project;
  const ActuatorsData& a = m.actuators;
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
      copy(p.workingSwitchOutputText, a.switchOutputText, n * 8, 4);
      return "Ausgangssimulation_Motor";
    case OutputRowKind::RegDimmer:
      p.currentDimmerModule = static_cast<std::int16_t>(n);
      copy(p.workingDimmerOutputText, a.dimmerOutputText, n * 4, 4);
      return "Ausgangssimulation_Dim";
    case OutputRowKind::Dez: {
      p.currentDezAddress = static_cast<std::int16_t>(n);
      copy(p.dezOutputTextEdit, a.dezOutputText, n * 2, 2);
      const DezTestChoice c = ChooseDezTest(DezTechnologyCode(m, n), channel);
      p.dezTestFirstOutput = static_cast<std::int16_t>(c.first);
      p.dezTestLastOutput = static_cast<std::int16_t>(c.last);
      return c.window;
    }
  }
  return {};
}

}  // namespace zav
