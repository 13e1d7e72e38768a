#include "actions/live_dimmer.h"

#include <algorithm>
#include <cctype>

#include "master/control_service.h"
#include "master/reply_parsers.h"
#include "model/conversions.h"
#include "projectfile/file_support.h"

namespace zav {

namespace {

bool containsNoCase(std::string_view text, std::string_view part) {
  const auto it = std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
  return it != text.end();
}

}  // namespace

std::optional<std::string> DimmerSendValue(int position) {
  if (position <= 0) return std::nullopt;
  if (position == 1) return "0";
  return Dec(position);
}

std::string BuildDimmerLevelBody(int module, int firstChannel, int lastChannel, std::string_view value) {
  std::string lines = "<u:moduleList>\r\n<u:module class=\"masterDimModule\" index=\"" + Dec(module) + "\">\r\n";
  for (int k = firstChannel; k <= lastChannel; ++k)
    lines += "<u:channel index=\"" + Dec(k) + "\" dimValue=\"" + std::string(value) + "\" dimSpeed=\"0\" />\r\n";
  lines += "</u:module>\r\n</u:moduleList>\r\n";
  return BuildControlServiceSoap("setState", lines);
}

void SendDimmerLevel(MasterSession& s, int module, int firstChannel, int lastChannel, std::string_view value,
                     std::string& trace) {
  const std::string body = BuildDimmerLevelBody(module, firstChannel, lastChannel, value);
  trace += body + "\r\n\r\n";
  SendLiveControlRequest(s, "setState", body);
  MasterLink& link = s.link;
  trace += link.httpReply + "\r\n\r\n";
  const auto info = [&](const std::string& text) {
    s.services.ui.message(text, MsgButtons::Ok, MsgIcon::Information, "Information");
  };
  const std::string unknown =
      "Dieser Dimmerausgang ist im Master nicht bekannt. Abhilfe: aktuelle Konfiguration zum Master senden.";
  if (MasterAnsweredNothing(link)) {
    link.httpReply = "noanswer";
    info("Keine Antwort erhalten");
  } else if (link.httpReply == "inkompatibel") {
    info("Inkompatibler Befehl");
  } else if (link.commFailed != 0 || !link.commMessage.empty()) {
    // The link has shown why the master was not reached.
  } else if (GetHttpStatus(link.httpReply) == "401") {
    info(WrongLoginText());
  } else if (containsNoCase(link.httpReply, "state=\"undefined\">")) {
    info(unknown);
  } else if (containsNoCase(link.httpReply, "state=\"notConnected\">")) {
    info("Diese Baugruppe ist im Master bekannt, aber auf dem Bus nicht erreichbar (evtl. virtuell verwendet).");
  } else if (containsNoCase(link.httpReply, "Item not found")) {
    info(unknown);
  } else if (!ReplyIsSuccess(link.httpReply)) {
    // A refused command must not pass for an accepted one.
    info("Fehler: " + TextForMessage(ReplyStatusLine(link.httpReply)));
  }
}

std::string ConnectionNotice(const MasterLink& link) {
  return "Verbindet mit " + link.ipAddress + ":" + Dec(link.port) + " ...";
}

}  // namespace zav
