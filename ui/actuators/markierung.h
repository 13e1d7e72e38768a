#pragma once
// "Markieren der Ausgänge mit Infos": the marker picker. In and out through MarkingExchange in the project
// globals (mode, colour, tag).
#include "window.h"

class QLineEdit;

namespace zav::ui {

class AppContext;

class Markierung : public Window {
  Q_OBJECT
 public:
  explicit Markierung(AppContext& ctx, QWidget* parent = nullptr);

 private:
  void choose(int mode, int row);
  AppContext& ctx_;
  QLineEdit* text1_ = nullptr;
  QLineEdit* text2_ = nullptr;
};

}  // namespace zav::ui
