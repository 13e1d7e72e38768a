#pragma once
// Live dimmer commands of the action editor: a channel's brightness sent to the master at once, without
// storing anything.
#include <optional>
#include <string>
#include <string_view>

#include "master/master_link.h"

namespace zav {

// The dimValue text of a slider position: nothing for 0 ("Keine Änderung"), "0" for 1 ("Aus"), else the
// position.
std::optional<std::string> DimmerSendValue(int position);

// The setState envelope of channels first..last of dimmer module `module`, all with the value text.
std::string BuildDimmerLevelBody(int module, int firstChannel, int lastChannel, std::string_view value);

// Sends the level, appends the body and the reply (each followed by two CR LF) to trace, and reports the
// master's answer as every live dimmer command does (`EvaluateLiveCommandReply`: nothing for an accepted
// command; a status other than 2xx is "Fehler: " and the status line).
void SendDimmerLevel(MasterSession& s, int module, int firstChannel, int lastChannel, std::string_view value,
                     std::string& trace);

// The connection notice shown while a live request runs.
std::string ConnectionNotice(const MasterLink& link);

}  // namespace zav
