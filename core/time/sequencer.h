#pragma once
// The clock sequencer's working copy: operating modes, date lines with their states, fallback behaviour,
// catch-up flags and the manual clock selection; the sort of the date lines and the checks and store of OK.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/functions.h"
#include "time/sun_times.h"

namespace zav {

struct Model;

struct SequencerWork {
  std::array<std::string, kSequencerDateLines> dateText;
  std::array<std::int16_t, kSequencerDateLines> everyYear{};
  std::array<std::array<std::int16_t, kClocks>, kSequencerDateLines> dateState{};  // [line][clock]
  std::array<std::int16_t, kClocks> clockMode{}, midnightMode{}, restartMode{};
  std::array<std::int16_t, kClocks> catchUpSwitch{}, catchUpDimmer{}, catchUpTimer{};
  std::int16_t msaSpareValue = 0;
  std::int32_t msaInput1 = -1, msaInput2 = -1, msaSwitch = -1;
};

// Fills the working copy from the model. Opening the window also marks the project as changed and sets every
// clock's timer catch-up to 0 in the model (timer commands cannot be caught up).
SequencerWork OpenSequencer(Model& m);

// 372*Y + 31*(M-1) + (D-1) of a "dd.mm.yyyy" or "dd.mm.yy" text (Y the last two digits of the year);
// nothing for an empty text. Positions that are not digits count as 0.
std::optional<long> DateLineDayNumber(const std::string& text);
// Dated lines first by day number (stable), then the empty lines in their order; each line moves whole.
void SortDateLines(SequencerWork& w);
// Empties a date line: no date, not every year, "---" for all four clocks.
void ClearDateLine(SequencerWork& w, int line);

// The date of a date text ("dd.mm.yyyy", older "dd.mm.yy": years 00..29 are 20xx, 30..99 19xx); nothing
// when the text is no valid date.
std::optional<CivilDate> ParseSequencerDate(const std::string& text);
// "dd.mm.yyyy".
std::string FormatSequencerDate(const CivilDate& d);

// An address of the manual clock selection as its field shows it: "---" for -1 (none), else the number.
std::string MsaAddressText(std::int32_t address);
// The question of a date line's "X" button.
std::string DeleteDateLineQuestion();

// The five operating modes, the three date states, the fallback items of a mode (empty for modes 0..2).
const std::vector<std::string>& ClockModeNames();
const std::vector<std::string>& DateStateNames();
std::vector<std::string> FallbackNames(int mode);

// What a confirmed mode change resets in the working copy: the items the mode shows start at code 0.
void ApplyClockMode(SequencerWork& w, int clock, int mode);
// The information about a midnight/restart combination in mode "Nur manuell" (-1 = no selection); nothing
// when no box is due.
std::optional<std::string> ModeCombinationMessage(int mode, int midnight, int restart);

// The first check of OK: nothing when it may store; otherwise the message and whether it is a question.
struct SequencerOkCheck {
  enum class Kind { Store, NeedDate, AskFuture } kind = Kind::Store;
  std::string message;
};
SequencerOkCheck CheckSequencerDates(const SequencerWork& w, const CivilDate& today);
// Stores the date lines and the clock settings.
void StoreSequencerClocks(Model& m, const SequencerWork& w);
// The manual clock selection's check: nothing when it may store, else the message.
std::optional<std::string> CheckManualSelection(const Model& m, const SequencerWork& w);
// Frees the old feedback module's outputs 0..3, stores the addresses and names the new module's outputs.
void StoreManualSelection(Model& m, const SequencerWork& w);

}  // namespace zav
