/*
 * Turns the model's sequencer settings into a SequencerWork copy. The editor changes that copy
 * through helpers that sort, clear and reset its parts, and the copy goes back into the model only
 * through the two Store functions. The checks return a message instead of storing, so the caller
 * runs CheckSequencerDates or CheckManualSelection first and stores only when they yield nothing.
 * Date lines are kept as texts: DateLineDayNumber gives a loose sort key, while ParseSequencerDate
 * accepts only real dates. Storing the manual clock selection also renames outputs of a switch
 * module in the actuator names, which ties it to the clock captions.
 */
#include "time/sequencer.h"

#include <algorithm>

#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "time/clock_entries.h"

namespace zav {
namespace {

// Reads at most two characters from pos and stops at the end of the text, counting any non-digit
// as 0. So "1x" gives 10, and a text ending after one digit gives that digit.
long digitsAt(const std::string& t, std::size_t pos) {
  long v = 0;
  for (std::size_t i = pos; i < pos + 2 && i < t.size(); ++i) {
    const char c = t[i];
    v = v * 10 + ((c >= '0' && c <= '9') ? c - '0' : 0);
  }
  return v;
}

// Unlike digitsAt, this demands exactly len digits inside the text; one missing or non-digit
// character makes the result empty.
std::optional<int> numberAt(const std::string& t, std::size_t pos, std::size_t len) {
  if (pos + len > t.size()) return std::nullopt;
  int v = 0;
  for (std::size_t i = pos; i < pos + len; ++i) {
    if (t[i] < '0' || t[i] > '9') return std::nullopt;
    v = v * 10 + (t[i] - '0');
  }
  return v;
}

}  // namespace

SequencerWork OpenSequencer(Model& m) {
  FunctionsData& f = m.functions;
  m.project.modified = 1;
  SequencerWork w;
  for (int k = 0; k < kClocks; ++k) {
    w.clockMode[k] = f.sequencerClockMode[k];
    for (int i = 0; i < kSequencerDateLines; ++i) w.dateState[i][k] = f.clockDateState[i][k];
    w.midnightMode[k] = f.clockMidnightMode[k];
    w.restartMode[k] = f.clockRestartMode[k];
    w.catchUpSwitch[k] = f.clockCatchUpSwitch[k];
    w.catchUpDimmer[k] = f.clockCatchUpDimmer[k];
    w.catchUpTimer[k] = 0;
    f.clockCatchUpTimer[k] = 0;
  }
  for (int i = 0; i < kSequencerDateLines; ++i) {
    w.dateText[i] = f.sequencerDateText[i];
    w.everyYear[i] = f.sequencerEveryYear[i];
  }
  // The model's spare value is narrowed to the 16-bit field of the working copy.
  w.msaSpareValue = static_cast<std::int16_t>(f.msaSpareValue);
  w.msaInput1 = f.msaInputAddress1;
  w.msaInput2 = f.msaInputAddress2;
  w.msaSwitch = f.msaSwitchAddress;
  return w;
}

std::optional<long> DateLineDayNumber(const std::string& t) {
  if (t.empty()) return std::nullopt;
  const long d = digitsAt(t, 0);
  const long mo = digitsAt(t, 3);
  // Only lengths 8 and 10 carry a year; any other length gives year 0. Example: "05.03.2024" and
  // "05.03.24" both give 372*24 + 31*2 + 4 = 8994. Each month gets 31 slots and each year 372, so
  // keys rise with the date within one century without knowing month lengths.
  const long y = t.size() == 8 ? digitsAt(t, 6) : (t.size() == 10 ? digitsAt(t, 8) : 0);
  return 372 * y + 31 * (mo - 1) + (d - 1);
}

void SortDateLines(SequencerWork& w) {
  // The sort permutes line indices, so each key is computed once and the three parallel arrays can
  // then move together.
  std::array<int, kSequencerDateLines> order{};
  for (int i = 0; i < kSequencerDateLines; ++i) order[i] = i;
  std::array<std::optional<long>, kSequencerDateLines> key;
  for (int i = 0; i < kSequencerDateLines; ++i) key[i] = DateLineDayNumber(w.dateText[i]);
  // Dated lines compare by key, and a dated line precedes an empty one. Two empty lines compare
  // equal, so the stable sort keeps their order. Example: keys {none, 9000, none, 8994} give the
  // order 3, 1, 0, 2.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    if (key[a] && key[b]) return *key[a] < *key[b];
    return key[a].has_value() && !key[b].has_value();
  });
  // Snapshot of the unsorted lines: writing into w directly would overwrite lines that later
  // positions still read.
  const SequencerWork old = w;
  for (int i = 0; i < kSequencerDateLines; ++i) {
    w.dateText[i] = old.dateText[order[i]];
    w.everyYear[i] = old.everyYear[order[i]];
    w.dateState[i] = old.dateState[order[i]];
  }
}

