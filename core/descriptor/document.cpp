/*
 * Builds the frame shared by every module list and by the whole document: banners, list and module
 * start tags, the document head and end, and the bookkeeping of where a list's text ends up.
 * BeginModuleList and EndModuleList bracket each generator. StartList and FinishList use the
 * assembling flag to choose between two paths: a list built alone in the emptied working text and
 * then handed to its list text and DescriptorXmlText, or a list left in place in the document
 * being assembled. LeaveListOut relies on listStart, set by StartList, to cut a list back out.
 * Per-list names and banners come from one table indexed by the enum's value.
 */
#include "descriptor/document.h"

#include <limits>

#include "descriptor/xml_text.h"
#include "model/conversions.h"

namespace zav {

namespace {

// Banner frame lines of three widths; each list's entry in the table below names the one that
// surrounds its class line.
constexpr std::string_view kPlus44 = "<!-- ++++++++++++++++++++++++++++++++++++++++++++ -->";
constexpr std::string_view kPlus46 = "<!-- ++++++++++++++++++++++++++++++++++++++++++++++ -->";
constexpr std::string_view kPlus47 = "<!-- +++++++++++++++++++++++++++++++++++++++++++++++ -->";

struct ListFacts {
  std::string_view className;
  std::string_view classLine;
  std::string_view plusLine;
};

// Indexed by the DescriptorList value, so the entries must stay in the enum's order; the weather
// list's second banner lives in AppendWeatherLogicBanner instead.
constexpr std::array<ListFacts, kDescriptorListCount> kLists = {{
    {"masterInModule", "<!-- masterInModule +++++++++++++++++++++++++++++ -->", kPlus44},
    {"masterOutModule", "<!-- masterOutModule ++++++++++++++++++++++++++++ -->", kPlus44},
    {"masterDimModule", "<!-- masterDimModule ++++++++++++++++++++++++++++ -->", kPlus44},
    {"masterTimerModule", "<!-- masterTimerModule ++++++++++++++++++++++++++ -->", kPlus44},
    {"masterTimeSwitchModule", "<!-- masterTimeSwitchModule +++++++++++++++++++++ -->", kPlus44},
    {"masterWeatherModule", "<!-- masterWeatherModule ++++++++++++++++++++++++ -->", kPlus44},
    {"masterLogicModule", "<!-- masterLogicModule LOGIC ++++++++++++++++++++ -->", kPlus44},
    {"masterUpnpModule", "<!-- masterUpnpModule +++++++++++++++++++++++++++ -->", kPlus44},
    {"masterRoomClimateModule", "<!-- masterRoomClimateModule ++++++++++++++++++++ -->", kPlus44},
    {"masterAirModule", "<!-- masterAirModule ++++++++++++++++++++++++++++ -->", kPlus44},
    {"masterCgiModule", "<!-- masterCgiModule ++++++++++++++++++++++++++++ -->", kPlus44},
    {"masterTemplateModule", "<!-- masterTemplateModule ++++++++++++++++++++++++++ -->", kPlus47},
    {"masterBlindModule", "<!-- masterBlindModule ++++++++++++++++++++++++++++ -->", kPlus46},
}};

const ListFacts& facts(DescriptorList list) { return kLists[static_cast<std::size_t>(list)]; }

}  // namespace

// CR LF before and after puts the notice on a line of its own even when the trace ends mid-line,
// for instance after a run of "x" marks.
void DescriptorTrace::notice(std::string_view text) {
  append("\r\n");
  append(text);
  append("\r\n");
}

std::string_view ModuleClassName(DescriptorList list) { return facts(list).className; }

int ModuleListLevel(DescriptorList list) { return list == DescriptorList::In ? 0 : 1; }

void AppendListBanner(TextBuffer& out, DescriptorList list) {
  const ListFacts& f = facts(list);
  AppendRawLine(out, f.plusLine);
  AppendRawLine(out, f.classLine);
  AppendRawLine(out, f.plusLine);
}

void AppendWeatherLogicBanner(TextBuffer& out) {
  AppendRawLine(out, kPlus44);
  AppendRawLine(out, "<!-- masterLogicModule WETTER +++++++++++++++++++ -->");
  AppendRawLine(out, kPlus44);
}

// The busy cursor goes on before anything is written, and EndModuleList turns it off after the
// list is filed. StartList runs before the banner so that listStart marks the banner's first byte
// and LeaveListOut removes the banner too.
void BeginModuleList(DescriptorBuffers& buffers, DescriptorList list, DescriptorTrace& trace) {
  trace.setBusy(true);
  StartList(buffers);
  AppendListBanner(buffers.workText, list);
  std::string tag = "<moduleList class=\"";
  tag += ModuleClassName(list);
  tag += "\">";
  AppendXmlLine(buffers.workText, ModuleListLevel(list), tag);
}

void EndModuleList(DescriptorBuffers& buffers, DescriptorList list, DescriptorTrace& trace) {
  // The closing tag uses the same level as the opening one, so the input list closes at 0 and
  // every other list at 1.
  AppendXmlLine(buffers.workText, ModuleListLevel(list), "</moduleList>");
  FinishList(buffers, list);
  trace.setBusy(false);
}

void StartList(DescriptorBuffers& buffers) {
  // Alone, the working text is cleared and the list starts at 0; while assembling, the document so
  // far is kept and the list begins at its current end.
  if (!buffers.assembling) buffers.workText.clear();
  buffers.listStart = buffers.workText.size();
}

void FinishList(DescriptorBuffers& buffers, DescriptorList list) {
  // While assembling, neither the list text nor DescriptorXmlText changes; the lines remain in the
  // document.
  if (buffers.assembling) return;
  // DescriptorXmlText is about to hold a freshly built text, so the record of a document given
  // back earlier is dropped.
  buffers.givenBackFrom.reset();
  // The list, which is kept, gets a fresh block of its size; DescriptorXmlText takes the built text over
  // without a copy, with the room the working text grew into, until the next list or the document replaces
  // it. The working text is left empty.
  buffers.list(list) = TextBuffer(buffers.workText.view());
  buffers.xmlText = std::move(buffers.workText);
}

void LeaveListOut(DescriptorBuffers& buffers) {
  // Truncating to listStart removes everything the list wrote since StartList, banner included.
  if (buffers.assembling) buffers.workText.truncate(buffers.listStart);
}

void CountModule(DescriptorBuffers& buffers) {
  // Saturates at 32767: once the maximum is reached, further modules are not counted, so the count
  // never wraps to a negative value.
  if (buffers.moduleCount < std::numeric_limits<std::int16_t>::max()) ++buffers.moduleCount;
}

// Example: list Dim, index 5 and type code "42200" give class "masterDimModule", index "5" and a
// urn ending in ":42200:X".
std::string ModuleStartTag(DescriptorList list, int index, std::string_view typeCode) {
  std::string tag = "<module class=\"";
  tag += ModuleClassName(list);
  tag += "\" index=\"";
  tag += Dec(index);
  tag += "\" urn=\"urn:kelvaro-ch:zavnet:";
  tag += typeCode;
  tag += ":X\">";
  return tag;
}

std::string EncodeCodedListName(std::string_view entry) {
  // Drops the two-character code in front; an entry of two characters or fewer yields an empty
  // name, e.g. "25" gives "".
  return EncodeXmlText(entry.size() > 2 ? entry.substr(2) : std::string_view());
}

void AppendDocumentHead(TextBuffer& out) {
  // The UTF-8 byte order mark, written as raw bytes before the declaration.
  out += "\xEF\xBB\xBF";
  AppendRawLine(out, "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>");
  AppendRawLine(out, "<controlDescriptor xmlns=\"urn:kelvaro-ch:controlDescriptor-1-0\">");
}

void AppendDocumentEnd(TextBuffer& out) { AppendRawLine(out, "</controlDescriptor>"); }

std::string WrapControlDescriptor(const DescriptorBuffers& buffers) {
  TextBuffer doc;
  AppendDocumentHead(doc);
  // All thirteen list texts are joined in array order, and empty ones add nothing, so the result
  // reflects the lists last built alone.
  for (const TextBuffer& l : buffers.lists) doc += l;
  AppendDocumentEnd(doc);
  return doc.str();
}

void ClearDescriptorBuffers(DescriptorBuffers& buffers) {
  buffers.workText.release();
  for (DescriptorList l : {DescriptorList::In, DescriptorList::Out, DescriptorList::Dim, DescriptorList::Timer,
                           DescriptorList::TimeSwitch, DescriptorList::Weather, DescriptorList::Upnp,
                           DescriptorList::RoomClimate, DescriptorList::Air})
    buffers.list(l).release();
}

}  // namespace zav
