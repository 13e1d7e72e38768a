#pragma once
// The assignment elements of the configuration document: the targets an event or a source drives.
//
// An <assignmentList> at level L holds <assignment> elements at L+1 and their children at L+2. An assignment
// is either one line with a mask (the digit at position p from the right is what happens to input or
// channel p of the target) or a container with one child line per addressed channel.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/text_buffer.h"

namespace zav {

// The commands of switch and blind children.
enum class ChannelCommand {
  Off, On, Toggle, Impulse,                      // switch outputs
  Halt, MoveUp, MoveDown, StepUp, StepDown,      // motors
  Position, Tilt, PositionAndTilt,               // motors, with position and/or tilt in per mille
};

// The command attribute text, with its trailing blank where the document has one (none after the tilt forms).
std::string CommandAttributes(ChannelCommand command, int position, int tilt);

// A child line of a container: <blind channelIndex="m" command=... /> and <switch channelIndex="o" ... />.
std::string BlindChild(int channel, ChannelCommand command, int position = 0, int tilt = 0);
std::string SwitchChild(int channel, ChannelCommand command);

// The masterUpnpModule assignment of one audio action (lines at the fixed levels 4 and 5, CR LF each); empty
// for code 0 and codes outside 1..23. volumeValue above 100 means "start at once" plus 256.
std::string BuildUpnpAssignmentXml(std::int16_t actionCode, std::int16_t deviceIndex, std::int16_t volumeValue);

// Writes the assignments of one event or source into a text: opens <assignmentList> when the first element
// needs it, keeps the current container open while children of the same target follow, and closes what it
// opened. A list is never left open: call close() at the end.
class AssignmentListWriter {
 public:
  AssignmentListWriter(TextBuffer& out, int listLevel) : out_(out), level_(listLevel) {}
  AssignmentListWriter(const AssignmentListWriter&) = delete;
  AssignmentListWriter& operator=(const AssignmentListWriter&) = delete;

  // Opens the list now (for rules that open it on a non-zero cell even when nothing is written).
  void open();
  bool opened() const { return opened_; }

  // <assignment moduleClass="C" moduleIndex="n" mask="M" />
  void mask(std::string_view moduleClass, int moduleIndex, std::string_view mask);
  // Lines written as they stand at the assignment level (already indented, with CR LF): opens the list first.
  void raw(std::string_view lines);
  // A child of the container <assignment moduleClass="C" moduleIndex="n">, opened on its first child.
  void child(std::string_view moduleClass, int moduleIndex, std::string_view childLine);
  // Closes the open container, if any.
  void endContainer();
  // Closes the container and the list, if opened.
  void close();

 private:
  TextBuffer& out_;
  int level_;
  bool opened_ = false;
  bool inContainer_ = false;
};

// A mask of `width` zeros with the digit d at position p from the right (positions outside are ignored).
void SetMaskDigit(std::string& mask, int position, char digit);

}  // namespace zav

namespace zav {

struct Model;
struct ActionTableSet;

// What the event-table conversion does differently for some event sources.
struct EventAssignmentRules {
  char impulseDigit = '4';  // the mask digit of codes 3, 5 and 6 on switch outputs (keys 4; clocks, weather 5)
};

// The assignments of one event of an action table set, in the fixed order of the target classes: switch
// output masks, G2 motor containers, decentral output containers, dimmer containers, timer masks,
// function-module masks, audio assignments, clock-selection masks. The list is opened on any non-zero cell
// of the switch, decentral, timer, function-module, audio and clock-selection tables, for motors and dimmers
// only when a child is written. The motor key functions come from the model.
void WriteEventAssignments(AssignmentListWriter& w, const Model& m, const ActionTableSet& set, int event,
                           const EventAssignmentRules& rules = {});

// Whether any cell of a table row is not 0.
bool AnyNonZero(std::span<const std::int16_t> cells);

// A dimmer child: plane 0 up (1) and toggle to zero (16), plane 1 down (1) and recall (16), 17 both; the
// level (0 no change gives value 1, 1 off gives 0, else the per cent) and the speed. A channel is written
// when it has a flag or a level. `levelOnly`: the child carries value and speed alone (clock entries).
bool DimChannelWritten(std::int16_t up, std::int16_t down, std::int16_t level);
std::string DimChild(int channel, std::int16_t up, std::int16_t down, std::int16_t level, std::int16_t speed,
                     bool levelOnly = false);

// The sections of one event that every source writes alike. The dimmer section opens the list before its
// first child (`readFlags` false: planes 0 and 1 are not read, a channel needs a level; `levelOnly` as for
// DimChild); the timer,
// function-module, audio and clock-selection sections open it on any non-zero cell of their table.
void WriteDimmerSection(AssignmentListWriter& w, const ActionTableSet& set, int event, bool readFlags,
                        bool levelOnly = false);
void WriteTimerSection(AssignmentListWriter& w, const ActionTableSet& set, int event);
void WriteFunctionModuleSection(AssignmentListWriter& w, const ActionTableSet& set, int event);
void WriteAudioSection(AssignmentListWriter& w, const ActionTableSet& set, int event);
void WriteClockSelectionSection(AssignmentListWriter& w, const ActionTableSet& set, int event);

}  // namespace zav
