#pragma once
// The promise every opening makes: whatever it accepted can be saved, and the saved file opens again in the
// current format without a message and saves to the same file once more. So a project the program saved can
// always be opened again, whichever file it came from.
//
// No test framework here (core only): the tests and the fuzz targets both call it.
#include <memory>
#include <string>
#include <string_view>

#include "platform/text_buffer.h"

namespace zav {
struct Model;
}

namespace zav::test {

class ReopenCheck {
 public:
  // The check makes a new project of its own to open each saved file into.
  ReopenCheck();
  // The check opens each saved file into a copy of `newProject` (the new project as the caller keeps it,
  // which must outlive the check) and makes no new project of its own.
  explicit ReopenCheck(const Model& newProject);
  ~ReopenCheck();
  ReopenCheck(const ReopenCheck&) = delete;
  ReopenCheck& operator=(const ReopenCheck&) = delete;

  // Checks a model that an opening has just accepted: it is saved (first text), that text is opened in a
  // model of its own (it must complete without a message box and without a notice in the message log),
  // and saved again, which must give the first text byte for byte. Returns the empty text when all of it
  // holds, otherwise what went wrong (with the first line that differs).
  std::string problem(const Model& opened);

  // The text of the first saving of the last check.
  std::string_view firstSave() const { return first_; }

 private:
  std::string reopen(const Model& opened);

  std::unique_ptr<Model> ownNewProject_;
  const Model* newProject_;
  // The model each saved file opens into, reused from check to check (a model is large) and set back to the
  // new project after each: the copy costs only what the opening changed.
  std::unique_ptr<Model> again_;
  TextBuffer first_, second_;
};

// Opens `bytes` as a project file from memory, as the program opens a file (every question answered "Nein",
// so older files are read without a backup copy), into `m`. Returns true when the opening completed.
// What the opening showed: the number of message boxes, the text of the last one and the message log.
struct OpeningTrace {
  int boxes = 0;
  std::string lastBox;
  std::string log;
};
bool OpenQuietly(Model& m, std::string_view bytes, OpeningTrace* trace = nullptr);

// Where two texts first differ: the line number (from 1) and both lines, for a failure message.
std::string FirstDifference(std::string_view a, std::string_view b);

}  // namespace zav::test
