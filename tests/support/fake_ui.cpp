#include "support/fake_ui.h"

#include <gtest/gtest.h>

#include "platform/encoding.h"

namespace zav::test {

void FakeUi::expectBox(std::string promptPart, MsgResult answer) {
  expected_.push_back({std::move(promptPart), answer});
}

MsgResult FakeUi::messageBox(const MessageBoxRequest& request) {
  shown.push_back(request);
  if (expected_.empty()) {
    if (!lenient_) ADD_FAILURE() << "unexpected message box: " << ansiToUtf8(request.prompt);
    return lenient_ ? lenientAnswer_ : MsgResult::Ok;
  }
  Expected e = expected_.front();
  expected_.pop_front();
  EXPECT_NE(request.prompt.find(e.part), std::string::npos)
      << "message box \"" << ansiToUtf8(request.prompt) << "\" does not contain \"" << ansiToUtf8(e.part) << "\"";
  return e.answer;
}

void FakeUi::verifyAllShown() const {
  for (const auto& e : expected_) ADD_FAILURE() << "message box not shown: " << ansiToUtf8(e.part);
}

}  // namespace zav::test
