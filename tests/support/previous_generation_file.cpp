/*
 * Serializes a whole Model into the text of a previous-generation project file.
 * WritePreviousGenerationFile writes the header and then the numbered sections in a fixed order
 * through Out, one CRLF line per value. Where List is used, many values, each ended by a CR, share
 * a single line. generalLines builds the 100 lines of section 46 the same way. Combination details
 * appear only for combinations with an area text, and action rows only for linked key, clock and
 * timer events. Weather, camera and logic rows cover all 64 events.
 */
#include "support/previous_generation_file.h"

#include <string>
#include <vector>

#include "model/model.h"

namespace zav::test {

namespace {

using FD = FunctionsData;
using AD = ActuatorsData;
using Sz = std::size_t;

std::string num(long long v) { return std::to_string(v); }

// Collects the file text. Each line gets CRLF, so a value that itself holds CR or LF would split
// into several file lines.
class Out {
 public:
  void line(const std::string& s) {
    text_ += s;
    text_ += "\r\n";
  }
  void number(long long v) { line(num(v)); }
  std::string& text() { return text_; }

 private:
  std::string text_;
};

// A list line: every value followed by a CR.
class List {
 public:
  void add(const std::string& v) {
    s_ += v;
    s_ += '\r';
  }
  void add(long long v) { add(num(v)); }
  const std::string& str() const { return s_; }

