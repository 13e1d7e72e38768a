#include "logic/module_inputs.h"

#include <cstddef>

#include "model/actuators.h"
#include "model/conversions.h"
#include "model/model.h"

namespace zav {

namespace {

bool IsMotorTechnology(int code) { return code == 1 || code == 2 || code == 5 || code == 6; }

// The outputs a decentral actuator of the technology offers: both (40), output 0 only (42), none otherwise.
int DezOutputsOffered(int code) {
  if (code == 40) return 2;
  if (code == 42) return 1;
  return 0;
}

}  // namespace

std::vector<ListEntry> BuildModuleInputList(const Model& m) {
  const ActuatorsData& a = m.actuators;
  std::vector<ListEntry> list;
  for (int module = 0; module < 64; ++module) {
    if (IsMotorTechnology(CodedListCode(a.switchModuleTechnology[static_cast<std::size_t>(module)]))) continue;
    for (int channel = 0; channel < 8; ++channel) {
      const int output = module * 8 + channel;
      const std::string& name = a.switchOutputText[static_cast<std::size_t>(output)];
      if (!name.empty()) list.push_back({SwitchOutputLabel(output) + ": " + name, output});
    }
  }
  // Addresses that carry a generation-3 push-button (a built-in switch actuator). An address appears once
  // per such slot, in address order.
  std::vector<int> buttonsAtAddress(256, 0);
  const InputsData& in = m.inputs;
  for (std::size_t slot = 0; slot < in.slotAddress.size(); ++slot) {
    if (in.slotAddress[slot].empty() || in.slotButtonGeneration[slot] != 3) continue;
    const auto address = ParseWholeNumber(in.slotAddress[slot], 0, 255);
    if (address) ++buttonsAtAddress[static_cast<std::size_t>(*address)];
  }
  for (int address = 0; address < 256; ++address) {
    for (int k = 0; k < buttonsAtAddress[static_cast<std::size_t>(address)]; ++k) {
      const int offered = DezOutputsOffered(CodedListCode(a.dezActuatorTechnology[static_cast<std::size_t>(address)]));
      for (int output = 0; output < offered; ++output) {
        const int number = address * 2 + output;
        const std::string& name = a.dezOutputText[static_cast<std::size_t>(number)];
        if (!name.empty()) list.push_back({DezOutputLabel(number) + ": " + name, kDezInputBase + number});
      }
    }
  }
  for (int channel = 0; channel < 128; ++channel) {
    const std::string& name = a.dimmerOutputText[static_cast<std::size_t>(channel)];
    if (!name.empty()) list.push_back({DimmerChannelLabel(channel) + ": " + name, kDimmerInputBase + channel});
  }
  return list;
}

std::vector<ListEntry> BuildFunctionModuleTypeList(const Model& m) {
  std::vector<ListEntry> list;
  for (int code = 0; code < kFunctionModuleTypes; ++code) {
    const std::string& entry = m.functions.functionModuleTypeList[static_cast<std::size_t>(code)];
    const std::string digits = entry.substr(0, 2);
    const int value = CodedListCode(entry);
    list.push_back({"Typ " + digits + ": " + (entry.size() > 2 ? entry.substr(2) : std::string()),
                    value < 0 ? code : value});
  }
  return list;
}

std::optional<int> FindEntryByValue(const std::vector<ListEntry>& list, int value) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].value == value) return static_cast<int>(i);
  return std::nullopt;
}

std::optional<int> FindStoredEntry(const std::vector<ListEntry>& list, std::string_view stored) {
  const auto value = ToInt16(stored);
  if (!value) return std::nullopt;
  return FindEntryByValue(list, *value);
}

std::optional<int> FindTypedEntry(const std::vector<ListEntry>& list, std::string_view typed) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].text == typed) return static_cast<int>(i);
  return std::nullopt;
}

}  // namespace zav
