#pragma once
// The output test windows of switch outputs and dimmer channels: "Ausgangssimulation_Switch" (a switch
// module's eight outputs), "Ausgangssimu_Single_Switch" (a push-button's switch outputs) and
// "Ausgangssimulation_Dim" (a dimmer module's four channels). The requests and their reading are in
// core/live; this window shows them, blinks and closes.
#include "window.h"
#include <array>

#include "live/output_test.h"

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace zav::ui {

class AppContext;
class LogoPicture;

class OutputTestWindow : public Window {
  Q_OBJECT
 public:
  OutputTestWindow(AppContext& ctx, OutputTestKind kind, QWidget* parent = nullptr);
  ~OutputTestWindow() override;

  const OutputTest& test() const { return test_; }
  // True when the opening's reading failed and the window closes itself.
  bool closesItself() const;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void build();
  void load();
  void setTestControlsEnabled(bool on);
  void showConnectingText(QWidget* button);
  void runTestRequest(QWidget* button, const std::function<bool()>& request);
  bool guarded(const std::function<bool()>& request);
  void showDisplay();
  void showTrace();
  void optionClicked(int k);
  void chooseNoBlink();
  void blinkTick();
  void restoreAndClose();
  void closeOnly();
  int channels() const { return kind_ == OutputTestKind::DimmerModule ? 4 : 8; }
  int noBlinkOption() const { return channels(); }
  int moduleNumber() const;

  AppContext& ctx_;
  OutputTestKind kind_;
  OutputTestMembers& members_;
  OutputTest test_;
  int first_ = 0, last_ = 7;
  bool requestRunning_ = false;

  QGroupBox* frame1_ = nullptr;
  std::array<QLabel*, 11> label1_{};
  std::array<QLabel*, 4> label2_{};
  std::array<QLineEdit*, 8> text1_{};
  std::array<QFrame*, 11> shape1_{};
  std::array<QPushButton*, 8> command16_{}, command17_{};
  std::array<QRadioButton*, 9> option1_{};
  QButtonGroup* options_ = nullptr;
  QPushButton *command1_ = nullptr, *command2_ = nullptr, *command3_ = nullptr, *command4_ = nullptr,
              *command5_ = nullptr, *command6_ = nullptr, *command7_ = nullptr;
  QPlainTextEdit* text5_ = nullptr;
  QLineEdit* textVerbind_ = nullptr;
  LogoPicture* image12_ = nullptr;
  QTimer* timer1_ = nullptr;
  QTimer* timer2_ = nullptr;
};

}  // namespace zav::ui
