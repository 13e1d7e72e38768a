#pragma once
// The adapter data of a POSIX system: the interfaces of getifaddrs (loopback and interfaces without an
// address left out), their hardware address, and the IPv4 default gateways of the kernel's routing table.
#include <utility>

#include "platform/network_adapters.h"

namespace zav {

class PosixNetworkAdapters : public NetworkAdapterSource {
 public:
  bool available() override;
  std::vector<NetworkAdapter> query(std::optional<NetworkQueryError>& error) override;
  std::string computerName() override;
};

// The default gateways per interface name from the text of /proc/net/route (addresses in the kernel's
// little-endian hex); lines that do not parse are passed over.
std::vector<std::pair<std::string, std::string>> ParseDefaultRoutes(const std::string& routeTable);

}  // namespace zav
