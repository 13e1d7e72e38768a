/*
 * Declares the motor test window, which owns a MotorTest for the requests and keeps each row's
 * controls in arrays indexed by motor, so that build, load and the redraw methods can loop over
 * rows.
 */
#pragma once
// The motor test windows: "Ausgangssimulation_Motor" (the four motors of a G2 blind module) and
// "Ausgangssimu_Single_Motor" (the motor outputs of a push-button). Requests and reading are in core/live.
#include "window.h"
#include <array>

#include "live/motor_test.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace zav::ui {

class AppContext;
class LogoPicture;

class MotorTestWindow : public Window {
  Q_OBJECT
 public:
  MotorTestWindow(AppContext& ctx, MotorTestKind kind, QWidget* parent = nullptr);
  ~MotorTestWindow() override;

  bool closesItself() const;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void build();
  void load();
  void setTestControlsEnabled(bool on);
  void motorCommand(QPushButton* button, int motor, int code, int position, int tilt);
  void refresh();
  void showBoxes();
  void showTrace();
  void openPanel();
  void closePanel();
  int driveTypeCode(int motor) const;

  AppContext& ctx_;
  MotorTestKind kind_;
  // Refers to the per-kind shared state in the application context; it is declared before test_,
  // which is built from it.
  MotorTestMembers& members_;
  MotorTest test_;
  // The module number and the inclusive range of tested motors; the constructor keeps first_ ≤
  // last_ within 0..3.
  int module_ = 0, first_ = 0, last_ = 3;
  // Set while a motor command or refresh runs; new requests and close events are refused while
  // either flag is set.
  bool commandBusy_ = false, refreshBusy_ = false;

  QGroupBox* frame1_ = nullptr;
  QGroupBox* frame2_ = nullptr;
  std::array<QLabel*, 4> label1_{}, label2_{};
  std::array<QLineEdit*, 4> text1_{}, text10_{}, text11_{};
  std::array<QPushButton*, 4> command16_{}, command17_{}, command18_{};
  // Slot m holds the "30 %" button of motor m, and slot m + 4 the "70 %" button.
  std::array<QPushButton*, 8> command19_{}, command20_{};
  // Status cells indexed by motor, then by state row.
  std::array<std::array<QLineEdit*, 7>, 4> status_{};
  // Connector pieces; kLineFirst and kLineCount select each motor's run of entries.
  std::array<QFrame*, 14> line0_{};
  QPushButton *command3_ = nullptr, *command6_ = nullptr, *command7_ = nullptr, *command8_ = nullptr,
              *command9_ = nullptr;
  QCheckBox* check1_ = nullptr;
  QPlainTextEdit* text5_ = nullptr;
  QLineEdit* textVerbind_ = nullptr;
  LogoPicture* image12_ = nullptr;
  // Periodic refresh timer.
  QTimer* timer1_ = nullptr;
  // One-shot self-close timer, started after a failed load.
  QTimer* timer2_ = nullptr;
};

}  // namespace zav::ui
