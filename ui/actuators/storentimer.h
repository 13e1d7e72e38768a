#pragma once
// "Storenparameter (global)": the five timings of the older relay-pair blind modules.
#include "window.h"
#include <array>

class QLabel;
class QLineEdit;
class QSlider;

namespace zav::ui {

class AppContext;

class Storentimer : public Window {
  Q_OBJECT
 public:
  explicit Storentimer(AppContext& ctx, QWidget* parent = nullptr);

 private:
  void formatBlindParameter(int row);
  void sliderScrolled(int row);

  AppContext& ctx_;
  std::array<QSlider*, 5> sliders_{};
  std::array<QLineEdit*, 5> values_{};
  int changed_ = 0;  // BlindParametersChanged
};

}  // namespace zav::ui
