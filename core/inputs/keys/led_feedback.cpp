/*
 * Builds the lists of LED feedback sources and searches the sources an input event acts on, all as
 * text plus LedFeedbackCode pairs. Codes share one number space: REG switch outputs from 0, dimmer
 * channels from kDimmerInputBase, the two fixed LED entries, audio states from 642 and decentral
 * outputs from kDezInputBase. BuildLedFeedbackList reads the actuator tables, SearchLedFeedback
 * reads the key action rows of one event, and LedJumpRange and LedJumpEntry pick a list entry by
 * these code ranges.
 */
#include "inputs/keys/led_feedback.h"

#include <array>

#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"

namespace zav {

namespace {

constexpr const char* kUnusable = "Nicht verwendbar!";
constexpr int kSwitchModules = static_cast<int>(ActuatorsData::kSwitchModules);
constexpr int kDimmerChannels = static_cast<int>(ActuatorsData::kDimmerChannels);
constexpr int kAudioSlots = static_cast<int>(ActuatorsData::kAudioSlots);

// Outputs of modules with these technology codes are listed as "Nicht verwendbar!".
bool isMotorModule(int technology) {
  return technology == 1 || technology == 2 || technology == 5 || technology == 6;
}

// Actions 1..4 count as switching an output; any other value does not.
bool switches(std::int16_t action) { return action >= 1 && action <= 4; }

// The label of audio device d, a dash and the state number, e.g. state 3 gives "<label>-3: ".
std::string audioEntryText(int device, int state) {
  return AudioSlotLabel(device) + "-" + Dec(state) + ": ";
}

// For every address the number of slots of push-button generation 3 that carry it (the decentral outputs
// are listed once per such slot).
std::array<int, kInputAddresses> dezSlotCounts(const Model& m) {
  std::array<int, kInputAddresses> counts{};
  const auto& in = m.inputs;
  for (std::size_t s = 0; s < static_cast<std::size_t>(kSlots); ++s) {
    // Only slots of generation 3 that have an address are counted.
    if (in.slotButtonGeneration[s] != 3 || in.slotAddress[s].empty()) continue;
    const auto a = ToInt16(in.slotAddress[s]);
    // An address that is not a number, or lies outside 0..kInputAddresses-1, is skipped.
    if (a && *a >= 0 && *a < kInputAddresses) ++counts[static_cast<std::size_t>(*a)];
  }
  return counts;
}

}  // namespace

std::vector<LedFeedbackEntry> BuildLedFeedbackList(const Model& m, bool onlyNamed, bool audioStates) {
  std::vector<LedFeedbackEntry> list{{"LED dauernd aus", kLedAlwaysOff}, {"LED dauernd ein", kLedAlwaysOn}};
  const auto& a = m.actuators;
  // With onlyNamed, unnamed usable sources and every unusable source are dropped; without it, all
  // are listed.
  const auto add = [&](int code, const std::string& label, std::string_view name, bool usable) {
    if (usable && onlyNamed && name.empty()) return;
    if (!usable && onlyNamed) return;
    list.push_back({label + ": " + (usable ? std::string(name) : std::string(kUnusable)), code});
  };
  for (int module = 0; module < kSwitchModules; ++module) {
    const bool motor = isMotorModule(CodedListCode(a.switchModuleTechnology[static_cast<std::size_t>(module)]));
    for (int c = 0; c < 8; ++c) {
      // Eight outputs per module: module 2, channel 3 is output 19, which is also its code.
      const int output = module * 8 + c;
      add(output, SwitchOutputLabel(output), a.switchOutputText[static_cast<std::size_t>(output)], !motor);
    }
  }
  const auto counts = dezSlotCounts(m);
  for (int address = 0; address < kInputAddresses; ++address) {
    const int technology = CodedListCode(a.dezActuatorTechnology[static_cast<std::size_t>(address)]);
    // Only technologies 40..42 carry decentral outputs.
    if (technology < 40 || technology > 42) continue;
    // The outputs are added once per counted slot, so an address carried by two generation 3 slots
    // appears twice.
    for (int n = 0; n < counts[static_cast<std::size_t>(address)]; ++n) {
      for (int o = 0; o < 2; ++o) {
        // Two outputs per address: address 5 gives outputs 10 and 11, codes kDezInputBase + 10 and
        // + 11.
        const int output = address * 2 + o;
        // Technology 40 makes both outputs usable, 42 only the first, 41 neither.
        const bool usable = technology == 40 || (technology == 42 && o == 0);
        add(kDezInputBase + output, DezOutputLabel(output), a.dezOutputText[static_cast<std::size_t>(output)],
            usable);
      }
    }
  }
  // Dimmer channels are always usable, so only onlyNamed with an empty name drops them.
  for (int channel = 0; channel < kDimmerChannels; ++channel)
    add(kDimmerInputBase + channel, DimmerChannelLabel(channel),
        a.dimmerOutputText[static_cast<std::size_t>(channel)], true);
  if (audioStates) {
    for (int d = 0; d < kAudioSlots; ++d) {
      const std::string location(a.upnpSlotLocation[static_cast<std::size_t>(d)]);
      if (onlyNamed && location.empty()) continue;
      for (int s = 0; s < 6; ++s) {
        std::string text = audioEntryText(d, s);
        // Without a location, only the label prefix is shown.
        if (!location.empty()) text += location + AudioStateWord(s);
        // Six codes per device: device 2, state 3 gives 642 + 12 + 3 = 657.
        list.push_back({std::move(text), kAudioStateCodeBase + d * 6 + s});
      }
    }
  }
  return list;
}

std::string AudioStateWord(int state) {
  static const char* const words[] = {" = Online", " = Transport", " = Mute", " = Hat Vorgänger",
                                      " = Hat Nachfolger", " = Lädt Favorit"};
  if (state < 0 || state > 5) return {};
  return ansi(words[state]);
}

int AudioStateOfAction(int audioAction) {
  switch (audioAction) {
    // Actions 2 and 3 give 1, 5 gives 4, 6 gives 3, and 7..9 give 2; anything else gives -1.
    case 2: case 3: return 1;
    case 5: return 4;
    case 6: return 3;
    case 7: case 8: case 9: return 2;
    default: return -1;
  }
}

LedFeedbackSearch SearchLedFeedback(const Model& m, int event) {
  LedFeedbackSearch r;
  // An event outside the table returns result 640 with no entries, not even the two fixed ones.
  if (event < 0 || event >= kInputEvents) return r;
  const auto& k = m.actions.keys;
  const auto& a = m.actuators;
  const auto reg = k.regSwitch.row(event, 0);
  const auto dez = k.dezSwitch.row(event, 0);
  // The dimmer row is read at column 2, the others at column 0.
  const auto level = k.dimmer.row(event, 2);
  const auto audio = k.audio.row(event, 0);
  // The first source in code order: REG switch outputs, dimmer channels, audio states, decentral outputs.
  const auto firstIndex = [](auto row, auto acts) {
    for (std::size_t i = 0; i < row.size(); ++i)
      if (acts(row[i])) return static_cast<int>(i);
    return -1;
  };
  const auto hasLevel = [](std::int16_t v) { return v > 0; };
  const auto hasState = [](std::int16_t v) { return AudioStateOfAction(v) >= 0; };
  // The first match in this chain sets the result, so one switched REG output wins over any dimmer
  // level, audio state or decentral output.
  if (const int o = firstIndex(reg, switches); o >= 0) {
    r.result = o;
  } else if (const int c = firstIndex(level, hasLevel); c >= 0) {
    r.result = kDimmerInputBase + c;
  } else if (const int d = firstIndex(audio, hasState); d >= 0) {
    // The audio code combines the device with the state its action maps to, as in the list.
    r.result = kAudioStateCodeBase + d * 6 + AudioStateOfAction(audio[static_cast<std::size_t>(d)]);
  } else if (const int o2 = firstIndex(dez, switches); o2 >= 0) {
    r.result = kDezInputBase + o2;
  }

  const auto found = [&](int code, std::string text) {
    r.entries.push_back({std::move(text), code});
    ++r.found;
  };
  // Each loop stops at the shorter of the action row and the text table.
  for (std::size_t o = 0; o < reg.size() && o < a.switchOutputText.size(); ++o)
    if (switches(reg[o]))
      found(static_cast<int>(o), SwitchOutputLabel(static_cast<int>(o)) + ": " + std::string(a.switchOutputText[o]));
  for (std::size_t o = 0; o < dez.size() && o < a.dezOutputText.size(); ++o)
    if (switches(dez[o]))
      found(kDezInputBase + static_cast<int>(o),
            DezOutputLabel(static_cast<int>(o)) + ": " + std::string(a.dezOutputText[o]));
  for (std::size_t c = 0; c < level.size() && c < a.dimmerOutputText.size(); ++c)
    if (level[c] > 0)
      found(kDimmerInputBase + static_cast<int>(c),
            DimmerChannelLabel(static_cast<int>(c)) + ": " + std::string(a.dimmerOutputText[c]));
  for (std::size_t d = 0; d < audio.size() && d < a.upnpSlotLocation.size(); ++d) {
    const int s = AudioStateOfAction(audio[d]);
    if (s < 0) continue;
    found(kAudioStateCodeBase + static_cast<int>(d) * 6 + s,
          audioEntryText(static_cast<int>(d), s) + std::string(a.upnpSlotLocation[d]) + AudioStateWord(s));
  }
  // The fixed entries follow the sources and are not counted in `found`.
  r.entries.push_back({"LED dauernd aus", kLedAlwaysOff});
  r.entries.push_back({"LED dauernd ein", kLedAlwaysOn});
  return r;
}

std::string LedFeedbackSearchText(int found) {
  if (found == 0) return ansi("Keine Funktion gefunden, die sich mit einer Tasten-LED verknüpfen lässt");
  if (found == 1) return {};
  return Dec(found) + ansi(" LED-Rückmeldungen gefunden");
}

CodeRange LedJumpRange(LedJump jump) {
  switch (jump) {
    // Each range is inclusive; RegSwitch covers codes 0..511.
    case LedJump::RegSwitch: return {0, 511};
    case LedJump::DezSwitch: return {kDezInputBase, kMaxLedFeedbackCode};
    case LedJump::RegDimmer: return {kDimmerInputBase, kLedAlwaysOff - 1};
    case LedJump::Audio: return {kAudioStateCodeBase, kDezInputBase - 1};
  }
  return {0, -1};
}

int LedJumpEntry(const std::vector<LedFeedbackEntry>& list, LedJump jump) {
  if (list.empty()) return -1;
  const CodeRange range = LedJumpRange(jump);
  int best = -1;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const int code = list[i].value;
    // Entries outside the range are skipped; among the rest, the one with the lowest code is kept
    // and the first one wins a tie.
    if (code < range.first || code > range.last) continue;
    if (best < 0 || code < list[static_cast<std::size_t>(best)].value) best = static_cast<int>(i);
  }
  // No entry in range falls back to index 0.
  return best < 0 ? 0 : best;
}

}  // namespace zav
