#pragma once
// The command attributes into which the action code of a switch cell turns in the module lists of the
// function modules (timers, clocks, weather, logic, function modules, cameras), and the assignment sections
// those lists build from the cells of one event.
#include <cstdint>
#include <string>

namespace zav {

class AssignmentListWriter;
struct ActionTableSet;

// The attribute text of a command for a G2 blind motor: code 11 halt, 12 up, 13 down, 14 position, 15 tilt,
// 16 position and tilt, 17 and 18 manual moves; the empty text for every other code. Codes 11..14 end with a
// blank, 15..18 do not (their element closes directly). Position and tilt are per mille, written signed
// (callers pass plane 1 and 1000 minus plane 2 of the cell).
std::string BuildMotorCommandAttrs(int code, int position, int tilt);

// The same for an output of a decentral actuator, which also knows the switch codes 1 off, 2 on and 4 toggle.
std::string BuildOutputCommandAttrs(int code, int position, int tilt);

// What differs between the lists that share the assignment sections below.
struct EventSectionRules {
  // The switch-output section opens the list on any non-zero cell, even when every mask is "00000000".
  bool switchOpensOnAnyCell = false;
  // The dimmer section reads the up/toggle and down/recall planes (direction, recall, toggle to zero) and
  // writes a channel that has only those; otherwise a channel is written only for a level, as "hold".
  bool dimmerReadsFlags = false;
  // The dimmer channel carries only its value and speed (clock entries): no direction, recall or toggle.
  bool dimmerLevelOnly = false;
};

// The assignments of one event of a set, in their fixed order: switch-output masks (masterOutModule), G2
// motors (masterBlindModule), decentral outputs (masterInModule), dimmer channels (masterDimModule), timers,
// function modules, the clock selection (masterTimeSwitchModule) and the audio devices. A table the set does
// not have is passed over. The motor, decentral and dimmer sections open the list before their first line;
// the timer, function-module, clock-selection and audio sections on any non-zero cell. The caller closes
// the writer.
void WriteFunctionEventSections(AssignmentListWriter& w, const ActionTableSet& set, int event,
                                const EventSectionRules& rules);

}  // namespace zav
