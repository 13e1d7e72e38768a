/*
 * Builds the channel lines and SOAP body of a live setState or getState request, keeps a live
 * window's trace bounded and runs the first tests on a master reply. A caller makes one
 * LiveChannelLine per channel, wraps them with BuildLiveStateSoap and sends the body. It then
 * passes the session to CheckLiveReply before looking for a status word with ReplyHoldsStateWord.
 */
#include "live/live_request.h"

#include "master/control_service.h"
#include "master/master_request.h"
#include "master/reply_parsers.h"
#include "model/conversions.h"
#include "projectfile/file_support.h"

namespace zav {

std::string LiveChannelLine(const LiveModule& module, int channel, std::string_view attributes) {
  // Example: channel 2 of a bus module with no attributes gives `<u:channel index="2" />` and CR
  // LF.
  std::string line = "<u:channel index=\"" + Dec(channel) + "\"";
  if (!module.channelClass.empty()) line += " class=\"" + module.channelClass + "\"";
  if (!attributes.empty()) line += " " + std::string(attributes);
  return line + " />\r\n";
}

std::string BuildLiveStateSoap(std::string_view action, const LiveModule& module, std::string_view channelLines) {
  // A non-empty channelClass marks a push-button's input module, whose channels must sit inside
  // physicalOutputChannelList; a bus module's channels go straight into the module element.
  const bool pushButton = !module.channelClass.empty();
  std::string lines = "<u:moduleList>\r\n<u:module class=\"" + module.moduleClass + "\" index=\"" +
                      Dec(module.index) + "\">\r\n";
  if (pushButton) lines += "<u:physicalOutputChannelList>\r\n";
  lines += channelLines;
  if (pushButton) lines += "</u:physicalOutputChannelList>\r\n";
  lines += "</u:module>\r\n</u:moduleList>\r\n";
  return BuildControlServiceSoap(action, lines);
}

void AppendTraceText(std::string& trace, std::string_view text) {
  // Once the trace passes 60000 characters, everything but its last few characters is dropped. For
  // example, 60001 characters shrink to 2 before the new text, so the trace starts over rather
  // than sliding.
  if (trace.size() > 60000) trace.erase(0, 59999);
  trace += text;
  trace += "\r\n\r\n";
}

void LiveInformation(UiServices& ui, std::string_view text) {
  ui.message(text, MsgButtons::Ok, MsgIcon::Information, "Information");
}

bool CheckLiveReply(MasterSession& s) {
  MasterLink& link = s.link;
  UiServices& ui = s.services.ui;
  // "inkompatibel" in httpReply is tested first, before any test that reads the reply as HTTP.
  if (link.httpReply == "inkompatibel") {
    LiveInformation(ui, "Inkompatibler Befehl");
    return false;
  }
  if (MasterAnsweredNothing(link)) {
    link.httpReply = "noanswer";
    LiveInformation(ui, "Keine Antwort erhalten");
    return false;
  }
  if (link.commFailed != 0 || !link.commMessage.empty()) {
    // The link has already shown why the master was not reached.
    if (link.httpReply.empty()) link.httpReply = "noanswer";
    return false;
  }
  if (GetHttpStatus(link.httpReply) == "401") {
    LiveInformation(ui, WrongLoginText());
    return false;
  }
  if (!ReplyIsSuccess(link.httpReply)) {
    LiveInformation(ui, "Fehler: " + TextForMessage(ReplyStatusLine(link.httpReply)));
    return false;
  }
  return true;
}

bool ReplyHoldsStateWord(std::string_view reply, std::string_view word) {
  // FindText gives a 1-based position, so 0 means absent; word "notConnected" looks for
  // state="notConnected".
  return FindText(reply, "state=\"" + std::string(word) + "\"") != 0;
}

}  // namespace zav
