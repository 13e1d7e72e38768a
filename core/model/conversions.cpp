/*
 * Conversions between numbers and text: decimal padding, fixed-width upper-case hex that reports a
 * value too wide to fit, hex parsing, and range-checked whole-number parsing. ToInt16, ToInt32 and
 * ToByte go through the inline ParseWholeNumber, which passes any text that is not up to four
 * plain digits to ParseWholeNumberAnyForm. That function tries the plain form once more before it
 * applies the full grammar.
 */
#include "model/conversions.h"

#include <limits>

#include "platform/encoding.h"
#include "platform/ui_services.h"

namespace zav {

std::string Dec(std::int64_t v) { return std::to_string(v); }

// Negative values are not padded: -5 gives "-5", 7 gives "07".
std::string PadTwoDigits(int v) {
  if (v >= 0 && v <= 9) return "0" + std::to_string(v);
  return std::to_string(v);
}

std::string PadThreeDigits(int v) {
  if (v >= 0 && v <= 9) return "00" + std::to_string(v);
  if (v >= 10 && v <= 99) return "0" + std::to_string(v);
  return std::to_string(v);
}

namespace {

// Digits come from the lowest nibble up, each inserted in front; the value is read as unsigned
// 32-bit, so 255 gives "FF" and -1 gives "FFFFFFFF".
std::string hexDigits(std::int32_t v) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  auto u = static_cast<std::uint32_t>(v);
  if (u == 0) return "0";
  std::string s;
  while (u != 0) {
    s.insert(s.begin(), kDigits[u & 0xF]);
    u >>= 4;
  }
  return s;
}

// Left-pads with zeros to exactly width digits, so 10 at width 4 gives "000A"; 256 at width 2
// ("100") gives the empty text, with the message only when a UiServices is passed.
std::string fixedHex(std::int32_t v, std::size_t width, UiServices* ui) {
  std::string s = hexDigits(v);
  if (s.size() <= width) return std::string(width - s.size(), '0') + s;
  if (ui != nullptr) ui->message(ansi("Ungültige Daten"), MsgButtons::Ok, MsgIcon::Critical, "Achtung");
  return {};
}

// Only the blank itself surrounds a number; a tab or any other white space makes the text no number.
bool isBlank(char c) { return c == ' '; }

}  // namespace

std::string FormatHex2(std::int32_t v, UiServices& ui) { return fixedHex(v, 2, &ui); }
std::string FormatHex4(std::int32_t v, UiServices& ui) { return fixedHex(v, 4, &ui); }
// A 32-bit value never has more than 8 hex digits, so this width cannot overflow.
std::string FormatHex8(std::int32_t v) { return fixedHex(v, 8, nullptr); }

std::int32_t ParseHex(std::string_view text) {
  if (text.empty()) return -1;
  bool invalid = false;
  // An invalid character is folded in as 0 and the flag decides at the end: "1F" gives 16 + 15 =
  // 31, while "1f" gives -1.
  std::uint32_t sum = 0;
  for (char c : text) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d < 0) {
      invalid = true;
      d = 0;
    }
    sum = (sum << 4) | static_cast<std::uint32_t>(d);
  }
  if (invalid) return -1;
  return static_cast<std::int32_t>(sum);
}

std::optional<std::int64_t> ParseWholeNumberAnyForm(std::string_view text, std::int64_t lo, std::int64_t hi) {
  // The common case in a file: the plain form (the same result as below, found in one pass).
  {
    const char* const end = text.data() + text.size();
    std::int64_t value = 0;
    // The empty check matters because empty text makes the reader return null while end may also
    // be null. A plain number longer than 18 digits stops short of end and takes the full path
    // below.
    if (ReadPlainWholeNumber(text.data(), end, value) == end && !text.empty()) {
      if (value < lo || value > hi) return std::nullopt;
      return value;
    }
  }
  // Only blanks at the two ends are trimmed, so " 12 " reads as 12 while "1 2" fails the digit
  // check.
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && isBlank(text[b])) ++b;
  while (e > b && isBlank(text[e - 1])) --e;
  std::string_view t = text.substr(b, e - b);
  bool negative = false;
  if (!t.empty() && t.front() == '-') {
    negative = true;
    t.remove_prefix(1);
  }
  const std::size_t dot = t.find('.');
  const std::string_view whole = t.substr(0, dot);
  const std::string_view frac = dot == std::string_view::npos ? std::string_view{} : t.substr(dot + 1);
  // A lone "-" or "." has neither part; ".5" is accepted as 0 and "5." as 5.
  if (whole.empty() && frac.empty()) return std::nullopt;
  for (char c : whole)
    if (c < '0' || c > '9') return std::nullopt;
  for (char c : frac)
    if (c < '0' || c > '9') return std::nullopt;

  // Magnitude of the whole part, stopping as soon as it can no longer fit any range we serve.
  constexpr std::uint64_t kLimit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) / 10 - 1;
  std::uint64_t mag = 0;
  for (char c : whole) {
    mag = mag * 10 + static_cast<std::uint64_t>(c - '0');
    if (mag > kLimit) return std::nullopt;
  }
  // Round the decimal part: above a half up, a half to the even neighbour.
  if (!frac.empty()) {
    const int first = frac.front() - '0';
    bool restNonZero = false;
    for (std::size_t i = 1; i < frac.size(); ++i)
      if (frac[i] != '0') restNonZero = true;
    // Only the first decimal digit and whether any later one is non-zero matter: 2.5 gives 2, 3.5
    // gives 4, 2.51 gives 3.
    if (first > 5 || (first == 5 && restNonZero) || (first == 5 && !restNonZero && (mag % 2) == 1)) ++mag;
  }
  // Rounding acts on the magnitude before the sign, so -2.5 gives -2 and -3.5 gives -4.
  const auto value = negative ? -static_cast<std::int64_t>(mag) : static_cast<std::int64_t>(mag);
  if (value < lo || value > hi) return std::nullopt;
  return value;
}

std::optional<std::int16_t> ToInt16(std::string_view text) {
  auto v = ParseWholeNumber(text, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
  if (!v) return std::nullopt;
  return static_cast<std::int16_t>(*v);
}

std::optional<std::int32_t> ToInt32(std::string_view text) {
  auto v = ParseWholeNumber(text, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
  if (!v) return std::nullopt;
  return static_cast<std::int32_t>(*v);
}

std::optional<std::uint8_t> ToByte(std::string_view text) {
  auto v = ParseWholeNumber(text, 0, 255);
  if (!v) return std::nullopt;
  return static_cast<std::uint8_t>(*v);
}

}  // namespace zav
