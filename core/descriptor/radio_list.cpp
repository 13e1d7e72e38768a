/*
 * Writes the Air module list, with one module for each active radio receiver out of eight. Each
 * module holds an allocation table of the sender slots assigned to that receiver. A slot becomes
 * one allocation line carrying its id, input address and brightness threshold. Values that fail
 * their check are noted in the trace and kept out of the line, or cost the slot its line.
 */
#include "descriptor/document.h"
#include "descriptor/function_lists.h"
#include "descriptor/motor_channel.h"
#include "descriptor/xml_text.h"
#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"

namespace zav {

namespace {

bool isHexId(std::string_view t) {
  // Accepts exactly eight hex digits in either case. The id is copied into the line as stored.
  return t.size() == 8 && t.find_first_not_of("0123456789ABCDEFabcdef") == std::string_view::npos;
}

// Upper-case hex without leading zeros; a negative value as the four digits of its 16-bit two's complement.
std::string thresholdHex(std::int16_t v) {
  // The cast keeps a negative threshold as its 16-bit pattern: -1 gives FFFF, 255 gives FF, and
  // zero gives "0" because every digit is stripped.
  const std::string h = FormatHex8(static_cast<std::uint16_t>(v));
  const std::size_t first = h.find_first_not_of('0');
  return first == std::string::npos ? "0" : h.substr(first);
}

}  // namespace

void GenerateAirModuleList(const Model& m, DescriptorBuffers& b, DescriptorTrace& trace) {
  const InputsData& in = m.inputs;
  BeginModuleList(b, DescriptorList::Air, trace);
  TextBuffer& out = b.workText;
  const std::string prefix = EncodeXmlText(ansi("KELVARO Air Empfänger "));
  for (int r = 0; r < 8; ++r) {
    const auto k = static_cast<std::size_t>(r);
    if (in.radioReceiverActive[k] != 1) continue;
    AppendXmlLine(out, 2, ModuleStartTag(DescriptorList::Air, r, "60000"));
    AppendXmlLine(out, 3, "<moduleName>" + prefix + Dec(r) + ": " + EncodeXmlText(in.radioReceiverLocation[k]) +
                              "</moduleName>");
    AppendXmlLine(out, 3, "<allocationTable type=\"enoceanRx\">");
    // The module is counted once its table has opened, before any of its slots are checked.
    trace.append("x");
    CountModule(b);
    trace.processEvents();
    for (int s = 0; s < kSlots; ++s) {
      const auto slot = static_cast<std::size_t>(s);
      const std::string& id = in.slotRadioId[slot];
      // Slots whose id has another length, such as an empty one, or that belong to another
      // receiver are passed over without a note.
      if (id.size() != 8 || in.slotRadioReceiver[slot] != r) continue;
      const std::string where = ansi("Funkempfänger ") + Dec(r) + ", Sender " + Dec(s);
      if (!isHexId(id)) {
        NoteInvalidValue(trace, where, "ID", id);
        continue;
      }
      std::string line = "<allocation enoceanRxId=\"" + id + "\"";
      const std::string& address = in.slotAddress[slot];
      // An empty address still writes moduleIndex with an empty value.
      if (address.empty()) {
        line += " moduleIndex=\"\"";
      } else if (const auto a = ParseWholeNumber(address, 0, kInputAddresses - 1)) {
        line += " moduleIndex=\"" + Dec(*a) + "\"";
      } else {
        // An address outside 0 to kInputAddresses - 1 is noted and its attribute left out, but the
        // line is still written.
        NoteInvalidValue(trace, where, "Adresse", address);
      }
      line += " thresholdBrightness=\"" + thresholdHex(in.slotLuxThreshold[slot]) + "\" />";
      AppendXmlLine(out, 4, line);
    }
    AppendXmlLine(out, 3, "</allocationTable>");
    AppendXmlLine(out, 2, "</module>");
  }
  EndModuleList(b, DescriptorList::Air, trace);
}

}  // namespace zav
