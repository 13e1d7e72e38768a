#include "descriptor/output_command_attrs.h"

#include <span>

#include "descriptor/assignments.h"
#include "model/action_tables.h"
#include "model/actuators.h"
#include "model/conversions.h"

namespace zav {

namespace {

bool anyNonZero(std::span<const std::int16_t> cells) {
  for (std::int16_t v : cells)
    if (v != 0) return true;
  return false;
}

// The mask digit of a switch output of a bus module.
char switchDigit(std::int16_t code) {
  switch (code) {
    case 1: return '1';
    case 2: return '2';
    case 4: return '3';
    case 3: case 5: case 6: return '5';
    default: return '0';
  }
}

std::string dimChild(int channel, std::int16_t up, std::int16_t down, std::int16_t level, std::int16_t speed,
                     bool levelOnly) {
  const bool isUp = up == 1 || up == 17, alternateZero = up == 16 || up == 17;
  const bool isDown = down == 1 || down == 17, stored = down == 16 || down == 17;
  const int value = level == 0 ? 1 : level == 1 ? 0 : level;
  const char* direction = isUp && isDown ? "alternateUpDown" : isUp ? "up" : isDown ? "down" : "hold";
  const std::string head = "<dim channelIndex=\"" + Dec(channel) + "\" value=\"" + Dec(value) + "\" speed=\"" + Dec(speed);
  if (levelOnly) return head + "\" />";
  return head +
         "\" direction=\"" + direction + "\" callStoredValue=\"" + (stored ? "yes" : "no") +
         "\" alternateValueZero=\"" + (alternateZero ? "yes" : "no") + "\" />";
}

bool isDimFlag(std::int16_t v) { return v == 1 || v == 16 || v == 17; }

}  // namespace

std::string BuildMotorCommandAttrs(int code, int position, int tilt) {
  switch (code) {
    case 11: return "command=\"halt\" ";
    case 12: case 13: case 14: case 15: case 16: return BuildLiveMotorCommandAttrs(code, position, tilt);
    case 17: return "command=\"manualMoveUp\"";
    case 18: return "command=\"manualMoveDown\"";
    default: return {};
  }
}

std::string BuildOutputCommandAttrs(int code, int position, int tilt) {
  switch (code) {
    case 1: return "command=\"off\" ";
    case 2: return "command=\"on\" ";
    case 4: return "command=\"toggle\" ";
    default: return BuildMotorCommandAttrs(code, position, tilt);
  }
}

void WriteFunctionEventSections(AssignmentListWriter& w, const ActionTableSet& set, int e,
                                const EventSectionRules& rules) {
  if (e < 0 || e >= set.events) return;

  // 1. Switch outputs of bus modules: one mask per module, channel 7 leftmost.
  const auto reg = set.regSwitch.row(e, 0);
  if (!reg.empty()) {
    if (rules.switchOpensOnAnyCell && anyNonZero(reg)) w.open();
    for (int m = 0; m < 64; ++m) {
      std::string mask(8, '0');
      for (int c = 0; c < 8; ++c) SetMaskDigit(mask, c, switchDigit(reg[static_cast<std::size_t>(m * 8 + c)]));
      if (mask != "00000000") w.mask("masterOutModule", m, mask);
    }
  }
  // 2. G2 motors: motors 0..3 of each bus module.
  if (!reg.empty()) {
    for (int m = 0; m < 64; ++m) {
      for (int k = 0; k < 4; ++k) {
        const int n = m * 8 + k;
        const std::int16_t code = reg[static_cast<std::size_t>(n)];
        if (code <= 0) continue;
        const std::string attrs =
            BuildMotorCommandAttrs(code, set.regSwitch.get(e, n, 1), 1000 - set.regSwitch.get(e, n, 2));
        if (!attrs.empty())
          w.child("masterBlindModule", m, "<blind channelIndex=\"" + Dec(k) + "\" " + attrs + "/>");
      }
      w.endContainer();
    }
  }
  // 3. Outputs of decentral actuators.
  const auto dez = set.dezSwitch.row(e, 0);
  if (!dez.empty()) {
    for (int a = 0; a < 256; ++a) {
      for (int o = 0; o < 2; ++o) {
        const int n = a * 2 + o;
        const std::int16_t code = dez[static_cast<std::size_t>(n)];
        if (code <= 0) continue;
        const std::string attrs =
            BuildOutputCommandAttrs(code, set.dezSwitch.get(e, n, 1), 1000 - set.dezSwitch.get(e, n, 2));
        if (attrs.empty()) continue;
        const char* element = code <= 9 ? "<switch channelIndex=\"" : "<blind channelIndex=\"";
        w.child("masterInModule", a, element + Dec(o) + "\" " + attrs + "/>");
      }
      w.endContainer();
    }
  }
  // 4. Dimmer channels.
  if (set.dimmer.present()) {
    const auto up = set.dimmer.row(e, 0), down = set.dimmer.row(e, 1), level = set.dimmer.row(e, 2),
               speed = set.dimmer.row(e, 3);
    for (int d = 0; d < 32; ++d) {
      for (int c = 0; c < 4; ++c) {
        const auto n = static_cast<std::size_t>(d * 4 + c);
        const std::int16_t u = rules.dimmerReadsFlags ? up[n] : std::int16_t{0};
        const std::int16_t dn = rules.dimmerReadsFlags ? down[n] : std::int16_t{0};
        if (level[n] != 0 || isDimFlag(u) || isDimFlag(dn))
          w.child("masterDimModule", d, dimChild(c, u, dn, level[n], speed[n], rules.dimmerLevelOnly));
      }
      w.endContainer();
    }
  }
  // 5. Timers.
  const auto timers = set.timer.row(e, 0);
  if (anyNonZero(timers)) {
    w.open();
    static constexpr const char* kTimerMasks[] = {nullptr,    "00000020", "00002000", "00003000",
                                                  "00000002", "00000200", "00000300"};
    for (std::size_t t = 0; t < timers.size(); ++t)
      if (timers[t] >= 1 && timers[t] <= 6) w.mask("masterTimerModule", static_cast<int>(t), kTimerMasks[timers[t]]);
  }
  // 6. Function modules.
  const auto functions = set.functionModule.row(e, 0);
  if (anyNonZero(functions)) {
    w.open();
    for (std::size_t f = 0; f < functions.size(); ++f) {
      if (functions[f] == 1) w.mask("masterTemplateModule", static_cast<int>(f), "00040000");
      if (functions[f] == 2) w.mask("masterTemplateModule", static_cast<int>(f), "00400000");
    }
  }
  // 7. Clock selection.
  const auto clocks = set.clockSelection.row(e, 0);
  if (anyNonZero(clocks)) {
    w.open();
    static constexpr const char* kClockMasks[] = {nullptr, "00000001", "00000002", "00000003"};
    for (std::size_t c = 0; c < clocks.size(); ++c)
      if (clocks[c] >= 1 && clocks[c] <= 3) w.mask("masterTimeSwitchModule", static_cast<int>(c), kClockMasks[clocks[c]]);
  }
  // 8. Audio devices.
  const auto audio = set.audio.row(e, 0);
  if (anyNonZero(audio)) {
    w.open();
    for (std::size_t d = 0; d < audio.size(); ++d)
      w.raw(BuildUpnpAssignmentXml(audio[d], static_cast<std::int16_t>(d),
                                   set.audioVolume.get(e, static_cast<int>(d))));
  }
}

}  // namespace zav
