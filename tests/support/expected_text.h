#pragma once
// Building the expected texts of documents and files (whose lines end with CR LF).
#include <initializer_list>
#include <string>
#include <string_view>

namespace zav::test {

// "\n" line ends to CR LF (expected texts are written with "\n").
inline std::string crlf(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// The lines given, each ended by CR LF.
inline std::string crlfLines(std::initializer_list<const char*> lines) {
  std::string out;
  for (const char* l : lines) out += std::string(l) + "\r\n";
  return out;
}

// The text n times over.
inline std::string repeat(std::string_view text, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

}  // namespace zav::test
