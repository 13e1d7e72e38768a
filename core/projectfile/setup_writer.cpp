#include "projectfile/setup_writer.h"

#include <charconv>

#include "platform/ui_services.h"

namespace zav {

namespace {
void appendNumber(std::string& out, std::int64_t v) {
  char buf[24];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, p);
}
}  // namespace

void SetupWriter::appendText(std::string_view t) {
  const std::size_t start = out_.size();
  out_.append(t);
  for (char *c = out_.data() + start, *end = out_.data() + out_.size(); c != end; ++c)
    if (*c == '\r' || *c == '\n') *c = ' ';
}

void SetupWriter::line(std::string_view text) {
  out_.append(text);
  out_.append("\r\n");
}

void SetupWriter::textLine(std::string_view modelText) {
  appendText(modelText);
  out_.append("\r\n");
}

void SetupWriter::numberLine(std::int64_t v) {
  appendNumber(out_, v);
  out_.append("\r\n");
}

void SetupWriter::listText(std::string_view modelText) {
  appendText(modelText);
  out_.push_back('\r');
}

void SetupWriter::listNumber(std::int64_t v) {
  appendNumber(out_, v);
  out_.push_back('\r');
}

void SetupWriter::listRaw(std::string_view value) {
  out_.append(value);
  out_.push_back('\r');
}

void SetupWriter::endLine() { out_.append("\r\n"); }

void SetupWriter::endList() { endLine(); }

void SetupWriter::progressStep() {
  ++steps_;
  if (progress_ != nullptr) progress_->setValue(steps_);
}

}  // namespace zav
