/*
 * Builds the XML text of assignment lists: command attributes for blind and switch channels, UPnP
 * module assignments from an action code, and AssignmentListWriter. The writer emits one
 * assignmentList, opened on its first entry. Each entry is a self-closed mask assignment, raw
 * prepared lines, or a container assignment that gathers the child lines of one module. mask and
 * raw end an open container first, and close ends both the container and the list. SetMaskDigit
 * edits mask strings counted from the right.
 */
#include "descriptor/assignments.h"

#include "descriptor/xml_text.h"
#include "model/conversions.h"

namespace zav {

// position and tilt are only read by the three auto commands; the value not used by a command is
// written as -1.
std::string CommandAttributes(ChannelCommand command, int position, int tilt) {
  switch (command) {
    case ChannelCommand::Off: return "command=\"off\" ";
    case ChannelCommand::On: return "command=\"on\" ";
    case ChannelCommand::Toggle: return "command=\"toggle\" ";
    case ChannelCommand::Impulse: return "command=\"manualImpulse\" ";
    case ChannelCommand::Halt: return "command=\"halt\" ";
    case ChannelCommand::MoveUp: return "command=\"manualMoveUp\" ";
    case ChannelCommand::MoveDown: return "command=\"manualMoveDown\" ";
    case ChannelCommand::StepUp: return "command=\"manualStepUp\" ";
    case ChannelCommand::StepDown: return "command=\"manualStepDown\" ";
    case ChannelCommand::Position:
      return "command=\"autoPosition\" relativePosition=\"" + Dec(position) + "\" relativeTilt=\"-1\" ";
    case ChannelCommand::Tilt:
      return "command=\"autoTilt\" relativePosition=\"-1\" relativeTilt=\"" + Dec(tilt) + "\"";
    case ChannelCommand::PositionAndTilt:
      return "command=\"autoPositionAndTilt\" relativePosition=\"" + Dec(position) + "\" relativeTilt=\"" +
             Dec(tilt) + "\"";
  }
  return {};
}

std::string BlindChild(int channel, ChannelCommand command, int position, int tilt) {
  return "<blind channelIndex=\"" + Dec(channel) + "\" " + CommandAttributes(command, position, tilt) + "/>";
}

std::string SwitchChild(int channel, ChannelCommand command) {
  return "<switch channelIndex=\"" + Dec(channel) + "\" " + CommandAttributes(command, 0, 0) + "/>";
}

// Codes 1..14 index kActions, and codes 15..23 are "favorite" with index 0..8. Codes 7 and 8 both
// give "mute" and differ in their child line. Any other code gives an empty string.
std::string BuildUpnpAssignmentXml(std::int16_t actionCode, std::int16_t deviceIndex, std::int16_t volumeValue) {
  static constexpr std::string_view kActions[] = {
      "",          "pause",         "play",        "playToggle",   "stop",           "trackNext",
      "trackPrevious", "mute",      "mute",        "muteToggle",   "volume",         "volumeUp",
      "volumeDown", "favoriteNext", "favoritePrevious"};
  if (actionCode < 1 || actionCode > 23) return {};
  const std::string_view action = actionCode <= 14 ? kActions[actionCode] : std::string_view("favorite");
  // Values above 100 are taken as negative relative steps, so 250 gives -6; for favorites the same
  // test turns autoplay on.
  const int volume = volumeValue > 100 ? volumeValue - 256 : volumeValue;
  std::string out;
  AppendXmlLine(out, 4,
                "<assignment moduleClass=\"masterUpnpModule\" moduleIndex=\"" + Dec(deviceIndex) + "\" action=\"" +
                    std::string(action) + "\">");
  const std::string volumeLine = "<volume rel=\"true\">" + Dec(volume) + "</volume>";
  if (actionCode == 7) AppendXmlLine(out, 5, "<mute>on</mute>");
  if (actionCode == 8) AppendXmlLine(out, 5, "<mute>off</mute>");
  if (actionCode == 10) AppendXmlLine(out, 5, volumeLine);
  if (actionCode >= 15) {
    AppendXmlLine(out, 5, "<index>" + Dec(actionCode - 15) + "</index>");
    AppendXmlLine(out, 5, "<mute>off</mute>");
    AppendXmlLine(out, 5, volumeLine);
    AppendXmlLine(out, 5, volumeValue > 100 ? "<autoplay>true</autoplay>" : "<autoplay>false</autoplay>");
  }
  AppendXmlLine(out, 4, "</assignment>");
  return out;
}

// Repeated calls write the opening tag only once.
void AssignmentListWriter::open() {
  if (opened_) return;
  AppendXmlLine(out_, level_, "<assignmentList>");
  opened_ = true;
}

void AssignmentListWriter::mask(std::string_view moduleClass, int moduleIndex, std::string_view mask) {
  endContainer();
  open();
  std::string line = "<assignment moduleClass=\"";
  line += moduleClass;
  line += "\" moduleIndex=\"";
  line += Dec(moduleIndex);
  line += "\" mask=\"";
  line += mask;
  line += "\" />";
  AppendXmlLine(out_, level_ + 1, line);
}

// The lines are appended as given, with no indentation or line end added; empty input neither ends
// a container nor opens the list.
void AssignmentListWriter::raw(std::string_view lines) {
  if (lines.empty()) return;
  endContainer();
  open();
  out_ += lines;
}

// The container is opened once and reused by the following child calls until endContainer runs;
// while it is open, the moduleClass and moduleIndex of later calls are not written.
void AssignmentListWriter::child(std::string_view moduleClass, int moduleIndex, std::string_view childLine) {
  if (!inContainer_) {
    open();
    std::string line = "<assignment moduleClass=\"";
    line += moduleClass;
    line += "\" moduleIndex=\"";
    line += Dec(moduleIndex);
    line += "\">";
    AppendXmlLine(out_, level_ + 1, line);
    inContainer_ = true;
  }
  AppendXmlLine(out_, level_ + 2, childLine);
}

void AssignmentListWriter::endContainer() {
  if (!inContainer_) return;
  AppendXmlLine(out_, level_ + 1, "</assignment>");
  inContainer_ = false;
}

// A writer with no entries writes nothing; after close, a later entry opens a new list.
void AssignmentListWriter::close() {
  endContainer();
  if (opened_) AppendXmlLine(out_, level_, "</assignmentList>");
  opened_ = false;
}

// Position 0 is the rightmost character: mask "0000", position 1 and digit '1' give "0010".
// Positions outside the mask are ignored.
void SetMaskDigit(std::string& mask, int position, char digit) {
  if (position < 0 || static_cast<std::size_t>(position) >= mask.size()) return;
  mask[mask.size() - 1 - static_cast<std::size_t>(position)] = digit;
}

}  // namespace zav
