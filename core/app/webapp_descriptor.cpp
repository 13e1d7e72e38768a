/*
 * Builds the web app descriptor XML text from the model. BuildWebAppDescriptor orders the
 * combinations by tree key, then renders four global parts (clock keys, global keys, thermostats,
 * global scenes), each into its own string with a flag telling whether it holds a control.
 * AreasBuilder then walks the ordered combinations, opening and closing area and room navigation
 * controls as the area or room text changes. The present global parts are written into the home
 * view's global section and again at the start of each opened area, before its rooms section.
 * Progress text and marks follow the same order, and all control ids come from one GuidSource.
 */
#include "app/webapp_descriptor.h"

#include <algorithm>
#include <array>

#include "app/app_text.h"
#include "descriptor/xml_text.h"
#include "model/conversions.h"
#include "platform/encoding.h"

namespace zav {

namespace {

// Slot types 106 to 113 on a combination's first slot make it a camera; type minus 106 gives
// camera index 0 to 7.
constexpr std::int16_t kFirstWebAppCameraType = 106;
constexpr std::int16_t kLastWebAppCameraType = 113;

enum class ButtonKind { Global, Scene, Room };

std::string subtitleLine(std::string_view text) { return "<subtitle>" + EncodeXmlText(text) + "</subtitle>"; }

std::int16_t slotType(const Model& m, int slot) { return m.inputs.slotDeviceType[static_cast<std::size_t>(slot)]; }

// A key is hidden when field 0 is "0". Global needs field 6 "0" and type "1" or "2", scene needs
// field 6 "1" and the same types, room needs type "0" or "2"; so a type "2" key appears both
// globally and in its room.
bool selected(const Model& m, int event, ButtonKind kind) {
  const std::string_view visibility = AppField(m, event, 0);
  const std::string_view type = AppField(m, event, 1);
  const std::string_view scene = AppField(m, event, 6);
  if (visibility == "0") return false;
  switch (kind) {
    case ButtonKind::Global: return scene == "0" && (type == "1" || type == "2");
    case ButtonKind::Scene: return scene == "1" && (type == "1" || type == "2");
    case ButtonKind::Room: return type == "0" || type == "2";
  }
  return false;
}

std::string keyIconLine(const Model& m, int event) {
  // An icon needs field 3 "1" and field 19 exactly "0" or "1"; "1" swaps the state order to "4;0".
  if (AppField(m, event, 3) != "1") return {};
  const std::string_view invert = AppField(m, event, 19);
  if (invert != "0" && invert != "1") return {};
  return "<icon source=\"" + EncodeXmlText(AppField(m, event, 9)) + "_#.png\" states=\"" + (invert == "0" ? "0;4" : "4;0") + "\" />";
}

constexpr std::string_view kSceneIcon = "<icon source=\"icon_feedback_00001_#.png\" states=\"4\" />";

std::string confirmation(const Model& m, int event, int question, std::string_view transition) {
  // Question 1 reads message, OK and abort texts from fields 13, 14, 15; question 2 from 16, 17,
  // 18.
  const int f = question == 1 ? 13 : 16;
  return "<confirmation keyOk=\"" + EncodeXmlText(AppField(m, event, f + 1)) + "\" keyAbort=\"" + EncodeXmlText(AppField(m, event, f + 2)) +
         "\" message=\"" + EncodeXmlText(AppField(m, event, f)) + "\" transition=\"" + std::string(transition) + "\" />";
}

void writeConfirmations(std::string& out, const Model& m, int event, int level) {
  // The list is written only when field 5 is "1"; mode "0" gives one confirmation for all
  // transitions, "1" only the switch-on one, "2" only the switch-off one, "3" both, and any other
  // mode an empty list.
  if (AppField(m, event, 5) != "1") return;
  AppendLevelLine(out, level, "<confirmationList>");
  const std::string_view mode = AppField(m, event, 12);
  if (mode == "0") AppendLevelLine(out, level + 1, confirmation(m, event, 1, "all"));
  if (mode == "1" || mode == "3") AppendLevelLine(out, level + 1, confirmation(m, event, 1, "off:on"));
  if (mode == "2" || mode == "3") AppendLevelLine(out, level + 1, confirmation(m, event, 2, "on:off"));
  AppendLevelLine(out, level, "</confirmationList>");
}

void writeFeedback(std::string& out, const Model& m, int event, int level) {
  // Feedback needs field 4 "1" and field 11 parsing as a 16-bit number; empty attributes write
  // nothing.
  if (AppField(m, event, 4) != "1") return;
  const auto source = ToInt16(AppField(m, event, 11));
  if (!source) return;
  const std::string attributes = FeedbackAssignmentAttributes(*source);
  if (!attributes.empty()) AppendLevelLine(out, level, "<assignment " + attributes + " />");
}

// One key as a button control; `afterFeedback` runs right before the assignment list closes.
template <class AfterFeedback>
void writeKeyButton(std::string& out, const Model& m, const DescriptorKey& k, ButtonKind kind, GuidSource& guids,
                    AfterFeedback afterFeedback) {
  const int e = k.event;
  // Room buttons sit four levels deeper than global and scene buttons because they are nested
  // inside area, room and combination.
  const int base = kind == ButtonKind::Room ? 9 : 5;
  const int inner = base + 1;
  const int titleLevel = kind == ButtonKind::Scene ? 4 : inner;
  AppendLevelLine(out, base, "<control type=\"button\" id=\"" + NewGuidText(guids) + "\">");
  const std::string_view otherText = AppField(m, e, 2);
  // Field 2 "0" takes the key text, "1" takes field 7, and any other value writes no title.
  if (otherText == "0") AppendLevelLine(out, titleLevel, TitleLine(m.inputs.keyText[static_cast<std::size_t>(k.keyIndex)]));
  else if (otherText == "1") AppendLevelLine(out, titleLevel, TitleLine(AppField(m, e, 7)));
  if (kind == ButtonKind::Global) AppendLevelLine(out, inner, subtitleLine("Globale Taste"));
  std::string icon;
  // Scenes always get the scene icon; global keys, and room keys with field 6 "0", get the key's
  // own icon; room keys with field 6 "1" get the scene icon; otherwise there is none.
  if (kind == ButtonKind::Scene) icon = kSceneIcon;
  else if (kind == ButtonKind::Global || AppField(m, e, 6) == "0") icon = keyIconLine(m, e);
  else if (AppField(m, e, 6) == "1") icon = kSceneIcon;
  if (!icon.empty()) AppendLevelLine(out, titleLevel, icon);
  // Scene buttons get neither confirmations nor feedback.
  if (kind != ButtonKind::Scene) writeConfirmations(out, m, e, inner);
  const int listLevel = kind == ButtonKind::Room ? 10 : 6;
  AppendLevelLine(out, listLevel, "<assignmentList>");
  const std::string module = Dec(k.module);
  const std::string channel = Dec(k.channel);
  // Only room assignments carry a channel class.
  if (kind == ButtonKind::Room)
    AppendLevelLine(out, 11,
                    "<assignment moduleClass=\"masterInModule\" moduleIndex=\"" + module +
                        "\" channelClass=\"masterInModuleChannel\" channelIndex=\"" + channel + "\" direction=\"tx\" />");
  else
    AppendLevelLine(out, kind == ButtonKind::Global ? 6 : 7,
                    "<assignment moduleClass=\"masterInModule\" moduleIndex=\"" + module + "\" channelIndex=\"" +
                        channel + "\" direction=\"tx\" />");
  if (kind != ButtonKind::Scene) writeFeedback(out, m, e, kind == ButtonKind::Room ? 11 : 7);
  // For room buttons this collects the key's dimmer and blind links, so sliders and blinds take
  // their places in button order.
  afterFeedback();
  AppendLevelLine(out, listLevel, "</assignmentList>");
  AppendLevelLine(out, base, "</control>");
}

// A room climate control for thermostat t; t 3 gives the title "TH3: " followed by its name.
void writeThermostat(std::string& out, const Model& m, int t) {
  const auto i = static_cast<std::size_t>(t);
  AppendLevelLine(out, 5, "<control type=\"roomClimateControl\">");
  AppendLevelLine(out, 6, TitleLine("TH" + Dec(t) + ": " + m.functions.thermostatName[i]));
  AppendLevelLine(out, 6, subtitleLine("Aktuelle Temperatur"));
  AppendLevelLine(out, 6, "<assignmentList>");
  AppendLevelLine(out, 7,
                  "<assignment moduleClass=\"masterRoomClimateModule\" moduleIndex=\"" + Dec(t) +
                      "\" direction=\"rx;tx\" />");
  AppendLevelLine(out, 6, "</assignmentList>");
  AppendLevelLine(out, 5, "</control>");
}

// Fixed texts of a global navigation frame; opening and closing are the comment lines framed
// writes around it.
struct Frame {
  std::string_view subtype, title, subtitle, icon, opening, closing;
};

const Frame kClockFrame{"timers", "Schaltuhren", "Manuelle Auswahl", "icon_feedback_10002",
                        "<!-- Schaltuhrauswahltasten  ab hier +++++++++++++++++++++++++++++ -->",
                        "<!-- Schaltuhrauswahltasten bis hier +++++++++++++++++++++++++++++ -->"};
const Frame kGlobalFrame{"functions", "Funktionen", "Schnellzugriff", "icon_feedback_10000",
                         "<!-- Globale Tasten ab hier +++++++++++++++++++++++++++++ -->",
                         "<!-- Globale Tasten bis hier +++++++++++++++++++++++++++++ -->"};
const Frame kSceneFrame{"scenes", "Szenen", "Schnellzugriff", "icon_feedback_00001",
                        "<!-- Globale Szenen ab hier +++++++++++++++++++++++++++++ -->",
                        "<!-- Globale Szenen bis hier +++++++++++++++++++++++++++++ -->"};

// Leaves the subview and section open; closeFrame must follow to close both and the control.
void openFrame(std::string& out, const Frame& f, std::string_view title, std::string_view subtitle) {
  AppendLevelLine(out, 2, "<control type=\"navigation\" subtype=\"" + std::string(f.subtype) + "\">");
  AppendLevelLine(out, 3, TitleLine(title));
  AppendLevelLine(out, 3, subtitleLine(subtitle));
  AppendLevelLine(out, 3, "<icon source=\"" + std::string(f.icon) + "_#.png\" states=\"4\" />");
  AppendLevelLine(out, 3, "<subview>");
  AppendLevelLine(out, 4, "<section>");
  AppendLevelLine(out, 5, TitleLine("Global"));
}

void closeFrame(std::string& out) {
  AppendLevelLine(out, 4, "</section>");
  AppendLevelLine(out, 3, "</subview>");
  AppendLevelLine(out, 2, "</control>");
}

// A frame around controls: the opening comment, the frame, the controls, the closing comment, an empty line.
std::string framed(const Frame& f, const std::string& controls) {
  std::string out;
  AppendLevelLine(out, 0, f.opening);
  openFrame(out, f, f.title, f.subtitle);
  out += controls;
  closeFrame(out);
  AppendLevelLine(out, 0, f.closing);
  AppendLevelLine(out, 0, "");
  return out;
}

struct ClockConfirmation {
  std::string message;
  std::string_view transition;
};

// The subtitle suffix and the confirmations of a clock key by the clock's operating mode 1..4.
std::pair<std::string_view, std::vector<ClockConfirmation>> clockMode(int mode) {
  // Shared by both confirmations of mode 4.
  const std::string dated = ansi(" (nur möglich, wenn Datum im Sequenzer heute oder in der Vergangenheit liegt)?");
  switch (mode) {
    // Modes 1 and 2 give one "all" confirmation; mode 3 and the default give switch-on and
    // switch-off ones. The caller passes only 1 to 4, so the default stands for 4.
    case 1: return {" - dauernd ein", {{" ist nicht manuell bedienbar!", "all"}}};
    case 2: return {" - nur nach Datum", {{" ist nicht manuell bedienbar!", "all"}}};
    case 3: return {" - nur manuell", {{" wirklich einschalten?", "off:on"}, {" wirklich ausschalten?", "on:off"}}};
    default:
      return {" - nach Datum und manuell",
              {{" wirklich einschalten" + dated, "off:on"}, {" wirklich ausschalten" + dated, "on:off"}}};
  }
}

std::string clockPart(const Model& m, GuidSource& guids, DescriptorProgress& progress, bool& present) {
  progress.append("\r\nUhr-Tasten ");
  std::string controls;
  // Clocks 0 and 1 are weekly, 2 and 3 daily, numbered S1 to S4; a mode outside 1 to 4 skips the
  // clock without a mark.
  for (int c = 0; c < 4; ++c) {
    const int mode = m.functions.sequencerClockMode[static_cast<std::size_t>(c)];
    if (mode < 1 || mode > 4) continue;
    const auto [suffix, confirmations] = clockMode(mode);
    // Example c 2 gives "Tagesschaltuhr S3".
    const std::string n = std::string(c < 2 ? "Wochenschaltuhr S" : "Tagesschaltuhr S") + Dec(c + 1);
    AppendLevelLine(controls, 5, "<control type=\"button\" id=\"" + NewGuidText(guids) + "\">");
    AppendLevelLine(controls, 6, TitleLine(m.functions.clockName[static_cast<std::size_t>(c)]));
    AppendLevelLine(controls, 6, "<confirmationList>");
    for (const ClockConfirmation& cc : confirmations)
      AppendLevelLine(controls, 7,
                      "<confirmation keyOk=\"" + EncodeXmlText("OK") + "\" keyAbort=\"" + EncodeXmlText("Abbrechen") + "\" message=\"" +
                          EncodeXmlText(n + cc.message) + "\" transition=\"" + std::string(cc.transition) + "\" />");
    AppendLevelLine(controls, 6, "</confirmationList>");
    AppendLevelLine(controls, 6, "<subtitle>" + EncodeXmlText(n) + std::string(suffix) + "</subtitle>");
    AppendLevelLine(controls, 6, "<icon source=\"icon_feedback_10002_#.png\" states=\"0;4\" />");
    AppendLevelLine(controls, 6, "<assignmentList>");
    AppendLevelLine(controls, 6,
                    "<assignment moduleClass=\"masterTimeSwitchModule\" moduleIndex=\"" + Dec(c) +
                        "\" perform=\"toggle\" direction=\"rx;tx\" />");
    AppendLevelLine(controls, 6, "</assignmentList>");
    AppendLevelLine(controls, 5, "</control>");
    // The frame is built even with no clock; appendPresent then drops it because the flag stays
    // false.
    present = true;
    progress.mark();
  }
  return framed(kClockFrame, controls);
}

// The global keys or the global scenes: the combinations with an area in index order, their selected keys.
std::string globalButtonsPart(const Model& m, GuidSource& guids, DescriptorProgress& progress, ButtonKind kind,
                              bool& present) {
  progress.append(kind == ButtonKind::Global ? "\r\nGlobale Tasten " : "\r\nGlobale Szenen ");
  std::string controls;
  // These parts follow combination index order, not tree order; each combination with an area gets
  // a mark whether or not it has a selected key.
  for (int c = 0; c < kCombinations; ++c) {
    if (m.inputs.combinationArea[static_cast<std::size_t>(c)].empty()) continue;
    progress.mark();
    for (const DescriptorKey& k : CombinationKeys(m, c)) {
      if (!selected(m, k.event, kind)) continue;
      writeKeyButton(controls, m, k, kind, guids, [] {});
      present = true;
    }
  }
  return framed(kind == ButtonKind::Global ? kGlobalFrame : kSceneFrame, controls);
}

std::string thermostatPart(const Model& m, DescriptorProgress& progress, bool& present) {
  const FunctionsData& f = m.functions;
  progress.append("\r\nThermostaten ");
  // present turns true when any thermostat is in use, whatever its show setting.
  for (int t = 0; t < kThermostats; ++t) present = present || ThermostatInUse(f, t);
  std::string out;
  AppendLevelLine(out, 0, "<!-- Thermostaten ab hier +++++++++++++++++++++++++++++ -->");
  // The comment lines are written either way; only the frame depends on present.
  if (present) openFrame(out, Frame{"roomregulations", "", "", "icon_feedback_03000", "", ""}, "Raumregulierung",
                         ansi("Übersicht"));
  for (int t = 0; t < kThermostats; ++t) {
    const auto i = static_cast<std::size_t>(t);
    // Shown only when in use and the show field parses to exactly 1.
    if (!ThermostatInUse(f, t) || ToInt16(f.thermostatShowInWebApp[i]) != std::optional<std::int16_t>(1)) continue;
    writeThermostat(out, m, t);
    progress.mark();
  }
  if (present) closeFrame(out);
  AppendLevelLine(out, 0, "<!-- Thermostaten bis hier +++++++++++++++++++++++++++++ -->");
  return out;
}

// Holds the rendered global parts; appendPresent writes them as scenes, keys, thermostats, clocks,
// regardless of the order they were built in.
struct GlobalParts {
  std::string scenes, keys, thermostats, clocks;
  bool scenesPresent = false, keysPresent = false, thermostatsPresent = false, clocksPresent = false;
  bool any() const { return scenesPresent || keysPresent || thermostatsPresent || clocksPresent; }
  void appendPresent(std::string& out) const {
    if (scenesPresent) out += scenes;
    if (keysPresent) out += keys;
    if (thermostatsPresent) out += thermostats;
    if (clocksPresent) out += clocks;
  }
};

// The areas part: areas, rooms and combinations in tree order with their buttons, thermostats, cameras,
// sliders and blinds.
class AreasBuilder {
 public:
  AreasBuilder(const Model& m, GuidSource& guids, const GlobalParts& globals)
      : m_(m), in_(m.inputs), guids_(guids), globals_(globals) {}

