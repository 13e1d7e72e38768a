#pragma once
// Texts of link matrix lines of an exact length, for the readers' ends: the link matrix decoders and the runs of
// short numbers read several bytes at a time, and must stop at the end of the text.
#include <algorithm>
#include <cstddef>
#include <string>

namespace zav::test {

// The target groups of a source group of the usual form ("0#1-22-333-4444-1#...", without the source's number
// and the CR that ends it), exactly `bytes` long: groups 0, 1, 2 ... (at most `groups` of them) of `count` values
// each, as few groups as the length allows, the values of one to four digits as it needs. Empty where no such
// text has that length.
inline std::string TargetGroupsOfLength(int count, int groups, std::size_t bytes) {
  std::size_t least = 0;  // the shortest text of the groups so far: every value of one digit
  for (int n = 1; n <= groups; ++n) {
    least += std::to_string(n - 1).size() + 1 + 2 * static_cast<std::size_t>(count);
    if (bytes < least) return {};
    std::size_t wider = bytes - least;  // digits to add to the values, at most three to each
    if (wider > 3 * static_cast<std::size_t>(count * n)) continue;
    std::string text;
    for (int g = 0, value = 0; g < n; ++g) {
      text += std::to_string(g) + '#';
      for (int v = 0; v < count; ++v, ++value) {
        const std::size_t digits = 1 + std::min<std::size_t>(wider, 3);
        wider -= digits - 1;
        text += static_cast<char>('1' + value % 9);
        for (std::size_t d = 1; d < digits; ++d) text += static_cast<char>('0' + (value * 7 + static_cast<int>(d)) % 10);
        text += '-';
      }
    }
    return text;
  }
  return {};
}

}  // namespace zav::test
