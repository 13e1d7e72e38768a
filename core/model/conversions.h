#pragma once
// Small number/text conversions shared by the whole program.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zav {

class UiServices;

// 0..9 get a leading zero; every other value its plain decimal text.
std::string PadTwoDigits(int v);
// 0..9 get "00", 10..99 get "0" in front; every other value its plain decimal text.
std::string PadThreeDigits(int v);

// Upper-case hex of exactly 2 / 4 / 8 digits. A value that does not fit (negative values count as their
// 32-bit two's complement) shows "Ungültige Daten" and gives the empty text.
std::string FormatHex2(std::int32_t v, UiServices& ui);
std::string FormatHex4(std::int32_t v, UiServices& ui);
std::string FormatHex8(std::int32_t v);

// The value of an upper-case hex text, -1 when it is empty or holds any other character.
std::int32_t ParseHex(std::string_view text);

// The plain form of a whole number from `p` on (before `end`): up to 18 digits, perhaps after a "-". Returns
// where it stops (the byte after the last digit read, at most 18 of them) with its value in `value`; null when
// no digit follows. The form is the whole value when nothing else follows it before its end.
inline const char* ReadPlainWholeNumber(const char* p, const char* end, std::int64_t& value) {
  const bool negative = p != end && *p == '-';
  const char* const digits = p + (negative ? 1 : 0);
  const char* const last = end - digits > 18 ? digits + 18 : end;
  const char* q = digits;
  std::int64_t magnitude = 0;
  for (unsigned d; q != last && (d = static_cast<unsigned char>(*q) - unsigned{'0'}) <= 9; ++q)
    magnitude = magnitude * 10 + d;
  if (q == digits) return nullptr;
  value = negative ? -magnitude : magnitude;
  return q;
}

// The whole-number conversion of every reader: surrounding blanks allowed, an optional leading "-", digits
// with an optional decimal part after "."; a decimal part is rounded to the nearest whole number, a half to
// the even neighbour. Everything else (empty, "+5", "1e2", "12,5") and values outside [lo, hi] give nothing.
std::optional<std::int64_t> ParseWholeNumberAnyForm(std::string_view text, std::int64_t lo, std::int64_t hi);
inline std::optional<std::int64_t> ParseWholeNumber(std::string_view text, std::int64_t lo, std::int64_t hi) {
  // The usual value of a file, up to four plain digits, is read here, where the readers call it; every
  // other form goes to the whole conversion.
  if (text.size() - 1 < 4) {
    std::int64_t v = 0;
    for (const char c : text) {
      const unsigned d = static_cast<unsigned char>(c) - unsigned{'0'};
      if (d > 9) return ParseWholeNumberAnyForm(text, lo, hi);
      v = v * 10 + d;
    }
    if (v < lo || v > hi) return std::nullopt;
    return v;
  }
  return ParseWholeNumberAnyForm(text, lo, hi);
}

std::optional<std::int16_t> ToInt16(std::string_view text);
std::optional<std::int32_t> ToInt32(std::string_view text);
std::optional<std::uint8_t> ToByte(std::string_view text);

// Plain decimal text of a number (no blanks, no grouping, "-" for negatives).
std::string Dec(std::int64_t v);

}  // namespace zav
