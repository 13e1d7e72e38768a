#include "support/fake_ui.h"

#include <gtest/gtest.h>

#include "platform/encoding.h"

namespace zav::test {

namespace {

// A text that holds a UTF-8 sequence of two to four bytes: a UTF-8 literal that missed the conversion to
// Windows-1252 ("Ã¶" for "ö"). No German text in that code page holds such a pair.
bool HoldsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t more = lead >= 0xC2 && lead <= 0xDF ? 1 : lead >= 0xE0 && lead <= 0xEF ? 2
                           : lead >= 0xF0 && lead <= 0xF4 ? 3 : 0;
    if (more == 0 || i + more >= text.size()) continue;
    bool continued = true;
    for (std::size_t k = 1; k <= more; ++k)
      continued = continued && (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    if (continued) return true;
  }
  return false;
}

}  // namespace

void FakeUi::expectBox(std::string promptPart, MsgResult answer, std::function<void()> whileShown) {
  expected_.push_back({std::move(promptPart), answer, std::move(whileShown)});
}

MsgResult FakeUi::messageBox(const MessageBoxRequest& request) {
  shown.push_back(request);
  // Box texts are Windows-1252 model texts: a UTF-8 literal must pass ansi() first.
  EXPECT_FALSE(HoldsUtf8(request.prompt)) << "message box text in UTF-8: " << request.prompt;
  EXPECT_FALSE(HoldsUtf8(request.title)) << "message box title in UTF-8: " << request.title;
  if (expected_.empty()) {
    if (!lenient_) ADD_FAILURE() << "unexpected message box: " << ansiToUtf8(request.prompt);
    return lenient_ ? lenientAnswer_ : MsgResult::Ok;
  }
  Expected e = expected_.front();
  expected_.pop_front();
  EXPECT_NE(request.prompt.find(e.part), std::string::npos)
      << "message box \"" << ansiToUtf8(request.prompt) << "\" does not contain \"" << ansiToUtf8(e.part) << "\"";
  if (e.whileShown) e.whileShown();
  return e.answer;
}

void FakeUi::verifyAllShown() const {
  for (const auto& e : expected_) ADD_FAILURE() << "message box not shown: " << ansiToUtf8(e.part);
}

}  // namespace zav::test
