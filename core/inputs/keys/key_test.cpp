/*
 * Turns a key test into one SOAP setState request to the master's input module and sends it over
 * the master session. BuildKeyTestSoap maps state 0..2 to the perform words clear, set and
 * autoImpulse inside the channel line. SendKeyTestCommand builds and sends that body, records
 * request and reply in the trace, clears the busy mark and only then judges the reply.
 */
#include "inputs/keys/key_test.h"

#include "live/live_request.h"
#include "master/control_service.h"
#include "master/reply_parsers.h"

namespace zav {

// Four channels per module: address 5 and key button 6 give module 6, channel 2.
KeyTestTarget KeyTestTargetOf(int address, int keyButton) { return {address + keyButton / 4, keyButton % 4}; }

std::string BuildKeyTestSoap(int module, int state, int channel) {
  static const char* const performs[] = {"clear", "set", "autoImpulse"};
  const LiveModule in{"masterInModule", module, ""};
  std::string line;
  // A state outside 0..2 leaves the line empty, so the request goes out without a channel line.
  if (state >= 0 && state <= 2) line = LiveChannelLine(in, channel, std::string("perform=\"") + performs[state] + "\"");
  return BuildLiveStateSoap("setState", in, line);
}

bool SendKeyTestCommand(MasterSession& s, int module, int state, int channel, std::string& trace) {
  const std::string body = BuildKeyTestSoap(module, state, channel);
  AppendTraceText(trace, body);
  SendLiveControlRequest(s, "setState", body);
  AppendTraceText(trace, s.link.httpReply);
  // The busy mark is cleared before the reply is judged, so it is cleared on every return path.
  s.services.ui.setBusy(false);
  const std::string& reply = s.link.httpReply;
  // A master that has not been told of the input answers with its own words; the advice is given before the
  // reply's status is judged.
  if (!reply.empty() && reply != "inkompatibel" && GetHttpStatus(reply) != "401" &&
      FindText(reply, "Module not found") != 0) {
    LiveInformation(s.services.ui,
                    "Dieser Eingang ist im Master nicht bekannt. Abhilfe: Tastentext/Funktion definieren und "
                    "Konfiguration zum Master senden.");
    return false;
  }
  // Any other reply, including an empty one, is judged by CheckLiveReply.
  return CheckLiveReply(s);
}

}  // namespace zav
