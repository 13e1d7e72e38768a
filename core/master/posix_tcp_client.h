#pragma once
// The program's TCP client on POSIX sockets (IPv4). At most two connections are open at a time; handles are
// 0 and 1.
#include <array>

#include "platform/tcp_client.h"

namespace zav {

class PosixTcpClient : public TcpClient {
 public:
  PosixTcpClient();
  ~PosixTcpClient() override;
  PosixTcpClient(const PosixTcpClient&) = delete;
  PosixTcpClient& operator=(const PosixTcpClient&) = delete;

  int connect(std::string_view host, int port, int timeoutMs) override;
  int send(int handle, std::string_view bytes, int timeoutMs) override;
  int await(int handle, int timeoutMs) override;
  int receive(int handle, char* buffer, int capacity) override;
  void yield() override;
  int close(int handle) override;
  std::uint32_t resolve(std::string_view hostName) override;

 private:
  int fdOf(int handle) const;
  std::array<int, 2> fds_;
};

// The four numbers of a dotted IPv4 text ("192.168.000.005" too), first number most significant; 0 when the
// text is not four numbers of 0..255.
std::uint32_t ParseDottedAddress(std::string_view text);

}  // namespace zav
