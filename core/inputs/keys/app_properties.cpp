/*
 * Reads, normalises and derives the app property records that m.inputs.appKeyPropertyRecord keeps
 * per input event as text fields. LoadAppProperties turns a record into an AppPropertiesView and
 * applies the enabling rules, and it writes two values back into the record while reading it.
 * AppAnswerNotice serves the answer boxes. DeriveAppProperties fills one record from three
 * sources: the slot's device type, the event's rows in the key action tables and the key record's
 * LED source. DeriveAllAppProperties walks the addressed slots of every named combination and
 * calls DeriveAppProperties for each key that has a text.
 */
#include "inputs/keys/app_properties.h"

#include <optional>

#include "inputs/keys/key_selection.h"
#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"

namespace zav {

namespace {

// The default answers: LoadAppProperties shows them in place of empty answer fields, and
// AppAnswerNotice compares the stored text against them exactly.
constexpr const char* kOk = "OK";
constexpr const char* kCancel = "Abbrechen";

// A list position held by a field: -1 when it is no whole number within 0..last.
int position(std::string_view field, int last) {
  // The range is inclusive on both ends, so with last 3 the text "3" gives 3 and "4" gives -1.
  const auto v = ParseWholeNumber(field, 0, last);
  return v ? static_cast<int>(*v) : -1;
}

// Only the exact text "1" counts as ticked, so "01" or "1 " read as unticked.
bool ticked(std::string_view flag) { return flag == "1"; }

// The icon a key's actions call for: the first match of the stages in their order; nothing without one.
std::optional<int> iconOfActions(const ActionTableSet& k, int event) {
  const auto reg = k.regSwitch.row(event, 0);
  const auto dez = k.dezSwitch.row(event, 0);
  const auto n = reg.size();
  // First stage: any REG switch cell from 1 to 4 gives icon 0. Each of the following stages scans
  // the whole row before the next one starts.
  for (std::size_t t = 0; t < n; ++t)
    if (reg[t] >= 1 && reg[t] <= 4) return 0;
  // Code 5 in an even cell outranks any 6, which outranks 5 in an odd cell. Example row {0,6,0,5}:
  // no even cell holds 5, cell 1 holds 6, so the result is icon 6.
  for (std::size_t t = 0; t < n; t += 2)
    if (reg[t] == 5) return 5;
  for (std::size_t t = 0; t < n; ++t)
    if (reg[t] == 6) return 6;
  for (std::size_t t = 1; t < n; t += 2)
    if (reg[t] == 5) return 7;
  // The REG row is read again in blocks of eight cells, and only the first four cells of each
  // block are checked here.
  for (std::size_t module = 0; module * 8 < n; ++module)
    for (std::size_t motor = 0; motor < 4; ++motor) {
      switch (reg[module * 8 + motor]) {
        case 12: return 5;
        case 13: return 7;
        case 11: case 14: case 15: case 16: return 6;
        default: break;
      }
    }
  // Decentral cells are checked in order, and the first cell that matches any rule decides, unlike
  // the REG stages above.
  for (std::size_t t = 0; t < dez.size(); ++t) {
    const int a = dez[t];
    if (a >= 1 && a <= 4) return 0;
    if (a == 11 || (a >= 14 && a <= 16)) return 6;
    if (a == 12) return 5;
    if (a == 13) return 7;
  }
  // DeriveAppProperties falls back to icon 0 when nothing matches.
  return std::nullopt;
}

// The first source in code order that the event switches (REG outputs, dimmer channels with a level,
// decentral outputs); nothing when it switches none.
std::optional<int> firstSwitchedSource(const ActionTableSet& k, int event) {
  const auto reg = k.regSwitch.row(event, 0);
  for (std::size_t t = 0; t < reg.size(); ++t)
    if (reg[t] >= 1 && reg[t] <= 4) return static_cast<int>(t);
  const auto level = k.dimmer.row(event, 2);
  for (std::size_t c = 0; c < level.size(); ++c)
    if (level[c] > 0) return kDimmerInputBase + static_cast<int>(c);
  const auto dez = k.dezSwitch.row(event, 0);
  for (std::size_t t = 0; t < dez.size(); ++t)
    if (dez[t] >= 1 && dez[t] <= 4) return kDezInputBase + static_cast<int>(t);
  return std::nullopt;
}

// These are the same eight types that KeyRecordNumber treats as sharing key records;
// DeriveAppProperties gives them visibility "0" and every other type "3".
bool hiddenInApp(int type) {
  switch (type) {
    case 45: case 69: case 72: case 76: case 89: case 94: case 103: case 118: return true;
    default: return false;
  }
}

}  // namespace

const std::array<AppIcon, kAppIcons>& AppIcons() {
  // The array index is the icon number stored in field 8. The tags are not in numeric order (20004
  // comes before 20003), so the list must not be sorted.
  static const std::array<AppIcon, kAppIcons> icons = {{
      {"icon_feedback_20000", "Glühlampe"},
      {"icon_feedback_20001", "Sparlampe"},
      {"icon_feedback_20002", "LED-Lampe"},
      {"icon_feedback_20004", "Halogenlampe"},
      {"icon_feedback_20003", "FL-Lampe"},
      {"icon_feedback_02000", "Store auf"},
      {"icon_feedback_02001", "Store stopp"},
      {"icon_feedback_02002", "Store ab"},
      {"icon_feedback_02100", "Auf"},
      {"icon_feedback_02101", "Ab"},
      {"icon_feedback_02102", "Links"},
      {"icon_feedback_02103", "Rechts"},
      {"icon_feedback_10000", "On-Off"},
      {"icon_feedback_01000", "Panik 1"},
      {"icon_feedback_01001", "Panik 2"},
      {"icon_feedback_40000", "Ventilator"},
      {"icon_feedback_50000", "Dampfabzug"},
      {"icon_feedback_55000", "Filterkaffemaschine"},
      {"icon_feedback_55001", "Espressomaschine"},
      {"icon_feedback_55002", "Nespressomaschine"},
      {"icon_feedback_55003", "Kaffeemaschine"},
      {"icon_feedback_10001", "Ab-/Anwesend"},
      {"icon_feedback_11000", "Warnung"},
      {"icon_feedback_11001", "Warnung invers"},
      {"icon_feedback_11002", "Betriebszustand"},
      {"icon_feedback_11003", "Betriebszustand invers"},
  }};
  return icons;
}

std::vector<std::string> AppVisibilityEntries() {
  // The positions are the values 0..3 of kAppVisibility, read back with position(…, 3).
  return {"Nicht anzeigen", "Nur iPhone (KELVARO iOS-App)", "Nur iPad (KELVARO iOS-App)", ansi("Überall anzeigen")};
}

std::vector<std::string> AppKeyKindEntries() {
  // There are six entries because LoadAppProperties accepts key kinds up to 5; kinds 3..5 show as
  // "-".
  return {"Normale Taste", "Globale Taste", "Normale und globale Taste", "-", "-", "-"};
}

std::array<std::string, 4> AppQuestionModeCaptions() {
  // The index is the question mode 0..3 stored in field 12.
  return {"Frage 1 bei jedem Tastendruck", ansi("Frage 1 nur, wenn Rückmeldung aus ist"),
          ansi("Frage 2 nur, wenn Rückmeldung ein ist"), ansi("Frage 1 und 2 je nach Rückmeldung")};
}

std::string AppPropertiesCaption(int address, int key) {
  // Buttons past the fourth are shown as later addresses. Example: address 10 and key 5 give event
  // 45, shown as "Adresse 11 Taste 2", and the group 45/16 = 2 with remainder 13 gives "GR2D".
  const int event = address * 4 + key;
  static const char* const hex = "0123456789ABCDEF";
  return ansi("Eigenschaften für: Adresse  ") + Dec(address + key / 4) + "  Taste " + Dec(key % 4 + 1) +
         "         (Touchpanel: GR" + Dec(event / 16) + std::string(1, hex[event % 16]) + ")" +
         "         (Internes Ereignis: " + Dec(event) + ")";
}

AppPropertiesView LoadAppProperties(Model& m, int event, const std::vector<LedFeedbackEntry>& feedbackList) {
  AppPropertiesView v;
  // An out-of-range event yields the default view: no list entries, everything unticked and
  // disabled.
  if (event < 0 || event >= kInputEvents) return v;
  auto&& r = m.inputs.appKeyPropertyRecord[static_cast<std::size_t>(event)];
  v.visibility = position(r[kAppVisibility], 3);
  v.keyKind = position(r[kAppKeyKind], 5);
  v.keyKindEnabled = v.visibility != 0;
  v.scene = ticked(r[kAppSceneFlag]);
  if (v.scene) {
    // The model itself is cleared before the flags are read, so the view and the stored record
    // agree on the four flags being unticked.
    for (int f : {kAppIconFlag, kAppFeedbackFlag, kAppConfirmFlag, kAppInvertFlag}) r[static_cast<std::size_t>(f)] = "0";
  }
  v.sceneFree = !v.scene;
  v.otherText = ticked(r[kAppOtherTextFlag]);
  v.icon = ticked(r[kAppIconFlag]);
  v.feedback = ticked(r[kAppFeedbackFlag]);
  v.invert = ticked(r[kAppInvertFlag]);
  v.confirm = ticked(r[kAppConfirmFlag]);
  v.questionMode = position(r[kAppQuestionMode], 3);
  v.iconNumber = position(r[kAppIconNumber], kAppIcons - 1);
  // A source that does not parse leaves feedbackEntry at -1. A source missing from the list also
  // keeps field 10 as it is.
  if (const auto code = ParseWholeNumber(r[kAppFeedbackSource], -32768, 32767)) {
    v.feedbackEntry = FindEntryByValue(feedbackList, static_cast<int>(*code)).value_or(-1);
    if (v.feedbackEntry >= 0) r[kAppFeedbackText] = feedbackList[static_cast<std::size_t>(v.feedbackEntry)].text;
  }
  v.otherTextValue = std::string(r[kAppOtherText]);
  v.question1 = std::string(r[kAppQuestion1]);
  v.question2 = std::string(r[kAppQuestion2]);
  const auto answer = [&](int field, const char* fallback) {
    const std::string text(r[static_cast<std::size_t>(field)]);
    return text.empty() ? std::string(fallback) : text;
  };
  v.answer1Ok = answer(kAppAnswer1Ok, kOk);
  v.answer1Cancel = answer(kAppAnswer1Cancel, kCancel);
  v.answer2Ok = answer(kAppAnswer2Ok, kOk);
  v.answer2Cancel = answer(kAppAnswer2Cancel, kCancel);
  v.otherTextEnabled = v.otherText;
  v.iconsShown = v.icon;
  // Other text and icons ignore the scene tick, while feedback, invert and confirmation also need
  // sceneFree.
  v.feedbackEnabled = v.feedback && v.sceneFree;
  v.invertEnabled = v.feedback && v.sceneFree;
  v.confirmEnabled = v.confirm && v.sceneFree;
  if (v.confirmEnabled) {
    const int mode = v.questionMode;
    // Mode 0 or 1 enables only question 1, mode 2 only question 2 and mode 3 both. Mode -1 enables
    // question 1 and leaves both labels empty. Mode 3 sets both labels.
    v.question1Enabled = mode != 2;
    v.question2Enabled = mode == 2 || mode == 3;
    if (mode == 0) v.label25 = ansi("Frage 1 für beliebigen Tastendruck");
    if (mode == 1 || mode == 3) v.label25 = ansi("Frage 1, wenn Rückmeldung aus ist");
    if (mode == 2 || mode == 3) v.label26 = ansi("Frage 2, wenn Rückmeldung ein ist");
  }
  return v;
}

std::string AppAnswerNotice(int field, std::string_view stored) {
  const bool okField = field == kAppAnswer1Ok || field == kAppAnswer2Ok;
  const bool cancelField = field == kAppAnswer1Cancel || field == kAppAnswer2Cancel;
  // Once an answer has been changed or emptied, no notice is given.
  if (okField && stored == kOk)
    return ansi("In der Web-App ist nur 'OK' möglich, weil der verwendete Browser den Antworttext vorgibt");
  if (cancelField && stored == kCancel)
    return ansi("In der Web-App ist nur 'Abbrechen' möglich, weil der verwendete Browser den Antworttext vorgibt");
  return {};
}

void DeriveAppProperties(Model& m, int c, int position, int key, int event) {
  // If any index is out of range, the record stays untouched.
  if (c < 0 || c >= kCombinations || position < 0 || position >= kSlotsPerCombination || event < 0 ||
      event >= kInputEvents) {
    return;
  }
  auto& in = m.inputs;
  auto&& r = in.appKeyPropertyRecord[static_cast<std::size_t>(event)];
  const int slot = c * kSlotsPerCombination + position;
  r[kAppVisibility] = hiddenInApp(in.slotDeviceType[static_cast<std::size_t>(slot)]) ? "0" : "3";
  r[kAppKeyKind] = "0";
  r[kAppOtherTextFlag] = "0";
  r[kAppOtherText] = "0";
  const int icon = iconOfActions(m.actions.keys, event).value_or(0);
  // The icon flag is always set, and it falls back to icon 0 when the actions call for none.
  r[kAppIconFlag] = "1";
  r[kAppIconNumber] = Dec(icon);
  r[kAppIconName] = AppIcons()[static_cast<std::size_t>(icon)].name;

  // Here the key number is used directly rather than through KeyRecordNumber. If the record is out
  // of range, the function returns after the icon fields and keeps the feedback fields as they
  // were.
  const int record = slot * kKeysPerSlot + key;
  if (key < 0 || record >= kKeys) return;
  const int source = in.keyLedSource[static_cast<std::size_t>(record)];
  // A valid LED source is copied as the feedback source. A source outside both ranges and other
  // than always off or on leaves the feedback fields untouched.
  if ((source >= 0 && source < kLedAlwaysOff) || (source >= kDezInputBase && source <= kMaxLedFeedbackCode)) {
    r[kAppFeedbackFlag] = "1";
    r[kAppFeedbackSource] = Dec(source);
  } else if (source == kLedAlwaysOff || source == kLedAlwaysOn) {
    r[kAppFeedbackFlag] = "0";
    // Without a switched output this fixed code remains with the flag at "0". Otherwise the first
    // switched source replaces it and the flag becomes "1".
    r[kAppFeedbackSource] = "640";
    if (const auto first = firstSwitchedSource(m.actions.keys, event)) {
      r[kAppFeedbackFlag] = "1";
      r[kAppFeedbackSource] = Dec(*first);
    }
  }
}

void DeriveAllAppProperties(Model& m) {
  const auto& in = m.inputs;
  for (int c = 0; c < kCombinations; ++c) {
    // Combinations without an area name are skipped entirely.
    if (in.combinationArea[static_cast<std::size_t>(c)].empty()) continue;
    for (int p = 0; p < kSlotsPerCombination; ++p) {
      const int slot = c * kSlotsPerCombination + p;
      const auto address = SlotAddressNumber(m, slot);
      if (!address) continue;
      const auto count = ParseWholeNumber(in.slotAddressCount[static_cast<std::size_t>(slot)], 0, 6);
      // Each address of the device has four keys. Example: address 10 with count "2" gives keys
      // 0..7 and events 40..47; a count that does not parse gives no keys.
      const int keys = count ? static_cast<int>(*count) * 4 : 0;
      for (int k = 0; k < keys; ++k) {
        const int record = slot * kKeysPerSlot + k;
        const int event = *address * 4 + k;
        // The record and the event both grow with k, so once one of them is out of range, every
        // later key would be too.
        if (record >= kKeys || event >= kInputEvents) break;
        if (in.keyText[static_cast<std::size_t>(record)].empty()) continue;
        DeriveAppProperties(m, c, p, k, event);
      }
    }
  }
}

}  // namespace zav
