#include "actions/live_dimmer.h"

#include "actuators/live_commands.h"
#include "master/control_service.h"
#include "model/conversions.h"

namespace zav {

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
  trace += s.link.httpReply + "\r\n\r\n";
  EvaluateLiveCommandReply(s, true);
}

std::string ConnectionNotice(const MasterLink& link) {
  return "Verbindet mit " + link.ipAddress + ":" + Dec(link.port) + " ...";
}

}  // namespace zav