  std::string build(const std::vector<int>& order, DescriptorProgress& progress) {
    progress.append("\r\nNormale Tasten und Kameras ");
    AppendLevelLine(out_, 0, "<!-- Normale Tasten ab hier +++++++++++++++++++++++++++++ -->");
    for (std::size_t n = 0; n < order.size(); ++n) {
      progress.mark();
      const int c = order[n];
      const auto ci = static_cast<std::size_t>(c);
      int thermostat = -1;
      // shown also reports the thermostat linked to the combination, or leaves -1.
      if (shown(c, thermostat)) {
        // A new area starts when none is open or the area text changes; the room is closed first
        // so the nesting stays balanced.
        if (!areaOpen_ || in_.combinationArea[ci] != area_) {
          closeRoom();
          closeArea();
          openArea(c);
        }
        writeCombination(c, thermostat);
      }
      const bool last = n + 1 == order.size();
      // The room closes when the next combination in tree order has different room text, or after
      // the last one, even if this combination was not shown.
      if (roomOpen_ && (last || in_.combinationRoom[static_cast<std::size_t>(order[n + 1])] != room_)) closeRoom();
    }
    // Closes the final area; a no-op when no combination was shown.
    closeArea();
    AppendLevelLine(out_, 0, "<!-- Normale Tasten bis hier +++++++++++++++++++++++++++++ -->");
    AppendLevelLine(out_, 0, "");
    return out_;
  }

