/*
 * Holds the shared pieces of the target reports: heading and end strings built once, number
 * matching for the text and lock fields of module inputs, and the walk over every kind of driving
 * event. WalkDrivingEvents goes through the steps selected in `walk.steps` in a fixed order. It
 * asks `walk.counts` about each event of each step and appends one line for each event the
 * callback accepts. A callback that returns false still sees every event, so it can change the
 * model without a line being written. OutputReport and DrivenReport frame that walk with the
 * title, headings and end line. OutputReport also lists the dependants found by WalkDependants.
 */
#include "reports/report_walks.h"

#include "platform/encoding.h"

namespace zav::reports {

const std::string& DrivenByHeading() {
  static const std::string s = ansi("» wird von folgenden Ereignissen gesteuert:");
  return s;
}

const std::string& FeedsHeading() {
  static const std::string s = ansi("» wirkt auf folgende aktiven Module:");
  return s;
}

const std::string& PlainEndLine() {
  static const std::string s = "-------- Listenende " + std::string(76, '-');
  return s;
}

const std::string& NameOpen() {
  static const std::string s = ansi(": «");
  return s;
}

// A state outside 0..2 gives an empty string, so no restart line is written.
std::string SwitchRestartLine(int state) {
  switch (state) {
    case 0: return "- Zustand bei Neustart: Ausschalten\r\n";
    case 1: return "- Zustand bei Neustart: Einschalten\r\n";
    case 2: return "- Zustand bei Neustart: Wie vorher\r\n";
    default: return {};
  }
}

// Narrows ParseWholeNumber's result to int. It gives nullopt whenever ParseWholeNumber gives
// nothing for the range lo..hi.
std::optional<int> NumberIn(std::string_view text, int lo, int hi) {
  const auto v = ParseWholeNumber(text, lo, hi);
  if (!v) return std::nullopt;
  return static_cast<int>(*v);
}

// Both clock steps share the Clocks table. Thermostats maps to Logic here, so a caller that needs
// the thermostat table handles that step before calling this.
EventSource SourceOf(WalkStep s) {
  switch (s) {
    case WalkStep::Keys: return EventSource::Keys;
    case WalkStep::Weather: return EventSource::Weather;
    case WalkStep::WeekClocks:
    case WalkStep::DayClocks: return EventSource::Clocks;
    case WalkStep::TimerSteps: return EventSource::Timers;
    case WalkStep::FunctionModules: return EventSource::FunctionModules;
    case WalkStep::Cameras: return EventSource::Cameras;
    case WalkStep::Logic:
    case WalkStep::Thermostats: break;
  }
  return EventSource::Logic;
}

namespace detail {

// Text fields hold the source in decimal within the int16 range: "305" names source 305, and text
// that is not a number never matches.
bool TextNames(std::string_view text, int source) {
  const auto v = NumberIn(text, -32768, 32767);
  return v && *v == source;
}

// Lock fields hold "1" followed by the source: "1305" names 305. A lone "1" is too short to match.
bool LockNames(std::string_view text, int source) {
  return text.size() >= 2 && text[0] == '1' && TextNames(text.substr(1), source);
}

// Gives ": area - room - combination name - key text" for the key's combination.
std::string Place(const Model& m, int combination, int key) {
  const InputsData& in = m.inputs;
  const auto c = static_cast<std::size_t>(combination);
  return ": " + in.combinationArea[c] + " - " + in.combinationRoom[c] + " - " + in.combinationName[c] + " - " +
         At(in.keyText, key);
}

// Drops the first two characters; text of two characters or fewer gives an empty string.
std::string After2(std::string_view text) { return text.size() > 2 ? std::string(text.substr(2)) : std::string(); }

// `input` must be 0..6; it is not checked.
const std::string& ThermostatEnding(int input) {
  static const std::string kEndings[7] = {ansi(": Heizen/Kühlen"), ": Nachtabsenkung", ": Abwesenheitsabsenkung",
                                          ": Komfortaufheizen",     ": Boost",          ": Fensterkontakt",
                                          ": Ventiltest"};
  return kEndings[input];
}
const char* const kLockEndings[4] = {": Fahrwegbegrenzung", ": Reinigungsperre", ": Wettersperre",
                                     ": Aussperrschutz"};

}  // namespace detail

namespace {

const std::string& fulfilled() {
  static const std::string s = ansi(" - Prüfbedingung erfüllt");
  return s;
}
const std::string& notFulfilled() {
  static const std::string s = ansi(" - Prüfbedingung nicht erfüllt");
  return s;
}

bool isMotionDetector(int type) { return type == 45 || type == 89 || type == 103 || type == 118; }
bool isEightInputModule(int type) { return type == 72 || type == 76 || type == 94; }

// Each slot with a parseable address a owns the events from 4a on. For type 69 and the motion
// detectors, k gives events 4a+2k (positive edge) and 4a+2k+1 (negative edge). For eight-input
// modules these edge pairs take 4a..4a+15, and the static states take 4a+16..4a+23. Any other type
// gives four events per counted address.
void keyStep(const Model& m, const EventWalk& walk, std::string& out) {
  const InputsData& in = m.inputs;
  for (int c = 0; c < kCombinations; ++c) {
    for (int s = 0; s < kSlotsPerCombination; ++s) {
      const auto slot = static_cast<std::size_t>(c * kSlotsPerCombination + s);
      if (in.slotAddress[slot].empty()) continue;
      const auto address = NumberIn(in.slotAddress[slot], 0, kInputAddresses - 1);
      if (!address) continue;
      const int a = *address;
      const int firstKey = c * kKeysPerCombination + s * kKeysPerSlot;
      const std::string head = "- Eingang i" + PadThreeDigits(a);
      // Events at or beyond kInputEvents are dropped without asking `counts`. The line is built
      // only for a counted event.
      auto emit = [&](int event, auto&& line) {
        if (event < kInputEvents && walk.counts(WalkStep::Keys, event)) {
          out += line();
          out += kCrLf;
        }
      };
      const int type = in.slotDeviceType[slot];
      if (isMotionDetector(type) || type == 69) {
        const bool motion = isMotionDetector(type);
        const std::string what = motion ? " (Funktion " : " (Klemme T";
        for (int k = 0; k < (motion ? 2 : 4); ++k) {
          const std::string line = head + detail::Place(m, c, firstKey + k) + what + Dec(k + 1);
          emit(4 * a + 2 * k, [&] { return line + ": positive Flanke)"; });
          emit(4 * a + 2 * k + 1, [&] { return line + ": negative Flanke)"; });
        }
      } else if (isEightInputModule(type)) {
        for (int k = 0; k < 8; ++k) {
          const std::string line = head + detail::Place(m, c, firstKey + k) + " (Klemme " + Dec(k);
          emit(4 * a + 2 * k, [&] { return line + ": positive Flanke)"; });
          emit(4 * a + 2 * k + 1, [&] { return line + ": negative Flanke)"; });
          emit(4 * a + 16 + k, [&] { return line + ": statisch)"; });
        }
      } else {
        // A count that does not parse skips the slot, and a count of 0 gives no events. The loop
        // also stops at kInputEvents.
        const auto count = NumberIn(in.slotAddressCount[slot], 0, kInputAddresses);
        if (!count) continue;
        for (int e = 0; e < 4 * *count && 4 * a + e < kInputEvents; ++e) {
          emit(4 * a + e, [&] {
            std::string line = head + "-" + Dec(e + 1) + detail::Place(m, c, firstKey + e);
            // Two events per weather function: e=5 gives " Wetterfunktion W02 - Prüfbedingung
            // nicht erfüllt".
            if (type == 75 && walk.weatherStationSuffix)
              line += " Wetterfunktion W" + PadTwoDigits(e / 2) + (e % 2 == 0 ? fulfilled() : notFulfilled());
            return line;
          });
        }
      }
    }
  }
}

void line(std::string& out, const std::string& text) {
  out += text;
  out += kCrLf;
}

}  // namespace

void WalkDrivingEvents(const Model& m, const EventWalk& walk, std::string& out) {
  const FunctionsData& f = m.functions;
  auto walks = [&](WalkStep s) { return (walk.steps & StepBit(s)) != 0; };

  if (walks(WalkStep::Keys)) keyStep(m, walk, out);

  // Only functions whose enabled text is exactly "1" are asked about. Event 2w is the fulfilled
  // condition and 2w+1 the unfulfilled one.
  if (walks(WalkStep::Weather)) {
    for (int w = 0; w < kWeatherFunctions; ++w) {
      const auto i = static_cast<std::size_t>(w);
      if (f.weatherEnabledText[i] != "1") continue;
      const std::string head = "- Wetterfunktion W" + PadTwoDigits(w) + ": " + f.weatherDescription[i];
      if (walk.counts(WalkStep::Weather, 2 * w)) line(out, head + fulfilled());
      if (walk.counts(WalkStep::Weather, 2 * w + 1)) line(out, head + notFulfilled());
    }
  }

  static const std::string kDays[8] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag",
                                       "Freitag", "Samstag",  "Sonntag",  ansi("Täglich")};
  auto clockLine = [&](int clock, int day, int row, int entry) {
    const auto e = static_cast<std::size_t>(entry);
    return "- Schaltuhr S" + Dec(clock) + ", " + kDays[day] + ", Zeit U" + PadTwoDigits(row) + ": " +
           f.clockEntryText[e] + " - " + f.clockEntryTimeText[e];
  };
  // Week clocks S1/S2 (p=0/1) use events 128p+16d+r over the seven days. Day clocks S3/S4 use the
  // eighth day block 128p+112+r, labelled "Täglich": S4 row 5 is event 245.
  if (walks(WalkStep::WeekClocks)) {
    for (int p = 0; p < 2; ++p)
      for (int d = 0; d < 7; ++d)
        for (int r = 0; r < 16; ++r) {
          const int e = 128 * p + 16 * d + r;
          if (walk.counts(WalkStep::WeekClocks, e)) line(out, clockLine(p + 1, d, r, e));
        }
  }
  if (walks(WalkStep::DayClocks)) {
    for (int p = 0; p < 2; ++p)
      for (int r = 0; r < 16; ++r) {
        const int e = 128 * p + 112 + r;
        if (walk.counts(WalkStep::DayClocks, e)) line(out, clockLine(p + 3, 7, r, e));
      }
  }

