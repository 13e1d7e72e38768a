#include "support/reopen_property.h"

#include <algorithm>
#include <exception>

#include "model/model.h"
#include "model/new_project.h"
#include "projectfile/load_project.h"
#include "projectfile/project_writer.h"
#include "support/quiet_services.h"

namespace zav::test {

namespace {

std::string_view lineAt(std::string_view text, std::size_t from) {
  const std::size_t end = text.find("\r\n", from);
  std::string_view line = text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from);
  constexpr std::size_t kShown = 160;
  return line.substr(0, kShown);
}

bool save(const Model& m, TextBuffer& out, std::string& problem, const char* which) {
  try {
    BuildSetupText(m, out);
    return true;
  } catch (const std::exception& e) {
    problem = std::string("the ") + which + " saving failed in section \"" + e.what() + "\"";
    return false;
  }
}

}  // namespace

std::string FirstDifference(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  std::size_t at = 0;
  while (at < n && a[at] == b[at]) ++at;
  if (at == n && a.size() == b.size()) return {};
  std::size_t lineStart = 0;
  std::size_t line = 1;
  for (std::size_t i = 0; i + 1 < at; ++i) {
    if (a[i] == '\r' && a[i + 1] == '\n') {
      ++line;
      lineStart = i + 2;
    }
  }
  return "line " + std::to_string(line) + " differs: \"" + std::string(lineAt(a, lineStart)) + "\" / \"" +
         std::string(lineAt(b, lineStart)) + "\"";
}

namespace {

// The new project under a name that no file has.
void resetQuietly(Model& m) {
  NewProject(m);
  m.project.path = "/nonexistent/reopen/projekt";
  m.project.extension = ".zavnet";
}

// The opening of OpenQuietly into a model that already holds the new project.
bool openNewProject(Model& m, std::string_view bytes, OpeningTrace* trace) {
  QuietServices s;
  const bool completed = OpenProjectText(m, s.services, std::string(bytes));
  if (trace != nullptr) *trace = {s.ui.boxes, s.ui.lastPrompt, s.log.text()};
  return completed;
}

}  // namespace

bool OpenQuietly(Model& m, std::string_view bytes, OpeningTrace* trace) {
  resetQuietly(m);
  return openNewProject(m, bytes, trace);
}

ReopenCheck::ReopenCheck() : ownNewProject_(makeModel()), newProject_(ownNewProject_.get()) {
  resetQuietly(*ownNewProject_);
  again_ = std::make_unique<Model>(*newProject_);
}
ReopenCheck::ReopenCheck(const Model& newProject)
    : newProject_(&newProject), again_(std::make_unique<Model>(newProject)) {}
ReopenCheck::~ReopenCheck() = default;

std::string ReopenCheck::problem(const Model& opened) {
  std::string found = reopen(opened);
  // The model is set back to the new project at once, so that a check gives back the memory it took (the
  // fuzzer's leak check looks at each input on its own and runs an input again that keeps memory).
  *again_ = *newProject_;
  return found;
}

std::string ReopenCheck::reopen(const Model& opened) {
  std::string problem;
  if (!save(opened, first_, problem, "first")) return problem;

  OpeningTrace trace;
  const bool reopened = openNewProject(*again_, first_, &trace);
  if (!reopened || trace.boxes != 0)
    return std::string(reopened ? "the saved file opens with a message: " : "the saved file does not open again: ") +
           trace.lastBox;
  if (!trace.log.empty()) return "the saved file opens with a notice: " + trace.log.substr(0, 300);

  if (!save(*again_, second_, problem, "second")) return problem;
  if (first_ != second_) return "saving it again gives another file: " + FirstDifference(first_, second_);
  return {};
}

}  // namespace zav::test
