#pragma once
// Live dimmer commands of the action editor: a channel's brightness sent to the master at once, without
// storing anything (the request is the actuator window's, `SendDimmerLevel` in actuators/live_commands.h).
#include <optional>
#include <string>

namespace zav {

// The dimValue text of a slider position: nothing for 0 ("Keine Änderung"), "0" for 1 ("Aus"), else the
// position.
std::optional<std::string> DimmerSendValue(int position);

}  // namespace zav
