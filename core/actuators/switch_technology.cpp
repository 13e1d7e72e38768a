/*
 * Groups switch module technology codes and carries out changes between groups.
 * ChangeSwitchModuleTechnology compares the old and new group and then refuses, stores directly,
 * asks, or converts. A conversion rewrites the module's eight output names, zeroes its restart
 * states and stores the technology. It also rewrites the module's plane-0 switch codes in every
 * event of each REG switch table through ForEachModuleEvent. Conversion to G2 fills the module's
 * REG motor parameter records from the project's blind defaults.
 */
#include "actuators/switch_technology.h"

#include <string>

#include "actuators/actuator_numbers.h"
#include "model/actuators.h"
#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "platform/ui_services.h"

namespace zav {

namespace {

// The seven action table sets whose switch table a conversion rewrites (the thermostats keep theirs).
void ForEachModuleEvent(Model& m, int module, void (*convert)(ConversionCodeBuffer&)) {
  // For each event, the plane-0 codes of the module's eight outputs are gathered into a buffer,
  // converted together, then written back.
  for (EventSource source : kEventSources) {
    LinkTable& table = m.actions.of(source).regSwitch;
    for (int event = 0; event < table.events(); ++event) {
      ConversionCodeBuffer buffer{};
      for (int k = 0; k < 8; ++k) buffer[static_cast<std::size_t>(k)] = table.get(event, module * 8 + k, 0);
      convert(buffer);
      for (int k = 0; k < 8; ++k) table.set(event, module * 8 + k, 0, buffer[static_cast<std::size_t>(k)]);
    }
  }
}

// The duration is rounded to tens of milliseconds before formatting.
std::string RoundedDuration(std::int64_t ms) { return FormatDurationMs(static_cast<std::int32_t>(RoundToTens(ms))); }

}  // namespace

SwitchTechGroup SwitchTechnologyGroup(int code) {
  switch (code) {
    case 0: case 3: case 4: case 7: return SwitchTechGroup::Switch;
    case 1: case 2: return SwitchTechGroup::RelayPair;
    case 5: case 6: return SwitchTechGroup::G2Motor;
    default: return SwitchTechGroup::Unknown;
  }
}

void ConvertBlindCodesToG2(ConversionCodeBuffer& codes) {
  const ConversionCodeBuffer old = codes;
  for (std::size_t k = 0; k < 4; ++k) {
    const std::int16_t up = old[2 * k], down = old[2 * k + 1];
    // Down 6 wins, then down 5, then up 5. Example: up 5 with down 5 gives 13, and up 6 with down
    // 6 gives 11.
    codes[k] = down == 6 ? 11 : down == 5 ? 13 : up == 5 ? 12 : 0;
  }
  for (std::size_t k = 4; k < 8; ++k) codes[k] = 0;
}

void ConvertBlindCodesToOld(ConversionCodeBuffer& codes) {
  // Runs from motor 3 down because motor k writes slots 2k and 2k + 1. Ascending order would let
  // motor 1 overwrite the codes of motors 2 and 3 before they were read. Example: codes[1] = 12
  // ends as codes[2] = 5 and codes[3] = 0.
  for (int k = 3; k >= 0; --k) {
    const auto i = static_cast<std::size_t>(k);
    const std::int16_t c = codes[i];
    codes[i] = 0;
    std::int16_t up = 0, down = 0;
    if (c == 11) up = down = 6;
    else if (c == 12 || c == 17) up = 5;
    else if (c == 13 || c == 18) down = 5;
    codes[2 * i] = up;
    codes[2 * i + 1] = down;
  }
}

void StoreSwitchTechnology(Model& m, int module, int code) {
  ActuatorsData& a = m.actuators;
  if (module < 0 || module >= static_cast<int>(ActuatorsData::kSwitchModules)) return;
  if (code < 0 || code >= static_cast<int>(ActuatorsData::kTechnologies)) return;
  const std::string& entry = a.technologyList[static_cast<std::size_t>(code)];
  // A code whose list entry is empty leaves the stored technology as it was.
  if (entry.empty()) return;
  a.switchModuleTechnology[static_cast<std::size_t>(module)] = entry;
}

void ConvertSwitchModuleToG2(Model& m, int module, int newCode) {
  ActuatorsData& a = m.actuators;
  // The module is not range-checked here; ChangeSwitchModuleTechnology checks it before calling.
  const auto base = static_cast<std::size_t>(module * 8);
  auto& names = a.switchOutputText;
  // Motor k takes the name of relay 2k, its up relay. The ascending order reads each source before
  // it is overwritten, and names 4..7 are cleared afterwards.
  names[base + 1] = names[base + 2];
  names[base + 2] = names[base + 4];
  names[base + 3] = names[base + 6];
  for (std::size_t k = 4; k < 8; ++k) names[base + k].clear();
  for (std::size_t k = 0; k < 8; ++k) a.switchRestartState[base + k] = 0;
  StoreSwitchTechnology(m, module, newCode);
  ForEachModuleEvent(m, module, ConvertBlindCodesToG2);
  const ProjectGlobals& p = m.project;
  MotorParameterTables& t = a.regMotorParameters;
  for (std::size_t k = 0; k < 8; ++k) {
    // blindRunTime is in seconds and is scaled to ms. All eight records get the blind defaults,
    // including 4..7.
    t.runTime[base + k] = RoundedDuration(static_cast<std::int64_t>(p.blindRunTime) * 1000);
    t.stepCount[base + k] = Dec(p.blindMaxTilts);
    t.stepTimeUp[base + k] = RoundedDuration(p.blindTiltUpTime);
    t.stepTimeDown[base + k] = RoundedDuration(p.blindTiltDownTime);
    t.stepPause[base + k] = RoundedDuration(p.blindTiltPause);
  }
}

void ConvertSwitchModuleToOld(Model& m, int module, int newCode) {
  ActuatorsData& a = m.actuators;
  const auto base = static_cast<std::size_t>(module * 8);
  std::array<std::string, 4> motor;
  // The four names are saved first. Relay 2k gets motor k's name and relay 2k + 1 the same name
  // with " ab".
  for (std::size_t k = 0; k < 4; ++k) motor[k] = a.switchOutputText[base + k];
  for (int k = 3; k >= 0; --k) {
    const auto i = static_cast<std::size_t>(k);
    a.switchOutputText[base + 2 * i + 1] = motor[i] + " ab";
    a.switchOutputText[base + 2 * i] = motor[i];
  }
  SetMotorG2DefaultsREG(m, module * 8, module * 8 + 3);
  for (std::size_t k = 0; k < 8; ++k) a.switchRestartState[base + k] = 0;
  StoreSwitchTechnology(m, module, newCode);
  ForEachModuleEvent(m, module, ConvertBlindCodesToOld);
}

bool ChangeSwitchModuleTechnology(Model& m, UiServices& ui, int module, int newCode) {
  ActuatorsData& a = m.actuators;
  if (module < 0 || module >= static_cast<int>(ActuatorsData::kSwitchModules)) return false;
  const auto mi = static_cast<std::size_t>(module);
  // The old group is read from the stored list text through CodedListCode.
  const SwitchTechGroup from = SwitchTechnologyGroup(CodedListCode(a.switchModuleTechnology[mi]));
  const SwitchTechGroup to = SwitchTechnologyGroup(newCode);
  if (from == SwitchTechGroup::Unknown || to == SwitchTechGroup::Unknown) return false;
  const std::string crlf2 = "\r\n\r\n";
  if (from == SwitchTechGroup::G2Motor) {
    if (to == SwitchTechGroup::Switch) {
      ui.message(ansi("Diese Motorenbaugruppe mit der neuen G2-Technologie kann nicht in diese Baugruppe "
                      "konvertiert werden."),
                 MsgButtons::Ok, MsgIcon::Information, "Information");
      return false;
    }
    if (to == SwitchTechGroup::G2Motor) {
      // Both G2 technologies drive the same motors: the change is stored like one between 01 and 02.
      StoreSwitchTechnology(m, module, newCode);
      return true;
    }
    if (ui.message(ansi("Bei der Rückkonvertierung in die alte Technologie werden nur Auf-/Ab-Befehle "
                        "übernommen, alle anderen Funktionen gehen verloren!"),
                   MsgButtons::OkCancel, MsgIcon::Critical, "Achtung", 1) == MsgResult::Cancel)
      return false;
    ConvertSwitchModuleToOld(m, module, newCode);
    return true;
  }
  // A change between Switch and RelayPair, or within one of them, only stores the new technology
  // and keeps names and links.
  if (to != SwitchTechGroup::G2Motor) {
    StoreSwitchTechnology(m, module, newCode);
    return true;
  }
  // Switch to G2 is allowed only when all eight names are empty. It then changes the technology
  // and restart states but converts no links.
  if (from == SwitchTechGroup::Switch) {
    for (std::size_t k = 0; k < 8; ++k) {
      if (!a.switchOutputText[mi * 8 + k].empty()) {
        ui.message(ansi("Diese Baugruppe enthält schon Ausgangsbezeichnungen und kann deshalb nicht direkt in "
                        "eine Motorenbaugruppe mit der neuen G2-Technologie konvertiert werden.") +
                       crlf2 +
                       ansi("Tipp: Zuerst die alte Motoren-Technologie auswählen und anschliessend gleich die "
                            "neue.") +
                       crlf2,
                   MsgButtons::Ok, MsgIcon::Information, "Information");
        return false;
      }
    }
    StoreSwitchTechnology(m, module, newCode);
    for (std::size_t k = 0; k < 8; ++k) a.switchRestartState[mi * 8 + k] = 0;
    return true;
  }
  // The only case left is RelayPair to G2, which converts only after the user confirms.
  if (ui.message(ansi("Diese Baugruppe wird in die neue G2-Technologie konvertiert, bitte Ausgangsbezeichnungen "
                      "falls nötig anpassen (auf/ab entfernen).") +
                     crlf2 + "Die Konvertierung kann nicht verlustfrei " + ansi("rückgängig") +
                     " gemacht werden!" + crlf2,
                 MsgButtons::OkCancel, MsgIcon::Critical, "Achtung", 1) == MsgResult::Cancel)
    return false;
  ConvertSwitchModuleToG2(m, module, newCode);
  return true;
}

}  // namespace zav
