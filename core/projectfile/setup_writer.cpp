#include "projectfile/setup_writer.h"

#include <algorithm>

#include "platform/ui_services.h"
#include "projectfile/decimal_digits.h"

namespace zav {

char* SetupWriter::room(std::size_t n) {
  if (static_cast<std::size_t>(buf_ + sizeof buf_ - at_) < n) flush();
  return at_;
}

void SetupWriter::flush() {
  out_.append(buf_, at_);
  at_ = buf_;
}

void SetupWriter::appendRaw(std::string_view t) {
  if (t.size() <= sizeof buf_) {
    at_ = std::copy(t.begin(), t.end(), room(t.size()));
  } else {
    flush();
    out_.append(t);
  }
}

void SetupWriter::appendText(std::string_view t) {
  if (t.empty()) return;  // many texts of a project are empty
  char* from;
  char* to;
  if (t.size() <= sizeof buf_) {
    from = room(t.size());
    to = at_ = std::copy(t.begin(), t.end(), from);
  } else {
    flush();
    out_.append(t);
    from = out_.data() + out_.size() - t.size();
    to = out_.data() + out_.size();
  }
  for (char* c = from; c != to; ++c)
    if (*c == '\r' || *c == '\n') *c = ' ';
}

void SetupWriter::appendNumber(std::int64_t v, char after) {
  char* end = WriteNumber(room(kMaxNumberChars), v);
  *end++ = after;
  at_ = end;
}

void SetupWriter::line(std::string_view text) {
  appendRaw(text);
  endLine();
}

void SetupWriter::textLine(std::string_view modelText) {
  appendText(modelText);
  endLine();
}

void SetupWriter::numberLine(std::int64_t v) {
  appendNumber(v, '\r');
  appendRaw("\n");
  flush();
}

void SetupWriter::listText(std::string_view modelText) {
  appendText(modelText);
  appendRaw("\r");
}

void SetupWriter::listNumber(std::int64_t v) { appendNumber(v, '\r'); }

void SetupWriter::listRaw(std::string_view value) {
  appendRaw(value);
  appendRaw("\r");
}

void SetupWriter::endLine() {
  appendRaw("\r\n");
  flush();
}

void SetupWriter::endList() { endLine(); }

void SetupWriter::progressStep() {
  ++steps_;
  if (progress_ != nullptr) progress_->setValue(steps_);
}

}  // namespace zav
