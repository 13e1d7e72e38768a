#pragma once
// The PC's network data in the options window: its address, mask and default gateway, and the details list of
// every adapter.
#include <string>
#include <vector>

namespace zav {

class NetworkAdapterSource;
class UiServices;
struct MasterLink;

// Empties the PC's address, mask and gateway in `link` and lists the adapters: the PC name, then per adapter
// its heading, hardware address, gateways, addresses, masks, DNS name and WINS servers. The three values come
// from the last adapter (in the system's order) that has a default gateway, each the first of its list. A
// failing query shows its box and ends the list.
std::vector<std::string> ListNetworkAdapters(NetworkAdapterSource& source, MasterLink& link, UiServices& ui);

// "Infos aktualisieren": false when the system offers no adapter data (nothing is changed then); otherwise
// the list replaces `lines`.
bool RefreshPcInformation(NetworkAdapterSource& source, MasterLink& link, UiServices& ui,
                          std::vector<std::string>& lines);

}  // namespace zav
