#include <cmath>

#include "descriptor/assignments.h"
#include "descriptor/document.h"
#include "descriptor/function_lists.h"
#include "descriptor/output_command_attrs.h"
#include "descriptor/xml_text.h"
#include "model/conversions.h"
#include "model/model.h"
#include "time/sun_times.h"

namespace zav {

namespace {

// The milliseconds of a wait or repeat time "hh.mm.ss"; the words "nicht warten" and "nicht wiederholen"
// (and every other text whose fields are not numbers) give 0.
std::int64_t timeMs(std::string_view text) { return std::llround(ParseTimeSeconds(text) * 1000.0); }

// lut: 62 zeros and the two hex digits of the byte whose bit c is the result of input combination c.
std::string lookUpTable(std::string_view results) {
  unsigned value = 0;
  for (std::size_t p = 0; p < 8 && p < results.size(); ++p)
    if (results[p] == '1') value |= 1u << (7 - p);
  return std::string(62, '0') + FormatHex8(static_cast<std::int32_t>(value)).substr(6);
}

}  // namespace

void GenerateLogicModuleList(const Model& m, DescriptorBuffers& b, DescriptorTrace& trace) {
  const FunctionsData& f = m.functions;
  const ActionTableSet& set = m.actions.logic;
  BeginModuleList(b, DescriptorList::Logic, trace);
  TextBuffer& out = b.workText;
  bool anyInUse = false;
  for (int n = 0; n < kLogicModules; ++n)
    anyInUse = anyInUse || (!f.logicActive[static_cast<std::size_t>(n)].empty() &&
                            !f.logicDescription[static_cast<std::size_t>(n)].empty());
  for (int n = 0; anyInUse && n < kLogicModules; ++n) {
    const auto k = static_cast<std::size_t>(n);
    if (f.logicDescription[k].empty()) continue;
    AppendXmlLine(out, 2, ModuleStartTag(DescriptorList::Logic, 32 + n, "E3000"));
    AppendXmlLine(out, 3, "<moduleName>Logikfunktion " + Dec(n) + ": " + EncodeXmlText(f.logicDescription[k]) +
                              "</moduleName>");
    trace.append("x");
    trace.processEvents();
    AppendXmlLine(out, 3, "<logic lut=\"" + lookUpTable(f.logicResultTable[k]) + "\" />");
    AppendXmlLine(out, 3, "<filter riseDelay=\"" + Dec(timeMs(f.logicWaitTime1[k])) + "\" fallDelay=\"" +
                              Dec(timeMs(f.logicWaitTime2[k])) + "\" />");
    AppendXmlLine(out, 3,
                  "<scheduler failMode=\"unused\" failRefresh=\"immediate\" enableMode=\"unused\" "
                  "enableRefresh=\"immediate\" />");
    AppendXmlLine(out, 3, "<input index=\"1\" polarity=\"normal\" />");
    AppendXmlLine(out, 3, "<input index=\"2\" polarity=\"normal\" />");
    // Result 0 ("Wenn 0", event 2n + 1) first, then result 1 (event 2n).
    for (int s = 0; s < 2; ++s) {
      const std::string& repeat = s == 0 ? f.logicRepeatTime2[k] : f.logicRepeatTime1[k];
      AppendXmlLine(out, 3, "<signal index=\"" + Dec(s) + "\" time=\"" + Dec(timeMs(repeat)) + "\">");
      AssignmentListWriter w(out, 4);
      WriteFunctionEventSections(w, set, s == 0 ? 2 * n + 1 : 2 * n,
                                 {.switchOpensOnAnyCell = true, .dimmerReadsFlags = true});
      w.close();
      AppendXmlLine(out, 3, "</signal>");
    }
    AppendXmlLine(out, 2, "</module>");
  }
  EndModuleList(b, DescriptorList::Logic, trace);
}

}  // namespace zav
