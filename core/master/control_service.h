#pragma once
// The master's control service: the SOAP envelope every request shares and the requests of the master link
// (room temperature, weather module state, restart, radio log).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "master/master_link.h"

namespace zav {

// The XML declaration and the envelope's start tag, each line ended by CR LF.
std::string SoapEnvelopeHead();
// The envelope around the body lines of an action (each body line already ends with CR LF).
std::string BuildControlServiceSoap(std::string_view action, std::string_view bodyLines);
// The envelope of an action without arguments: the action element closes itself.
std::string BuildEmptyActionSoap(std::string_view action);

// Sends an envelope to "/control" with action as SOAP action (also left in link.soapAction).
void SendControlRequest(MasterSession& s, std::string_view action, std::string_view envelope);
// The same for a caller with its own message for a master that answers nothing ("Keine Antwort erhalten"):
// the link then shows no box of its own for it (see MasterAnsweredNothing).
void SendLiveControlRequest(MasterSession& s, std::string_view action, std::string_view envelope);

// The text every window shows when the master refuses the login.
std::string WrongLoginText();

// The roomTemperature value of input module index as text; "999" when there is none.
std::string GetRoomTemperature(MasterSession& s, std::int16_t moduleIndex);
// The state of the weather module; the caller reads link.httpReply ("noanswer" when nothing came).
void GetWeatherModuleState(MasterSession& s);
// Restarts the master.
void ForceMasterReset(MasterSession& s);

// Radio modules 0..7, 1 = include.
using AirModuleFlags = std::array<std::uint8_t, 8>;
// The radio log of the flagged modules; the envelope is appended to trace (followed by an empty line).
void GetAirModuleLog(MasterSession& s, const AirModuleFlags& flags, std::string& trace);
// Gives the flagged modules a task ("singleEventLog", "finishEventLog").
void SetAirModuleTask(MasterSession& s, std::string_view task, const AirModuleFlags& flags, std::string& trace);

}  // namespace zav
