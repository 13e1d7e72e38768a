#pragma once
// The usual form of a number in a project file, plain decimal digits right before the character that ends
// them ("1234-" in a link matrix line, "12" CR in a value list line), read eight bytes at a time: the
// terminator is found in the word first (the next number starts after it, so numbers do not wait for each
// other's digits), the bytes before it are checked to be digits, and their value comes from three
// multiplications, with no branch on the digits. The readers take every other form (no digit, eight digits
// or more, blanks, a sign, a decimal part, fewer than eight bytes left) the exact way of the whole-number
// conversion; for the plain form both give the same value.
#include <bit>
#include <cstdint>
#include <cstring>

namespace zav {

// Eight bytes from p, the first in the lowest byte.
inline std::uint64_t LoadWord(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// Bit 7 of every byte of `word` that is `c`, and no other bit.
inline std::uint64_t BytesEqual(std::uint64_t word, char c) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kLow7 = 0x7f7f7f7f7f7f7f7fULL;
  const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));  // a byte that is c becomes 0
  return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// The plain number at p (eight bytes at p must be readable) ended by `terminator` within those bytes: true with
// its value and its number of digits (1 to 7); false for every other form.
[[gnu::always_inline]] inline bool ReadPlainNumber(const char* p, char terminator, std::uint32_t& value, std::uint32_t& digits) {
  if constexpr (std::endian::native != std::endian::little) return false;  // the bytes are taken in memory order
  const std::uint64_t word = LoadWord(p);
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  // (A borrow or carry between bytes only reaches bytes above one that is no digit, which the check below
  // refuses.)
  const std::uint64_t atTerminator = BytesEqual(word, terminator);
  const std::uint64_t d = word - kOnes * '0';  // the digits' values in the bytes before the terminator
  const std::uint64_t notDigit = (d | (d + kOnes * 0x76)) & (kOnes * 0x80);
  if (atTerminator == 0) return false;
  const int n = std::countr_zero(atTerminator) / 8;
  const std::uint64_t before = (std::uint64_t{1} << (8 * n)) - 1;
  if (n == 0 || (notDigit & before) != 0) return false;
  std::uint64_t v = d << (8 * (8 - n));
  v = (v * 10) + (v >> 8);
  v = (((v & 0x000000ff000000ffULL) * (100 + (1000000ULL << 32))) +
       (((v >> 16) & 0x000000ff000000ffULL) * (1 + (10000ULL << 32)))) >> 32;
  value = static_cast<std::uint32_t>(v);
  digits = static_cast<std::uint32_t>(n);
  return true;
}

}  // namespace zav
