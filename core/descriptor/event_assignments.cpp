/*
 * Turns one event of an action table set into assignment elements: masks for switch outputs, blind
 * children for motors, children for push-button outputs, and the dimmer, timer, function-module,
 * audio and clock sections. WriteEventAssignments checks the event number and every table's
 * extent, then runs these sections in a fixed order into one AssignmentListWriter. The section
 * writers can also be called on their own, each reading row e of its own table. The timer,
 * function-module, audio and clock writers open the writer only when their row has a non-zero
 * cell. Small switch tables map numeric action codes to mask digits or ChannelCommand values, and
 * codes outside them write nothing.
 */
#include <optional>

#include "descriptor/assignments.h"
#include "model/conversions.h"
#include "model/model.h"

namespace zav {

namespace {

char outputDigit(std::int16_t code, char impulseDigit) {
  switch (code) {
    case 1: return '1';
    case 2: return '2';
    case 3: case 5: case 6: return impulseDigit;
    case 4: return '3';
    case 7: return '7';
    default: return '0';
  }
}

// The command of a G2 motor code, with the motor's key function for the manual moves.
std::optional<ChannelCommand> motorCommand(std::int16_t code, std::string_view keyFunction) {
  // The key function decides between a continuous move (0 or 2) and a single step (1); any other
  // or unparsable text gives no command, so the motor code is skipped. Example: code 12 with key
  // function "1" gives StepUp.
  const auto manual = [&](ChannelCommand move, ChannelCommand step) -> std::optional<ChannelCommand> {
    const auto f = ParseWholeNumber(keyFunction, -32768, 32767);
    if (f && (*f == 0 || *f == 2)) return move;
    if (f && *f == 1) return step;
    return std::nullopt;
  };
  switch (code) {
    case 11: return ChannelCommand::Halt;
    case 12: return manual(ChannelCommand::MoveUp, ChannelCommand::StepUp);
    case 13: return manual(ChannelCommand::MoveDown, ChannelCommand::StepDown);
    case 14: return ChannelCommand::Position;
    case 15: return ChannelCommand::Tilt;
    case 16: return ChannelCommand::PositionAndTilt;
    default: return std::nullopt;
  }
}

// Only codes 1..6 are switch commands; every other code falls through to the motor check in the
// caller.
std::optional<ChannelCommand> dezSwitchCommand(std::int16_t code) {
  switch (code) {
    case 1: return ChannelCommand::Off;
    case 2: return ChannelCommand::On;
    case 3: case 5: case 6: return ChannelCommand::Impulse;
    case 4: return ChannelCommand::Toggle;
    default: return std::nullopt;
  }
}

}  // namespace

void WriteEventAssignments(AssignmentListWriter& w, const Model& m, const ActionTableSet& set, int e,
                           const EventAssignmentRules& rules) {
  // An event outside the set writes nothing at all.
  if (e < 0 || e >= set.events) return;
  // The walks below cover the full extent of each table; a table of another extent is passed over.
  const auto full = [&](const LinkTable& t, int targets) { return !t.present() || t.targets() == targets; };
  // The walks assume 64 modules × 8 outputs and 256 addresses × 2 outputs in the switch tables,
  // and 32 modules × 4 channels in the dimmer table. The dimmer table also needs at least four
  // planes, for up, down, level and speed. An absent table passes this check.
  if (!full(set.regSwitch, 512) || !full(set.dezSwitch, 512) || !full(set.dimmer, 128) ||
      (set.dimmer.present() && set.dimmer.planes() < 4))
    return;
  const ActuatorsData& a = m.actuators;

  // Switch outputs: one mask per module, channel 7 leftmost.
  const auto reg = set.regSwitch.row(e, 0);
  if (AnyNonZero(reg)) {
    w.open();
    // Index t × 8 + c means module t, output c. An all-zero mask is not written, so only modules
    // with an active output appear.
    for (int t = 0; t < 64; ++t) {
      std::string mask(8, '0');
      for (int c = 0; c < 8; ++c) SetMaskDigit(mask, c, outputDigit(reg[static_cast<std::size_t>(t * 8 + c)], rules.impulseDigit));
      if (mask != "00000000") w.mask("masterOutModule", t, mask);
    }
  }
  // G2 motors: motors 0..3 of each module.
  if (!reg.empty()) {
    // Only outputs 0..3 of each module can be motors; a code of zero or below, or one that maps to
    // no motor command, is skipped.
    for (int t = 0; t < 64; ++t) {
      for (int k = 0; k < 4; ++k) {
        const int n = t * 8 + k;
        const std::int16_t code = reg[static_cast<std::size_t>(n)];
        if (code <= 0) continue;
        const auto cmd = motorCommand(code, a.regMotorParameters.keyFunction[static_cast<std::size_t>(n)]);
        if (!cmd) continue;
        // Plane 1 is passed as it is and plane 2 as its complement to 1000, e.g. a stored 250
        // becomes 750.
        w.child("masterBlindModule", t,
                BlindChild(k, *cmd, set.regSwitch.get(e, n, 1), 1000 - set.regSwitch.get(e, n, 2)));
      }
      // Closes the module's container after each of the 64 modules, whether or not it received
      // children.
      w.endContainer();
    }
  }
  // Decentral outputs of push-buttons.
  const auto dez = set.dezSwitch.row(e, 0);
  if (AnyNonZero(dez)) {
    w.open();
    // Each address has two outputs at index addr × 2 + o. A switch code (1..6) takes precedence;
    // only other codes are tried as motor codes, with this output's own key function.
    for (int addr = 0; addr < 256; ++addr) {
      for (int o = 0; o < 2; ++o) {
        const int n = addr * 2 + o;
        const std::int16_t code = dez[static_cast<std::size_t>(n)];
        if (const auto cmd = dezSwitchCommand(code)) {
          w.child("masterInModule", addr, SwitchChild(o, *cmd));
        } else if (const auto motor =
                       motorCommand(code, a.dezMotorParameters.keyFunction[static_cast<std::size_t>(n)])) {
          w.child("masterInModule", addr,
                  BlindChild(o, *motor, set.dezSwitch.get(e, n, 1), 1000 - set.dezSwitch.get(e, n, 2)));
        }
      }
      w.endContainer();
    }
  }
  // With readFlags true the up and down planes are read, so direction and stored-value flags reach
  // the dim children.
  WriteDimmerSection(w, set, e, true);
  WriteTimerSection(w, set, e);
  WriteFunctionModuleSection(w, set, e);
  WriteAudioSection(w, set, e);
  WriteClockSelectionSection(w, set, e);
}

bool AnyNonZero(std::span<const std::int16_t> cells) {
  for (std::int16_t v : cells)
    if (v != 0) return true;
  return false;
}

// Up and down codes: 1 sets the direction, 16 a flag, and 17 both; up's flag is alternateValueZero
// and down's is callStoredValue. Levels 0 and 1 swap, and other levels pass as they are. Example:
// up 17, down 16, level 0 gives value 1, direction "up", and "yes" for both flags. Both directions
// together give alternateUpDown, and neither gives hold.
std::string DimChild(int channel, std::int16_t up, std::int16_t down, std::int16_t level, std::int16_t speed,
                     bool levelOnly) {
  const bool isUp = up == 1 || up == 17, alternateZero = up == 16 || up == 17;
  const bool isDown = down == 1 || down == 17, stored = down == 16 || down == 17;
  const int value = level == 0 ? 1 : level == 1 ? 0 : level;
  const char* direction = isUp && isDown ? "alternateUpDown" : isUp ? "up" : isDown ? "down" : "hold";
  const std::string head =
      "<dim channelIndex=\"" + Dec(channel) + "\" value=\"" + Dec(value) + "\" speed=\"" + Dec(speed) + "\"";
  if (levelOnly) return head + " />";
  return head + " direction=\"" + direction + "\" callStoredValue=\"" + (stored ? "yes" : "no") +
         "\" alternateValueZero=\"" + (alternateZero ? "yes" : "no") + "\" />";
}

// A channel is written if any flag code is set or its level is non-zero; other up/down codes with
// level 0 write nothing.
bool DimChannelWritten(std::int16_t up, std::int16_t down, std::int16_t level) {
  return up == 1 || up == 16 || up == 17 || down == 1 || down == 16 || down == 17 || level != 0;
}

void WriteDimmerSection(AssignmentListWriter& w, const ActionTableSet& set, int e, bool readFlags, bool levelOnly) {
  if (!set.dimmer.present()) return;
  const auto up = set.dimmer.row(e, 0), down = set.dimmer.row(e, 1), level = set.dimmer.row(e, 2),
             speed = set.dimmer.row(e, 3);
  if (level.empty()) return;
  for (int d = 0; d < 32; ++d) {
    for (int c = 0; c < 4; ++c) {
      const auto n = static_cast<std::size_t>(d * 4 + c);
      // Without flags, up and down count as 0, so only channels with a non-zero level are written,
      // with direction hold.
      const std::int16_t u = readFlags ? up[n] : std::int16_t{0};
      const std::int16_t dn = readFlags ? down[n] : std::int16_t{0};
      if (DimChannelWritten(u, dn, level[n])) w.child("masterDimModule", d, DimChild(c, u, dn, level[n], speed[n], levelOnly));
    }
    w.endContainer();
  }
}

void WriteTimerSection(AssignmentListWriter& w, const ActionTableSet& set, int e) {
  const auto timers = set.timer.row(e, 0);
  if (!AnyNonZero(timers)) return;
  w.open();
  // Indexed by the timer code 1..6; entry 0 is never read because codes outside 1..6 are skipped.
  static constexpr const char* kTimerMasks[] = {nullptr,    "00000020", "00002000", "00003000",
                                                "00000002", "00000200", "00000300"};
  for (std::size_t n = 0; n < timers.size(); ++n)
    if (timers[n] >= 1 && timers[n] <= 6) w.mask("masterTimerModule", static_cast<int>(n), kTimerMasks[timers[n]]);
}

void WriteFunctionModuleSection(AssignmentListWriter& w, const ActionTableSet& set, int e) {
  const auto functions = set.functionModule.row(e, 0);
  if (!AnyNonZero(functions)) return;
  w.open();
  for (std::size_t n = 0; n < functions.size(); ++n) {
    // Codes 1 and 2 each select their own mask; any other value writes nothing for that module.
    if (functions[n] == 1) w.mask("masterTemplateModule", static_cast<int>(n), "00040000");
    if (functions[n] == 2) w.mask("masterTemplateModule", static_cast<int>(n), "00400000");
  }
}

void WriteAudioSection(AssignmentListWriter& w, const ActionTableSet& set, int e) {
  const auto audio = set.audio.row(e, 0);
  if (!AnyNonZero(audio)) return;
  w.open();
  // Once any slot is non-zero, every slot is passed on, zeros included, with its volume taken from
  // the same event's volume table.
  for (std::size_t n = 0; n < audio.size(); ++n)
    w.raw(BuildUpnpAssignmentXml(audio[n], static_cast<std::int16_t>(n), set.audioVolume.get(e, static_cast<int>(n))));
}

void WriteClockSelectionSection(AssignmentListWriter& w, const ActionTableSet& set, int e) {
  const auto clocks = set.clockSelection.row(e, 0);
  if (!AnyNonZero(clocks)) return;
  w.open();
  // Indexed by clock codes 1..3; other codes are skipped.
  static constexpr const char* kClockMasks[] = {nullptr, "00000001", "00000002", "00000003"};
  for (std::size_t n = 0; n < clocks.size(); ++n)
    if (clocks[n] >= 1 && clocks[n] <= 3) w.mask("masterTimeSwitchModule", static_cast<int>(n), kClockMasks[clocks[n]]);
}

}  // namespace zav
