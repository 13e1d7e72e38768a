#pragma once
// The master information window's requests: the list of configuration files stored in the master with the
// firmware version in its header, the master's date and time, its device state list and its restart.
#include <functional>
#include <string>
#include <string_view>

#include "master/master_link.h"

namespace zav {

// The master rows of the window; "---" where nothing was read.
struct MasterInfoRows {
  std::string firmware = "---";
  std::string file = "---";
  std::string dateTime = "---";
};

// The configuration file named in a list reply: the first "descriptors\" line whose name holds no further
// backslash and ends in its first ".xml" (letter case ignored); empty when there is none.
std::string DescriptorFileFromList(std::string_view reply);
// The text between "SERVER: " and the next CR LF followed by five blanks; empty when there is none.
std::string FirmwareFromReply(std::string_view reply);
// The getDateTime envelope.
std::string BuildGetDateTimeSoap();
// "Samstag, 03.01.2026, 10:15:00 Uhr, Winterzeit, Schaltjahr = nein" from a getDateTime reply.
std::string MasterDateTimeText(std::string_view reply);

// "&Version und Infos aus dem Master holen": the list request, then the date request, whose envelope (before it
// is sent) and reply go to appendTrace, each followed by an empty line. The rows start at "---"; a row the
// master does not answer keeps it.
using TraceAppend = std::function<void(const std::string&)>;
void ReadMasterInfo(MasterSession& s, MasterInfoRows& rows, const TraceAppend& appendTrace);

// "Zustand KELVARO Master anzeigen": the device state list replaces trace (not after "inkompatibel" or a
// refused login). False when the reply was "inkompatibel" or a refused login, so that a reset stops.
bool ShowDeviceStateList(MasterSession& s, std::string& trace);

}  // namespace zav