 private:
  bool shown(int c, int& thermostat) const {
    // Shown when any key outside a virtual thermostat slot is visible and not of type "1", when
    // the first slot is a camera, or when a thermostat is linked.
    bool show = false;
    for (const DescriptorKey& k : CombinationKeys(m_, c))
      if (slotType(m_, k.slot) != kVirtualThermostatType && AppField(m_, k.event, 0) != "0" &&
          AppField(m_, k.event, 1) != "1")
        show = true;
    const std::int16_t first = slotType(m_, c * kSlotsPerCombination);
    if (first >= kFirstWebAppCameraType && first <= kLastWebAppCameraType) show = true;
    const FunctionsData& f = m_.functions;
    for (int p = 0; p < kSlotsPerCombination; ++p) {
      const std::string& address = in_.slotAddress[static_cast<std::size_t>(c * kSlotsPerCombination + p)];
      if (address.empty()) continue;
      for (int t = 0; t < kThermostats; ++t) {
        const auto i = static_cast<std::size_t>(t);
        // An enabled thermostat whose sensor address equals a slot address links here; with
        // several matches the last thermostat number wins.
        if (f.thermostatEnabled[i] == "1" && f.thermostatSensorAddress[i] == address) thermostat = t;
      }
    }
    return show || thermostat >= 0;
  }

