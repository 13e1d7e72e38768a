#pragma once
// The master information window "Info": the program's and the project's versions, and on request the
// master's firmware, its stored configuration file, its clock, its device state list and its restart.
#include "window.h"

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zav::ui {

class AppContext;
class LogoPicture;

class Infofenster : public Window {
  Q_OBJECT
 public:
  explicit Infofenster(AppContext& ctx, QWidget* parent = nullptr);
  ~Infofenster() override;

  // The length of a second of the restart countdown (tests shorten it).
  int countdownTickMs = 1000;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void readMaster();       // Command5
  void showStateList();    // Command1
  bool stateList();
  void resetMaster();      // Command3
  void fold();             // Image2
  void toggleInterface();  // Text4
  void appendTrace(const QString& text);

  AppContext& ctx_;
  QGroupBox* frame2_;
  QLineEdit *text2_, *text3_, *text4_, *text5_, *text6_, *text7_, *textVerbind_;
  QPlainTextEdit* text1_;
  QPushButton *command1_, *command2_, *command3_, *command5_, *command6_;
  LogoPicture* image2_;
};

}  // namespace zav::ui
