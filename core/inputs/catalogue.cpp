#include "inputs/catalogue.h"

#include <algorithm>
#include <cctype>

#include "inputs/catalogue_names.h"
#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "platform/ui_services.h"

namespace zav {

namespace {

bool between(int v, int lo, int hi) { return v >= lo && v <= hi; }

bool isAnyOf(int v, std::initializer_list<int> list) { return std::find(list.begin(), list.end(), v) != list.end(); }

std::size_t findNoCase(std::string_view text, std::string_view what, std::size_t from) {
  if (what.size() > text.size()) return std::string_view::npos;
  for (std::size_t i = from; i + what.size() <= text.size(); ++i) {
    bool same = true;
    for (std::size_t j = 0; j < what.size() && same; ++j) {
      same = std::tolower(static_cast<unsigned char>(text[i + j])) == std::tolower(static_cast<unsigned char>(what[j]));
    }
    if (same) return i;
  }
  return std::string_view::npos;
}

void info(UiServices& ui, std::string_view utf8) {
  ui.message(ansi(utf8), MsgButtons::Ok, MsgIcon::Information, "Information");
}

}  // namespace

std::string CatalogueDisplayName(int code) {
  if (!between(code, 1, kCatalogueEntries)) return {};
  return ansi(detail::kCatalogueNames[code]);
}

std::string CatalogueTag(int code) { return CatalogueDisplayName(code) + "@01#" + std::to_string(code) + "@02#"; }

int CatalogueTagCode(std::string_view tag) {
  const auto p1 = findNoCase(tag, "@01#", 0);
  if (p1 == std::string_view::npos) return -1;
  const auto p2 = findNoCase(tag, "@02#", p1);
  if (p2 == std::string_view::npos) return -1;
  const auto v = ParseWholeNumber(tag.substr(p1 + 4, p2 - p1 - 4), 0, 32767);
  return v ? static_cast<int>(*v) : -1;
}

int CataloguePage(int c) {
  if (!between(c, 1, kCatalogueEntries)) return -1;
  if (between(c, 1, 32) || between(c, 36, 38) || isAnyOf(c, {45, 65, 66, 68, 69, 73, 74, 79, 80, 96, 97}) ||
      between(c, 123, 138)) {
    return 0;
  }
  if (between(c, 81, 89) || between(c, 98, 105) || c == 118) return 1;
  if (isAnyOf(c, {39, 40, 72, 76, 94, 95}) || between(c, 42, 44) || between(c, 90, 92) || between(c, 106, 117) ||
      between(c, 119, 122)) {
    return 2;
  }
  return 3;
}

int PlacementAddressGroup(int c) {
  if (between(c, 33, 38) || isAnyOf(c, {43, 44, 80})) return 0;
  if (between(c, 25, 32) || isAnyOf(c, {45, 48, 69, 74, 89, 103, 121, 122}) || between(c, 114, 118)) return 2;
  if (isAnyOf(c, {40, 78})) return 4;
  if (isAnyOf(c, {65, 70, 71, 72, 76, 79, 93, 94})) return 6;
  return 1;
}

int DeviceAddressCount(int c) {
  if (between(c, 33, 38) || isAnyOf(c, {43, 44, 80})) return 0;
  if (between(c, 25, 32) || isAnyOf(c, {45, 48, 69, 74, 89, 103, 121, 122}) || between(c, 114, 118) ||
      between(c, 135, 138)) {
    return 2;
  }
  if (isAnyOf(c, {40, 75, 78})) return 4;
  if (isAnyOf(c, {65, 70, 71, 72, 76, 79, 93, 94})) return 6;
  return 1;
}

std::string DeviceCapabilityLetters(int c) {
  if (between(c, 1, 32) || between(c, 123, 138)) return "AT";
  if (c == 96 || c == 97) return "LT";
  if (isAnyOf(c, {68, 69}) || between(c, 114, 117) || between(c, 119, 122)) return "T";
  if (c == 39) return "R";
  if (c == 95) return "X";
  return {};
}

bool PlacementNeedsDiverse(int c) {
  return isAnyOf(c, {65, 70, 71, 72, 76, 77, 79, 93, 94}) || between(c, 106, 113);
}

bool PasteNeedsDiverse(int c) { return isAnyOf(c, {65, 70, 71, 72, 75, 76, 77, 79, 92, 94}); }

std::string DeviceLocationText(const Model& m, int slot) {
  if (slot < 0 || slot >= kSlots) return {};
  const auto& in = m.inputs;
  const int c = slot / kSlotsPerCombination;
  const auto a = ParseWholeNumber(in.slotAddress[slot], 0, 32767);
  const std::string address = a ? PadThreeDigits(static_cast<int>(*a)) : in.slotAddress[slot];
  return "i" + address + ": " + in.combinationArea[c] + " // " + in.combinationRoom[c] + " // " +
         in.combinationName[c];
}

bool DeviceKeysFit(int count, int position) {
  return count >= 0 && position >= 0 && position < kSlotsPerCombination &&
         position * kKeysPerSlot + 4 * count <= kKeysPerCombination;
}

bool PlaceDevice(Model& m, UiServices& ui, int c, int position, int code) {
  if (c < 0 || c >= kCombinations || position < 0 || position >= kSlotsPerCombination ||
      !between(code, 1, kCatalogueEntries)) {
    return false;
  }
  auto& in = m.inputs;
  const int s = c * kSlotsPerCombination + position;
  if (code == 75) {
    info(ui, "Bitte Wetterstation auf der Hauptseite konfigurieren");
    return false;
  }
  if (PlacementNeedsDiverse(code) && in.combinationLayout[c] != 16) {
    info(ui, "Bitte wählen Sie für diesen Apparat die Kombination 'Diverse'");
    return false;
  }
  const bool pushButton = between(code, 1, 32) || between(code, 123, 138);
  if (!pushButton && in.slotButtonGeneration[s] == 3) {
    info(ui, "Der bestehene Apparat der Generation G2 mit Aktor kann nicht durch einen Apparat ohne Aktor ersetzt "
             "werden.");
    return false;
  }
  const int group = PlacementAddressGroup(code);
  // The 6- and 8-fold push-buttons of the current range occupy two addresses: they widen like the two-address
  // group, so that the addresses of two devices never overlap.
  const int widenGroup = between(code, 135, 138) ? 2 : group;
  if (!in.slotAddress[s].empty()) {
    const int n = static_cast<int>(ParseWholeNumber(in.slotAddressCount[s], -32768, 32767).value_or(-1));
    const char* countDiffers =
        "Bitte löschen Sie zuerst den bestehenden Apparat, da der neue nicht gleich viele Adressen belegt.";
    if ((widenGroup == 6 && n != 6) || (widenGroup == 4 && n != 4) || (widenGroup == 2 && n != 2 && n != 1)) {
      info(ui, countDiffers);
      return false;
    }
    if (widenGroup == 2 && n == 1) {
      const auto a = ParseWholeNumber(in.slotAddress[s], 0, 255);
      if (!a) {
        info(ui, countDiffers);
        return false;
      }
      if (*a == 255) {
        info(ui, "Der bestehende Apparat hat bereits die höchste mögliche Adresse. Er kann nicht durch einen Apparat "
                 "mit 2 Adressen ersetzt werden");
        return false;
      }
      for (int other = 0; other < kSlots; ++other) {
        if (in.slotAddress[other].empty()) continue;
        const auto b = ParseWholeNumber(in.slotAddress[other], 0, 255);
        if (b && *b == *a + 1) {
          ui.message(ansi("Der neue Apparat belegt 2 Adressen, die auf den bestehenden Apparat folgende Adresse ist "
                          "aber bereits belegt durch:") +
                         "\r\n\r\n" + DeviceLocationText(m, other) + "\r\n\r\n",
                     MsgButtons::Ok, MsgIcon::None, "");
          return false;
        }
      }
    }
    if (group == 0) {
      info(ui, "Bitte löschen Sie zuerst den bestehenden Apparat, da der neue keine Adressen belegt.");
      return false;
    }
  }
  // A device whose key records would run into the next combination does not fit in this position.
  if (!DeviceKeysFit(DeviceAddressCount(code), position)) {
    info(ui, "Dieser Apparat hat an dieser Stelle keinen Platz, bitte wählen Sie eine Stelle weiter vorne.");
    return false;
  }
  in.slotDeviceType[s] = static_cast<std::int16_t>(code);
  return true;
}

void StoreDeviceViewState(Model& m, int c, int position) {
  m.project.modified = 1;
  if (c < 0 || c >= kCombinations || position < 0 || position >= kSlotsPerCombination) return;
  m.project.currentChannel = static_cast<std::int16_t>(position);
  auto& in = m.inputs;
  const int s = c * kSlotsPerCombination + position;
  const int type = in.slotDeviceType[s];
  in.slotAddressCount[s] = std::to_string(DeviceAddressCount(type));
  if (in.slotAddress[s].empty()) {
    const std::string letters = DeviceCapabilityLetters(type);
    const bool withList = letters.find('A') != std::string::npos || letters.find('L') != std::string::npos;
    in.slotButtonGeneration[s] = static_cast<std::int16_t>(withList ? 1 : 0);
  }
}

int FindSlotThermostat(const Model& m, int slot) {
  if (slot < 0 || slot >= kSlots || m.inputs.slotAddress[slot].empty()) return -1;
  for (int t = 0; t < kThermostats; ++t) {
    if (m.functions.thermostatSensorAddress[t] == m.inputs.slotAddress[slot]) return t;
  }
  return -1;
}

}  // namespace zav
