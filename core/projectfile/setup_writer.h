#pragma once
// Builds the project text line by line. Every line ends with CR LF; a value list is one line whose values
// are each followed by a lone CR.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text_buffer.h"
#include "projectfile/decimal_digits.h"

namespace zav {

class ProgressBar;

class SetupWriter {
 public:
  explicit SetupWriter(TextBuffer& out, ProgressBar* progress = nullptr) : out_(out), progress_(progress) {}
  SetupWriter(const SetupWriter&) = delete;
  SetupWriter& operator=(const SetupWriter&) = delete;
  // Hands what is left over to the text (a line not ended; a failing write while the stack unwinds is dropped).
  ~SetupWriter() {
    try {
      flush();
    } catch (...) {
    }
  }

  // AppendSetupLine: the text as it stands, then CR LF.
  void line(std::string_view text);
  // A model text on a line of its own. Texts are written unescaped, so a CR or LF would cut the line or the
  // value and shift every later one: each is written as a blank. Every other byte (a TAB too) stays.
  void textLine(std::string_view modelText);
  void numberLine(std::int64_t v);
  // Ends a line whose text was appended to text() directly.
  void endLine();

  // One value of a value list (the text with CR and LF as blanks, then a lone CR).
  void listText(std::string_view modelText) {
    if (!modelText.empty()) appendText(modelText);  // many texts of a project are empty
    put('\r');
  }
  void listNumber(std::int64_t v) {
    char* end = WriteNumber(room(kMaxNumberChars), v);
    *end++ = '\r';
    at_ = end;
  }
  // A value written exactly as given, then a lone CR (for values that are already safe, e.g. codes).
  void listRaw(std::string_view value);
  // Ends the value list line (CR LF).
  void endList();

  // One step of the progress display.
  void progressStep();
  int progressCount() const { return steps_; }

  // The text built so far, for writers that append a long line in place.
  TextBuffer& text() {
    flush();
    return out_;
  }

 private:
  static constexpr std::size_t kMaxNumberChars = 21;  // a number and the character after it
  static constexpr std::size_t kShortText = 64;       // a text cleaned as it is copied
  // The values of a line are gathered in a buffer of the writer's own and go to the text when the line ends
  // (or the buffer is full), so that a value costs no call into the text; `out` holds every ended line.
  char* room(std::size_t n) {
    if (static_cast<std::size_t>(buf_ + sizeof buf_ - at_) < n) flush();
    return at_;
  }
  void put(char c) { *room(1) = c, ++at_; }
  void flush();
  void appendRaw(std::string_view t);
  void appendText(std::string_view t);
  TextBuffer& out_;
  ProgressBar* progress_;
  int steps_ = 0;
  char buf_[4096];
  char* at_ = buf_;
};

}  // namespace zav
