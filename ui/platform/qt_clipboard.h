/*
 * Declares the Clipboard implementation backed by the Qt application clipboard.
 */
#pragma once
#include "platform/clipboard.h"

namespace zav::ui {

class QtClipboard : public Clipboard {
 public:
  void clear() override;
  void setText(std::string_view text) override;
  std::string text() const override;
};

}  // namespace zav::ui
