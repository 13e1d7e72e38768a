/*
 * Writes the G2 motor module list from the switch-output data, and builds the channel text of one
 * decentral output for a button actuator, either as a switch with its source assignments or as a
 * motor. Both motor paths share one channel body, whose parameters are gathered per output from
 * the parameter tables. Its motor and behaviour lines report bad values to the trace under the
 * output's label.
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

// Copies entry n of each of the kFields parameter tables into one MotorFields, so one output's
// parameters travel together.
MotorFields motorFields(const MotorParameterTables& p, std::size_t n) {
  MotorFields f;
  for (int i = 0; i < MotorParameterTables::kFields; ++i) f[static_cast<std::size_t>(i)] = p.field(i)[n];
  return f;
}

// The channel lines of a G2 motor after its <channel> line: name, drive type, travel and behaviour.
void appendMotorChannelBody(TextBuffer& out, std::string_view name, std::string_view descriptionPrefix,
                            const MotorFields& p, std::string_view where, DescriptorTrace& trace) {
  AppendXmlLine(out, 4, "<channelName>" + EncodeXmlText(name) + "</channelName>");
  AppendXmlLine(out, 4, "<channelDescription>" + std::string(descriptionPrefix) + MotorDriveTypeName(p) +
                            "</channelDescription>");
  AppendXmlLine(out, 4, MotorBlindLine(p, where, trace));
  AppendXmlLine(out, 4, MotorBehaviorLine(p, where, trace));
}

}  // namespace

void GenerateBlindModuleList(const Model& m, DescriptorBuffers& b, DescriptorTrace& trace) {
  const ActuatorsData& a = m.actuators;
  BeginModuleList(b, DescriptorList::Blind, trace);
  TextBuffer& out = b.workText;
  for (int mod = 0; mod < 64; ++mod) {
    bool named = false;
    // Outputs are numbered mod * 8 + k, but only the first four of each module are read; a module
    // counts as named when any of them has text.
    for (int k = 0; k < 4; ++k) named = named || !a.switchOutputText[static_cast<std::size_t>(mod * 8 + k)].empty();
    const std::string& technology = a.switchModuleTechnology[static_cast<std::size_t>(mod)];
    const int code = CodedListCode(technology);
    // Only coded-list codes 5 and 6 make a motor module here: code 5 gets type "41001", code 6
    // "41011".
    if (!named || (code != 5 && code != 6)) continue;
    AppendXmlLine(out, 2, ModuleStartTag(DescriptorList::Blind, mod, code == 5 ? "41001" : "41011"));
    AppendXmlLine(out, 3, "<moduleName>Standort: " +
                              EncodeXmlText(a.switchModuleSite[static_cast<std::size_t>(mod)]) + "</moduleName>");
    AppendXmlLine(out, 3, "<moduleDescription>Baugruppe: " + EncodeCodedListName(technology) +
                              "</moduleDescription>");
    trace.append("x");
    CountModule(b);
    trace.processEvents();
    for (int k = 0; k < 4; ++k) {
      const int n = mod * 8 + k;
      const std::string& name = a.switchOutputText[static_cast<std::size_t>(n)];
      // An unnamed output is skipped without renumbering, so channel indices keep their output
      // position, for example 0, 2, 3.
      if (name.empty()) continue;
      AppendXmlLine(out, 3, "<channel index=\"" + Dec(k) + "\">");
      appendMotorChannelBody(out, name, "", motorFields(a.regMotorParameters, static_cast<std::size_t>(n)),
                             SwitchOutputLabel(n), trace);
      AppendXmlLine(out, 3, "</channel>");
    }
    AppendXmlLine(out, 2, "</module>");
  }
  EndModuleList(b, DescriptorList::Blind, trace);
}

std::string BuildButtonActuatorChannels(const Model& m, const SourceLinkIndex& sources, int address, int output,
                                        std::string_view kind, DescriptorTrace& trace) {
  // Out-of-range input yields an empty string, as does an output without text. Address 5, output 1
  // gives output number 11.
  if (address < 0 || address > 255 || output < 0 || output > 1) return {};
  const ActuatorsData& a = m.actuators;
  const int n = address * 2 + output;
  const auto k = static_cast<std::size_t>(n);
  const std::string& name = a.dezOutputText[k];
  if (name.empty()) return {};
  TextBuffer out;
  if (kind == "switch") {
    const std::int16_t restart = a.dezRestartState[k];
    // Restart state 1 gives preset "on", 2 gives "asBefore", and any other value gives "off".
    std::string line = "<channel index=\"" + Dec(output) + "\" channelClass=\"masterOutModule\" preset=\"" +
                       (restart == 1 ? "on" : restart == 2 ? "asBefore" : "off") + "\"";
    // The attribute is added only when the text parses to exactly 0 or 1; any other number or
    // unparsable text leaves it out.
    const auto eco = ParseWholeNumber(a.dezRelayDriveEco[k], -32768, 32767);
    if (eco && *eco == 0) line += " relayDriveEco=\"off\"";
    if (eco && *eco == 1) line += " relayDriveEco=\"on\"";
    line += ">";
    AppendXmlLine(out, 3, line);
    AppendXmlLine(out, 4, "<channelName>" + EncodeXmlText(name) + "</channelName>");
    AppendXmlLine(out, 4, "<channelDescription>Schaltaktor DEZ: Switch</channelDescription>");
    AssignmentListWriter w(out, 4);
    WriteSourceAssignments(w, sources, kDezSourceBase + n);
    // close() ends the list only if a source assignment opened it, so an output without sources
    // gets a channel with no assignment list.
    w.close();
    AppendXmlLine(out, 3, "</channel>");
  } else if (kind == "blind") {
    AppendXmlLine(out, 3, "<channel index=\"" + Dec(output) + "\" channelClass=\"masterBlindModule\">");
    appendMotorChannelBody(out, name, "Schaltaktor DEZ, Motor G2: ", motorFields(a.dezMotorParameters, k),
                           DezOutputLabel(n), trace);
    AppendXmlLine(out, 3, "</channel>");
  }
  // A kind other than "switch" or "blind" writes nothing into the buffer.
  return out.str();
}

}  // namespace zav
