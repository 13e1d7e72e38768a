#pragma once
// The named output list: every named output that a weather function can be gated by and that a thermostat
// input can follow, each entry carrying its output code (the numbering of the LED feedback sources).
#include <string>
#include <string_view>
#include <vector>

namespace zav {

struct Model;

struct NamedOutput {
  std::string text;  // "o05-3: Pumpe", "d03-2: Licht Essen", "i012-1: Bad"
  int code = 0;      // 0..511 switch output, 512 + dimmer channel, 834 + decentral output
};

inline constexpr int kDimmerOutputCodeBase = 512;
inline constexpr int kDezOutputCodeBase = 834;
inline constexpr int kInputNotUsed = 9999;

// Switch outputs of every module that is no motor module, then the decentral outputs of every slot with a
// push-button actuator (once per such slot), then the dimmer channels; unnamed outputs are left out.
std::vector<NamedOutput> BuildNamedOutputList(const Model& m);

// The entry "Nicht verwendet ------" (9999) followed by the named output list: the thermostat inputs' list.
std::string InputNotUsedText();
std::vector<NamedOutput> BuildThermostatInputList(const Model& m);

// The first entry carrying the code, -1 when none does.
int FindOutputByCode(const std::vector<NamedOutput>& list, int code);
// The first entry whose text equals the typed text exactly (letter case counts), -1 when none does.
int FindOutputByText(const std::vector<NamedOutput>& list, std::string_view text);

// The message of a typed text that equals no entry (title "Information").
std::string CorrectInputText();

}  // namespace zav
