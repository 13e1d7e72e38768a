/*
 * Turns the text fields of one G2 motor parameter set into the blind and behavior lines of a blind
 * channel, and formats notices for model values that fail their checks. Each attribute is parsed
 * from its own field, and the attributes appear in call order. A field that fails is left out of
 * its line and reported through NoteInvalidValue, so a line may lack attributes but is always
 * closed with "/>".
 */
#include "descriptor/motor_channel.h"

#include "descriptor/document.h"
#include "descriptor/xml_text.h"
#include "model/conversions.h"
#include "platform/encoding.h"

namespace zav {

namespace {

// Every attribute ends with a blank, so the closing "/>" follows a space, as in <blind type="0"
// length="..." />.
void attrThenBlank(std::string& line, std::string_view name, std::string_view value) {
  line += name;
  line += "=\"";
  line += value;
  line += "\" ";
}

}  // namespace

void NoteInvalidValue(DescriptorTrace& trace, std::string_view where, std::string_view what, std::string_view value) {
  std::string t(where);
  t += ": ";
  t += what;
  t += ansi(" ungültig (\"");
  t += value;
  t += "\"), ausgelassen";
  trace.notice(t);
}

std::string MotorDriveTypeName(const MotorFields& p) {
  return EncodeCodedListName(p[0]);
}

std::string MotorBlindLine(const MotorFields& p, std::string_view where, DescriptorTrace& trace) {
  std::string line = "<blind ";
  attrThenBlank(line, "type", "0");
  auto duration = [&](std::string_view name, int field) {
    if (const auto ms = ParseDurationMs(p[field]))
      attrThenBlank(line, name, Dec(*ms));
    else
      NoteInvalidValue(trace, where, name, p[field]);
  };
  duration("length", 1);
  const int driveType = CodedListCode(p[0]);
  // The lamella range is parsed only for drive type codes 0 and 1; any other type writes
  // tiltRange="0" without reading field 2.
  if (driveType == 0 || driveType == 1)
    duration("tiltRange", 2);
  else
    attrThenBlank(line, "tiltRange", "0");
  duration("stepTimeUp", 4);
  duration("stepTimeDown", 5);
  duration("stepPause", 6);
  if (const auto steps = ParseWholeNumber(p[3], 0, 32767))
    attrThenBlank(line, "stepCount", Dec(*steps));
  else
    NoteInvalidValue(trace, where, "stepCount", p[3]);
  duration("directionChangePause", 7);
  duration("responseTimeUp", 8);
  duration("responseTimeDown", 9);
  // Field 14 picks the lower limit: '0' writes -1, and '1' reads field 12 in 0..1000. Any other
  // character or an empty field leaves the attribute out without a notice.
  const char limitFlag = p[14].empty() ? '\0' : p[14][0];
  if (limitFlag == '0') {
    attrThenBlank(line, "lowerLimit", "-1");
  } else if (limitFlag == '1') {
    if (const auto limit = ParseWholeNumber(p[12], 0, 1000))
      attrThenBlank(line, "lowerLimit", Dec(*limit));
    else
      NoteInvalidValue(trace, where, "lowerLimit", p[12]);
  }
  line += "/>";
  return line;
}

std::string MotorBehaviorLine(const MotorFields& p, std::string_view where, DescriptorTrace& trace) {
  std::string line = "<behavior ";
  // Key function 2 gives pressMode, and 0 or 1 gives tactileMode; other values are noted and left
  // out.
  const auto keyFunction = ParseWholeNumber(p[18], 0, 2);
  if (!keyFunction)
    NoteInvalidValue(trace, where, "manualControl", p[18]);
  else
    attrThenBlank(line, "manualControl", *keyFunction == 2 ? "pressMode" : "tactileMode");
  // Only the first character of fields 19 and 20 counts; unknown or empty values leave the lock
  // attribute out without a notice.
  switch (p[19].empty() ? '\0' : p[19][0]) {
    case '1': attrThenBlank(line, "cleaningLock", "lock"); break;
    case '2': attrThenBlank(line, "cleaningLock", "lockOverridable"); break;
    case '3': attrThenBlank(line, "cleaningLock", "lockOverridableAndRestore"); break;
    default: break;
  }
  switch (p[20].empty() ? '\0' : p[20][0]) {
    case '1': attrThenBlank(line, "weatherLock", "lock"); break;
    case '2': attrThenBlank(line, "weatherLock", "lockAndRestore"); break;
    default: break;
  }
  line += "/>";
  return line;
}

}  // namespace zav
