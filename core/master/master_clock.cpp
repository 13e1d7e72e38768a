/*
 * Checks and converts the time the user types, maps a calendar weekday to the master's numbering,
 * and builds and sends the setDateTime SOAP request. SetMasterDateTime sends through
 * MasterRequest, then reads the state the link leaves behind (httpReply, commFailed, commMessage)
 * in a fixed order to choose one message box. It also appends the request and the reply to the
 * transfer window's trace.
 */
#include "master/master_clock.h"

#include "master/control_service.h"
#include "master/master_request.h"
#include "master/reply_parsers.h"
#include "platform/encoding.h"
#include "projectfile/file_support.h"

namespace zav {

namespace {

// A two-digit part of the time; a part that is not two digits counts as too large.
int timePart(std::string_view t) {
  // Returning 100 makes any malformed part fail the range check that follows, so "1a.00.00" is
  // reported as "Stunde zu gross" rather than as a format error.
  if (t.size() != 2 || t[0] < '0' || t[0] > '9' || t[1] < '0' || t[1] > '9') return 100;
  return (t[0] - '0') * 10 + (t[1] - '0');
}

bool replyContains(std::string_view text, std::string_view what) { return FindText(text, what) != 0; }

}  // namespace

TimeFieldCheck CheckTimeField(std::string_view text) {
  TimeFieldCheck r;
  std::string t(text);
  if (t.empty()) {
    r.accepted = true;
    return r;
  }
  auto fail = [&](const char* word) {
    r.errorWord = word;
    r.fieldText = "00.00.00";
    return r;
  };
  // The short form gets zero seconds: "12.30" becomes "12.30.00" before the full check, so both
  // forms pass through one path.
  if (t.size() == 5) {
    if (t[2] != '.') return fail("HH.MM.SS");
    t += ".00";
  }
  // A five-character text that passed the check above now has length 8, so this check only fails
  // for other lengths or misplaced dots, such as "1.2.3".
  if (t.size() != 8 || t[2] != '.' || t[5] != '.') return fail("HH.MM.SS");
  const std::string_view v(t);
  if (timePart(v.substr(0, 2)) > 23) return fail("Stunde zu gross");
  if (timePart(v.substr(3, 2)) > 59) return fail("Minute zu gross");
  if (timePart(v.substr(6, 2)) > 59) return fail("Sekunde zu gross");
  r.accepted = true;
  r.fieldText = t;
  r.clockTime = t;
  // Only the separators change: "08.15.00" is stored in clockTime as "08:15:00", the form
  // BuildSetDateTimeSoap expects.
  r.clockTime[2] = ':';
  r.clockTime[5] = ':';
  return r;
}

std::string TimeFieldText(std::string_view clockTime) {
  std::string t(clockTime.substr(0, 8));
  for (char& c : t)
    if (c == ':') c = '.';
  return t;
}

Weekday WeekdayOfCalendarDay(int calendarDayOfWeek) {
  static constexpr const char* kNames[] = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                           "Freitag", "Samstag",  "Sonntag"};
  if (calendarDayOfWeek < 1 || calendarDayOfWeek > 7) return {};
  // The calendar counts 1 = Sunday, and the master counts 0 = Montag. Sunday (1) maps to 6 and
  // Monday (2) to 0, so Saturday (7) gives 5. Out-of-range input yields an empty text and number
  // 0.
  const int number = calendarDayOfWeek == 1 ? 6 : calendarDayOfWeek - 2;
  return {kNames[number], static_cast<std::int16_t>(number)};
}

std::string BuildSetDateTimeSoap(std::string_view date, std::string_view time) {
  std::string body = "<u:date format=\"day.month.year\">";
  body += date;
  body += "</u:date>\r\n<u:time format=\"hour:minute:second\">";
  body += time;
  // Fixed values are sent for weekday, daylight saving and leap year, so the master receives only
  // the date and time as actually entered.
  body +=
      "</u:time>\r\n<u:dayOfWeek>0</u:dayOfWeek>\r\n<u:isDaylightSavingTime>no</u:isDaylightSavingTime>\r\n"
      "<u:isLeapYear>no</u:isLeapYear>\r\n";
  return BuildControlServiceSoap("setDateTime", body);
}

void ShowTimeFormatHint(UiServices& ui) {
  ui.beep();
  ui.message("Eingabe in Stunden, Minuten und Sekunden im Format HH.MM.SS oder HH.MM", MsgButtons::Ok,
             MsgIcon::Information, "Information");
}

ClockSetOutcome SetMasterDateTime(MasterSession& s, std::string_view date, std::string_view time,
                                  std::string& requestBody, TransferWindow& window) {
  UiServices& ui = s.services.ui;
  MasterLink& link = s.link;
  ui.setBusy(true);
  link.soapAction = "setDateTime";
  requestBody = BuildSetDateTimeSoap(date, time);
  window.append(requestBody + "\r\n\r\n");
  {
    // The guard lives only for this request, so a master that stays silent records the failure
    // without the link's own box; the "Keine Antwort erhalten" box below then stands for it.
    NoAnswerReportedByCaller ownMessage(link);
    MasterRequest(s, "/control", requestBody, "soap", link.soapAction);
  }
  window.append(link.httpReply + "\r\n\r\n");

  auto box = [&](const std::string& text, MsgIcon icon) {
    ui.setBusy(false);
    ui.message(text, MsgButtons::Ok, icon, "Information");
    return ClockSetOutcome::NotChanged;
  };
  // Checked first: ConfirmVersionMismatch sets this word when the user declines the version
  // question, and in that case nothing has been sent.
  if (link.httpReply == "inkompatibel") return box("Inkompatibler Befehl", MsgIcon::Information);
  // This must come before the commFailed test, because a silent master also sets commFailed and
  // commMessage, while its box was held back by the guard above.
  if (MasterAnsweredNothing(link)) {
    link.httpReply = "noanswer";
    return box("Keine Antwort erhalten", MsgIcon::Information);
  }
  // Any other transfer failure has already shown the link's own box, so only the busy state is
  // reset here.
  if (link.commFailed != 0 || !link.commMessage.empty()) {
    // The link has reported why the master was not reached.
    ui.setBusy(false);
    return ClockSetOutcome::NotChanged;
  }
  // A 401 here means the login was refused even after MasterRequest's single retry with the login
  // window.
  if (GetHttpStatus(link.httpReply) == "401") return box(WrongLoginText(), MsgIcon::Information);
  if (replyContains(link.httpReply, "Invalid Action"))
    return box(ansi("Im Master ist noch eine Wetterstation aktiv, deshalb kann Zeit und Datum nicht "
                    "geändert werden. Abhilfe: Wetterstation deaktivieren und Konfiguration zum Master senden."),
               MsgIcon::Critical);
  // Anything that is not a success reply is shown together with its status line, in the text form
  // TextForMessage produces.
  if (!ReplyIsSuccess(link.httpReply))
    return box("Fehler: " + TextForMessage(ReplyStatusLine(link.httpReply)), MsgIcon::Exclamation);
  ui.setBusy(false);
  window.hideConnectionLabel();
  ui.message(ansi("Datum und Zeit wurden geändert"), MsgButtons::Ok, MsgIcon::Information, "Information");
  return ClockSetOutcome::Changed;
}

}  // namespace zav
