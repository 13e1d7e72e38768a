/*
 * Writes the sequencer time events of one switching clock, and derives the annual day mask that
 * those events carry. The clock's mode picks the shape: modes 0, 1 and 3 give one event, modes 2
 * and 4 one event per non-empty date line, and any other mode nothing. Every event goes through
 * appendEvent, which takes its comment and name texts from the mode's row of kModeTexts, so only
 * modes 0..4 may reach it.
 */
#include <array>

#include "descriptor/document.h"
#include "descriptor/function_lists.h"
#include "descriptor/xml_text.h"
#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"

namespace zav {

namespace {

struct ModeTexts {
  const char* comment;  // after "<!-- *** SEQUENZER: Schaltuhr S" and the clock number
  const char* name;     // after "<timeEventName>Schaltuhr S" and the clock number
};

constexpr std::array<ModeTexts, 5> kModeTexts = {{
    {" - Dauernd aus ************************************ -->", " - Dauernd aus</timeEventName>"},
    {" Dauernd ein ************************************ -->", " - Dauernd ein</timeEventName>"},
    {" - Nur Datum ************************************ -->", " ab Datum dd.mm.yyyy</timeEventName>"},
    {" - Nur manuell ************************************ -->", " - Nur manuell</timeEventName>"},
    {" - Datum und manuell ************************************ -->", " - Datum und manuell</timeEventName>"},
}};

struct TimeEvent {
  std::string periodicity = "no";
  std::string date = "reset";  // encoded for the attribute
  const char* state = "disabled";
  const char* stateChange = "notAllowed";
  const char* fallbackAtMidnight = "unused";
  const char* fallbackAtStartup = "unused";
  char catchUp = '0';
};

// 1 gives "disabled", 2 gives "enabled", and any other value, 0 and negatives included, gives
// "asBefore".
const char* stateWord(std::int16_t state) {
  return state == 1 ? "disabled" : state == 2 ? "enabled" : "asBefore";
}

// The behaviour at midnight or at a restart in mode "Nur manuell": 0 as before, 1 off, 2 on.
const char* manualFallback(std::int16_t item) { return stateWord(item == 1 ? 1 : item == 2 ? 2 : 0); }

void appendEvent(TextBuffer& out, int clock, int mode, const TimeEvent& ev) {
  const ModeTexts& t = kModeTexts[static_cast<std::size_t>(mode)];
  const std::string n = Dec(clock + 1);
  AppendXmlLine(out, 3, "<!-- *** SEQUENZER: Schaltuhr S" + n + t.comment);
  std::string tag = "<timeEvent affect=\"module\" periodicity=\"" + ev.periodicity + "\" date=\"" + ev.date + "\"";
  tag += std::string(" state=\"") + ev.state + "\" stateChange=\"" + ev.stateChange + "\" fallbackAtMidnight=\"" +
         ev.fallbackAtMidnight + "\" fallbackAtStartup=\"" + ev.fallbackAtStartup + "\" catchUp=\"" + ev.catchUp +
         "\">";
  AppendXmlLine(out, 3, tag);
  AppendXmlLine(out, 4, "<timeEventName>Schaltuhr S" + n + t.name);
  AppendXmlLine(out, 3, "</timeEvent>");
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A stored date as the sequencer window writes it, "dd.mm.yyyy" (older projects "dd.mm.yy").
bool isDateText(std::string_view t) {
  if (t.size() != 10 && t.size() != 8) return false;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (i == 2 || i == 5 ? t[i] != '.' : !isDigit(t[i])) return false;
  return true;
}

}  // namespace

std::string SequencerDayMask(std::string_view dateText) {
  // 46 bytes give 368 bits, enough for day numbers 0..365, and 92 hex digits. The text stays all
  // zeros when the date does not start with "dd.mm." or names no real day.
  std::array<unsigned char, 46> bytes{};
  const std::string_view dm = dateText.substr(0, std::min<std::size_t>(6, dateText.size()));
  if (dm.size() == 6 && isDigit(dm[0]) && isDigit(dm[1]) && dm[2] == '.' && isDigit(dm[3]) && isDigit(dm[4]) &&
      dm[5] == '.') {
    // Days are counted in a leap year, so 29.02 is accepted; the year in the text is never read.
    static constexpr int kDaysIn2000[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int day = (dm[0] - '0') * 10 + (dm[1] - '0');
    const int month = (dm[3] - '0') * 10 + (dm[4] - '0');
    if (month >= 1 && month <= 12 && day >= 1 && day <= kDaysIn2000[month - 1]) {
      int n = day - 1;
      // For "01.03.2024", n = 0 + 31 + 29 = 60, so byte 45 - 7 = 38 gets bit 4 (0x10), which
      // becomes hex digits 76 and 77. "31.12." gives n = 365 and 0x20 in byte 0.
      for (int i = 0; i < month - 1; ++i) n += kDaysIn2000[i];
      // Read as one number, most significant byte first: bit n sits in the byte 45 - n / 8.
      bytes[static_cast<std::size_t>(45 - n / 8)] = static_cast<unsigned char>(1u << (n % 8));
    }
  }
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string mask;
  mask.reserve(92);
  for (unsigned char byte : bytes) {
    mask += kHex[byte >> 4];
    mask += kHex[byte & 15];
  }
  return mask;
}

void BuildClockSequencerEvents(const Model& m, int c, TextBuffer& out, DescriptorTrace& trace) {
  if (c < 0 || c >= kClocks) return;
  const FunctionsData& f = m.functions;
  const auto k = static_cast<std::size_t>(c);
  const int mode = f.sequencerClockMode[k];
  // Switch catch-up adds 1 and dimmer catch-up adds 2 to the index into "0246": both set gives
  // '6', switch alone '2', dimmer alone '4'. Mode 0 never uses it.
  const char catchUp = "0246"[(f.clockCatchUpSwitch[k] == 1 ? 1 : 0) + (f.clockCatchUpDimmer[k] == 1 ? 2 : 0)];
  TimeEvent ev;
  switch (mode) {
    case 0:
      appendEvent(out, c, mode, ev);
      return;
    case 1:
      ev.state = "enabled";
      ev.catchUp = catchUp;
      appendEvent(out, c, mode, ev);
      return;
    case 3:
      ev.state = "asBefore";
      ev.stateChange = "allowed";
      ev.fallbackAtMidnight = manualFallback(f.clockMidnightMode[k]);
      ev.fallbackAtStartup = manualFallback(f.clockRestartMode[k]);
      ev.catchUp = catchUp;
      appendEvent(out, c, mode, ev);
      return;
    case 2:
    case 4:
      break;
    // Modes outside 0..4 write nothing, which keeps the kModeTexts index in range.
    default:
      return;
  }
  for (int line = 0; line < kSequencerDateLines; ++line) {
    const auto l = static_cast<std::size_t>(line);
    const std::string& date = f.sequencerDateText[l];
    const std::int16_t state = f.clockDateState[l][k];
    // Mode 2 skips lines whose state is 0 or below; mode 4 writes them too, with state "asBefore".
    if (date.empty() || (mode == 2 && state <= 0)) continue;
    TimeEvent e;
    if (f.sequencerEveryYear[l] == 1) {
      e.periodicity = "annually;" + SequencerDayMask(date);
      // An annual event carries its day in the mask and writes an empty date attribute.
      e.date = std::string();
    } else {
      // The date as stored; one in an unusual form (not dd.mm.yyyy) still goes to the master, made safe for
      // the attribute, and the trace says so.
      e.date = EncodeXmlText(date);
      if (!isDateText(date))
        trace.notice("Sequenzer Schaltuhr S" + Dec(c + 1) + ansi(": Datum in unüblicher Form (\"") + e.date +
                     "\"), so geschrieben");
    }
    e.state = stateWord(state);
    if (mode == 4) {
      e.stateChange = "allowed";
      // In mode 4 a midnight or restart setting of 1 falls back to this line's own state, and any
      // other setting to "asBefore".
      e.fallbackAtMidnight = f.clockMidnightMode[k] == 1 ? e.state : "asBefore";
      e.fallbackAtStartup = f.clockRestartMode[k] == 1 ? e.state : "asBefore";
    }
    e.catchUp = catchUp;
    appendEvent(out, c, mode, e);
  }
}

}  // namespace zav
