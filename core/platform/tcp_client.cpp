/*
 * Gives the German texts for the link's reply and deadline codes, and builds dotted IPv4 text
 * limited to a capacity.
 */
#include "platform/tcp_client.h"


namespace zav {

std::string TcpClient::errorText(int code) const {
  // kTcpUnreachable, kTcpFailed and every other code give an empty string.
  switch (code) {
    case kTcpReplyTooLarge:
      return "Die Antwort des Masters ist zu gross";
    case kTcpReplyIncomplete:
      return "Der Master hat die Verbindung vor dem Ende der Antwort geschlossen";
    case kTcpDeadline:
      return "Die Anfrage an den Master hat zu lange gedauert";
    default:
      return {};
  }
}

int MakeDotted4(int a, int b, int c, int d, std::string& out, int capacity) {
  std::string text = std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(c) + "." + std::to_string(d);
  if (capacity <= 0) return 0;
  if (static_cast<int>(text.size()) > capacity) text.resize(static_cast<std::size_t>(capacity));
  out = text;
  return static_cast<int>(out.size());
}

int MakeDotted(std::uint32_t address, std::string& out, int capacity) {
  // The highest byte becomes the first number: 0xC0A80005 gives 192.168.0.5.
  return MakeDotted4(static_cast<int>(address >> 24), static_cast<int>((address >> 16) & 0xFF),
                     static_cast<int>((address >> 8) & 0xFF), static_cast<int>(address & 0xFF), out, capacity);
}

}  // namespace zav
