/*
 * Decides output kinds and labels from the technology code, then drives a technology change.
 * ChangeDezTechnology finds the outputs whose kind changes; if there are any,
 * ConfirmClearDezOutputs lists their links, asks the user and erases them on Yes. Only after that
 * does it store the new technology and zero the restart states of the motor outputs.
 */
#include "actuators/dez_actuator.h"

#include "actuators/actuator_numbers.h"
#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "platform/services.h"
#include "reports/reports.h"

namespace zav {

// Code 40 has no motor output, 41 has two, and 42 has one, on output 1; any other code, -1
// included, has none.
bool DezOutputIsMotor(int code, int output) { return code == 41 || (code == 42 && output == 1); }

std::string DezOutputLabelText(int code, int address, int output) {
  const std::string base = "i" + PadThreeDigits(address);
  // Example: address 7, code 42, output 1 gives "i007-2/3"; output 1 reads "-1" only for code 40.
  if (output == 0) return base + (code == 41 ? "-0/1" : "-0");
  return base + (code == 40 ? "-1" : "-2/3");
}

int DezPicturePage(int code) {
  switch (code) {
    case 40: return 13;
    case 41: return 14;
    case 42: return 15;
    default: return -1;
  }
}

// Example: old 40 to new 42 gives {1}; 40 to 41 gives {0, 1}; an actuator with no code (-1) moving
// to 41 also gives both outputs.
std::vector<int> DezOutputsChangingKind(int oldCode, int newCode) {
  std::vector<int> out;
  for (int o = 0; o < 2; ++o)
    if (DezOutputIsMotor(oldCode, o) != DezOutputIsMotor(newCode, o)) out.push_back(o);
  return out;
}

bool ConfirmClearDezOutputs(Model& m, Services& s, int address, const std::vector<int>& outputs,
                            void (*showList)(void*, const std::string&), void* context) {
  std::string list;
  // Each output's link report uses its decentral output number address*2 + output, and reports are
  // separated by a blank line.
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    if (i > 0) list += "\r\n\r\n";
    list += ProcessSwitchOutputDEZLinks(m, address * 2 + outputs[i], 0, "Show");
  }
  if (showList) showList(context, list);
  // The clipboard is cleared first, so it holds only this report.
  s.clipboard.clear();
  s.clipboard.setText(list);
  std::string first;
  // With both outputs changing, the warning speaks of the whole actuator; otherwise it names the
  // single output.
  if (outputs.size() == 2)
    first = ansi("ACHTUNG: Eine Änderung der Technologie löscht sämtliche Verknüpfungen mit diesem Aktor (siehe "
                 "eingeblendete Liste)!");
  else
    first = ansi("ACHTUNG: Eine Änderung der Technologie löscht sämtliche Verknüpfungen mit dem Ausgang ") +
            Dec(outputs.empty() ? 0 : outputs[0]) + " dieses Aktors (siehe eingeblendete Liste)!";
  const std::string prompt = first + "\r\n\r\nDer Vorgang kann nicht " + ansi("rückgängig") +
                             " gemacht werden!\r\n\r\nWenn Sie die " + ansi("Änderung ausführen möchten, wählen") +
                             " Sie \"Ja\".";
  const MsgResult answer = s.ui.message(prompt, MsgButtons::YesNoCancel, MsgIcon::Exclamation,
                                        ansi("Technologie ändern"), 2);
  // The list is hidden whatever the answer, before the model is touched.
  if (showList) showList(context, std::string());
  if (answer != MsgResult::Yes) return false;
  // Links are erased only after Yes; No and Cancel return before this loop.
  for (int o : outputs) ProcessSwitchOutputDEZLinks(m, address * 2 + o, 0, "Clear");
  return true;
}

void ResetDezMotorRestartStates(Model& m, int address) {
  const int code = DezTechnologyCode(m, address);
  for (int o = 0; o < 2; ++o)
    if (DezOutputIsMotor(code, o)) m.actuators.dezRestartState[static_cast<std::size_t>(address * 2 + o)] = 0;
}

bool ChangeDezTechnology(Model& m, Services& s, int address, int newCode,
                         void (*showList)(void*, const std::string&), void* context) {
  // Out-of-range input is refused before any question, leaving the model unchanged.
  if (address < 0 || address > 255 || newCode < 40 || newCode > 42) return false;
  const int oldCode = DezTechnologyCode(m, address);
  const std::vector<int> outputs = DezOutputsChangingKind(oldCode, newCode);
  // When no output changes kind, nothing is asked or erased and the new code is stored directly.
  if (!outputs.empty() && !ConfirmClearDezOutputs(m, s, address, outputs, showList, context)) return false;
  // The stored value is the technology list entry for the code, not the bare number.
  m.actuators.dezActuatorTechnology[static_cast<std::size_t>(address)] =
      m.actuators.technologyList[static_cast<std::size_t>(newCode)];
  // This runs after the store, so it zeroes the motor outputs of the new technology.
  ResetDezMotorRestartStates(m, address);
  return true;
}

}  // namespace zav
