/*
 * Reads the master information rows. A descriptor list request yields the stored configuration
 * file name and the firmware text from the reply's SERVER header, then a getDateTime request
 * yields the date line. ReadMasterInfo resets the rows to "---" first, and each step overwrites a
 * row only when its reply passes the tests, so an early return leaves the later rows at "---". The
 * parse helpers scan the raw HTTP reply with FindText, whose positions are 1-based with 0 for not
 * found. ShowDeviceStateList is a separate single request whose reply replaces the caller's trace.
 */
#include "live/master_info.h"

#include "live/live_request.h"
#include "master/control_service.h"
#include "master/master_request.h"
#include "master/reply_parsers.h"
#include "platform/encoding.h"
#include "projectfile/file_support.h"

namespace zav {

namespace {

// The n characters after a key (and skip characters behind it), "-" when the key is missing.
std::string after(std::string_view reply, std::string_view key, std::size_t skip, std::size_t n) {
  const std::size_t k = FindText(reply, key);
  if (k == 0) return "-";
  // k - 1 turns the 1-based hit into an index. Example: after(reply, "dayOfWeek", 1, 1) on
  // `dayOfWeek>3<` skips '>' and returns "3"; a key at the very end returns empty, not "-".
  const std::size_t from = k - 1 + key.size() + skip;
  return from < reply.size() ? std::string(reply.substr(from, n)) : std::string();
}

}  // namespace

std::string DescriptorFileFromList(std::string_view reply) {
  constexpr std::string_view kKey = "descriptors\\";
  // FindText positions start at 1, so the search begins at the reply's first character.
  std::size_t from = 1;
  for (;;) {
    const std::size_t k = FindText(reply, kKey, from);
    if (k == 0) return {};
    const std::size_t start = k - 1 + kKey.size();
    // The line end is searched from the hit onward, so the candidate is the rest of that line.
    const std::size_t end = FindText(reply, "\r\n", k);
    if (end == 0) return {};  // a name without a line end ends the search
    const std::string_view candidate = reply.substr(start, end - 1 - start);
    const std::size_t xml = FindText(candidate, ".xml");
    // A name with a further backslash lies in a subfolder and is skipped. `xml - 1 + 4 == size`
    // demands that the first ".xml" ends the name: "a.xml" passes, "a.xml.bak" does not.
    if (candidate.find('\\') == std::string_view::npos && xml != 0 && xml - 1 + 4 == candidate.size())
      return std::string(candidate);
    // The next search resumes at this line's end, so each line is tried once.
    from = end;
  }
}

std::string FirmwareFromReply(std::string_view reply) {
  const std::size_t k = FindText(reply, "SERVER: ");
  if (k == 0) return {};
  const std::size_t end = FindText(reply, "\r\n", k);
  if (end == 0) return {};
  // 8 is the length of "SERVER: "; the returned text ends with five blanks.
  const std::size_t start = k - 1 + 8;
  return std::string(reply.substr(start, end - 1 - start)) + "     ";
}

std::string BuildGetDateTimeSoap() {
  return BuildControlServiceSoap("getDateTime",
                                 "<u:date format=\"day.month.year\"></u:date>\r\n"
                                 "<u:time format=\"hour:minute:second\"></u:time>\r\n"
                                 "<u:dayOfWeek>0</u:dayOfWeek>\r\n"
                                 "<u:isDaylightSavingTime>no</u:isDaylightSavingTime>\r\n"
                                 "<u:isLeapYear>no</u:isLeapYear>\r\n");
}

std::string MasterDateTimeText(std::string_view reply) {
  static const char* const kDays[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};
  const std::string time = after(reply, "hour:minute:second", 2, 8);
  const std::string date = after(reply, "day.month.year", 2, 10);
  std::string day = after(reply, "dayOfWeek", 1, 1);
  // Digits 1..7 map to Montag..Sonntag; any other text, such as "-" for a missing key, stays as
  // read.
  if (day.size() == 1 && day[0] >= '1' && day[0] <= '7') day = kDays[day[0] - '1'];
  std::string summer = after(reply, "isDaylightSavingTime", 1, 2);
  // Only two characters are read, so "yes" arrives as "ye".
  if (summer == "ye") summer = "Sommerzeit";
  else if (summer == "no") summer = "Winterzeit";
  std::string leap = after(reply, "isLeapYear", 1, 2);
  if (leap == "ye") leap = "Schaltjahr = ja";
  else if (leap == "no") leap = "Schaltjahr = nein";
  return day + ", " + date + ", " + time + " Uhr, " + summer + ", " + leap;
}

void ReadMasterInfo(MasterSession& s, MasterInfoRows& rows, const TraceAppend& appendTrace) {
  MasterLink& link = s.link;
  UiServices& ui = s.services.ui;
  // Resetting the rows keeps values from an earlier reading from surviving a failed one.
  rows = MasterInfoRows{};
  MasterRequest(s, "/maintenance/setup/descriptors?action=list", "", "get", "");
  // Unlike the date request below, these three early returns of the list request show no message
  // for "inkompatibel" or a failed link.
  if (link.httpReply == "inkompatibel") return;
  if (GetHttpStatus(link.httpReply) == "401") return LiveInformation(ui, WrongLoginText());
  if (link.commFailed != 0 || !link.commMessage.empty()) return;
  // Only a successful reply names the file and the firmware; any other goes on with the date.
  if (ReplyIsSuccess(link.httpReply)) {
    if (std::string f = DescriptorFileFromList(link.httpReply); !f.empty()) rows.file = f;
    if (std::string v = FirmwareFromReply(link.httpReply); !v.empty()) rows.firmware = v;
  }

  link.soapAction = "getDateTime";
  const std::string body = BuildGetDateTimeSoap();
  // The body reaches the trace before the request is sent.
  appendTrace(body + "\r\n\r\n");
  SendLiveControlRequest(s, link.soapAction, body);
  appendTrace(link.httpReply + "\r\n\r\n");
  if (link.httpReply == "inkompatibel") return LiveInformation(ui, "Inkompatibler Befehl");
  if (MasterAnsweredNothing(link)) {
    link.httpReply = "noanswer";
    return LiveInformation(ui, "Keine Antwort erhalten");
  }
  if (link.commFailed != 0 || !link.commMessage.empty()) return;
  if (GetHttpStatus(link.httpReply) == "401") return LiveInformation(ui, WrongLoginText());
  // "Invalid Action" is tested before the success status, so this reply gets the weather station
  // message rather than the generic error.
  if (FindText(link.httpReply, "Invalid Action") != 0) {
    rows.dateTime = "---";
    return LiveInformation(ui, ansi("Im Master ist noch eine Wetterstation aktiv, deshalb kann Zeit und Datum nicht "
                                    "geändert werden. Abhilfe: Wetterstation deaktivieren und Konfiguration zum "
                                    "Master senden."));
  }
  if (!ReplyIsSuccess(link.httpReply))
    return LiveInformation(ui, "Fehler: " + TextForMessage(ReplyStatusLine(link.httpReply)));
  rows.dateTime = MasterDateTimeText(link.httpReply);
}

bool ShowDeviceStateList(MasterSession& s, std::string& trace) {
  // The reply goes through SendControlRequest, and only the reply text reaches the trace.
  SendControlRequest(s, "getDeviceStateList", BuildEmptyActionSoap("getDeviceStateList"));
  if (s.link.httpReply == "inkompatibel") return false;
  if (GetHttpStatus(s.link.httpReply) == "401") {
    // The busy state is cleared before the login message is shown.
    s.services.ui.setBusy(false);
    LiveInformation(s.services.ui, WrongLoginText());
    return false;
  }
  // The trace is replaced, not appended; any other status, including an error, still returns true.
  trace = s.link.httpReply + "\r\n\r\n";
  return true;
}

}  // namespace zav
