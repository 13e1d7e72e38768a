// The one place that knows every reference to an output of a push-button's switch actuator: its report, and
// the moving and clearing of the output with its settings, the links that drive it and the module inputs that
// take it as source.
#include "descriptor/source_links.h"
#include "model/actuators.h"
#include "platform/encoding.h"
#include "reports/report_walks.h"
#include "reports/reports.h"

namespace zav {

using namespace reports;

namespace {

enum class Mode { Show, Move, Clear, None };

Mode modeOf(std::string_view mode) {
  if (mode == "Show") return Mode::Show;
  if (mode == "Move") return Mode::Move;
  if (mode == "Clear") return Mode::Clear;
  return Mode::None;
}

// "Schaltausgang i005-2/3: «name" by the actuator's technology; empty for any other technology.
std::string outputTitle(const Model& m, int output) {
  const int address = output / 2;
  const int code = CodedListCode(m.actuators.dezActuatorTechnology[static_cast<std::size_t>(address)]);
  static const std::string kLabels[3][2] = {{ansi("-0: «"), ansi("-1: «")},
                                             {ansi("-0/1: «"), ansi("-2/3: «")},
                                             {ansi("-0: «"), ansi("-2/3: «")}};
  if (code < 40 || code > 42) return {};
  return "Schaltausgang i" + PadThreeDigits(address) + kLabels[code - 40][output % 2] +
         m.actuators.dezOutputText[static_cast<std::size_t>(output)];
}

const std::string& endLine(bool linked) {
  static const std::string kYes = ansi("-------- Listenende, aktive Verknüpfungen = ja ") + std::string(50, '-');
  static const std::string kNone = ansi("-------- Listenende, aktive Verknüpfungen = keine ") + std::string(47, '-');
  return linked ? kYes : kNone;
}

// The output's own fields: moved to `to` and blanked, or blanked and the Motor-G2 set reset.
void ownFields(Model& m, Mode mode, int output, int to) {
  ActuatorsData& a = m.actuators;
  const auto s = static_cast<std::size_t>(output);
  if (mode == Mode::Move) {
    const auto d = static_cast<std::size_t>(to);
    a.dezOutputText[d] = a.dezOutputText[s];
    a.dezRestartState[d] = a.dezRestartState[s];
    a.dezOutputColour[d] = a.dezOutputColour[s];
    a.dezOutputTag[d] = a.dezOutputTag[s];
    a.dezRelayDriveEco[d] = a.dezRelayDriveEco[s];
  }
  a.dezOutputText[s].clear();
  a.dezRestartState[s] = 0;
  a.dezOutputColour[s] = kColourWindowBackground;
  a.dezOutputTag[s] = "-";
  a.dezRelayDriveEco[s] = "0";
  if (mode == Mode::Clear) SetMotorG2DefaultsDEZ(m, output, output);
}

// Points a module input at a new source.
struct Repoint {
  int source;
  void operator()(NumberField<std::int16_t> f, const std::string&) const {
    f.value = static_cast<std::int16_t>(source);
  }
  void operator()(TextField<TextRef> f, const std::string&) const { f.value = Dec(source); }
  void operator()(LockField<TextRef> f, const std::string&) const { f.value = "1" + Dec(source); }
};

}  // namespace

std::string ProcessSwitchOutputDEZLinks(Model& m, int output, int otherOutput, std::string_view modeText) {
  constexpr int kOutputs = ActionTableSet::kDezOutputs;
  if (output < 0 || output >= kOutputs) {
    // No such output: nothing can refer to it.
    return DrivenByHeading() + std::string(kCrLf) + std::string(kCrLf) + FeedsHeading() + std::string(kCrLf) +
           std::string(kCrLf) + endLine(false);
  }
  Mode mode = modeOf(modeText);
  if (mode == Mode::Move && (otherOutput < 0 || otherOutput >= kOutputs || otherOutput == output)) mode = Mode::None;

  const std::string title = outputTitle(m, output);
  std::string out = title + DrivenByHeading();
  out += kCrLf;
  out += SwitchRestartLine(m.actuators.dezRestartState[static_cast<std::size_t>(output)]);

  if (mode == Mode::Move || mode == Mode::Clear) ownFields(m, mode, output, otherOutput);
  bool linked = false;

  // Driving events: a cell is live when its plane 0 (the thermostat table's one cell) is not 0.
  const auto so = static_cast<std::size_t>(output);
  const auto d = static_cast<std::size_t>(mode == Mode::Move ? otherOutput : 0);
  EventWalk walk;
  walk.counts = [&](WalkStep step, int event) {
    if (step == WalkStep::Thermostats) {
      auto& row = m.functions.thermostatDezSwitchLink[static_cast<std::size_t>(event)];
      if (row[so] == 0) return false;
      linked = true;
      if (mode == Mode::Move) row[d] = row[so];
      if (mode == Mode::Move || mode == Mode::Clear) row[so] = 0;
      return mode == Mode::Show;
    }
    LinkTable& t = m.actions.of(SourceOf(step)).dezSwitch;
    if (t.get(event, output, 0) == 0) return false;
    linked = true;
    for (int p = 0; p < ActionTableSet::kSwitchPlanes; ++p) {
      if (mode == Mode::Move) t.set(event, otherOutput, p, t.get(event, output, p));
      if (mode == Mode::Move || mode == Mode::Clear) t.set(event, output, p, 0);
    }
    return mode == Mode::Show;
  };
  WalkDrivingEvents(m, walk, out);

  // Module inputs that take the output as source.
  out += kCrLf;
  out += title + FeedsHeading();
  out += kCrLf;
  const Repoint moveTo{kDezSourceBase + otherOutput};
  const Repoint detach{kLedAlwaysOff};
  WalkDependants(m, kDezSourceBase + output, [&](auto field, const std::string& text) {
    linked = true;
    switch (mode) {
      case Mode::Show:
        out += text;
        out += kCrLf;
        break;
      case Mode::Move: moveTo(field, text); break;
      case Mode::Clear: detach(field, text); break;
      case Mode::None: break;
    }
  });
  out += kCrLf;
  out += endLine(linked);
  return out;
}

}  // namespace zav
