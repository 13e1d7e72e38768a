#include "descriptor/xml_text.h"

namespace zav {

namespace {

// Second UTF-8 byte of the accented letters that are written as letters (first byte 0xC3); 0 for others.
unsigned char accentedSecondByte(unsigned char c) {
  switch (c) {
    case 0xE4: case 0xF6: case 0xFC:  // ä ö ü
    case 0xC4: case 0xD6: case 0xDC:  // Ä Ö Ü
    case 0xE9: case 0xE8: case 0xE0: case 0xEA:  // é è à ê
    case 0xC9: case 0xC8: case 0xC0: case 0xCA:  // É È À Ê
      return static_cast<unsigned char>(c - 0x40);
    default:
      return 0;
  }
}

}  // namespace

std::string EncodeXmlText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (const unsigned char second = accentedSecondByte(c)) {
      out += static_cast<char>(0xC3);
      out += static_cast<char>(second);
      continue;
    }
    switch (c) {
      case '<': out += "&lt;"; continue;
      case '>': out += "&gt;"; continue;
      case '&': out += "&amp;"; continue;
      case '"': out += "&quot;"; continue;
      case '\'': out += "&apos;"; continue;
      case 0xB0: out += "&#176;"; continue;  // °
      default: break;
    }
    out += (c < 32 || c >= 128) ? '.' : ch;
  }
  return out;
}

std::string MakeXmlIndent(int level) {
  if (level < 0) return {};
  return std::string(2 * (static_cast<std::size_t>(level) + 1), ' ');
}

}  // namespace zav
