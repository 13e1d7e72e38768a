/*
 * Builds SOAP envelopes for the master's control service and sends them to "/control" through
 * MasterRequest. The reply then sits in s.link.httpReply. SoapEnvelopeHead,
 * BuildControlServiceSoap and BuildEmptyActionSoap compose the XML. The request functions send
 * getState, forceReset or setState and then judge the reply. Most use finishRequest;
 * GetRoomTemperature judges its own reply.
 */
#include "master/control_service.h"

#include "master/master_request.h"
#include "master/reply_parsers.h"
#include "model/conversions.h"

namespace zav {

namespace {

constexpr std::string_view kEnvelopeStart =
    "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">\r\n";


// After a request whose reply the caller evaluates: an empty reply becomes "noanswer", a refused login is
// reported.
void finishRequest(MasterSession& s) {
  // Marks a missing reply so callers can tell it from a received one.
  if (s.link.httpReply.empty()) s.link.httpReply = "noanswer";
  // A request that failed on the way has been reported by the link; what it left is not judged.
  if (s.link.httpReply == "inkompatibel" || s.link.commFailed != 0) return;
  // The busy state is cleared before the box, so the box is not shown while busy.
  if (GetHttpStatus(s.link.httpReply) == "401") {
    s.services.ui.setBusy(false);
    s.services.ui.message(WrongLoginText(), MsgButtons::Ok, MsgIcon::Information, "Information");
  }
}

// One module element per flag equal to 1, indexed 0..7. With no flags set the list is empty but
// still sent.
std::string airModules(const AirModuleFlags& flags, std::string_view inner) {
  std::string lines = "<u:moduleList>\r\n";
  for (int i = 0; i < 8; ++i)
    if (flags[static_cast<std::size_t>(i)] == 1)
      lines += "<u:module class=\"masterAirModule\" index=\"" + Dec(i) + "\">\r\n" + std::string(inner) +
               "</u:module>\r\n";
  return lines + "</u:moduleList>\r\n";
}

// Only ASCII letters, digits and underscores pass, so quotes, spaces and markup are refused. An
// empty task is refused as well.
bool isWord(std::string_view t) {
  if (t.empty()) return false;
  for (char c : t)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

// Allows one leading minus and at most one point, and needs at least one digit. Example: "-12.5"
// passes, while "." and "1.2.3" fail.
bool isDecimalNumber(std::string_view t) {
  if (!t.empty() && t.front() == '-') t.remove_prefix(1);
  bool digit = false;
  int points = 0;
  for (char c : t) {
    if (c >= '0' && c <= '9')
      digit = true;
    else if (c == '.' && ++points == 1)
      continue;
    else
      return false;
  }
  return digit;
}

}  // namespace

std::string SoapEnvelopeHead() { return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" + std::string(kEnvelopeStart); }

std::string BuildControlServiceSoap(std::string_view action, std::string_view bodyLines) {
  // The action names both the opening and the closing element and is wrapped in the envelope head.
  return SoapEnvelopeHead() + "<s:Body>\r\n<u:" + std::string(action) + " xmlns:u=\"" + std::string(kControlServiceUrn) +
         "\" >\r\n" + std::string(bodyLines) + "</u:" + std::string(action) + ">\r\n</s:Body>\r\n</s:Envelope>\r\n";
}

std::string BuildEmptyActionSoap(std::string_view action) {
  return SoapEnvelopeHead() + "<s:Body>\r\n<u:" + std::string(action) + " xmlns:u=\"" + std::string(kControlServiceUrn) +
         "\" />\r\n</s:Body>\r\n</s:Envelope>\r\n";
}

void SendControlRequest(MasterSession& s, std::string_view action, std::string_view envelope) {
  s.link.soapAction = std::string(action);
  // soapAction is stored in the link first and passed along as the request's action.
  MasterRequest(s, "/control", envelope, "soap", s.link.soapAction);
}

void SendLiveControlRequest(MasterSession& s, std::string_view action, std::string_view envelope) {
  // The guard object is held for the whole request.
  NoAnswerReportedByCaller ownMessage(s.link);
  SendControlRequest(s, action, envelope);
}

std::string WrongLoginText() { return "Benutzername oder Passwort ist falsch"; }

std::string GetRoomTemperature(MasterSession& s, std::int16_t moduleIndex) {
  const std::string body = "<u:moduleList>\r\n<u:module class=\"masterInModule\" index=\"" + Dec(moduleIndex) +
                           "\">\r\n<u:roomTemperature />\r\n</u:module>\r\n</u:moduleList>\r\n";
  SendControlRequest(s, "getState", BuildControlServiceSoap("getState", body));
  std::string value;
  // This path does not use finishRequest, so an empty reply stays empty and ends as "999".
  if (s.link.httpReply == "inkompatibel" || s.link.commFailed != 0) {
    // Declined, or failed on the way (the link has said why): no value is read from what is left.
  } else if (GetHttpStatus(s.link.httpReply) == "401") {
    s.services.ui.setBusy(false);
    s.services.ui.message(WrongLoginText(), MsgButtons::Ok, MsgIcon::Information, "Information");
  } else {
    value = GetQuotedValue(GetSoapElementText(s.link.httpReply, "roomTemperature"), "value", 1);
  }
  // Only a number is a temperature; anything else the master sent counts as none.
  return isDecimalNumber(value) ? value : "999";
}

void GetWeatherModuleState(MasterSession& s) {
  const std::string body =
      "<u:moduleList>\r\n<u:module class=\"masterWeatherModule\" index=\"0\">\r\n</u:module>\r\n</u:moduleList>\r\n";
  SendControlRequest(s, "getState", BuildControlServiceSoap("getState", body));
  finishRequest(s);
}

void ForceMasterReset(MasterSession& s) {
  SendControlRequest(s, "forceReset", BuildControlServiceSoap("forceReset", "<u:reset>device</u:reset>\r\n"));
  finishRequest(s);
}

void GetAirModuleLog(MasterSession& s, const AirModuleFlags& flags, std::string& trace) {
  const std::string envelope = BuildControlServiceSoap("getState", airModules(flags, "<u:log />\r\n"));
  // The envelope is logged to the trace before sending, so it appears even when the request fails.
  trace += envelope + "\r\n\r\n";
  SendControlRequest(s, "getState", envelope);
  finishRequest(s);
}

void SetAirModuleTask(MasterSession& s, std::string_view task, const AirModuleFlags& flags, std::string& trace) {
  // The task goes into an attribute as it stands, so only a plain word is written.
  std::string perform;
  // A task that is not a plain word is left out and noted in the trace; the module list is still
  // sent with empty module elements.
  if (isWord(task))
    perform = "<perform task=\"" + std::string(task) + "\" />\r\n";
  else
    trace += "Aufgabe ausgelassen (kein einfaches Wort)\r\n";
  const std::string envelope = BuildControlServiceSoap("setState", airModules(flags, perform));
  trace += envelope + "\r\n\r\n";
  SendControlRequest(s, "setState", envelope);
  finishRequest(s);
}

}  // namespace zav
