/*
 * Writes the UPnP audio module list: one module for each audio slot that has both a device uuid
 * and a location, with its name, device and volume step, then up to six status channels. Each
 * channel lists, per input address, the keys whose LED source equals that channel's state number.
 * A channel with no such key is left out entirely. An invalid uuid or volume step is written as an
 * empty element and noted in the trace.
 */
#include <array>

#include "descriptor/assignments.h"
#include "descriptor/document.h"
#include "descriptor/function_lists.h"
#include "descriptor/motor_channel.h"
#include "descriptor/xml_text.h"
#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"

namespace zav {

namespace {

// Indexed by the channel number c (0..5) of the loop below.
constexpr std::array<const char*, 6> kChannelNames = {"Connection state",   "Transport state",
                                                      "Mute state",         "Has previous track",
                                                      "Has following track", "Loading Favorite"};

// A device uuid as the master reports it ("uuid:" prefixes, hex groups, underscores and dots included).
bool isUuidText(std::string_view t) {
  // Only ASCII letters, digits, '-', ':', '_' and '.' pass, at most 200 of them. The uuid goes
  // into the attribute without encoding, so any other text, an empty one included, gives an empty
  // <assignedDevice /> and a trace note instead.
  if (t.empty() || t.size() > 200) return false;
  for (char c : t) {
    const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
                    c == ':' || c == '_' || c == '.';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

void GenerateUpnpModuleList(const Model& m, DescriptorBuffers& b, DescriptorTrace& trace) {
  const ActuatorsData& a = m.actuators;
  const auto& ledSource = m.inputs.eventLedSource;
  BeginModuleList(b, DescriptorList::Upnp, trace);
  TextBuffer& out = b.workText;
  for (int i = 0; i < static_cast<int>(ActuatorsData::kAudioSlots); ++i) {
    const auto k = static_cast<std::size_t>(i);
    const std::string& uuid = a.upnpSlotUuid[k];
    const std::string& location = a.upnpSlotLocation[k];
    if (uuid.empty() || location.empty()) continue;
    const std::string where = ansi("Audiogerät ") + AudioSlotLabel(i);
    AppendXmlLine(out, 2, ModuleStartTag(DescriptorList::Upnp, i, "D0000"));
    AppendXmlLine(out, 3, "<moduleName>" + EncodeXmlText(location) + "</moduleName>");
    if (isUuidText(uuid)) {
      AppendXmlLine(out, 3, "<assignedDevice uuid=\"" + uuid + "\" />");
    } else {
      AppendXmlLine(out, 3, "<assignedDevice />");
      NoteInvalidValue(trace, where, "uuid", uuid);
    }
    if (const auto step = ParseWholeNumber(a.upnpSlotVolumeStep[k], 0, 100)) {
      AppendXmlLine(out, 3, "<volume step=\"" + Dec(*step) + "\" />");
    } else {
      AppendXmlLine(out, 3, "<volume />");
      NoteInvalidValue(trace, where, "Schrittweite", a.upnpSlotVolumeStep[k]);
    }
    trace.append("x");
    CountModule(b);
    trace.processEvents();
    for (int c = 0; c < 6; ++c) {
      // Each slot owns six consecutive state numbers from 642: slot 1, channel 2 gives 642 + 6 + 2
      // = 650.
      const int state = 642 + 6 * i + c;
      AssignmentListWriter w(out, 4);
      for (int addr = 0; addr < kInputAddresses; ++addr) {
        std::string mask = "00000000";
        for (int key = 0; key < 4; ++key)
          if (ledSource[static_cast<std::size_t>(4 * addr + key)] == state) SetMaskDigit(mask, key, '7');
        if (mask == "00000000") continue;
        // The channel header is written just before the first mask, while the list is still
        // closed, so it appears once and never without an assignment.
        if (!w.opened()) {
          AppendXmlLine(out, 3, "<channel index=\"" + Dec(c) + "\">");
          AppendXmlLine(out, 4, std::string("<channelName>") + kChannelNames[static_cast<std::size_t>(c)] +
                                    "</channelName>");
        }
        w.mask("masterInModule", addr, mask);
      }
      if (w.opened()) {
        w.close();
        AppendXmlLine(out, 3, "</channel>");
      }
    }
    AppendXmlLine(out, 2, "</module>");
  }
  EndModuleList(b, DescriptorList::Upnp, trace);
}

}  // namespace zav
