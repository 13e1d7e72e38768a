#include "support/link_line_reference.h"

#include <cstdint>

namespace zav::test {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool onlyDigits(std::string_view text) {
  for (const char c : text)
    if (!isDigit(c)) return false;
  return true;
}

// Larger than every value a link line holds (at most 32767): the magnitude of a longer number stops growing here,
// so that it cannot overflow and stays out of range.
constexpr long long kBeyondEveryValue = 1'000'000;

// Where the next `c` from `at` on lies in `line`, or the line's size.
std::size_t next(std::string_view line, std::size_t at, char c) {
  while (at < line.size() && line[at] != c) ++at;
  return at;
}

// The number from `at` up to the next `terminator`, in 0..hi; `at` moves past the terminator. Nothing when no
// terminator follows or the text before it is no such number.
std::optional<int> numberBefore(std::string_view line, std::size_t& at, char terminator, int hi) {
  const std::size_t end = next(line, at, terminator);
  if (end == line.size()) return std::nullopt;
  const std::optional<int> value = ReferenceNumber(line.substr(at, end - at), hi);
  if (value) at = end + 1;
  return value;
}

// The grammar of link_matrix_codec.h: source ">" then target groups, each a group number "#" and its values, every
// one ended by "-", plane by plane; a CR after a group's last value ends the source. Text without a further ">"
// ends the line.
bool readLine(std::string_view line, LinkTable& table, int width, int planes) {
  if (width <= 0 || table.planes() < planes) return next(line, 0, '>') == line.size();
  const int groups = table.targets() / width;
  std::size_t at = 0;
  while (next(line, at, '>') != line.size()) {
    const std::optional<int> source = numberBefore(line, at, '>', table.events() - 1);
    if (!source) return false;
    static_cast<void>(table.row(*source, 0));  // open to writing, as the decoders do before its first group
    do {
      const std::optional<int> group = numberBefore(line, at, '#', groups - 1);
      if (!group) return false;
      for (int plane = 0; plane < planes; ++plane)
        for (int k = 0; k < width; ++k) {
          const std::optional<int> value = numberBefore(line, at, '-', INT16_MAX);
          if (!value) return false;
          table.set(*source, *group * width + k, plane, static_cast<std::int16_t>(*value));
        }
    } while (at == line.size() || line[at] != '\r');
    ++at;  // past the source's CR
  }
  return true;
}

}  // namespace

std::optional<int> ReferenceNumber(std::string_view text, int hi) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  const std::size_t dot = next(text, 0, '.');
  const std::string_view whole = text.substr(0, dot);
  const std::string_view fraction = dot == text.size() ? std::string_view() : text.substr(dot + 1);
  if ((whole.empty() && fraction.empty()) || !onlyDigits(whole) || !onlyDigits(fraction)) return std::nullopt;
  long long magnitude = 0;
  for (const char c : whole) {
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > kBeyondEveryValue) magnitude = kBeyondEveryValue;
  }
  if (!fraction.empty()) {
    // Above a half up, below it down, a half exactly to the even neighbour.
    bool beyondHalf = fraction[0] > '5';
    for (std::size_t i = 1; i < fraction.size() && fraction[0] == '5'; ++i) beyondHalf = beyondHalf || fraction[i] != '0';
    const bool half = fraction[0] == '5' && !beyondHalf;
    if (beyondHalf || (half && magnitude % 2 == 1)) ++magnitude;
  }
  if ((negative && magnitude != 0) || magnitude > hi) return std::nullopt;
  return static_cast<int>(magnitude);
}

ReferenceLine ReadLinkLineByReference(std::string_view text, LinkTable& table, int width, int planes) {
  std::size_t length = 0;
  while (length < text.size() && !(text[length] == '\r' && length + 1 < text.size() && text[length + 1] == '\n'))
    ++length;
  return {readLine(text.substr(0, length), table, width, planes), length};
}

}  // namespace zav::test
