#include "climate/output_lists.h"

#include "model/conversions.h"
#include "model/model.h"

namespace zav {

namespace {

bool isMotorModule(int code) { return code == 1 || code == 2 || code == 5 || code == 6; }

}  // namespace

std::vector<NamedOutput> BuildNamedOutputList(const Model& m) {
  std::vector<NamedOutput> list;
  const auto& a = m.actuators;
  for (int module = 0; module < 64; ++module) {
    if (isMotorModule(CodedListCode(a.switchModuleTechnology[static_cast<std::size_t>(module)]))) continue;
    for (int channel = 0; channel < 8; ++channel) {
      const auto& name = a.switchOutputText[static_cast<std::size_t>(module * 8 + channel)];
      if (!name.empty())
        list.push_back({"o" + PadTwoDigits(module) + "-" + Dec(channel) + ": " + name, module * 8 + channel});
    }
  }
  const auto& in = m.inputs;
  for (int address = 0; address < 256; ++address) {
    const int tech = CodedListCode(a.dezActuatorTechnology[static_cast<std::size_t>(address)]);
    const int outputs = tech == 40 ? 2 : tech == 42 ? 1 : 0;
    if (outputs == 0) continue;
    for (std::size_t slot = 0; slot < in.slotAddress.size(); ++slot) {
      if (in.slotAddress[slot].empty() || in.slotButtonGeneration[slot] != 3) continue;
      const auto slotAddress = ToInt16(in.slotAddress[slot]);
      if (!slotAddress || *slotAddress != address) continue;
      for (int output = 0; output < outputs; ++output) {
        const auto& name = a.dezOutputText[static_cast<std::size_t>(address * 2 + output)];
        if (!name.empty())
          list.push_back({"i" + PadThreeDigits(address) + "-" + Dec(output) + ": " + name,
                          kDezOutputCodeBase + address * 2 + output});
      }
    }
  }
  for (int module = 0; module < 32; ++module)
    for (int channel = 0; channel < 4; ++channel) {
      const auto& name = a.dimmerOutputText[static_cast<std::size_t>(module * 4 + channel)];
      if (!name.empty())
        list.push_back({"d" + PadTwoDigits(module) + "-" + Dec(channel) + ": " + name,
                        kDimmerOutputCodeBase + module * 4 + channel});
    }
  return list;
}

std::string InputNotUsedText() { return "Nicht verwendet ------"; }

std::vector<NamedOutput> BuildThermostatInputList(const Model& m) {
  std::vector<NamedOutput> list{{InputNotUsedText(), kInputNotUsed}};
  auto named = BuildNamedOutputList(m);
  list.insert(list.end(), std::make_move_iterator(named.begin()), std::make_move_iterator(named.end()));
  return list;
}

int FindOutputByCode(const std::vector<NamedOutput>& list, int code) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].code == code) return static_cast<int>(i);
  return -1;
}

int FindOutputByText(const std::vector<NamedOutput>& list, std::string_view text) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].text == text) return static_cast<int>(i);
  return -1;
}

std::string CorrectInputText() { return "Bitte Eingabe korrigieren."; }

}  // namespace zav
