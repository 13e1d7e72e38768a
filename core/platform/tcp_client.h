#pragma once
// The TCP client the master link talks through: one short connection per request. The program uses the
// POSIX implementation (master/posix_tcp_client.h); tests script their own to inject faults.
#include <cstdint>
#include <string>
#include <string_view>

namespace zav {

// Results of the calls below that the link relies on.
inline constexpr int kTcpUnreachable = -28;       // connect: the master does not answer at that address/port
inline constexpr int kTcpFailed = -1;             // any other failure of a call
inline constexpr int kTcpReplyTooLarge = -40;     // the reply passed the size cap of a request
inline constexpr int kTcpReplyIncomplete = -41;   // the master closed before the reply's header was complete
inline constexpr int kTcpDeadline = -42;          // the overall deadline of a request has passed

class TcpClient {
 public:
  virtual ~TcpClient() = default;
  // Opens a connection to a dotted IPv4 address (or a host name) and port, giving up after timeoutMs.
  // Result: the connection handle, 0 or 1; kTcpUnreachable when nobody answers; any other value is a failure.
  virtual int connect(std::string_view host, int port, int timeoutMs) = 0;
  // Sends all bytes, giving up after timeoutMs. Result: the count sent, or a negative value on failure.
  virtual int send(int handle, std::string_view bytes, int timeoutMs) = 0;
  // Waits until data (or the end of the stream) can be read. Result: 0 when nothing arrived within timeoutMs,
  // any other value lets the read follow.
  virtual int await(int handle, int timeoutMs) = 0;
  // Reads up to capacity bytes. Result: the count read; 0 or less ends the reply (the peer closed).
  virtual int receive(int handle, char* buffer, int capacity) = 0;
  // Gives up the processor between two reads.
  virtual void yield() {}
  // Closes the connection; a handle that is not open is left alone and gives kTcpFailed.
  virtual int close(int handle) = 0;
  // The IPv4 address of a host name, first number in the most significant byte; 0 when it cannot be resolved.
  virtual std::uint32_t resolve(std::string_view hostName) = 0;
  // A German description of a result code (empty when there is none).
  virtual std::string errorText(int code) const;
};

// The dotted form of an address ("192.168.0.5"); the result is the length written, capacity limits it
// (0 or less is a failure).
int MakeDotted(std::uint32_t address, std::string& out, int capacity);
int MakeDotted4(int a, int b, int c, int d, std::string& out, int capacity);

}  // namespace zav
