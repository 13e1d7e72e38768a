/*
 * Builds the action editor's texts that depend on the event source: tab captions, the function
 * lists whose entry positions are the stored codes, clock-selection labels, the audio function
 * list and the help texts. EditorTabRefused reads the brackets that EditorTabCaptions puts around
 * a caption, so that bracket is the only record of which tab a kind refuses. The function-module
 * type is parsed from the model's text and feeds both the stepping entry of the switch list and
 * the type line of the function-module help. Literals with non-ASCII characters pass through ansi
 * before they are returned.
 */
#include "actions/action_lists.h"

#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"

namespace zav {

namespace {

// Converts each literal with ansi and keeps the order, because a list's positions are the codes
// that get stored.
std::vector<std::string> ansiList(std::initializer_list<const char*> utf8) {
  std::vector<std::string> out;
  for (const char* t : utf8) out.push_back(ansi(t));
  return out;
}

// The function-module type of a module as a number; -1 when its text is not one of 0..16.
int functionModuleType(const Model& m, int module) {
  // A module outside 0..kFunctionModules-1, or a text that ParseWholeNumber rejects or finds
  // outside the type range, gives -1 instead of an index.
  if (module < 0 || module >= kFunctionModules) return -1;
  auto v = ParseWholeNumber(m.functions.functionModuleType[static_cast<std::size_t>(module)], 0,
                            kFunctionModuleTypes - 1);
  return v ? static_cast<int>(*v) : -1;
}

}  // namespace

// Linear search of kEditorTabTags; for example tag 7 gives position 1 and tag 2 gives position 2.
int EditorTabPosition(int tag) {
  for (std::size_t i = 0; i < kEditorTabTags.size(); ++i)
    if (kEditorTabTags[i] == tag) return static_cast<int>(i);
  return -1;
}

std::array<std::string, 7> EditorTabCaptions(EditorKind kind) {
  // Starts from the designed captions; the switch below only wraps positions in brackets. Keys,
  // Weather, Logic and any other kind keep all seven as they are.
  std::array<std::string, 7> c = {"Schaltaktoren REG O", "Schaltaktoren DEZ O", "Dimmaktoren REG D", "Timer T",
                                  "Funktionsmodule F",   ansi("Audiogeräte A"), "Schaltuhrauswahl U"};
  // Changes the captured array in place, so "Timer T" becomes "[Timer T]" for Timers.
  const auto bracket = [&](int position) { c[static_cast<std::size_t>(position)] = "[" + c[static_cast<std::size_t>(position)] + "]"; };
  switch (kind) {
    case EditorKind::Clocks:
    case EditorKind::Cameras: bracket(6); break;
    case EditorKind::Timers: bracket(3); break;
    case EditorKind::FunctionModules: bracket(4); break;
    case EditorKind::Thermostats:
      // Brackets positions 2..6, which leaves only the REG and DEZ switch tabs open for
      // thermostats.
      for (int p = 2; p < 7; ++p) bracket(p);
      break;
    default: break;
  }
  return c;
}

bool EditorTabRefused(EditorKind kind, int tag) {
  // An unknown tag has position -1 and is never refused. For example, Thermostats with tag 3 gives
  // position 3 and "[Timer T]", which is refused; tag 1 gives position 0, which is not.
  const int position = EditorTabPosition(tag);
  return position >= 0 && EditorTabCaptions(kind)[static_cast<std::size_t>(position)].starts_with("[");
}

bool SteppingUnsupported(const Model& m, EditorKind kind, int event) {
  if (kind != EditorKind::FunctionModules || event < 0) return false;
  // Divides by 7 to get the module of a function-module event; event 20 belongs to module 2. An
  // unparsable type gives -1, which falls outside 3..8.
  const int type = functionModuleType(m, event / 7);
  return type >= 3 && type <= 8;
}

std::vector<std::string> SwitchActionEntries(const Model& m, EditorKind kind, int event, int output) {
  // For thermostats the output does not matter: even events list the valve entry and odd events
  // list the alarm entry, so codes 0 and 1 only.
  if (kind == EditorKind::Thermostats) return {"-", event % 2 == 0 ? "Thermo" : "Alarm"};
  // Positions are the codes: 0 "-", 1 off, 2 on, 3 pulse, 4 stepping, 5 up/down with stop, 6 stop,
  // and 7 the old thermostat entry for keys.
  std::vector<std::string> e = {"-", "Aus", "Ein", "Impuls"};
  e.push_back(SteppingUnsupported(m, kind, event) ? ansi("Um NICHT UNTERSTÜZT") : "Um (Schrittschaltung)");
  // Outputs pair up as even up and odd down; output 0 gets "Auf/Stop" and output 1 gets "Ab/Stop".
  e.push_back(output % 2 == 0 ? "Auf/Stop" : "Ab/Stop");
  e.push_back("Stop");
  if (kind == EditorKind::Keys) e.push_back("Thermo (alte Thermostaten)");
  return e;
}

bool HasClockSelectionList(EditorKind kind) {
  return kind == EditorKind::Keys || kind == EditorKind::Weather || kind == EditorKind::Logic ||
         kind == EditorKind::Timers || kind == EditorKind::FunctionModules;
}

const std::vector<std::string>& ClockSelectionActionEntries() {
  static const std::vector<std::string> e = {"-", "Aus", "Ein", "Um"};
  return e;
}

std::string ClockSelectionLabel(EditorKind kind, int clock, std::string_view clockName) {
  static const char* const kWith[4] = {"S1: Wochenschaltuhr «", "S2: Wochenschaltuhr «", "S3: Tagesschaltuhr «",
                                       "S4: Tagesschaltuhr «"};
  static const char* const kDesigned[4] = {"S1: Wochenschaltuhr...", "S2: Wochenschaltuhr...",
                                           "S3: Tagesschaltuhr...", "S4: Tagesschaltuhr..."};
  // A clock outside 0..3 gives an empty label.
  if (clock < 0 || clock > 3) return {};
  // Kinds without the list ignore clockName and get the fixed caption ending in "...".
  if (!HasClockSelectionList(kind)) return kDesigned[clock];
  // Only the prefix and the closing guillemet are converted with ansi; the clock name is appended
  // unconverted.
  return ansi(kWith[clock]) + std::string(clockName) + ansi("»");
}

const std::vector<std::string>& DimmerTempoEntries() {
  // Sixteen entries; the position is the stored tempo code.
  static const std::vector<std::string> e = {"Sehr hoch", "Hoch",     "Ambiance", "2 Sek.",  "3 Sek.",  "4 Sek.",
                                             "5 Sek.",    "7 Sek.",   "9 Sek.",   "11 Sek.", "13 Sek.", "15 Sek.",
                                             "17 Sek.",   "19 Sek.",  "21 Sek.",  "23 Sek."};
  return e;
}

const std::vector<std::string>& TimerActionEntries() {
  static const std::vector<std::string> e =
      ansiList({"-", "Start mit Restart", "Stop mit Reset", "Start <-> Reset (Ökoswitch)", "Start ohne Restart",
                "Stop ohne Reset", "Start <-> Stop abwechselnd"});
  return e;
}

const std::vector<std::string>& FunctionModuleActionEntries() {
  static const std::vector<std::string> e = {"-", "Trigger", "Clear"};
  return e;
}

// Builds 24 entries: "-", the 14 fixed functions and "Favorit 1".."Favorit 9", each gated by a
// pointer to one of the model's per-slot flag arrays.
std::vector<std::string> AudioFunctionEntries(const Model& m, int slot) {
  using Field = ActuatorsData::Texts<ActuatorsData::kAudioSlots> ActuatorsData::*;
  struct Entry {
    const char* text;
    Field flag;
  };
  static const Entry kEntries[] = {
      {"Pause", &ActuatorsData::upnpSlotHasPause},
      {"Play", &ActuatorsData::upnpSlotHasPlay},
      {"Play/Pause", &ActuatorsData::upnpSlotHasPlayToggle},
      {"Stop", &ActuatorsData::upnpSlotHasStop},
      {"Springe vor", &ActuatorsData::upnpSlotHasTrackNext},
      {"Springe zurück", &ActuatorsData::upnpSlotHasTrackPrevious},
      {"Mute ein", &ActuatorsData::upnpSlotHasMute},
      {"Mute aus", &ActuatorsData::upnpSlotHasMute},
      {"Mute ein/aus", &ActuatorsData::upnpSlotHasMuteToggle},
      {"Lautstärke", &ActuatorsData::upnpSlotHasVolume},
      {"Lautstärke +", &ActuatorsData::upnpSlotHasVolumeUp},
      {"Lautstärke -", &ActuatorsData::upnpSlotHasVolumeDown},
      {"Favorit vor", &ActuatorsData::upnpSlotHasFavoriteNext},
      {"Favorit zurück", &ActuatorsData::upnpSlotHasFavoritePrevious},
  };
  // A slot out of range makes every entry bracketed, but the list keeps its length, so codes keep
  // their positions.
  const bool inRange = slot >= 0 && slot < static_cast<int>(ActuatorsData::kAudioSlots);
  const auto usable = [&](Field f) {
    // Only the exact text "true" makes an entry plain; empty, "True" or any other text brackets
    // it.
    return inRange && (m.actuators.*f)[static_cast<std::size_t>(slot)] == "true";
  };
  // Unusable entries are wrapped rather than dropped, so positions still match the stored codes.
  const auto entry = [](std::string text, bool plain) { return plain ? text : "[[" + text + "]]"; };
  std::vector<std::string> out = {"-"};
  for (const Entry& e : kEntries) out.push_back(entry(ansi(e.text), usable(e.flag)));
  // All nine favourites hang on the single upnpSlotHasFavorite flag.
  for (int k = 1; k <= 9; ++k) out.push_back(entry("Favorit " + Dec(k), usable(&ActuatorsData::upnpSlotHasFavorite)));
  return out;
}

std::string TimerHelpText(int code) {
  // Up to three lines per code, with nullptr for a missing line; row 0 is never read.
  static const char* const kLines[7][3] = {
      {nullptr, nullptr, nullptr},
      {"«Start mit Restart»", " - Startet den Timer jedes Mal von vorne und führt die Startfunktion aus", nullptr},
      {"«Stop mit Reset»", " - Stoppt den laufenden Timer und führt die Endfunktion aus",
       " - Erneuter Aufruf hat keine Funktion"},
      {"«Start <-> Reset (Ökoswitch)»", " - Startet den Timer von vorne und führt die Startfunktion aus",
       " - Erneuter Aufruf stoppt den laufenden Timer und führt die Endfunktion aus"},
      {"«Start ohne Restart»", " - Startet den Timer von vorne und führt die Startfunktion aus",
       " - Erneuter Aufruf hat keine Funktion, bis der Timer komplett durchlaufen ist"},
      {"«Stop ohne Reset»", " - Stoppt den laufenden Timer ohne eine weitere Funktion auszuführen",
       " - Erneuter Aufruf hat keine Funktion"},
      {"«Start <-> Stop abwechselnd»", " - Startet den Timer von vorne und führt die Startfunktion aus",
       " - Stoppt den laufenden Timer ohne eine weitere Funktion auszuführen"},
  };
  // Codes outside 1..6, including 0, return the fixed text with no CR LF; code 1 yields two lines,
  // each ending in CR LF.
  if (code < 1 || code > 6) return "Keine Funktion";
  std::string text;
  for (const char* line : kLines[code])
    if (line) text += ansi(line) + "\r\n";
  return text;
}

std::string FunctionModuleHelpText(const Model& m, int code, int functionModule) {
  std::string text;
  // Code 1 and code 2 match the positions of "Trigger" and "Clear" in FunctionModuleActionEntries;
  // every other code gets the no-control text. Each text ends with an empty line.
  if (code == 1)
    text = ansi("«Trigger» (Auslöser)\r\n - Löst den Ablauf des Funktionsmoduls aus\r\n - Der «Trigger» wird "
                "möglicherweise durch die «Enable-Eingänge» des Funktionsmoduls gesperrt\r\n\r\n");
  else if (code == 2)
    text = ansi("«Clear» (Beenden)\r\n - Löst Funktion F4 aus und beendet den Ablauf des Funktionsmoduls\r\n\r\n");
  else
    text = ansi("Keine Steuerung ausgewählt\r\n\r\n");
  const int type = functionModuleType(m, functionModule);
  // A type without an entry in the type list leaves the type line out.
  if (type >= 0) {
    const std::string& entry = m.functions.functionModuleTypeList[static_cast<std::size_t>(type)];
    const std::string_view e = entry;
    // The first two characters of the type list entry are shown as the type number and the rest as
    // the name; an entry "05Abc" would give "Funktionsmodul-Typ 05: Abc". Entries of two
    // characters or fewer give an empty name.
    text += "Funktionsmodul-Typ " + std::string(e.substr(0, 2)) + ": " + std::string(e.size() > 2 ? e.substr(2) : "") +
            "\r\n";
  }
  return text;
}

}  // namespace zav
