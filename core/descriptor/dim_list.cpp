/*
 * Builds the masterDimModule list from the model's dimmer data: 32 modules of four channels each,
 * with a channel's data at index module × 4 + channel. Between BeginModuleList and EndModuleList,
 * each module with at least one named channel gets a start tag whose type code comes from its
 * technology entry, then its site, its technology name and one channel element per named channel.
 * Each channel carries its restart preset, manual speed, power limiting settings and the sources
 * linked to it. Those sources are looked up in an index built once from the model for the whole
 * run.
 */
#include "descriptor/assignments.h"
#include "descriptor/document.h"
#include "descriptor/hardware_lists.h"
#include "descriptor/motor_channel.h"
#include "descriptor/source_links.h"
#include "descriptor/xml_text.h"
#include "model/conversions.h"
#include "model/model.h"

namespace zav {

namespace {

// Technologies outside 20..26 come only from project files; they keep the type of the default technology.
std::string_view dimTypeCode(int technology) {
  switch (technology) {
    case 21: return "42010";
    case 22: case 23: case 26: return "42200";
    case 24: return "42100";
    case 25: return "42300";
    default: return "42000";
  }
}

}  // namespace

void GenerateDimModuleList(const Model& m, DescriptorBuffers& b, DescriptorTrace& trace) {
  const ActuatorsData& a = m.actuators;
  BeginModuleList(b, DescriptorList::Dim, trace);
  TextBuffer& out = b.workText;
  const SourceLinkIndex sources = BuildSourceLinkIndex(m);
  // A module counts as in use once any of its four channel texts is non-empty; a module with none
  // writes no lines at all.
  for (int mod = 0; mod < 32; ++mod) {
    bool inUse = false;
    for (int c = 0; c < 4; ++c) inUse = inUse || !a.dimmerOutputText[static_cast<std::size_t>(mod * 4 + c)].empty();
    if (!inUse) continue;
    const std::string& technology = a.dimmerModuleTechnology[static_cast<std::size_t>(mod)];
    // The technology entry is a coded list text: its code picks the type code, and its name part
    // becomes the description.
    AppendXmlLine(out, 2, ModuleStartTag(DescriptorList::Dim, mod, dimTypeCode(CodedListCode(technology))));
    AppendXmlLine(out, 3, "<moduleName>Standort: " +
                              EncodeXmlText(a.dimmerModuleSite[static_cast<std::size_t>(mod)]) + "</moduleName>");
    AppendXmlLine(out, 3, "<moduleDescription>Baugruppe: " +
                              EncodeCodedListName(technology) +
                              "</moduleDescription>");
    // One "x" per written module, counted toward the module count, then pending window events run
    // so the trace repaints during a long list.
    trace.append("x");
    CountModule(b);
    trace.processEvents();
    for (int c = 0; c < 4; ++c) {
      const int n = mod * 4 + c;
      const auto k = static_cast<std::size_t>(n);
      // Unnamed channels are skipped, so the written indices can have gaps, e.g. only index 2 for
      // a module whose channel 2 alone has text.
      if (a.dimmerOutputText[k].empty()) continue;
      const std::string where = DimmerChannelLabel(n);
      // The texts written as numbers are checked as numbers; one that fails is left out and noted.
      std::string speed;
      if (const auto v = ParseWholeNumber(a.dimmerManualSpeed[k], -32768, 32767))
        speed = " manualDimSpeed=\"" + Dec(*v) + "\"";
      else
        NoteInvalidValue(trace, where, "manualDimSpeed", a.dimmerManualSpeed[k]);
      // Restart state 0 writes "0", 1 writes "asBefore", and any other value its decimal, e.g. 3
      // writes "3".
      const std::int16_t restart = a.dimmerRestartState[k];
      AppendXmlLine(out, 3, "<channel index=\"" + Dec(c) + "\" preset=\"" +
                                (restart == 0 ? std::string("0") : restart == 1 ? std::string("asBefore") : Dec(restart)) +
                                "\"" + speed + ">");
      AppendXmlLine(out, 4, "<channelName>" + EncodeXmlText(a.dimmerOutputText[k]) + "</channelName>");
      std::string power = "<powerLimiting method=\"";
      // Operating mode 0 is cutFront and every other value cutBack; only the curve text "1" gives
      // linear, and anything else, empty included, gives basic.
      power += a.dimmerOperatingMode[k] == 0 ? "cutFront" : "cutBack";
      power += "\" curve=\"";
      power += a.dimmerCurveSetting[k] == "1" ? "linear" : "basic";
      power += "\"";
      power += speed;
      const std::pair<std::string_view, std::string_view> limits[] = {
          {"valueRangeMinimum", a.dimmerLowerLimit[k]}, {"valueRangeMaximum", a.dimmerUpperLimit[k]}};
      // Each limit is written only if it parses as a whole number in the 16-bit range; a failing
      // one is left off and named in the trace, while the other limit is still written.
      for (const auto& [name, text] : limits) {
        if (const auto v = ParseWholeNumber(text, -32768, 32767))
          power += " " + std::string(name) + "=\"" + Dec(*v) + "\"";
        else
          NoteInvalidValue(trace, where, name, text);
      }
      power += " />";
      AppendXmlLine(out, 4, power);
      AssignmentListWriter w(out, 4);
      // Sources are keyed by kDimmerSourceBase plus the global channel number n, not by the
      // channel index within the module.
      WriteSourceAssignments(w, sources, kDimmerSourceBase + n);
      w.close();
      AppendXmlLine(out, 3, "</channel>");
    }
    AppendXmlLine(out, 2, "</module>");
  }
  EndModuleList(b, DescriptorList::Dim, trace);
}

}  // namespace zav
