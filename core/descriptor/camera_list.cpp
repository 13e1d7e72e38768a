/*
 * Writes the CGI camera module list: one module for each web-app camera slot that is marked shown
 * and has a type of 0..4. Each module carries its title and network access attributes, then one
 * signal for each of its eight events that drives anything. The event actions come from the camera
 * action table set at row e = slot * 8 + event. The shared function-event sections write them into
 * an assignment list that is always opened.
 */
#include <array>

#include "descriptor/assignments.h"
#include "descriptor/document.h"
#include "descriptor/function_lists.h"
#include "descriptor/output_command_attrs.h"
#include "descriptor/xml_text.h"
#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"

namespace zav {

namespace {

// Indexed by the parsed camera type 0..4.
constexpr std::array<std::string_view, 5> kTypeCodes = {"C1010", "C1000", "C1020", "C1030", "C1040"};

struct SignalTexts {
  const char* name;
  const char* description;  // UTF-8 source text
};
// Names for signal indices 0..4; signals 5..7 are written without name and description.
constexpr std::array<SignalTexts, 5> kSignals = {{
    {"StreamSubscribed", "Positive Flanke"},
    {"StreamUnsubscribed", "Negative Flanke"},
    {"Motionsensor", "Bewegungssensor"},
    {"Doorbell", "Türklingel"},
    {"Dooropen", "Türöffner"},
}};

// Whether camera event e drives anything (the audio volumes alone do not count).
bool cameraEventHasActions(const ActionTableSet& set, int e) {
  // Only row 0 of each of these tables is tested.
  if (AnyNonZero(set.regSwitch.row(e, 0)) || AnyNonZero(set.dezSwitch.row(e, 0)) ||
      AnyNonZero(set.timer.row(e, 0)) || AnyNonZero(set.functionModule.row(e, 0)) ||
      AnyNonZero(set.audio.row(e, 0)))
    return true;
  // Dimmer rows 0, 1 and 2 are up, down and level. A channel counts by the same rule
  // DimChannelWritten applies when writing: a flag or a level.
  const auto up = set.dimmer.row(e, 0), down = set.dimmer.row(e, 1), level = set.dimmer.row(e, 2);
  for (std::size_t n = 0; n < level.size(); ++n)
    if (DimChannelWritten(up[n], down[n], level[n])) return true;
  return false;
}

// Appends name="value" with a leading blank and the value XML-encoded; an empty model text still
// gives the attribute, with an empty value.
void encodedAttr(std::string& line, std::string_view name, std::string_view modelText) {
  line += ' ';
  line += name;
  line += "=\"";
  line += EncodeXmlText(modelText);
  line += '"';
}

}  // namespace

void GenerateCgiModuleList(const Model& m, DescriptorBuffers& b, DescriptorTrace& trace) {
  const InputsData& in = m.inputs;
  const ActionTableSet& set = m.actions.cameras;
  BeginModuleList(b, DescriptorList::Cgi, trace);
  TextBuffer& out = b.workText;
  for (int j = 0; j < kWebAppCameras; ++j) {
    const auto k = static_cast<std::size_t>(j);
    // Only the exact text "1" shows a camera.
    if (in.webAppCameraShown[k] != "1") continue;
    const auto type = ParseWholeNumber(in.webAppCameraType[k], 0, 4);
    if (!type) {
      // Named by its slot only: nothing of the camera's access data goes into the trace.
      trace.notice("Kamera " + Dec(j + 1) + ": Kameratyp " + ansi("ungültig, ausgelassen"));
      continue;
    }
    trace.append("x");
    AppendXmlLine(out, 2, ModuleStartTag(DescriptorList::Cgi, j, kTypeCodes[static_cast<std::size_t>(*type)]));
    AppendXmlLine(out, 3, "<moduleName>" + EncodeXmlText(in.webAppCameraTitle[k]) + "</moduleName>");
    std::string net = "<netaccess";
    encodedAttr(net, "ipaddress", in.webAppCameraHost[k]);
    encodedAttr(net, "port", in.webAppCameraPort[k]);
    encodedAttr(net, "username", in.webAppCameraUser[k]);
    encodedAttr(net, "password", in.webAppCameraPassword[k]);
    encodedAttr(net, "proxyStreamLifetime", in.webAppCameraStreamLifetime[k]);
    AppendXmlLine(out, 3, net + " />");
    for (int ev = 0; ev < 8; ++ev) {
      const int e = j * 8 + ev;
      if (!cameraEventHasActions(set, e)) continue;
      AppendXmlLine(out, 3, "<signal index=\"" + Dec(ev) + "\">");
      if (ev < 5) {
        const SignalTexts& s = kSignals[static_cast<std::size_t>(ev)];
        AppendXmlLine(out, 4, std::string("<signalName>") + s.name + "</signalName>");
        AppendXmlLine(out, 4, "<signalDescription>" + EncodeXmlText(ansi(s.description)) + " </signalDescription>");
      }
      AssignmentListWriter w(out, 4);
      // Opened before the sections, so the signal always has an assignment list whatever the
      // sections' own opening rules would decide.
      w.open();
      WriteFunctionEventSections(w, set, e, {.switchOpensOnAnyCell = false, .dimmerReadsFlags = true});
      w.close();
      AppendXmlLine(out, 3, "</signal>");
    }
    AppendXmlLine(out, 2, "</module>");
  }
  EndModuleList(b, DescriptorList::Cgi, trace);
}

}  // namespace zav
