/*
 * Converts between Windows-1252 bytes and Unicode. A 32-entry table covers 0x80..0x9F, and every
 * other byte equals its code point. ansiToUtf8 maps each byte through ansiToCodePoint and encodes
 * the result as UTF-8. utf8ToAnsi decodes each UTF-8 sequence and maps it back through
 * codePointToAnsi, writing '?' for malformed or unmappable input.
 */
#include "platform/encoding.h"

#include <array>

namespace zav {
namespace {

// Code points of the bytes 0x80..0x9F; the unassigned ones (81, 8D, 8F, 90, 9D) map to the C1 control itself.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes one code point as 1 to 4 bytes, chosen by its size; e.g. U+00E4 takes the two-byte
// branch: 0xC0|3 and 0x80|0x24 give C3 A4.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

char32_t ansiToCodePoint(unsigned char c) {
  if (c >= 0x80 && c < 0xA0) return kHigh[c - 0x80];
  return c;
}

unsigned char codePointToAnsi(char32_t cp) {
  // Bytes below 0x80 and 0xA0..0xFF are their own code points; anything else is searched linearly
  // in the table, and a hit gives 0x80 plus its index.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  for (std::size_t i = 0; i < kHigh.size(); ++i) {
    if (kHigh[i] == cp) return static_cast<unsigned char>(0x80 + i);
  }
  return '?';
}

std::string ansiToUtf8(std::string_view ansiText) {
  std::string out;
  // Reserves an eighth extra, since each byte of 0x80 and above grows to two or three UTF-8 bytes.
  out.reserve(ansiText.size() + ansiText.size() / 8);
  for (char ch : ansiText) appendUtf8(out, ansiToCodePoint(static_cast<unsigned char>(ch)));
  return out;
}

std::string utf8ToAnsi(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      out.push_back(static_cast<char>(b));
      ++i;
      continue;
    }
    // The lead byte's high bits give the sequence length and its payload bits; a stray
    // continuation byte or a byte of 0xF8 and above becomes one '?'.
    int len = 0;
    char32_t cp = 0;
    if ((b & 0xE0) == 0xC0) {
      len = 2;
      cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      len = 3;
      cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      len = 4;
      cp = b & 0x07;
    } else {
      out.push_back('?');
      ++i;
      continue;
    }
    // A sequence cut off by the end of the text, or one with a byte that is not 10xxxxxx, gives
    // one '?' and the scan resumes at the next byte, so the valid characters after it are kept.
    bool ok = i + static_cast<std::size_t>(len) <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((c & 0xC0) != 0x80) ok = false;
      else cp = (cp << 6) | (c & 0x3F);
    }
    if (!ok) {
      out.push_back('?');
      ++i;
      continue;
    }
    out.push_back(static_cast<char>(codePointToAnsi(cp)));
    i += static_cast<std::size_t>(len);
  }
  return out;
}

std::string ansi(std::string_view utf8) { return utf8ToAnsi(utf8); }

}  // namespace zav
