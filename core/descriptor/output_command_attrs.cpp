/*
 * Turns the action codes stored in one event's cells of an action table set into assignment lines.
 * The decentral builder handles codes 1, 2 and 4 itself and passes every other code to the motor
 * builder. The section writer reads the bus-module switch row twice, once for masks and once for
 * motors, and then the decentral row. It hands the remaining five sections to their own writers,
 * all through one AssignmentListWriter that the caller closes.
 */
#include "descriptor/output_command_attrs.h"


#include "descriptor/assignments.h"
#include "model/action_tables.h"
#include "model/actuators.h"
#include "model/conversions.h"

namespace zav {

namespace {

// The mask digit of a switch output of a bus module.
char switchDigit(std::int16_t code) {
  // Codes 1, 2 and 4 give digits 1, 2 and 3, and codes 3, 5 and 6 give 5. Zero, negative and any
  // other code give 0, which leaves that channel out of the mask.
  switch (code) {
    case 1: return '1';
    case 2: return '2';
    case 4: return '3';
    case 3: case 5: case 6: return '5';
    default: return '0';
  }
}

}  // namespace

std::string BuildMotorCommandAttrs(int code, int position, int tilt) {
  switch (code) {
    case 11: return "command=\"halt\" ";
    // Codes 12 to 16 carry position and tilt, so their text comes from the live builder with both
    // values.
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
  // An event outside 0 to set.events - 1 writes nothing, not even the five trailing sections.
  if (e < 0 || e >= set.events) return;

  // 1. Switch outputs of bus modules: one mask per module, channel 7 leftmost.
  const auto reg = set.regSwitch.row(e, 0);
  if (!reg.empty()) {
    // Opening here makes the list exist even when every non-zero code maps to digit 0 and no mask
    // line follows.
    if (rules.switchOpensOnAnyCell && AnyNonZero(reg)) w.open();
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
        // Motor k of module m is cell m*8 + k of the same switch row, so channels 0 to 3 can yield
        // both a mask digit and a blind child. Codes 1 to 6 give an empty motor text and so no
        // child.
        const int n = m * 8 + k;
        const std::int16_t code = reg[static_cast<std::size_t>(n)];
        if (code <= 0) continue;
        const std::string attrs =
            BuildMotorCommandAttrs(code, set.regSwitch.get(e, n, 1), 1000 - set.regSwitch.get(e, n, 2));
        if (!attrs.empty())
          w.child("masterBlindModule", m, "<blind channelIndex=\"" + Dec(k) + "\" " + attrs + "/>");
      }
      // Each module's container is ended after its four motors, whether or not any child was
      // written.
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
        // Codes up to 9 become switch children. Higher codes, whose text came from the motor
        // builder, become blind children.
        const char* element = code <= 9 ? "<switch channelIndex=\"" : "<blind channelIndex=\"";
        w.child("masterInModule", a, element + Dec(o) + "\" " + attrs + "/>");
      }
      w.endContainer();
    }
  }
  // 4. to 8.
  WriteDimmerSection(w, set, e, rules.dimmerReadsFlags, rules.dimmerLevelOnly);
  WriteTimerSection(w, set, e);
  WriteFunctionModuleSection(w, set, e);
  WriteClockSelectionSection(w, set, e);
  WriteAudioSection(w, set, e);
}

}  // namespace zav
