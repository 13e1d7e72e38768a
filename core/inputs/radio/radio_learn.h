#pragma once
// Learning a radio sender from the master's radio log: the receive is started with "singleEventLog" on the
// receivers to poll, their logs are read about once a second until an entry shows up, the receive window has
// passed or the user cancels, and "finishEventLog" ends it. The window owns the timers; these routines do one
// step each and keep the request log the window shows.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "master/control_service.h"

namespace zav {

struct MasterSession;

// What a receiver row shows of the last log reply: the heard ID (characters 25 to 32 of the entry) and the
// reception quality (characters 34 and 35); an empty ID and "0" when the reply held no entry for the row.
struct HeardSender {
  std::string id;
  std::string quality = "0";
  int bar = 0;  // the quality as bar value 0..100
};
using HeardSenders = std::array<HeardSender, 8>;

// The first log entry of each receiver's module element in a reply: the module is found by its index
// attribute, the entry must stand before the module's end tag (all searches without regard to letter case).
// True when any row got an entry. The bar values are left at 0.
bool ReadAirModuleLog(std::string_view reply, HeardSenders& rows);

// The bar value of a quality text: a whole number 0..100; nothing for anything else.
std::optional<int> ReceptionQualityBar(std::string_view quality);

// "Übernehmen" of a row is offered for a heard ID of exactly eight characters.
bool CanTakeOverHeardId(const HeardSender& row);

// The receive duration in seconds.
inline constexpr int kMinReceiveSeconds = 4;
inline constexpr int kMaxReceiveSeconds = 60;
inline constexpr int kDefaultReceiveSeconds = 8;

// One receive.
struct RadioLearn {
  AirModuleFlags poll{};
  int elapsed = 0;     // the seconds counted so far (one a cycle)
  bool ended = false;  // the receive window has passed, the user cancelled or a sender was heard
  bool heard = false;  // the last reply held a log entry
  HeardSenders rows;
  std::string trace;   // the request log: requests, replies and the separator lines
};

enum class LearnCycle {
  Done,        // the rows hold the last reply; the receive goes on or ends by `ended`
  CommFailed,  // the master could not be reached: the receive ends without "finishEventLog"
  BadReply,    // a quality that is no number 0..100: the receive stops with the error box
};

// The text of the error box that stops a receive.
std::string RadioLearnErrorText();

// Empties the request log and sends "singleEventLog" to the receivers to poll; false when the master could
// not be reached (the receive ends at once).
bool StartRadioLearn(MasterSession& s, RadioLearn& learn);
// One cycle: counts a second, asks the receivers for their logs and reads the reply into the rows; a heard
// sender ends the receive window.
LearnCycle RunRadioLearnCycle(MasterSession& s, RadioLearn& learn);
// Sends "finishEventLog" to the receivers to poll.
void FinishRadioLearn(MasterSession& s, RadioLearn& learn);

}  // namespace zav
