/*
 * Sends one live setState request per call. The Build functions make the request body for a dimmer
 * module, a blind module or a blind channel of an in-module; the Send functions post it through
 * SendLiveControlRequest. EvaluateLiveCommandReply then reads the reply left on the link and
 * checks the failure cases in a fixed order, showing at most one message and nothing on success.
 */
#include "actuators/live_commands.h"

#include "live/live_request.h"
#include "master/control_service.h"
#include "master/reply_parsers.h"
#include "model/conversions.h"
#include "projectfile/file_support.h"

namespace zav {

namespace {

// Channels first..last inclusive each add one line; first greater than last yields no lines.
std::string Channels(const LiveModule& module, int first, int last, const std::string& attributes) {
  std::string lines;
  for (int i = first; i <= last; ++i) lines += LiveChannelLine(module, i, attributes);
  return lines;
}

}  // namespace

std::string BuildDimmerLevelSoap(int module, int first, int last, std::string_view value) {
  // The value is inserted as given, and the dim speed is always 0: value "50" gives dimValue="50"
  // dimSpeed="0".
  const LiveModule dim{"masterDimModule", module, ""};
  return BuildLiveStateSoap("setState", dim,
                            Channels(dim, first, last, "dimValue=\"" + std::string(value) + "\" dimSpeed=\"0\""));
}

std::string BuildBlindModuleSoap(int module, int first, int last, std::string_view attributes) {
  const LiveModule blind{"masterBlindModule", module, ""};
  return BuildLiveStateSoap("setState", blind, Channels(blind, first, last, std::string(attributes)));
}

std::string BuildInModuleBlindSoap(int address, int first, int last, std::string_view attributes) {
  // Blind channels of an in-module are addressed by its address and carry the channel element
  // named here.
  const LiveModule in{"masterInModule", address, "masterBlindModuleChannel"};
  return BuildLiveStateSoap("setState", in, Channels(in, first, last, std::string(attributes)));
}

void EvaluateLiveCommandReply(MasterSession& s, bool dimmer) {
  MasterLink& link = s.link;
  UiServices& ui = s.services.ui;
  std::string& reply = link.httpReply;
  // A request refused as incompatible is reported before any answer check.
  if (reply == "inkompatibel") {
    LiveInformation(ui, "Inkompatibler Befehl");
    return;
  }
  // The reply is overwritten with "noanswer" so callers reading the link see the outcome.
  if (MasterAnsweredNothing(link)) {
    reply = "noanswer";
    LiveInformation(ui, "Keine Antwort erhalten");
    return;
  }
  if (link.commFailed != 0 || !link.commMessage.empty()) {
    // The link has shown why the master was not reached; no second box.
    if (reply.empty()) reply = "noanswer";
    return;
  }
  // The login check comes only after the link failures, so a failed connection never shows as a
  // wrong login.
  if (GetHttpStatus(reply) == "401") {
    LiveInformation(ui, WrongLoginText());
    return;
  }
  // For a dimmer the state must close its element, so the match is on the attribute followed by
  // ">"; a non-zero FindText result counts as found.
  const std::string suffix = dimmer ? ">" : "";
  if (FindText(reply, "state=\"undefined\"" + suffix) != 0) {
    LiveInformation(ui, dimmer ? "Dieser Dimmerausgang ist im Master nicht bekannt. Abhilfe: aktuelle "
                                 "Konfiguration zum Master senden."
                               : "Diese Baugruppe ist im Master nicht bekannt. Abhilfe: aktuelle Konfiguration "
                                 "zum Master senden.");
    return;
  }
  if (FindText(reply, "state=\"notConnected\"" + suffix) != 0) {
    LiveInformation(ui, dimmer ? "Diese Baugruppe ist im Master bekannt, aber auf dem Bus nicht erreichbar "
                                 "(evtl. virtuell verwendet)."
                               : "Diese Baugruppe ist im Master bekannt, aber auf dem Bus nicht erreichbar.");
    return;
  }
  if (FindText(reply, "Item not found") != 0) {
    LiveInformation(ui, dimmer ? "Dieser Dimmerausgang ist im Master nicht bekannt. Abhilfe: aktuelle "
                                 "Konfiguration zum Master senden."
                               : "Dieser Ausgang ist im Master nicht bekannt. Abhilfe: aktuelle Konfiguration "
                                 "zum Master senden.");
    return;
  }
  // A refused request must not pass for an accepted command.
  if (!ReplyIsSuccess(reply)) LiveInformation(ui, "Fehler: " + TextForMessage(ReplyStatusLine(reply)));
}

void SendDimmerLevel(MasterSession& s, int module, int first, int last, std::string_view value, std::string* trace) {
  const std::string body = BuildDimmerLevelSoap(module, first, last, value);
  // The body is traced before sending, so it is in the trace whatever the send does.
  if (trace) *trace += body + "\r\n\r\n";
  SendLiveControlRequest(s, "setState", body);
  // The reply is traced before evaluation, which may replace it with "noanswer", so the trace
  // keeps the raw reply.
  if (trace) *trace += s.link.httpReply + "\r\n\r\n";
  EvaluateLiveCommandReply(s, true);
}

void SendBlindModuleCommand(MasterSession& s, int module, int first, int last, std::string_view attributes) {
  SendLiveControlRequest(s, "setState", BuildBlindModuleSoap(module, first, last, attributes));
  EvaluateLiveCommandReply(s, false);
}

void SendInModuleBlindCommand(MasterSession& s, int address, int first, int last, std::string_view attributes) {
  SendLiveControlRequest(s, "setState", BuildInModuleBlindSoap(address, first, last, attributes));
  EvaluateLiveCommandReply(s, false);
}

}  // namespace zav
