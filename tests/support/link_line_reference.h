#pragma once
// A second reading of the link matrix lines (projectfile/link_matrix_codec.h) for the checks of the decoders: the
// line's grammar read byte by byte and its numbers converted here, by the rules of the whole-number conversion,
// with none of the program's number readers (neither the plain numbers eight bytes at a time, nor the runs of
// short numbers, nor the whole-number conversion itself). A reader of the program that takes a wrong byte for a
// digit, or reads a byte past a number, reads a line otherwise than this one.
#include <cstddef>
#include <optional>
#include <string_view>

#include "model/action_tables.h"

namespace zav::test {

// The value of a number's text as the whole-number conversion reads it (model/conversions.h), for values in
// 0..hi: blanks (the character 32, no other) around it, a "-" right before the digits, a decimal part after a
// "." rounded to the nearest whole number and a half to the even one ("2.5" is 2, "3.5" is 4, ".5" and "-0.5"
// are 0). Nothing for every other text ("", "-", ".", "+5", "1e2", "12,5", "1 2", "- 5") and for a value outside
// 0..hi.
std::optional<int> ReferenceNumber(std::string_view text, int hi);

// The link matrix line at the start of `text` (the line reader's line: up to the first CR LF, or to the end of
// the text), read into `table` as the decoders read it into a table of `width` targets per group and `planes`
// planes: what they return, and the line's length without its CR LF. The values read are stored one by one,
// also where a later one fails, and a source's event is opened to writing as soon as its number is read.
struct ReferenceLine {
  bool read = false;
  std::size_t length = 0;
};
ReferenceLine ReadLinkLineByReference(std::string_view text, LinkTable& table, int width, int planes);

}  // namespace zav::test
