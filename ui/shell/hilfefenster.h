#pragma once
#include "window.h"

namespace zav::ui {

class AppContext;

// The help window: the built-in text of the help topic the opener set, and a close button.
class Hilfefenster : public Window {
  Q_OBJECT
 public:
  explicit Hilfefenster(AppContext& ctx, QWidget* parent = nullptr);
};

}  // namespace zav::ui
