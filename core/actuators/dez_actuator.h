#pragma once
// Decentral actuators (i000..i255, two outputs each): the kinds of their outputs by technology, their
// labels, and the technology change that erases the outputs changing kind after a question.
#include <string>
#include <vector>

namespace zav {

struct Model;
struct Services;

// Per technology 40 (S/S), 41 (M/M), 42 (S/M): whether output k is a motor, and the output labels.
bool DezOutputIsMotor(int code, int output);
std::string DezOutputLabelText(int code, int address, int output);  // "i007-0", "i007-2/3"
int DezPicturePage(int code);                                       // 13, 14, 15; -1 otherwise

// The outputs (0, 1) whose kind differs between the two technologies, in ascending order.
std::vector<int> DezOutputsChangingKind(int oldCode, int newCode);

// Shows the report of the outputs (through `showList`, which the window puts into its list box; empty text
// = hide it), puts it on the clipboard, asks; on Yes erases each output with all its links and returns true.
// The model is unchanged on No and Cancel.
bool ConfirmClearDezOutputs(Model& m, Services& s, int address, const std::vector<int>& outputs,
                            void (*showList)(void*, const std::string&), void* context);

// The technology change of actuator a to newCode: confirms and erases as needed, then stores the technology
// and the restart state 0 of every motor output. False (nothing changed) when the user refused.
bool ChangeDezTechnology(Model& m, Services& s, int address, int newCode,
                         void (*showList)(void*, const std::string&) = nullptr, void* context = nullptr);

// Motor outputs restart with nothing: a stored state of a motor output becomes 0 (what the view stores
// whenever it shows the actuator).
void ResetDezMotorRestartStates(Model& m, int address);

}  // namespace zav
