#pragma once
// The technology of a switch module (o00..o63) and the conversions between the relay-pair blind technologies
// (01, 02: blind k on the relays 2k up and 2k + 1 down, codes 5 and 6) and the G2 motor technologies (05, 06:
// motor k on output k, codes 11..18).
#include <array>
#include <cstdint>

namespace zav {

struct Model;
class UiServices;

// Group of a switch module technology code 00..07.
enum class SwitchTechGroup { Switch, RelayPair, G2Motor, Unknown };
SwitchTechGroup SwitchTechnologyGroup(int code);

// The plane-0 codes of the eight outputs of one module for one event.
using ConversionCodeBuffer = std::array<std::int16_t, 8>;
// Relay pairs to motors: per motor k down relay 6 gives 11, down 5 gives 13, up 5 gives 12, else 0; 4..7 are 0.
void ConvertBlindCodesToG2(ConversionCodeBuffer& codes);
// Motors to relay pairs: 11 gives stop on both relays, 12/17 up, 13/18 down, any other code nothing.
void ConvertBlindCodesToOld(ConversionCodeBuffer& codes);

// Stores TechnologyList(code) (two digits and the name) as the technology of module m; a code without an
// entry or a module outside 0..63 changes nothing.
void StoreSwitchTechnology(Model& m, int module, int code);

// The conversions themselves (names, restart states, links of the seven action table sets, motor sets).
void ConvertSwitchModuleToG2(Model& m, int module, int newCode);
void ConvertSwitchModuleToOld(Model& m, int module, int newCode);

// A new technology chosen for module m: refuses, asks and converts as the module's groups demand. Returns
// true when the model holds the new technology afterwards (the list entry shows the chosen technology),
// false after a refusal or a Cancel.
bool ChangeSwitchModuleTechnology(Model& m, UiServices& ui, int module, int newCode);

}  // namespace zav
