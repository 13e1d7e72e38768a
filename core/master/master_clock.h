#pragma once
// The master's clock as the transfer window sets it: the check of the typed time, the weekday of a date and
// the setDateTime request.
#include <cstdint>
#include <string>
#include <string_view>

#include "master/master_link.h"
#include "master/transfer.h"

namespace zav {

// The outcome of the time field check when the field loses the focus.
struct TimeFieldCheck {
  bool accepted = false;
  std::string fieldText;   // what the field shows afterwards (the error word until the hint box is closed)
  std::string clockTime;   // accepted: "hh:mm:ss"; empty when the clock time stays as it was
  std::string errorWord;   // "HH.MM.SS", "Stunde zu gross", "Minute zu gross", "Sekunde zu gross"
};

// "hh.mm.ss" or the short form "hh.mm"; an empty field is accepted and changes nothing.
TimeFieldCheck CheckTimeField(std::string_view text);

// The time as the time field shows it: the first 8 characters with ":" replaced by ".".
std::string TimeFieldText(std::string_view clockTime);

// Weekday text and number (0 = Montag .. 6 = Sonntag) of a calendar day of week (1 = Sunday .. 7 = Saturday).
struct Weekday {
  std::string text;
  std::int16_t number = 0;
};
Weekday WeekdayOfCalendarDay(int calendarDayOfWeek);

// The setDateTime envelope for a date ("dd.mm.yyyy") and a time ("hh:mm:ss"); weekday, daylight saving and
// leap year are always sent as 0, no and no.
std::string BuildSetDateTimeSoap(std::string_view date, std::string_view time);

// The hint after a wrong time.
void ShowTimeFormatHint(UiServices& ui);

enum class ClockSetOutcome { Changed, NotChanged };

// "Nur Zeit und Datum zum Master senden": sends the request (its body left in requestBody, body and reply
// appended to the window's trace) and reports the outcome in a box. "Datum und Zeit wurden geändert" only
// when the request reached the master and it answered with a 2xx reply.
ClockSetOutcome SetMasterDateTime(MasterSession& s, std::string_view date, std::string_view time,
                                  std::string& requestBody, TransferWindow& window);

}  // namespace zav