void ClearDateLine(SequencerWork& w, int line) {
  // Indices outside the date lines are ignored.
  if (line < 0 || line >= kSequencerDateLines) return;
  w.dateText[line].clear();
  w.everyYear[line] = 0;
  w.dateState[line].fill(0);
}

std::optional<CivilDate> ParseSequencerDate(const std::string& t) {
  // Only "dd.mm.yy" and "dd.mm.yyyy" pass. The size check comes first, so t[2] and t[5] are always
  // inside the text.
  if ((t.size() != 8 && t.size() != 10) || t[2] != '.' || t[5] != '.') return std::nullopt;
  const auto d = numberAt(t, 0, 2);
  const auto mo = numberAt(t, 3, 2);
  // The year field is the rest of the text: two digits for length 8, four for length 10.
  auto y = numberAt(t, 6, t.size() - 6);
  if (!d || !mo || !y) return std::nullopt;
  // Two-digit years: "01.01.29" becomes 2029 and "01.01.30" becomes 1930.
  if (t.size() == 8) *y += *y < 30 ? 2000 : 1900;
  const CivilDate c{*y, *mo, *d};
  // Day overflow is caught by a round trip: 31.04.2024 turns into the moment of 1 May, whose date
  // differs from c, so the text is rejected. The month range is checked separately before the
  // round trip.
  if (*mo < 1 || *mo > 12 || *d < 1 || DateOfMoment(MomentFromDate(*y, *mo, *d)) != c) return std::nullopt;
  return c;
}

std::string FormatSequencerDate(const CivilDate& d) {
  std::string y = std::to_string(d.year);
  while (y.size() < 4) y = "0" + y;
  return PadTwoDigits(d.day) + "." + PadTwoDigits(d.month) + "." + y;
}

std::string MsaAddressText(std::int32_t address) { return address == -1 ? std::string("---") : Dec(address); }

std::string DeleteDateLineQuestion() {
  return ansi(
      "Die Schaltuhr wird aus der Sequenz gelöscht. Alle programmieren Zeiten und Funktionen bleiben aber in der "
      "Schaltuhr selber erhalten.\r\n\r\nMöchten Sie die Schaltuhr aus der Sequenz löschen?\r\n");
}

const std::vector<std::string>& ClockModeNames() {
  static const std::vector<std::string> n{"Dauernd aus", "Dauernd ein", "Nur Datum", "Nur manuell",
                                          "Datum + manuell"};
  return n;
}

const std::vector<std::string>& DateStateNames() {
  static const std::vector<std::string> n{"---", "Aus", "Ein"};
  return n;
}

std::vector<std::string> FallbackNames(int mode) {
  // Only modes 3 and 4 offer fallback items; every other mode gets an empty list.
  if (mode == 3) return {"Manuell belassen", "Aus", "Ein"};
  if (mode == 4) return {"Manuell belassen", "Letztes Datum"};
  return {};
}

