/*
 * Reads project files of the previous program generation. These are laid out as numbered blocks of
 * lines, then a set of general lines, then further blocks. The general lines are first stored as
 * raw text and decoded afterwards. Decoding them needs link flags and module technologies from the
 * earlier blocks, and the link flags of blocks 13 to 15 decide which event rows every later link
 * block holds. ReadPreviousGenerationBlocks runs the three phases in that order through one Lines
 * cursor over a skipping SetupReader. OpenPreviousGeneration wraps this with the backup question,
 * the notes line, a progress bar, the notice of skipped values and the final version stamp.
 */
#include "projectfile/legacy/previous_generation.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "model/conversions.h"
#include "model/model.h"
#include "platform/services.h"
#include "projectfile/functions_field_order.h"
#include "projectfile/legacy/line_layout.h"
#include "projectfile/load_project.h"
#include "projectfile/notes_line.h"
#include "projectfile/number_texts.h"
#include "projectfile/reader_11.h"
#include "projectfile/save_project.h"
#include "projectfile/setup_reader.h"
#include "projectfile/thermo_matrix.h"

namespace zav {

namespace {

using Index = std::size_t;
using S = ActionTableSet;

constexpr int kFirstVersionWithMotorLine26 = 10520;
// A general line whose stored text is exactly this is passed over by decode without being parsed.
constexpr std::string_view kEmptyGeneralLine = "X";
constexpr int kRegMotorSetsPerLine = 256;
constexpr int kFunctionModuleEventsInFile = 5;  // functions 0..4 of each module; 5 and 6 are not carried
constexpr std::int16_t kMaxLinkCell = INT16_MAX;
constexpr std::int16_t kSpareThermostatInput = 512;
constexpr int kG2CodeFirst = 5;
constexpr int kG2CodeLast = 6;
// Dimmer module technologies index the technology list from entry 20 on; switch module
// technologies index it from entry 0.
constexpr int kDimmerTechnologyBase = 20;

using legacy::Lines;
using legacy::used;

// The values of one list line, taken in order; a value without its closing CR is not stored.
class LineValues : public ListValues {
 public:
  using ListValues::ListValues;
  // The cell is written only when the value parses into 0..32767; a value out of range or not a
  // number leaves the table entry as it was.
  void cell(LinkTable& table, int event, int target, int plane = 0) {
    std::int16_t v = 0;
    if (int16(v, 0, kMaxLinkCell)) table.set(event, target, plane, v);
  }
};

// The events of a source whose rows are in the file: for keys, clock entries and timer steps only those
// whose link flag is exactly 1, for the other sources every event.
template <typename F>
void forLinkedEvents(const Model& m, EventSource source, F&& body) {
  for (int e = 0; e < EventCount(source); ++e) {
    bool present = true;
    switch (source) {
      case EventSource::Keys: present = m.inputs.keyEventLinkedFlag[ix(e)] == 1; break;
      case EventSource::Clocks: present = m.functions.clockEntryLinkedFlag[ix(e)] == 1; break;
      case EventSource::Timers: present = m.functions.timerStepLinkedFlag[ix(e)] == 1; break;
      default: break;
    }
    if (present) body(e);
  }
}

// The number of events whose rows are in the file.
[[gnu::noinline]] int countLinkedEvents(const Model& m, EventSource source) {
  // Counts with the same predicate that forLinkedEvents uses, so the count equals the number of
  // rows the loop would visit.
  int n = 0;
  forLinkedEvents(m, source, [&](int) { ++n; });
  return n;
}

// The rows of a source's events whose rows are in the file, `cells` statements each, read from `c` (the file's
// lines or one list line). Once `c` has ended every row fails as a whole: the rows are passed over at once, as
// each of their statements would be, and when it has ended before the first row, all of them together.
template <typename Cursor, typename F>
void forLinkedRows(const Model& m, EventSource source, Cursor& c, int cells, F&& row) {
  // passOverAfterEnd(0) only tests for the end. Once the end is reached, all rows are passed over
  // in one call; for example, 3 linked events of 16 cells each pass over 48 statements.
  if (c.passOverAfterEnd(0)) {
    c.passOverAfterEnd(countLinkedEvents(m, source) * cells);
    return;
  }
  forLinkedEvents(m, source, [&](int e) {
    // A row is read only while the cursor has not ended; after that each row's `cells` are counted
    // as passed over and its body is skipped.
    if (!c.passOverAfterEnd(cells)) row(e);
  });
}

// ---- the blocks before the general lines ----

void readWeatherBlock(Model& m, Lines& in) {
  for (Index w = 0; w < kWeatherFunctions; ++w) legacy::readWeatherFunction(m, in, w);
}

// An output line: a bare name, or name, colour and tag each followed by a CR.
template <std::size_t N>
void readOutputLines(TextTable<N>& text, std::array<std::int32_t, N>& colour, TextTable<N>& tag, Lines& l) {
  for (Index o = 0; o < N; ++o) {
    std::string_view s;
    // When no line can be taken, this output keeps its name, colour and tag.
    if (!l.raw(s)) continue;
    // A line without any CR is the bare form: the whole line becomes the name, and the colour and
    // tag stay as they were.
    if (s.find('\r') == std::string_view::npos) {
      text[o] = s;
      continue;
    }
    LineValues v(l.reader(), s);
    v.text(text[o]);
    v.int32(colour[o]);
    v.text(tag[o]);
  }
}

void readClockBlocks(FunctionsData& f, Lines& l) {
  l.block(7);
  legacy::readClockAstroSettings(f, l);
  l.block(9);
  for (auto& d : f.sequencerDateText) l.text(d);
  l.block(10);
  for (auto& y : f.sequencerEveryYear) l.int16(y);
  l.block(11);
  // The date states are read row by row, each row complete before the next one starts.
  for (auto& line : f.clockDateState)
    for (auto& state : line) l.int16(state);
  l.block(12);
  // The six settings are interleaved clock by clock, not stored as one run per setting.
  for (Index k = 0; k < kClocks; ++k) {
    l.int16(f.sequencerClockMode[k]);
    l.int16(f.clockMidnightMode[k]);
    l.int16(f.clockRestartMode[k]);
    l.int16(f.clockCatchUpSwitch[k]);
    l.int16(f.clockCatchUpDimmer[k]);
    l.int16(f.clockCatchUpTimer[k]);
  }
  l.steps(10);
}

void readSwitchPlane0(Model& m, EventSource source, Lines& l) {
  LinkTable& t = m.actions.of(source).regSwitch;
  forLinkedRows(m, source, l, S::kSwitchOutputs, [&](int e) {
    for (int o = 0; o < S::kSwitchOutputs; ++o) l.cell(t, e, o, 0);
  });
  l.steps(10);
}

void readDimmerRows(Model& m, EventSource source, Lines& l) {
  LinkTable& t = m.actions.of(source).dimmer;
  // Each event row holds every plane of a channel before the next channel, so the plane index runs
  // fastest.
  forLinkedRows(m, source, l, S::kDimmerChannels * S::kDimmerPlanes, [&](int e) {
    for (int ch = 0; ch < S::kDimmerChannels; ++ch)
      for (int p = 0; p < S::kDimmerPlanes; ++p) l.cell(t, e, ch, p);
  });
  l.steps(10);
}

// Unlike the other row readers this one adds no progress steps; callers that want them add steps
// after it.
void readTimerRows(Model& m, EventSource source, Lines& l) {
  LinkTable& t = m.actions.of(source).timer;
  forLinkedRows(m, source, l, S::kTimers, [&](int e) {
    for (int k = 0; k < S::kTimers; ++k) l.cell(t, e, k);
  });
}

// The order of blocks is fixed by the file. The link flags of blocks 13 to 15 must be read before
// blocks 20 onward, because they decide the row counts there. Block 46 only stores the general
// lines as text; decodeGeneralLines parses them later.
void readBlocksBeforeGeneralLines(Model& m, Lines& l) {
  ProjectGlobals& p = m.project;
  InputsData& in = m.inputs;
  FunctionsData& f = m.functions;
  ActuatorsData& a = m.actuators;

  l.block(1);
  l.text(p.id);
  l.int16(p.legacyCatchUpSwitch);
  l.int16(p.legacyCatchUpDimmer);
  l.int16(p.legacyCatchUpTimer);
  l.block(2);
  readWeatherBlock(m, l);
  l.steps(10);
  l.block(3);
  for (auto& area : in.combinationArea) l.text(area);
  l.block(4);
  legacy::readCombinationDetails(in, l, legacy::SlotMisfit::PassOverBoth);
  l.steps(20);
  l.block(5);
  for (auto& t : in.legacyInputText) l.text(t);
  l.block(6);
  for (auto& t : in.legacyKeyText) l.text(t);
  readClockBlocks(f, l);
  l.block(13);
  // Key and clock entry flags are read as single bytes; the timer step flags of block 15 are read
  // as int16.
  for (auto& flag : in.keyEventLinkedFlag) l.byte(flag);
  l.block(14);
  for (auto& flag : f.clockEntryLinkedFlag) l.byte(flag);
  l.block(15);
  for (auto& flag : f.timerStepLinkedFlag) l.int16(flag);
  l.block(16);
  readOutputLines(a.switchOutputText, a.switchOutputColour, a.switchOutputTag, l);
  l.block(17);
  readOutputLines(a.dimmerOutputText, a.dimmerOutputColour, a.dimmerOutputTag, l);
  l.block(18);
  for (auto& t : f.clockEntryText) l.text(t);
  l.block(19);
  for (auto& t : f.clockEntryTimeText) l.text(t);
  l.steps(10);
  l.block(20);
  readSwitchPlane0(m, EventSource::Keys, l);
  l.block(21);
  readDimmerRows(m, EventSource::Keys, l);
  l.block(22);
  readTimerRows(m, EventSource::Keys, l);
  l.steps(10);
  l.block(23);
  readTimerRows(m, EventSource::Clocks, l);
  l.steps(10);
  l.block(24);
  for (auto& t : f.timerName) l.text(t);
  l.block(25);
  for (auto& t : f.timerDuration) l.text(t);
  l.steps(10);
  l.block(26);
  readSwitchPlane0(m, EventSource::Timers, l);
  l.block(27);
  readDimmerRows(m, EventSource::Timers, l);
  l.block(28);
  for (auto& v : a.switchRestartState) l.int16Or0(v);
  l.block(29);
  for (auto& v : a.legacySwitchValue) l.int16Or0(v);
  l.block(30);
  for (auto& v : in.eventLedSource) l.ledSource(v);
  l.block(31);
  for (auto& timer : f.legacyStaircaseTime)
    for (auto& v : timer) l.int16Or0(v);
  l.block(32);
  for (auto& v : a.dimmerOperatingMode) l.int16Or0(v);
  l.block(33);
  for (auto& v : in.inputThermoFlag) l.int16Or0(v);
  l.steps(10);
  l.block(34);
  readSwitchPlane0(m, EventSource::Clocks, l);
  l.block(35);
  readDimmerRows(m, EventSource::Clocks, l);
  l.block(36);
  for (auto& v : f.legacySequenceClock) l.int16Or0(v);
  l.block(37);
  for (auto& v : f.legacySequenceWeekClock) l.int16Or0(v);
  l.block(38);
  for (auto& v : f.legacySequenceDayClock) l.int16Or0(v);
  l.block(39);
  for (auto& v : a.dimmerRestartState) l.int16Or0(v);
  l.block(40);
  for (auto& v : in.inputButtonType) l.int16Or0(v);
  l.block(41);
  legacy::readClockFlagsAndBlindTiming(p, l);
  l.steps(10);
  l.block(42);
  legacy::readRadioBlocks(in, l);
  l.block(44);
  legacy::readAppParameters(in, l);
  l.block(46);
  // Each general line is kept verbatim here. A line equal to kEmptyGeneralLine is later passed
  // over without parsing.
  for (auto& g : p.legacyGeneralLine) l.text(g);
}

// ---- the general lines ----

// Whether a technology text names a Motor-G2 module: its first two characters (or its only one) are the
// code 5 or 6. A text that does not start with a number names no such module.
bool isMotorG2Technology(std::string_view tech) {
  // Examples: "06" gives code 6 and counts; "5" gives 5 and counts; "50" gives 50 and does not
  // count; "5A" fails on 'A' and does not count.
  const std::string_view head = tech.substr(0, 2);
  if (head.empty()) return false;
  int code = 0;
  for (char ch : head) {
    if (ch < '0' || ch > '9') return false;
    code = code * 10 + (ch - '0');
  }
  return code >= kG2CodeFirst && code <= kG2CodeLast;
}

// Planes 1 and 2 of the eight outputs of every Motor-G2 module, for each event of the source.
void readMotorPlanes(Model& m, EventSource source, const std::array<bool, 64>& g2, LineValues& v) {
  LinkTable& t = m.actions.of(source).regSwitch;
  // The cells per row are 2 planes × outputs × G2 modules. For example, three G2 modules with
  // eight outputs each give 2 × 8 × 3 = 48 cells per event.
  const int g2Cells = 2 * S::kSwitchWidth * static_cast<int>(std::count(g2.begin(), g2.end(), true));
  forLinkedRows(m, source, v, g2Cells, [&](int e) {
    for (int mod = 0; mod < 64; ++mod) {
      if (!g2[ix(mod)]) continue;
      for (int c = 0; c < S::kSwitchWidth; ++c) {
        // The output column is module × kSwitchWidth + output: with eight outputs per module,
        // module 2 output 3 is column 19. Planes 1 and 2 alternate for each output in the line.
        v.cell(t, e, mod * S::kSwitchWidth + c, 1);
        v.cell(t, e, mod * S::kSwitchWidth + c, 2);
      }
    }
  });
}

// Older files kept a technology as a bare list index; such a text becomes the list entry.
void repairTechnologies(Model& m, SetupReader& r) {
  ActuatorsData& a = m.actuators;
  // A first switch technology of exactly one character marks the old bare-index form, and that
  // single text decides for every module of both kinds.
  if (a.switchModuleTechnology[0].size() != 1) return;
  const auto repair = [&](TextRef tech, int base) {
    const auto n = ToInt16(tech);
    // A text that is not a number gives -1, which is below every base and so always fails the
    // range test.
    const int code = n ? base + *n : -1;
    // Example: dimmer text "3" gives 20 + 3 = 23, which must be below kTechnologies. A failed
    // repair counts as a failed value and leaves the text as it was.
    if (code < base || code >= static_cast<int>(ActuatorsData::kTechnologies)) {
      r.fail();
      return;
    }
    tech = a.technologyList[ix(code)];
  };
  for (auto& tech : a.switchModuleTechnology) repair(tech, 0);
  for (auto& tech : a.dimmerModuleTechnology) repair(tech, kDimmerTechnologyBase);
}

// Older sets kept the lock mode as the first digit of the lock source: the digit becomes the mode and the
// source's enable digit becomes 1. A source that does not start with a digit stays as read.
void splitLockMode(TextRef source, TextRef mode) {
  // Example: source "3…" gives mode "3" and source "1…"; source "0…" gives mode "0" and keeps its
  // leading 0.
  if (source.empty() || source[0] < '0' || source[0] > '9') return;
  const int d = source[0] - '0';
  mode = Dec(d);
  if (d != 0) source = "1" + source.substr(1);
}

// The 23 values of the REG Motor-G2 set n, with the repairs of older sets.
void readMotorSet(MotorParameterTables& t, Index n, LineValues& v) {
  for (int f = 0; f < MotorParameterTables::kFields; ++f) v.text(t.field(f)[n]);
  // A value containing a '.' is the older decimal form and is replaced: 0 for the soft end
  // position, 1000 for the lower limit.
  if (t.softEndPosition[n].find('.') != std::string::npos) t.softEndPosition[n] = "0";
  if (t.lowerLimitPosition[n].find('.') != std::string::npos) t.lowerLimitPosition[n] = "1000";
  splitLockMode(t.cleaningLockSource[n], t.cleaningLockMode[n]);
  splitLockMode(t.weatherLockSource[n], t.weatherLockMode[n]);
}

// These sources have no link flags, so every event has a row. There are four runs of `events` rows
// each: switch plane 0, dimmer, timer, then audio with device and volume interleaved. Once the
// line has ended, each row is passed over as a whole.
void readFiveLinkTables(Model& m, EventSource source, LineValues& v) {
  ActionTableSet& set = m.actions.of(source);
  const int events = set.events;
  for (int e = 0; e < events; ++e) {
    if (v.passOverAfterEnd(S::kSwitchOutputs)) continue;
    for (int o = 0; o < S::kSwitchOutputs; ++o) v.cell(set.regSwitch, e, o, 0);
  }
  for (int e = 0; e < events; ++e) {
    if (v.passOverAfterEnd(S::kDimmerChannels * S::kDimmerPlanes)) continue;
    for (int ch = 0; ch < S::kDimmerChannels; ++ch)
      for (int p = 0; p < S::kDimmerPlanes; ++p) v.cell(set.dimmer, e, ch, p);
  }
  for (int e = 0; e < events; ++e) {
    if (v.passOverAfterEnd(S::kTimers)) continue;
    for (int t = 0; t < S::kTimers; ++t) v.cell(set.timer, e, t);
  }
  for (int e = 0; e < events; ++e) {
    if (v.passOverAfterEnd(2 * S::kAudioDevices)) continue;
    for (int d = 0; d < S::kAudioDevices; ++d) {
      v.cell(set.audio, e, d);
      v.cell(set.audioVolume, e, d);
    }
  }
}

// Function module f owns events 7f to 7f+6, of which only 7f to 7f+4 are visited; for example,
// module 2 visits events 14 to 18.
template <typename F>
void forFunctionModuleEvents(F&& body) {
  for (int f = 0; f < kFunctionModules; ++f)
    for (int k = 0; k < kFunctionModuleEventsInFile; ++k) body(7 * f + k);
}

// Function module rows carry every switch plane, whereas other sources get plane 0 and planes 1
// and 2 from separate lines.
void readFunctionModuleLinks(Model& m, LineValues& v) {
  ActionTableSet& set = m.actions.functionModules;
  forFunctionModuleEvents([&](int e) {
    if (v.passOverAfterEnd(S::kSwitchOutputs * S::kSwitchPlanes)) return;
    for (int o = 0; o < S::kSwitchOutputs; ++o)
      for (int p = 0; p < S::kSwitchPlanes; ++p) v.cell(set.regSwitch, e, o, p);
  });
  forFunctionModuleEvents([&](int e) {
    if (v.passOverAfterEnd(S::kDimmerChannels * S::kDimmerPlanes)) return;
    for (int ch = 0; ch < S::kDimmerChannels; ++ch)
      for (int p = 0; p < S::kDimmerPlanes; ++p) v.cell(set.dimmer, e, ch, p);
  });
  forFunctionModuleEvents([&](int e) {
    if (v.passOverAfterEnd(S::kTimers)) return;
    for (int t = 0; t < S::kTimers; ++t) v.cell(set.timer, e, t);
  });
  forFunctionModuleEvents([&](int e) {
    if (v.passOverAfterEnd(2 * S::kAudioDevices)) return;
    for (int d = 0; d < S::kAudioDevices; ++d) {
      v.cell(set.audio, e, d);
      v.cell(set.audioVolume, e, d);
    }
  });
}

void readLinksToFunctionModules(Model& m, LineValues& v) {
  for (EventSource source : {EventSource::Keys, EventSource::Timers, EventSource::Clocks, EventSource::Cameras,
                             EventSource::Weather, EventSource::Logic}) {
    LinkTable& t = m.actions.of(source).functionModule;
    forLinkedRows(m, source, v, S::kFunctionModules, [&](int e) {
      for (int f = 0; f < S::kFunctionModules; ++f) v.cell(t, e, f);
    });
  }
}

void decodeGeneralLines(Model& m, Lines& l) {
  SetupReader& r = l.reader();
  const auto& g = m.project.legacyGeneralLine;
  ActuatorsData& a = m.actuators;
  FunctionsData& f = m.functions;
  // Sets the reader's heading to the line number even for an empty line, then parses the line with
  // its own LineValues. A short or damaged line therefore cannot shift the values of the next one.
  const auto decode = [&](int n, auto&& body) {
    r.setHeading("Allgemeine Zeile " + Dec(n));
    if (g[ix(n)] == kEmptyGeneralLine) return;
    LineValues v(r, g[ix(n)]);
    body(v);
  };

  UnpackIpCameraLines(m);
  UnpackWebAppCameraLines(m);

  decode(12, [&](LineValues& v) { readFiveLinkTables(m, EventSource::Cameras, v); });
  l.steps(5);
  decode(13, [&](LineValues& v) { readFiveLinkTables(m, EventSource::Logic, v); });
  decode(14, [&](LineValues& v) {
    for (Index i = 0; i < kLogicModules; ++i)
      for (auto mem : fields::kLogic) v.text((f.*mem)[i]);
  });
  decode(15, [&](LineValues& v) {
    for (auto& t : f.clockEntryActive) v.text(t);
  });
  decode(16, [&](LineValues& v) {
    for (Index mod = 0; mod < ActuatorsData::kSwitchModules; ++mod) {
      v.text(a.switchModuleSite[mod]);
      v.text(a.switchModuleTechnology[mod]);
    }
    for (Index mod = 0; mod < ActuatorsData::kDimmerModules; ++mod) {
      v.text(a.dimmerModuleSite[mod]);
      v.text(a.dimmerModuleTechnology[mod]);
    }
    for (Index ch = 0; ch < ActuatorsData::kDimmerChannels; ++ch) {
      v.text(a.dimmerCurveSetting[ch]);
      v.text(a.dimmerLowerLimit[ch]);
      v.text(a.dimmerUpperLimit[ch]);
      v.text(a.dimmerManualSpeed[ch]);
    }
  });

  // The Motor-G2 modules as the technologies stand before their repair.
  std::array<bool, 64> g2{};
  for (Index mod = 0; mod < g2.size(); ++mod) g2[mod] = isMotorG2Technology(a.switchModuleTechnology[mod]);
  int n = 17;
  for (EventSource source : {EventSource::Keys, EventSource::Clocks, EventSource::Timers, EventSource::Weather,
                             EventSource::Cameras, EventSource::Logic}) {
    decode(n++, [&](LineValues& v) { readMotorPlanes(m, source, g2, v); });
  }
  repairTechnologies(m, r);

  decode(23, [&](LineValues& v) { readFunctionModuleLinks(m, v); });
  decode(24, [&](LineValues& v) {
    for (int i = 0; i < kRegMotorSetsPerLine; ++i) readMotorSet(a.regMotorParameters, ix(i), v);
    for (Index i = 0; i < kFunctionModules; ++i)
      for (auto mem : fields::kFunctionModule) v.text((f.*mem)[i]);
  });
  decode(25, [&](LineValues& v) { readLinksToFunctionModules(m, v); });
  l.steps(5);
  if (r.version() >= kFirstVersionWithMotorLine26) {
    decode(26, [&](LineValues& v) {
      for (int i = kRegMotorSetsPerLine; i < 2 * kRegMotorSetsPerLine; ++i) readMotorSet(a.regMotorParameters, ix(i), v);
    });
  }
}

// ---- the blocks after the general lines ----

// Reads one list line; `line` is empty when the line is empty or the file has ended.
bool listLine(Lines& l, std::string_view& line) {
  // Clearing first means a failed read also leaves `line` empty, so callers can treat "no line"
  // and "empty line" alike by testing emptiness.
  line = {};
  return l.raw(line);
}

void readLedBlocks(InputsData& in, Lines& l) {
  l.block(47);
  legacy::readKeyLedInversion(in, l);
  l.steps(10);
  l.block(48);
  legacy::readLedBrightnessAndBlinking(in, l);
}

// Only combinations in use have values. For each of them, the line holds one button generation per
// occupied slot, then six colour values per key of every slot whose generation is 1. The
// generations must be read first, because they decide which keys follow.
void readKeyColours(InputsData& in, Lines& l) {
  l.block(56);
  std::string_view line;
  if (!listLine(l, line) || line.empty()) return;
  LineValues v(l.reader(), line);
  for (int c = 0; c < kCombinations; ++c) {
    if (used(in, c)) {
      for (int s = 0; s < kSlotsPerCombination; ++s)
        if (in.slotDeviceType[slotOf(c, s)] != kEmptySlotDeviceType)
          v.int16(in.slotButtonGeneration[slotOf(c, s)], 0, kMaxButtonGeneration);
      for (int s = 0; s < kSlotsPerCombination; ++s) {
        // This test sees the generation just read, or the kept one for an empty slot.
        if (in.slotButtonGeneration[slotOf(c, s)] != 1) continue;
        for (int j = 0; j < kKeysPerSlot; ++j) {
          const Index k = keyOf(c, s * kKeysPerSlot + j);
          v.int32(in.keyColourValueOn[k]);
          v.int32(in.keyColourValueOff[k]);
          v.text(in.keyRgbTextOn[k]);
          v.text(in.keyRgbTextOff[k]);
          v.int16(in.keyColourNumberOn[k], 0, kLedPresetColours - 1);
          v.int16(in.keyColourNumberOff[k], 0, kLedPresetColours - 1);
        }
      }
    }
    // One progress step per combination, whether it is used or not.
    l.steps(1);
  }
}

// A thermostat input that is the spare number 512 or no number at all is an input not used.
void normaliseThermostatInput(TextRef input) {
  // Examples: "512" and "abc" both become "9999"; "12" stays.
  const auto n = ParseWholeNumber(input, INT32_MIN, INT32_MAX);
  if (!n || *n == kSpareThermostatInput) input = "9999";
}

void readThermostats(FunctionsData& f, Lines& l) {
  l.block(57);
  std::string_view line;
  if (!listLine(l, line) || line.empty()) return;
  LineValues v(l.reader(), line);
  for (Index t = 0; t < kThermostats; ++t) {
    // Settings follow the address only for a thermostat that is in use once its address is read.
    // The seven inputs are normalised for every thermostat, whether it was read or not.
    if (v.text(f.thermostatSensorAddress[t]) && ThermostatInUse(f, static_cast<int>(t)))
      ReadThermostatSettings(f, t, v, l.reader());
    for (auto* input : {&f.thermostatHeatCoolInput, &f.thermostatNightInput, &f.thermostatAbsenceInput,
                        &f.thermostatComfortInput, &f.thermostatBoostInput, &f.thermostatWindowInput,
                        &f.thermostatValveTestInput})
      normaliseThermostatInput((*input)[t]);
    l.steps(1);
  }
  SetupReader& r = l.reader();
  // After all the settings comes one digit string per thermostat in use, parsed into the switch
  // link matrix; each problem the parser reports counts as a failed value.
  for (int t = 0; t < kThermostats; ++t) {
    std::string_view digits;
    if (ThermostatInUse(f, t) && v.raw(digits))
      ParseThermoMatrixDigits(digits, f.thermostatRegSwitchLink, t, true, [&r] { r.fail(); });
    l.steps(1);
  }
}

void readLowerThresholds(Model& m, Lines& l) {
  FunctionsData& f = m.functions;
  l.block(58);
  std::string_view line;
  // With no line at all the thresholds stay as they are. An empty line means the file has none, so
  // they are computed by deriveLowerThresholds instead.
  if (!listLine(l, line)) return;
  if (line.empty()) {
    legacy::deriveLowerThresholds(f);
    return;
  }
  LineValues v(l.reader(), line);
  for (Index w = 0; w < kWeatherFunctions; ++w) {
    for (auto mem : fields::kWeatherLower) {
      std::string_view s;
      if (!v.raw(s)) continue;
      // The wind threshold is converted with the project's speed scale; every other lower
      // threshold is stored as its text.
      if (mem == &FunctionsData::weatherWindLower) ReadWindThreshold(s, m.project.weatherSpeedScale, (f.*mem)[w], l.reader());
      else (f.*mem)[w] = s;
    }
    // The filler values after each function's thresholds are passed over, so the next function
    // stays in step.
    for (int k = 0; k < fields::kWeatherFillers; ++k) v.skip();
  }
}

void readClockSelectionLinks(Model& m, Lines& l) {
  std::string_view line;
  l.block(59);
  if (listLine(l, line) && !line.empty()) {
    LineValues v(l.reader(), line);
    // Every input event has a row here, whatever its link flag.
    for (int e = 0; e < kInputEvents; ++e) {
      if (v.passOverAfterEnd(S::kClocks)) continue;
      for (int c = 0; c < S::kClocks; ++c) v.cell(m.actions.keys.clockSelection, e, c);
    }
  }
  l.block(60);
  if (listLine(l, line) && !line.empty()) {
    LineValues v(l.reader(), line);
    for (auto& key : m.inputs.combinationTreeKey) v.text(key);
    for (auto& name : m.inputs.combinationName) v.text(name);
  }
  l.block(61);
  if (listLine(l, line) && !line.empty()) {
    LineValues v(l.reader(), line);
    // Weather, logic and timer rows follow one another in a single line, and the function module
    // events come last.
    for (EventSource source : {EventSource::Weather, EventSource::Logic, EventSource::Timers}) {
      LinkTable& t = m.actions.of(source).clockSelection;
      for (int e = 0; e < t.events(); ++e) {
        if (v.passOverAfterEnd(S::kClocks)) continue;
        for (int c = 0; c < S::kClocks; ++c) v.cell(t, e, c);
      }
    }
    forFunctionModuleEvents([&](int e) {
      if (v.passOverAfterEnd(S::kClocks)) return;
      for (int c = 0; c < S::kClocks; ++c) v.cell(m.actions.functionModules.clockSelection, e, c);
    });
  }
}

// The gate line: "@out1@out2@option" per weather function, one "@" closing the last record. Where the line
// has no record left, the function gates on its own spare value, as a single gate.
void readWeatherGates(FunctionsData& f, std::string_view line, SetupReader& r) {
  // Example: a line starting "@1@2@0@" gives the first function outputs 1 and 2 and option 0; the
  // fourth '@' opens the next record.
  std::string_view rest = line;
  for (Index w = 0; w < kWeatherFunctions; ++w) {
    if (rest.find('@') == std::string_view::npos) {
      f.weatherGateOutput1[w] = f.weatherSpareValue[w];
      f.weatherGateOutput2[w] = f.weatherSpareValue[w];
      f.weatherGateOption[w] = 1;
      continue;
    }
    std::array<std::size_t, 4> at{};
    at[0] = rest.find('@');
    bool complete = true;
    for (Index k = 1; k < at.size() && complete; ++k) {
      at[k] = rest.find('@', at[k - 1] + 1);
      complete = at[k] != std::string_view::npos;
    }
    if (!complete) {  // a cut record: what it does not hold stays, and the rest of the line is dropped
      r.fail();
      rest = {};
      continue;
    }
    std::int16_t* targets[] = {&f.weatherGateOutput1[w], &f.weatherGateOutput2[w], &f.weatherGateOption[w]};
    for (Index k = 0; k < 3; ++k) r.toInt16(rest.substr(at[k] + 1, at[k + 1] - at[k] - 1), *targets[k]);
    // The slice keeps the fourth '@', so it serves as the first '@' of the next record.
    rest = rest.substr(at[3]);
  }
}

void readAudioLinks(Model& m, Lines& l) {
  l.block(63);
  for (EventSource source : {EventSource::Keys, EventSource::Timers, EventSource::Clocks, EventSource::Weather}) {
    ActionTableSet& set = m.actions.of(source);
    // These rows come straight from the file's lines, filtered by link flags, with device and
    // volume interleaved for each device.
    forLinkedRows(m, source, l, 2 * S::kAudioDevices, [&](int e) {
      for (int d = 0; d < S::kAudioDevices; ++d) {
        l.cell(set.audio, e, d);
        l.cell(set.audioVolume, e, d);
      }
    });
  }
  l.steps(10);
}

void readBlocksAfterGeneralLines(Model& m, Lines& l) {
  InputsData& in = m.inputs;
  FunctionsData& f = m.functions;
  ActuatorsData& a = m.actuators;

  readLedBlocks(in, l);
  l.block(49);
  l.int32(f.msaSpareValue);
  l.int32(f.msaInputAddress1);
  l.int32(f.msaInputAddress2);
  l.int32(f.msaSwitchAddress);
  l.int16(f.clockSyncMode);
  l.block(50);
  readSwitchPlane0(m, EventSource::Weather, l);
  l.block(51);
  readDimmerRows(m, EventSource::Weather, l);
  l.block(52);
  readTimerRows(m, EventSource::Weather, l);
  l.block(53);
  std::string_view dropped;
  // The first line of block 53 is read and dropped, only to keep the clock names in step.
  l.raw(dropped);
  for (auto& name : f.clockName) l.text(name);
  // Reserve texts 0 to 3 are read here; texts 12 and 13 follow in block 62.
  for (Index i = 0; i < 4; ++i) l.text(f.clockReserveText[i]);

  l.block(54);
  std::string_view line;
  // The result is not checked: whether the line is missing or empty, each audio slot still adds
  // one progress step.
  listLine(l, line);
  {
    LineValues v(l.reader(), line);
    for (Index s = 0; s < ActuatorsData::kAudioSlots; ++s) {
      if (!line.empty()) {
        for (int k = 1; k <= ActuatorsData::kAudioSlotFields; ++k) v.text(a.upnpSlotField(k)[s]);
        for (auto* reserve : {&a.upnpSlotReserve1, &a.upnpSlotReserve2, &a.upnpSlotReserve3, &a.upnpSlotReserve4,
                              &a.upnpSlotReserve5})
          v.text((*reserve)[s]);
      }
      l.steps(1);
    }
  }
  l.block(55);
  if (listLine(l, line) && !line.empty()) {
    LineValues v(l.reader(), line);
    for (auto& colour : in.ledPresetColour) v.int32(colour);
  }
  readKeyColours(in, l);
  readThermostats(f, l);
  readLowerThresholds(m, l);
  readClockSelectionLinks(m, l);

  l.block(62);
  l.text(f.clockReserveText[12]);
  l.text(f.clockReserveText[13]);
  // Without a gate line the gates keep their values. A present but empty line makes every weather
  // function gate on its spare value.
  if (l.raw(line)) readWeatherGates(f, line, l.reader());
  l.int16(f.weatherStationType);
  readAudioLinks(m, l);
}

}  // namespace

// The reader must stand just after the notes line; the three phases rely on the flags and texts
// that the earlier ones store.
void ReadPreviousGenerationBlocks(Model& m, SetupReader& r) {
  Lines l(r);
  readBlocksBeforeGeneralLines(m, l);
  decodeGeneralLines(m, l);
  readBlocksAfterGeneralLines(m, l);
}

bool OpenPreviousGeneration(Model& m, Services& s, LineReader& lines) {
  ProjectGlobals& p = m.project;
  if (!AskBackupBeforeConversion(m, s)) return false;

  p.notes.clear();
  std::string_view notes;
  if (lines.next(notes)) p.notes = DecodeNotesLine(notes);

  ProgressBar& bar = StartOpeningProgress(m, s, kPreviousGenerationProgressMaximum);
  SetupReader r(lines, ReadMode::Skipping, ToInt16(p.fileVersionNumber).value_or(0), &bar);
  r.setLog(&s.log);
  ReadPreviousGenerationBlocks(m, r);
  if (r.skipped() > 0) LogSkippedValues(r, s.log);

  s.ui.progress(ProgressTarget::MainWindow).setVisible(false);
  p.fileVersionText = "11.104";
  UpdateRecentFiles(m, s.settings);
  // Block 60 supplies the tree keys when the file holds them; keys are assigned only when the
  // first one is still empty.
  if (m.inputs.combinationTreeKey[0].empty()) AssignCombinationTreeKeys(m);
  p.modified = 0;
  return true;
}

}  // namespace zav
