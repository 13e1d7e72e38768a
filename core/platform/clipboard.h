/*
 * Declares a text-only clipboard interface (clear, set, read) and an in-memory implementation that
 * keeps the last text set in one string.
 */
#pragma once
#include <string>
#include <string_view>

namespace zav {

// The system clipboard, text only (Windows-1252 model text).
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void clear() = 0;
  virtual void setText(std::string_view text) = 0;
  virtual std::string text() const = 0;
};

class MemoryClipboard : public Clipboard {
 public:
  void clear() override { text_.clear(); }
  // Copies the bytes, so the caller's view need not outlive the call.
  void setText(std::string_view text) override { text_ = std::string(text); }
  std::string text() const override { return text_; }

 private:
  std::string text_;
};

}  // namespace zav
