/*
 * Runs the output tests of a switch module, a push-button's switch outputs and a dimmer module.
 * sendCommand and sendAktualisieren build channel lines, exchange traces body and reply and
 * applies the reply tests, and readChannels then updates display. The shared OutputTestMembers
 * carry state across openings. load turns capturing on, so the first full reading stores each
 * channel's restore value, which sendCommand in mode 1 sends back. blinkTick alternates on and off
 * by blinkPhase, and every failed reply test sets closeAfterLoadFailure.
 */
#include "live/output_test.h"

#include <algorithm>
#include <cctype>

#include "master/control_service.h"
#include "master/reply_parsers.h"
#include "model/conversions.h"
#include "platform/encoding.h"

namespace zav {

namespace {

// Returns the five characters after the key, closing quote included: ` outState="on"/` gives
// `"on"/`.
std::string fiveAfter(std::string_view element, std::string_view key) {
  const std::size_t k = element.find(key);
  if (k == std::string_view::npos) return {};
  return std::string(element.substr(k + key.size(), 5));
}

}  // namespace

// A dimmer's values are levels in percent; switch outputs take perform values.
std::string OutputTest::onValue() const { return kind_ == OutputTestKind::DimmerModule ? "100" : "set"; }
std::string OutputTest::offValue() const { return kind_ == OutputTestKind::DimmerModule ? "0" : "clear"; }

LiveModule OutputTest::liveModule() const {
  switch (kind_) {
    case OutputTestKind::SwitchModule: return {"masterOutModule", module_, ""};
    case OutputTestKind::PushButtonSwitch: return {"masterInModule", module_, "masterOutModuleChannel"};
    case OutputTestKind::DimmerModule: break;
  }
  // The dimmer case leaves the switch so that every kind returns a module.
  return {"masterDimModule", module_, ""};
}

void OutputTest::appendTrace(std::string_view text) {
  AppendTraceText(trace, text);
  if (traceChanged) traceChanged();
}

void OutputTest::load(MasterSession& s, int first, int last) {
  m_.closeAfterLoadFailure = 0;
  m_.captureSavedState = 1;
  sendAktualisieren(s, first, last);
}

bool OutputTest::sendCommand(MasterSession& s, int first, int last, std::string_view value, int mode) {
  const LiveModule module = liveModule();
  std::string lines;
  // Channels are clamped to 0..7 for switch outputs and to 0..3 for the dimmer.
  for (int c = std::max(first, 0); c <= std::min(last, channelCount() - 1); ++c) {
    const std::string v = mode == 1 ? m_.savedOutputState[static_cast<std::size_t>(c)] : std::string(value);
    if (kind_ == OutputTestKind::DimmerModule)
      lines += LiveChannelLine(module, c, "dimValue=\"" + v + "\" dimSpeed=\"0\"" + (mode == 1 ? " " : ""));
    else
      lines += LiveChannelLine(module, c, "perform=\"" + v + "\"");
  }
  return exchange(s, "setState", lines, first, last, "sendCommand");
}

bool OutputTest::sendAktualisieren(MasterSession& s, int first, int last) {
  const LiveModule module = liveModule();
  std::string lines;
  for (int c = std::max(first, 0); c <= std::min(last, channelCount() - 1); ++c) lines += LiveChannelLine(module, c, "");
  return exchange(s, "getState", lines, first, last, "sendAktualisieren");
}

bool OutputTest::blinkTick(MasterSession& s, int channel) {
  if (m_.blinkPhase == 0) {
    m_.blinkPhase = 1;
    return sendCommand(s, channel, channel, onValue(), 0);
  }
  if (m_.blinkPhase == 1) {
    m_.blinkPhase = 0;
    // The dimmer's off phase is level 30, not 0, so a dimmer blinks between 100 and 30.
    return sendCommand(s, channel, channel, kind_ == OutputTestKind::DimmerModule ? "30" : "clear", 0);
  }
  // Any other phase is reset to 0 without a request, and the tick counts as passed.
  m_.blinkPhase = 0;
  return true;
}

void OutputTest::showNoState() {
  for (int c = 0; c < channelCount(); ++c) {
    auto& d = display[static_cast<std::size_t>(c)];
    d.colour = kNoStateColour;
    // A dimmer also loses its level text; switch outputs keep only the colour change.
    if (kind_ == OutputTestKind::DimmerModule) d.levelText.clear();
  }
}

bool OutputTest::exchange(MasterSession& s, std::string_view action, std::string_view channelLines, int first,
                          int last, std::string_view procedure) {
  const std::string body = BuildLiveStateSoap(action, liveModule(), channelLines);
  appendTrace(body);
  SendLiveControlRequest(s, action, body);
  appendTrace(s.link.httpReply);

  bool failed = !CheckLiveReply(s);
  // "undefined" is tested only after the reply checks pass, and it counts as a failure.
  if (!failed && ReplyHoldsStateWord(s.link.httpReply, "undefined")) {
    LiveInformation(s.services.ui, "Diese Baugruppe ist im Master nicht bekannt. Abhilfe: aktuelle Konfiguration "
                                   "zum Master senden.");
    showNoState();
    failed = true;
  }
  if (failed) {
    m_.closeAfterLoadFailure = 1;
    return false;
  }
  // notConnected shows its message and the no-state colours, yet the channels are still read and
  // the call returns true.
  if (ReplyHoldsStateWord(s.link.httpReply, "notConnected")) {
    LiveInformation(s.services.ui, "Diese Baugruppe ist im Master bekannt, aber auf dem Bus nicht erreichbar "
                                   "(evtl. virtuell verwendet).");
    showNoState();
  }
  readChannels(s, first, last, procedure);
  return true;
}

void OutputTest::readChannels(MasterSession& s, int first, int last, std::string_view procedure) {
  const std::string& reply = s.link.httpReply;
  UiServices& ui = s.services.ui;
  auto error = [&](const std::string& text) { ui.message(text, MsgButtons::Ok, MsgIcon::Critical, "Fehler"); };
  std::size_t p = 0;
  for (int c = std::max(first, 0); c <= std::min(last, channelCount() - 1); ++c) {
    const auto ch = static_cast<std::size_t>(c);
    // The search continues from the previous channel, so the channels must appear in ascending
    // order. An early error return leaves captureSavedState unchanged, so the next reading
    // captures again.
    p = reply.find("channel index=\"" + Dec(c) + "\"", p);
    if (p == std::string::npos) return error(ansi("«Channel index» nicht gefunden"));
    const std::size_t e = reply.find('>', p);
    if (e == std::string::npos) return error(ansi("«>» nicht gefunden"));
    const std::string_view element = std::string_view(reply).substr(p, e - p);
    ChannelDisplay& d = display[ch];

    if (kind_ != OutputTestKind::DimmerModule) {
      const std::string value = element.find(" outState=") == std::string_view::npos ? std::string()
                                                                                      : fiveAfter(element, " outState=");
      // When both "on" and "off" are found, off wins; a value with neither shows orange and saves
      // "clear".
      const bool on = value.find("on") != std::string::npos;
      const bool off = value.find("off") != std::string::npos;
      d.colour = off ? kStateOffColour : on ? kStateOnColour : kNoStateColour;
      if (m_.captureSavedState == 1) m_.savedOutputState[ch] = on && !off ? "set" : "clear";
      continue;
    }

    // A missing outState counts as level 200, which shows no state.
    const std::string raw = element.find(" outState=") == std::string_view::npos ? std::string("200")
                                                                                   : fiveAfter(element, "outState=");
    std::string digits;
    for (char x : raw)
      if (std::isdigit(static_cast<unsigned char>(x))) digits += x;
    long level = -1;
    // More than five digits leave level at -1, which leads to the error below.
    if (!digits.empty() && digits.size() <= 5) level = std::stol(digits);
    if (level < 0 || level > 32767) return error(ansi("Fehler in der Funktion «") + std::string(procedure) + ansi("»"));
    if (level == 0) {
      d = {kStateOffColour, "0 %", 735};
    } else if (level <= 100) {
      // The bar is proportional with a minimum of 50 twips. Example: level 40 gives 294, and level
      // 5 gives 36.75, which rises to 50. Levels 101..32767 other than 200 leave the display
      // unchanged.
      d = {kStateOnColour, digits + " %", std::max(735.0 * static_cast<double>(level) / 100.0, 50.0)};
    } else if (level == 200) {
      d = {kNoStateColour, "", 735};
    }
    // The saved value is the raw digits, which sendCommand in mode 1 sends back as dimValue.
    if (m_.captureSavedState == 1) m_.savedOutputState[ch] = digits;
  }
  // Capturing ends only after every channel of the range has been read.
  m_.captureSavedState = 0;
}

}  // namespace zav
