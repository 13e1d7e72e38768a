/*
 * Builds the switch-module list from 64 modules of eight outputs each, where output c of module i
 * is entry i * 8 + c of the output tables. A module is written only when at least one of its
 * outputs has a text and its technology maps to a type code. Each written module is counted and
 * marked in the trace. Each named output becomes a channel whose assignments come from the source
 * link index at the same output number. One blind line, built from the project globals, is shared
 * by every module.
 */
#include <cstdint>

#include "descriptor/assignments.h"
#include "descriptor/document.h"
#include "descriptor/hardware_lists.h"
#include "descriptor/source_links.h"
#include "descriptor/xml_text.h"
#include "model/conversions.h"
#include "model/model.h"

namespace zav {

namespace {

std::string_view outTypeCode(int technology) {
  switch (technology) {
    case 0: case 3: case 4: return "40000";
    case 1: return "41000";
    case 2: return "41010";
    case 7: return "40001";
    default: return {};  // G2 motor modules and unknown codes are not in this list
  }
}

// Restart state 1 gives "on", 2 gives "asBefore", and any other value gives "off".
std::string_view switchPreset(std::int16_t restart) {
  return restart == 1 ? "on" : restart == 2 ? "asBefore" : "off";
}

}  // namespace

void GenerateOutModuleList(const Model& m, DescriptorBuffers& b, DescriptorTrace& trace) {
  const ActuatorsData& a = m.actuators;
  const ProjectGlobals& p = m.project;
  BeginModuleList(b, DescriptorList::Out, trace);
  TextBuffer& out = b.workText;
  const SourceLinkIndex sources = BuildSourceLinkIndex(m);
  // The run time is widened to 64 bits before scaling to milliseconds, so 30 gives
  // holdTime="30000".
  const std::string blindLine = "<blind holdTime=\"" + Dec(std::int64_t{p.blindRunTime} * 1000) +
                                "\" stepTimeOpen=\"" + Dec(p.blindTiltUpTime) + "\" stepTimeClose=\"" +
                                Dec(p.blindTiltDownTime) + "\" stepTimePause=\"" + Dec(p.blindTiltPause) +
                                "\" stepCount=\"" + Dec(p.blindMaxTilts) + "\" />";
  for (int i = 0; i < 64; ++i) {
    bool inUse = false;
    for (int c = 0; c < 8; ++c) inUse = inUse || !a.switchOutputText[static_cast<std::size_t>(i * 8 + c)].empty();
    const std::string& technology = a.switchModuleTechnology[static_cast<std::size_t>(i)];
    const std::string_view type = outTypeCode(CodedListCode(technology));
    // Modules with no named output or an unmapped technology are skipped without a count or trace
    // mark.
    if (!inUse || type.empty()) continue;
    AppendXmlLine(out, 2, ModuleStartTag(DescriptorList::Out, i, type));
    AppendXmlLine(out, 3, "<moduleName>Standort: " + EncodeXmlText(a.switchModuleSite[static_cast<std::size_t>(i)]) +
                              "</moduleName>");
    AppendXmlLine(out, 3, "<moduleDescription>Baugruppe: " + EncodeCodedListName(technology) +
                              "</moduleDescription>");
    AppendXmlLine(out, 3, blindLine);
    trace.append("x");
    CountModule(b);
    trace.processEvents();
    for (int c = 0; c < 8; ++c) {
      const auto o = static_cast<std::size_t>(i * 8 + c);
      if (a.switchOutputText[o].empty()) continue;
      AppendXmlLine(out, 3, "<channel index=\"" + Dec(c) + "\" preset=\"" +
                                std::string(switchPreset(a.switchRestartState[o])) + "\">");
      AppendXmlLine(out, 4, "<channelName>" + EncodeXmlText(a.switchOutputText[o]) + "</channelName>");
      AssignmentListWriter w(out, 4);
      // Source links use the global output number, e.g. module 3 channel 5 uses 29.
      WriteSourceAssignments(w, sources, static_cast<int>(o));
      w.close();
      AppendXmlLine(out, 3, "</channel>");
    }
    AppendXmlLine(out, 2, "</module>");
  }
  EndModuleList(b, DescriptorList::Out, trace);
}

}  // namespace zav
