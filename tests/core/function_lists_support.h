#pragma once
// Helpers of the module-list tests: a fresh model and the lines of a generated list.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "descriptor/document.h"
#include "model/model.h"
#include "model/new_project.h"
#include "support/expected_text.h"

namespace zav::test {

inline std::unique_ptr<Model> newModel() {
  auto m = makeModel();
  NewProject(*m);
  return m;
}

// The lines of a text without their CR LF, leading blanks kept.
inline std::vector<std::string> lines(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    out.emplace_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

// The first line holding `part`, without its indentation; empty when none does.
inline std::string lineWith(std::string_view text, std::string_view part) {
  for (const std::string& l : lines(text))
    if (l.find(part) != std::string::npos) return l.substr(l.find_first_not_of(' '));
  return {};
}

inline const std::string kPlusLine = "<!-- ++++++++++++++++++++++++++++++++++++++++++++ -->\n";

}  // namespace zav::test