 private:
  std::string s_;
};

// A combination counts as used when its area text is non-empty; combinationUsed is not consulted.
bool used(const Model& m, int c) { return !m.inputs.combinationArea[Sz(c)].empty(); }
// Only a flag of exactly 1 marks a linked event; any other value leaves that event's rows out.
bool keyFlag(const Model& m, int e) { return m.inputs.keyEventLinkedFlag[Sz(e)] == 1; }
bool clockFlag(const Model& m, int e) { return m.functions.clockEntryLinkedFlag[Sz(e)] == 1; }
bool timerFlag(const Model& m, int e) { return m.functions.timerStepLinkedFlag[Sz(e)] == 1; }

// Returns the indices in 0..count-1 that satisfy pred, ascending, which fixes the order of the
// per-event rows.
template <typename Pred>
std::vector<int> events(int count, Pred pred) {
  std::vector<int> out;
  for (int e = 0; e < count; ++e)
    if (pred(e)) out.push_back(e);
  return out;
}
std::vector<int> all(int count) {
  return events(count, [](int) { return true; });
}

// Joins fields as value, "@", the field number counted from 1 and padded to two digits, then "#".
// Fields "a", "b" give "a@01#b@02#", and a tenth field ends in "@10#".
std::string packed(const std::vector<std::string>& fields) {
  std::string s;
  for (Sz k = 0; k < fields.size(); ++k) s += fields[k] + "@" + (k + 1 < 10 ? "0" : "") + num(long(k + 1)) + "#";
  return s;
}

// Adds the 23 parameters of motor set n in one fixed order. Sets 0..255 go into general index 24
// and sets 256..511 into index 26.
void motorSet(const MotorParameterTables& t, Sz n, List& l) {
  for (const auto* f : {&t.driveType, &t.runTime, &t.tiltTime, &t.stepCount, &t.stepTimeUp, &t.stepTimeDown,
                        &t.stepPause, &t.reversePause, &t.responseTimeUp, &t.responseTimeDown, &t.awningTension,
                        &t.softEndPosition, &t.lowerLimitPosition, &t.softEndSource, &t.lowerLimitSource,
                        &t.cleaningLockSource, &t.lockoutSource, &t.weatherLockSource, &t.keyFunction,
                        &t.cleaningLockMode, &t.weatherLockMode, &t.reserve1, &t.reserve2})
    l.add((*f)[n]);
}

// Qualifies when the technology text begins with one or two digits reading 5 or 6: "05" and "6"
// qualify, "56", "6x" and "" do not. A non-digit in the first two characters returns before stoi
// is reached.
bool g2Module(const Model& m, int mod) {
  const std::string& t = m.actuators.switchModuleTechnology[Sz(mod)];
  if (t.empty()) return false;
  const std::string head = t.substr(0, 2);
  for (char c : head)
    if (c < '0' || c > '9') return false;
  const int code = std::stoi(head);
  return code == 5 || code == 6;
}

// Builds the 100 lines of section 46, each starting as "X"; indices 27 to 99 stay "X" here.
std::vector<std::string> generalLines(const Model& m) {
  const InputsData& in = m.inputs;
  const FD& f = m.functions;
  const AD& a = m.actuators;
  const ActionTables& act = m.actions;
  std::vector<std::string> g(100, "X");
  // Indices 0 to 3 hold the four app cameras and 4 to 11 the eight web app cameras, with 14 and 8
  // fields each, as packed text.
  for (Sz i = 0; i < 4; ++i)
    g[i] = packed({in.appCameraTitle[i], in.appCameraSubtitle[i], in.appCameraIpAddress[i], in.appCameraPort[i],
                   in.appCameraControlPort[i], in.appCameraStreamPool[i], in.appCameraType[i],
                   in.appCameraReserve[i], in.appCameraActive[i], in.appCameraFeatureBits[i], in.appCameraKey1[i],
                   in.appCameraKey2[i], in.appCameraKeyText1[i], in.appCameraKeyText2[i]});
  for (Sz i = 0; i < 8; ++i)
    g[4 + i] = packed({in.webAppCameraShown[i], in.webAppCameraTitle[i], in.webAppCameraType[i],
                       in.webAppCameraHost[i], in.webAppCameraPort[i], in.webAppCameraUser[i],
                       in.webAppCameraPassword[i], in.webAppCameraStreamLifetime[i]});

  // One line per action set, event-major over 64 events. It holds switch plane 0 for 512 outputs,
  // dimmer planes 0 to 3 for 128 channels, 64 timers, and 32 audio/volume pairs: 73728 values in
  // all.
  auto five = [](const ActionTableSet& s) {
    List l;
    for (int e = 0; e < 64; ++e)
      for (int o = 0; o < 512; ++o) l.add(s.regSwitch.get(e, o, 0));
    for (int e = 0; e < 64; ++e)
      for (int ch = 0; ch < 128; ++ch)
        for (int p = 0; p < 4; ++p) l.add(s.dimmer.get(e, ch, p));
    for (int e = 0; e < 64; ++e)
      for (int t = 0; t < 64; ++t) l.add(s.timer.get(e, t));
    for (int e = 0; e < 64; ++e)
      for (int d = 0; d < 32; ++d) {
        l.add(s.audio.get(e, d));
        l.add(s.audioVolume.get(e, d));
      }
    return l.str();
  };
  g[12] = five(act.cameras);
  g[13] = five(act.logic);
  {
    List l;
    // Module-major: all 11 fields of logic module 0, then of module 1, and so on for 32 modules.
    for (Sz i = 0; i < 32; ++i)
      for (const auto* t : {&f.logicActive, &f.logicDescription, &f.logicInputCount, &f.logicInput1, &f.logicInput2,
                            &f.logicInput3, &f.logicResultTable, &f.logicWaitTime1, &f.logicWaitTime2,
                            &f.logicRepeatTime1, &f.logicRepeatTime2})
        l.add((*t)[i]);
    g[14] = l.str();
  }
  {
    List l;
    for (const auto& s : f.clockEntryActive) l.add(s);
    g[15] = l.str();
  }
  {
    List l;
    // Site and technology pairs for 64 switch modules and then 32 dimmer modules, followed by four
    // settings for each of 128 dimmer channels.
    for (Sz i = 0; i < 64; ++i) {
      l.add(a.switchModuleSite[i]);
      l.add(a.switchModuleTechnology[i]);
    }
    for (Sz i = 0; i < 32; ++i) {
      l.add(a.dimmerModuleSite[i]);
      l.add(a.dimmerModuleTechnology[i]);
    }
    for (Sz c = 0; c < 128; ++c) {
      l.add(a.dimmerCurveSetting[c]);
      l.add(a.dimmerLowerLimit[c]);
      l.add(a.dimmerUpperLimit[c]);
      l.add(a.dimmerManualSpeed[c]);
    }
    g[16] = l.str();
  }
  // Switch planes 1 and 2 are written only for the eight outputs mod*8+c of qualifying modules.
  // With modules 3 and 10 qualifying, each event gives 32 values, for outputs 24..31 and then
  // 80..87.
  auto planes = [&](const ActionTableSet& s, const std::vector<int>& evs) {
    List l;
    for (int e : evs)
      for (int mod = 0; mod < 64; ++mod)
        if (g2Module(m, mod))
          for (int c = 0; c < 8; ++c) {
            l.add(s.regSwitch.get(e, mod * 8 + c, 1));
            l.add(s.regSwitch.get(e, mod * 8 + c, 2));
          }
    return l.str();
  };
  // The same linked-event lists drive both these general lines and the sections written later, so
  // the two agree.
  const auto keys = events(1024, [&](int e) { return keyFlag(m, e); });
  const auto clocks = events(256, [&](int e) { return clockFlag(m, e); });
  const auto timers = events(320, [&](int e) { return timerFlag(m, e); });
  g[17] = planes(act.keys, keys);
  g[18] = planes(act.clocks, clocks);
  g[19] = planes(act.timers, timers);
  g[20] = planes(act.weather, all(64));
  g[21] = planes(act.cameras, all(64));
  g[22] = planes(act.logic, all(64));
  {
    const ActionTableSet& s = act.functionModules;
    List l;
    // Function module fm uses event rows 7*fm to 7*fm+4, so module 2 writes rows 14 to 18, and
    // rows 7*fm+5 and 7*fm+6 are not written. Switch planes 0 to 2 are written here for all 512
    // outputs.
    for (int fm = 0; fm < 64; ++fm)
      for (int k = 0; k < 5; ++k)
        for (int o = 0; o < 512; ++o)
          for (int p = 0; p < 3; ++p) l.add(s.regSwitch.get(7 * fm + k, o, p));
    for (int fm = 0; fm < 64; ++fm)
      for (int k = 0; k < 5; ++k)
        for (int ch = 0; ch < 128; ++ch)
          for (int p = 0; p < 4; ++p) l.add(s.dimmer.get(7 * fm + k, ch, p));
    for (int fm = 0; fm < 64; ++fm)
      for (int k = 0; k < 5; ++k)
        for (int t = 0; t < 64; ++t) l.add(s.timer.get(7 * fm + k, t));
    for (int fm = 0; fm < 64; ++fm)
      for (int k = 0; k < 5; ++k)
        for (int d = 0; d < 32; ++d) {
          l.add(s.audio.get(7 * fm + k, d));
          l.add(s.audioVolume.get(7 * fm + k, d));
        }
    g[23] = l.str();
  }
  {
    List l;
    for (Sz n = 0; n < 256; ++n) motorSet(a.regMotorParameters, n, l);
    for (Sz i = 0; i < 64; ++i)
      for (const auto* t :
           {&f.functionModuleActive, &f.functionModuleDescription, &f.functionModuleSelect0, &f.functionModuleSelect1,
            &f.functionModuleEnable0, &f.functionModuleEnable1, &f.functionModuleEnableMode, &f.functionModuleType,
            &f.functionModuleLongPressTime, &f.functionModuleReserve1, &f.functionModuleReserve2,
            &f.functionModuleReserve3})
        l.add((*t)[i]);
    g[24] = l.str();
  }
  {
    List l;
    // Function module links follow the order keys, timers, clocks, cameras, weather, logic, unlike
    // indices 17 to 19, which put clocks before timers.
    auto rows = [&](const ActionTableSet& s, const std::vector<int>& evs) {
      for (int e : evs)
        for (int fm = 0; fm < 64; ++fm) l.add(s.functionModule.get(e, fm));
    };
    rows(act.keys, keys);
    rows(act.timers, timers);
    rows(act.clocks, clocks);
    rows(act.cameras, all(64));
    rows(act.weather, all(64));
    rows(act.logic, all(64));
    g[25] = l.str();
  }
  {
    List l;
    for (Sz n = 256; n < 512; ++n) motorSet(a.regMotorParameters, n, l);
    g[26] = l.str();
  }
  return g;
}

// Text, colour and tag each end with a CR. Out::line then adds CRLF, so such a file line ends in
// CR CR LF.
std::string outputLine(const std::string& text, std::int32_t colour, const std::string& tag) {
  return text + "\r" + num(colour) + "\r" + tag + "\r";
}

}  // namespace

std::string WritePreviousGenerationFile(const Model& m, const PreviousGenerationLayout& layout) {
  const ProjectGlobals& p = m.project;
  const InputsData& in = m.inputs;
  const FD& f = m.functions;
  const AD& a = m.actuators;
  const ActionTables& act = m.actions;
  Out o;

  o.line("<<KELVARO Setup 10>>");
  // Written as quotient and remainder by 1000 without padding: 10020 gives "10.20", 10005 gives
  // "10.5".
  o.line(num(layout.version / 1000) + "." + num(layout.version % 1000));
  o.line("ETB");
  o.number(layout.version);
  o.line("");
  o.line("");
  std::string notes;
  // CR and LF in the notes become the bytes 0xFD and 0xFA, which keeps the notes on one file line.
  for (char c : p.notes) notes += c == '\r' ? '\xFD' : c == '\n' ? '\xFA' : c;
  o.line(notes);

  // 1
  o.line(p.id);
  o.number(p.legacyCatchUpSwitch);
  o.number(p.legacyCatchUpDimmer);
  o.number(p.legacyCatchUpTimer);
  // 2
  for (Sz w = 0; w < 32; ++w) {
    // Station by station: 16 text lines, then 13 number lines.
    for (const auto* t : {&f.weatherEnabledText, &f.weatherDescription, &f.weatherSunEastUpper, &f.weatherSunSouthUpper,
                          &f.weatherSunWestUpper, &f.weatherTwilightUpper, &f.weatherOutsideTempUpper,
                          &f.weatherInsideTempUpper, &f.weatherWindUpper, &f.weatherWindDirectionText,
                          &f.weatherRainText, &f.weatherSpareText, &f.weatherWaitTime1, &f.weatherRepeatTime1,
                          &f.weatherWaitTime2, &f.weatherRepeatTime2})
      o.line((*t)[w]);
    for (const auto* t : {&f.weatherLogicMode, &f.weatherSunEastMode, &f.weatherSunSouthMode, &f.weatherSunWestMode,
                          &f.weatherTwilightMode, &f.weatherOutsideTempMode, &f.weatherInsideTempMode,
                          &f.weatherWindMode, &f.weatherWindDirection, &f.weatherRainMode, &f.weatherErrorMode,
                          &f.weatherSpareValue, &f.weatherActivationMode})
      o.number((*t)[w]);
  }
  // 3, 4
  for (const auto& s : in.combinationArea) o.line(s);
  for (int c = 0; c < 256; ++c) {
    if (!used(m, c)) continue;
    o.number(in.combinationUsed[Sz(c)]);
    o.line(in.combinationRoom[Sz(c)]);
    o.number(in.combinationLayout[Sz(c)]);
    for (int s = 0; s < 16; ++s) {
      o.number(in.slotDeviceType[Sz(c * 16 + s)]);
      o.line(in.slotAddress[Sz(c * 16 + s)]);
      o.line(in.slotAddressCount[Sz(c * 16 + s)]);
    }
    for (int k = 0; k < 128; ++k) {
      o.line(in.keyText[Sz(c * 128 + k)]);
      o.number(in.keyLedSource[Sz(c * 128 + k)]);
    }
  }
  // 5, 6
  for (const auto& s : in.legacyInputText) o.line(s);
  for (const auto& s : in.legacyKeyText) o.line(s);
  // 7, 8
  for (Sz e = 0; e < 256; ++e) {
    o.number(f.clockAstroMode[e]);
    o.number(f.clockOffsetKind[e]);
    o.number(f.clockEarlyLimitAction[e]);
    o.number(f.clockLateLimitAction[e]);
  }
  for (Sz e = 0; e < 256; ++e) {
    o.line(f.clockOffsetText[e]);
    o.line(f.clockEarlyLimitText[e]);
    o.line(f.clockLateLimitText[e]);
    o.line(f.clockRandomEarlierText[e]);
    o.line(f.clockRandomLaterText[e]);
  }
  // 9..12
  for (const auto& s : f.sequencerDateText) o.line(s);
  for (auto v : f.sequencerEveryYear) o.number(v);
  for (const auto& d : f.clockDateState)
    for (auto v : d) o.number(v);
  for (Sz k = 0; k < 4; ++k) {
    o.number(f.sequencerClockMode[k]);
    o.number(f.clockMidnightMode[k]);
    o.number(f.clockRestartMode[k]);
    o.number(f.clockCatchUpSwitch[k]);
    o.number(f.clockCatchUpDimmer[k]);
    o.number(f.clockCatchUpTimer[k]);
  }
  // 13..15
  for (auto v : in.keyEventLinkedFlag) o.number(v);
  for (auto v : f.clockEntryLinkedFlag) o.number(v);
  for (auto v : f.timerStepLinkedFlag) o.number(v);
  // 16, 17
  for (Sz n = 0; n < 512; ++n) o.line(outputLine(a.switchOutputText[n], a.switchOutputColour[n], a.switchOutputTag[n]));
  for (Sz n = 0; n < 128; ++n) o.line(outputLine(a.dimmerOutputText[n], a.dimmerOutputColour[n], a.dimmerOutputTag[n]));
  // 18, 19
  for (const auto& s : f.clockEntryText) o.line(s);
  for (const auto& s : f.clockEntryTimeText) o.line(s);
  // Computed once and reused by every per-event section below, including the audio rows of section
  // 63.
  const auto keys = events(1024, [&](int e) { return keyFlag(m, e); });
  const auto clocks = events(256, [&](int e) { return clockFlag(m, e); });
  const auto timers = events(320, [&](int e) { return timerFlag(m, e); });
  // Only switch plane 0 goes into these sections; planes 1 and 2 of qualifying modules are in the
  // general lines.
  auto plane0 = [&](const ActionTableSet& s, const std::vector<int>& evs) {
    for (int e : evs)
      for (int out = 0; out < 512; ++out) o.number(s.regSwitch.get(e, out, 0));
  };
  auto dimmer = [&](const ActionTableSet& s, const std::vector<int>& evs) {
    for (int e : evs)
      for (int ch = 0; ch < 128; ++ch)
        for (int pl = 0; pl < 4; ++pl) o.number(s.dimmer.get(e, ch, pl));
  };
  auto timerRows = [&](const ActionTableSet& s, const std::vector<int>& evs) {
    for (int e : evs)
      for (int t = 0; t < 64; ++t) o.number(s.timer.get(e, t));
  };
  // 20..23
  plane0(act.keys, keys);
  dimmer(act.keys, keys);
  timerRows(act.keys, keys);
  timerRows(act.clocks, clocks);
  // 24, 25
  for (const auto& s : f.timerName) o.line(s);
  for (const auto& s : f.timerDuration) o.line(s);
  // 26, 27
  plane0(act.timers, timers);
  dimmer(act.timers, timers);
  // 28..33
  for (auto v : a.switchRestartState) o.number(v);
  for (auto v : a.legacySwitchValue) o.number(v);
  for (auto v : in.eventLedSource) o.number(v);
  for (const auto& t : f.legacyStaircaseTime)
    for (auto v : t) o.number(v);
  for (auto v : a.dimmerOperatingMode) o.number(v);
  for (auto v : in.inputThermoFlag) o.number(v);
  // 34, 35
  plane0(act.clocks, clocks);
  dimmer(act.clocks, clocks);
  // 36..40
  for (auto v : f.legacySequenceClock) o.number(v);
  for (auto v : f.legacySequenceWeekClock) o.number(v);
  for (auto v : f.legacySequenceDayClock) o.number(v);
  for (auto v : a.dimmerRestartState) o.number(v);
  for (auto v : in.inputButtonType) o.number(v);
  // 41
  o.number(p.legacyManualSelectionFlag);
  o.number(p.legacyMidnightFlag);
  o.number(p.legacyRestartFlag);
  o.number(p.blindRunTime);
  o.number(p.blindTiltUpTime);
  o.number(p.blindTiltDownTime);
  o.number(p.blindTiltPause);
  o.number(p.blindMaxTilts);
  // 42, 43
  for (int c = 0; c < 256; ++c) {
    if (!used(m, c)) continue;
    for (int s = 0; s < 16; ++s) {
      const Sz n = Sz(c * 16 + s);
      // Eight lines per slot of each used combination: three texts, then five numbers.
      o.line(in.slotRadioId[n]);
      o.line(in.slotRadioKey[n]);
      o.line(in.slotRadioReserveText[n]);
      o.number(in.slotRadioReceiver[n]);
      o.number(in.slotRadioLayout[n]);
      o.number(in.slotLuxThreshold[n]);
      o.number(in.slotRadioReserve1[n]);
      o.number(in.slotRadioReserve2[n]);
    }
  }
  // 16 radio receivers, three lines each.
  for (Sz r = 0; r < 16; ++r) {
    o.number(in.radioReceiverActive[r]);
    o.number(in.radioReceiverChanged[r]);
    o.line(in.radioReceiverLocation[r]);
  }
  // 44, 45
  o.line(in.installationTitle);
  for (const auto& s : in.webAppReserve) o.line(s);
  {
    List l;
    // All app key property records flattened into one line, every field ended by a CR.
    for (const auto& record : in.appKeyPropertyRecord)
      for (const auto& field : record) l.add(field);
    o.line(l.str());
  }
  // 46
  std::vector<std::string> g = generalLines(m);
  // Each listed index must lie in 0..99; that line becomes "X" whatever generalLines put there.
  for (int n : layout.emptyGeneralLines) g[Sz(n)] = "X";
  for (const auto& s : g) o.line(s);

  // 47, 48
  for (int c = 0; c < 256; ++c)
    if (used(m, c))
      for (int k = 0; k < 128; ++k) o.number(in.keyLedInverse[Sz(c * 128 + k)]);
  // Per used combination: four LED values for each of its 128 keys, then on and off blink times
  // for its 16 slots.
  for (int c = 0; c < 256; ++c) {
    if (!used(m, c)) continue;
    for (int k = 0; k < 128; ++k) {
      const Sz n = Sz(c * 128 + k);
      o.number(in.keyLedBrightnessOn[n]);
      o.number(in.keyLedBrightnessOff[n]);
      o.number(in.keyLedBlinkOn[n]);
      o.number(in.keyLedBlinkOff[n]);
    }
    for (int s = 0; s < 16; ++s) {
      o.number(in.slotBlinkOnTime[Sz(c * 16 + s)]);
      o.number(in.slotBlinkOffTime[Sz(c * 16 + s)]);
    }
  }
  // 49
  o.number(f.msaSpareValue);
  o.number(f.msaInputAddress1);
  o.number(f.msaInputAddress2);
  o.number(f.msaSwitchAddress);
  o.number(f.clockSyncMode);
  // 50..52
  const auto weather = all(64);
  plane0(act.weather, weather);
  dimmer(act.weather, weather);
  timerRows(act.weather, weather);
  // 53
  o.line("Dummy");
  for (const auto& s : f.clockName) o.line(s);
  for (Sz i = 0; i < 4; ++i) o.line(f.clockReserveText[i]);
  // 54
  {
    List l;
    // 35 fields per UPnP slot, slot-major, all 32 slots on one line.
    for (Sz s = 0; s < 32; ++s)
      for (const auto* t :
           {&a.upnpSlotLocation, &a.upnpSlotVolumeStep, &a.upnpSlotHost, &a.upnpSlotUrn, &a.upnpSlotUuid,
            &a.upnpSlotFriendlyName, &a.upnpSlotManufacturer, &a.upnpSlotManufacturerUrl, &a.upnpSlotModelName,
            &a.upnpSlotModelNumber, &a.upnpSlotModelDescription, &a.upnpSlotModelUrl, &a.upnpSlotSerialNumber,
            &a.upnpSlotLocationName, &a.upnpSlotIconUrl, &a.upnpSlotControllable, &a.upnpSlotHasFavorite,
            &a.upnpSlotHasFavoriteNext, &a.upnpSlotHasFavoritePrevious, &a.upnpSlotHasPause, &a.upnpSlotHasPlay,
            &a.upnpSlotHasPlayToggle, &a.upnpSlotHasStop, &a.upnpSlotHasTrackNext, &a.upnpSlotHasTrackPrevious,
            &a.upnpSlotHasMute, &a.upnpSlotHasMuteToggle, &a.upnpSlotHasVolume, &a.upnpSlotHasVolumeUp,
            &a.upnpSlotHasVolumeDown, &a.upnpSlotReserve1, &a.upnpSlotReserve2, &a.upnpSlotReserve3,
            &a.upnpSlotReserve4, &a.upnpSlotReserve5})
        l.add((*t)[s]);
    o.line(l.str());
  }
  // 55
  {
    List l;
    for (auto v : in.ledPresetColour) l.add(v);
    o.line(l.str());
  }
  // 56
  {
    List l;
    for (int c = 0; c < 256; ++c) {
      if (!used(m, c)) continue;
      // A slot's button generation is listed unless its device type is 80. Colour values follow
      // only for slots of generation 1, eight keys each at c*128+s*8+j, so slot 2 of combination 1
      // covers keys 144 to 151.
      for (int s = 0; s < 16; ++s)
        if (in.slotDeviceType[Sz(c * 16 + s)] != 80) l.add(in.slotButtonGeneration[Sz(c * 16 + s)]);
      for (int s = 0; s < 16; ++s) {
        if (in.slotButtonGeneration[Sz(c * 16 + s)] != 1) continue;
        for (int j = 0; j < 8; ++j) {
          const Sz k = Sz(c * 128 + s * 8 + j);
          l.add(in.keyColourValueOn[k]);
          l.add(in.keyColourValueOff[k]);
          l.add(in.keyRgbTextOn[k]);
          l.add(in.keyRgbTextOff[k]);
          l.add(in.keyColourNumberOn[k]);
          l.add(in.keyColourNumberOff[k]);
        }
      }
    }
    // With emptyColourLine the list is still built, but an empty line is written in its place. The
    // thermostat and lower-threshold lines work the same way.
    o.line(layout.emptyColourLine ? std::string() : l.str());
  }
  // 57
  {
    List l;
    // Every thermostat gets its sensor address. Only those with a non-empty address get the 32
    // further fields and, after all of them, a digit string.
    for (Sz t = 0; t < 128; ++t) {
      l.add(f.thermostatSensorAddress[t]);
      if (f.thermostatSensorAddress[t].empty()) continue;
      for (const auto* v :
           {&f.thermostatEnabled, &f.thermostatShowInWebApp, &f.thermostatSetpointLock, &f.thermostatName,
            &f.thermostatSensorText, &f.thermostatSensor2, &f.thermostatHeatCoolInput, &f.thermostatNightInput,
            &f.thermostatAbsenceInput, &f.thermostatComfortInput, &f.thermostatBoostInput, &f.thermostatWindowInput,
            &f.thermostatValveTestInput, &f.thermostatHysteresis, &f.thermostatValvePolarity,
            &f.thermostatValveFailState, &f.thermostatValveDeblock, &f.thermostatAbsenceSetbackTimeout,
            &f.thermostatHeatUpTimeout, &f.thermostatMeanWeight1, &f.thermostatAlarmLowerLimit,
            &f.thermostatAlarmUpperLimit, &f.thermostatSetTemperatureHeating, &f.thermostatSetTemperatureCooling,
            &f.thermostatNightSetbackTemperatureHeating, &f.thermostatNightSetbackTemperatureCooling,
            &f.thermostatAbsenceSetbackTemperatureHeating, &f.thermostatAbsenceSetbackTemperatureCooling,
            &f.thermostatSetRangeBottom, &f.thermostatSetRangeTop, &f.thermostatSetbackRangeBottom,
            &f.thermostatSetbackRangeTop})
        l.add((*v)[t]);
    }
    for (Sz t = 0; t < 128; ++t) {
      if (f.thermostatSensorAddress[t].empty()) continue;
      std::string digits;
      // Two characters per output, from link rows 2t and 2t+1, each '0' plus the value, 1024
      // characters in all. Values 1 and 0 at output 0 start the string with "10".
      for (Sz out = 0; out < 512; ++out) {
        digits += char('0' + f.thermostatRegSwitchLink[2 * t][out]);
        digits += char('0' + f.thermostatRegSwitchLink[2 * t + 1][out]);
      }
      l.add(digits);
    }
    o.line(layout.emptyThermostatLine ? std::string() : l.str());
  }
  // 58
  {
    List l;
    for (Sz w = 0; w < 32; ++w) {
      for (const auto* t : {&f.weatherSunEastLower, &f.weatherSunSouthLower, &f.weatherSunWestLower,
                            &f.weatherTwilightLower, &f.weatherOutsideTempLower, &f.weatherInsideTempLower,
                            &f.weatherWindLower, &f.weatherInsideSensor})
        l.add((*t)[w]);
      // Eight lower-threshold values, then eight "dummy" fields, per station.
      for (int k = 0; k < 8; ++k) l.add("dummy");
    }
    o.line(layout.emptyLowerThresholdLine ? std::string() : l.str());
  }
  // 59
  {
    List l;
    for (int e = 0; e < 1024; ++e)
      for (int c = 0; c < 4; ++c) l.add(act.keys.clockSelection.get(e, c));
    o.line(l.str());
  }
  // 60
  {
    List l;
    for (const auto& s : in.combinationTreeKey) l.add(s);
    for (const auto& s : in.combinationName) l.add(s);
    o.line(l.str());
  }
  // 61
  {
    List l;
    for (int e = 0; e < 64; ++e)
      for (int c = 0; c < 4; ++c) l.add(act.weather.clockSelection.get(e, c));
    for (int e = 0; e < 64; ++e)
      for (int c = 0; c < 4; ++c) l.add(act.logic.clockSelection.get(e, c));
    // Timer clock selections cover all 320 timer events, not only the linked ones. Function
    // modules again use rows 7*fm to 7*fm+4.
    for (int e = 0; e < 320; ++e)
      for (int c = 0; c < 4; ++c) l.add(act.timers.clockSelection.get(e, c));
    for (int fm = 0; fm < 64; ++fm)
      for (int k = 0; k < 5; ++k)
        for (int c = 0; c < 4; ++c) l.add(act.functionModules.clockSelection.get(7 * fm + k, c));
    o.line(l.str());
  }
  // 62
  o.line(f.clockReserveText[12]);
  o.line(f.clockReserveText[13]);
  {
    // Starts with "@" and ends every number with "@": a single station with 1, 2 and 0 would give
    // "@1@2@0@".
    std::string gates = "@";
    for (Sz w = 0; w < 32; ++w)
      gates += num(f.weatherGateOutput1[w]) + "@" + num(f.weatherGateOutput2[w]) + "@" + num(f.weatherGateOption[w]) + "@";
    o.line(gates);
  }
  o.number(f.weatherStationType);
  // 63
  auto audio = [&](const ActionTableSet& s, const std::vector<int>& evs) {
    for (int e : evs)
      for (int d = 0; d < 32; ++d) {
        o.number(s.audio.get(e, d));
        o.number(s.audioVolume.get(e, d));
      }
  };
  // Audio rows in the order keys, timers, clocks, weather, each event giving 32 value/volume
  // pairs.
  audio(act.keys, keys);
  audio(act.timers, timers);
  audio(act.clocks, clocks);
  audio(act.weather, weather);
  return std::move(o.text());
}

}  // namespace zav::test
