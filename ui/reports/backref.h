#pragma once
// The event search window "Ereignissuche": for one chosen target, the events that drive it and what it acts
// on. The opener presets the target through AppContext::handOver (backrefCategory, backrefItem).
#include "window.h"
#include <QPalette>

class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace zav::ui {

class AppContext;

class Backref : public Window {
  Q_OBJECT
 public:
  Backref(AppContext& ctx, QWidget* parent = nullptr);

  QComboBox* coarseList() const { return combo2_; }
  QComboBox* fineList() const { return combo1_; }
  QPlainTextEdit* resultBox() const { return text2_; }
  QPushButton* copyButton() const { return command1_; }
  QPushButton* closeButton() const { return command2_; }
  QPushButton* helpButton() const { return command20_; }
  QTimer* focusTimer() const { return timer1_; }

  // The checks of a typed entry, run when a list loses the focus; false (and the message) when the text is
  // no entry of the list.
  bool combo2Validate();
  bool combo1Validate();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void combo2Click();
  void combo1Click();
  bool validate(QComboBox* list, bool& edited, void (Backref::*click)());
  void setWarning(QComboBox* list, bool on);
  void command1Click();
  void command20Click();
  void timer1Timer();

  AppContext& ctx_;
  QGroupBox* frame1_;
  QComboBox* combo2_;
  QComboBox* combo1_;
  QPlainTextEdit* text2_;
  QPushButton* command1_;
  QPushButton* command2_;
  QPushButton* command20_;
  QTimer* timer1_;
  QPalette listPalette_;
  bool searchWindowReady_ = false;
  bool combo2Edited_ = false;
  bool combo1Edited_ = false;
  bool validating_ = false;
};

}  // namespace zav::ui
