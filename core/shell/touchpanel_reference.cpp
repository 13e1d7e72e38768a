/*
 * Builds the touch-panel reference texts. The input side lists each named combination in tree
 * order, then the keys and inputs of its 16 device slots with the groups of their events. The
 * output side lists named switch and motor outputs and dimmer channels with their feedback groups.
 * TouchpanelGroupText turns every event number into group text. Key events derive from a slot's
 * bus address times four, switch outputs start at event 1024 and dimmer channels at 1536.
 */
#include "shell/touchpanel_reference.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"

namespace zav {

namespace {

constexpr const char* kRefEol = "\r\n";
constexpr const char* kRule = "================================";
constexpr const char* kSeparator = "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -";
constexpr const char* kLongSeparator = "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -";
constexpr const char* kIndent = "   ";

void refLine(std::string& out, std::string_view text = {}) { out.append(text).append(kRefEol); }

void heading(std::string& out, std::string_view title) {
  refLine(out, kRule);
  refLine(out, title);
  refLine(out, kRule);
}

// The positive number of a key part, written exactly as the tree writes it (digits, no leading zero).
std::optional<int> keyNumber(std::string_view t) {
  // Five digits at most keeps v within int. An empty part or a leading zero is rejected, so
  // "a01b1c1" yields nothing.
  if (t.empty() || t.size() > 5 || t[0] == '0') return std::nullopt;
  int v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

// n, m and k of a key "a<n>b<m>c<k>"; nothing for a key the tree would not write.
std::optional<std::array<int, 3>> splitTreeKey(std::string_view key) {
  // "a1b1c1" is the shortest valid key. find takes the first 'b' and the first 'c', and every part
  // between them must be digits only.
  if (key.size() < 6 || key[0] != 'a') return std::nullopt;
  const auto b = key.find('b');
  const auto c = key.find('c');
  if (b == std::string_view::npos || c == std::string_view::npos || c < b) return std::nullopt;
  const auto n = keyNumber(key.substr(1, b - 1));
  const auto mm = keyNumber(key.substr(b + 1, c - b - 1));
  const auto k = keyNumber(key.substr(c + 1));
  if (!n || !mm || !k) return std::nullopt;
  return std::array<int, 3>{*n, *mm, *k};
}

// The events of device types with edges (two marker lines per key) and of eight-input modules.
enum class Layout { Edges2, Edges4, Inputs8, Keys };

// Any device type not listed falls to Keys, which writes one line per non-empty key text.
Layout layoutOf(std::int16_t type) {
  switch (type) {
    case 45: case 89: case 103: case 118: return Layout::Edges2;
    case 69: return Layout::Edges4;
    case 72: case 76: case 94: return Layout::Inputs8;
    default: return Layout::Keys;
  }
}

void slotLines(std::string& out, const InputsData& in, std::size_t slot) {
  // A slot whose address text is not a whole number in 0..kInputAddresses-1 gets no event numbers.
  const auto address = ParseWholeNumber(in.slotAddress[slot], 0, kInputAddresses - 1);
  // Each slot owns eight key texts, so slot 3 reads keyText[24..31].
  const std::size_t keyBase = slot * 8;
  const Layout layout = layoutOf(in.slotDeviceType[slot]);
  if (layout == Layout::Keys) {
    for (std::size_t k = 0; k < 8; ++k) {
      const std::string& text = in.keyText[keyBase + k];
      if (text.empty()) continue;
      std::string l = kIndent + text;
      // Without a bus address no event number belongs to the key.
      if (address) l += " ---> " + TouchpanelGroupText(static_cast<int>(*address * 4 + static_cast<int>(k)));
      refLine(out, l);
    }
    return;
  }
  // Edge and input layouts write nothing without an address, whereas plain keys still list their
  // texts.
  if (!address) return;
  const int a4 = static_cast<int>(*address) * 4;
  const int keys = layout == Layout::Edges2 ? 2 : layout == Layout::Edges4 ? 4 : 8;
  for (int k = 0; k < keys; ++k) {
    refLine(out, kIndent + in.keyText[keyBase + static_cast<std::size_t>(k)]);
    // Key k uses two consecutive events for its two edges. With address 5, key 1 gives events 22
    // and 23, "GR16" and "GR17". Eight-input modules add a third event at a4+16+k.
    refLine(out, " /---> " + TouchpanelGroupText(a4 + 2 * k));
    refLine(out, " \\---> " + TouchpanelGroupText(a4 + 2 * k + 1));
    if (layout == Layout::Inputs8) refLine(out, " ----> " + TouchpanelGroupText(a4 + 16 + k));
  }
}

}  // namespace

std::string TouchpanelGroupText(int e) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  return "GR" + std::to_string(e / 16) + kHex[e % 16];
}

std::vector<int> TouchpanelCombinationOrder(const Model& m) {
  const auto& in = m.inputs;
  std::vector<std::tuple<int, int, int, int>> found;
  for (int c = 0; c < kCombinations; ++c) {
    const auto i = static_cast<std::size_t>(c);
    if (in.combinationArea[i].empty()) continue;
    // A combination with an area name but a key the tree would not write is left out of the
    // reference.
    if (auto nmk = splitTreeKey(in.combinationTreeKey[i])) found.emplace_back((*nmk)[0], (*nmk)[1], (*nmk)[2], c);
  }
  // Tuples sort by n, then m, then k; the combination index only breaks ties between equal keys.
  std::sort(found.begin(), found.end());
  std::vector<int> order;
  order.reserve(found.size());
  for (const auto& f : found) order.push_back(std::get<3>(f));
  return order;
}

TouchpanelReference BuildTouchpanelReference(const Model& m) {
  const auto& in = m.inputs;
  TouchpanelReference r;
  heading(r.inputs, "TASTEN UND EINGAENGE");
  for (int c : TouchpanelCombinationOrder(m)) {
    const auto i = static_cast<std::size_t>(c);
    refLine(r.inputs, in.combinationArea[i] + " // " + in.combinationRoom[i] + " // " + in.combinationName[i]);
    // Combination c owns device slots c*16 to c*16+15.
    for (std::size_t p = 0; p < 16; ++p) slotLines(r.inputs, in, i * 16 + p);
    refLine(r.inputs, kSeparator);
  }

  const auto& a = m.actuators;
  heading(r.outputs, ansi("Rückmeldungen SWITCH/MOTOR"));
  // pending records that an output line was written since the last separator. So a separator
  // appears at an 8-output boundary only after a group with named outputs, never before the first
  // line and never after the last.
  bool pending = false;
  for (std::size_t s = 0; s < ActuatorsData::kSwitchOutputs; ++s) {
    if (s % 8 == 0 && pending) {
      refLine(r.outputs, kSeparator);
      pending = false;
    }
    if (a.switchOutputText[s].empty()) continue;
    // Output s is shown as module s/8 in two digits and channel s%8: s = 10 gives "o01-2" and
    // event 1034, "GR64A".
    refLine(r.outputs, "o" + PadTwoDigits(static_cast<int>(s / 8)) + "-" + std::to_string(s % 8) + ": " +
                        a.switchOutputText[s] + " ---> " + TouchpanelGroupText(1024 + static_cast<int>(s)));
    pending = true;
  }
  refLine(r.outputs);
  refLine(r.outputs);
  heading(r.outputs, ansi("Rückmeldungen DIMMER"));
  pending = false;
  for (std::size_t d = 0; d < ActuatorsData::kDimmerChannels; ++d) {
    if (d % 4 == 0 && pending) {
      refLine(r.outputs, kLongSeparator);
      pending = false;
    }
    if (a.dimmerOutputText[d].empty()) continue;
    // Dimmer modules have four channels each: d = 6 gives "d01-2" and event 1542, "GR966".
    refLine(r.outputs, "d" + PadTwoDigits(static_cast<int>(d / 4)) + "-" + std::to_string(d % 4) + ": " +
                        a.dimmerOutputText[d] + " ---> " + TouchpanelGroupText(1536 + static_cast<int>(d)));
    pending = true;
  }
  return r;
}

}  // namespace zav
