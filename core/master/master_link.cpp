/*
 * Runs one exchange with the master: ConnectMaster opens the connection, SendMasterRequest sends
 * the request and reads until the master closes, and DisconnectMaster closes it. All outcomes are
 * left in MasterLink: the reply, the error text, the failure flag and the no-answer flag. Callers
 * read these afterwards. The caller's NoAnswerReportedByCaller guard decides whether a silent
 * master gets the link's box.
 */
#include "master/master_link.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "model/conversions.h"
#include "platform/encoding.h"

namespace zav {

namespace {

// Size of the buffer for one receive call; the total reply is bounded separately by
// limits.replyCap.
constexpr int kReceiveCapacity = 65000;

bool headerComplete(const std::string& reply) {
  // A header ending in bare LF LF is also accepted, so a reply with Unix line ends is not rejected
  // as cut off.
  return reply.find("\r\n\r\n") != std::string::npos || reply.find("\n\n") != std::string::npos;
}

// The error text of a failed send or read: the result number, and for the link's own bounds what happened.
std::string transferErrorText(const TcpClient& tcp, int k) {
  std::string text = "TCP-Fehler " + Dec(k);
  if (k == kTcpReplyTooLarge || k == kTcpReplyIncomplete || k == kTcpDeadline) text += "\r\n" + tcp.errorText(k);
  return text;
}

void transferFailed(MasterSession& s, int k) {
  s.link.commMessage = transferErrorText(s.tcp, k);
  // The box is held back only when both hold: nothing was received and a guard is active. A reply
  // that is too large, or a failed send, always shows it.
  if (!(s.link.noAnswer && s.link.callerReportsNoAnswer))
    s.services.ui.message(s.link.commMessage, MsgButtons::Ok, MsgIcon::Information, "Information");
  s.link.commFailed = 1;
}

// A failure while waiting for the reply: when not a byte came, the master has answered nothing.
void replyFailed(MasterSession& s, int k) {
  // Set before transferFailed reads it, so the decision about the box depends on whether any byte
  // arrived.
  s.link.noAnswer = s.link.httpReply.empty();
  transferFailed(s, k);
}

}  // namespace

std::string UnreachableMasterText() {
  return "TCP-Fehler -28\r\n\r\nKELVARO Master ist nicht eingeschaltet oder IP-Adresse/Port ist falsch\r\n\r\n" +
         ansi("Bitte in den \"Optionen\" überprüfen und mit der Anzeige im Display des KELVARO Masters vergleichen") +
         "\r\n";
}

void ConnectMaster(MasterSession& s, std::int32_t port) {
  MasterLink& link = s.link;
  link.commMessage.clear();
  link.commFailed = 0;
  link.noAnswer = false;
  s.services.ui.processEvents();
  link.connection = s.tcp.connect(link.ipAddress, port, link.limits.connectMs);
  // Results 0 and 1 are taken as an open connection; any other result is a failure, and it leaves
  // commFailed at 1.
  if (link.connection == 0 || link.connection == 1) return;
  link.commMessage =
      link.connection == kTcpUnreachable ? UnreachableMasterText() : "TCP-Fehler " + Dec(link.connection);
  s.services.ui.message(link.commMessage, MsgButtons::Ok, MsgIcon::Exclamation, "Fehler");
  link.commFailed = 1;
}

void SendMasterRequest(MasterSession& s, std::string_view request) {
  SendMasterRequest(s, std::span<const std::string_view>(&request, 1));
}

void SendMasterRequest(MasterSession& s, std::span<const std::string_view> request) {
  using Clock = std::chrono::steady_clock;
  MasterLink& link = s.link;
  link.httpReply.clear();
  link.commMessage.clear();
  link.noAnswer = false;
  // One deadline covers every send and every wait. msLeft clamps at 0, so a send that starts late
  // still gets a zero timeout rather than a negative one.
  const auto deadline = Clock::now() + std::chrono::milliseconds(link.limits.deadlineMs);
  auto msLeft = [&] {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::max<long long>(0, left));
  };

  for (std::string_view piece : request) {
    const int n = s.tcp.send(link.connection, piece, msLeft());
    link.cscResult = n;
    // A failed send stops at once; noAnswer stays false, since the request never fully reached the
    // master.
    if (n < 0) return transferFailed(s, n);
  }
  s.services.ui.processEvents();

  std::vector<char> buffer(kReceiveCapacity);
  for (;;) {
    const int left = msLeft();
    if (left == 0) return replyFailed(s, kTcpDeadline);
    // For example, with awaitMs 2000 and 1500 ms left, the wait is 1500 ms, and silence then ends
    // the exchange as a deadline error. With 5000 ms left, a 2000 ms silence ends it with result 0
    // instead.
    const int r = s.tcp.await(link.connection, std::min(link.limits.awaitMs, left));
    link.cscResult = r;
    // A wait shortened by the deadline that sees nothing means the deadline has ended the exchange.
    if (r == 0) return replyFailed(s, left < link.limits.awaitMs ? kTcpDeadline : 0);
    const int g = s.tcp.receive(link.connection, buffer.data(), kReceiveCapacity);
    link.cscResult = g;
    if (g <= 0) {
      // The master has closed its side. A reply cut off before the end of its header is no reply.
      if (!headerComplete(link.httpReply)) return replyFailed(s, kTcpReplyIncomplete);
      return;
    }
    const auto got = static_cast<std::size_t>(std::min(g, kReceiveCapacity));
    // Checked before appending, so httpReply never grows beyond replyCap. Example: with the cap at
    // 64 MiB, a receive that would pass it fails with kTcpReplyTooLarge.
    if (link.httpReply.size() + got > link.limits.replyCap) return transferFailed(s, kTcpReplyTooLarge);
    link.httpReply.append(buffer.data(), got);
    s.tcp.yield();
  }
}

std::string ConnectionNotice(const MasterLink& link) {
  return "Verbindet mit " + link.ipAddress + ":" + Dec(link.port) + " ...";
}

bool MasterAnsweredNothing(const MasterLink& link) {
  // The second case covers a clean exchange that still produced no bytes, where no error was
  // recorded.
  return link.noAnswer || (link.commFailed == 0 && link.commMessage.empty() && link.httpReply.empty());
}

void DisconnectMaster(MasterSession& s) {
  if (s.link.connection >= 0) s.link.cscResult = s.tcp.close(s.link.connection);
}

}  // namespace zav
