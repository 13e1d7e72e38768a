/*
 * Reads the line-per-value project layouts of program versions 5 to 9.20 into the `Model`.
 * Versions 6 to 9.20 share `readLinkLayout`, and a `Shape` picks which blocks it includes and how
 * switch lines are coded. Version 8 and 9 files add a project, weather and combination part in
 * front of that layout, and blocks chosen by the version text after it. Link rows are read only
 * for events whose link flag is 1, so the flags are read, and copied, before any row. The older
 * numbering of 4 steps and 3 durations per timer is moved into the current 5 and 4 as the values
 * are stored.
 */
#include "projectfile/legacy/older_layouts.h"

#include <array>
#include <string>

#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "projectfile/legacy/line_layout.h"
#include "projectfile/legacy/older_conversions.h"
#include "projectfile/setup_reader.h"

namespace zav {

namespace {

using legacy::Lines;
using Index = std::size_t;
using S = ActionTableSet;

// The extent of the older installations that versions 6 to 9.20 kept.
constexpr int kOldTimers = 16;
constexpr int kOldTimerSteps = 64;      // 4 per timer
constexpr int kOldTimerDurations = 48;  // 3 per timer
// Only these eight weather functions are read from version 8 and 9 files.
constexpr int kOldWeatherFunctions = 8;

// Old timer step i (4 per timer) in the current numbering (5 per timer): the end step becomes step 4.
int newTimerStep(int i) { return i + (i + 1) / 4; }
// Old duration j (3 per timer) in the current numbering (4 per timer).
int newTimerDuration(int j) { return j + j / 3; }

// A code table: the exact line text and the action code it stands for.
struct Code {
  // The match is exact, with no trimming, so " 1" matches no entry.
  std::string_view line;
  // The code is stored in plane 0 of the switch link table.
  std::int16_t code;
};
using CodeTable = std::span<const Code>;

// Keys of versions 6 and 7.001.
constexpr Code kKeyCodes6[] = {{"", 0}, {"0", 0}, {"1", 2}, {"2", 1}, {"3", 4}, {"4", 3}, {"5", 5}, {"6", 7}};
// Timer steps of versions 6 and 7.001.
constexpr Code kTimerCodes6[] = {{"", 0}, {"0", 0}, {"1", 2}, {"2", 1}, {"3", 5}, {"4", 3}, {"5", 4}, {"6", 6},
                                 {"7", 0}, {"8", 0}, {"9", 0}, {"10", 0}, {"11", 0}};
// Clock entries of versions 5, 6 and 7.001.
constexpr Code kClockCodes[] = {{"", 0}, {"0", 0}, {"1", 2},  {"2", 1},  {"3", 5},  {"4", 2}, {"5", 1},
                                {"6", 5}, {"7", 0}, {"8", 0}, {"9", 2}, {"10", 1}, {"11", 5}};
// Keys of version 5: "6" to "13" switch through the staircase timers 0 to 7 (codes 10 to 17 until the
// conversion of the staircase links).
constexpr Code kKeyCodes5[] = {{"", 0},   {"0", 0},   {"1", 2},   {"2", 1},   {"3", 4},   {"4", 3},
                               {"5", 5},  {"6", 10},  {"7", 11},  {"8", 12},  {"9", 13},  {"10", 14},
                               {"11", 15}, {"12", 16}, {"13", 17}, {"14", 7}};

// A switch line by a code table; a line the table does not know is passed over and the cell stays 0.
void codeCell(Lines& l, LinkTable& t, int e, int o, CodeTable codes) {
  // A line that matches no entry counts as one failure and leaves the cell unwritten. For example,
  // with kKeyCodes6 the line "3" stores 4, while "7" fails.
  std::string_view s;
  if (!l.raw(s)) return;
  for (const Code& c : codes) {
    if (c.line == s) {
      t.set(e, o, 0, c.code);
      return;
    }
  }
  l.reader().fail();
}

struct Shape {
  bool clockParameters;  // 7.100 to 9.20: astro settings and every-year marks before the flags
  bool version6;         // marks beside the flags, the carried switch values and staircase times
  // Version6 reads switch lines through a code table; the other settings read them as numbers.
  OldSwitchCodes codes;
};

// The heading text is converted from UTF-8 with `ansi` before it is set.
void head(Lines& l, const char* utf8) { l.reader().setHeading(ansi(utf8)); }

// `body` runs only for an index whose flag is exactly 1. Passing the flag copies keeps this
// independent of later changes to the live flags.
template <typename F>
void forFlagged(const auto& flags, int count, F&& body) {
  for (int e = 0; e < count; ++e)
    if (flags[ix(e)] == 1) body(e);
}

// Lines come channel by channel, each with all its planes in turn. After the end of the file, all
// channels × planes lines are counted at once.
void readDimmerCells(Lines& l, LinkTable& t, int e, int channels) {
  if (l.passOverAfterEnd(channels * S::kDimmerPlanes)) return;
  for (int d = 0; d < channels; ++d)
    for (int p = 0; p < S::kDimmerPlanes; ++p) l.cell(t, e, d, p);
}

// A switch row of one event: 512 lines, by the code table or as numbers (clock numbers folded).
void readSwitchRow(Lines& l, LinkTable& t, int e, OldSwitchCodes codes, CodeTable table, bool clock) {
  if (!l.passOverAfterEnd(S::kSwitchOutputs)) {
    for (int o = 0; o < S::kSwitchOutputs; ++o) {
      if (codes == OldSwitchCodes::Version6) codeCell(l, t, e, o, table);
      else l.cell(t, e, o, 0);
    }
  }
  // Clock numbers are folded in every cell of the row, read or not (a table never written holds only 0s,
  // which stay 0).
  if (codes == OldSwitchCodes::Version6 || !clock || t.untouched()) return;
  const auto row = t.row(e, 0);
  // Only the first kSwitchOutputs cells of the row are folded.
  for (std::size_t o = 0; o < row.size() && o < static_cast<std::size_t>(S::kSwitchOutputs); ++o)
    row[o] = FoldOldClockCode(row[o]);
}

// The layout shared by versions 6 to 9.20, from the input descriptions to the blind timing.
void readLinkLayout(Model& m, Lines& l, const Shape& shape) {
  ProjectGlobals& p = m.project;
  InputsData& in = m.inputs;
  FunctionsData& f = m.functions;
  ActuatorsData& a = m.actuators;
  ActionTables& links = m.actions;
  const bool v6 = shape.version6;

  head(l, "Eingangstexte");
  for (auto& t : in.legacyInputText) l.text(t);
  head(l, "Tastentexte");
  for (auto& t : in.legacyKeyText) l.text(t);
  // Only the shapes of versions 7.100 to 9.20 have the astro block and the every-year marks here.
  if (shape.clockParameters) {
    head(l, "Schaltuhr: Astro-Einstellungen");
    legacy::readClockAstroSettings(f, l);
    for (int i = 0; i < kLegacySequenceLines; ++i) l.int16(f.sequencerEveryYear[ix(i)]);
    l.steps(10);
  }
  head(l, "Verknüpfungsmarken");
  for (int e = 0; e < kInputEvents; ++e) {
    l.byte(in.keyEventLinkedFlag[ix(e)]);
    if (v6) in.legacyKeyEventMark[ix(e)] = in.keyEventLinkedFlag[ix(e)];
  }
  for (int e = 0; e < kClockEntries; ++e) {
    l.byte(f.clockEntryLinkedFlag[ix(e)]);
    if (v6) f.legacyClockEntryMark[ix(e)] = f.clockEntryLinkedFlag[ix(e)];
  }
  // These step flags are read in the old numbering, 0..63, and the copy below keeps them in that
  // numbering for the timer rows.
  for (int i = 0; i < kOldTimerSteps; ++i) {
    l.int16(f.timerStepLinkedFlag[ix(i)]);
    if (v6) f.legacyTimerStepMark[ix(i)] = f.timerStepLinkedFlag[ix(i)];
  }
  head(l, "Ausgangstexte");
  for (auto& t : a.switchOutputText) l.text(t);
  for (auto& t : a.dimmerOutputText) l.text(t);
  head(l, "Schaltuhr: Texte und Zeiten");
  for (auto& t : f.clockEntryText) l.text(t);
  for (auto& t : f.clockEntryTimeText) l.text(t);
  for (int i = 0; i < kLegacySequenceLines; ++i) l.text(f.sequencerDateText[ix(i)]);
  l.steps(10);

  // Copies of the flags as read: the link rows that follow are governed by them.
  const auto keyFlags = in.keyEventLinkedFlag;
  const auto clockFlags = f.clockEntryLinkedFlag;
  const auto stepFlags = f.timerStepLinkedFlag;

  head(l, "Tasten: Schaltausgänge");
  // Key rows are read without clock folding; in Version6 mode they use the key code table.
  forFlagged(keyFlags, kInputEvents,
             [&](int e) { readSwitchRow(l, links.keys.regSwitch, e, shape.codes, kKeyCodes6, false); });
  l.steps(10);
  head(l, "Tasten: Dimmer");
  forFlagged(keyFlags, kInputEvents, [&](int e) { readDimmerCells(l, links.keys.dimmer, e, S::kDimmerChannels); });
  l.steps(10);
  head(l, "Tasten: Timer");
  forFlagged(keyFlags, kInputEvents, [&](int e) {
    if (l.passOverAfterEnd(kOldTimers)) return;
    for (int t = 0; t < kOldTimers; ++t) l.cell(links.keys.timer, e, t);
  });
  l.steps(10);
  head(l, "Schaltuhr: Timer");
  forFlagged(clockFlags, kClockEntries, [&](int e) {
    if (l.passOverAfterEnd(kOldTimers)) return;
    for (int t = 0; t < kOldTimers; ++t) l.cell(links.clocks.timer, e, t);
  });
  l.steps(10);
  head(l, "Timer");
  for (int t = 0; t < kOldTimers; ++t) l.text(f.timerName[ix(t)]);
  // Old duration `j` lands at `j + j/3`, so j = 5 goes to 6. The fourth duration of each timer (3,
  // 7, …) is never written here. A text that fails to read leaves its duration as it was.
  for (int j = 0; j < kOldTimerDurations; ++j) {
    std::string d;
    if (l.reader().text(d)) f.timerDuration[ix(newTimerDuration(j))] = ConvertLegacyTimeText(d);
  }
  l.steps(10);
  head(l, "Timer: Schaltausgänge");
  forFlagged(stepFlags, kOldTimerSteps, [&](int i) {
    // Old step `i` lands at `i + (i+1)/4`: step 3 (the end step of timer 0) goes to 4, and step 4
    // goes to 5.
    readSwitchRow(l, links.timers.regSwitch, newTimerStep(i), shape.codes, kTimerCodes6, false);
  });
  l.steps(10);
  head(l, "Timer: Dimmer");
  forFlagged(stepFlags, kOldTimerSteps,
             [&](int i) { readDimmerCells(l, links.timers.dimmer, newTimerStep(i), S::kDimmerChannels); });
  l.steps(10);
  // newTimerStep(63) + 1 = 63 + 16 + 1 = 80, so the flags of the 80 steps are rebuilt from the
  // timer links just read, in the new numbering.
  if (v6) RecomputeTimerStepFlags(m, newTimerStep(kOldTimerSteps - 1) + 1);

  head(l, "Ausgänge: Zustand nach Neustart");
  for (auto& v : a.switchRestartState) l.int16Or0(v);
  // Other versions carry these lines but do not keep them; skipping them holds the line position.
  if (v6) {
    for (auto& v : a.legacySwitchValue) l.int16Or0(v);
  } else {
    l.skip(S::kSwitchOutputs);
  }
  head(l, "LED-Quellen");
  // These use `ledSource`, so an empty line means the LED is always off.
  for (auto& v : in.eventLedSource) l.ledSource(v);
  if (v6) {
    for (auto& timer : f.legacyStaircaseTime)
      for (auto& v : timer) l.int16Or0(v);
  } else {
    l.skip(kStaircaseTimers * 3);
  }
  head(l, "Dimmer und Thermostateingänge");
  for (auto& v : a.dimmerOperatingMode) l.int16Or0(v);
  for (auto& v : in.inputThermoFlag) l.int16Or0(v);
  l.steps(10);
  head(l, "Schaltuhr: Schaltausgänge");
  forFlagged(clockFlags, kClockEntries,
             [&](int e) { readSwitchRow(l, links.clocks.regSwitch, e, shape.codes, kClockCodes, true); });
  l.steps(10);
  head(l, "Schaltuhr: Dimmer");
  forFlagged(clockFlags, kClockEntries,
             [&](int e) { readDimmerCells(l, links.clocks.dimmer, e, S::kDimmerChannels); });
  l.steps(10);
  head(l, "Sequenzer");
  for (auto& v : f.legacySequenceClock) l.int16Or0(v);
  for (auto& v : f.legacySequenceWeekClock) l.int16Or0(v);
  for (auto& v : f.legacySequenceDayClock) l.int16Or0(v);
  head(l, "Dimmer: Zustand nach Neustart");
  for (auto& v : a.dimmerRestartState) l.int16Or0(v);
  head(l, "Tastertypen");
  for (auto& v : in.inputButtonType) l.int16Or0(v);
  head(l, "Diverses");
  legacy::readClockFlagsAndBlindTiming(p, l);
  l.steps(10);
}

// A value of the manual clock selection: a 16-bit number kept as a 32-bit value.
void clockSelectionValue(Lines& l, std::int32_t& target) {
  // The value is read as a 16-bit number and stored only when the read succeeds.
  std::int16_t v = 0;
  if (l.reader().int16(v)) target = v;
}

}  // namespace

// Folds the two old clock ranges onto 1..6 and clears 19 and 20. For example, 9 gives 3, 15 gives
// 3, and 20 gives 0. Every other value is returned unchanged.
std::int16_t FoldOldClockCode(std::int16_t v) {
  if (v >= 7 && v <= 12) return static_cast<std::int16_t>(v - 6);
  if (v >= 13 && v <= 18) return static_cast<std::int16_t>(v - 12);
  if (v == 19 || v == 20) return 0;
  return v;
}

void ReadSetup8to9Layout(Model& m, SetupReader& r, std::string_view version) {
  Lines l(r);
  ProjectGlobals& p = m.project;
  InputsData& in = m.inputs;
  FunctionsData& f = m.functions;

  head(l, "Projekt");
  l.text(p.id);
  l.int16(p.legacyCatchUpSwitch);
  l.int16(p.legacyCatchUpDimmer);
  l.int16(p.legacyCatchUpTimer);
  head(l, "Wetterfunktionen");
  for (int w = 0; w < kOldWeatherFunctions; ++w) {
    legacy::readWeatherFunction(m, l, ix(w));
    // At the end of the file the gating fields are not overwritten from a spare value that was
    // never read.
    if (r.ended()) continue;
    // The spare value was the function's single gating output.
    f.weatherGateOutput1[ix(w)] = f.weatherSpareValue[ix(w)];
    f.weatherGateOutput2[ix(w)] = f.weatherSpareValue[ix(w)];
    f.weatherGateOption[ix(w)] = 1;
  }
  // This runs over every weather function, not only the eight read here.
  legacy::deriveLowerThresholds(f);
  l.steps(10);
  head(l, "Kombinationen");
  // All area names are read first, because they decide which combinations have detail lines.
  for (auto& area : in.combinationArea) l.text(area);
  legacy::readCombinationDetails(in, l, legacy::SlotMisfit::KeepWhatFits);
  l.steps(10);
  // These lines are taken without being stored, only to reach the link layout.
  l.skip(kInputAddresses + kInputEvents + kClockEntries + kOldTimerSteps + 1);
  l.steps(10);
  // This shape reads the astro block, no version-6 extras, and switch lines as numbers.
  readLinkLayout(m, l, {true, false, OldSwitchCodes::Numbers});

  // For example, "800" has neither radio nor app block, "900" has radio only, and "910" has radio
  // and app but no LED inversion. Only "920" has brightness and the manual clock selection.
  const bool radio = version != "800";
  const bool app = radio && version != "900";
  const bool inversion = version == "911" || version == "920";
  const bool brightness = version == "920";
  head(l, "Funkparameter");
  if (radio) legacy::readRadioBlocks(in, l);
  else l.steps(10);
  head(l, "App-Parameter");
  if (app) legacy::readAppParameters(in, l);
  head(l, "Allgemeine Zeilen");
  for (auto& g : p.legacyGeneralLine) l.text(g);
  UnpackIpCameraLines(m);
  l.steps(10);
  head(l, "LED-Invertierung");
  if (inversion) legacy::readKeyLedInversion(in, l);
  l.steps(10);
  if (brightness) {
    head(l, "LED-Helligkeit");
    legacy::readLedBrightnessAndBlinking(in, l);
    head(l, "Manuelle Uhrenauswahl");
    // The four values are read in this order and each is kept as a 32-bit value.
    clockSelectionValue(l, f.msaSpareValue);
    clockSelectionValue(l, f.msaInputAddress1);
    clockSelectionValue(l, f.msaInputAddress2);
    clockSelectionValue(l, f.msaSwitchAddress);
  }
  l.steps(10);
}

// The astro block is always read; the caller picks whether switch lines are coded or numbers.
void ReadSetup7Layout(Model& m, SetupReader& r, OldSwitchCodes codes) {
  Lines l(r);
  readLinkLayout(m, l, {true, false, codes});
}

// There is no astro block; the marks, carried switch values and staircase times are kept, and
// switch lines go through the code tables.
void ReadSetup6Layout(Model& m, SetupReader& r) {
  Lines l(r);
  readLinkLayout(m, l, {false, true, OldSwitchCodes::Version6});
}

void ReadSetup5Layout(Model& m, SetupReader& r) {
  // The version-5 installation: 64 input addresses of 4 keys, 16 switch modules, 8 dimmer modules.
  constexpr int kAddresses = 64;
  constexpr int kEvents = 256;
  constexpr int kOutputs = 128;
  constexpr int kChannels = 32;
  Lines l(r);
  ProjectGlobals& p = m.project;
  InputsData& in = m.inputs;
  FunctionsData& f = m.functions;
  ActuatorsData& a = m.actuators;
  ActionTables& links = m.actions;

  head(l, "Texte");
  for (int i = 0; i < kAddresses; ++i) l.text(in.legacyInputText[ix(i)]);
  for (int e = 0; e < kEvents; ++e) l.text(in.legacyKeyText[ix(e)]);
  for (int o = 0; o < kOutputs; ++o) l.text(a.switchOutputText[ix(o)]);
  for (int c = 0; c < kChannels; ++c) l.text(a.dimmerOutputText[ix(c)]);
  for (auto& t : f.clockEntryText) l.text(t);
  for (auto& t : f.clockEntryTimeText) l.text(t);
  for (int i = 0; i < kLegacySequenceLines; ++i) l.text(f.sequencerDateText[ix(i)]);
  head(l, "Tasten: Schaltausgänge");
  for (int e = 0; e < kEvents; ++e) {
    if (l.passOverAfterEnd(kOutputs)) continue;
    // Each of the 256 events has a full row of 128 code lines, with no flag check, because this
    // layout has no link flags.
    for (int o = 0; o < kOutputs; ++o) codeCell(l, links.keys.regSwitch, e, o, kKeyCodes5);
  }
  head(l, "Tasten: Dimmer");
  // Every event has dimmer rows of 32 channels here as well.
  for (int e = 0; e < kEvents; ++e) readDimmerCells(l, links.keys.dimmer, e, kChannels);
  head(l, "Ausgänge");
  for (int o = 0; o < kOutputs; ++o) l.int16Or0(a.switchRestartState[ix(o)]);
  for (int o = 0; o < kOutputs; ++o) l.int16Or0(a.legacySwitchValue[ix(o)]);
  head(l, "LED-Quellen");
  for (int e = 0; e < kEvents; ++e) {
    std::string_view s;
    if (!l.raw(s)) continue;
    if (s.empty()) {
      in.eventLedSource[ix(e)] = kLedAlwaysOff;
      continue;
    }
    // Version 5 numbered its dimmer channels from 128 and the two fixed states 160 and 161.
    const auto v = ToInt16(s);
    int code = v ? *v : -1;
    if (code == 160) code = kLedAlwaysOff;
    else if (code == 161) code = kLedAlwaysOn;
    else if (code >= 128 && code <= 639) code += 384;
    // A failed value is counted once, and the event keeps its old source.
    if (!v || code < 0 || code > kMaxLedFeedbackCode) r.fail();
    else in.eventLedSource[ix(e)] = static_cast<std::int16_t>(code);
  }
  head(l, "Treppenhaustimer");
  for (auto& timer : f.legacyStaircaseTime)
    for (auto& v : timer) l.int16Or0(v);
  head(l, "Dimmer und Thermostateingänge");
  for (int c = 0; c < kChannels; ++c) l.int16Or0(a.dimmerOperatingMode[ix(c)]);
  for (int i = 0; i < kAddresses; ++i) l.int16Or0(in.inputThermoFlag[ix(i)]);
  head(l, "Schaltuhr: Schaltausgänge");
  for (int k = 0; k < kClockEntries; ++k) {
    if (l.passOverAfterEnd(kOutputs)) continue;
    // Clock rows use the clock code table, with no folding.
    for (int o = 0; o < kOutputs; ++o) codeCell(l, links.clocks.regSwitch, k, o, kClockCodes);
  }
  head(l, "Schaltuhr: Dimmer");
  for (int k = 0; k < kClockEntries; ++k) readDimmerCells(l, links.clocks.dimmer, k, kChannels);
  head(l, "Sequenzer");
  for (auto& v : f.legacySequenceClock) l.int16Or0(v);
  for (auto& v : f.legacySequenceWeekClock) l.int16Or0(v);
  for (auto& v : f.legacySequenceDayClock) l.int16Or0(v);
  head(l, "Dimmer: Zustand nach Neustart");
  for (int c = 0; c < kChannels; ++c) l.int16Or0(a.dimmerRestartState[ix(c)]);
  head(l, "Tastertypen");
  for (int i = 0; i < kAddresses; ++i) l.int16Or0(in.inputButtonType[ix(i)]);
  head(l, "Diverses");
  legacy::readClockFlagsAndBlindTiming(p, l);
}

}  // namespace zav
