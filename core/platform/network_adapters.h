#pragma once
// The PC's own network data: the name of the PC and every network adapter that has an IP address. The
// program reads them from the operating system (platform/posix_network_adapters.h); tests script their own.
#include <optional>
#include <string>
#include <vector>

namespace zav {

struct NetworkAdapter {
  std::string macAddress;
  std::optional<std::vector<std::string>> defaultGateways;  // nothing when the adapter has no default gateway
  std::vector<std::string> ipAddresses;                     // IPv4 first, then IPv6
  std::vector<std::string> subnetMasks;                     // in the order of the addresses
  std::string dnsHostName;
  std::string winsPrimaryServer;
  std::string winsSecondaryServer;
};

// A failure of the adapter query, as its box shows it.
struct NetworkQueryError {
  int number = 0;
  std::string description;
};

class NetworkAdapterSource {
 public:
  virtual ~NetworkAdapterSource() = default;
  // False when the system offers no adapter data at all.
  virtual bool available() = 0;
  // The enabled adapters in the system's order, or the error that stopped the query.
  virtual std::vector<NetworkAdapter> query(std::optional<NetworkQueryError>& error) = 0;
  virtual std::string computerName() = 0;
};

}  // namespace zav
