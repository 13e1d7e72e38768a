/*
 * Keeps up to two nonblocking IPv4 TCP connections, each a socket descriptor in fds_ whose index
 * is the handle the caller sees. connect takes a free slot, turns the host into an address (dotted
 * text first, a name lookup otherwise) and waits for the connection under a deadline. send, await
 * and receive then work on that handle, and close frees the slot for reuse. Every wait goes
 * through pollUntil, which keeps one deadline across signal interruptions, so a timeout limits a
 * whole call rather than each single wait.
 */
#include "master/posix_tcp_client.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>

namespace zav {

namespace {

using Clock = std::chrono::steady_clock;

// Whole milliseconds to the deadline, rounded up so that a wait never ends before it.
int msLeft(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  // A deadline already passed gives 0, so poll checks once and returns at once; a negative timeout
  // would make poll wait without end.
  return left < 0 ? 0 : static_cast<int>(left);
}

// poll() that resumes after a signal, keeping to the original deadline.
int pollUntil(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    pollfd p{fd, events, 0};
    const int r = ::poll(&p, 1, msLeft(deadline));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return r;
    // poll reports error and hangup events even when they were not asked for, so they count as
    // ready here too; the next send, recv or SO_ERROR read then reports the failure.
    return p.revents == 0 ? 0 : 1;
  }
}

}  // namespace

std::uint32_t ParseDottedAddress(std::string_view text) {
  std::uint32_t value = 0;
  int parts = 0;
  std::size_t i = 0;
  while (parts < 4) {
    std::size_t digits = 0;
    std::uint32_t n = 0;
    // At most four digits are read, so a run like "1234" ends with digits == 4 and is rejected,
    // and n stays far from overflow.
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 4) {
      n = n * 10 + static_cast<std::uint32_t>(text[i] - '0');
      ++i;
      ++digits;
    }
    if (digits == 0 || digits > 3 || n > 255) return 0;
    value = (value << 8) | n;
    ++parts;
    if (parts < 4) {
      if (i >= text.size() || text[i] != '.') return 0;
      ++i;
    }
  }
  return i == text.size() ? value : 0;
}

PosixTcpClient::PosixTcpClient() { fds_.fill(-1); }

PosixTcpClient::~PosixTcpClient() {
  for (int& fd : fds_)
    if (fd >= 0) ::close(fd);
}

int PosixTcpClient::fdOf(int handle) const {
  if (handle < 0 || handle >= static_cast<int>(fds_.size())) return -1;
  return fds_[static_cast<std::size_t>(handle)];
}

int PosixTcpClient::connect(std::string_view host, int port, int timeoutMs) {
  if (port <= 0 || port > 65535) return kTcpFailed;
  int handle = -1;
  for (std::size_t i = 0; i < fds_.size(); ++i)
    if (fds_[i] < 0) {
      handle = static_cast<int>(i);
      break;
    }
  // Both slots are in use, so no socket is made.
  if (handle < 0) return kTcpFailed;

  std::uint32_t address = ParseDottedAddress(host);
  if (address == 0 && host != "0.0.0.0") address = resolve(host);
  if (address == 0) return kTcpUnreachable;

  // The socket is nonblocking, so ::connect returns EINPROGRESS and the wait can be bounded by
  // poll.
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return kTcpFailed;
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_port = htons(static_cast<std::uint16_t>(port));
  sa.sin_addr.s_addr = htonl(address);
  // A negative timeout counts as 0.
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
  int r = ::connect(fd, reinterpret_cast<const sockaddr*>(&sa), sizeof sa);
  if (r < 0 && errno == EINPROGRESS) {
    if (pollUntil(fd, POLLOUT, deadline) <= 0) {
      ::close(fd);
      return kTcpUnreachable;
    }
    int err = 0;
    socklen_t len = sizeof err;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) < 0) err = errno;
    r = err == 0 ? 0 : -1;
    // errno gets the pending error, so the code below reads one errno whether connect failed at
    // once or later.
    errno = err;
  }
  if (r < 0) {
    const int err = errno;
    ::close(fd);
    // Refusal, no route and a kernel timeout mean the master cannot be reached; any other error is
    // a plain failure.
    return (err == ECONNREFUSED || err == EHOSTUNREACH || err == ENETUNREACH || err == ETIMEDOUT)
               ? kTcpUnreachable
               : kTcpFailed;
  }
  int one = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  // The descriptor is stored only after success, so a failed attempt leaves the slot free.
  fds_[static_cast<std::size_t>(handle)] = fd;
  return handle;
}

int PosixTcpClient::send(int handle, std::string_view bytes, int timeoutMs) {
  const int fd = fdOf(handle);
  if (fd < 0) return kTcpFailed;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // MSG_NOSIGNAL makes a closed peer return EPIPE as an error instead of raising SIGPIPE.
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // One deadline covers the whole send; when the buffer stays full until then, the part
      // already sent is not reported.
      if (pollUntil(fd, POLLOUT, deadline) <= 0) return kTcpDeadline;
      continue;
    }
    // Reached for n == 0 or any other error.
    return kTcpFailed;
  }
  // On success sent equals bytes.size(); an empty view returns 0 without calling send.
  return sent > static_cast<std::size_t>(INT32_MAX) ? INT32_MAX : static_cast<int>(sent);
}

int PosixTcpClient::await(int handle, int timeoutMs) {
  const int fd = fdOf(handle);
  if (fd < 0) return kTcpFailed;
  const int r = pollUntil(fd, POLLIN, Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs));
  // 0 on timeout, 1 when readable or on error or hangup.
  return r < 0 ? kTcpFailed : r;
}

int PosixTcpClient::receive(int handle, char* buffer, int capacity) {
  const int fd = fdOf(handle);
  if (fd < 0 || capacity <= 0) return kTcpFailed;
  for (;;) {
    // One recv only; 0 means the peer closed the connection.
    const ssize_t n = ::recv(fd, buffer, static_cast<std::size_t>(capacity), 0);
    if (n < 0 && errno == EINTR) continue;
    // The socket is nonblocking, so with no data ready this fails rather than waits; await is the
    // call that waits.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return kTcpFailed;
    return n < 0 ? kTcpFailed : static_cast<int>(n);
  }
}

void PosixTcpClient::yield() { ::sched_yield(); }

int PosixTcpClient::close(int handle) {
  const int fd = fdOf(handle);
  if (fd < 0) return kTcpFailed;
  // The slot is freed before ::close, so the handle is free again even when close reports an
  // error.
  fds_[static_cast<std::size_t>(handle)] = -1;
  return ::close(fd) == 0 ? 0 : kTcpFailed;
}

std::uint32_t PosixTcpClient::resolve(std::string_view hostName) {
  if (hostName.empty()) return 0;
  // Dotted text needs no lookup.
  if (const std::uint32_t dotted = ParseDottedAddress(hostName)) return dotted;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  const std::string name(hostName);
  if (::getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return 0;
  std::uint32_t address = 0;
  for (addrinfo* a = found; a != nullptr && address == 0; a = a->ai_next)
    if (a->ai_family == AF_INET && a->ai_addr != nullptr)
      address = ntohl(reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr.s_addr);
  ::freeaddrinfo(found);
  return address;
}

}  // namespace zav
