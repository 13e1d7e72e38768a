#pragma once
// The event search window "Ereignissuche": for one chosen target, the events that drive it and what it acts
// on. The opener presets the target through AppContext::handOver (backrefCategory, backrefItem).
#include "window.h"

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

  // The checks of a typed entry, run when the user leaves a list after typing (`CheckWhenLeft`); false (and
  // the message, the text kept for correction) when the text is no entry of the list.
  bool combo2Validate();
  bool combo1Validate();

 private:
  void combo2Click();
  void combo1Click();
  // The fine list of the chosen category, nothing chosen in it.
  void fillFineList();
  // Chooses an entry of the fine list and shows its report (nothing when the list is shorter).
  void chooseFineEntry(int index);
  bool validate(QComboBox* list, void (Backref::*click)());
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
  bool searchWindowReady_ = false;
};

}  // namespace zav::ui
