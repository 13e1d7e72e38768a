#include "climate/output_lists.h"

#include "inputs/keys/led_feedback.h"

namespace zav {

std::vector<NamedOutput> BuildNamedOutputList(const Model& m) {
  // The LED feedback list with only named entries, without the two fixed entries at its head.
  auto list = BuildLedFeedbackList(m, true, false);
  list.erase(list.begin(), list.begin() + 2);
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
