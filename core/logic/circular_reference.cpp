/*
 * Finds a logic module whose result links to an output that the same module also reads as an
 * input, and reports it in a box. FindCircularReference first collects the module's active input
 * texts. It then scans the module's two result events in the logic action tables for any non-zero
 * link to such an output, checking regular switch outputs, then decentral switch outputs, then
 * dimmer channels. The first hit becomes the message text. CheckCircularReference only shows that
 * text.
 */
#include "logic/circular_reference.h"

#include <cstddef>

#include "logic/module_inputs.h"
#include "model/actuators.h"
#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "platform/ui_services.h"

namespace zav {

std::optional<std::string> FindCircularReference(const Model& m, int module) {
  // An out-of-range module gives nothing instead of indexing past the per-module arrays.
  if (module < 0 || module >= kLogicModules) return std::nullopt;
  const FunctionsData& f = m.functions;
  const auto i = static_cast<std::size_t>(module);
  // Only a module whose wait times both read exactly "nicht warten" is examined, since a wait time
  // is the remedy the message names.
  if (f.logicWaitTime1[i] != "nicht warten" || f.logicWaitTime2[i] != "nicht warten") return std::nullopt;

  std::vector<std::string_view> inputs{f.logicInput1[i]};
  // Input count "1" adds input 2, and "2" adds inputs 2 and 3. Any other text leaves input 1
  // alone, so count "2" gives three inputs.
  if (f.logicInputCount[i] == "1" || f.logicInputCount[i] == "2") inputs.push_back(f.logicInput2[i]);
  if (f.logicInputCount[i] == "2") inputs.push_back(f.logicInput3[i]);
  auto isInput = [&](int code) {
    // Inputs are stored as text, so the output's code is compared as its Dec text, character for
    // character.
    const std::string text = Dec(code);
    for (std::string_view in : inputs)
      if (in == text) return true;
    return false;
  };

  const ActionTableSet& t = m.actions.logic;
  // Each module owns two adjacent events: event module*2 is reported as «Wenn 1», module*2+1 as
  // «Wenn 0».
  const int events[2] = {module * 2, module * 2 + 1};
  auto message = [&](int result, const char* kind, const std::string& label) {
    return "Logikmodul L" + PadTwoDigits(module) + ": Zirkelbezug!\r\n\r\n" + ansi("«Wenn ") +
           (result == 0 ? "1" : "0") + ansi(", dann ...», «") + kind + " " + label +
           ansi("» auf Eingang verknüpft! Abhilfe: Wartezeit konfigurieren oder Zirkelbezug auflösen.");
  };
  // Target t is an input when code base+t is listed. A non-zero cell in either event then ends the
  // search, with the first event checked before the second.
  auto search = [&](const LinkTable& table, int plane, int targets, int base, const char* kind,
                    std::string (*label)(int)) -> std::optional<std::string> {
    for (int target = 0; target < targets; ++target) {
      if (!isInput(base + target)) continue;
      for (int r = 0; r < 2; ++r)
        if (table.get(events[r], target, plane) != 0) return message(r, kind, label(target));
    }
    return std::nullopt;
  };
  if (auto found = search(t.regSwitch, 0, ActionTableSet::kSwitchOutputs, 0, "Switch", SwitchOutputLabel)) return found;
  if (auto found = search(t.dezSwitch, 0, ActionTableSet::kDezOutputs, kDezInputBase, "Switch", DezOutputLabel))
    return found;
  // Dimmer links are judged on plane 2 only, and only after both switch tables found nothing.
  return search(t.dimmer, 2, ActionTableSet::kDimmerChannels, kDimmerInputBase, "Dimmer", DimmerChannelLabel);
}

bool CheckCircularReference(const Model& m, int module, UiServices& ui) {
  const auto found = FindCircularReference(m, module);
  if (!found) return false;
  ui.messageBox({*found, MsgButtons::Ok, MsgIcon::Critical, 0, "FEHLER ZIRKELBEZUG"});
  return true;
}

}  // namespace zav
