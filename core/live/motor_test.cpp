/*
 * Drives the motor test of a blind module or of a push-button's motor outputs. liveModule picks
 * the addressed module, and exchange traces body and reply and applies CheckLiveReply.
 * parseBlindState then reads the reply into the position and tilt boxes and into the per-motor
 * state texts held in the shared MotorTestMembers. requestBlindState and sendBlindCommand treat
 * the undefined and notConnected answers differently. statusCell draws the panel from the stored
 * texts, so a text from an earlier reading stays until a recognised value for the same row
 * replaces it.
 */
#include "live/motor_test.h"

#include <algorithm>
#include <cctype>

#include "master/control_service.h"
#include "model/actuators.h"
#include "model/conversions.h"
#include "platform/encoding.h"

namespace zav {

namespace {

// Each row reads one attribute of the channel element: the first `compared` characters are matched
// against value1 or value2 to give text1 or text2. boldText is the text statusCell shows bold.
// Example: lowerLimit="enabled" with compared 3 gives "ena", so "aktiv".
struct RowRule {
  const char* heading;
  const char* attribute;
  std::size_t compared;  // 0: the whole value up to its closing quote
  const char* value1;
  const char* text1;
  const char* value2;
  const char* text2;
  const char* boldText;
};

// The order of these rows is the row number used by statusCell and BlindStateRowHeading; the last
// row matches its whole value against kActions.
const RowRule kRows[kBlindStateRows] = {
    {"Fahrwegbegrenzung unten", "lowerLimit", 3, "ena", "aktiv", "dis", "aus", "aktiv"},
    {"Reinigungssperre", "cleaningLock", 3, "ena", "aktiv", "dis", "aus", "aktiv"},
    {"Wettersperre", "weatherLock", 3, "ena", "aktiv", "dis", "aus", "aktiv"},
    {"Aussperrschutz", "lockoutProtection", 3, "ena", "aktiv", "dis", "aus", "aktiv"},
    {"Manuell übersteuert", "manualyOverridden", 2, "ye", "ja", "no", "nein", "ja"},
    {"Positionsstatus", "positionUnreliable", 2, "ye", "unsicher", "no", "sicher", "sicher"},
    {"Aktuelle Aktion", "currentAction", 0, nullptr, nullptr, nullptr, nullptr, "steht"},
};

struct ActionText {
  const char* value;
  const char* text;
};
// Matched against the whole currentAction value; an unlisted value leaves the cell as it was.
const ActionText kActions[] = {{"halted", "steht"},
                               {"movingUp", "auf"},
                               {"movingDown", "ab"},
                               {"movingUpAndTilting", "auf+L"},
                               {"movingDownAndTilting", "ab+L"}};

// The per-mille value after a key: "Undefiniert" for -1, else the digits of the next eight characters; no
// value when they hold no digit or a number beyond 16 bits.
bool readPerMille(std::string_view reply, std::size_t from, std::string_view key, bool tilt, std::string& out) {
  // The key is searched from the channel element onward, so the first match after that element is
  // used.
  const std::size_t k = reply.find(key, from);
  if (k == std::string_view::npos) return false;
  const std::string_view eight = reply.substr(k + key.size(), 8);
  // A value starting with "-1" means the master has no position.
  if (eight.substr(0, 2) == "-1") {
    out = "Undefiniert";
    return true;
  }
  std::string digits;
  for (char c : eight)
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  // More than five digits are rejected before stoi, which keeps the conversion within int.
  if (digits.empty() || digits.size() > 5) return false;
  const int n = std::stoi(digits);
  if (n > 32767) return false;
  // Per mille becomes percent by integer division, and tilt is inverted. Examples:
  // relativePosition="505" gives 50 %, and relativeTilt="250" gives (1000 - 250) / 10 = 75 %.
  out = Dec((tilt ? 1000 - n : n) / 10) + " %";
  return true;
}

}  // namespace

std::string BlindStateRowHeading(int row) {
  // A row outside 0..6 gives an empty heading.
  return row >= 0 && row < kBlindStateRows ? ansi(kRows[row].heading) : std::string();
}

LiveModule MotorTest::liveModule() const {
  // A push-button's motor outputs are channels of class masterBlindModuleChannel inside its
  // masterInModule.
  if (kind_ == MotorTestKind::PushButtonMotor) return {"masterInModule", module_, "masterBlindModuleChannel"};
  return {"masterBlindModule", module_, ""};
}

void MotorTest::clearBoxes() {
  for (int m = 0; m < 4; ++m) {
    // All four motors get a blank text on the orange no-state colour.
    position[static_cast<std::size_t>(m)] = {"", kNoStateColour};
    tilt[static_cast<std::size_t>(m)] = {"", kNoStateColour};
  }
}

bool MotorTest::exchange(MasterSession& s, std::string_view action, std::string_view lines) {
  const std::string body = BuildLiveStateSoap(action, liveModule(), lines);
  AppendTraceText(trace, body);
  // The window is told of the body before the request is sent.
  if (traceChanged) traceChanged();
  SendLiveControlRequest(s, action, body);
  AppendTraceText(trace, s.link.httpReply);
  if (traceChanged) traceChanged();
  const bool ok = CheckLiveReply(s);
  if (!ok) s.services.ui.processEvents();
  return ok;
}

void MotorTest::load(MasterSession& s, int first, int last) {
  // requestBlindState sets the flag to 1 again on a failed test or a notConnected answer.
  m_.closeAfterLoadFailure = 0;
  requestBlindState(s, first, last);
}

void MotorTest::requestBlindState(MasterSession& s, int first, int last) {
  const LiveModule module = liveModule();
  std::string lines;
  // Motors are clamped to 0..3; a range with no valid motor still sends a getState without
  // channels.
  for (int k = std::max(first, 0); k <= std::min(last, 3); ++k) lines += LiveChannelLine(module, k, "");
  if (!exchange(s, "getState", lines)) {
    m_.closeAfterLoadFailure = 1;
    return;
  }
  UiServices& ui = s.services.ui;
  const std::string& reply = s.link.httpReply;
  // After "undefined" the reading goes on, so whatever the reply holds is still parsed over the
  // cleared boxes.
  if (ReplyHoldsStateWord(reply, "undefined")) {
    LiveInformation(ui, "Diese Baugruppe ist im Master nicht bekannt. Abhilfe: aktuelle Konfiguration zum Master "
                        "senden.");
    clearBoxes();
  }
  // notConnected ends the reading and marks the window for closing, without parsing.
  if (ReplyHoldsStateWord(reply, "notConnected")) {
    LiveInformation(ui, "Diese Baugruppe ist im Master bekannt, aber auf dem Bus nicht erreichbar.");
    clearBoxes();
    ui.processEvents();
    m_.closeAfterLoadFailure = 1;
    return;
  }
  parseBlindState(reply, first, last);
  ui.processEvents();
}

void MotorTest::sendBlindCommand(MasterSession& s, int motor, int code, int positionValue, int tiltValue) {
  // A motor outside 0..3 sends nothing.
  if (motor < 0 || motor > 3) return;
  const std::string lines =
      LiveChannelLine(liveModule(), motor, BuildLiveMotorCommandAttrs(code, positionValue, tiltValue));
  // Unlike requestBlindState, a failed command leaves closeAfterLoadFailure unchanged.
  if (!exchange(s, "setState", lines)) return;
  UiServices& ui = s.services.ui;
  const std::string& reply = s.link.httpReply;
  // For a command, "undefined" ends the handling, while notConnected below clears the boxes and
  // still parses: the reverse of requestBlindState.
  if (ReplyHoldsStateWord(reply, "undefined")) {
    LiveInformation(ui, "Diese Baugruppe ist im Master nicht bekannt. Abhilfe: aktuelle Konfiguration zum Master "
                        "senden.");
    clearBoxes();
    ui.processEvents();
    return;
  }
  if (ReplyHoldsStateWord(reply, "notConnected")) {
    LiveInformation(ui, "Diese Baugruppe ist im Master bekannt, aber auf dem Bus nicht erreichbar.");
    clearBoxes();
  }
  // Only the commanded motor is read back.
  parseBlindState(reply, motor, motor);
  ui.processEvents();
}

void MotorTest::parseBlindState(std::string_view reply, int first, int last) {
  for (int m = std::max(first, 0); m <= std::min(last, 3); ++m) {
    const auto mi = static_cast<std::size_t>(m);
    // Boxes are reset first, so a motor missing from the reply, or without a readable value, shows
    // no state.
    position[mi] = {"", kNoStateColour};
    tilt[mi] = {"", kNoStateColour};
    // Every attribute search for this motor starts at its channel element.
    const std::size_t at = reply.find("channel index=\"" + Dec(m) + "\"");
    if (at == std::string_view::npos) continue;
    std::string text;
    if (readPerMille(reply, at, "relativePosition=\"", false, text)) position[mi] = {text, kColourLightGrey};
    if (readPerMille(reply, at, "relativeTilt=\"", true, text)) tilt[mi] = {text, kColourLightGrey};
    for (int r = 0; r < kBlindStateRows; ++r) {
      const RowRule& rule = kRows[r];
      const std::string key = std::string(rule.attribute) + "=\"";
      const std::size_t k = reply.find(key, at);
      if (k == std::string_view::npos) continue;
      const std::size_t v = k + key.size();
      // The cell changes only on a recognised value; otherwise it keeps the text of an earlier
      // reading.
      std::string& cell = m_.motorStateText[mi][static_cast<std::size_t>(r)];
      if (rule.compared > 0) {
        // Example: manualyOverridden="yes" with compared 2 gives "ye", so "ja".
        const std::string_view head = reply.substr(v, rule.compared);
        if (head == rule.value1) cell = rule.text1;
        else if (head == rule.value2) cell = rule.text2;
        continue;
      }
      const std::size_t q = reply.find('"', v);
      if (q == std::string_view::npos) continue;
      const std::string_view value = reply.substr(v, q - v);
      for (const ActionText& a : kActions)
        if (value == a.value) cell = a.text;
    }
  }
}

StatusCell MotorTest::statusCell(int motor, int row) const {
  StatusCell cell;
  if (motor < 0 || motor > 3 || row < 0 || row >= kBlindStateRows) return cell;
  cell.text = m_.motorStateText[static_cast<std::size_t>(motor)][static_cast<std::size_t>(row)];
  // An empty text takes the no-state colour; any other text keeps StatusCell's default background.
  if (cell.text.empty()) cell.colour = kNoStateColour;
  // Example: "aktiv" is bold in the lock rows, "sicher" in the position row.
  cell.bold = cell.text == kRows[row].boldText;
  return cell;
}

}  // namespace zav
