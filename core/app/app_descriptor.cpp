/*
 * Builds the app descriptor XML as one string. It holds a UTF-8 header, a global keys section, a
 * global scenes section, an areas tree of rooms and combinations in CombinationTreeOrder, and a
 * camera sector. Each key node comes from writeKeyNode, which reads the event's app fields through
 * AppField: 0 visibility, 1 kind, 6 scene flag, and others for title, icon, feedback and
 * confirmation. AppendLevelLine indents each line by its level. BuildAppDescriptor takes the model
 * non-const because cameraSection writes "0" into empty stream pools.
 */
#include "app/app_descriptor.h"

#include "app/app_text.h"
#include "descriptor/xml_text.h"
#include "model/conversions.h"
#include "platform/encoding.h"

namespace zav {

namespace {

enum class Section { GlobalKeys, GlobalScenes, Areas };


// Any non-zero integer counts as true, and unreadable text as false. Only field 5 is read this
// way; the other flags compare with "1".
bool truthValue(std::string_view text) {
  const auto v = ToInt32(text);
  return v && *v != 0;
}

// One key or scene node at level `level`; `ownTitle` is the key text (or the camera's key text), address
// and key the numbers of its address line.
void writeKeyNode(std::string& out, const Model& m, int event, Section section, std::string_view ownTitle,
                  int address, int key, int level) {
  const std::string_view visibility = AppField(m, event, 0);
  // Keys in the global scenes section are always scenes. In the areas, field 6 "1" makes a key a
  // scene, and the global keys section passes no scenes.
  const bool scene = section == Section::GlobalScenes || (section == Section::Areas && AppField(m, event, 6) == "1");
  std::string open = "<node type=\"button\"";
  if (section == Section::GlobalKeys) open += " domain=\"global\"";
  open += scene ? " class=\"scene\"" : " class=\"light\"";
  if (visibility == "1") open += " fordevice=\"phone\"";
  else if (visibility == "2") open += " fordevice=\"tablet\"";
  AppendLevelLine(out, level, open + ">");
  const int inner = level + 1;
  const std::string_view otherTitle = AppField(m, event, 2);
  // Field 2 "0" uses the key's own text, "1" uses field 7, and any other value writes no title
  // line.
  if (otherTitle == "0") AppendLevelLine(out, inner, TitleLine(ownTitle));
  else if (otherTitle == "1") AppendLevelLine(out, inner, TitleLine(AppField(m, event, 7)));
  AppendLevelLine(out, inner, "<address>I" + Dec(address) + "-" + Dec(key) + "</address>");
  // Scene keys of the global section get no icon, feedback or confirmation lines.
  if (section != Section::GlobalScenes) {
    if (AppField(m, event, 3) == "1") AppendLevelLine(out, inner, "<icon>" + EncodeXmlText(AppField(m, event, 9)) + "</icon>");
    if (AppField(m, event, 4) == "1") {
      const auto source = ToInt32(AppField(m, event, 11));
      AppendLevelLine(out, inner,
                      "<feedbackaddress>" + (source ? FeedbackObjectLabel(*source) : std::string()) +
                          "</feedbackaddress>");
    }
    if (truthValue(AppField(m, event, 5))) {
      const std::string_view mode = AppField(m, event, 12);
      // Builds one confirmation line with the question from field q, the ok text from q + 1 and
      // the abort text from q + 2. Mode "3" writes two lines, the off one from fields 13..15 and
      // the on one from fields 16..18.
      auto line = [&](std::string_view forstate, int question) {
        const auto f = [&](int n) { return EncodeXmlText(AppField(m, event, n)); };
        return "<confirmation " + std::string(forstate) + "keyok=\"" + f(question + 1) + "\" keyabort=\"" +
               f(question + 2) + "\">" + f(question) + "</confirmation>";
      };
      if (mode == "0") AppendLevelLine(out, inner, line("", 13));
      if (mode == "1" || mode == "3") AppendLevelLine(out, inner, line("forstate =\"off\" ", 13));
      if (mode == "2" || mode == "3") AppendLevelLine(out, inner, line("forstate =\"on\" ", 16));
    }
  }
  AppendLevelLine(out, level, "</node>");
}

bool visible(const Model& m, int event) { return AppField(m, event, 0) != "0"; }
// Kind "2" counts as both global and normal, so such a key appears in a global section and in its
// area.
bool globalKind(const Model& m, int event) {
  const std::string_view kind = AppField(m, event, 1);
  return kind == "1" || kind == "2";
}
bool normalKind(const Model& m, int event) {
  const std::string_view kind = AppField(m, event, 1);
  return kind == "0" || kind == "2";
}

void writeKeyOfSlot(std::string& out, const Model& m, const DescriptorKey& k, Section section, int level) {
  // The address line carries the module and the 1-based key, channel + 1.
  writeKeyNode(out, m, k.event, section, m.inputs.keyText[static_cast<std::size_t>(k.keyIndex)], k.module,
               k.channel + 1, level);
}

// Combinations with an empty area are left out. Field 6 "1" selects keys for the scenes section
// and "0" for the keys section.
void globalSection(std::string& out, const Model& m, Section section) {
  const bool scenes = section == Section::GlobalScenes;
  for (int c = 0; c < kCombinations; ++c) {
    if (m.inputs.combinationArea[static_cast<std::size_t>(c)].empty()) continue;
    for (const DescriptorKey& k : CombinationKeys(m, c))
      if (visible(m, k.event) && globalKind(m, k.event) && AppField(m, k.event, 6) == (scenes ? "1" : "0"))
        writeKeyOfSlot(out, m, k, section, 3);
  }
}

void areasSection(std::string& out, const Model& m, const std::vector<int>& order) {
  const InputsData& in = m.inputs;
  bool areaOpen = false;
  for (std::size_t n = 0; n < order.size(); ++n) {
    const auto c = static_cast<std::size_t>(order[n]);
    // order must keep each area's and room's combinations next to each other. A new area also
    // starts a new room.
    const bool newArea = n == 0 || in.combinationArea[c] != in.combinationArea[static_cast<std::size_t>(order[n - 1])];
    const bool newRoom = newArea || in.combinationRoom[c] != in.combinationRoom[static_cast<std::size_t>(order[n - 1])];
    if (newArea) {
      // Closes the previous area's open nodes before opening the next area.
      if (areaOpen) {
        AppendLevelLine(out, 2, "</node>");
        AppendLevelLine(out, 2, "</node>");
      }
      AppendLevelLine(out, 2, "<node type=\"section\">");
      AppendLevelLine(out, 3, TitleLine(TitlePart(in.combinationArea[c])));
      AppendLevelLine(out, 3, "<subtitle>" + EncodeXmlText(SubtitlePart(in.combinationArea[c])) + "</subtitle>");
      AppendLevelLine(out, 3, "<node type=\"collection\">");
      AppendLevelLine(out, 4, TitleLine(ansi("Räume")));
      areaOpen = true;
    }
    if (newRoom) {
      AppendLevelLine(out, 8, "<node type=\"section\">");
      AppendLevelLine(out, 9, TitleLine(TitlePart(in.combinationRoom[c])));
      AppendLevelLine(out, 9, "<subtitle>" + EncodeXmlText(SubtitlePart(in.combinationRoom[c])) + "</subtitle>");
      AppendLevelLine(out, 9, "<node type=\"collection\">");
    } else {
      AppendLevelLine(out, 8, "</node>");
      AppendLevelLine(out, 8, "<node type=\"collection\">");
    }
    const std::string& name = in.combinationName[c];
    const std::string subtitle = SubtitlePart(name);
    AppendLevelLine(out, 9,
                    subtitle.empty() ? TitleLine(TitlePart(name))
                                     : "<title>" + EncodeXmlText(TitlePart(name)) + " - " + EncodeXmlText(subtitle) + "</title>");
    for (const DescriptorKey& k : CombinationKeys(m, order[n]))
      if (in.slotDeviceType[static_cast<std::size_t>(k.slot)] != kVirtualThermostatType && visible(m, k.event) &&
          normalKind(m, k.event))
        writeKeyOfSlot(out, m, k, Section::Areas, 6);
    const bool last = n + 1 == order.size();
    // The room's nodes close after its last combination, found by comparing with the next
    // combination in order. Example: areas A, A, B with rooms r1, r2, r1 close a room after every
    // entry.
    if (last || in.combinationArea[static_cast<std::size_t>(order[n + 1])] != in.combinationArea[c] ||
        in.combinationRoom[static_cast<std::size_t>(order[n + 1])] != in.combinationRoom[c]) {
      AppendLevelLine(out, 5, "</node>");
      AppendLevelLine(out, 4, "</node>");
      AppendLevelLine(out, 0, "");
    }
  }
  // Closes the last area after the final combination.
  if (areaOpen) {
    AppendLevelLine(out, 3, "</node>");
    AppendLevelLine(out, 2, "</node>");
  }
}

void cameraKey(std::string& out, const Model& m, std::string_view keyField, std::string_view keyText) {
  // The key field must name an input event 0..kInputEvents - 1. The address comes from it: event
  // 13 gives I3-2.
  const auto event = ParseWholeNumber(keyField, 0, kInputEvents - 1);
  if (!event) return;  // not an input event: no key
  const int e = static_cast<int>(*event);
  if (visible(m, e) && normalKind(m, e)) writeKeyNode(out, m, e, Section::Areas, keyText, e / 4, e % 4 + 1, 6);
}

void cameraSection(std::string& out, Model& m) {
  InputsData& in = m.inputs;
  AppendLevelLine(out, 0, "<!-- Kameras ab hier +++++++++++++++++++++++++++++ -->");
  AppendLevelLine(out, 0, "<camsector>");
  for (int n = 0; n < kAppCameras; ++n) {
    const auto i = static_cast<std::size_t>(n);
    // Empty pools are set to "0" in the model itself before any camera is written.
    if (in.appCameraStreamPool[i].empty()) in.appCameraStreamPool[i] = "0";
  }
  for (int n = 0; n < kAppCameras; ++n) {
    const auto i = static_cast<std::size_t>(n);
    if (in.appCameraActive[i] == "1") {
      const std::string& pool = in.appCameraStreamPool[i];
      const std::int64_t first = ParseWholeNumber(pool, -2147483647, 2147483647).value_or(0);
      // The stream port range spans six ports: pool "5000" gives "5000-5005". An unreadable pool
      // keeps its text, and the range ends at 5.
      const std::string range = pool + "-" + Dec(first + 5);
      AppendLevelLine(out, 1,
                      "<node type=\"cameraview\" usecase=\"" + EncodeXmlText(in.appCameraFeatureBits[i]) + "\" cid=\"" + Dec(n) +
                          "\">");
      AppendLevelLine(out, 2, TitleLine(in.appCameraTitle[i]) + " ");
      AppendLevelLine(out, 2, "<subtitle>" + EncodeXmlText(in.appCameraSubtitle[i]) + "</subtitle> ");
      AppendLevelLine(out, 2,
                      "<mediaserver forstream=\"audio_video\" ipaddress=\"" + EncodeXmlText(in.appCameraIpAddress[i]) +
                          "\" httpport=\"" + EncodeXmlText(in.appCameraPort[i]) + "\" controlport=\"" +
                          EncodeXmlText(in.appCameraControlPort[i]) + "\" streamportpool=\"" + EncodeXmlText(range) +
                          "\" devicemodel=\"" + EncodeXmlText(in.appCameraType[i]) + "\"/>");
      cameraKey(out, m, in.appCameraKey1[i], in.appCameraKeyText1[i]);
      cameraKey(out, m, in.appCameraKey2[i], in.appCameraKeyText2[i]);
      AppendLevelLine(out, 1, "</node>");
    }
    // Each camera slot adds a blank line, whether active or not.
    AppendLevelLine(out, 0, "");
  }
  AppendLevelLine(out, 0, "</camsector>");
}

}  // namespace

std::string BuildAppDescriptor(Model& m, DescriptorProgress& progress) {
  // The tree order is computed first and reports through progress; the sections are then appended
  // in document order.
  const std::vector<int> order = CombinationTreeOrder(m, progress);
  std::string doc;
  AppendLevelLine(doc, 0, std::string(kUtf8Bom) + "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  AppendLevelLine(doc, 0, "<zavappdescriptor version=\"1.0\">");
  AppendLevelLine(doc, 0, "<uisector>");
  AppendLevelLine(doc, 0, TitleLine(m.inputs.installationTitle));

  AppendLevelLine(doc, 0, "<!-- Globale Tasten ab hier +++++++++++++++++++++++++++++ -->");
  AppendLevelLine(doc, 1, "<node type=\"section\" domain=\"global\">");
  AppendLevelLine(doc, 2, TitleLine("Funktionen"));
  AppendLevelLine(doc, 2, "<subtitle>" + EncodeXmlText("Schnellzugriff") + "</subtitle>");
  AppendLevelLine(doc, 2, "<node type=\"collection\" domain=\"global\">");
  AppendLevelLine(doc, 3, "<title>Globale Funktionen</title>");
  globalSection(doc, m, Section::GlobalKeys);
  AppendLevelLine(doc, 2, "</node>");
  AppendLevelLine(doc, 1, "</node>");
  AppendLevelLine(doc, 0, "<!-- Globale Tasten bis hier +++++++++++++++++++++++++++++ -->");
  AppendLevelLine(doc, 0, "");

  AppendLevelLine(doc, 0, "<!-- Globale Szenen ab hier +++++++++++++++++++++++++++++ -->");
  AppendLevelLine(doc, 1, "<node type=\"section\" domain=\"global\" class=\"scene\">");
  AppendLevelLine(doc, 2, "<title>Globale Szenen</title>");
  AppendLevelLine(doc, 2, "<node type=\"collection\" domain=\"global\">");
  AppendLevelLine(doc, 3, "<title>Globale Szenen</title>");
  globalSection(doc, m, Section::GlobalScenes);
  AppendLevelLine(doc, 2, "</node>");
  AppendLevelLine(doc, 1, "</node>");
  AppendLevelLine(doc, 0, "<!-- Globale Szenen bis hier +++++++++++++++++++++++++++++ -->");
  AppendLevelLine(doc, 0, "");

  AppendLevelLine(doc, 0, "<!-- Normale Tasten ab hier +++++++++++++++++++++++++++++ -->");
  AppendLevelLine(doc, 1, "<node type=\"collection\">");
  AppendLevelLine(doc, 2, TitleLine("Bereiche"));
  areasSection(doc, m, order);
  AppendLevelLine(doc, 1, "</node>");
  AppendLevelLine(doc, 0, "<!-- Normale Tasten bis hier +++++++++++++++++++++++++++++ -->");
  AppendLevelLine(doc, 0, "</uisector>");
  AppendLevelLine(doc, 0, "");

  cameraSection(doc, m);
  AppendLevelLine(doc, 0, "</zavappdescriptor>");
  return doc;
}

}  // namespace zav
