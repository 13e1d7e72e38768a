#pragma once
#include "window.h"
#include <array>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace zav::ui {

class AppContext;
class ClickLabel;

// The greeting window at start-up: the four recent files, going on without a file, the disclaimer, the
// release notes and quitting.
class Gruss : public Window {
  Q_OBJECT
 public:
  // The dialog's results: a recent file was opened, the user went on without a file, or quit the program.
  enum Outcome { Quit = 0, Opened = 1, Continued = 2 };
  explicit Gruss(AppContext& ctx, QWidget* parent = nullptr);

  void openRecent(int index);  // a numbered button or its label
  void continueWithoutFile();  // "&Weiter, ohne eine Datei zu öffnen"
  void quit();                 // "&Beenden"

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void reject() override;  // the close box goes on without a file

 private:
  void showText(int which);  // 0 none, 1 disclaimer, 2 release notes
  void setBoldLabel(int index);

  AppContext& ctx_;
  std::array<QPushButton*, 4> buttons_{};
  std::array<ClickLabel*, 4> labels_{};
  QLabel* label3_ = nullptr;
  QLabel* label5_ = nullptr;
  QPushButton* command2_ = nullptr;
  QPushButton* command3_ = nullptr;
  QPushButton* command4_ = nullptr;
  QPlainTextEdit* text1_ = nullptr;
  QPlainTextEdit* text4_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QGroupBox* frame2_ = nullptr;
  bool loading_ = false;
};

}  // namespace zav::ui