  void openArea(int c) {
    const std::string& area = in_.combinationArea[static_cast<std::size_t>(c)];
    areaOpen_ = true;
    area_ = area;
    AppendLevelLine(out_, 3, "<control type=\"navigation\" subtype=\"area\" id=\"" + NewGuidText(guids_) + "\">");
    AppendLevelLine(out_, 4, TitleLine(TitlePart(area)));
    AppendLevelLine(out_, 4, subtitleLine(SubtitlePart(area)));
    AppendLevelLine(out_, 4, "<subview>");
    AppendLevelLine(out_, 5, "<section>");
    AppendLevelLine(out_, 6, TitleLine(globals_.any() ? "Global" : "Bereiche"));
    // Reset so every area gets its own copy of the global parts.
    globalsInserted_ = false;
  }

  void closeArea() {
    if (!areaOpen_) return;
    AppendLevelLine(out_, 5, "</section>");
    AppendLevelLine(out_, 4, "</subview>");
    AppendLevelLine(out_, 3, "</control>");
    areaOpen_ = false;
  }

  void writeCombination(int c, int thermostat) {
    const auto ci = static_cast<std::size_t>(c);
    // The first combination of an area inserts the global parts, ends the global section and opens
    // the rooms section.
    if (!globalsInserted_ && globals_.any()) {
      globals_.appendPresent(out_);
      AppendLevelLine(out_, 5, "</section>");
      AppendLevelLine(out_, 5, "<section type=\"rooms\">");
      AppendLevelLine(out_, 6, TitleLine(ansi("Räume")));
      globalsInserted_ = true;
    }
    const std::string& room = in_.combinationRoom[ci];
    // A new room opens its navigation control; the same room instead closes the previous
    // combination's section.
    if (!roomOpen_ || room != room_) {
      roomOpen_ = true;
      room_ = room;
      AppendLevelLine(out_, 6, "<control type=\"navigation\" subtype=\"room\" id=\"" + NewGuidText(guids_) + "\">");
      AppendLevelLine(out_, 7, TitleLine(TitlePart(room)));
      AppendLevelLine(out_, 7, subtitleLine(SubtitlePart(room)));
      AppendLevelLine(out_, 7, "<subview>");
    } else {
      AppendLevelLine(out_, 8, "</section>");
    }
    // closeRoom takes area and room texts for the slider and blind subtitles from this last
    // combination.
    roomCombination_ = c;
    AppendLevelLine(out_, 8, "<section>");
    const std::string& name = in_.combinationName[ci];
    const std::string subtitle = SubtitlePart(name);
    // With a subtitle the title reads "name - subtitle".
    AppendLevelLine(out_, 9,
                    subtitle.empty() ? TitleLine(TitlePart(name))
                                     : "<title>" + EncodeXmlText(TitlePart(name)) + " - " + EncodeXmlText(subtitle) + "</title>");
    const std::int16_t first = slotType(m_, c * kSlotsPerCombination);
    if (thermostat >= 0 && m_.functions.thermostatShowInWebApp[static_cast<std::size_t>(thermostat)] == "1") {
      writeThermostat(out_, m_, thermostat);
      // Unless the first slot is a virtual thermostat, the thermostat gets its own section and the
      // buttons start a new one.
      if (first != kVirtualThermostatType) {
        AppendLevelLine(out_, 8, "</section>");
        AppendLevelLine(out_, 8, "<section>");
      }
    }
    if (first >= kFirstWebAppCameraType && first <= kLastWebAppCameraType) writeCamera(first - kFirstWebAppCameraType);
    for (const DescriptorKey& k : CombinationKeys(m_, c)) {
      if (slotType(m_, k.slot) == kVirtualThermostatType || !selected(m_, k.event, ButtonKind::Room)) continue;
      writeKeyButton(out_, m_, k, ButtonKind::Room, guids_, [&] { collectLinks(k.event); });
    }
  }

