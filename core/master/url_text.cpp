/*
 * Turns a name into request-path text: a fixed set of reserved characters is percent-encoded,
 * control and non-ASCII bytes become dots, and the rest is copied.
 */
#include "master/url_text.h"

namespace zav {

std::string EncodeUrlText(std::string_view text) {
  static constexpr std::string_view kReserved = " !#$%&'()+,;=@[]{}";
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (kReserved.find(ch) != std::string_view::npos) {
      out += '%';
      // High nibble first, then low: '&' (0x26) becomes %26. '%' is itself reserved and becomes
      // %25.
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    } else if (c < 32 || c >= 128) {
      out += '.';
    } else {
      out += ch;
    }
  }
  return out;
}

}  // namespace zav
