/*
 * Describes the device picture catalogue and the rules for placing a device code in a slot. A tag
 * carries the code between "@01#" and "@02#", so CatalogueTagCode can read it back. CatalogueRows
 * lays the codes out on four pages. PlaceDevice runs its checks in a fixed order and shows one
 * message at the first check that fails. Only when all pass does it write the slot's device type.
 */
#include "inputs/catalogue.h"

#include <algorithm>
#include <cctype>

#include "inputs/catalogue_names.h"
#include "inputs/deviceview/device_layouts.h"
#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "platform/ui_services.h"

namespace zav {

namespace {

// Case-insensitive search starting at from. It returns npos when the needle is longer than the
// text or does not occur.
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
  // Reads the number between the first "@01#" and the next "@02#", in either letter case:
  // "Taster@01#12@02#" gives 12. A missing marker, a non-number or a value outside 0..32767 gives
  // -1.
  const auto v = ParseWholeNumber(tag.substr(p1 + 4, p2 - p1 - 4), 0, 32767);
  return v ? static_cast<int>(*v) : -1;
}

namespace {

// ": "<title>"" after the name of a web-app camera; empty for every other code.
std::string cameraTitleSuffix(const Model& m, int code) {
  // Codes 106..113 each take the title at index code - 106, so code 106 uses title 0.
  if (!between(code, 106, 113)) return {};
  return ": \"" + std::string(m.inputs.webAppCameraTitle[static_cast<std::size_t>(code - 106)]) + "\"";
}

}  // namespace

std::string SlotPictureToolTip(const Model& m, int code) { return CatalogueDisplayName(code) + cameraTitleSuffix(m, code); }

std::string CataloguePictureToolTip(const Model& m, int code) {
  return CatalogueDisplayName(code) + " (Bild " + std::to_string(code) + ")" + cameraTitleSuffix(m, code);
}

const std::vector<CatalogueRow>& CatalogueRows() {
  // Built once on first call and shared afterwards. The first value of each row is the page that
  // CataloguePage reports, and the last pairs single codes of the row with an extra text.
  static const std::vector<CatalogueRow> rows = [] {
    std::vector<CatalogueRow> r;
    const auto range = [](int first, int last) {
      std::vector<int> v;
      for (int c = first; c <= last; ++c) v.push_back(c);
      return v;
    };
    std::vector<int> odd, even;
    // Codes 1..32 are split between two rows, odd codes in the first and even codes in the second.
    for (int c = 1; c <= 32; ++c) (c % 2 ? odd : even).push_back(c);
    r.push_back({0, 960, odd, ansi("Ohne LED, EDIZIOdue Design --->"), {}});
    r.push_back({0, 2160, even, ansi("Mit LED, EDIZIOdue Design --->"), {}});
    r.push_back({0, 3360, range(123, 138), ansi("Mit LED, Orvia Design --->"), {}});
    r.push_back({0, 4560, {96, 97, 73, 74, 65, 66, 68, 69, 45, 79, 36, 37, 38, 80}, ansi("Verschiedene --->"),
                 {{68, "Normal"}, {69, "Flanken"}, {45, "Flanken"}}});
    r.push_back({1, 960, {98, 99, 100, 101, 102, 87, 88, 104, 105, 89, 103, 118}, "", {}});
    r.push_back({1, 2160, range(81, 86), "", {}});
    std::vector<int> cameras = range(106, 113);
    for (int c : {94, 72, 76}) cameras.push_back(c);
    r.push_back({2, 960, cameras, ansi("Web-App-Kameras --->"),
                 {{94, "In 8 / Out 8"}, {72, "Dry Contact"}, {76, "8x230 VAC"}}});
    std::vector<int> jung = range(114, 117);
    for (int c = 119; c <= 122; ++c) jung.push_back(c);
    r.push_back({2, 2160, jung, ansi("JUNG Serie F40 und F50 --->"), {}});
    r.push_back({2, 3360, {39, 40, 95, 42, 43, 44, 90, 91, 92}, ansi("Verschiedene --->"), {}});
    std::vector<int> old = range(49, 58);
    for (int c : {46, 47, 48}) old.push_back(c);
    r.push_back({3, 960, old, "", {}});
    r.push_back({3, 2160, range(59, 64), "", {}});
    r.push_back({3, 3360, {77, 67, 33, 34, 35, 41, 70, 78, 75, 93, 71}, "", {}});
    return r;
  }();
  return rows;
}

int CataloguePage(int c) {
  for (const auto& row : CatalogueRows()) {
    // The first row that lists the code decides the page.
    if (std::find(row.codes.begin(), row.codes.end(), c) != row.codes.end()) return row.page;
  }
  return -1;
}

std::string CataloguePageCaption(int page) {
  static constexpr const char* kCaptions[] = {"Favoriten", "Air (Funk)", "Diverses aktuell", "Teile von früher"};
  return between(page, 0, 3) ? ansi(kCaptions[page]) : std::string();
}

int PlacementAddressGroup(int c) {
  // The tests run in order and the first match wins; codes in no list are group 1. PlaceDevice
  // refuses group 0 in a slot that already has an address, and compares the wider groups with the
  // slot's address count.
  if (between(c, 33, 38) || isAnyOf(c, {43, 44, 80})) return 0;
  if (between(c, 25, 32) || isAnyOf(c, {45, 48, 69, 74, 89, 103, 121, 122}) || between(c, 114, 118)) return 2;
  if (isAnyOf(c, {40, 78})) return 4;
  if (isAnyOf(c, {65, 70, 71, 72, 76, 79, 93, 94})) return 6;
  return 1;
}

int DeviceAddressCount(int c) { return LayoutDevice(c).addressCount; }

std::string DeviceCapabilityLetters(int c) { return LayoutDevice(c).letters; }

bool PlacementNeedsDiverse(int c) {
  return isAnyOf(c, {65, 70, 71, 72, 76, 77, 79, 93, 94}) || between(c, 106, 113);
}

// This list differs from the placement list: only it has 75 and 92, and only PlacementNeedsDiverse
// has 93 and 106..113.
bool PasteNeedsDiverse(int c) { return isAnyOf(c, {65, 70, 71, 72, 75, 76, 77, 79, 92, 94}); }

std::string DeviceLocationText(const Model& m, int slot) {
  if (slot < 0 || slot >= kSlots) return {};
  const auto& in = m.inputs;
  const int c = slot / kSlotsPerCombination;
  const auto a = ParseWholeNumber(in.slotAddress[slot], 0, 32767);
  // An address that reads as 0..32767 is padded by PadThreeDigits; any other text is shown as it
  // stands.
  const std::string address = a ? PadThreeDigits(static_cast<int>(*a)) : in.slotAddress[slot];
  return "i" + address + ": " + in.combinationArea[c] + " // " + in.combinationRoom[c] + " // " +
         in.combinationName[c];
}

// Each address takes four key records, starting at position * kKeysPerSlot. The device fits when
// those records end within kKeysPerCombination.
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
  // Code 75 is never placed from the catalogue; the message sends the user to the main page
  // instead.
  if (code == 75) {
    ShowInformation(ui, ansi("Bitte Wetterstation auf der Hauptseite konfigurieren"));
    return false;
  }
  if (PlacementNeedsDiverse(code) && in.combinationLayout[c] != 16) {
    ShowInformation(ui, ansi("Bitte wählen Sie für diesen Apparat die Kombination 'Diverse'"));
    return false;
  }
  const bool pushButton = between(code, 1, 32) || between(code, 123, 138);
  // A slot whose button generation is 3 accepts only push-buttons, that is, codes 1..32 and
  // 123..138.
  if (!pushButton && in.slotButtonGeneration[s] == 3) {
    ShowInformation(ui, ansi("Der bestehene Apparat der Generation G2 mit Aktor kann nicht durch einen Apparat ohne Aktor ersetzt "
             "werden."));
    return false;
  }
  const int group = PlacementAddressGroup(code);
  // The 6- and 8-fold push-buttons of the current range occupy two addresses: they widen like the two-address
  // group, so that the addresses of two devices never overlap.
  const int widenGroup = between(code, 135, 138) ? 2 : group;
  if (!in.slotAddress[s].empty()) {
    // An unreadable address count becomes -1. That fails every count test below except for groups
    // 0 and 1, which are not tested.
    const int n = static_cast<int>(ParseWholeNumber(in.slotAddressCount[s], -32768, 32767).value_or(-1));
    const char* countDiffers =
        "Bitte löschen Sie zuerst den bestehenden Apparat, da der neue nicht gleich viele Adressen belegt.";
    if ((widenGroup == 6 && n != 6) || (widenGroup == 4 && n != 4) || (widenGroup == 2 && n != 2 && n != 1)) {
      ShowInformation(ui, ansi(countDiffers));
      return false;
    }
    // Growing from one address to two needs the next address, a + 1, to be free in every slot.
    // With address 17, no slot may hold 18, and 255 is refused because there is no next address.
    if (widenGroup == 2 && n == 1) {
      const auto a = ParseWholeNumber(in.slotAddress[s], 0, 255);
      if (!a) {
        ShowInformation(ui, ansi(countDiffers));
        return false;
      }
      if (*a == 255) {
        ShowInformation(ui, ansi("Der bestehende Apparat hat bereits die höchste mögliche Adresse. Er kann nicht durch einen Apparat "
                 "mit 2 Adressen ersetzt werden"));
        return false;
      }
      for (int other = 0; other < kSlots; ++other) {
        if (in.slotAddress[other].empty()) continue;
        const auto b = ParseWholeNumber(in.slotAddress[other], 0, 255);
        // Address texts that do not read as 0..255 are skipped by this test.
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
      ShowInformation(ui, ansi("Bitte löschen Sie zuerst den bestehenden Apparat, da der neue keine Adressen belegt."));
      return false;
    }
  }
  // A device whose key records would run into the next combination does not fit in this position.
  if (!DeviceKeysFit(DeviceAddressCount(code), position)) {
    ShowInformation(ui, ansi("Dieser Apparat hat an dieser Stelle keinen Platz, bitte wählen Sie eine Stelle weiter vorne."));
    return false;
  }
  // Only the device type is written; the slot's address and address count stay as they were.
  in.slotDeviceType[s] = static_cast<std::int16_t>(code);
  return true;
}

int FindSlotThermostat(const Model& m, int slot) {
  if (slot < 0 || slot >= kSlots || m.inputs.slotAddress[slot].empty()) return -1;
  for (int t = 0; t < kThermostats; ++t) {
    // Addresses are compared as text, so they must be spelled the same way; the first matching
    // thermostat wins.
    if (m.functions.thermostatSensorAddress[t] == m.inputs.slotAddress[slot]) return t;
  }
  return -1;
}

}  // namespace zav
