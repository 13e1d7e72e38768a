#pragma once
// Helpers of the descriptor tests.
#include <regex>
#include <string>

namespace zav::test {

// The document with every control id replaced by "ID" (ids are new in every build).
inline std::string WithoutIds(const std::string& doc) {
  static const std::regex id(R"(id="[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}")");
  return std::regex_replace(doc, id, "id=\"ID\"");
}

}  // namespace zav::test