  void writeCamera(int n) {
    AppendLevelLine(out_, 9, "<control type=\"ipcamControl\">");
    AppendLevelLine(out_, 10, TitleLine(in_.webAppCameraTitle[static_cast<std::size_t>(n)]));
    AppendLevelLine(out_, 10, subtitleLine("Kamera"));
    AppendLevelLine(out_, 10, "<media type=\"livevideo\" lifetime=\"0\" />");
    AppendLevelLine(out_, 10, "<assignmentList>");
    AppendLevelLine(out_, 11,
                    "<assignment moduleClass=\"masterCgiModule\" moduleIndex=\"" + Dec(n) + "\" direction=\"rx;tx\"/>");
    AppendLevelLine(out_, 10, "</assignmentList>");
    AppendLevelLine(out_, 9, "</control>");
  }

  // The dimmer channels and motor outputs a room key acts on: a channel's place follows its last reference
  // (and takes that key's icon), a blind's place its first.
  void collectLinks(int event) {
    // Each nonzero dimmer entry gives the channel the next place and this key's field 9 icon, so a
    // later key overwrites both.
    const ActionTableSet& keys = m_.actions.keys;
    for (int ch = 0; ch < ActionTableSet::kDimmerChannels; ++ch)
      for (int plane = 0; plane < ActionTableSet::kDimmerPlanes; ++plane)
        if (keys.dimmer.get(event, ch, plane) != 0) {
          sliderOrder_[static_cast<std::size_t>(ch)] = sliderCounter_++;
          sliderIcon_[static_cast<std::size_t>(ch)] = AppField(m_, event, 9);
        }
    // Only codes 11 to 16 count, and only the first reference sets a place; offset puts the second
    // table's outputs after the switch outputs.
    auto blind = [&](const LinkTable& table, int outputs, int offset) {
      for (int o = 0; o < outputs; ++o) {
        const std::int16_t code = table.get(event, o, 0);
        auto& place = blindOrder_[static_cast<std::size_t>(offset + o)];
        if (code >= 11 && code <= 16 && place < 0) place = blindCounter_++;
      }
    };
    blind(keys.regSwitch, ActionTableSet::kSwitchOutputs, 0);
    blind(keys.dezSwitch, ActionTableSet::kDezOutputs, ActionTableSet::kSwitchOutputs);
  }

