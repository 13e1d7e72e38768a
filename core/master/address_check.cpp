/*
 * Checks a typed port and address in a fixed order: port, empty address, host name, dotted
 * address. Each finding is shown to the user as it is found. check returns the dotted address or
 * an error code. ValidateIpAddress wraps it so the busy state is cleared on every return.
 * Successful conversions store their MakeDotted length in link.cscResult.
 */
#include "master/address_check.h"

#include <array>
#include <optional>
#include <vector>

#include "model/conversions.h"
#include "platform/encoding.h"

namespace zav {

namespace {

bool onlyDigits(std::string_view t) {
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

// The four parts of a dotted text, each a whole number (an empty part or one beyond 16 bits is no number).
std::optional<std::array<std::int16_t, 4>> fourNumbers(std::string_view text) {
  std::array<std::int16_t, 4> n{};
  std::size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    // The fourth part runs to the end of the text, so a stray dot there makes it fail the digit
    // check.
    const std::size_t dot = i < 3 ? text.find('.', start) : text.size();
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view part = text.substr(start, dot - start);
    const auto v = onlyDigits(part) ? ToInt16(part) : std::nullopt;
    if (!v) return std::nullopt;
    n[static_cast<std::size_t>(i)] = *v;
    start = dot + 1;
  }
  return n;
}

std::uint32_t valueOf(const std::array<std::int16_t, 4>& n) {
  std::uint32_t v = 0;
  for (std::int16_t x : n) v = (v << 8) | (static_cast<std::uint32_t>(x) & 0xFFu);
  return v;
}

std::string check(std::string_view address, std::string_view port, std::int16_t warnFlag, MasterLink& link,
                  TcpClient& tcp, UiServices& ui) {
  const std::string errDiv = "errDIV";
  auto undefined = [&] {
    ui.message("Undefinierbarer Fehler", MsgButtons::Ok, MsgIcon::Critical, "Fehler");
    return errDiv;
  };

  // 1. Port.
  bool portOk = !port.empty() && onlyDigits(port);
  if (portOk) {
    std::size_t i = 0;
    while (i + 1 < port.size() && port[i] == '0') ++i;
    // More than ten significant digits, or a value above INT32_MAX, is reported as an undefined
    // error, not as a bad port.
    if (port.size() - i > 10) return undefined();
    const auto p = ParseWholeNumber(port, 0, INT64_MAX);
    if (!p || *p > INT32_MAX) return undefined();
    // Only 80 or 1024..65535 pass, so 443 and 0 are refused.
    portOk = *p == 80 || (*p >= 1024 && *p <= 65535);
  }
  if (!portOk) {
    ShowInformation(ui, "Port: Der Wert muss 80 oder 1024...65535 sein");
    return "errDataPort";
  }
  // 2. Empty address.
  if (address.empty()) {
    ShowInformation(ui, "Eingabefeld ist leer");
    return "errIP";
  }
  // 3. A host name.
  if (address.find_first_not_of("0123456789.") != std::string_view::npos) {
    ShowInformation(ui, ansi("IP Adresse enthält Buchstaben - es wird versucht die Adresse über das Internet aufzulösen. "
                  "Dies kann einige Sekunden dauern."));
    ui.setBusy(true);
    const std::uint32_t a = tcp.resolve(address);
    ui.setBusy(false);
    // A resolved address of 0 counts as a failed lookup.
    if (a == 0) {
      ShowInformation(ui, ansi("Hostname kann nicht aufgelöst werden"));
      return "errIP";
    }
    std::string dotted;
    const int n = MakeDotted(a, dotted, 20);
    link.cscResult = n;
    if (n > 0) return dotted.substr(0, static_cast<std::size_t>(n));
    ui.message("Fehler beim Umwandeln in Punkte-Darstellung", MsgButtons::Ok, MsgIcon::Exclamation, "Fehler");
    return "errIP";
  }
  // 4. A dotted address.
  int points = 0;
  for (char c : address) points += c == '.' ? 1 : 0;
  // Exactly three dots are needed before the parts are parsed.
  if (points > 3) {
    ShowInformation(ui, "Zuviele Punkte");
    return "errIP";
  }
  if (points < 3) {
    ShowInformation(ui, "Zuwenig Punkte");
    return "errIP";
  }
  const auto n = fourNumbers(address);
  // Three dots with an empty or oversized part, such as "1..2.3", ends as errDIV.
  if (!n) return undefined();
  for (std::int16_t x : *n)
    if (x > 255) {
      ShowInformation(ui, "Zahl zu gross");
      return "errIP";
    }
  if (warnFlag == 1) {
    const auto pc = fourNumbers(link.pcIpAddress);
    const auto mask = fourNumbers(link.pcSubnetMask);
    if (!pc || !mask) return undefined();
    const std::uint32_t k = valueOf(*mask);
    if ((k & valueOf(*pc)) != (k & valueOf(*n)))
      ui.message(ansi("IP-Adresse Master und IP-Adresse PC liegen nicht im gleichen Netzwerk.\r\n\r\n"
                      "Stellen Sie sicher, dass der Netzwerkteil der IP-Adresse für Master und PC identisch ist. "
                      "Der Netzwerkteil wird über die Subnetzmaske Ihres Netzwerks festgelegt.\r\n\r\n"
                      "Sie können die Warnung ignorieren, wenn Sie anstelle eines Hostnames per WAN-IP-Adresse auf "
                      "einen entfernten Master zugreifen.\r\n\r\n"),
                 MsgButtons::Ok, MsgIcon::Exclamation, "Warnung");
  }
  std::string dotted;
  const int len = MakeDotted4((*n)[0], (*n)[1], (*n)[2], (*n)[3], dotted, 20);
  link.cscResult = len;
  // A non-positive length gives an empty string.
  return dotted.substr(0, static_cast<std::size_t>(len > 0 ? len : 0));
}

}  // namespace

std::string ValidateIpAddress(std::string_view address, std::string_view port, std::int16_t warnFlag,
                              MasterLink& link, TcpClient& tcp, UiServices& ui) {
  std::string result = check(address, port, warnFlag, link, tcp, ui);
  // Clears the busy state again after check returns, whatever path it took.
  ui.setBusy(false);
  return result;
}

}  // namespace zav
