/*
 * Gathers each line in a 4096-byte buffer and hands it to the TextBuffer when the line ends or the
 * buffer fills. Lines end in CR LF, and list values end in a lone CR.
 */
#include "projectfile/setup_writer.h"

#include <algorithm>

#include "platform/ui_services.h"

namespace zav {

void SetupWriter::flush() {
  out_.append(std::string_view(buf_, static_cast<std::size_t>(at_ - buf_)));
  at_ = buf_;
}

void SetupWriter::appendRaw(std::string_view t) {
  // room() flushes first when too little is left; a longer text follows a flush so order is kept.
  if (t.size() <= sizeof buf_) {
    at_ = std::copy(t.begin(), t.end(), room(t.size()));
  } else {
    flush();
    out_.append(t);
  }
}

void SetupWriter::appendText(std::string_view t) {
  const auto clean = [](char c) { return c == '\r' || c == '\n' ? ' ' : c; };
  if (t.size() <= kShortText) {  // copied and cleaned in one pass
    at_ = std::transform(t.begin(), t.end(), room(t.size()), clean);
    return;
  }
  char* from;
  char* to;
  if (t.size() <= sizeof buf_) {
    from = room(t.size());
    to = at_ = std::copy(t.begin(), t.end(), from);
  } else {
    flush();
    out_.append(t);
    // A text longer than the buffer is cleaned in place in the text's last t.size() bytes.
    from = out_.data() + out_.size() - t.size();
    to = out_.data() + out_.size();
  }
  std::transform(from, to, from, clean);
}

void SetupWriter::line(std::string_view text) {
  appendRaw(text);
  endLine();
}

void SetupWriter::textLine(std::string_view modelText) {
  if (!modelText.empty()) appendText(modelText);
  endLine();
}

void SetupWriter::numberLine(std::int64_t v) {
  listNumber(v);
  // listNumber already wrote a CR, so this completes CR LF.
  put('\n');
  flush();
}

void SetupWriter::listRaw(std::string_view value) {
  appendRaw(value);
  put('\r');
}

void SetupWriter::endLine() {
  put('\r');
  put('\n');
  flush();
}

void SetupWriter::endList() { endLine(); }

void SetupWriter::progressStep() {
  ++steps_;
  if (progress_ != nullptr) progress_->setValue(steps_);
}

}  // namespace zav
