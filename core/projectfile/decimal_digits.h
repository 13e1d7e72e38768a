#pragma once
// Plain decimal numbers written straight into a character buffer, for the writers of the project file.
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace zav {

// The two digits of 0..99, for writing numbers two digits at a time.
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes v in plain decimal at p (at most 10 characters); returns the end. Cells (0..32767) and the indices of a
// table take the short ways.
inline char* WriteSmallNumber(char* p, unsigned v) {
  if (v >= 100000) return std::to_chars(p, p + 10, v).ptr;
  auto pair = [](char* at, unsigned d) { std::memcpy(at, kDigitPairs + 2 * d, 2); };
  if (v < 10) {
    *p = static_cast<char>('0' + v);
    return p + 1;
  }
  if (v < 100) {
    pair(p, v);
    return p + 2;
  }
  if (v < 1000) {
    *p = static_cast<char>('0' + v / 100);
    pair(p + 1, v % 100);
    return p + 3;
  }
  if (v < 10000) {
    pair(p, v / 100);
    pair(p + 2, v % 100);
    return p + 4;
  }
  *p = static_cast<char>('0' + v / 10000);
  pair(p + 1, v / 100 % 100);
  pair(p + 3, v % 100);
  return p + 5;
}

// The digits of 0..1023, four characters (the unused ones blank) and their count.
struct ShortNumber {
  char digits[4];
  std::uint32_t length;
};
inline constexpr std::array<ShortNumber, 1024> kShortNumbers = [] {
  std::array<ShortNumber, 1024> table{};
  for (unsigned v = 0; v < table.size(); ++v) {
    ShortNumber& n = table[v];
    n.length = v < 10 ? 1 : v < 100 ? 2 : v < 1000 ? 3 : 4;
    unsigned rest = v;
    for (unsigned i = 0; i < 4; ++i) n.digits[i] = ' ';
    for (unsigned i = n.length; i-- > 0; rest /= 10) n.digits[i] = static_cast<char>('0' + rest % 10);
  }
  return table;
}();

// Writes v in plain decimal at p (at most 10 characters); returns the end. The usual value of a project (a
// code, a flag, a per mille position) takes its digits from the table in one store, with no branch on them.
inline char* WriteCell(char* p, unsigned v) {
  if (v >= kShortNumbers.size()) return WriteSmallNumber(p, v);
  const ShortNumber& n = kShortNumbers[v];
  std::memcpy(p, n.digits, sizeof n.digits);
  return p + n.length;
}

// Writes v in plain decimal at p (at most 20 characters, "-" for negatives); returns the end.
inline char* WriteNumber(char* p, std::int64_t v) {
  if (v >= 0 && v < 100000) return WriteCell(p, static_cast<unsigned>(v));
  return std::to_chars(p, p + 20, v).ptr;
}

}  // namespace zav