void ApplyClockMode(SequencerWork& w, int k, int mode) {
  if (k < 0 || k >= kClocks) return;
  w.clockMode[k] = static_cast<std::int16_t>(mode);
  // Each reset depends on the new mode. Modes 2 and 4 clear this clock's state on every date line,
  // and modes 3 and 4 clear midnight and restart. Modes 1 to 4 clear all three catch-up flags, and
  // mode 0 changes nothing but the mode itself.
  if (mode == 2 || mode == 4)
    for (auto& line : w.dateState) line[k] = 0;
  if (mode == 3 || mode == 4) {
    w.midnightMode[k] = 0;
    w.restartMode[k] = 0;
  }
  if (mode >= 1 && mode <= 4) {
    w.catchUpSwitch[k] = 0;
    w.catchUpDimmer[k] = 0;
    w.catchUpTimer[k] = 0;
  }
}

std::optional<std::string> ModeCombinationMessage(int mode, int m, int r) {
  // Only mode 3 with both selections made can produce a message; -1 in either means no selection
  // yet.
  if (mode != 3 || m < 0 || r < 0) return std::nullopt;
  const std::string head = "Diese Kombination ist nur bedingt sinnvoll:\r\n\r\n";
  const std::string sim =
      "Dadurch könnte zum Beispiel eine Anwesenheitssimulation, die manuell aktiviert wurde, nach einem "
      "Stromausfall deaktiviert bleiben, was sicher unerwünscht ist.";
  std::string text;
  // Both 0 needs no box. Otherwise the text follows which value is 0: m 0 gives the restart text,
  // and r 0 gives the midnight text without the common heading. Equal non-zero values give the
  // combined text, and different non-zero values the mismatch text.
  if (m == 0 && r == 0) return std::nullopt;
  if (m == 0) {
    text = head +
           "Die Schaltuhr nimmt nach einem Neustart oder Stromausfall einen definierten Zustand an, ein manuell "
           "gewählter Zustand wird dadurch aufgehoben.\r\n\r\n" +
           sim;
  } else if (r == 0) {
    text =
        "Die Schaltuhr nimmt um Mitternacht einen definierten Zustand an, ein manuell gewählter Zustand wird "
        "dadurch aufgehoben.\r\n\r\nDas kann sinnvoll sein, zum Beispiel wenn das Reinigungspersonal am Abend die "
        "Uhr manuell abschaltet und dann vergisst, diese wieder einzuschalten.\r\n\r\nDadurch könnte aber auch "
        "eine Anwesenheitssimulation, die manuell aktiviert wurde, um Mitternacht deaktiviert werden, was sicher "
        "unerwünscht ist.";
  } else if (m == r) {
    text = head +
           "Die Schaltuhr nimmt nach einem Neustart oder Stromausfall sowie um Mitternacht einen definierten "
           "Zustand an, ein manuell gewählter Zustand wird dadurch aufgehoben.\r\n\r\n" +
           sim;
  } else {
    text = head +
           "Die Schaltuhr verhält sich bei einem Neustart oder Stromausfall anders als um Mitternacht.\r\n\r\n"
           "Dadurch könnte eine Anwesenheitssimulation nach einem Neustart oder Stromausfall für den Rest des "
           "Tages deaktiviert bleiben und würde erst um Mitternacht wieder aktiviert, was sicher unerwünscht ist.";
  }
  return ansi(text);
}

SequencerOkCheck CheckSequencerDates(const SequencerWork& w, const CivilDate& today) {
  SequencerOkCheck c;
  // The date check matters only when at least one clock runs in mode 4; otherwise Kind::Store is
  // returned at once.
  if (std::none_of(w.clockMode.begin(), w.clockMode.end(), [](std::int16_t m) { return m == 4; })) return c;
  // An empty first line blocks storing outright (NeedDate), while a future first date only leads
  // to a question (AskFuture).
  if (w.dateText[0].empty()) {
    c.kind = SequencerOkCheck::Kind::NeedDate;
    c.message = "Im obersten Feld muss ein gültiges Datum stehen.";
    c.message = ansi(c.message);
    return c;
  }
  // A first line that is no date cannot be compared; it is treated like a date in the past.
  const auto first = ParseSequencerDate(w.dateText[0]);
  // Comparing midnight moments makes today itself count as reached, so only a date after today
  // leads to the question.
  if (!first || MomentFromDate(first->year, first->month, first->day) <= MomentFromDate(today.year, today.month, today.day))
    return c;
  c.kind = SequencerOkCheck::Kind::AskFuture;
  c.message = ansi(
      "Schaltuhren in der Betriebsart 'Datum + manuell' werden erst aktiv und können auch erst erst manuell "
      "bedient werden, wenn das zukünftige Datum erreicht wird.\r\n\r\nSoll die manuelle Bedienung ab sofort "
      "funktionieren, muss das Datum in einer Zeile auf das heutige oder ein früheres Datum gesetzt werden.\r\n\r\n"
      "Wenn Sie die Eingabe anpassen möchten, wählen Sie jetzt 'Ja'\r\n");
  return c;
}

