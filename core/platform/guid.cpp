#include "platform/guid.h"

#include <openssl/rand.h>

namespace zav {

GuidBytes RandomGuidSource::newGuid() {
  GuidBytes b{};
  if (RAND_bytes(b.data(), static_cast<int>(b.size())) != 1) return GuidBytes{};
  // Version 4 in the high nibble of the third field (little-endian: byte 7), the RFC variant in byte 8.
  b[7] = static_cast<std::uint8_t>((b[7] & 0x0F) | 0x40);
  b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80);
  return b;
}

std::string GuidText(const GuidBytes& bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(36);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    out += kHex[bytes[i] >> 4];
    out += kHex[bytes[i] & 0x0F];
    if (i == 3 || i == 5 || i == 7 || i == 9) out += '-';
  }
  return out;
}

std::string NewGuidText(GuidSource& source) { return GuidText(source.newGuid()); }

}  // namespace zav
