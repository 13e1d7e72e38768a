#pragma once
// Single live commands of the actuator window: a dimmer channel's level, a blind motor's position.
#include <string>
#include <string_view>

#include "master/master_link.h"

namespace zav {

// The bodies of the three requests (one channel each, first..last).
std::string BuildDimmerLevelSoap(int module, int first, int last, std::string_view value);
std::string BuildBlindModuleSoap(int module, int first, int last, std::string_view attributes);
std::string BuildInModuleBlindSoap(int address, int first, int last, std::string_view attributes);

// Send the request and evaluate the reply (a message box for every failure, nothing on success). A dimmer level
// sent with a trace (the action editor's) appends the body and the reply to it, each followed by two CR LF.
void SendDimmerLevel(MasterSession& s, int module, int first, int last, std::string_view value,
                     std::string* trace = nullptr);
void SendBlindModuleCommand(MasterSession& s, int module, int first, int last, std::string_view attributes);
void SendInModuleBlindCommand(MasterSession& s, int address, int first, int last, std::string_view attributes);

// The evaluation of a live command's reply; dimmer = the dimmer texts of the table.
void EvaluateLiveCommandReply(MasterSession& s, bool dimmer);

}  // namespace zav
