// The sections of the project file that hold the clocks, timers, logic and function modules, weather
// functions and thermostats.
#include <array>

#include "model/model.h"
#include "projectfile/functions_field_order.h"
#include "projectfile/number_texts.h"
#include "projectfile/sections.h"
#include "projectfile/setup_reader.h"
#include "projectfile/setup_writer.h"
#include "projectfile/thermo_matrix.h"

namespace zav {

namespace {

using namespace fields;

// These are the three numbers each weather function has in section 4, written and read in this
// order.
constexpr std::array<NumberMember<kWeatherFunctions>, 3> kWeatherGates = {
    &F::weatherGateOutput1, &F::weatherGateOutput2, &F::weatherGateOption};
// Takes the values of one list line in order. A missing value is a failing statement; the element keeps
// its value.
class ListCursor : public ListValues {
 public:
  using ListValues::ListValues;
  // Takes the next value and passes it to ReadWindThreshold with the given scale. Returns false
  // when no value is left, and otherwise whatever ReadWindThreshold returns.
  bool windThreshold(TextRef target, float scale) {
    std::string_view v;
    return next(v) && ReadWindThreshold(v, scale, target, reader());
  }
};

// Writes weather sections 3..5. Section 4 is a list line followed by a separate number line for
// the station type. Section 5 pads each function with kWeatherFillers "dummy" values, which
// readWeather skips without looking at.
void writeWeather(int number, const F& f, SetupWriter& w) {
  switch (number) {
    case 3:
      for (int i = 0; i < kWeatherFunctions; ++i) {
        for (auto mem : kWeatherTexts) w.listText((f.*mem)[i]);
        for (auto mem : kWeatherNumbers) w.listNumber((f.*mem)[i]);
      }
      w.endList();
      break;
    case 4:
      for (int i = 0; i < kWeatherFunctions; ++i)
        for (auto mem : kWeatherGates) w.listNumber((f.*mem)[i]);
      w.endList();
      w.numberLine(f.weatherStationType);
      break;
    case 5:
      for (int i = 0; i < kWeatherFunctions; ++i) {
        for (auto mem : kWeatherLower) w.listText((f.*mem)[i]);
        for (int k = 0; k < kWeatherFillers; ++k) w.listRaw("dummy");
      }
      w.endList();
      break;
  }
}

// Reads in the writer's order. The wind thresholds go through m.project.weatherSpeedScale, which
// is why this takes the whole model and not only the functions.
void readWeather(int number, Model& m, SetupReader& r) {
  F& f = m.functions;
  ListCursor c(r);
  switch (number) {
    case 3:
      if (!c.open()) return;
      for (int i = 0; i < kWeatherFunctions; ++i) {
        for (auto mem : kWeatherTexts) {
          // Member pointers are compared to pick out the upper wind threshold. Every other text in
          // the record is stored as plain text.
          if (mem == &F::weatherWindUpper) c.windThreshold((f.*mem)[i], m.project.weatherSpeedScale);
          else c.text((f.*mem)[i]);
        }
        for (auto mem : kWeatherNumbers) c.int16((f.*mem)[i]);
      }
      break;
    case 4:
      // If the gate line cannot be opened, the gates keep their values, but the station type line
      // is still read afterwards.
      if (c.open())
        for (int i = 0; i < kWeatherFunctions; ++i)
          for (auto mem : kWeatherGates) c.int16((f.*mem)[i]);
      r.int16(f.weatherStationType);
      break;
    case 5:
      if (!c.open()) return;
      for (int i = 0; i < kWeatherFunctions; ++i) {
        for (auto mem : kWeatherLower) {
          if (mem == &F::weatherWindLower) c.windThreshold((f.*mem)[i], m.project.weatherSpeedScale);
          else c.text((f.*mem)[i]);
        }
        // Fillers only keep the line aligned; their contents are ignored.
        for (int k = 0; k < kWeatherFillers; ++k) c.skip();
      }
      break;
  }
}

// Writes clock sections 16..23. Sections 21 and 22 are each two list lines with a progress step
// between them, and readClocks steps at the same point.
void writeClocks(int number, const F& f, SetupWriter& w) {
  switch (number) {
    case 16:
      // A fixed first line that readClocks skips without reading.
      w.line("Dummy");
      for (const auto& s : f.clockName) w.textLine(s);
      break;
    case 17:
      // Exactly four reserve texts, the same count readClocks takes back.
      for (int i = 0; i < 4; ++i) w.textLine(f.clockReserveText[i]);
      break;
    case 18:
      for (int e = 0; e < kClockEntries; ++e) {
        w.listText(f.clockEntryText[e]);
        w.listText(f.clockEntryTimeText[e]);
      }
      w.endList();
      break;
    case 19:
      w.numberLine(f.msaSpareValue);
      w.numberLine(f.msaInputAddress1);
      w.numberLine(f.msaInputAddress2);
      w.numberLine(f.msaSwitchAddress);
      w.numberLine(f.clockSyncMode);
      break;
    case 20:
      for (const auto& s : f.clockEntryActive) w.listText(s);
      w.endList();
      break;
    case 21:
      for (int e = 0; e < kClockEntries; ++e) {
        w.listNumber(f.clockAstroMode[e]);
        w.listNumber(f.clockOffsetKind[e]);
        w.listNumber(f.clockEarlyLimitAction[e]);
        w.listNumber(f.clockLateLimitAction[e]);
      }
      w.endList();
      w.progressStep();
      for (int e = 0; e < kClockEntries; ++e) {
        w.listText(f.clockOffsetText[e]);
        w.listText(f.clockEarlyLimitText[e]);
        w.listText(f.clockLateLimitText[e]);
        w.listText(f.clockRandomEarlierText[e]);
        w.listText(f.clockRandomLaterText[e]);
      }
      w.endList();
      break;
    case 22:
      // Each date line carries its text, its every-year flag and one state per clock. The list
      // therefore holds kSequencerDateLines*(2+kClocks) values.
      for (int n = 0; n < kSequencerDateLines; ++n) {
        w.listText(f.sequencerDateText[n]);
        w.listNumber(f.sequencerEveryYear[n]);
        for (int c = 0; c < kClocks; ++c) w.listNumber(f.clockDateState[n][c]);
      }
      w.endList();
      w.progressStep();
      for (int c = 0; c < kClocks; ++c) {
        w.listNumber(f.sequencerClockMode[c]);
        w.listNumber(f.clockMidnightMode[c]);
        w.listNumber(f.clockRestartMode[c]);
        w.listNumber(f.clockCatchUpSwitch[c]);
        w.listNumber(f.clockCatchUpDimmer[c]);
        w.listNumber(f.clockCatchUpTimer[c]);
      }
      w.endList();
      break;
    case 23:
      for (int k = 0; k < kLegacySequenceLines; ++k) {
        w.listNumber(f.legacySequenceClock[k]);
        w.listNumber(f.legacySequenceWeekClock[k]);
        w.listNumber(f.legacySequenceDayClock[k]);
      }
      w.endList();
      break;
  }
}

// Mirrors writeClocks. Single-value sections go straight through the reader. List sections return
// when their line cannot be opened, except 21 and 22: these still step progress and try their
// second line.
void readClocks(int number, F& f, SetupReader& r) {
  ListCursor c(r);
  switch (number) {
    case 16:
      r.skipLines(1);  // "Dummy"
      for (auto& s : f.clockName) r.text(s);
      break;
    case 17:
      for (int i = 0; i < 4; ++i) r.text(f.clockReserveText[i]);
      break;
    case 18:
      if (!c.open()) return;
      for (int e = 0; e < kClockEntries; ++e) {
        c.text(f.clockEntryText[e]);
        c.text(f.clockEntryTimeText[e]);
      }
      break;
    case 19:
      r.int32(f.msaSpareValue);
      r.int32(f.msaInputAddress1);
      r.int32(f.msaInputAddress2);
      r.int32(f.msaSwitchAddress);
      r.int16(f.clockSyncMode);
      break;
    case 20:
      if (!c.open()) return;
      for (auto& s : f.clockEntryActive) c.text(s);
      break;
    case 21:
      if (c.open()) {
        for (int e = 0; e < kClockEntries; ++e) {
          c.int16(f.clockAstroMode[e]);
          c.int16(f.clockOffsetKind[e]);
          c.int16(f.clockEarlyLimitAction[e]);
          c.int16(f.clockLateLimitAction[e]);
        }
      }
      r.progressStep();
      // A fresh cursor for the second line, since c belongs to the first.
      if (ListCursor t(r); t.open()) {
        for (int e = 0; e < kClockEntries; ++e) {
          t.text(f.clockOffsetText[e]);
          t.text(f.clockEarlyLimitText[e]);
          t.text(f.clockLateLimitText[e]);
          t.text(f.clockRandomEarlierText[e]);
          t.text(f.clockRandomLaterText[e]);
        }
      }
      break;
    case 22:
      if (c.open()) {
        for (int n = 0; n < kSequencerDateLines; ++n) {
          c.text(f.sequencerDateText[n]);
          c.int16(f.sequencerEveryYear[n]);
          for (int k = 0; k < kClocks; ++k) c.int16(f.clockDateState[n][k]);
        }
      }
      r.progressStep();
      if (ListCursor t(r); t.open()) {
        for (int k = 0; k < kClocks; ++k) {
          t.int16(f.sequencerClockMode[k]);
          t.int16(f.clockMidnightMode[k]);
          t.int16(f.clockRestartMode[k]);
          t.int16(f.clockCatchUpSwitch[k]);
          t.int16(f.clockCatchUpDimmer[k]);
          t.int16(f.clockCatchUpTimer[k]);
        }
      }
      break;
    case 23:
      if (!c.open()) return;
      for (int k = 0; k < kLegacySequenceLines; ++k) {
        c.int16(f.legacySequenceClock[k]);
        c.int16(f.legacySequenceWeekClock[k]);
        c.int16(f.legacySequenceDayClock[k]);
      }
      break;
  }
}

// Writes Count records on one line: for each index i, one text from each member in array order.
// With 3 members, record i fills values 3i..3i+2.
template <std::size_t Count, std::size_t N>
void writeRecords(const F& f, const std::array<TextMember<Count>, N>& members, SetupWriter& w) {
  for (std::size_t i = 0; i < Count; ++i)
    for (auto mem : members) w.listText((f.*mem)[i]);
  w.endList();
}

// Reads the layout writeRecords produces. If the line cannot be opened, every record keeps its
// value.
template <std::size_t Count, std::size_t N>
void readRecords(F& f, const std::array<TextMember<Count>, N>& members, SetupReader& r) {
  ListCursor c(r);
  if (!c.open()) return;
  for (std::size_t i = 0; i < Count; ++i)
    for (auto mem : members) c.text((f.*mem)[i]);
}

// Section 43 writes each thermostat's sensor address, and its settings only if ThermostatInUse.
// Sections 44 and 45 write one digit string per in-use thermostat: 44 from the REG-switch table,
// 45 from the decentral one. The value count therefore depends on the model's thermostat state.
void writeThermostats(int number, const F& f, SetupWriter& w) {
  if (number == 43) {
    for (int t = 0; t < kThermostats; ++t) {
      w.listText(f.thermostatSensorAddress[t]);
      // The in-use test comes after the address is written. readThermostats also tests after
      // reading the address, so both sides skip the same thermostats.
      if (!ThermostatInUse(f, t)) continue;
      for (auto mem : kThermostat) w.listText((f.*mem)[t]);
    }
    w.endList();
    return;
  }
  const ThermoLinkTable& table = number == 44 ? f.thermostatRegSwitchLink : f.thermostatDezSwitchLink;
  std::string digits;
  for (int t = 0; t < kThermostats; ++t) {
    if (!ThermostatInUse(f, t)) continue;
    digits.clear();
    AppendThermoMatrixDigits(table, t, digits);
    w.listRaw(digits);
  }
  w.endList();
}

// Section 43 reads the settings only when the address was read and the thermostat is in use at
// that point. Sections 44 and 45 decide which thermostats have a value from the state already in
// the model.
void readThermostats(int number, F& f, SetupReader& r) {
  ListCursor c(r);
  if (!c.open()) return;
  if (number == 43) {
    for (int t = 0; t < kThermostats; ++t)
      if (c.text(f.thermostatSensorAddress[t]) && ThermostatInUse(f, t))
        ReadThermostatSettings(f, static_cast<std::size_t>(t), c, r);
    return;
  }
  ThermoLinkTable& table = number == 44 ? f.thermostatRegSwitchLink : f.thermostatDezSwitchLink;
  for (int t = 0; t < kThermostats; ++t) {
    if (!ThermostatInUse(f, t)) continue;
    std::string_view digits;
    // With no value left, the thermostat's two rows keep their values.
    if (!c.next(digits)) continue;
    ParseThermoMatrixDigits(digits, table, t, number == 44, [&r] { r.fail(); });
  }
}

}  // namespace

// Writes two characters per output: row 2t's value, then row 2t+1's. A value outside 0..9 becomes
// '1' if positive, otherwise '0'; for example, 12 gives '1' and -3 gives '0'.
void AppendThermoMatrixDigits(const ThermoLinkTable& table, int t, std::string& out) {
  const auto digit = [](std::int16_t v) -> char {
    if (v >= 0 && v <= 9) return static_cast<char>('0' + v);
    return v > 0 ? '1' : '0';
  };
  for (int o = 0; o < kThermostatOutputs; ++o) {
    out.push_back(digit(table[2 * t][o]));
    out.push_back(digit(table[2 * t + 1][o]));
  }
}

// Reverses AppendThermoMatrixDigits: character 2o goes to row 2t and character 2o+1 to row 2t+1. A
// character past the end, or one that is not a digit, calls badCell and leaves that cell. When
// alarmTwoToOne is set, a stored alarm of 2 becomes 1.
void ParseThermoMatrixDigits(std::string_view digits, ThermoLinkTable& table, int t, bool alarmTwoToOne,
                             const std::function<void()>& badCell) {
  const auto cell = [&](std::size_t pos, std::int16_t& target) {
    if (pos < digits.size() && digits[pos] >= '0' && digits[pos] <= '9') target = static_cast<std::int16_t>(digits[pos] - '0');
    else badCell();
  };
  for (int o = 0; o < kThermostatOutputs; ++o) {
    cell(2 * static_cast<std::size_t>(o), table[2 * t][o]);
    std::int16_t& alarm = table[2 * t + 1][o];
    cell(2 * static_cast<std::size_t>(o) + 1, alarm);
    if (alarmTwoToOne && alarm == 2) alarm = 1;
  }
}

// Dispatches by section number; unlisted numbers write nothing. Timer names and durations go
// through writeRecords with a one-member array.
void WriteFunctionsSection(int number, const Model& m, SetupWriter& w) {
  const F& f = m.functions;
  if (number >= 3 && number <= 5) writeWeather(number, f, w);
  else if (number >= 16 && number <= 23) writeClocks(number, f, w);
  else if (number == 30) writeRecords(f, std::array<TextMember<kTimers>, 1>{&F::timerName}, w);
  else if (number == 31) writeRecords(f, std::array<TextMember<kTimerDurations>, 1>{&F::timerDuration}, w);
  else if (number == 36) writeRecords(f, kLogic, w);
  else if (number == 37) writeRecords(f, kFunctionModule, w);
  else if (number >= 43 && number <= 45) writeThermostats(number, f, w);
}

// Uses the same number ranges as WriteFunctionsSection, so each section is read by the function
// that mirrors its writer.
void ReadFunctionsSection(int number, Model& m, SetupReader& r) {
  F& f = m.functions;
  if (number >= 3 && number <= 5) readWeather(number, m, r);
  else if (number >= 16 && number <= 23) readClocks(number, f, r);
  else if (number == 30) readRecords(f, std::array<TextMember<kTimers>, 1>{&F::timerName}, r);
  else if (number == 31) readRecords(f, std::array<TextMember<kTimerDurations>, 1>{&F::timerDuration}, r);
  else if (number == 36) readRecords(f, kLogic, r);
  else if (number == 37) readRecords(f, kFunctionModule, r);
  else if (number >= 43 && number <= 45) readThermostats(number, f, r);
}

}  // namespace zav