  // Five steps per timer as events 5t+s, labelled 1..5.
  if (walks(WalkStep::TimerSteps)) {
    for (int t = 0; t < kTimers; ++t)
      for (int s = 0; s < 5; ++s)
        if (walk.counts(WalkStep::TimerSteps, 5 * t + s))
          line(out, "- Timer T" + PadTwoDigits(t) + "-" + Dec(s + 1) + ": " + f.timerName[static_cast<std::size_t>(t)]);
  }

  // Event 2h is thermostat h's valve output and 2h+1 its alarm output.
  if (walks(WalkStep::Thermostats)) {
    for (int h = 0; h < kThermostats; ++h)
      for (int o = 0; o < 2; ++o)
        if (walk.counts(WalkStep::Thermostats, 2 * h + o))
          line(out, "- TH" + PadThreeDigits(h) + "-" + Dec(o + 1) + (o == 0 ? " Ventilausgang: " : " Alarmausgang: ") +
                        f.thermostatName[static_cast<std::size_t>(h)]);
  }

  // Seven functions per module as events 7·mod+fu, labelled 0..6.
  if (walks(WalkStep::FunctionModules)) {
    for (int mod = 0; mod < kFunctionModules; ++mod)
      for (int fu = 0; fu < 7; ++fu)
        if (walk.counts(WalkStep::FunctionModules, 7 * mod + fu))
          line(out, "- Funktionsmodul F" + PadTwoDigits(mod) + "-" + Dec(fu) + ": " +
                        f.functionModuleDescription[static_cast<std::size_t>(mod)]);
  }

