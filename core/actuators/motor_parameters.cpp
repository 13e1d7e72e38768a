/*
 * Holds the motor parameter editor's rules that need no window. It parses and rebuilds
 * "MMmSSs.mmm" time texts and checks each field's time limits. It turns stored per-mille texts and
 * run times into slider positions and bar displays. It collects lock source entries from switch,
 * decentral and dimmer outputs, checks the lock rows, and copies or pastes the 23 fields of one
 * parameter record. Split and SmallNumber are shared by the time entry and the slider display,
 * each with its own upper bounds. RunLockChecks stops at the first failing check and shows that
 * check's message through UiServices.
 */
#include "actuators/motor_parameters.h"

#include "actuators/actuator_numbers.h"
#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "platform/ui_services.h"

namespace zav {

// dez true selects the DEZ table and false the REG table; the const overload reads the same two
// members for callers that only read.
MotorParameterTables& MotorTable(Model& m, bool dez) {
  return dez ? m.actuators.dezMotorParameters : m.actuators.regMotorParameters;
}
const MotorParameterTables& MotorTable(const Model& m, bool dez) {
  return dez ? m.actuators.dezMotorParameters : m.actuators.regMotorParameters;
}

namespace {

// Accepts only non-empty text of digits alone, at most six characters, so std::stoi sees at most
// 999999. A sign, a space or a value above hi gives nothing. Example: "07" with hi 59 gives 7, and
// "60" gives nothing.
std::optional<int> SmallNumber(const std::string& text, int hi) {
  if (text.empty()) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  if (text.size() > 6) return std::nullopt;
  const int v = std::stoi(text);
  if (v > hi) return std::nullopt;
  return v;
}

struct TimeSplit {
  std::string minutes, seconds, milliseconds;
  bool ok = false;
};

// Cuts at the first 'm', 's' and '.'. All three must exist and 's' must come after 'm'. Minutes
// are the text before 'm', seconds the text between 'm' and 's', and milliseconds at most three
// characters after the '.'. Example: "02m05s.250" gives "02", "05" and "250".
TimeSplit Split(const std::string& text) {
  TimeSplit t;
  const auto pm = text.find('m'), ps = text.find('s'), pd = text.find('.');
  if (pm == std::string::npos || ps == std::string::npos || pd == std::string::npos || ps < pm) return t;
  t.minutes = text.substr(0, pm);
  t.seconds = text.substr(pm + 1, ps - pm - 1);
  t.milliseconds = text.substr(pd + 1, 3);
  t.ok = true;
  return t;
}

}  // namespace

TimeEntryParts SplitTimeEntry(const std::string& text) {
  const TimeSplit t = Split(text);
  // A failed split or any part out of range gives the default parts 0, 0, 0. Example: "01m30s.500"
  // gives 1, 30, 500, while "01m60s.000" gives 0, 0, 0 because 60 seconds exceeds 59.
  if (!t.ok) return {};
  const auto mi = SmallNumber(t.minutes, 59), se = SmallNumber(t.seconds, 59), ms = SmallNumber(t.milliseconds, 990);
  if (!mi || !se || !ms) return {};
  return {*mi, *se, *ms};
}

std::string BuildTimeEntryText(const TimeEntryParts& p) {
  return PadTwoDigits(p.minutes) + "m" + PadTwoDigits(p.seconds) + "s." + PadThreeDigits(p.milliseconds);
}

std::optional<std::string> CheckMotorTime(int field, std::int64_t total) {
  struct Limit {
    std::int64_t min;
    const char* below;
    std::int64_t max;
    const char* above;
  };
  // Indexed by field - 1. The third entry has neither message, so it passes every total. The last
  // two have only an upper limit. Example: field 2 with 50 ms is below 100 and gets the "minimal
  // 100 Millisekunden" message.
  static const Limit kLimits[] = {
      {1000, "Wert zu klein, minimal 1 Sekunde!", 600000, "Wert zu hoch, maximal 10 Minuten!"},
      {100, "Wert zu klein, minimal 100 Millisekunden!", 60000, "Wert zu hoch, maximal 60 Sekunden!"},
      {0, nullptr, 0, nullptr},  // the step count has no time entry
      {30, "Wert zu klein, minimal 30 Millisekunden!", 1000, "Wert zu hoch, maximal 1 Sekunde!"},
      {30, "Wert zu klein, minimal 30 Millisekunden!", 1000, "Wert zu hoch, maximal 1 Sekunde!"},
      {30, "Wert zu klein, minimal 30 Millisekunden!", 2000, "Wert zu hoch, maximal 2 Sekunden!"},
      {200, "Wert zu klein, minimal 200 Millisekunden!", 4000, "Wert zu hoch, maximal 4 Sekunden!"},
      {0, nullptr, 4000, "Wert zu hoch, maximal 4 Sekunden!"},
      {0, nullptr, 4000, "Wert zu hoch, maximal 4 Sekunden!"},
  };
  // A field outside 1..9 passes instead of indexing past the table.
  if (field < 1 || field > 9) return std::nullopt;
  const Limit& l = kLimits[field - 1];
  // The upper limit is tested first; a table entry can only fail one side, so the order decides
  // nothing for valid limits.
  if (l.above && total > l.max) return std::string(l.above);
  if (l.below && total < l.min) return std::string(l.below);
  return std::nullopt;
}

// Codes 0 and 1 show the tilt time row, and so would any negative code.
bool DriveShowsTiltTime(int driveCode) { return driveCode <= 1; }

// Divides the per-mille value by ten, rounds half to even and clamps the result to 0..100.
// Example: "355" gives 35.5, rounded to 36; "345" gives 34.5, rounded to 34; "1200" gives 100.
// Unreadable text gives 0.
int SliderFromPerMille(const std::string& text) {
  const auto v = ParseWholeNumber(text, -2147483647, 2147483647);
  if (!v) return 0;
  const std::int64_t pos = RoundHalfEven(static_cast<double>(*v) / 10.0);
  return static_cast<int>(pos < 0 ? 0 : pos > 100 ? 100 : pos);
}

SliderDisplay RenderSliderDisplay(int driveCode, int v, const std::string& runTime) {
  SliderDisplay d;
  const std::string percent = Dec(v) + " %";
  // Codes 6..11 move two bars apart from the middle by dd = round(2.5 * v). For v = 40, dd is 100,
  // shape2 is 160 and shape1 is 350. Other codes grow only shape2, by 5 per step up to 500, and
  // keep shape1 at 500. shape5 always keeps 500.
  if (driveCode >= 6 && driveCode <= 11) {
    const auto dd = static_cast<int>(RoundHalfEven(2.5 * v));
    d.shape2 = 260 - dd;
    d.shape1 = 250 + dd;
  } else {
    d.shape2 = std::min(5 * v, 500);
  }
  // The run time is read with wider bounds than SplitTimeEntry. An unreadable run time leaves
  // total at 0, so the time text is 00m00s.000.
  std::int64_t total = 0;
  const TimeSplit t = Split(runTime);
  if (t.ok) {
    const auto mi = SmallNumber(t.minutes, 999999), se = SmallNumber(t.seconds, 999999),
               ms = SmallNumber(t.milliseconds, 999);
    if (mi && se && ms) total = static_cast<std::int64_t>(*mi) * 60000 + *se * 1000 + *ms;
  }
  // The time equivalent is the share v percent of the run time, rounded half to even. Example:
  // 60000 ms at v = 35 gives 21000 ms, shown as "00m21s.000".
  const std::int64_t ms = RoundHalfEven(static_cast<double>(total) * v / 100.0);
  d.timeText = PadTwoDigits(static_cast<int>(ms / 60000)) + "m" + PadTwoDigits(static_cast<int>((ms % 60000) / 1000)) +
               "s." + PadThreeDigits(static_cast<int>(ms % 1000));
  d.text = percent + "\r\n" + d.timeText;
  return d;
}

std::string DirectionCaption(int driveCode, const std::string& driveName) {
  // Drive codes 6..11 get the close/open words, passed through ansi because they contain an
  // umlaut. Every other code gets up/down.
  const std::string words = driveCode >= 6 && driveCode <= 11 ? ansi("<- Schliessen    Öffnen ->")
                                                                : "<- Auf                   Ab ->";
  return driveName + "\r\n" + words;
}

// LockSourceNumbers fall into three ranges. Switch outputs are mod * 8 + c (0..511), dimmer
// channels are 512 + mod * 4 + c, and decentral outputs are 834 + addr * 2 + o. Example: "d01-1"
// gets 517 and "i007-0" gets 848. Unnamed outputs are left out.
std::vector<LockSourceEntry> BuildLockSourceEntries(const Model& m) {
  const ActuatorsData& a = m.actuators;
  std::vector<LockSourceEntry> out;
  for (int mod = 0; mod < 64; ++mod) {
    const int code = CodedListCode(a.switchModuleTechnology[static_cast<std::size_t>(mod)]);
    // Technologies 1 and 2 (relay-pair blinds) and 5 and 6 (G2 motors) are motor modules, and all
    // eight of their outputs are skipped.
    if (code == 1 || code == 2 || code == 5 || code == 6) continue;
    for (int c = 0; c < 8; ++c) {
      const std::string& name = a.switchOutputText[static_cast<std::size_t>(mod * 8 + c)];
      if (!name.empty()) out.push_back({"o" + PadTwoDigits(mod) + "-" + Dec(c) + ": " + name, mod * 8 + c});
    }
  }
  // One entry set per slot that carries the address, as the input editor may place an address twice.
  const InputsData& in = m.inputs;
  for (int addr = 0; addr < 256; ++addr) {
    for (std::size_t s = 0; s < in.slotAddress.size(); ++s) {
      // Only slots of button generation 3 with a non-empty address that parses to addr contribute.
      if (in.slotAddress[s].empty() || in.slotButtonGeneration[s] != 3) continue;
      const auto n = ParseWholeNumber(in.slotAddress[s], -32768, 32767);
      if (!n || *n != addr) continue;
      const int code = DezTechnologyCode(m, addr);
      // Technology 40 lists outputs 0 and 1, 42 only output 0, and any other code none, because
      // lastOut -1 skips the loop.
      const int lastOut = code == 40 ? 1 : code == 42 ? 0 : -1;
      for (int o = 0; o <= lastOut; ++o) {
        const std::string& name = a.dezOutputText[static_cast<std::size_t>(addr * 2 + o)];
        if (!name.empty())
          out.push_back({"i" + PadThreeDigits(addr) + "-" + Dec(o) + ": " + name, 834 + addr * 2 + o});
      }
    }
  }
  for (int mod = 0; mod < 32; ++mod) {
    for (int c = 0; c < 4; ++c) {
      const std::string& name = a.dimmerOutputText[static_cast<std::size_t>(mod * 4 + c)];
      if (!name.empty()) out.push_back({"d" + PadTwoDigits(mod) + "-" + Dec(c) + ": " + name, 512 + mod * 4 + c});
    }
  }
  return out;
}

// Index 0 "-" is the unset mode that RunLockChecks rejects for a ticked lock.
const std::array<const char*, 4> kCleaningLockModes = {
    "-", "Sperren", "Sperren, manuell übersteuerbar", "Sperren, manuell übersteuerbar, dann vorherige Position"};
const std::array<const char*, 3> kWeatherLockModes = {"-", "Sperren", "Sperren, dann vorherige Position"};

// The checks run in three steps, and each returns at its first failure. Step one needs a selection
// on every ticked row, in the listed order rather than enum order. Step two needs distinct outputs
// for the three lock pairs. Step three needs a behaviour mode for a ticked cleaning or weather
// lock. clearedMarks is set once step one passes and stays true if a later step fails.
LockCheckResult RunLockChecks(const LockCheckInput& in, UiServices& ui) {
  LockCheckResult r;
  const auto& rows = in.rows;
  for (int row : {SoftEnd, LowerLimit, CleaningLock, WeatherLock, Lockout}) {
    const LockRowState& s = rows[static_cast<std::size_t>(row)];
    if (s.ticked && s.selected < 0) {
      r.passed = false;
      r.markedRows.push_back(row);
      ui.message("Bitte Eingabe korrigieren.", MsgButtons::Ok, MsgIcon::Information, "Information");
      return r;
    }
  }
  r.clearedMarks = true;
  struct Pair {
    int a, b;
    const char* text;
  };
  static const Pair kPairs[] = {
      {CleaningLock, WeatherLock, "Gleicher Ausgang für Reinigungssperre und Wettersperre ist nicht zulässig!"},
      {CleaningLock, Lockout, "Gleicher Ausgang für Reinigungssperre und Aussperrschutz ist nicht zulässig!"},
      {WeatherLock, Lockout, "Gleicher Ausgang für Wettersperre und Aussperrschutz ist nicht zulässig!"},
  };
  for (const Pair& p : kPairs) {
    const LockRowState &x = rows[static_cast<std::size_t>(p.a)], &y = rows[static_cast<std::size_t>(p.b)];
    // Example: cleaning and weather locks both ticked with 517 fail the first pair and mark both
    // rows. An unticked row never conflicts. Two ticked rows with -1 cannot get here, because step
    // one rejected them.
    if (x.ticked && y.ticked && x.selected == y.selected) {
      r.passed = false;
      r.markedRows = {p.a, p.b};
      ui.message(ansi(p.text), MsgButtons::Ok, MsgIcon::None);
      return r;
    }
  }
  const char* behaviour = "Das Verhalten der Sperre muss angegeben werden!";
  // Mode 0 is the "-" entry of the mode lists.
  if (rows[CleaningLock].ticked && in.cleaningMode == 0) {
    r.passed = false;
    r.cleaningModeMarked = true;
    ui.message(behaviour, MsgButtons::Ok, MsgIcon::None);
    return r;
  }
  if (rows[WeatherLock].ticked && in.weatherMode == 0) {
    r.passed = false;
    r.weatherModeMarked = true;
    ui.message(behaviour, MsgButtons::Ok, MsgIcon::None);
    return r;
  }
  return r;
}

// A record outside 0..511 gives a snapshot of 23 empty strings. Otherwise field f of the snapshot
// holds the record's entry in the table's f-th column.
MotorParameterSnapshot CopyMotorParameters(const MotorParameterTables& t, int record) {
  MotorParameterSnapshot s;
  if (record < 0 || record >= 512) return s;
  for (int f = 0; f < 23; ++f) s[static_cast<std::size_t>(f)] = t.field(f)[static_cast<std::size_t>(record)];
  return s;
}

void PasteMotorParameters(MotorParameterTables& t, int record, const MotorParameterSnapshot& s) {
  // A record outside 0..511 leaves the table unchanged.
  if (record < 0 || record >= 512) return;
  for (int f = 0; f < 23; ++f) t.field(f)[static_cast<std::size_t>(record)] = s[static_cast<std::size_t>(f)];
}

}  // namespace zav
