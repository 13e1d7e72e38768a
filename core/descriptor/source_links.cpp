/*
 * Collects, once per model, every field in which a function module, logic module, thermostat,
 * weather gate, key LED or motor lock names an output as its source. It stores these as numbers in
 * a SourceLinkIndex. WriteSourceAssignments then scans that index for one source number and writes
 * a mask or child for each match. BuildSourceLinkIndex must therefore run before any writing, and
 * the same index serves every source.
 */
#include "descriptor/source_links.h"

#include <string>
#include <string_view>

#include "descriptor/assignments.h"
#include "model/conversions.h"
#include "model/model.h"

namespace zav {

namespace {

int sourceNumber(std::string_view text) {
  const auto v = ParseWholeNumber(text, -32768, 32767);
  // A text that is not a whole number within int16 names no source and becomes kNone, which
  // matches no real source.
  return v ? static_cast<int>(*v) : SourceLinkIndex::kNone;
}

int lockSource(std::string_view text) {
  // A lock field is its flag character followed by the source number. Only the flag '1' counts, so
  // "1512" gives 512, while "0512" or "1" alone give kNone.
  if (text.size() < 2 || text[0] != '1') return SourceLinkIndex::kNone;
  return sourceNumber(text.substr(1));
}

std::array<int, 4> motorLocks(const MotorParameterTables& p, std::size_t n) {
  return {lockSource(p.lowerLimitSource[n]), lockSource(p.cleaningLockSource[n]),
          lockSource(p.weatherLockSource[n]), lockSource(p.lockoutSource[n])};
}

// Gives the mask digit for one field: '7' where it names the source and '0' elsewhere.
char d(int field, int source) { return field == source ? '7' : '0'; }

// Each text starts by closing the channelIndex value that lockContainers writes just before it.
constexpr std::string_view kLockChildren[4] = {
    "\" command=\"enableLowerLimit\" action=\"followState\" />",
    "\" command=\"enableCleaningLock\" action=\"followState\" relativePosition=\"-1\" relativeTilt=\"-1\" />",
    "\" command=\"enableWeatherLock\" action=\"followState\" relativePosition=\"-1\" relativeTilt=\"-1\" />",
    "\" command=\"enableLockoutProtection\" action=\"followState\" relativePosition=\"-1\" relativeTilt=\"-1\" />",
};

void lockContainers(AssignmentListWriter& w, const std::vector<std::array<int, 4>>& locks, int perTarget,
                    int targets, std::string_view moduleClass, int source) {
  for (int t = 0; t < targets; ++t) {
    for (int k = 0; k < perTarget; ++k) {
      // Lock entries are stored per target in blocks of perTarget, so entry t*perTarget + k
      // belongs to channel k of target t.
      const auto& fields = locks[static_cast<std::size_t>(t * perTarget + k)];
      for (std::size_t f = 0; f < 4; ++f)
        if (fields[f] == source) w.child(moduleClass, t, "<blind channelIndex=\"" + Dec(k) + std::string(kLockChildren[f]));
    }
    // A container is ended for every target, including those where no lock named the source.
    w.endContainer();
  }
}

}  // namespace

SourceLinkIndex BuildSourceLinkIndex(const Model& m) {
  SourceLinkIndex x;
  for (std::size_t e = 0; e < x.eventLed.size(); ++e) x.eventLed[e] = m.inputs.eventLedSource[e];

  const FunctionsData& f = m.functions;
  for (std::size_t w = 0; w < x.weather.size(); ++w)
    x.weather[w] = {f.weatherEnabledText[w] == "1", f.weatherGateOption[w], f.weatherGateOutput1[w],
                    f.weatherGateOutput2[w]};

  const ActuatorsData& a = m.actuators;
  x.regLocks.resize(64 * 4);
  // Motor k of module mod is parameter entry mod*8 + k, which is stored at mod*4 + k. Only motors
  // 0 to 3 of each module are kept.
  for (std::size_t mod = 0; mod < 64; ++mod)
    for (std::size_t k = 0; k < 4; ++k) x.regLocks[mod * 4 + k] = motorLocks(a.regMotorParameters, mod * 8 + k);
  x.dezLocks.resize(512);
  for (std::size_t n = 0; n < 512; ++n) x.dezLocks[n] = motorLocks(a.dezMotorParameters, n);

  for (std::size_t i = 0; i < x.functionModules.size(); ++i) {
    const std::string& mode = f.functionModuleEnableMode[i];
    // The enable mode maps the texts "1", "2" and "3" to themselves and any other text to 0, which
    // matches none of the enable branches below.
    x.functionModules[i] = {
        f.functionModuleActive[i] == "1" && !f.functionModuleDescription[i].empty(),
        mode == "1" ? 1 : mode == "2" ? 2 : mode == "3" ? 3 : 0,
        f.functionModuleType[i] == "15" || f.functionModuleType[i] == "16",
        sourceNumber(f.functionModuleEnable0[i]),
        sourceNumber(f.functionModuleEnable1[i]),
        sourceNumber(f.functionModuleSelect0[i]),
        sourceNumber(f.functionModuleSelect1[i])};
  }
  for (std::size_t i = 0; i < x.logic.size(); ++i) {
    const std::string& count = f.logicInputCount[i];
    // The stored input count is offset by one: "0" means one input and "2" means three. Any other
    // text gives 0, and that module gets no mask.
    x.logic[i] = {f.logicActive[i] == "1" && !f.logicDescription[i].empty(),
                  count == "0" ? 1 : count == "1" ? 2 : count == "2" ? 3 : 0,
                  sourceNumber(f.logicInput1[i]), sourceNumber(f.logicInput2[i]), sourceNumber(f.logicInput3[i])};
  }
  for (std::size_t t = 0; t < x.thermostats.size(); ++t)
    x.thermostats[t] = {!f.thermostatSensorAddress[t].empty(),
                        {sourceNumber(f.thermostatHeatCoolInput[t]), sourceNumber(f.thermostatNightInput[t]),
                         sourceNumber(f.thermostatAbsenceInput[t]), sourceNumber(f.thermostatComfortInput[t]),
                         sourceNumber(f.thermostatBoostInput[t]), sourceNumber(f.thermostatWindowInput[t]),
                         sourceNumber(f.thermostatValveTestInput[t])}};
  return x;
}

void WriteSourceAssignments(AssignmentListWriter& w, const SourceLinkIndex& x, int s) {
  for (int a = 0; a < 256; ++a) {
    const int* led = &x.eventLed[static_cast<std::size_t>(a * 4)];
    if (led[0] != s && led[1] != s && led[2] != s && led[3] != s) continue;
    // Key 0 takes the rightmost digit. A source shown by key 1 alone gives "00000070".
    w.mask("masterInModule", a, std::string("0000") + d(led[3], s) + d(led[2], s) + d(led[1], s) + d(led[0], s));
  }
  for (int i = 0; i < 32; ++i) {
    const auto& g = x.weather[static_cast<std::size_t>(i)];
    if (!g.enabled) continue;
    // Weather gates take logic module indices 0 to 31, and logic modules follow at 32 onward.
    if (g.option == 1 && g.gate1 == s)
      w.mask("masterLogicModule", i, "00000000070");
    else if ((g.option == 2 || g.option == 3) && (g.gate1 == s || g.gate2 == s))
      w.mask("masterLogicModule", i, std::string("00000000") + d(g.gate2, s) + d(g.gate1, s) + "0");
  }
  lockContainers(w, x.regLocks, 4, 64, "masterBlindModule", s);
  lockContainers(w, x.dezLocks, 2, 256, "masterInModule", s);
  for (int i = 0; i < 64; ++i) {
    const auto& fm = x.functionModules[static_cast<std::size_t>(i)];
    if (!fm.used) continue;
    if (fm.enableMode == 1 && fm.enable0 == s)
      w.mask("masterTemplateModule", i, "0000007");
    else if (fm.enableMode >= 2 && (fm.enable0 == s || fm.enable1 == s))
      w.mask("masterTemplateModule", i, std::string("00000") + d(fm.enable1, s) + d(fm.enable0, s));
    // The select mask is written in addition to an enable mask, so one module can receive two
    // assignments for the same source.
    if (fm.selects && (fm.select0 == s || fm.select1 == s))
      w.mask("masterTemplateModule", i, std::string("000") + d(fm.select1, s) + d(fm.select0, s) + "00");
  }
  for (int i = 0; i < 32; ++i) {
    const auto& l = x.logic[static_cast<std::size_t>(i)];
    if (!l.used) continue;
    if (l.inputCount == 1 && l.input1 == s)
      w.mask("masterLogicModule", 32 + i, "00000007000");
    else if (l.inputCount == 2 && (l.input1 == s || l.input2 == s))
      w.mask("masterLogicModule", 32 + i, std::string("000000") + d(l.input2, s) + d(l.input1, s) + "000");
    else if (l.inputCount == 3 && (l.input1 == s || l.input2 == s || l.input3 == s))
      w.mask("masterLogicModule", 32 + i,
             std::string("00000") + d(l.input3, s) + d(l.input2, s) + d(l.input1, s) + "000");
  }
  for (int t = 0; t < 128; ++t) {
    const auto& th = x.thermostats[static_cast<std::size_t>(t)];
    if (!th.used) continue;
    bool any = false;
    for (int v : th.inputs) any = any || v == s;
    if (!any) continue;
    std::string mask = "0000000";
    // Inputs are written from the valve test (index 6) down to heat/cool (index 0). The mask is 16
    // characters, with input i at position 13 - i counted from zero, followed by two zeros.
    for (int i = 6; i >= 0; --i) mask += d(th.inputs[static_cast<std::size_t>(i)], s);
    mask += "00";
    w.mask("masterRoomClimateModule", t, mask);
  }
}

}  // namespace zav