  // Cameras whose shown flag is not "1" are skipped; each has eight events, 8k..8k+7.
  if (walks(WalkStep::Cameras)) {
    const InputsData& in = m.inputs;
    for (int k = 0; k < kWebAppCameras; ++k) {
      const auto i = static_cast<std::size_t>(k);
      if (in.webAppCameraShown[i] != "1") continue;
      for (int e = 0; e < 8; ++e)
        if (walk.counts(WalkStep::Cameras, 8 * k + e))
          line(out, "- Web-Cam " + Dec(k) + ": " + in.webAppCameraTitle[i] + ", Funktion: " + Dec(e));
    }
  }

  // Logic modules with an empty description are never asked about, so their events are neither
  // listed nor seen by the callback.
  if (walks(WalkStep::Logic)) {
    for (int l = 0; l < kLogicModules; ++l) {
      const auto i = static_cast<std::size_t>(l);
      if (f.logicDescription[i].empty()) continue;
      const std::string head = "- Logikmodul L" + PadTwoDigits(l) + ": " + f.logicDescription[i];
      if (walk.counts(WalkStep::Logic, 2 * l)) line(out, head + fulfilled());
      if (walk.counts(WalkStep::Logic, 2 * l + 1)) line(out, head + notFulfilled());
    }
  }
}

// `stateLines` goes in right after the driving heading. Without a `counts` callback both walks are
// skipped, leaving the headings and end line alone.
std::string OutputReport(const Model& m, const std::string& title, const std::string& stateLines,
                         const EventWalk& walk, int source) {
  std::string out = title + DrivenByHeading();
  out += kCrLf;
  out += stateLines;
  if (walk.counts) WalkDrivingEvents(m, walk, out);
  out += kCrLf;
  out += title + FeedsHeading();
  out += kCrLf;
  if (walk.counts) WalkDependants(m, source, [&](auto&&, const std::string& text) { line(out, text); });
  out += kCrLf;
  out += PlainEndLine();
  return out;
}

// Same frame as OutputReport without the dependants section or state lines.
std::string DrivenReport(const Model& m, const std::string& title, const EventWalk& walk) {
  std::string out = title + DrivenByHeading();
  out += kCrLf;
  if (walk.counts) WalkDrivingEvents(m, walk, out);
  out += kCrLf;
  out += PlainEndLine();
  return out;
}

}  // namespace zav::reports