  // The targets of a list with a place, in the order of their places; the list is emptied.
  template <std::size_t N>
  static std::vector<int> takeInOrder(std::array<long, N>& places) {
    // A place of -1 means unused; the fill resets every entry for the next room.
    std::vector<int> targets;
    for (std::size_t i = 0; i < N; ++i)
      if (places[i] >= 0) targets.push_back(static_cast<int>(i));
    std::sort(targets.begin(), targets.end(),
              [&](int a, int b) { return places[static_cast<std::size_t>(a)] < places[static_cast<std::size_t>(b)]; });
    places.fill(-1);
    return targets;
  }

  // Closes the last combination's section, writes the room's sliders and blinds in their collected
  // order, then closes the room.
  void closeRoom() {
    if (!roomOpen_) return;
    const auto rc = static_cast<std::size_t>(roomCombination_);
    const std::string subtitle = "<subtitle>" + EncodeXmlText(in_.combinationArea[rc]) + " -" + EncodeXmlText(in_.combinationRoom[rc]) +
                                 "</subtitle>";
    AppendLevelLine(out_, 8, "</section>");
    if (sliderCounter_ > 0) {
      AppendLevelLine(out_, 4, "<section>");
      for (int ch : takeInOrder(sliderOrder_)) {
        AppendLevelLine(out_, 5, "<control type=\"slider\" id=\"" + NewGuidText(guids_) + "\">");
        AppendLevelLine(out_, 6, TitleLine(m_.actuators.dimmerOutputText[static_cast<std::size_t>(ch)]));
        AppendLevelLine(out_, 6, subtitle);
        AppendLevelLine(out_, 6,
                        "<icon source=\"" + EncodeXmlText(sliderIcon_[static_cast<std::size_t>(ch)]) + "_#.png\" states=\"0;4\" />");
        AppendLevelLine(out_, 6, "<assignmentList>");
        // Channel ch maps to module ch/4, channel ch%4; ch 9 gives module 2, channel 1.
        AppendLevelLine(out_, 7,
                        "<assignment moduleClass=\"masterDimModule\" moduleIndex=\"" + Dec(ch / 4) +
                            "\" channelIndex=\"" + Dec(ch % 4) + "\" direction=\"rx;tx\" />");
        AppendLevelLine(out_, 6, "</assignmentList>");
        AppendLevelLine(out_, 5, "</control>");
      }
      AppendLevelLine(out_, 4, "</section>");
      // Counters restart so the next room's places begin at zero.
      sliderCounter_ = 0;
    }
    if (blindCounter_ > 0) {
      AppendLevelLine(out_, 4, "<section>");
      for (int o : takeInOrder(blindOrder_)) {
        // Indices below kSwitchOutputs use module o/8, channel o%8; the rest use d, giving module
        // d/2, channel d%2, so d 5 gives module 2, channel 1.
        const bool reg = o < ActionTableSet::kSwitchOutputs;
        const int d = o - ActionTableSet::kSwitchOutputs;
        AppendLevelLine(out_, 5, "<control type=\"blind\">");
        AppendLevelLine(out_, 6,
                        TitleLine(reg ? m_.actuators.switchOutputText[static_cast<std::size_t>(o)]
                                      : m_.actuators.dezOutputText[static_cast<std::size_t>(d)]));
        AppendLevelLine(out_, 6, subtitle);
        AppendLevelLine(out_, 6, "<assignmentList>");
        AppendLevelLine(out_, 7,
                        reg ? "<assignment moduleClass=\"masterBlindModule\" moduleIndex=\"" + Dec(o / 8) +
                                  "\"  channelClass=\"masterBlindModuleChannel\" channelIndex=\"" + Dec(o % 8) +
                                  "\" direction=\"rx;tx\" />"
                            : "<assignment moduleClass=\"masterInModule\" moduleIndex=\"" + Dec(d / 2) +
                                  "\" channelClass=\"masterBlindModuleChannel\" channelIndex=\"" + Dec(d % 2) +
                                  "\" direction=\"rx;tx\" />");
        AppendLevelLine(out_, 6, "</assignmentList>");
        AppendLevelLine(out_, 5, "</control>");
      }
      AppendLevelLine(out_, 4, "</section>");
      blindCounter_ = 0;
    }
    AppendLevelLine(out_, 7, "</subview>");
    AppendLevelLine(out_, 6, "</control>");
    AppendLevelLine(out_, 0, "");
    roomOpen_ = false;
  }

