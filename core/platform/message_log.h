#pragma once
// The main window's notice list ("Meldungen"): each notice is the running number, a TAB, the text and CR LF.
#include <functional>
#include <string>
#include <string_view>

namespace zav {

class MessageLog {
 public:
  // Appends one notice and moves the counter on.
  void append(std::string_view notice);
  void clear();
  const std::string& text() const { return text_; }
  int counter() const { return counter_; }
  // Called after every change, so that a window can show the text and move the caret to its end.
  void setListener(std::function<void()> listener) { listener_ = std::move(listener); }

 private:
  std::string text_;
  int counter_ = 1;
  std::function<void()> listener_;
};

}  // namespace zav
