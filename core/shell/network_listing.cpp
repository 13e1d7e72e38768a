/*
 * Turns the network adapters reported by a NetworkAdapterSource into text lines for the
 * PC-information view. While it builds the lines, it stores the PC's IP address, subnet mask and
 * default gateway in the MasterLink. These stored values come only from an adapter that reports
 * default gateways, and each value is the first entry of its list. RefreshPcInformation runs the
 * listing only when the source says it is available.
 */
#include "shell/network_listing.h"

#include "master/master_link.h"
#include "platform/network_adapters.h"
#include "platform/ui_services.h"

namespace zav {

namespace {

// Joins the parts with single blanks and no leading blank, so {"a", "b"} gives "a b" and an empty
// list gives "".
std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& p : parts) {
    if (!out.empty()) out += ' ';
    out += p;
  }
  return out;
}

// The first entry of a joined list: the text before its first blank.
std::string firstOf(const std::string& joinedText) { return joinedText.substr(0, joinedText.find(' ')); }

}  // namespace

// The three stored PC values are cleared first, so they stay empty when the query fails or no
// adapter reports gateways. The PC-name line comes first in every result.
std::vector<std::string> ListNetworkAdapters(NetworkAdapterSource& source, MasterLink& link, UiServices& ui) {
  link.pcIpAddress.clear();
  link.pcSubnetMask.clear();
  link.pcDefaultGateway.clear();
  std::vector<std::string> lines;
  lines.push_back("PC-NAME:\t" + source.computerName());
  std::optional<NetworkQueryError> error;
  const std::vector<NetworkAdapter> adapters = source.query(error);
  // When the query fails, a message box shows the error number and text, and only the PC-name line
  // is returned.
  if (error) {
    ui.message("Fehler in WMI: " + std::to_string(error->number) + "\t" + error->description, MsgButtons::Ok,
               MsgIcon::Critical);
    return lines;
  }
  int n = 0;
  for (const NetworkAdapter& a : adapters) {
    ++n;
    bool givesValues = false;
    lines.push_back("----- Netzwerkadapter " + std::to_string(n) + " -----");
    lines.push_back("MAC:\t\t" + a.macAddress);
    // The adapter's values are stored only when its gateway list is present. When several adapters
    // report gateways, each later one overwrites the values, so the last such adapter wins.
    if (a.defaultGateways) {
      const std::string gateways = joined(*a.defaultGateways);
      lines.push_back("GATEWAY:\t" + gateways);
      link.pcDefaultGateway = firstOf(gateways);
      givesValues = true;
    }
    const std::string addresses = joined(a.ipAddresses);
    lines.push_back("IP:\t\t" + addresses);
    // The address and mask lines are always listed, but they are stored only for the adapter that
    // set the gateway above, so the three stored values describe the same adapter.
    if (givesValues) link.pcIpAddress = firstOf(addresses);
    const std::string masks = joined(a.subnetMasks);
    lines.push_back("MASK:\t\t" + masks);
    if (givesValues) link.pcSubnetMask = firstOf(masks);
    lines.push_back("DNS:\t\t" + a.dnsHostName);
    // A WINS line is added only when that server text is non-empty, so adapters may produce
    // different numbers of lines.
    if (!a.winsPrimaryServer.empty()) lines.push_back("WINS Primary:\t" + a.winsPrimaryServer);
    if (!a.winsSecondaryServer.empty()) lines.push_back("WINS:\t" + a.winsSecondaryServer);
  }
  return lines;
}

// When the source is not available, the function returns false and leaves both lines and the link
// untouched. Otherwise lines is replaced by a fresh listing.
bool RefreshPcInformation(NetworkAdapterSource& source, MasterLink& link, UiServices& ui,
                          std::vector<std::string>& lines) {
  if (!source.available()) return false;
  lines = ListNetworkAdapters(source, link, ui);
  return true;
}

}  // namespace zav
