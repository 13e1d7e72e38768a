#pragma once
#include <QPointer>
#include <QProgressBar>
#include <QWidget>

#include "platform/ui_services.h"

namespace zav::ui {

// A progress bar of a window; keeps the single-precision value and shows its whole part.
class QtProgressBar : public ProgressBar {
 public:
  void attach(QProgressBar* bar);
  void setMinimum(double v) override;
  void setMaximum(double v) override;
  void setValue(double v) override;
  void setVisible(bool on) override;
  double minimum() const override { return min_; }
  double maximum() const override { return max_; }
  double value() const override { return value_; }
  bool visible() const override { return visible_; }

 private:
  void apply();
  QPointer<QProgressBar> bar_;
  double min_ = 0, max_ = 100, value_ = 0;
  bool visible_ = false;
};

// The busy pointer is a state, as the screen's pointer is: any number of "on" are ended by one "off".
class QtUiServices : public UiServices {
 public:
  ~QtUiServices() override;
  // Shows the box over the window the user is in (`showBox`) and gives that window the focus back once the
  // box is gone, as a desktop does, also where no window manager does it: the control the window kept the
  // focus in (a list whose typed entry was refused) has it again, for the user's next keys and Tab.
  MsgResult messageBox(const MessageBoxRequest& request) override;
  void beep() override;
  void setBusy(bool busy) override;
  ProgressBar& progress(ProgressTarget target) override;
  void processEvents() override;
  void closeFileWindow() override;

  QtProgressBar& mainProgress() { return main_; }
  QtProgressBar& greetingProgress() { return greeting_; }
  void setFileWindow(QWidget* w) { fileWindow_ = w; }

 protected:
  // The modal box itself, over `owner` (none: over no window), answered by the user.
  virtual MsgResult showBox(const MessageBoxRequest& request, QWidget* owner);

 private:
  QtProgressBar main_;
  QtProgressBar greeting_;
  QPointer<QWidget> fileWindow_;
  bool busy_ = false;
};

}  // namespace zav::ui
