#pragma once
// The link to the bus master: one TCP connection per request, the state every caller reads afterwards
// (reply, error text, failure flag), and the session that bundles what a request needs.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/project.h"
#include "platform/services.h"
#include "platform/tcp_client.h"

namespace zav {

// Bounds of one exchange. The wait before each read is the master's usual answer time; the overall
// deadline and the size cap end a silent, trickling or endless master in the normal communication error.
struct MasterLinkLimits {
  int connectMs = 5000;                     // giving up on a connect
  int awaitMs = 2000;                       // wait for data before each read
  int deadlineMs = 120000;                  // the whole exchange: send and every read
  std::size_t replyCap = 64u * 1024 * 1024;  // bytes of one reply
};

// The link state: one instance for the program run (the program talks to one master, one exchange at a time).
struct MasterLink {
  std::string hostName = "192.168.000.000";   // MasterHostName: as typed in the options
  std::string ipAddress = "192.168.000.000";  // MasterIpAddress: dotted, used to connect
  std::int32_t port = 5001;                   // MasterPort
  std::string pcIpAddress;                    // PcIpAddress (found by the options window)
  std::string pcSubnetMask;                   // PcSubnetMask
  std::string pcDefaultGateway;               // PcDefaultGateway
  std::int32_t connection = -1;               // MasterConnection: negative = none
  std::int32_t cscResult = 0;                 // CscResult: result of the last client call
  std::string commMessage;                    // CommMessage: empty = no error
  std::int16_t commFailed = 0;                // CommFailed
  std::string httpReply;                      // HttpReply: the reply, or a status word
  std::string httpRequestText;                // HttpRequestText: the last request built
  std::string soapAction;                     // SoapAction
  bool noAnswer = false;                      // the last request was sent and the master answered nothing
  bool callerReportsNoAnswer = false;         // see NoAnswerReportedByCaller
  MasterLinkLimits limits;
};

// While it lives, a master that takes a request and answers nothing at all (silence, or a close before the
// first byte) is left to the caller, which has its own message for it ("Keine Antwort erhalten"): the link
// records the failure (commFailed, commMessage, noAnswer) without showing its box.
class NoAnswerReportedByCaller {
 public:
  explicit NoAnswerReportedByCaller(MasterLink& link) : link_(link), before_(link.callerReportsNoAnswer) {
    link_.callerReportsNoAnswer = true;
  }
  ~NoAnswerReportedByCaller() { link_.callerReportsNoAnswer = before_; }
  NoAnswerReportedByCaller(const NoAnswerReportedByCaller&) = delete;
  NoAnswerReportedByCaller& operator=(const NoAnswerReportedByCaller&) = delete;

 private:
  MasterLink& link_;
  bool before_;
};

// True after a request when no reply came: the master answered nothing, or the reply is empty without a
// communication error. The callers with their own message show it and store "noanswer".
bool MasterAnsweredNothing(const MasterLink& link);

// Shows the login window for a request the master answered with 401: the window leaves the login it
// collected in the login state (both texts empty after "Abbrechen").
class LoginPrompt {
 public:
  virtual ~LoginPrompt() = default;
  virtual void askLogin(MasterLoginState& login, const MasterLink& link) = 0;
};

// Everything a master request needs, held by whoever owns the program state.
struct MasterSession {
  MasterLink& link;
  MasterLoginState& login;
  TcpClient& tcp;
  Services& services;
  LoginPrompt& loginPrompt;
};

// The text shown when the master cannot be reached (connect result -28).
std::string UnreachableMasterText();

// The connection notice a window shows near the button that started a request, while it runs: "Verbindet mit ",
// the master's address, ":", its port and " ...".
std::string ConnectionNotice(const MasterLink& link);

// Opens the connection to link.ipAddress at port; afterwards commFailed is 0 exactly when it is open.
void ConnectMaster(MasterSession& s, std::int32_t port);
// Sends the request on the open connection and collects the whole reply into link.httpReply. A request in
// pieces is sent piece after piece within the same deadline.
void SendMasterRequest(MasterSession& s, std::string_view request);
void SendMasterRequest(MasterSession& s, std::span<const std::string_view> request);
// Closes link.connection when it is not negative; a second call only changes cscResult.
void DisconnectMaster(MasterSession& s);

}  // namespace zav
