#pragma once
// The project notes on one file line: CR is kept as the byte FD, LF as FA. The previous file generation
// writes its notes line the same way.
#include <string>
#include <string_view>

namespace zav {

std::string EncodeNotesLine(std::string_view notes);
std::string DecodeNotesLine(std::string_view line);

}  // namespace zav
