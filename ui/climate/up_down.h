#pragma once
// An up-down control: two arrow buttons holding a whole number within a range, moved by a step and stopping at
// either end. It has no text of its own; its window shows the value in a box beside it, rewritten whenever the
// value changes (and only then).
#include <QWidget>

class QToolButton;

namespace zav::ui {

class UpDown : public QWidget {
  Q_OBJECT
 public:
  explicit UpDown(QWidget* parent = nullptr);

  int value() const { return value_; }
  int minimum() const { return min_; }
  int maximum() const { return max_; }
  // The value is kept within the range; valueChanged only when it really changes.
  void setValue(int v);
  void setRange(int lo, int hi);
  void setSingleStep(int step) { step_ = step; }
  void stepUp() { setValue(value_ + step_); }
  void stepDown() { setValue(value_ - step_); }
  // The Up and Down arrow keys in `box`, the box beside it that shows the value, step the value, so that the
  // keyboard sets it too.
  void takeArrowKeysOf(QWidget* box);

 signals:
  void valueChanged(int value);
  // A mouse press on either arrow, before it steps.
  void pressed();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QToolButton* up_;
  QToolButton* down_;
  int value_ = 0, min_ = 0, max_ = 100, step_ = 1;
};

}  // namespace zav::ui
