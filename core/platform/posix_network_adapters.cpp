/*
 * Gathers the non-loopback interfaces from getifaddrs and groups their entries by name in
 * first-seen order. It collects IPv4 and IPv6 addresses with their masks and, on Linux, the
 * hardware address. Interfaces without any IP address are dropped. The rest get IPv4 default
 * gateways from /proc/net/route and the host name. A getifaddrs failure goes to the error
 * out-parameter with its German errno text.
 */
#include "platform/posix_network_adapters.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <ifaddrs.h>
#include <map>
#include <net/if.h>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/if_packet.h>
#endif

#include "platform/system_errors.h"

namespace zav {

namespace {

// For any other family the zeroed buffer stays as it is, so the result is empty.
std::string addressText(const sockaddr* sa) {
  char buf[INET6_ADDRSTRLEN] = {};
  if (sa->sa_family == AF_INET) {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(sa)->sin_addr, buf, sizeof buf);
  } else if (sa->sa_family == AF_INET6) {
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(sa)->sin6_addr, buf, sizeof buf);
  }
  return buf;
}

// The IPv6 mask is given as its prefix length, as the system's own adapter reports do.
std::string ipv6PrefixText(const sockaddr* mask) {
  // Counts the mask's set bits, so ffff:ffff:ffff:ffff:: gives 64; a missing mask gives 0.
  if (!mask) return "0";
  const auto* m = reinterpret_cast<const sockaddr_in6*>(mask);
  int bits = 0;
  for (unsigned char byte : m->sin6_addr.s6_addr)
    for (int b = 7; b >= 0; --b) bits += (byte >> b) & 1;
  return std::to_string(bits);
}

// Per-interface accumulator; IPv4 and IPv6 are kept apart so that the result lists all IPv4
// entries first, with the masks in the same order.
struct Collected {
  NetworkAdapter adapter;
  std::vector<std::string> v4, v4mask, v6, v6mask;
  bool hasAddress = false;
};

}  // namespace

std::vector<std::pair<std::string, std::string>> ParseDefaultRoutes(const std::string& routeTable) {
  std::vector<std::pair<std::string, std::string>> out;
  std::istringstream in(routeTable);
  std::string row;
  std::getline(in, row);  // column heads
  while (std::getline(in, row)) {
    std::istringstream fields(row);
    std::string iface, dest, gateway, flags;
    if (!(fields >> iface >> dest >> gateway >> flags)) continue;
    if (dest != "00000000" || gateway.size() != 8) continue;
    unsigned long g = 0;
    try {
      std::size_t used = 0;
      g = std::stoul(gateway, &used, 16);
      if (used != 8) continue;
    } catch (...) {
      continue;
    }
    // The kernel writes the address in little-endian hex, so the lowest byte becomes the first
    // number: 0101A8C0 gives 192.168.1.1.
    const std::string dotted = std::to_string(g & 0xFF) + "." + std::to_string((g >> 8) & 0xFF) + "." +
                               std::to_string((g >> 16) & 0xFF) + "." + std::to_string((g >> 24) & 0xFF);
    out.emplace_back(iface, dotted);
  }
  return out;
}

bool PosixNetworkAdapters::available() { return true; }

std::vector<NetworkAdapter> PosixNetworkAdapters::query(std::optional<NetworkQueryError>& error) {
  error.reset();
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) {
    const int err = errno;
    error = NetworkQueryError{err, SystemErrorText(err)};
    return {};
  }
  std::vector<std::string> order;
  std::map<std::string, Collected> byName;
  for (ifaddrs* i = list; i; i = i->ifa_next) {
    if (!i->ifa_name || !i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK)) continue;
    const std::string name = i->ifa_name;
    // Records each name when it first appears, since iterating the map would sort the adapters
    // alphabetically.
    if (!byName.count(name)) order.push_back(name);
    Collected& c = byName[name];
    const int family = i->ifa_addr->sa_family;
    if (family == AF_INET) {
      c.v4.push_back(addressText(i->ifa_addr));
      c.v4mask.push_back(i->ifa_netmask ? addressText(i->ifa_netmask) : "0.0.0.0");
      c.hasAddress = true;
    } else if (family == AF_INET6) {
      c.v6.push_back(addressText(i->ifa_addr));
      c.v6mask.push_back(ipv6PrefixText(i->ifa_netmask));
      c.hasAddress = true;
    }
#ifdef __linux__
    else if (family == AF_PACKET) {
      const auto* ll = reinterpret_cast<const sockaddr_ll*>(i->ifa_addr);
      std::string mac;
      // Formats at most eight hardware-address bytes as upper-case hex joined by colons, e.g.
      // 00:1A:2B:3C:4D:5E.
      for (int b = 0; b < ll->sll_halen && b < 8; ++b) {
        char part[4];
        std::snprintf(part, sizeof part, b ? ":%02X" : "%02X", ll->sll_addr[b]);
        mac += part;
      }
      c.adapter.macAddress = mac;
    }
#endif
  }
  freeifaddrs(list);

  // A route file that cannot be opened reads as empty text, so no adapter gets a gateway and the
  // query still succeeds.
  std::ifstream routeFile("/proc/net/route");
  std::stringstream routeText;
  routeText << routeFile.rdbuf();
  const auto routes = ParseDefaultRoutes(routeText.str());
  const std::string host = computerName();

  std::vector<NetworkAdapter> adapters;
  for (const auto& name : order) {
    Collected& c = byName[name];
    // Interfaces seen only through their packet entry have no IP address and are left out.
    if (!c.hasAddress) continue;
    NetworkAdapter a = c.adapter;
    a.ipAddresses = c.v4;
    a.ipAddresses.insert(a.ipAddresses.end(), c.v6.begin(), c.v6.end());
    a.subnetMasks = c.v4mask;
    a.subnetMasks.insert(a.subnetMasks.end(), c.v6mask.begin(), c.v6mask.end());
    for (const auto& [iface, gateway] : routes)
      if (iface == name) {
        // The optional stays empty for an adapter without a default route; otherwise it collects
        // every matching route.
        if (!a.defaultGateways) a.defaultGateways.emplace();
        a.defaultGateways->push_back(gateway);
      }
    a.dnsHostName = host;
    adapters.push_back(std::move(a));
  }
  return adapters;
}

std::string PosixNetworkAdapters::computerName() {
  char buf[256] = {};
  // One byte is held back, so a name that gethostname truncates still ends in one of the buffer's
  // zeros.
  if (gethostname(buf, sizeof buf - 1) != 0) return {};
  return buf;
}

}  // namespace zav
