#pragma once
// The check of a master or camera address typed by the user.
#include <cstdint>
#include <string>
#include <string_view>

#include "master/master_link.h"

namespace zav {

// Checks the port (80 or 1024..65535) and the address: digits and points must be a dotted IPv4 address,
// anything else is resolved as a host name. Returns the dotted address, or "errDataPort", "errIP" or
// "errDIV"; every finding is shown at once. With warnFlag 1 an address outside the PC's network
// (link.pcIpAddress / link.pcSubnetMask) gets a warning and is still returned.
std::string ValidateIpAddress(std::string_view address, std::string_view port, std::int16_t warnFlag,
                              MasterLink& link, TcpClient& tcp, UiServices& ui);

}  // namespace zav