  const Model& m_;
  const InputsData& in_;
  GuidSource& guids_;
  const GlobalParts& globals_;
  std::string out_;
  // Opening and closing state that carries from one combination to the next across build.
  bool areaOpen_ = false, roomOpen_ = false, globalsInserted_ = false;
  std::string area_, room_;
  int roomCombination_ = 0;
  // Places per dimmer channel and per output, -1 while unused.
  std::array<long, ActionTableSet::kDimmerChannels> sliderOrder_ = filled<ActionTableSet::kDimmerChannels>();
  std::array<std::string, ActionTableSet::kDimmerChannels> sliderIcon_;
  std::array<long, ActionTableSet::kSwitchOutputs + ActionTableSet::kDezOutputs> blindOrder_ =
      filled<ActionTableSet::kSwitchOutputs + ActionTableSet::kDezOutputs>();
  // Give increasing places within one room.
  long sliderCounter_ = 0, blindCounter_ = 0;

  template <std::size_t N>
  static std::array<long, N> filled() {
    std::array<long, N> a;
    a.fill(-1);
    return a;
  }
};

}  // namespace

std::string BuildWebAppDescriptor(const Model& m, GuidSource& guids, DescriptorProgress& progress) {
  // Ordering runs first so its progress text precedes the global parts.
  const std::vector<int> order = CombinationTreeOrder(m, progress);
  // The builder keeps a reference to g, so every global part must be complete before it runs.
  GlobalParts g;
  g.clocks = clockPart(m, guids, progress, g.clocksPresent);
  g.keys = globalButtonsPart(m, guids, progress, ButtonKind::Global, g.keysPresent);
  g.thermostats = thermostatPart(m, progress, g.thermostatsPresent);
  g.scenes = globalButtonsPart(m, guids, progress, ButtonKind::Scene, g.scenesPresent);
  const std::string areas = AreasBuilder(m, guids, g).build(order, progress);

  std::string doc;
  // A UTF-8 byte order mark precedes the XML declaration.
  AppendLevelLine(doc, 0, std::string(kUtf8Bom) + "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>");
  AppendLevelLine(doc, 0, "<webappDescriptor xmlns=\"urn:kelvaro-ch:webappDescriptor-1-0\">");
  AppendLevelLine(doc, 0, "<view type=\"home\">");
  AppendLevelLine(doc, 0, TitleLine(m.inputs.installationTitle));
  // The global section is written only when at least one part holds a control.
  if (g.any()) {
    AppendLevelLine(doc, 1, "<section type=\"global\">");
    AppendLevelLine(doc, 2, TitleLine("Global"));
    g.appendPresent(doc);
    AppendLevelLine(doc, 1, "</section>");
  }
  AppendLevelLine(doc, 1, "<section type=\"areas\">");
  doc += areas;
  AppendLevelLine(doc, 2, TitleLine("Bereiche"));
  AppendLevelLine(doc, 1, "</section>");
  AppendLevelLine(doc, 0, "</view>");
  // An empty weather view with a fixed id.
  AppendLevelLine(doc, 0, "<view type=\"weather\" id=\"" + std::string(kWeatherViewId) + "\">");
  AppendLevelLine(doc, 0, "</view>");
  AppendLevelLine(doc, 0, "</webappDescriptor>");
  progress.append("\r\n\r\nOK\r\n");
  return doc;
}

}  // namespace zav