void StoreSequencerClocks(Model& m, const SequencerWork& w) {
  // Writes back the same clock fields that OpenSequencer read; the manual selection is stored
  // separately by StoreManualSelection.
  FunctionsData& f = m.functions;
  for (int i = 0; i < kSequencerDateLines; ++i) {
    f.sequencerDateText[i] = w.dateText[i];
    f.sequencerEveryYear[i] = w.everyYear[i];
  }
  for (int k = 0; k < kClocks; ++k) {
    f.sequencerClockMode[k] = w.clockMode[k];
    for (int i = 0; i < kSequencerDateLines; ++i) f.clockDateState[i][k] = w.dateState[i][k];
    f.clockMidnightMode[k] = w.midnightMode[k];
    f.clockRestartMode[k] = w.restartMode[k];
    f.clockCatchUpSwitch[k] = w.catchUpSwitch[k];
    f.clockCatchUpDimmer[k] = w.catchUpDimmer[k];
    f.clockCatchUpTimer[k] = w.catchUpTimer[k];
  }
}

std::optional<std::string> CheckManualSelection(const Model& m, const SequencerWork& w) {
  // Two inputs at -1 are both unset and do not clash; any other equal pair is refused.
  if (w.msaInput1 != -1 && w.msaInput1 == w.msaInput2)
    return ansi("Beide MSA-Klone haben die gleiche Adresse, bitte ändern");
  const std::int32_t sw = w.msaSwitch;
  // The module is checked only when the switch address changes and lies in 0..63. Each module owns
  // the eight names sw*8..sw*8+7, so address 5 checks names 40..47.
  if (sw != m.functions.msaSwitchAddress && sw >= 0 && sw < 64) {
    const auto& names = m.actuators.switchOutputText;
    bool named = false;
    for (int c = 0; c < 8; ++c) named = named || !names[sw * 8 + c].empty();
    if (named) {
      std::string text = ansi(
          "Diese Switch-Baugruppe enthält bereits Text in den Ausgangsbezeichnungen und ist eventuell nicht "
          "frei:\r\n\r\n");
      // All eight outputs are listed, named or not, so the message shows the whole module.
      for (int c = 0; c < 8; ++c) text += std::to_string(c) + ": " + names[sw * 8 + c] + "\r\n";
      return text;
    }
  }
  return std::nullopt;
}

void StoreManualSelection(Model& m, const SequencerWork& w) {
  FunctionsData& f = m.functions;
  auto& names = m.actuators.switchOutputText;
  // Clearing the old module's outputs 0..3 before storing the new address has two effects.
  // Re-storing the same module clears and then renames it, and a module that is given up loses the
  // clock names.
  if (f.msaSwitchAddress >= 0 && f.msaSwitchAddress < 64)
    for (int c = 0; c < 4; ++c) names[f.msaSwitchAddress * 8 + c].clear();
  f.msaSpareValue = w.msaSpareValue;
  f.msaInputAddress1 = w.msaInput1;
  f.msaInputAddress2 = w.msaInput2;
  f.msaSwitchAddress = w.msaSwitch;
  if (f.msaSwitchAddress >= 0 && f.msaSwitchAddress < 64)
    for (int c = 0; c < 4; ++c) names[f.msaSwitchAddress * 8 + c] = kClockCaptions[c];
}

}  // namespace zav
